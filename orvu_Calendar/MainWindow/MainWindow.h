#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/MainWindow/MainWindowAvailability.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orvu {

class ConfiguredMapService;

class MainWindowDelegate;
class AboutWindow;
class AppMainMenu;
class MeetingJoinAction;
class NotificationService;
class TravelTimeService;
class PomodoroService;
class FocusBlockCoordinator;
class FocusSessionLog;
class WindowOpener;
class ResponsivenessRecorder;
class CalendarColumn;
class CalendarConnectivityBanners;
class ContactsService;
class LocalContactsProvider;
struct AttendeePhotoSources;
class QuitGuard;
struct PeopleSectionExtras;
struct InspectedTask;
class InvitationsPane;
class CalendarContentHost;
class CalendarRepository;
class SyncActor;
class CalendarSidebarArea;
class CalendarSnapshotRefresh;
class CalendarStatusOverlay;
class DebugPerformanceSignpostModifier;
class DirectoryRoomCache;
class EventLocationMapPreview;
class GoogleDirectoryService;
class DraftGhostReveal;
class EventActionWiring;
class EventConfirmationDialogs;
class FocusBlockPromptsController;
class EventDeleteConfirmations;
class EventMoveConfirmations;
class MainSplitView;
class MainWindowFocusPlanning;
class BlockSheetPresenter;
class EditorSheetPresenter;
class MainWindowBlocking;
class MainWindowEventActions;
class MainWindowPaste;
class MainWindowToolbar;
class MainWindowToolbarBridge;
class RightSidebarContentModifier;
class WindowCloseInterceptor;
class DataMaintenanceController;
class EventClipboard;
class SyncDiagnosticsPresenter;
class FreeBusyService;
class HttpTransport;
struct EventDetailCardEnvironment;
class ICSImport;
class MainWindowPopovers;
class PopoverRegistry;
class FocusSchedulePresentation;
struct EventPopoverContentInputs;
class MainWindowCommands;
class MainWindowDateHeader;
class MainWindowShortcuts;
class NewCalendarSheetPresenter;
class OverlayDialogs;
class IntentEventBuffer;
class IntentEventCreation;
class MainWindowModel;
class ModelContainer;
class ModelContext;
class SyncManager;
class ThemeEnvironment;
class UserDefaults;
class WindowStartup;
struct CalendarRenderData;
struct RightSidebarPanes;

// The main window: one per application, named "main" and titled "orvu
// Calendar" so the application delegate finds it. It owns the window's
// MainWindowModel (created once, with the window) and composes the pieces
// that read and write it: the calendar column with its content, the window's
// start-up, and the window-level notification handlers. It keeps the view
// mode and the left-sidebar mode in step with the preferences
// ("calendarViewMode", "mainWindowSidebarMode") both ways, writing only on a
// change, and the sidebar visibilities likewise.
//
// Until the store is open the window shows a status page ("Opening your
// calendar…", or why opening failed with a Retry); then the root content
// decides between the onboarding and the calendar.
//
// Notifications handled (default centre unless another is given):
// "app.quillet.orvu.eventActionFailed" (the action-error notice, hidden 6 s
// after the newest failure), "orvu.openSettings", "orvu.showMainWindow",
// "orvu.openEventInApp" ("date", "keepsViewMode", "eventID"),
// "orvu.shareAvailability" (the availability card, whose search is the
// window's own: MainWindowAvailability). Clicks on the grids' event tiles
// open the event's card, right-clicks its context menu (MainWindowPopovers).
// Posted:
// "orvu.focusEventInCalendar" 0.35 s after an event was opened.
//
// Main thread only; every delay runs on the injected clock.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "main";
    static constexpr const char* kTitle = "Orvu";
    static inline constexpr QSize kMinimumContentSize{900, 650};
    static constexpr std::chrono::milliseconds kFocusEventDelay{350};

    // Services of other parts; an empty one is a service not there yet.
    struct Hooks {
        // Opens the settings window on a tab's raw value (empty: the tab it
        // showed last); "orvu.openSettings" gives its "tab", General without one.
        std::function<void(const QString& tab)> openSettingsWindow;
        // The responsiveness recorder's record of what the user just did
        // (absent: a debug line in the "MainWindow" log).
        std::function<void(const QString& action)> recordAction;
        // The responsiveness recorder's line of each presented calendar query
        // (absent: none is kept).
        std::function<void(const QString& surface, const CalendarEventReader::Result&,
                           const CalendarEventReader::Request&, bool cached)>
            recordQuery;
        // Opens the desktop widgets' gallery; false when it could not (absent:
        // the Window menu offers no Desktop Widgets item).
        std::function<bool()> openDesktopWidgets;
        // The connect-account button of the left sidebar (absent: it does nothing).
        std::function<void()> connectAccount;
        // Runs the Google sign-in again for the accounts that lack a scope
        // Orvu needs, and calls `finished` once it is over, whatever its
        // outcome (absent: the calendar shows no reconnect banner).
        std::function<void(std::function<void()> finished)> reconnectAccount;
        // The editor's Zoom and Microsoft sign-ins for a Google account
        // (absent: not configured, so the editor's Connect is off).
        std::function<QCoro::Task<void>(QString googleAccount)> connectZoom;
        std::function<QCoro::Task<void>(QString googleAccount)> connectMicrosoft;
    };

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        MainWindowDelegate* delegate = nullptr;
        SyncManager* syncManager = nullptr;
        // The data operations: the toolbar's and the menu's refresh follow its
        // availability and run "sync now" through it, and the window shows
        // the sync diagnostics sheet while it asks for it (absent: refresh
        // is disabled and no sheet shows).
        DataMaintenanceController* dataMaintenance = nullptr;
        EventClipboard* clipboard = nullptr;
        // The events the automation commands queued for a main window.
        IntentEventBuffer* intentBuffer = nullptr;
        bool demoModeActive = false;
        // "--orvu-demo-focus-plan": in demo mode, planning opens with a plan.
        bool demoFocusPlan = false;
        // The run's responsiveness recorder, whose week renderer week mode
        // shows (absent: always the standard week).
        ResponsivenessRecorder* responsivenessRecorder = nullptr;
        // Demo mode, unit tests or the large debug store: no sync work.
        bool quietLaunch = false;
        // Whether the tray icon can bring a hidden window back; closing the
        // window quits the application when it cannot (absent: it cannot).
        std::function<bool()> isTrayIconShown;
        // The desktop notifications' service (absent: edits plan no travel, a
        // calendar shown or hidden plans no reminders anew, and an answered or
        // ignored invitation leaves its notification up).
        std::shared_ptr<NotificationService> notificationService;
        // The application's one travel-time service: the editors' location
        // access and position (none: access is restricted, no position).
        std::shared_ptr<TravelTimeService> travelTime;
        // The application's pomodoro timer, which outlives the window: the
        // sidebar's timer panel reads and commands it, and the agenda shows
        // its running phase (absent: the timer's slot stays empty and no
        // phase runs).
        PomodoroService* pomodoro = nullptr;
        // The application's focus log, where the timer panel records a distraction (absent: not recorded).
        FocusSessionLog* focusLog = nullptr;
        // The focus blocks' commands for the timer panel's prompts, end and
        // extension hint, and the tasks' Start Now (absent: none offered).
        FocusBlockCoordinator* focusBlocks = nullptr;
        GregorianCalendar calendar;
        // The signed-in accounts whose answers filter declined and pending events.
        std::function<QStringList()> accounts;
        // Whether an account belongs to a Google Workspace domain (absent: none
        // does); the pages offer the working-location row for such accounts.
        std::function<bool(const QString& account)> isWorkspaceAccount;
        // The name the user gave an account, else its address: the one reader
        // of the account names for every place that shows an account (the
        // calendar list's groups, the menus' and pickers' account headings;
        // absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        // The open popovers, asked first on Escape by the shortcut key
        // monitor; it outlives the window (absent: one of the process's own).
        PopoverRegistry* popovers = nullptr;
        // Google's free/busy service for the repository's accounts, made once
        // per repository (absent: one over the repository's token provider
        // and a network transport, at the configured Google host).
        std::function<std::shared_ptr<const FreeBusyService>(const std::shared_ptr<CalendarRepository>&)>
            makeFreeBusy;
        // The room directory client of an account over a repository (absent:
        // one over the repository's token provider and a network transport,
        // at the configured Google host).
        std::function<std::shared_ptr<GoogleDirectoryService>(const QString& account,
                                                              const std::shared_ptr<CalendarRepository>&)>
            makeDirectoryService;
        // The About window's icon: Orvu's plain icon of the chosen style for
        // a light or dark window (absent: the application's window icon).
        std::function<QImage(bool dark)> appIcon;
        // The desktop's scheme, which the About window reads when it is made (absent: light).
        std::function<bool()> systemIsDark;
        Hooks hooks;
    };

    // The open store, handed over once it is ready.
    struct Store {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> mainContext;
        // The repository this window works on; asked once per window.
        std::function<std::shared_ptr<CalendarRepository>()> makeRepository;
    };

    explicit MainWindow(Environment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowModel& model() const { return *m_model; }
    // Shows the sync diagnostics sheet over this window (null without data operations).
    SyncDiagnosticsPresenter* syncDiagnostics() const { return m_syncDiagnostics; }
    ThemeEnvironment& themeEnvironment() const { return *m_theme; }
    void setTheme(const AppTheme& theme);

    // --- What the window shows -------------------------------------------

    void showOpening();
    // The ways out of a damaged store; an absent one is not offered.
    struct LaunchRecovery {
        // Restores the newest backup of the store.
        std::function<void()> restoreSnapshot;
        // Moves the damaged store aside and starts with an empty one; asked
        // only after the user confirmed it.
        std::function<void()> startAfresh;
    };
    static constexpr const char* kStartAfreshConfirmationName = "startAfreshConfirmation";
    // Opening the store failed: `message`, a Retry that calls `retry`, and
    // the recovery actions that apply.
    void showLaunchError(const QString& message, std::function<void()> retry, LaunchRecovery recovery = {});
    void attachStore(Store store);
    bool hasStore() const { return m_store.container != nullptr; }
    const Store& store() const { return m_store; }
    // The calendar (builds it on first use; needs the store) and the window's
    // start-up, each time the calendar content is shown.
    void showCalendar();
    // The onboarding flow's view, in place of the calendar.
    void showOnboarding(QWidget* view);
    // The calendar behind the onboarding's sheet: the flow's view stays alive
    // (its sheet is over the calendar), and showing that same view again keeps
    // the calendar up, until another view or the calendar itself is shown.
    void showCalendarUnderOnboarding();

    enum class Page { status, onboarding, calendar };
    Page page() const;
    QLabel* statusLabel() const { return m_statusLabel; }
    QPushButton* retryButton() const { return m_retryButton; }
    QPushButton* restoreSnapshotButton() const { return m_restoreButton; }
    QPushButton* startAfreshButton() const { return m_startAfreshButton; }

    CalendarColumn* calendarColumn() const { return m_column; }
    MainWindowDateHeader* dateHeader() const { return m_dateHeader; }
    MainWindowToolbar* toolbar() const { return m_toolbar; }
    MainSplitView* splitView() const { return m_split; }
    CalendarSidebarArea* calendarSidebarArea() const { return m_sidebarArea; }
    // The left sidebar; its invitations pane is given through setInvitationsPane().
    CalendarListSidebar* calendarListSidebar() const { return m_calendarList; }
    InvitationsPane* invitationsPane() const { return m_invitations; }
    CalendarStatusOverlay* statusOverlay() const { return m_statusOverlay; }
    // The offline and rate-limit strips at the top of the calendar column.
    CalendarConnectivityBanners* connectivityBanners() const { return m_connectivityBanners; }
    EventConfirmationDialogs* confirmationDialogs() const { return m_dialogs; }
    MainWindowBlocking* blocking() const { return m_blocking.get(); }
    BlockSheetPresenter* blockSheet() const { return m_blockSheet; }
    EditorSheetPresenter* editorSheet() const { return m_editorSheet; }
    OverlayDialogs* overlays() const { return m_overlays; }
    // The event card, context menu and availability popover of the grids;
    // null until the calendar is built.
    MainWindowPopovers* popovers() const { return m_popovers; }
    // The focus schedule popover of the tasks' and the agenda's rows (made on first use).
    FocusSchedulePresentation* focusSchedule();
    // The content of the event card a click on a tile opens (empty: the
    // small default card); kept for a calendar built later.
    using EventCardFactory = std::function<QWidget*(const EventPopoverContentInputs&)>;
    void setEventCardFactory(EventCardFactory factory);
    // The free/busy service for the current repository; null without one.
    std::shared_ptr<const FreeBusyService> freeBusyService();
    PeopleSectionExtras peopleSectionExtras();
    CalendarContentHost* contentHost() const { return m_content; }
    WindowStartup* startup() const { return m_startup.get(); }

    // --- Window-level behaviour ------------------------------------------

    // Shows `userInfo`'s "message" (text) or "Action failed." as the
    // window's action-error notice; a newer failure replaces it and restarts
    // its 6 s lifetime.
    void showActionError(const QVariantMap& userInfo);
    void dismissActionError();
    void bringWindowToFront();
    void openEvent(const QVariantMap& userInfo);

    // --- Quitting and the inspector --------------------------------------

    // The gate of every quit that can wait (the window closing for good, the
    // menu's and tray's Quit): open inspectors save first, a waiting question
    // shows first, and Cancel keeps Orvu open. The application quitting by
    // any other road (a termination signal) saves them unasked.
    QuitGuard& quitGuard() const { return *m_quitGuard; }
    // Quits through the guard.
    void requestQuit();
    // The window's menu bar and the opener its commands use.
    AppMainMenu* mainMenu() const { return m_mainMenu; }
    // The event clipboard the edit commands copy to and paste from (null without one).
    EventClipboard* clipboard() const { return m_env.clipboard; }
    WindowOpener& windowOpener() const { return *m_windowOpener; }
    // The About window the menu's About opened (null before the first
    // open); one for the window's life, raised again by each open.
    AboutWindow* aboutWindow() const;
    // The task inspector of the right sidebar (none: an empty pane), and its
    // update when the same task is inspected again; read when one is made.
    using TaskInspectorFactory = std::function<QWidget*(const InspectedTask& task, QWidget* parent)>;
    void setTaskInspectorFactory(TaskInspectorFactory factory,
                                 std::function<void(QWidget*, const InspectedTask&)> update = {});

private:
    // The model's repository, or its sync actor, at each call: what the
    // window hands its panes and counts, which outlive a sign-in's new
    // repository; none once the window has gone.
    std::function<std::shared_ptr<CalendarRepository>()> currentRepository();
    std::function<SyncActor*()> currentSyncActor();
    // The calendar page, in its steps.
    void buildCalendar();
    QVBoxLayout* makeContentHost();
    void makeCalendarColumn();
    void makeSplitView(QVBoxLayout* pageLayout);
    void installRightSidebarWidgets(RightSidebarPanes& panes);
    void installRightSidebarInspector(RightSidebarPanes& panes);
    void makeTaskInspectorFactory();
    void makeToolbar();
    void countPendingInvitations();
    void makeOverlaysAndPopovers();
    void startSnapshotRefresh();
    // The widgets of the right sidebar's stack, made when their slot is.
    QWidget* makeAgendaWidget(QWidget* parent);
    QWidget* makeTasksWidget(QWidget* parent);
    // Opens the task editor sheet over this window.
    std::function<void(const QString& taskID)> taskEditorOpener();
    CalendarListSidebar::Dependencies calendarListDependencies();
    InvitationsPane* makeInvitationsPane();
    EventDetailCardEnvironment detailCardEnvironment();
    void makeStartup();
    void makeEventActions();
    // Where the window's availability views find busy time.
    MainWindowAvailability::Sources availabilitySources();
    // The room directory of the editor's guest field, one per window (none without defaults).
    std::shared_ptr<DirectoryRoomCache> roomCache();
    // The place card of the event card and the editor's location: only with
    // a geocoding server the user configured, read for every card.
    EventLocationMapPreview* makeLocationPreview(const QString& location, QWidget* parent);
    // The window's one place search: the geocoder the user names in the
    // defaults, read at every call (nothing is sent while none is named).
    std::shared_ptr<ConfiguredMapService> placeSearch();
    // Brings a written event's travel block up to date (TravelLocationAccess);
    // none without the application's travel-time and notification services.
    std::function<void(const std::shared_ptr<Event>&)> travelTimeFollowUp();
    void refreshSyncState();
    void navigate(int steps);
    void syncNow();
    void installHandlers();
    void followSystemTimeZone();
    void installStoredWindowState();
    void makeMainMenu();
    void showAbout();
    // "orvu.openSettings" with `tab`, the raw value of a settings tab.
    void postOpenSettings(const QString& tab);
    void confirmStartAfresh();
    // The signed-in accounts, read each time.
    std::function<QSet<QString>()> connectedAccountSet() const;
    // Posts the question about a completed or deleted task's upcoming focus blocks.
    std::function<void(TaskChipActions::BlockPromptKind, const TaskChip&, const std::optional<QString>&,
                       ModelContext&, Date)>
    taskBlockPromptPoster() const;

    Environment m_env;
    NotificationCenter* m_notifications;
    std::unique_ptr<MainWindowModel> m_model;
    ThemeEnvironment* m_theme = nullptr;
    Store m_store;

    QStackedWidget* m_pages = nullptr;
    QWidget* m_statusPage = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_retryButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_startAfreshButton = nullptr;
    std::function<void()> m_retry;
    LaunchRecovery m_recovery;
    QPointer<QWidget> m_onboarding;
    QPointer<AboutWindow> m_about;
    bool m_calendarUnderOnboarding = false;
    QWidget* m_calendarPage = nullptr;
    CalendarColumn* m_column = nullptr;
    CalendarContentHost* m_content = nullptr;
    std::unique_ptr<WindowStartup> m_startup;
    CalendarSnapshotRefresh* m_snapshot = nullptr;
    ICSImport* m_icsImport = nullptr;
    IntentEventCreation* m_intents = nullptr;
    DraftGhostReveal* m_ghostReveal = nullptr;
    DebugPerformanceSignpostModifier* m_signposts = nullptr;
    MainWindowCommands* m_commands = nullptr;
    MainWindowShortcuts* m_shortcuts = nullptr;
    NewCalendarSheetPresenter* m_newCalendar = nullptr;
    BlockSheetPresenter* m_blockSheet = nullptr;
    EditorSheetPresenter* m_editorSheet = nullptr;
    OverlayDialogs* m_overlays = nullptr;
    MainWindowPopovers* m_popovers = nullptr;
    FocusSchedulePresentation* m_focusSchedule = nullptr;
    EventCardFactory m_cardFactory;
    std::shared_ptr<HttpTransport> m_placeTransport;  // the place cards' geocoding, made on first use
    std::shared_ptr<ConfiguredMapService> m_placeSearch;
    std::shared_ptr<const FreeBusyService> m_freeBusy;
    std::weak_ptr<CalendarRepository> m_freeBusyRepository;
    std::shared_ptr<DirectoryRoomCache> m_rooms;
    MainWindowDateHeader* m_dateHeader = nullptr;  // in the calendar column
    MainWindowToolbar* m_toolbar = nullptr;
    MainWindowToolbarBridge* m_toolbarBridge = nullptr;
    SyncDiagnosticsPresenter* m_syncDiagnostics = nullptr;
    MainSplitView* m_split = nullptr;
    MainWindowFocusPlanning* m_focusPlanning = nullptr;
    CalendarSidebarArea* m_sidebarArea = nullptr;
    CalendarListSidebar* m_calendarList = nullptr;
    InvitationsPane* m_invitations = nullptr;
    RightSidebarContentModifier* m_rightSidebar = nullptr;
    CalendarStatusOverlay* m_statusOverlay = nullptr;
    CalendarConnectivityBanners* m_connectivityBanners = nullptr;
    WindowCloseInterceptor* m_closeInterceptor = nullptr;
    QuitGuard* m_quitGuard = nullptr;
    std::unique_ptr<WindowOpener> m_windowOpener;
    MeetingJoinAction* m_joinNextMeeting = nullptr;
    AppMainMenu* m_mainMenu = nullptr;
    TaskInspectorFactory m_taskInspector;
    std::function<void(QWidget*, const InspectedTask&)> m_updateTaskInspector;
    // What the editor sheet's and the inspector's editor models are made with.
    std::function<EventEditorModel::Environment()> m_editorModelEnvironment;
    std::shared_ptr<LocalContactsProvider> m_localContacts;  // null in demo mode
    std::shared_ptr<ContactsService> m_contacts;
    std::shared_ptr<AttendeePhotoSources> m_photos;  // over m_contacts
    // The event actions, their questions and the paste, over the model.
    std::unique_ptr<MainWindowEventActions> m_eventActions;
    std::unique_ptr<EventMoveConfirmations> m_moves;
    std::unique_ptr<EventDeleteConfirmations> m_deletes;
    std::unique_ptr<MainWindowPaste> m_paste;
    std::unique_ptr<MainWindowBlocking> m_blocking;
    std::unique_ptr<EventActionWiring> m_wiring;
    EventConfirmationDialogs* m_dialogs = nullptr;
    FocusBlockPromptsController* m_blockPrompts = nullptr;  // the task block prompts

    std::vector<Clock::TimerId> m_focusTimers;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
