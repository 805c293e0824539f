#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/DesktopLocation.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/ApplicationLaunch.h"
#include "orvu_Calendar/App/AutomationService.h"
#include "orvu_Calendar/App/FocusPresenceSink.h"
#include "orvu_Calendar/App/FocusTaskCompletion.h"
#include "orvu_Calendar/App/SettingsSyncLaunch.h"
#include "orvu_Calendar/AppServices/SystemFocus/DesktopDoNotDisturb.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/FocusWidgetExporter.h"
#include "orvu_Calendar/Focus/Folder/FolderBackend.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/MainWindow/ContentView.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Notifications/AppNotifications.h"
#include "orvu_Calendar/Notifications/Travel/DesktopLocationProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"

namespace orvu {

namespace {

// The one place the focus sync's backend is chosen: the synced focus folder
// once one is set up on this computer; without one nothing is sent.
std::unique_ptr<FocusCloudBackend> makeFocusCloudBackend(const std::shared_ptr<Clock>& clock,
                                                         const QString& folder, const QString& deviceID) {
    if (folder.isEmpty()) return std::make_unique<NoAccountBackend>();
    return std::make_unique<FolderBackend>(
        FolderBackend::Environment{clock, makeSystemKeychain(), folder, deviceID});
}

bool isApplicationActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// The signed-in accounts' addresses, read at each call.
std::function<QSet<QString>()> connectedAccounts(std::shared_ptr<AccountProvider> accounts) {
    return [accounts = std::move(accounts)] {
        const QStringList emails = accounts->accounts();
        return QSet<QString>(emails.begin(), emails.end());
    };
}

}  // namespace

// --- The services ---------------------------------------------------------

// The desktop's notifications: the centre delivers due reminders from the
// start, in a background run too; the service follows the open store.
void ApplicationLaunch::makeNotifications() {
    AppNotifications::Environment notificationEnvironment{m_clock,
                                                          m_defaults,
                                                          m_center,
                                                          m_services.accounts,
                                                          m_sources.storePath,
                                                          m_demo,
                                                          [this] { m_delegate->bringMainWindowToFront(); },
                                                          [this] { return m_startup.get(); }};
    // Travel times: the desktop's location service (asked only when travel
    // time needs it) and the map servers the user names.
    if (!m_demo) {
        const DesktopLocation::Backend backend = DesktopLocation::backendForThisProcess();
        notificationEnvironment.location =
            std::make_shared<DesktopLocationProvider>(std::make_shared<DesktopLocation>(
                DesktopLocation::busFor(backend), backend, QString::fromLatin1(app_build::applicationID)));
        notificationEnvironment.mapTransport = makeNetworkTransport(nullptr, m_clock);
    }
    // The timer's buttons ("Start Break", "Start Focus", "Reset") come back through the calendar's responses.
    notificationEnvironment.pomodoroAction = [this](const QString& action) {
        if (m_pomodoro) m_pomodoro->handleNotificationAction(action);
    };
    // The focus blocks' buttons ("Start", "Mark Done", "+15 min") reach the
    // coordinator (made later), which queues them until the store is open.
    notificationEnvironment.focusBlockAction = [this](const QString& action, const QString& eventID) {
        if (m_focusBlockCoordinator) m_focusBlockCoordinator->handle(action, eventID);
    };
    // The desktop actions' answers name the app's own links (today, focus, a meeting).
    notificationEnvironment.openAppLink = [this](const QUrl& url) {
        if (m_delegate) m_delegate->handleOpenedURLs({url});
    };
    m_notifications = std::make_unique<AppNotifications>(std::move(notificationEnvironment));
    m_notifications->fillHooks(m_services.startup, m_services.syncDelegate);
    // The timer's phase alert and its and the focus blocks' categories, on
    // the same centre (none in demo mode); the categories join the
    // calendar's now and again whenever the notifications are configured.
    m_pomodoroAlerts = std::make_unique<PomodoroNotificationAlerts>(PomodoroNotificationAlerts::Environment{
        m_notifications->center(),
        [demo = m_demo] {
            return demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
        },
        [defaults = m_defaults] { return TimeDisplayModes::current(*defaults); }});
    m_pomodoroAlerts->registerCategories();
    m_services.startup.startNotificationService = [configure = m_services.startup.startNotificationService,
                                                   this] {
        if (configure) configure();
        m_pomodoroAlerts->registerCategories();
    };
}

// The tray's one model: the label and rows of the open store.
void ApplicationLaunch::makeMenuBarModel() {
    MenuBarManager::Environment menuBarEnvironment;
    menuBarEnvironment.clock = m_clock;
    menuBarEnvironment.defaults = m_defaults;
    menuBarEnvironment.notifications = m_center;
    menuBarEnvironment.calendar =
        m_demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    menuBarEnvironment.demoModeActive = m_demo;
    menuBarEnvironment.isApplicationActive = &isApplicationActive;
    menuBarEnvironment.pomodoro = [this]() -> std::optional<MenuBarPomodoroReading> {
        if (!m_pomodoro) return std::nullopt;
        return MenuBarPomodoroReading{m_pomodoro->isRunning(), m_pomodoro->isBreak(),
                                      m_pomodoro->timeRemaining(), m_pomodoro->phaseDuration()};
    };
    m_menuBar = std::make_unique<MenuBarManager>(std::move(menuBarEnvironment));
}

// The focus widgets' file, the focus sessions' sync with the user's other
// computers and the one focus session log.
void ApplicationLaunch::makeFocusWidgetsAndSync() {
    // The focus widgets' file: first exported once the store is open in an
    // ordinary launch, then whenever what the focus widgets show changes.
    FocusWidgetExporter::Environment focusExportEnvironment;
    focusExportEnvironment.clock = m_clock;
    focusExportEnvironment.defaults = m_defaults;
    focusExportEnvironment.calendar = [] { return GregorianCalendar::current(); };
    focusExportEnvironment.running = [this](Date now) -> std::optional<WidgetFocusPayload::Running> {
        return m_pomodoro ? m_pomodoro->widgetRunning(now) : std::nullopt;
    };
    m_focusWidgetExporter = std::make_unique<FocusWidgetExporter>(std::move(focusExportEnvironment));
    // The focus sessions' sync, made when an ordinary launch starts it with
    // the store and made again over the new folder when the user sets one up
    // or leaves; the presence publisher's leases go through it.
    FocusSyncRunner::Environment focusSyncEnvironment;
    focusSyncEnvironment.clock = m_clock;
    focusSyncEnvironment.center = m_center;
    focusSyncEnvironment.defaults = m_defaults;
    focusSyncEnvironment.statePath = XdgPaths::orvuDataDir() + QStringLiteral("/FocusSync/state.json");
    focusSyncEnvironment.makeBackend = [clock = m_clock](const QString& folder, const QString& deviceID) {
        return makeFocusCloudBackend(clock, folder, deviceID);
    };
    focusSyncEnvironment.requestWidgetExport = [this] { m_focusWidgetExporter->scheduleExport(); };
    m_focusSync = std::make_unique<FocusSyncRunner>(std::move(focusSyncEnvironment));
    m_focusPresenceSink = std::make_unique<FocusPresenceSink>(*m_focusSync);
    // The one focus session log: the timer's sessions reach the store through
    // it once the store is open, and what it writes or clears goes on to the
    // widgets' file and, once started, to the sync (sessions written before
    // that are sent by the sync's start, which queues every unsent one).
    m_focusSessionLog = std::make_unique<FocusSessionLog>(m_defaults, m_clock);
    m_focusSessionLog->setDidWrite([this] { m_focusWidgetExporter->scheduleExport(); });
    m_focusSessionLog->setDidPersist([this](const QList<FocusSessionRecord>& records) {
        if (FocusCloudSync* sync = m_focusSync->sync())
            sync->sessionsPersisted(std::vector<FocusSessionRecord>(records.begin(), records.end()));
    });
    m_focusSessionLog->setDidClear([this, clock = m_clock](const QStringList& recordNames) {
        if (FocusCloudSync* sync = m_focusSync->sync()) sync->historyCleared(recordNames, clock->now());
    });
}

// The start-up's export of the focus widgets' file: over the open store and
// the signed-in accounts.
void ApplicationLaunch::scheduleFocusWidgetExport() {
    if (m_startup) m_focusWidgetExporter->setContainer(m_startup->container());
    m_focusWidgetExporter->setConnectedAccounts(connectedAccounts(m_services.accounts));
    m_focusWidgetExporter->scheduleExport();
}

// The desktop's Focus follows a focus session when the user turned it on: the
// user's own hooks and the desktop's do-not-disturb. An ordinary launch only;
// a demo or a test run never touches the desktop.
void ApplicationLaunch::makeSystemFocus() {
    if (!m_ordinaryRun) return;
    m_focusHooks = std::make_unique<FocusHooksRunner>();
    m_doNotDisturb = std::make_unique<DesktopDoNotDisturb>(DesktopDoNotDisturb::Environment{});
    m_systemFocus =
        std::make_unique<SystemFocusSwitch>(SystemFocusSwitch::Environment{m_defaults, m_doNotDisturb.get()});
    m_systemFocus->reconcile();
    QObject::connect(m_application, &QCoreApplication::aboutToQuit, m_systemFocus.get(),
                     [this] { m_systemFocus->applicationWillTerminate(); });
}

// The one pomodoro timer, over the one session log: it restores a phase that
// ran at quit, keeps the process alive while one runs, and tells the
// widgets' file and, once asked by the launch, the tray of every change.
void ApplicationLaunch::makePomodoro() {
    PomodoroService::Environment pomodoroEnvironment;
    pomodoroEnvironment.clock = m_clock;
    pomodoroEnvironment.defaults = m_defaults;
    pomodoroEnvironment.alerts = m_notifications->center() ? m_pomodoroAlerts.get() : nullptr;
    pomodoroEnvironment.center = m_center;
    pomodoroEnvironment.updateKeepAlive = m_services.delegate.updateKeepAlive;
    if (m_systemFocus)
        pomodoroEnvironment.sessionIsActiveChanged = [this](bool active) {
            if (m_systemFocus) m_systemFocus->sessionIsActiveChanged(active);
        };
    pomodoroEnvironment.requestWidgetExport = [this] { m_focusWidgetExporter->scheduleExport(); };
    m_pomodoro = std::make_unique<PomodoroService>(std::move(pomodoroEnvironment), *m_focusSessionLog);
    PomodoroService* pomodoro = m_pomodoro.get();
    if (m_raycastBridgeWanted) {
        // Made over the restored session, so a session still running sends
        // nothing; from here on every change of the timer's state reaches it.
        RaycastFocusBridge::Environment raycastEnvironment;
        raycastEnvironment.currentSnapshot = [pomodoro] { return RaycastFocusBridge::snapshotOf(*pomodoro); };
        raycastEnvironment.defaults = m_defaults;
        m_raycastBridge = std::make_unique<RaycastFocusBridge>(std::move(raycastEnvironment));
        m_raycastBridge->prime();
        pomodoro->setRunningStateDidChange([bridge = m_raycastBridge.get()] { bridge->sync(); });
    }
    if (m_services.watchPomodoroRunning)
        m_services.watchPomodoroRunning([pomodoro] { return pomodoro->pomodoroRunning(); });
    if (m_pomodoroStateChangesWanted) {
        // The label counts down each second; the rest of the tray follows a published change.
        MenuBarManager* menuBar = m_menuBar.get();
        QObject::connect(pomodoro, &PomodoroService::remainingChanged, menuBar,
                         [menuBar, clock = m_clock] { menuBar->updateLabel(clock->now()); });
        QObject::connect(pomodoro, &PomodoroService::published, menuBar, [menuBar] { menuBar->refresh(); });
    }
}

// The focus blocks on the calendar drive the timer: made here so that
// notification buttons are queued from the start, configured with the store
// by an ordinary launch only (never in demo mode, a test run or on the large
// debug store, which skip the hook).
void ApplicationLaunch::makeFocusBlocks() {
    if (m_notifications->center())
        m_blockNotifications =
            std::make_unique<SystemFocusBlockNotificationCenter>(*m_notifications->center(), m_clock);
    FocusBlockCoordinator::Environment blocksEnvironment;
    blocksEnvironment.clock = m_clock;
    blocksEnvironment.defaults = m_defaults;
    blocksEnvironment.center = m_center;
    blocksEnvironment.notifications = m_blockNotifications.get();
    blocksEnvironment.calendar = [] { return GregorianCalendar::current(); };
    blocksEnvironment.focusLog = m_focusSessionLog.get();
    m_focusBlockCoordinator =
        std::make_unique<FocusBlockCoordinator>(std::move(blocksEnvironment), *m_pomodoro);
    FocusBlockCoordinator* coordinator = m_focusBlockCoordinator.get();
    if (auto* gui = qobject_cast<QGuiApplication*>(m_application))
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, coordinator,
                         [coordinator](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive) coordinator->applicationDidBecomeActive();
                         });
}

// The start-up's configuration of the focus blocks with the open store and
// its repository.
void ApplicationLaunch::configureFocusBlocks(ModelContext* context,
                                             const std::shared_ptr<CalendarRepository>& repository) {
    const auto connected = connectedAccounts(m_services.accounts);
    NotificationCenter* center = m_center;
    // A block's task is completed as a click on its chip would: the status is
    // recorded for Google and sent, and the task's other blocks are asked about.
    m_blockTaskActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
        .clock = m_clock,
        .notificationCenter = center,
        .defaults = m_defaults,
        .taskChanges = repository ? repository->taskChanges() : nullptr,
        .postBlockPrompt =
            [center, connected](TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                                const std::optional<QString>& excludingEventID, ModelContext& into,
                                Date now) {
                TaskBlockPrompts::post(kind == TaskChipActions::BlockPromptKind::completed
                                           ? TaskBlockPrompts::Kind::completed
                                           : TaskBlockPrompts::Kind::deleted,
                                       chip.googleID, chip.listGoogleID, chip.title, excludingEventID, into,
                                       now, connected(), *center);
            },
        .openUrl = {},
        .demoMode = m_demo,
    });
    FocusBlockCoordinator::Configuration configuration;
    configuration.context = context;
    configuration.repository = repository;
    configuration.connectedAccounts = connected;
    configuration.completeTask = [context,
                                  actions = m_blockTaskActions.get()](const FocusBlockSnapshot& block) {
        completeLinkedTask(block, *context,
                           [context, actions](const TaskCalendarChip& chip, const QString& excluded) {
                               actions->toggleTaskChipCompletion(TaskChip::from(chip), *context, excluded);
                           });
    };
    m_focusBlockCoordinator->configure(std::move(configuration));
}

// The automation's one set of operations, handed the store by the start-up
// once it is open (the timer they start is this launch's), and the
// automation on the session bus (when this process owns Orvu's name) and the
// desktop entry's actions, over those operations.
void ApplicationLaunch::makeAutomation() {
    OrvuScripting::Environment scriptingEnvironment;
    scriptingEnvironment.clock = m_clock;
    scriptingEnvironment.defaults = m_defaults;
    scriptingEnvironment.center = m_center;
    scriptingEnvironment.pomodoro = [pomodoro = m_pomodoro.get()] { return pomodoro; };
    scriptingEnvironment.showMainWindow = [this] { m_delegate->bringMainWindowToFront(); };
    if (m_demo) scriptingEnvironment.demoReferenceDate = DemoMode::referenceDate();
    GoogleRestRequester::Environment scriptingGoogle;
    scriptingGoogle.clock = m_clock;
    if (m_services.tokens)
        scriptingEnvironment.freeBusy =
            std::make_shared<FreeBusyService>(m_services.tokens, makeNetworkTransport(nullptr, m_clock),
                                              GoogleRequestTimeoutPolicy::foreground, scriptingGoogle);
    m_scripting = std::make_unique<OrvuScripting>(std::move(scriptingEnvironment));
    m_automation = std::make_unique<AutomationService>(
        *m_scripting, appAutomationEnvironment(
                          m_clock, *m_center, m_intentBuffer, m_notifications->center(),
                          [this](const QUrl& url) { m_delegate->handleOpenedURLs({url}); },
                          [this] { return m_syncManager->repository(); }, m_demo));
    if (m_instance->role() == SingleInstance::Role::Primary)
        m_automation->install(QDBusConnection::sessionBus());
    m_automation->attach(*m_instance);
}

// The settings shared with the user's other computers through the focus
// sync's folder, started by the start-up's settled step once that folder is
// set up; an ordinary run only.
void ApplicationLaunch::makeSettingsSync() {
    if (!m_ordinaryRun) return;
    SettingsSyncLaunch::Environment sync;
    sync.defaults = m_defaults;
    sync.clock = m_clock;
    sync.keychain = makeSystemKeychain();
    sync.deviceID =
        FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform), *m_defaults).id;
    // Synced task-list colours and account names reach what shows them.
    sync.onChange = [this] {
        m_center->post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
        if (const auto authentication = m_services.authentication ? m_services.authentication() : nullptr)
            authentication->loadDisplayNames();
    };
    m_settingsSync = std::make_unique<SettingsSyncLaunch>(std::move(sync));
}

// The start-up, which starts the services on the open store.
void ApplicationLaunch::makeServiceStartup() {
    ServiceStartupEnvironment startupEnvironment;
    startupEnvironment.clock = m_clock;
    startupEnvironment.defaults = m_defaults;
    startupEnvironment.syncManager = m_syncManager.get();
    startupEnvironment.push = m_services.push;
    startupEnvironment.syncDelegate = m_services.syncDelegate;
    startupEnvironment.tokens = m_services.tokens;
    startupEnvironment.accounts = m_services.accounts;
    startupEnvironment.demoModeEnabled = m_demo;
    startupEnvironment.unitTestRun = m_sources.unitTestRun;
    startupEnvironment.storePath = m_sources.storePath;
    startupEnvironment.isApplicationActive = &isApplicationActive;
    startupEnvironment.trace = m_services.trace;
    startupEnvironment.hooks = m_services.startup;
    m_startup = std::make_unique<ServiceStartup>(startupEnvironment);
}

// The run's responsiveness recorder, on the monotonic time the performance
// probe reads, with its report in the report window. Nothing here starts a
// recording.
void ApplicationLaunch::makeResponsivenessRecorder() {
    ResponsivenessRecorder::Environment recorderEnvironment;
    recorderEnvironment.isApplicationActive = &isApplicationActive;
    m_responsivenessRecorder = std::make_unique<ResponsivenessRecorder>(std::move(recorderEnvironment));
    m_responsivenessRecorder->setSessionDescription(
        QStringLiteral("Orvu %1 · Qt %2")
            .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion())));
    ResponsivenessReportWindow::install(*m_responsivenessRecorder);
}

// --- The tray -------------------------------------------------------------

// The tray icon and its panel, on the demo's calendar in a demo run.
void ApplicationLaunch::makeTray() {
    const GregorianCalendar calendar =
        m_demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    makeTrayIcon(calendar);
    makeTrayPanel(calendar);
}

// The tray icon, shown as the policy says; a click opens its panel.
void ApplicationLaunch::makeTrayIcon(const GregorianCalendar& trayCalendar) {
    StatusItemPolicy::Hooks policyHooks;
    policyHooks.state = [demo = m_demo, defaults = m_defaults] {
        StatusItemState state;
        state.demoModeActive = demo;
        state.hasAccounts = hasAccountsExitStatus(*defaults) == 0;
        return state;
    };
    policyHooks.refreshMenuBar = m_menuBar->refreshHook();
    m_statusItemPolicy = std::make_unique<StatusItemPolicy>(*m_defaults, std::move(policyHooks));
    MenuBarManager* menuBar = m_menuBar.get();
    TrayStatusIcon::Environment trayEnvironment;
    trayEnvironment.isInserted = [policy = m_statusItemPolicy.get()] {
        return policy->configuration().isInserted;
    };
    trayEnvironment.toolTip = [menuBar] { return menuBar->statusText(); };
    trayEnvironment.dayOfMonth = [menuBar, trayCalendar]() -> std::optional<int> {
        return trayCalendar.components(CalendarComponent::Day, menuBar->labelDate()).day;
    };
    trayEnvironment.bringMainWindowToFront = [this] { m_delegate->bringMainWindowToFront(); };
    m_tray = std::make_unique<TrayStatusIcon>(std::move(trayEnvironment));
    QObject::connect(menuBar, &MenuBarManager::labelChanged, m_tray.get(), &TrayStatusIcon::refreshToolTip);
    QObject::connect(menuBar, &MenuBarManager::labelDateChanged, m_tray.get(), &TrayStatusIcon::refreshIcon);
    m_datedIcon = m_services.datedIcon ? m_services.datedIcon() : nullptr;
    if (m_datedIcon) m_tray->followDatedIcon(*m_datedIcon);
}

// The panel over the tray's model; its focus row reads and commands the timer.
void ApplicationLaunch::makeTrayPanel(const GregorianCalendar& calendar) {
    m_panelPomodoro = std::make_unique<PomodoroServiceControl>(*m_pomodoro);
    MenuBarManager* menuBar = m_menuBar.get();
    const std::shared_ptr<Clock>& clock = m_clock;
    const std::shared_ptr<UserDefaults>& defaults = m_defaults;
    MenuBarMenu::Environment panelEnvironment;
    panelEnvironment.clock = clock;
    panelEnvironment.notifications = m_center;
    panelEnvironment.calendar = calendar;
    panelEnvironment.timeDisplayMode = [defaults] { return TimeDisplayModes::current(*defaults); };
    panelEnvironment.panelEvents = [menuBar] { return menuBar->panelEvents(); };
    panelEnvironment.statusText = [menuBar] { return menuBar->statusText(); };
    panelEnvironment.updateLabel = [menuBar](Date now) { menuBar->updateLabel(now); };
    panelEnvironment.bringMainWindowToFront = [this] { m_delegate->bringMainWindowToFront(); };
    panelEnvironment.openSettingsWindow = [this](const QString& tab) { m_delegate->openSettingsWindow(tab); };
    // The launcher's sync command with its live title, which the desktop
    // entry's fixed action names cannot show.
    panelEnvironment.syncItem = [this] {
        const AppDelegate::LauncherSyncItemState state = m_delegate->launcherSyncItemState();
        return std::pair<QString, bool>(state.title, state.enabled);
    };
    panelEnvironment.syncNow = [this] { m_delegate->launcherSyncNow(); };
    panelEnvironment.quit = [this] { m_delegate->requestQuit(); };
    panelEnvironment.recordActiveDay = m_services.delegate.recordActiveDay;
    panelEnvironment.hasMeetingApplication = &hasMeetingApplication;
    panelEnvironment.colorScheme = [demo = m_demo, defaults, desktopScheme = m_desktopScheme] {
        return demo ? ColorScheme::light
                    : ContentView::resolvedColorScheme(*defaults, desktopScheme->isDark());
    };
    panelEnvironment.mainContext = [this] { return m_startup->mainContext(); };
    panelEnvironment.pomodoro = m_panelPomodoro.get();
    panelEnvironment.quickAdd.clock = clock;
    panelEnvironment.quickAdd.writeReadiness = m_scripting->writeReadiness();
    panelEnvironment.quickAdd.defaults = defaults;
    panelEnvironment.quickAdd.makeModel = MenuBarQuickAddView::editorModelFactory(
        [this] { return m_startup->repository(); },
        // A typed sentence's place is searched as in the windows' editors.
        [clock, defaults, center = m_center,
         travel = m_notifications ? m_notifications->sharedTravelTime() : nullptr,
         maps = m_notifications ? m_notifications->maps() : nullptr] {
            EventEditorModel::Environment editor;
            editor.clock = clock;
            editor.defaults = defaults;
            editor.notificationCenter = center;
            editor.placeSearch = maps;
            editor.travelTime = travel;
            return editor;
        });
    if (m_demo)
        panelEnvironment.quickAdd.demoReferenceDate = [] {
            return std::optional<Date>(DemoMode::referenceDate());
        };
    // A windowless run (no QApplication) has neither tray nor panel.
    TrayStatusIcon* tray = m_tray.get();
    if (qobject_cast<QApplication*>(m_application)) {
        m_panel =
            std::make_unique<MenuBarMenu>([this] { return readyContainer(); }, std::move(panelEnvironment));
        MenuBarMenu* panel = m_panel.get();
        QObject::connect(tray, &TrayStatusIcon::panelRequested, panel, [panel, tray] {
            if (panel->isOpen())
                panel->close();
            else
                panel->open(tray->iconGeometry());
        });
    }
    QObject::connect(defaults.get(), &UserDefaults::changed, tray, [tray](const QString& key) {
        if (key == u"showMenuBarExtra" || key == u"menuBarShowDate" || key == u"menuBarShowCountdown" ||
            key.startsWith(u"orvu.onboarding."))
            tray->apply();
    });
    tray->apply();
}

// The services start on the opened store and stop on a failed one; a store
// given up lets the automation go back to waiting for one.
void ApplicationLaunch::followStore() {
    AppBootstrap* bootstrap = m_bootstrap.get();
    ServiceStartup* startup = m_startup.get();
    QObject::connect(bootstrap, &AppBootstrap::stateChanged, startup, [bootstrap, startup] {
        if (bootstrap->state() == AppBootstrap::State::ready) startup->startServices(bootstrap->container());
        if (bootstrap->state() == AppBootstrap::State::failed) startup->stopServices();
    });
    QObject::connect(bootstrap, &AppBootstrap::stateChanged, startup,
                     [bootstrap, scripting = m_scripting.get()] {
                         if (bootstrap->state() == AppBootstrap::State::failed) scripting->reset();
                     });
}

}  // namespace orvu
