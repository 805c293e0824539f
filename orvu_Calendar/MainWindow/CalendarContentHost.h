#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"

class QLabel;
class QStackedLayout;

namespace orvu {

class CalendarLabAppKitWeek;
class CalendarSelectionMenuState;
class Clock;
class DayView;
class EventClipboard;
class ModelContainer;
class ModelContext;
class PendingTaskChangeSender;
class ResponsivenessRecorder;
class TaskChipActions;
class UserDefaults;
class WeekView;
struct CalendarRenderData;

// The calendar content of the main window: the one page that shows the
// loaded events for the model's view mode. Day mode shows a DayView, week
// mode a WeekView, both over the render data the window's event query
// publishes and bound two-way to the model's selected date; week mode also
// follows the model's today-flash token. While the responsiveness
// recorder's week renderer is the experimental one, week mode shows the
// experimental read-only week (CalendarLabAppKitWeek, its caption above it)
// instead, over the same events and calendars, following the selected date
// without changing it; a change of the renderer replaces the week page at once. Month mode shows a MonthView
// over the month query's data, following the selected date, the today-flash token and the model's month
// scroll target (consumed as it scrolls). Every page tells the main menu of its selected event through
// `menuRegistry`.
//
// followViewMode() replaces the page when the model's view mode changed (the
// window's calendar column calls it once its query reads for the new mode);
// new data or a new revision updates the shown page in place, and data that
// comes while the page of an earlier mode is still shown waits for the new
// page. Completing or deleting a task from a page
// posts "orvu.taskBlockPrompt" about the task's upcoming focus blocks on the
// calendars of the model's accounts. Everything the pages read beyond that
// (hour height, visible hours, week length and start, time zones, time
// format, the working-location and travel rows) they read themselves from
// the preferences. A change of the computer's time zone rebuilds the page in
// the new zone.
//
// A new page gets its content and data before it is first shown, and the
// task chips of the pages a switch would show next (the month's beside the
// week and the day, the week's beside the month and the day) are read ahead
// for the selected date, so a switched-to page draws its chips in its first
// frame. What was read is forgotten when tasks or events change
// ("orvu.tasksDidChange", "app.quillet.orvu.calendarDidMutate").
//
// Main thread only.
class CalendarContentHost : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        // The store: the main context the pages' commands read the live
        // event from, and the container task chips load from.
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> modelContext;
        EventClipboard* clipboard = nullptr;
        CalendarSelectionMenuState* menuRegistry = nullptr;  // the shared registry when null
        GregorianCalendar calendar;
        // Whether an account belongs to a Google Workspace domain (absent: none does).
        std::function<bool(const QString& account)> isWorkspaceAccount;
        // Sends the task chips' recorded Google writes at once (absent: they
        // wait for the next sync cycle).
        std::weak_ptr<PendingTaskChangeSender> taskChanges;
        // Demo mode: the clock stands still, so the grids keep no now timer.
        bool demoMode = false;
        // Opens a task's editor (absent: a double click on a task opens none).
        TaskEditorOpener openTaskEditor;
        // The responsiveness recorder's action log, handed to the pages'
        // grids (absent: nothing is logged).
        std::function<void(const QString& action)> recordAction;
        // Whose week renderer week mode follows (absent: always the standard week).
        ResponsivenessRecorder* responsivenessRecorder = nullptr;
        // The window's focus planning mode and its plan form, handed to the
        // day and week pages (absent: no planning).
        std::shared_ptr<FocusPlanModel> focusPlan;
        FocusPlanFormFactory makeFocusPlanForm;
    };

    CalendarContentHost(Environment environment, MainWindowModel& model, QWidget* parent = nullptr);
    ~CalendarContentHost() override;

    // The query's result for its window and the loader's revision.
    void setData(std::shared_ptr<const CalendarRenderData> data, quint64 revision);
    const std::shared_ptr<const CalendarRenderData>& data() const { return m_data; }
    quint64 revision() const { return m_revision; }

    // Pages are rebuilt with a new theme.
    void setTheme(const AppTheme& theme);
    // Shows the page of the model's view mode, unless it is shown.
    void followViewMode();

    // The calendar the pages count days in: the window's, in the computer's
    // zone since its last change.
    const GregorianCalendar& calendar() const { return m_env.calendar; }

    // The mode of the page shown now.
    CalendarViewMode shownMode() const { return m_shownMode; }
    QWidget* page() const { return m_page; }
    DayView* dayView() const;
    WeekView* weekView() const;
    CalendarLabAppKitWeek* labWeek() const;

    // The month page's text.
    static QString monthPlaceholderText();
    // Some editable primary account of the model is a Google Workspace account.
    bool hasWorkspaceAccount() const;

Q_SIGNALS:
    // A new page is shown (the view mode or the theme changed); the previous
    // one goes later.
    void pageShown(QWidget* page);

private:
    void showPage();
    QWidget* makeDayPage();
    QWidget* makeWeekPage();
    QWidget* makeLabWeekPage();
    QWidget* makeMonthPage();
    // What the week and the month page take alike from the window: its
    // services, its theme and scale, the loader's kept task chips.
    template <class PageEnvironment>
    void fillPageEnvironment(PageEnvironment& environment);
    void pushData();
    void selectedDateChanged();
    // Reads ahead the chips of the pages a switch of view would show.
    void prepareOtherPages();
    // The accounts of the model's calendars, in their order, once each.
    QStringList accountList() const;
    // The computer's zone changed: the pages count their days in the new one.
    void timeZoneChanged();
    // The accounts of the model's calendars.
    QSet<QString> accountEmails() const;
    // The pages' chip loads, through the one loader (none without a store).
    std::function<void(TaskChipLoader::Request, std::function<void(TaskChipLoad)>)> chipLoads() const;

    Environment m_env;
    MainWindowModel& m_model;
    AppTheme m_theme = AppTheme::fallback();
    std::shared_ptr<const CalendarRenderData> m_data;
    quint64 m_revision = 0;
    CalendarViewMode m_shownMode = CalendarViewMode::week;
    QStackedLayout* m_stack = nullptr;
    QPointer<QWidget> m_page;
    std::unique_ptr<TaskChipLoader> m_chipLoader;
    std::shared_ptr<TaskChipActions> m_taskActions;
    NotificationCenter::Token m_zoneObserver;
    std::vector<NotificationCenter::Token> m_changeObservers;
};

}  // namespace orvu
