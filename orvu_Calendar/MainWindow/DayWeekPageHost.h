#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridTimedInputs.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"

namespace orvu {

class Clock;
class Event;
class EventActionHandler;
class ModelContext;
class UndoManager;
class UserDefaults;

// The state and number rules the day page and the week page share: how tall
// an hour is, which vertical band of the timeline is drawn, where the lane
// scrolls to, what the selection is and where a paste lands, how a task
// chip's move is described for undo, and which chip load is still current.
// The pages' widgets read it and feed it their measured geometry; every
// rule lives here so it is tested without pixels.
//
// Stored settings are read from and written to the `UserDefaults` given at
// construction on every call (nothing cached), so a change made elsewhere is
// seen at once. Signals fire only when a value really changed.
//
// Main thread only.
//
//   DayWeekPageHost host(defaults, calendar);
//   host.setTimelineViewportHeight(500);
//   host.setPinnedHeaderHeight(40);
//   const double hourHeight = host.effectiveHourHeight();
class DayWeekPageHost : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kHourHeightKey = "calendarHourHeight";
    static constexpr const char* kVisibleHoursKey = "calendarVisibleHours";
    static constexpr const char* kAutoScrollKey = "autoScrollToCurrentTime";
    static constexpr const char* kWorkingLocationRowKey = "calendar.showsWorkingLocationRow";
    static constexpr double kDefaultHourHeight = 60;
    // The smallest hour height that fitting hours into the viewport gives.
    static constexpr double kMinimumFittedHourHeight = 20;
    // A pinch stays within [min(h, 44), max(h, 120)] of the height h it starts at.
    static constexpr double kPinchLowerBound = 44;
    static constexpr double kPinchUpperBound = 120;
    // Horizontal width one extra time zone adds to the gutter, in points.
    static constexpr double kZoneGutterWidth = 40;
    // Where in the viewport a revealed hour's top is placed (fraction of its height).
    static constexpr double kRevealAnchorY = 0.3;

    // A closed band of timeline points, from the top of the day.
    struct YRange {
        double low = 0;
        double high = 0;
        bool operator==(const YRange&) const = default;
    };

    // A task chip's time on the grid: its start (none: not placed), its
    // length and, when the move changes the task's day, that day.
    using GridTime = TaskChipActions::GridTime;

    // What a chip edit applies (`next`) and what its undo applies (`previous`).
    struct ChipChange {
        GridTime next;
        GridTime previous;
        bool operator==(const ChipChange&) const = default;
    };

    DayWeekPageHost(std::shared_ptr<UserDefaults> defaults, GregorianCalendar calendar,
                    QObject* parent = nullptr);
    ~DayWeekPageHost() override;

    const GregorianCalendar& calendar() const { return m_calendar; }
    UserDefaults& defaults() const { return *m_defaults; }

    // --- Hour height ----------------------------------------------------

    // "calendarHourHeight" (60 when absent or not a positive finite number).
    double storedHourHeight() const;
    // "calendarVisibleHours" (0 when absent).
    qint64 visibleHours() const;

    // Measured height of the scroll viewport and of the pinned band.
    double timelineViewportHeight() const { return m_timelineViewportHeight; }
    void setTimelineViewportHeight(double height);
    double pinnedHeaderHeight() const { return m_pinnedHeaderHeight; }
    void setPinnedHeaderHeight(double height);

    // Points per hour: the stored height, unless a number of hours is set
    // and the space below the pinned band is known, when that many hours
    // fill it (floored, at least 20 points).
    static double effectiveHourHeight(qint64 visibleHours, double storedHourHeight, double viewportHeight,
                                      double pinnedHeaderHeight);
    double effectiveHourHeight() const;

    // The hour height one pinch step of relative scale change
    // `magnification` leaves from `hourHeight`: (1 + m) x h within
    // [min(h, 44), max(h, 120)]. None for a zero or non-finite step.
    static std::optional<double> pinchedHourHeight(double magnification, double hourHeight);
    // One pinch step of relative scale change `magnification`: stores the
    // new hour height and drops a fitted number of hours. A zero or
    // non-finite step changes nothing.
    void handleMagnification(double magnification);

    // --- Visible band ---------------------------------------------------

    // The band of whole hours that covers the viewport at `offset` plus one
    // hour on each side, within [0, 24 h]; the whole day while a window is
    // resized live or when the geometry is not usable.
    static YRange computeVisibleTimedYRange(double offset, double containerHeight, double hourHeight,
                                            bool isLiveResizing);
    const YRange& visibleTimedYRange() const { return m_visibleTimedYRange; }
    // Whether `next` replaces `stored` at hour height `hourHeight`: an edge
    // moved by at least max(h / 4, 1) points.
    static bool replacesVisibleTimedYRange(const YRange& stored, const YRange& next, double hourHeight);
    // Stores `range` only when an edge moved by at least max(h / 4, 1)
    // points; returns whether it was stored.
    bool applyVisibleTimedYRange(const YRange& range);

    // Whether a timed item of the day starting at `dayStart` is drawn: the
    // selected and the requested event always, any other when its extent
    // (clipped to the day) meets the visible band.
    bool isTimedItemDrawn(const QString& eventID, Date eventStart, Date eventEnd, Date dayStart) const;

    // The same test for many items of one day, with the day's bounds, the
    // hour height and the visible band read once.
    class DrawnTimedItems {
    public:
        bool contains(const QString& eventID, Date eventStart, Date eventEnd) const;

    private:
        friend class DayWeekPageHost;
        explicit DrawnTimedItems(DayClock clock) : m_clock(std::move(clock)) {}
        DayClock m_clock;
        double m_hourHeight = 0;
        YRange m_visible;
        std::optional<QString> m_requestedFocusID;
        std::optional<QString> m_selectedEventID;
    };
    DrawnTimedItems drawnTimedItems(Date dayStart) const;

    // --- Scrolling ------------------------------------------------------

    // The vertical scroll value that puts the top of `hour` at `anchorY`
    // (a fraction of the viewport's height) of the viewport, kept within
    // [0, maximum] and clear of the hour labels (labelClearScrollValue).
    static double anchoredScrollValue(int hour, double anchorY, double hourHeight, double viewportHeight,
                                      double maximum);
    // `value`, or, when the lane's top edge at `value` would cut an hour
    // label (half of it under the pinned band), the top of that label, so
    // the first label shows whole. Never larger than `value`, never below 0.
    static double labelClearScrollValue(double value, double hourHeight);
    // The hour to reveal when the lane appears or the fitted hours change:
    // the current hour when "autoScrollToCurrentTime" is on and today is
    // one of `shownDays`; none otherwise.
    std::optional<int> currentHourToReveal(const std::vector<Date>& shownDays, Date now) const;
    // Whether a change of the selected date scrolls the lane to hour 0
    // ("autoScrollToCurrentTime" off) or leaves it where it is.
    bool scrollsToTopOnDateChange() const;
    // The hour whose anchor reveals an event: that of the later of its
    // start and the start of the day it is shown on.
    int revealHour(Date eventStart, Date shownDay) const;
    static int revealHour(Date eventStart, Date shownDay, const GregorianCalendar& calendar);

    // --- Selection ------------------------------------------------------

    const std::optional<QString>& selectedEventID() const { return m_selectedEventID; }
    void setSelectedEventID(const std::optional<QString>& id);
    // The deselect notification's object: a text selects it, anything else clears.
    void setSelection(const QVariant& object);
    // The event identifier a deselect notification's object selects: the
    // text, or none for anything else.
    static std::optional<QString> selectionFrom(const QVariant& object);
    const std::optional<int>& selectedSlotHour() const { return m_selectedSlotHour; }
    const std::optional<Date>& selectedSlotDay() const { return m_selectedSlotDay; }
    void setSelectedSlot(std::optional<Date> day, std::optional<int> hour);
    // The selected slot as the timed grid draws it; none unless both parts are set.
    std::optional<GridTimedInputs::SelectedSlot> selectedSlot() const;
    // A click on the empty hour `hour` of `day`: that hour becomes the
    // selected slot and no event stays selected, so the commands on the
    // selected event (Delete, Copy, Edit…) no longer act on one clicked before.
    void selectEmptySlot(Date day, int hour);

    // The hour a double click offered for a new event, drawn on the grid
    // (`y` from the top of its day) until kNewEventSlotDuration passed.
    static constexpr std::chrono::milliseconds kNewEventSlotDuration{500};
    const std::optional<GridTimedInputs::NewEventSlot>& newEventSlot() const { return m_newEventSlot; }
    // A double click on the empty hour `hour` of `day` (the day exactly as
    // the grid's column holds it): marks it at `hour` × `hourHeight` and makes
    // it the selected slot; the mark goes after kNewEventSlotDuration on
    // `clock` (at once without a clock), unless a later double click renewed it.
    void offerNewEventSlot(Date day, int hour, double hourHeight, std::shared_ptr<Clock> clock);

    const std::optional<QString>& requestedFocusID() const { return m_requestedFocusID; }
    // A focus request's user info: the text under "eventID", else none.
    void handleFocusRequest(const QVariantMap& userInfo);
    // The event identifier a focus request's user info names: the text under
    // "eventID", else none.
    static std::optional<QString> focusRequestID(const QVariantMap& userInfo);
    // The grid has revealed the requested event.
    void focusConsumed();
    // The grid reached the requested event `eventID`, whose live event is
    // `live`: opens it as a click does (it becomes the selection, the slot
    // is cleared, and with "rightSidebar.inspectorEditor" on it goes to the
    // inspector through `actions`), then consumes the request. An event
    // gone from the store is not opened; the request is consumed all the same.
    void openRequestedEvent(const QString& eventID, const std::shared_ptr<Event>& live,
                            EventActionHandler* actions);

    // Where a paste with no slot lands: the next full hour on today's page,
    // 09:00 on any other day, read on the day's wall clock (a time the day
    // skips is its next existing time; the day's start when the calendar
    // cannot form it).
    Date defaultPasteDate(Date selectedDate, Date now) const;
    static Date defaultPasteDate(Date selectedDate, Date now, const GregorianCalendar& calendar);
    // Where a paste lands: the selected slot's hour of `slotDay` when a slot
    // hour is selected, else the default paste date.
    Date pasteTarget(Date slotDay, Date selectedDate, Date now) const;
    // Where a paste lands with an explicit slot: the slot's hour of the
    // slot's day when both are given and can be formed, else the default
    // paste date.
    static Date pasteTarget(std::optional<Date> slotDay, std::optional<int> slotHour, Date selectedDate,
                            Date now, const GregorianCalendar& calendar);

    // --- Task chips -----------------------------------------------------

    // A placed chip dragged to `newStart`, optionally onto another day; none
    // for a chip without placement. The length is kept (at least 5 minutes).
    static std::optional<ChipChange> moveTaskChip(const TaskCalendarChip& chip, Date newStart,
                                                  std::optional<Date> day);
    static std::optional<ChipChange> moveTaskChip(
        const std::optional<TaskScheduleStore::Placement>& placement, Date newStart, std::optional<Date> day);
    // A placed chip given a new start and length; none without placement.
    static std::optional<ChipChange> resizeTaskChip(const TaskCalendarChip& chip, Date start, qint64 minutes);
    static std::optional<ChipChange> resizeTaskChip(
        const std::optional<TaskScheduleStore::Placement>& placement, Date start, qint64 minutes);
    // An all-day chip of `chipDay` dropped on the grid at `dropTime`; the day
    // changes only when the drop is on another day. `defaultMinutes` is the
    // length of a chip without placement.
    std::optional<ChipChange> dropTask(const TaskCalendarChip& chip, Date chipDay, Date dropTime,
                                       qint64 defaultMinutes) const;
    static ChipChange dropTask(const std::optional<TaskScheduleStore::Placement>& placement, Date chipDay,
                               Date dropTime, qint64 defaultMinutes, const GregorianCalendar& calendar);

    // Applies `change.next` to the chip's task and registers the step
    // "Move Task" on `undoManager` (when given): undo puts back the previous
    // start and length and the exact due date the task had, redo the move.
    static void applyTaskChipChange(TaskChipActions& actions, const TaskCalendarChip& chip,
                                    const ChipChange& change, ModelContext& context, UndoManager* undoManager,
                                    const GregorianCalendar& calendar);

    // The chips of the shown days by start of day (in the system's current
    // calendar, as the loader keys them).
    const TaskChipsByDay& taskChipsByDay() const { return m_taskChipsByDay; }
    QList<TaskCalendarChip> taskChips(Date day) const;
    QList<TaskCalendarChip> timedTaskChips(Date day) const;
    QList<TaskCalendarChip> allDayTaskChips(Date day) const;
    // Starts a reload: the generation its result must carry.
    quint64 beginTaskChipReload();
    quint64 taskChipsGeneration() const { return m_taskChipsGeneration; }
    // Takes a finished load's chips while its generation is the latest;
    // returns false (and keeps the current chips) for a stale load.
    bool applyTaskChipLoad(quint64 generation, TaskChipsByDay chips);

    // --- Rows -----------------------------------------------------------

    // The gutter's width: the base width plus 40 points per extra zone.
    static double gutterWidth(double baseWidth, int extraZoneCount);
    // The head of an extra zone's gutter column: abbreviation, offset from
    // the local zone and "Time zone <name>, <abbreviation offset>".
    static GridHeaderBuilder::GutterZone gutterZone(const TimeZoneOffsetTable& table);
    // The working-location row is shown when its setting is on and the shown
    // days have a location or an account is a Workspace account.
    bool showsWorkingLocationRow(bool shownDaysHaveLocations, bool hasWorkspaceAccount) const;

Q_SIGNALS:
    void hourHeightChanged();
    void visibleTimedYRangeChanged();
    void selectionChanged();
    void requestedFocusChanged();
    void taskChipsChanged();
    void newEventSlotChanged();

private:
    std::shared_ptr<UserDefaults> m_defaults;
    GregorianCalendar m_calendar;
    double m_timelineViewportHeight = 0;
    double m_pinnedHeaderHeight = 0;
    YRange m_visibleTimedYRange{0, 720};
    std::optional<QString> m_selectedEventID;
    std::optional<QString> m_requestedFocusID;
    std::optional<int> m_selectedSlotHour;
    std::optional<Date> m_selectedSlotDay;
    std::optional<GridTimedInputs::NewEventSlot> m_newEventSlot;
    std::shared_ptr<Clock> m_newEventSlotClock;
    std::optional<quint64> m_newEventSlotTimer;
    TaskChipsByDay m_taskChipsByDay;
    quint64 m_taskChipsGeneration = 0;
};

}  // namespace orvu
