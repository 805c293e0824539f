#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/MainWindow/DayWeekPageContent.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/MainWindow/MonthScrollPagingState.h"
#include "orvu_Calendar/MainWindow/WeekPageModel.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"

class QFrame;
class QScrollArea;
class QVariantAnimation;

namespace orvu {

class AllDayBandRoutes;
class Calendar;
class CalendarSelectionMenuState;
class Event;
class EventActionHandler;
struct TimedGridActionRoutes;
class EventClipboard;
class MagnificationBridge;
class ModelContext;
class ScrollWheelBridge;
class SelectedEventMenuPublisher;
class TaskItem;
class TimeZoneGutterHeader;
class UndoManager;
class TodayColumnFlash;
class UserDefaults;
class WeekAllDayView;
class WeekLocationView;
class WeekStaticSceneView;
class WeekSwipePager;
class WeekTimedGridView;
class GridStyle;
class GridPopoverPresenter;
struct WeekTimedGridData;

// The calendar page of the main window in week mode: several consecutive
// days side by side (the week of the selected date, its five working days,
// or three days from it, as "weekViewDays" says). From top to bottom: the
// day headers, a rule, the pinned band (working-location row when shown,
// all-day row, a one-point rule) and the scrolling timed grid. The number
// rules live in WeekPageModel (the week's own) and DayWeekPageHost (those it
// shares with the day page); this widget composes the strips and reacts.
//
// Input: a horizontal swipe or wheel pages by the span shown (one page per
// gesture, through the scroll-wheel bridge) and slides the new days in from
// their side; a pinch sets the hour height. Commands: while shown, the page
// follows the selected-event commands posted on its notification center
// ("orvu.deselectCalendarEvent", "orvu.deleteSelectedEvent",
// "orvu.editSelectedEvent", "orvu.copySelectedEvent", "orvu.cutSelectedEvent",
// "orvu.pasteEvent", "orvu.focusEventInCalendar") and publishes its selection
// as the menu source "week". A command on the selected event acts on the
// stored event looked up again in the model context; when it is gone,
// nothing happens.
//
// Task chips load with the focus-task merge of the shown days: a focus
// block serving a task is drawn and acts as that task (TimedGridActionRoutes),
// and the task's cards and time pickers show through the page's one
// GridPopoverPresenter. Outside demo mode the timed grid refreshes its own
// now on the clock.
//
// With "autoScrollToCurrentTime" on, a page shown on a span holding today
// opens scrolled to the current hour: the scroll is in place in the first
// frame the timed grid paints (it follows the layout until then), so the
// first frame already shows the tiles around now.
//
// Timing (the slide, the swipe pauses) runs on the injected clock. Main
// thread only.
class WeekView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kMenuSource = "week";
    static constexpr double kSlideDistance = 60;
    static constexpr std::chrono::milliseconds kSlideDuration{250};

    // What the page is built with for its whole life.
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default center when none
        EventActionHandler* actions = nullptr;
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        // The main-thread context the selected event's stored record is read from.
        std::shared_ptr<ModelContext> modelContext;
        CalendarSelectionMenuState* menuRegistry = nullptr;  // the shared registry when none
        // Loads the task chips of a range and hands them back on the main
        // thread (a TaskChipLoader in the application). Without it the rows
        // show no tasks.
        std::function<void(TaskChipLoader::Request, std::function<void(TaskChipLoad)>)> loadTaskChips;
        // What a load like a request gave before (the loader's kept
        // results), drawn until the page's own load answers, and a read
        // ahead of a range the page may show next. Either may be absent.
        std::function<std::optional<TaskChipLoad>(const TaskChipLoader::Request&)> keptTaskChips;
        std::function<void(TaskChipLoader::Request)> prepareTaskChips;
        // Moves chips; its steps go on `undoManager`.
        std::shared_ptr<TaskChipActions> taskActions;
        UndoManager* undoManager = nullptr;
        AppTheme theme = AppTheme::fallback();
        double displayScale = 1;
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

    // The calendars, accounts and store revision beside the render data.
    using Content = DayWeekPageContent;

    WeekView(Environment environment, GregorianCalendar calendar, Date selectedDate,
             QWidget* parent = nullptr);
    ~WeekView() override;

    Date selectedDate() const { return m_selectedDate; }
    // Moves the page; emits selectedDateChanged when the date differs.
    void setSelectedDate(Date date);

    // The render data of the loaded range: each shown day's entry is read
    // on every build (a day without one is empty); its events are where a
    // requested or selected event is looked up.
    void setRenderData(std::shared_ptr<const CalendarRenderData> data);
    const std::shared_ptr<const CalendarRenderData>& renderData() const { return m_data; }
    void setContent(Content content);
    const Content& content() const { return m_content; }

    // A new token flashes today's column (when today is shown).
    void setTodayFlashToken(const std::optional<QUuid>& token);

    const std::optional<QString>& selectedEventID() const { return m_host.selectedEventID(); }
    void setSelectedEventID(const std::optional<QString>& id);
    const std::optional<QString>& requestedFocusID() const { return m_host.requestedFocusID(); }
    // The selection, requested focus, slot, measured heights and visible
    // band the page shares its rules for with the day page.
    DayWeekPageHost& host() { return m_host; }

    // The settings as stored now.
    WeekPageModel::Settings settings() const;
    // The settings `defaults` store (the defaults' values without any).
    static WeekPageModel::Settings storedSettings(const UserDefaults* defaults);
    // The chip load of the page showing `days` for `accounts` at `now`;
    // none when the days give no range.
    static std::optional<TaskChipLoader::Request> taskChipRequest(const std::vector<Date>& days,
                                                                  const GregorianCalendar& calendar,
                                                                  const QStringList& accounts, Date now);
    // The shown days, each a start of day.
    std::vector<Date> weekDays() const;
    // The shown day of the requested event, if it is on one.
    std::optional<Date> requestedFocusDay() const;
    double effectiveHourHeight() const;
    double timeColumnWidth() const;
    // Whether the working-location row is shown: the setting is on and a
    // shown day has a location, or an account may set one.
    bool showsWorkingLocationRow() const { return m_showsLocations; }
    // The horizontal offset of the page's content while a page slides in.
    double slideOffset() const { return m_slideOffset; }

    // The task chips of the shown days, as last loaded, by day start, and
    // the focus blocks serving tasks among them.
    const std::map<Date, QList<TaskChip>>& taskChipsByDay() const { return m_taskChipsByDay; }
    const FocusTaskMerge& focusTasks() const { return m_focusTasks; }
    // The page's one card or picker at a time (task cards, time pickers).
    GridPopoverPresenter& popoverPresenter() const { return *m_presenter; }
    // Loads the chips of the shown days again, drawing at once what a load
    // like it gave before; a load that finishes after a later one started
    // is dropped, and one that brings what is drawn changes nothing.
    void reloadTaskChips();
    // A placed chip dragged to `start` (onto `day` when given), keeping its
    // length; undoable as "Move Task". A chip without a placement is left alone.
    void moveTaskChip(const TaskChip& chip, Date start, std::optional<Date> day);
    // A placed chip given a new start and length; undoable.
    void resizeTaskChip(const TaskChip& chip, Date start, qint64 minutes);
    // A chip without a time dropped on the timed grid at `start`: the first
    // such chip with the task id among the shown days, in day order; undoable.
    // Nothing happens when no shown day has it.
    // True when an unplaced task of the week took the time.
    bool dropTask(const QString& taskID, Date start);

    // One scroll delta of the scroll-wheel bridge (public for the bridge).
    void handleScrollWheel(const ScrollWheelDelta& delta);
    // One magnification of the magnification bridge.
    void applyMagnification(double magnification);

    WeekStaticSceneView* header() const { return m_header; }
    // The zone gutter's head, laid over the header's gutter.
    TimeZoneGutterHeader* gutterHeader() const { return m_gutter; }
    WeekLocationView* locationRow() const { return m_location; }
    WeekAllDayView* allDayRow() const { return m_allDay; }
    AllDayBandRoutes* bandRoutes() const { return m_bandRoutes; }
    QWidget* pinnedBand() const { return m_band; }
    QScrollArea* timelineScrollArea() const { return m_scrollArea; }
    WeekTimedGridView* timedGrid() const { return m_timed; }
    TodayColumnFlash* todayFlash() const { return m_flash; }
    FocusPlanGridLink* focusPlanLink() const { return m_focusLink; }

Q_SIGNALS:
    void selectedDateChanged(Date date);
    void selectedEventIDChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void observeCommands();
    // The timed grid's callbacks: the window's event actions and this page's chip moves.
    TimedGridActionRoutes timedGridRoutes();
    void settingChanged(const QString& key);
    void rebuild();
    // The scene inputs of the page of `selected`, showing `days`; `shown`
    // holds the day entries they read.
    WeekSceneInputs weekInputs(Date selected, const std::vector<Date>& days,
                               std::vector<CalendarRenderData::Day>& shown) const;
    WeekTimedGridData timedData(const WeekSceneInputs& week, Date selected, const GridStyle& style,
                                double width, double gutter) const;
    void prepareNeighbours();
    void placeContent();
    void slidePage(bool forward);
    void stepSlide();
    void scrollToHour(int hour);
    void scheduleScrollToCurrentTime();
    // Scrolls to the current hour while that scroll is pending and the grid
    // is laid out in its viewport at the height it was built with.
    void applyScrollToCurrentTime();
    void scrollToRequestedFocus();
    void updateVisibleBand();
    std::shared_ptr<Event> resolveSelectedEvent() const;
    // The stored event of a rendered identifier; null when gone.
    std::shared_ptr<Event> resolveEvent(const QString& eventID) const;
    const CalendarRenderEvent* requestedFocusEvent() const;
    Date pasteTarget() const;
    void publishContent();
    Date now() const;
    QStringList extraZones() const;

    Environment m_env;
    NotificationCenter* m_notifications;
    GregorianCalendar m_calendar;
    Date m_selectedDate;
    std::shared_ptr<const CalendarRenderData> m_data;
    QSet<QString> m_renderedIDs;  // the identifiers of the render data's events
    Content m_content;
    WeekSceneInputs::CalendarLooks m_calendarLooks;
    DayWeekPageHost m_host;
    std::optional<QUuid> m_todayFlashToken;

    QWidget* m_page = nullptr;  // everything that slides
    WeekStaticSceneView* m_header = nullptr;
    TimeZoneGutterHeader* m_gutter = nullptr;
    QWidget* m_band = nullptr;
    WeekLocationView* m_location = nullptr;
    WeekAllDayView* m_allDay = nullptr;
    AllDayBandRoutes* m_bandRoutes = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    WeekTimedGridView* m_timed = nullptr;
    TodayColumnFlash* m_flash = nullptr;
    ScrollWheelBridge* m_wheelBridge = nullptr;
    MagnificationBridge* m_magnificationBridge = nullptr;
    SelectedEventMenuPublisher* m_publisher = nullptr;
    std::unique_ptr<WeekSwipePager> m_pager;

    QVariantAnimation* m_slide = nullptr;  // interpolates; stepped from the clock
    std::optional<Clock::TimerId> m_slideTimer;
    Clock::Duration m_slideStart{};
    double m_slideOffset = 0;
    // The scroll to the current hour waits for the layout, until the timed
    // grid first paints.
    bool m_scrollToNowPending = false;
    double m_builtHourHeight = 0;
    bool m_showsLocations = false;

    std::map<Date, QList<TaskChip>> m_taskChipsByDay;
    FocusTaskMerge m_focusTasks;
    quint64 m_taskChipsGeneration = 0;
    GridPopoverPresenter* m_presenter = nullptr;
    FocusPlanGridLink* m_focusLink = nullptr;
    void applyGridTime(const TaskChip& chip, const TaskChipActions::GridTime& to,
                       const TaskChipActions::GridTime& from);
    // Shows `load`'s chips and focus blocks unless they are those shown.
    void applyTaskChips(TaskChipLoad load);

    std::vector<NotificationCenter::Token> m_commandTokens;
    QMetaObject::Connection m_defaultsConnection;
};

}  // namespace orvu
