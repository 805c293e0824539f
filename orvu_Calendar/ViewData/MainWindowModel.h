#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/AppServices/ICSParsedEvent.h"
#include "orvu_Calendar/ViewData/MainWindowItems.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class EventActionHandler;
class TaskList;
class UserDefaults;

// The one observable state of a main window: what it shows (date, view mode,
// sidebars, right sidebar), the lists its pieces share (calendars, task
// lists, accounts with an editable primary calendar, the repository), the
// event actions the views call, and the state of every sheet, confirmation
// and alert the window presents. The window's controllers read and write its
// fields; the model itself does nothing beyond its initial values, change
// signals, the asks for a side pane and the timed dismissal of the
// action-error notice.
//
// Each field has its own change signal. A write equal to the current value
// stores it silently; `repository`, `pendingOp`, `editorItem`,
// `blockSheetItem` and `pendingICSEvents` emit on every write (a new item or
// question is a new presentation even when it looks the same).
//
// The preferences "calendarViewMode", "mainWindowSidebarMode",
// "mainWindowShowsLeftSidebar" and "mainWindowShowsRightSidebar" are read
// once, at creation; keeping them in step is the window's work.
//
// Main thread only (the clock's thread). One model per window, owned by it;
// `actions()` and `rightSidebarModel()` live exactly as long as the model.
//
//   MainWindowModel model({defaults, clock, DemoMode::isEnabled()});
//   connect(&model, &MainWindowModel::viewModeChanged, this, &Header::refresh);
//   model.showActionError(QStringLiteral("Could not move the event."));
class MainWindowModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kViewModeKey = "calendarViewMode";
    static constexpr const char* kSidebarModeKey = "mainWindowSidebarMode";
    static constexpr const char* kShowsLeftSidebarKey = "mainWindowShowsLeftSidebar";
    static constexpr const char* kShowsRightSidebarKey = "mainWindowShowsRightSidebar";
    // How long an action error stays after the latest one was shown.
    static constexpr std::chrono::seconds kActionErrorDuration{6};

    struct Dependencies {
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        bool demoMode = false;
        // The demo start date; none means DemoMode::referenceDate().
        std::optional<Date> demoReferenceDate;
    };

    explicit MainWindowModel(Dependencies dependencies, QObject* parent = nullptr);
    ~MainWindowModel() override;

    // The date "Today" goes to: the demo reference date in demo mode, else now.
    Date startDate() const;
    // What the pages' "Today" buttons do: selects the start date and then a
    // fresh todayFlashToken, so the views flash today even when it was
    // already selected.
    void goToToday();
    // Shows `message` as the window's action-error notice and (re)starts its
    // dismissal: the notice disappears kActionErrorDuration after the latest
    // call, showing the latest message until then.
    void showActionError(const QString& message);
    bool isActionErrorDismissalPending() const { return m_actionErrorTimer.has_value(); }

    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    bool isDemoMode() const { return m_demoMode; }

    Date selectedDate() const { return m_selectedDate; }
    void setSelectedDate(Date value);
    CalendarViewMode viewMode() const { return m_viewMode; }
    void setViewMode(CalendarViewMode value);
    const QUuid& todayFlashToken() const { return m_todayFlashToken; }
    void setTodayFlashToken(const QUuid& value);
    const std::optional<Date>& monthScrollDate() const { return m_monthScrollDate; }
    void setMonthScrollDate(const std::optional<Date>& value);
    // The date the pages look at: in the month view the month grid's scroll
    // date while it is set, else (and in the day and week views) the
    // selected date. It changes with selectedDateChanged,
    // monthScrollDateChanged and viewModeChanged.
    Date dateInView() const;
    const std::optional<Date>& monthScrollTarget() const { return m_monthScrollTarget; }
    void setMonthScrollTarget(const std::optional<Date>& value);
    bool isFocusSelectionMode() const { return m_isFocusSelectionMode; }
    void setIsFocusSelectionMode(bool value);
    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    void setRepository(std::shared_ptr<CalendarRepository> value);
    // Every calendar of the store by sortOrder ascending; lists compare by identity of their calendars.
    const std::vector<std::shared_ptr<Calendar>>& allCalendars() const { return m_allCalendars; }
    void setAllCalendars(std::vector<std::shared_ptr<Calendar>> value);
    const QSet<QString>& editablePrimaryAccounts() const { return m_editablePrimaryAccounts; }
    void setEditablePrimaryAccounts(QSet<QString> value);
    const std::vector<std::shared_ptr<TaskList>>& allTaskLists() const { return m_allTaskLists; }
    void setAllTaskLists(std::vector<std::shared_ptr<TaskList>> value);
    LeftSidebarMode sidebarMode() const { return m_sidebarMode; }
    void setSidebarMode(LeftSidebarMode value);
    bool showsLeftSidebar() const { return m_showsLeftSidebar; }
    void setShowsLeftSidebar(bool value);
    bool showRightSidebar() const { return m_showRightSidebar; }
    void setShowRightSidebar(bool value);
    // Whether the window's width folds the left (right) pane out of sight
    // though its flag is set; the split view keeps these.
    bool isLeftSidebarFolded() const { return m_isLeftSidebarFolded; }
    void setLeftSidebarFolded(bool value);
    bool isRightSidebarFolded() const { return m_isRightSidebarFolded; }
    void setRightSidebarFolded(bool value);
    // Whether the pane is on screen: its flag set and not folded.
    bool leftSidebarShows() const { return m_showsLeftSidebar && !m_isLeftSidebarFolded; }
    bool rightSidebarShows() const { return m_showRightSidebar && !m_isRightSidebarFolded; }
    // Shows the left (right) pane as one the user asks for, whatever the
    // window's width: sets its flag, and a pane folded out of sight is asked
    // for through leftSidebarAsked (rightSidebarAsked), which the split view
    // answers by showing it (the other pane folds). Every command that shows
    // a side pane or its content asks through here.
    void askForLeftSidebar();
    void askForRightSidebar();

    // The right sidebar's state lives in its own model (which applies
    // operations and emits only on a real change); its change is re-emitted
    // here as rightSidebarChanged.
    const RightSidebarState& rightSidebar() const;
    void setRightSidebar(RightSidebarState value);
    RightSidebarModel& rightSidebarModel() { return *m_rightSidebar; }
    template <typename Operation>
    void updateRightSidebar(Operation&& operation) {
        m_rightSidebar->update(std::forward<Operation>(operation));
    }

    EventActionHandler& actions() const { return *m_actions; }

    const std::optional<EventEditorItem>& editorItem() const { return m_editorItem; }
    void setEditorItem(std::optional<EventEditorItem> value);
    const std::optional<BlockSheetItem>& blockSheetItem() const { return m_blockSheetItem; }
    void setBlockSheetItem(std::optional<BlockSheetItem> value);
    const PendingOperation& pendingOp() const { return m_pendingOp; }
    void setPendingOp(PendingOperation value);
    bool showAvailabilitySheet() const { return m_showAvailabilitySheet; }
    void setShowAvailabilitySheet(bool value);
    const std::optional<QString>& newCalendarAccount() const { return m_newCalendarAccount; }
    void setNewCalendarAccount(const std::optional<QString>& value);
    bool showGoToDate() const { return m_showGoToDate; }
    void setShowGoToDate(bool value);
    Date goToDateValue() const { return m_goToDateValue; }
    void setGoToDateValue(Date value);
    bool showTaskTimeExplainer() const { return m_showTaskTimeExplainer; }
    void setShowTaskTimeExplainer(bool value);
    bool showICSImporter() const { return m_showICSImporter; }
    void setShowICSImporter(bool value);
    const std::vector<ICSParsedEvent>& pendingICSEvents() const { return m_pendingICSEvents; }
    void setPendingICSEvents(std::vector<ICSParsedEvent> value);
    bool showICSCalendarPicker() const { return m_showICSCalendarPicker; }
    void setShowICSCalendarPicker(bool value);
    const QString& selectedICSCalendarID() const { return m_selectedICSCalendarID; }
    void setSelectedICSCalendarID(const QString& value);
    bool showICSImportResult() const { return m_showICSImportResult; }
    void setShowICSImportResult(bool value);
    const QString& icsImportResultTitle() const { return m_icsImportResultTitle; }
    void setICSImportResultTitle(const QString& value);
    const QString& icsImportResultMessage() const { return m_icsImportResultMessage; }
    void setICSImportResultMessage(const QString& value);
    const std::optional<QString>& actionErrorMessage() const { return m_actionErrorMessage; }
    // Sets the notice's text without touching its dismissal; see showActionError.
    void setActionErrorMessage(const std::optional<QString>& value);

Q_SIGNALS:
    void selectedDateChanged();
    void viewModeChanged();
    void todayFlashTokenChanged();
    void monthScrollDateChanged();
    void monthScrollTargetChanged();
    void isFocusSelectionModeChanged();
    void repositoryChanged();
    void allCalendarsChanged();
    void editablePrimaryAccountsChanged();
    void allTaskListsChanged();
    void sidebarModeChanged();
    void showsLeftSidebarChanged();
    void showRightSidebarChanged();
    void isLeftSidebarFoldedChanged();
    void isRightSidebarFoldedChanged();
    // A folded pane asked for; see askForLeftSidebar.
    void leftSidebarAsked();
    void rightSidebarAsked();
    void rightSidebarChanged();
    void editorItemChanged();
    void blockSheetItemChanged();
    void pendingOpChanged();
    void showAvailabilitySheetChanged();
    void newCalendarAccountChanged();
    void showGoToDateChanged();
    void goToDateValueChanged();
    void showTaskTimeExplainerChanged();
    void showICSImporterChanged();
    void pendingICSEventsChanged();
    void showICSCalendarPickerChanged();
    void selectedICSCalendarIDChanged();
    void showICSImportResultChanged();
    void icsImportResultTitleChanged();
    void icsImportResultMessageChanged();
    void actionErrorMessageChanged();

private:
    template <typename T>
    void assign(T& field, T value, void (MainWindowModel::*changed)());
    void cancelActionErrorDismissal();

    std::shared_ptr<Clock> m_clock;
    bool m_demoMode = false;
    Date m_demoReferenceDate;

    Date m_selectedDate;
    CalendarViewMode m_viewMode = CalendarViewMode::week;
    QUuid m_todayFlashToken;
    std::optional<Date> m_monthScrollDate;
    std::optional<Date> m_monthScrollTarget;
    bool m_isFocusSelectionMode = false;
    std::shared_ptr<CalendarRepository> m_repository;
    std::vector<std::shared_ptr<Calendar>> m_allCalendars;
    QSet<QString> m_editablePrimaryAccounts;
    std::vector<std::shared_ptr<TaskList>> m_allTaskLists;
    LeftSidebarMode m_sidebarMode = LeftSidebarMode::calendars;
    bool m_showsLeftSidebar = true;
    bool m_showRightSidebar = true;
    bool m_isLeftSidebarFolded = false;
    bool m_isRightSidebarFolded = false;
    RightSidebarModel* m_rightSidebar;  // child
    EventActionHandler* m_actions;      // child
    std::optional<EventEditorItem> m_editorItem;
    std::optional<BlockSheetItem> m_blockSheetItem;
    PendingOperation m_pendingOp;
    bool m_showAvailabilitySheet = false;
    std::optional<QString> m_newCalendarAccount;
    bool m_showGoToDate = false;
    Date m_goToDateValue;
    bool m_showTaskTimeExplainer = false;
    bool m_showICSImporter = false;
    std::vector<ICSParsedEvent> m_pendingICSEvents;
    bool m_showICSCalendarPicker = false;
    QString m_selectedICSCalendarID;
    bool m_showICSImportResult = false;
    QString m_icsImportResultTitle;
    QString m_icsImportResultMessage;
    std::optional<QString> m_actionErrorMessage;
    std::optional<Clock::TimerId> m_actionErrorTimer;
};

}  // namespace orvu
