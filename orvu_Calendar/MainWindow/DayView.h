#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/MainWindow/DayPageModel.h"
#include "orvu_Calendar/MainWindow/DayWeekPageContent.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"

class QScrollArea;
class QVariantAnimation;

namespace orvu {

class Calendar;
class Clock;
class DateStepControls;
class EventClipboard;
class Event;
class EventActionHandler;
class GridPopoverPresenter;
struct TimedGridActionRoutes;
class GridStyle;
class ModelContext;
class TaskChipActions;
class TimeZoneGutterHeader;
class UndoManager;
class UserDefaults;
class AllDayBandRoutes;
class WeekAllDayView;
class WeekLocationView;
class WeekStaticSceneView;
class WeekTimedGridView;

// The calendar page of the main window in day mode: the large day header
// with previous, "Today" and next at its trailing side, then a pinned band
// (the gutter row with the extra zones' heads and the week number,
// working-location row, all-day row) over a vertically scrolling lane with
// the timed grid of the one selected day. A horizontal
// swipe moves a day back or forward (sliding the page in), a pinch changes
// the hour height, and the page follows the selected-event notifications
// ("orvu.deselectCalendarEvent", "orvu.deleteSelectedEvent",
// "orvu.editSelectedEvent", "orvu.pasteEvent", "orvu.focusEventInCalendar":
// a requested event is scrolled to, then opened once the grid shows it)
// and reloads its task chips on "orvu.tasksDidChange" and
// "app.quillet.orvu.calendarDidMutate". Loaded by the week page's road, the
// chips come with the focus-task merge, and a focus block serving a task acts
// as that task, as on the week page; cards and time pickers show through the
// page's one GridPopoverPresenter, and outside demo mode the timed grid
// refreshes its own now on the clock.
//
// The page owns no store data: the host hands it the render data of the
// loaded range, the calendars and accounts, a way to find the live event of
// an identifier for the commands, and the task-chip loader. The page keeps
// copies of the selected day's entry (its timed columns, labels, all-day
// events, working locations and out-of-office spans) and of the blocked
// identifiers; they are made again, measured as the main-thread work
// "day.prepare" of the "calendar" surface, only when the selected date, the
// calendars or the refresh key (event count, store revision,
// "calendar.showsTravelTimeBlocks") change, so that rebuilds in between (on
// every scroll step) read ready lists. Every number rule lives in
// DayWeekPageHost and DayPageModel; this class measures, lays out and forwards.
//
// Main thread only.
class DayView : public QWidget {
    Q_OBJECT
public:
    // Loads the chips of [from, to) and calls `done` with them on the main
    // thread, possibly later; a result for a superseded load is dropped.
    using TaskChipLoader =
        std::function<void(Date from, Date to, std::function<void(TaskChipsByDay chips)> done)>;
    // The live event behind an identifier, for the commands; null when gone.
    using EventResolver = std::function<std::shared_ptr<Event>(const QString& eventID)>;

    struct Dependencies {
        std::shared_ptr<UserDefaults> defaults;
        // Times the swipe and gives "now" (the demo clock while demo mode is on).
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        NotificationCenter* center = nullptr;  // the default centre when null
        EventActionHandler* actions = nullptr;
        EventResolver resolveEvent;
        TaskChipLoader loadTaskChips;
        // The week page's road for the chips: the chips of the range with
        // the focus-task merge (a task drawn by one of its focus blocks on a
        // day is left out of that day's chips). Used in place of
        // `loadTaskChips` when given.
        std::function<void(orvu::TaskChipLoader::Request, std::function<void(TaskChipLoad)>)>
            loadTaskChipsAndMerge;
        // Chip edits: all three are needed for a chip to change; the undo
        // manager may be null (no undo step).
        TaskChipActions* taskActions = nullptr;
        ModelContext* modelContext = nullptr;
        UndoManager* undoManager = nullptr;
        // Where the page publishes its selection for the main menu (the
        // process-wide registry when null).
        CalendarSelectionMenuState* menuRegistry = nullptr;
        // Takes the selected event on "orvu.copySelectedEvent" and "orvu.cutSelectedEvent".
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        // "Today" on the page's header: the host's today (the demo reference
        // date in demo mode). Without it the page moves to now().
        std::function<void()> goToToday;
        // Demo mode: the clock stands still, so the grid keeps no now timer.
        bool demoMode = false;
        // Opens a task's editor (a double click on its block).
        TaskEditorOpener openTaskEditor;
        // The responsiveness recorder's action log (absent: nothing is logged).
        std::function<void(const QString& action)> recordAction;
        // The window's planning mode and its form (absent: no planning).
        std::shared_ptr<FocusPlanModel> focusPlan;
        FocusPlanFormFactory makeFocusPlanForm;
    };

    static constexpr double kSlideDistance = 60;
    static constexpr int kSlideMilliseconds = 250;

    explicit DayView(Dependencies dependencies, QWidget* parent = nullptr);
    ~DayView() override;

    Date selectedDate() const { return m_selectedDate; }
    // Moves the page to `date`: time-zone tables, caches and chips follow,
    // and the lane scrolls to the top when auto-scrolling is off.
    void setSelectedDate(Date date);

    // The render data of the loaded range (the selected day's entry is
    // shown; none or a missing entry shows an empty day). Its events are
    // also where the main menu looks the selection up.
    void setRenderData(std::shared_ptr<const CalendarRenderData> data);
    const std::shared_ptr<const CalendarRenderData>& renderData() const { return m_data; }
    // The calendars, accounts and store revision beside the render data.
    void setContent(DayWeekPageContent content);
    void setGridStyle(std::shared_ptr<const GridStyle> style);
    // The selected day's entry and the blocked identifiers as last copied.
    const CalendarRenderData::Day& cachedDay() const { return m_dayCache; }
    const QSet<QString>& cachedBlockedEventIDs() const { return m_cachedBlockedIDs; }
    // The extra time zones' hour labels for the selected date, one list
    // per zone of "additionalTimeZones" / "secondaryTimeZone", in order.
    const QList<QList<std::optional<QString>>>& zoneLabels() const { return m_zoneLabels; }
    void refreshTimeZoneTables();

    // "showWeekNumbers": whether the week of the year shows in the gutter
    // row and the day header.
    static constexpr const char* kShowWeekNumbersKey = "showWeekNumbers";
    // Space above and below the gutter row's texts.
    static constexpr double kGutterRowPadding = 3;

    DayWeekPageHost& host() { return m_host; }
    DayPageModel& model() { return m_model; }
    // The focus blocks serving tasks of the last chip load.
    const FocusTaskMerge& focusTasks() const { return m_focusTasks; }
    // The page's one card or picker at a time (task cards, time pickers).
    GridPopoverPresenter& popoverPresenter() const { return *m_presenter; }
    QScrollArea* timelineScrollArea() const { return m_scrollArea; }
    WeekTimedGridView* timedGrid() const { return m_timedGrid; }
    WeekAllDayView* allDayRow() const { return m_allDayRow; }
    WeekLocationView* locationRow() const { return m_locationRow; }
    AllDayBandRoutes* bandRoutes() const { return m_bandRoutes; }
    QWidget* pinnedBand() const { return m_band; }
    // The first row of the pinned band: the time gutter's head (extra
    // zones, local zone, week number) and its hairlines.
    WeekStaticSceneView* gutterRow() const { return m_gutterRow; }
    // The zone gutter's head (extra zones, local zone, week number, the
    // add button) laid over the gutter row's leading part.
    TimeZoneGutterHeader* gutterHeader() const { return m_gutterHeader; }
    WeekStaticSceneView* dayHeader() const { return m_header; }
    // The slide of a day change; tests step it with setCurrentTime().
    QVariantAnimation* slideAnimation() const { return m_slide; }
    // The horizontal offset the content is drawn at.
    double swipeSlideOffset() const { return m_slideOffset; }

    // Previous, "Today" and next at the trailing side of the day header:
    // previous and next step a day (as a swipe does), Today calls goToToday.
    DateStepControls* dateControls() const { return m_dateControls; }
    // Moves a day back (-1) or forward (+1), sliding the page in.
    void stepDay(int step);

    void handleDaySwipe(const ScrollWheelDelta& delta);
    void handleMagnification(double magnification);
    // Scrolls so that `hour` sits 30 % down the viewport.
    void scrollToHour(int hour);
    void refreshTaskChips();

    // The grid's chip callbacks: each places the chip's task with an undo
    // step and reloads the chips; a chip without placement cannot be moved
    // or resized, and a drop finds its chip among the day's all-day chips.
    void moveTaskChip(const TaskCalendarChip& chip, Date newStart, std::optional<Date> day);
    void resizeTaskChip(const TaskCalendarChip& chip, Date start, qint64 minutes);
    // True when the day's task `taskID` took the time.
    bool dropTask(const QString& taskID, Date dropTime);
    void toggleTaskChip(const TaskCalendarChip& chip);

Q_SIGNALS:
    void selectedDateChanged(orvu::Date date);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyChipChange(const TaskCalendarChip& chip,
                         const std::optional<DayWeekPageHost::ChipChange>& change);
    void observe(const char* name, std::function<void(const Notification&)> handler);
    void rebuild();
    // The timed grid's callbacks: the window's event actions and this page's chip moves.
    TimedGridActionRoutes timedGridRoutes();
    CalendarEventCacheRefreshKey refreshKey() const;
    void refreshDayCaches();
    void updateDayCaches();
    const CalendarRenderData::Day* selectedDayEntry() const;
    bool cachedDayMatches() const;
    void refreshCalendarLooks();
    void publishMenuContent();
    void layoutContent();
    void slidePage(bool forward);
    void updateVisibleBand();
    void scrollToRequestedFocus();
    Date now() const;
    std::shared_ptr<Event> selectedLiveEvent() const;

    Dependencies m_deps;
    DayWeekPageHost m_host;
    DayPageModel m_model;
    Date m_selectedDate;
    std::shared_ptr<const CalendarRenderData> m_data;
    DayWeekPageContent m_pageContent;
    WeekSceneInputs::CalendarLooks m_calendarLooks;
    QStringList m_cachedCalendarIDs;  // the calendars' Google ids the looks were made from
    std::optional<CalendarEventCacheRefreshKey> m_cacheKey;
    std::optional<Date> m_cachedDay;
    QSet<QString> m_cachedBlockedIDs;
    CalendarRenderData::Day m_dayCache;
    QList<QList<std::optional<QString>>> m_zoneLabels;
    QList<GridHeaderBuilder::GutterZone> m_gutterZones;
    QList<TimeZoneOffsetTable> m_zoneTables;
    std::optional<QString> m_localZoneAbbreviation;
    std::shared_ptr<const GridStyle> m_style;
    bool m_revealedOnShow = false;
    std::optional<QString> m_revealedFocusID;

    QWidget* m_content = nullptr;
    WeekStaticSceneView* m_header = nullptr;
    DateStepControls* m_dateControls = nullptr;
    WeekStaticSceneView* m_gutterRow = nullptr;
    TimeZoneGutterHeader* m_gutterHeader = nullptr;
    QWidget* m_band = nullptr;
    QWidget* m_bandRule = nullptr;
    WeekLocationView* m_locationRow = nullptr;
    WeekAllDayView* m_allDayRow = nullptr;
    AllDayBandRoutes* m_bandRoutes = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    WeekTimedGridView* m_timedGrid = nullptr;
    QVariantAnimation* m_slide = nullptr;
    SelectedEventMenuPublisher* m_menuPublisher = nullptr;
    double m_slideOffset = 0;
    FocusTaskMerge m_focusTasks;
    GridPopoverPresenter* m_presenter = nullptr;
    FocusPlanGridLink* m_focusLink = nullptr;
    std::vector<NotificationCenter::Token> m_observers;
};

}  // namespace orvu
