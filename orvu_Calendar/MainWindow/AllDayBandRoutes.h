#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/AllDayOverflowList.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/ViewData/WeekAllDayData.h"
#include "orvu_Calendar/ViewData/WeekLocationData.h"

class QMenu;

namespace orvu {

class Calendar;
class Clock;
class Event;
class EventActionHandler;
class EventClipboard;
struct EventPopoverContentInputs;
class GridPopoverPresenter;
class GridStyle;
class ModelContext;
class PopoverRegistry;
class TaskChipActions;
class UserDefaults;
class WeekAllDayView;
class WeekLocationView;

// The pinned band of the day and week pages (the working-location row and
// the all-day row) in front of the window's actions. The page hands it the
// shown days' render events and task chips at every rebuild (update); it
// builds both rows' data and hands each view its callbacks, its style and
// its data. What the rows report becomes:
// - an event pill: a double click edits it (after any popover of the band
//   closed); a single click is the window's event card, which watches the
//   row itself;
// - a task pill: its card at the pill, or the inspector with
//   "rightSidebar.inspectorEditor" on; a double click edits the task; the
//   tick flips its completion; its menu's "Set time…" shows the time picker;
// - a "more" label: the day's hidden events, then its tasks, in an
//   AllDayOverflowList: an event row opens its event's card and offers its
//   event menu; a focus block serving a task acts as that task (its tick
//   flips the task, a click shows the task's card with the block's times,
//   its menu is the focus-task menu); a task row is the task pill;
// - a double click on empty space: a new all-day event on that day;
// - a pill dropped onto another day: the handler's move by days, unless the
//   day is the event's own start day (nothing is written, nothing asked)
//   or the event may not be moved;
// - a location chip: its card (or the inspector), a double click its
//   editor; the add chip: the handler's new working location on its day.
// A focus request ("orvu.focusEventInCalendar") for a shown all-day event
// opens its card at the pill. A week without a working location shows a collapsed 8-point row that
// grows to the full row while the pointer rests on it.
//
// Popovers go through one GridPopoverPresenter the band owns; closures keep
// ids, never records, and look the event or chip up again when they run,
// so one deleted meanwhile does nothing. Every column index is checked
// against the shown days. "orvu.editSelectedEvent" edits what the band's
// popover shows (a task card's task, a location card's event).
//
// Main thread only. The views and the handler are held weakly.
class AllDayBandRoutes : public QObject {
    Q_OBJECT

public:
    static constexpr double kCollapsedLocationHeight = 8;
    static constexpr const char* kEditSelectedEvent = "orvu.editSelectedEvent";

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when none
        QPointer<EventActionHandler> handler;
        ModelContext* modelContext = nullptr;
        TaskChipActions* taskActions = nullptr;
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        PopoverRegistry* popovers = nullptr;
        // The event card's content; none: a small card with title and time.
        std::function<QWidget*(const EventPopoverContentInputs&)> eventCard;
        // Opens a task's editor; none: the handler's inspectTask asked to edit.
        std::function<void(const QString& taskID)> openTaskEditor;
    };

    struct Inputs {
        QList<Date> days;
        QList<QList<CalendarRenderEvent>> allDayByDay;
        QList<QList<CalendarRenderEvent>> locationsByDay;
        QList<QList<TaskChip>> tasksByDay;  // chips without a time
        // The shown focus blocks serving a task, by event id.
        std::map<QString, FocusTaskMerge::Item> focusTasks;
        std::vector<std::shared_ptr<Calendar>> calendars;
        QStringList accountEmails;
        QSet<QString> blockedEventIDs;
        double timeColumnWidth = 0;
        AppTheme theme = AppTheme::fallback();
        std::shared_ptr<const GridStyle> style;
        bool showsLocationRow = false;
        GregorianCalendar calendar = GregorianCalendar::current();

        // Appends a shown day: its all-day events and working locations from
        // the render model's entry (none: an empty day) and its chips
        // without a time.
        void addDay(Date day, const CalendarRenderData::Day* entry, const QList<TaskChip>* chips);
    };

    AllDayBandRoutes(Environment environment, WeekLocationView* locationRow, WeekAllDayView* allDayRow,
                     QObject* parent = nullptr);
    ~AllDayBandRoutes() override;

    // Hands both rows their callbacks, style and data for these inputs.
    void update(Inputs inputs);
    // The event card's content for the band's popovers (a location chip's
    // card, the overflow list's event cards); none: the small default card.
    void setEventCardFactory(std::function<QWidget*(const EventPopoverContentInputs&)> factory);
    const Inputs& inputs() const { return m_inputs; }
    GridPopoverPresenter& presenter() const { return *m_presenter; }
    WeekAllDayActions allDayActions();
    WeekLocationActions locationActions();

    // What the rows' callbacks do (see above).
    void open(const GridElement& element, int clickCount);
    void openTask(const TaskChip& chip, int clickCount, std::optional<QRectF> anchor);
    void editEvent(const QString& eventID);
    // A focus request for a shown event: its card at the pill (or the
    // inspector with "rightSidebar.inspectorEditor" on).
    void focusEvent(const GridElement& pill);
    void tickTask(const GridElement& element);
    void showOverflow(int dayIndex, const QRectF& anchor);
    void showTimePicker(const TaskChip& chip, const QRectF& anchor);
    // A focus block's task card at `anchor` (in the all-day row), or the
    // inspector with "rightSidebar.inspectorEditor" on.
    void openFocusTask(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block,
                       const QRectF& anchor);
    void createAllDay(const GridAllDayDay& day);
    // Moves the event by the days from the shown day `fromIndex` (where its
    // pill was pressed) to the shown day `dayIndex`.
    void moveEvent(const QString& eventID, int dayIndex, int fromIndex);
    QMenu* menu(const WeekAllDayMenuTarget& target);
    std::optional<QString> toolTip(const GridElement& element) const;
    void openLocation(const GridElement& element, int clickCount);
    void addLocation(const GridLocationDay& day);
    void setStripHovered(bool hovered);
    QMenu* locationMenu(const QString& elementID);
    void editSelected();

    bool isStripHovered() const { return m_stripHovered; }
    // Whether no shown day has a working location and the pointer is not on the row.
    bool isLocationCollapsed() const;
    // The overflow list on show, if any.
    AllDayOverflowList* overflowList() const { return m_overflow; }

    // Lookups across the shown days, in day order.
    std::optional<CalendarRenderEvent> event(const QString& eventID) const;
    std::optional<CalendarRenderEvent> location(const QString& eventID) const;
    std::optional<TaskChip> taskChip(const QString& taskID) const;

private:
    std::shared_ptr<Event> resolve(const QString& eventID) const;
    bool inspectorMode() const;
    QColor calendarColor(const QString& calendarID) const;
    void applyLocation();
    void openEventCard(const CalendarRenderEvent& event, QWidget* row);
    QMenu* eventMenu(const CalendarRenderEvent& event, QWidget* parent) const;
    // A task's card at `anchor` in the all-day row, in place of what the band showed.
    void presentTaskCard(TaskChipPopover::Inputs inputs, GridPopoverPresenter::Presented presented,
                         const QRectF& anchor);
    QMenu* taskMenu(const TaskChip& chip, const QRectF& anchor, QWidget* parent);
    QMenu* focusMenu(const FocusTaskMerge::Item& item, QWidget* parent) const;
    // A row of the overflow list, in the all-day row's coordinates.
    QRectF inAllDayRow(const QWidget* row) const;

    Environment m_env;
    QPointer<WeekLocationView> m_locationRow;
    QPointer<WeekAllDayView> m_allDayRow;
    GridPopoverPresenter* m_presenter = nullptr;
    Inputs m_inputs;
    bool m_stripHovered = false;
    QPointer<AllDayOverflowList> m_overflow;
    NotificationCenter::Token m_editObserver;
};

}  // namespace orvu
