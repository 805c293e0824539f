#include "orvu_Calendar/App/ApplicationLaunch.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/DesktopReduceMotion.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuDesktop/SystemClockWatcher.h"
#include "OrvuDesktop/SystemTimeZoneWatcher.h"
#include "OrvuDesktop/SystemWakeMonitor.h"
#include "OrvuDesktop/UnixSignalQuitter.h"
#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/App/AutomationService.h"
#include "orvu_Calendar/App/AutostartEntry.h"
#include "orvu_Calendar/App/DesktopMotionSetting.h"
#include "orvu_Calendar/App/FocusPresenceSink.h"
#include "orvu_Calendar/App/InterfaceLanguageStep.h"
#include "orvu_Calendar/App/SceneBackgroundMonitor.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/App/SettingsSyncLaunch.h"
#include "orvu_Calendar/AppServices/SystemFocus/DesktopDoNotDisturb.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/FocusWidgetExporter.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Notifications/AppNotifications.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Onboarding/OnboardingStatusItemInputs.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataOperationFailedAlert.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Shared/ScrolledFormWheel.h"

namespace orvu {

namespace {

// SQLite's memory across the process's connections.
constexpr std::size_t kStoreCacheBudget = 24 * 1024 * 1024;

// Until the accounts are wired in: no account is connected.
class NoAccounts : public AccountProvider {
public:
    QStringList accounts() const override { return {}; }
};

class NoTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        throw AppError::authentication(QStringLiteral("No account is signed in."));
        co_return QString();
    }
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// QApplication keeps references to argc and argv for its whole life.
struct ArgumentStorage {
    std::vector<QByteArray> values;
    std::vector<char*> pointers;
    int count = 0;

    explicit ArgumentStorage(const QStringList& arguments) {
        for (const QString& argument : arguments) values.push_back(argument.toLocal8Bit());
        for (QByteArray& value : values) pointers.push_back(value.data());
        pointers.push_back(nullptr);
        count = static_cast<int>(values.size());
    }
};

}  // namespace

ApplicationLaunch::ApplicationLaunch(const QStringList& arguments, const WindowFactory& windowFactory,
                                     ApplicationServices services)
    : m_arguments(arguments), m_windowFactory(windowFactory), m_services(std::move(services)) {}

ApplicationLaunch::~ApplicationLaunch() {
    closeWindows();
    closeTray();
    endServices();
    closeStore();
    endSyncManager();
    closeSettingsAndDelegate();
    endLaunchSetUp();
    letGoOfSharedBasics();
    closeApplicationObject();
    m_storeLock.reset();
}

void ApplicationLaunch::closeWindows() {
    m_background.reset();
    m_windowsOnRequest.reset();
    m_windows.reset();
    if (std::exchange(m_intentHostsConnected, false)) disconnectAppIntentHosts();
    m_context.reset();
    m_responsivenessRecorder.reset();
}

void ApplicationLaunch::closeTray() {
    m_panel.reset();
    m_panelPomodoro.reset();
    m_datedIcon = nullptr;
    m_tray.reset();
    m_statusItemPolicy.reset();
}

// The start-up goes first, and is gone to its readers from the start: a
// reschedule still finishing at quit must not reach it. The timer and its
// session log let go of the store's context, the publisher stops and the
// focus sync ends (writing its state) before that context goes with it.
void ApplicationLaunch::endServices() {
    if (std::unique_ptr<ServiceStartup> startup = std::move(m_startup)) {
        m_pomodoro->setModelContext(nullptr);
        if (m_services.presencePublisher && m_focusSync->sync()) m_services.presencePublisher(nullptr);
        m_focusSync->stop();
        startup.reset();
    }
    m_settingsSync.reset();
    m_automation.reset();
    m_scripting.reset();
    m_blockTaskActions.reset();
    m_focusBlockCoordinator.reset();
    m_blockNotifications.reset();
    if (m_pomodoro && m_services.watchPomodoroRunning) m_services.watchPomodoroRunning(nullptr);
    m_pomodoro.reset();
    m_raycastBridge.reset();
    m_systemFocus.reset();
    m_doNotDisturb.reset();
    m_focusHooks.reset();
    m_focusSessionLog.reset();
    m_focusPresenceSink.reset();
    m_focusSync.reset();
    m_focusWidgetExporter.reset();
    m_menuBar.reset();
    m_pomodoroAlerts.reset();
    m_notifications.reset();
}

void ApplicationLaunch::closeStore() {
    m_bootstrap.reset();
    m_sources = {};
}

void ApplicationLaunch::endSyncManager() {
    m_clockWatcher.reset();
    m_zoneWatcher.reset();
    m_wakeMonitor.reset();
    if (m_dataMaintenance) m_delegate->setLauncherSyncController(nullptr);
    m_dataMaintenance.reset();
    m_syncManager.reset();
}

void ApplicationLaunch::closeSettingsAndDelegate() {
    m_delegate.reset();
    m_settings.reset();
    m_motion.reset();
    m_desktopMotion.reset();
    m_desktopScheme = nullptr;
    m_ownColorScheme.reset();
}

void ApplicationLaunch::endLaunchSetUp() {
    m_keyMonitor.reset();
}

void ApplicationLaunch::letGoOfSharedBasics() {
    m_center = nullptr;
    m_defaults.reset();
    m_clock.reset();
}

void ApplicationLaunch::closeApplicationObject() {
    m_instance.reset();
    m_formWheel.reset();
    m_screenFit.reset();
    m_quitter.reset();
    m_application = nullptr;
    m_ownApplication.reset();
}

int ApplicationLaunch::run() {
    if (const Ending ending = readCommandLine()) return *ending;
    if (const Ending ending = lockStore()) return *ending;
    makeApplicationObject();
    if (const Ending ending = becomeTheOneOrvu()) return *ending;
    makeSharedBasics();
    fillDefaultParts();
    runLaunchSetUp();
    makeColorSchemeAndSettings();
    makeDelegate();
    makeSyncManager();
    watchTheComputer();
    makeStore();
    makeNotifications();
    makeMenuBarModel();
    makeFocusWidgetsAndSync();
    makeSystemFocus();
    makePomodoro();
    makeFocusBlocks();
    makeAutomation();
    makeSettingsSync();
    makeServiceStartup();
    makeTray();
    followStore();
    makeResponsivenessRecorder();
    makeWindowsContext();
    makeSettingsPanes();
    connectIntentHosts();
    makeWindows();
    return runEventLoop();
}

// --- The parts a caller may replace ---------------------------------------

// The one place that says which parts of a launch a caller may replace: each
// part of ApplicationServices below that came empty (the program's
// ProcessServices gives a few of them, a test those it replaces) gets what
// an ordinary launch uses. A default reads the launch's members when it
// is called, which is after the step that makes them. The notifications' own
// hooks of the start-up (startNotificationService,
// connectNotificationScheduler) are filled by AppNotifications::fillHooks.
void ApplicationLaunch::fillDefaultParts() {
    ApplicationServices& parts = m_services;
    // No account is connected and every token request fails as a sign-in error.
    if (!parts.tokens) parts.tokens = std::make_shared<NoTokens>();
    if (!parts.accounts) parts.accounts = std::make_shared<NoAccounts>();

    // The launch set-up's: the Raycast bridge, the intents' hosts and the
    // tray's following of the timer are made once the timer exists, so the
    // set-up only asks for them; the key monitor asks the open popovers first
    // on Escape.
    LaunchSetupHooks& launch = parts.launch;
    if (!launch.primeRaycastBridge) launch.primeRaycastBridge = [this] { m_raycastBridgeWanted = true; };
    if (!launch.connectIntents) launch.connectIntents = [this] { m_intentHostsWanted = true; };
    if (!launch.connectPomodoroStateChanges)
        launch.connectPomodoroStateChanges = [this] { m_pomodoroStateChangesWanted = true; };
    if (!launch.installKeyMonitor) launch.installKeyMonitor = [this] { installKeyMonitor(); };

    // The delegate's: the store once the bootstrap has opened it, the
    // settings window, a failed launcher-menu sync said over the main window,
    // and the "focus/start" link, which starts only a timer that is idle at
    // the start of its phase.
    AppDelegateHooks& delegate = parts.delegate;
    if (!delegate.readyContainer) delegate.readyContainer = [this] { return readyContainer(); };
    if (!delegate.openSettingsWindow)
        delegate.openSettingsWindow = [this](const QString& tab) { m_settings->open(tab); };
    if (!delegate.showDataOperationFailed) {
        delegate.showDataOperationFailed = [this](const QString& message) {
            showDataOperationFailedAlert(m_delegate ? m_delegate->mainWindow() : nullptr, message);
        };
    }
    // The launcher's Quick Add: the tray's panel, its field focused, by the
    // tray icon (by the pointer where the desktop shows no icon).
    if (!delegate.openQuickAdd)
        delegate.openQuickAdd = [this] {
            if (!m_panel) {
                if (m_delegate) m_delegate->bringMainWindowToFront();
                return;
            }
            m_panel->open(m_tray ? m_tray->iconGeometry() : std::nullopt);
        };
    if (!delegate.startFocusPhase)
        delegate.startFocusPhase = [this] {
            if (m_pomodoro) startManualFocus(*m_pomodoro);
        };

    // The settings window's preferences and the desktop's dark mode.
    if (!parts.settings.defaults) parts.settings.defaults = m_defaults;
    if (!parts.settings.systemIsDark)
        parts.settings.systemIsDark = [this] { return m_desktopScheme->isDark(); };

    // The start-up's: each hands the open store to the part of this launch
    // that follows it.
    ServiceStartupHooks& startup = parts.startup;
    if (!startup.connectDataMaintenance) {
        startup.connectDataMaintenance = [this](SyncManager* manager) {
            SyncManagerMaintenanceService::connect(*m_dataMaintenance, *manager);
        };
    }
    if (!startup.refreshMaintenanceSnapshot)
        startup.refreshMaintenanceSnapshot = [this] { refreshMaintenanceSnapshot(); };
    if (!startup.configureMenuBar)
        startup.configureMenuBar = [this](const std::shared_ptr<ModelContainer>& container) {
            m_menuBar->configure(container);
        };
    if (!startup.scheduleFocusWidgetExport)
        startup.scheduleFocusWidgetExport = [this] { scheduleFocusWidgetExport(); };
    if (!startup.startFocusCloudSync)
        startup.startFocusCloudSync = [this](ModelContext* context) { m_focusSync->start(context); };
    // The desktop's Focus follows the hooks from the start-up's step on; a
    // session restored before then switches the Focus as the runner arrives.
    if (m_ordinaryRun && !startup.installShortcutsRunner)
        startup.installShortcutsRunner = [this] {
            m_systemFocus->setRunner(m_focusHooks.get());
            m_systemFocus->apply();
        };
    // The store's context reaches the timer's next-event lookup and, through it, the session log.
    if (!startup.setPomodoroContext) {
        startup.setPomodoroContext = [this](ModelContext* context) { m_pomodoro->setModelContext(context); };
    }
    if (!startup.startPresencePublisher && parts.presencePublisher) {
        startup.startPresencePublisher = [this, start = parts.presencePublisher] {
            if (m_focusSync->sync()) start(m_focusPresenceSink.get());
        };
    }
    if (!startup.configureFocusBlocks) {
        startup.configureFocusBlocks = [this](ModelContext* context,
                                              const std::shared_ptr<CalendarRepository>& repository) {
            configureFocusBlocks(context, repository);
        };
    }
    if (!startup.configureScripting)
        startup.configureScripting = [this](SyncManager* manager,
                                            const std::shared_ptr<ModelContainer>& container) {
            m_scripting->configure(manager, container);
        };
    if (m_ordinaryRun) {
        if (!startup.startSettingsSync) startup.startSettingsSync = [this] { m_settingsSync->start(); };
        if (!startup.syncSettingsNow) startup.syncSettingsNow = [this] { m_settingsSync->syncNow(); };
    }
}

void ApplicationLaunch::installKeyMonitor() {
    m_keyMonitor = std::make_unique<ShortcutKeyMonitor>(*m_center);
    m_keyMonitor->setPopoverRegistry(&m_popovers);
    m_application->installEventFilter(m_keyMonitor.get());
}

std::shared_ptr<ModelContainer> ApplicationLaunch::readyContainer() const {
    if (!m_bootstrap || m_bootstrap->state() != AppBootstrap::State::ready) return nullptr;
    return m_bootstrap->container();
}

// The controller's snapshots of the launch: the store, the accounts, a
// restricted run and the network (the windows add the onboarding).
void ApplicationLaunch::refreshMaintenanceSnapshot() {
    const std::shared_ptr<AccountProvider>& accounts = m_services.accounts;
    m_dataMaintenance->setIsBootstrapReady(m_bootstrap->state() == AppBootstrap::State::ready);
    m_dataMaintenance->setHasAccountsSnapshot(accounts && !accounts->accounts().isEmpty());
    m_dataMaintenance->setIsRestrictedRuntime(m_startup && m_startup->isRestricted());
    m_dataMaintenance->setIsOnlineSnapshot(!NetworkMonitor::shared() ||
                                           NetworkMonitor::shared()->isConnected());
}

// --- The process ----------------------------------------------------------

ApplicationLaunch::Ending ApplicationLaunch::readCommandLine() {
    const CommandLineParse parse = parseCommandLine(m_arguments, QDir::currentPath());
    if (!parse.options) {
        print(stderr, QStringLiteral("orvu: %1\n").arg(parse.error) + commandLineUsage());
        return kUsageExitStatus;
    }
    m_options = *parse.options;
    if (m_options.showHelp) {
        print(stdout, commandLineUsage());
        return 0;
    }
    if (m_options.hasAccountsQuery) return hasAccountsExitStatus(*UserDefaults::standard());
    if (m_options.action && !SingleInstance::exportedActions().contains(*m_options.action)) {
        print(stderr, QStringLiteral("orvu: unknown action %1\n").arg(m_options.action->left(64)) +
                          commandLineUsage());
        return kUsageExitStatus;
    }
    return std::nullopt;
}

// One Orvu per store, bus or no bus: the lock is taken before anything can
// open the store. A demo run keeps its store in memory and takes none, but it
// will not start beside a normal Orvu of this store.
ApplicationLaunch::Ending ApplicationLaunch::lockStore() {
    m_demo = DemoMode::isEnabled();
    if (m_demo || !isRunningUnitTests()) {
        const QString storePath = LargeDatasetSeeder::storeURL();
        const QString lockPath = StoreLock::lockFilePath(storePath);
        if (m_demo) {
            if (StoreLock::isHeldElsewhere(lockPath)) {
                print(stderr, QStringLiteral("Orvu is already running with your calendar; quit it to start "
                                             "the demo\n"));
                return kAlreadyRunningExitStatus;
            }
        } else {
            XdgPaths::ensureDirectory(QFileInfo(storePath).absolutePath());
            m_storeLock = StoreLock::acquire(lockPath);
            if (m_storeLock->outcome() == StoreLock::Outcome::Failed) {
                print(stderr, QStringLiteral("orvu: cannot lock the calendar store (%1): %2\n")
                                  .arg(lockPath, m_storeLock->error()));
                return 1;
            }
        }
    }
    m_storeHeldElsewhere = m_storeLock && m_storeLock->outcome() == StoreLock::Outcome::HeldElsewhere;
    return std::nullopt;
}

// The QApplication when none exists, the program's names and icon, and
// SIGTERM, SIGINT and SIGHUP turned into a normal quit.
void ApplicationLaunch::makeApplicationObject() {
    static std::unique_ptr<ArgumentStorage> storage;
    if (!QCoreApplication::instance()) {
        storage = std::make_unique<ArgumentStorage>(m_arguments);
        m_ownApplication = std::make_unique<QApplication>(storage->count, storage->pointers.data());
    }
    m_application = QCoreApplication::instance();
    QCoreApplication::setApplicationName(QStringLiteral("orvu"));
    // What the desktop shows for the program wherever a window has no title of its own.
    if (qobject_cast<QGuiApplication*>(m_application))
        QGuiApplication::setApplicationDisplayName(AppDelegate::kMainWindowTitle);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_build::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_build::applicationID));
    // The title bar's and task switcher's icon where the desktop does not take it from the entry.
    if (qobject_cast<QGuiApplication*>(m_application))
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/orvu/icons/app.quillet.orvu.svg")));

    m_quitter = std::make_unique<UnixSignalQuitter>();
    if (auto* widgets = qobject_cast<QApplication*>(m_application)) {
        m_screenFit = std::make_unique<WindowScreenFit>(*widgets);
        m_formWheel = std::make_unique<ScrolledFormWheel>(*widgets);
    }
}

// The one Orvu of this user on the session bus, or a launch that hands its
// URLs and files to the running one and ends.
ApplicationLaunch::Ending ApplicationLaunch::becomeTheOneOrvu() {
    m_instance = std::make_unique<SingleInstance>(QString::fromLatin1(app_build::applicationID));
    switch (m_instance->start(m_options.targets, {}, m_options.action)) {
        case SingleInstance::Role::Forwarded:
            if (m_instance->forwardRefused()) {
                print(stderr, QStringLiteral("orvu: the running Orvu refused the request\n"));
                return 1;
            }
            return 0;
        case SingleInstance::Role::Alone:
            if (m_storeHeldElsewhere) break;
            qCWarning(log::category("Launch")) << "No session bus: this orvu runs on its own";
            break;
        case SingleInstance::Role::Primary:
            break;
    }
    // The running Orvu could not be reached over the bus: it keeps the store.
    if (m_storeHeldElsewhere) {
        print(stderr, QStringLiteral("Orvu is already running\n"));
        return kAlreadyRunningExitStatus;
    }
    return std::nullopt;
}

// The store's page-cache budget, the run's clock, the preferences, the
// notification centre, and whether this is an ordinary run.
void ApplicationLaunch::makeSharedBasics() {
    // The store's connections (the window's, the sync's, the readers') share
    // one page-cache budget: each may still take most of it for a long write.
    ModelContainer::setProcessCacheBudget(kStoreCacheBudget);

    m_clock = DemoMode::makeClock(makeSystemClock(), m_demo);
    m_defaults = UserDefaults::standard();
    m_center = &NotificationCenter::defaultCenter();
    m_ordinaryRun = !m_demo && !isRunningUnitTests();
}

// The launch set-up, before anything reads a preference, then the interface
// language chosen in the settings, before any window shows a text.
void ApplicationLaunch::runLaunchSetUp() {
    LaunchSetupEnvironment launch;
    launch.defaults = m_defaults;
    launch.demoBackup = DemoMode::demoDefaults(m_defaults);
    launch.demoModeEnabled = m_demo;
    launch.applicationId = QString::fromLatin1(app_build::applicationID);
    launch.demoSharedFiles = DemoMode::SharedFiles::application();
    launch.onQuit = [application = m_application](std::function<void()> onQuit) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                         [onQuit = std::move(onQuit)] { onQuit(); });
    };
    launch.push = m_services.push;
    launch.trace = m_services.trace;
    launch.hooks = m_services.launch;
    runLaunchSetup(launch);
    InterfaceLanguageStep::run(*m_defaults);
}

// The desktop's light/dark preference and its reduce-motion choice, one
// reader each for every window, and the settings window, made on its first
// open.
void ApplicationLaunch::makeColorSchemeAndSettings() {
    m_desktopScheme = m_services.colorScheme ? m_services.colorScheme() : nullptr;
    if (!m_desktopScheme) {
        m_ownColorScheme = std::make_unique<DesktopColorScheme>();
        m_desktopScheme = m_ownColorScheme.get();
    }
    m_desktopMotion = std::make_unique<DesktopReduceMotion>();
    m_motion = std::make_unique<DesktopMotionSetting>(*m_desktopMotion);
    m_settings = std::make_unique<SettingsScene>(m_services.settings);
}

// The application's delegate: later launches reach it through the single
// instance, and it is handed the push channels' receiver.
void ApplicationLaunch::makeDelegate() {
    m_delegate = std::make_unique<AppDelegate>(m_clock, *m_center, m_services.delegate);
    m_delegate->attach(*m_instance);
    if (m_services.connectRemoteNotifications) m_services.connectRemoteNotifications(*m_delegate);
}

// The sync manager and the data operations of the settings, the menus and
// the toolbar, wired to the sync manager once the store is open.
void ApplicationLaunch::makeSyncManager() {
    m_syncManager = std::make_unique<SyncManager>(SyncManager::Environment{m_clock, m_defaults, {}});
    m_dataMaintenance = std::make_unique<DataMaintenanceController>(DataMaintenanceController::Environment{
        m_clock, [] { return !NetworkMonitor::shared() || NetworkMonitor::shared()->isConnected(); }});
    m_delegate->setLauncherSyncController(m_dataMaintenance.get());
}

// The end of a suspend: the views' minute timers tick and the sync loop
// checks its next cycle. The computer's time zone, followed for the grids and
// the reminder planner, and its clock being set: reminders and deadlines it
// now stands past come at once.
void ApplicationLaunch::watchTheComputer() {
    if (SessionPresenceSource* presence =
            m_services.sessionPresence ? m_services.sessionPresence() : nullptr) {
        m_wakeMonitor = std::make_unique<SystemWakeMonitor>(*presence, m_center);
        QObject::connect(m_wakeMonitor.get(), &SystemWakeMonitor::woke, m_syncManager.get(),
                         &SyncManager::systemDidWake);
    }
    m_zoneWatcher = std::make_unique<SystemTimeZoneWatcher>(m_center);
    m_zoneWatcher->start();
    m_clockWatcher = std::make_unique<SystemClockWatcher>(m_center);
    m_clockWatcher->start();
}

// The store's bootstrap, which opens it off the main thread once the event
// loop runs.
void ApplicationLaunch::makeStore() {
    AppBootstrap::Hooks bootstrapHooks;
    bootstrapHooks.containerDidLoad = m_services.containerDidLoad;
    bootstrapHooks.trace = m_services.trace;
    bootstrapHooks.capture = m_services.capture;
    bootstrapHooks.finishLaunch = m_services.finishLaunch;
    bootstrapHooks.clock = m_clock;
    bootstrapHooks.defaults = m_defaults;
    m_sources = processStoreContainerSources(m_clock, m_services.demoContainer);
    m_bootstrap = std::make_unique<AppBootstrap>(
        [sources = m_sources] { return makeStoreContainer(sources); }, bootstrapHooks);
}

// --- The windows ----------------------------------------------------------

// What the windows are handed, asking the sign-ins once.
void ApplicationLaunch::makeWindowsContext() {
    m_context = std::make_unique<ApplicationContext>(ApplicationContext{
        m_options, m_demo, m_clock, m_defaults, *m_center, *m_bootstrap, *m_syncManager, *m_startup,
        *m_delegate, m_services.authentication ? m_services.authentication() : nullptr, &m_popovers,
        m_services.meetingSignIns ? m_services.meetingSignIns() : nullptr,
        m_services.onboarding ? &*m_services.onboarding : nullptr});
    ApplicationContext& context = *m_context;
    context.menuBar = m_menuBar.get();
    context.colorScheme = m_desktopScheme;
    context.datedIcon = m_datedIcon;
    context.responsivenessRecorder = m_responsivenessRecorder.get();
    context.dataMaintenance = m_dataMaintenance.get();
    context.refreshMaintenanceSnapshot = [this] { refreshMaintenanceSnapshot(); };
    context.isTrayIconShown = [tray = m_tray.get()] { return tray->isShown(); };
    context.followOnboardingInTray = [this](OnboardingFlowModel& model,
                                            OnboardingPersonalizationSession& session) {
        // The onboarding previews the tray item where the desktop shows a tray.
        const bool trayAvailable =
            qobject_cast<QApplication*>(m_application) != nullptr && QSystemTrayIcon::isSystemTrayAvailable();
        m_trayOnboarding = std::make_unique<OnboardingStatusItemInputs>(model, session, *m_statusItemPolicy);
        QObject::connect(m_trayOnboarding.get(), &OnboardingStatusItemInputs::changed, m_tray.get(),
                         &TrayStatusIcon::apply);
        m_trayOnboarding->setTrayAvailable(trayAvailable);
        m_tray->apply();
    };
    context.notificationService = m_notifications->service();
    context.travelTime = m_notifications->sharedTravelTime();
    context.pomodoro = m_pomodoro.get();
    context.focusLog = m_focusSessionLog.get();
    context.focusBlocks = m_focusBlockCoordinator.get();
    context.intentBuffer = &m_intentBuffer;
    context.scripting = m_scripting.get();
    // "Run in the background at login" is asked once, over the main window,
    // when the windows say it is due.
    if (!m_options.background && m_ordinaryRun && !m_options.uiTesting)
        context.offerAutostart = [defaults = m_defaults](QWidget* window) {
            AutostartEntry().offerOnceWithQuestion(defaults, window);
        };
}

// The settings window's panes, over the services made above.
void ApplicationLaunch::makeSettingsPanes() {
    const std::shared_ptr<Clock>& clock = m_clock;
    const std::shared_ptr<UserDefaults>& defaults = m_defaults;
    SettingsPaneServices paneServices;
    paneServices.defaults = defaults;
    paneServices.container = [this] { return readyContainer(); };
    paneServices.authentication = m_context->authentication;
    paneServices.notifications = m_center;
    paneServices.dataMaintenance = m_dataMaintenance.get();
    paneServices.syncManager = m_syncManager.get();
    paneServices.syncedSettings = [this]() -> SyncedSettings* {
        return m_settingsSync ? m_settingsSync->syncedSettings() : nullptr;
    };
    // The widgets' appearance file follows the appearance keys and the clock
    // preference on its own (the exporter and the post-sync maintenance watch
    // them), so the panes ask for no export of their own here.
    paneServices.clock = clock;
    paneServices.refreshMenuBar = m_menuBar->refreshHook();
    // The General pane's services.
    if (m_ordinaryRun) {
        paneServices.autostartEnabled = [] { return AutostartEntry().isEnabled(); };
        // A choice made here answers the one-time question too, so it is never asked over it.
        paneServices.setAutostartEnabled = [defaults](bool on) {
            if (!AutostartEntry().setEnabled(on)) return false;
            defaults->set(QString::fromLatin1(AutostartEntry::kAskedKey), true);
            return true;
        };
    }
    paneServices.consents = m_services.onboarding ? m_services.onboarding->consents : nullptr;
    // No crash-reporting or analytics client is part of this build: their
    // switches stay hidden.
    paneServices.privacyPolicy = QUrl(QString::fromLatin1(app_build::privacyURL));

    // The Calendars pane's services.
    paneServices.requestReschedule = [service = std::weak_ptr<NotificationService>(
                                          m_notifications->service())](bool reconcileInvitations) {
        if (const auto notifications = service.lock()) notifications->requestReschedule(reconcileInvitations);
    };

    // The Notifications pane's services.
    paneServices.notificationService = m_notifications->service();
    if (DesktopNotificationCenter* notificationCenter = m_notifications->center())
        paneServices.hasNotificationServer = [notificationCenter] { return notificationCenter->hasServer(); };

    // The Focus pane's services.
    paneServices.pomodoro = m_pomodoro.get();
    paneServices.focusLog = m_focusSessionLog.get();
    paneServices.requestFocusWidgetExport = [exporter = m_focusWidgetExporter.get()] {
        exporter->scheduleExport();
    };
    paneServices.focusSync = m_focusSync.get();
    // A demo or a test run keeps away from the desktop's keyring and hooks.
    if (m_ordinaryRun) paneServices.focusSyncKeychain = makeSystemKeychain();
    paneServices.systemFocus = m_systemFocus.get();

    // The Accounts pane's services.
    paneServices.forgetAccountRooms =
        [rooms = std::make_shared<DirectoryRoomCache>(defaults, clock, nullptr)](const QString& account) {
            rooms->clear(account);
        };

    fillSettingsPanes(m_settings->environment(), paneServices);
}

// The intents' sign-in and focus slots, when the launch set-up asked for them.
void ApplicationLaunch::connectIntentHosts() {
    if (!m_intentHostsWanted) return;
    connectAppIntentHosts(m_context->authentication, m_pomodoro.get());
    m_intentHostsConnected = true;
}

// The windows. A background run (the login's autostart) makes them only when
// a later launch, the tray or a notification asks for the main window.
void ApplicationLaunch::makeWindows() {
    if (!m_options.background) {
        m_windows = m_windowFactory ? m_windowFactory(*m_context) : nullptr;
    } else {
        m_windowsOnRequest =
            m_center->addObserver(QStringLiteral("orvu.showMainWindow"), [this](const Notification&) {
                if (m_windows || !m_windowFactory) return;
                m_windows = m_windowFactory(*m_context);
                m_delegate->bringMainWindowToFront();
            });
    }

    // The windows leaving the screen (hidden, minimised, closed to the tray):
    // what follows the store in the background is brought up to date.
    if (m_services.movedToBackground && qobject_cast<QGuiApplication*>(m_application)) {
        m_background = std::make_unique<SceneBackgroundMonitor>();
        AppBootstrap* bootstrap = m_bootstrap.get();
        QObject::connect(m_background.get(), &SceneBackgroundMonitor::movedToBackground, bootstrap,
                         [bootstrap, moved = m_services.movedToBackground] {
                             if (bootstrap->state() == AppBootstrap::State::ready)
                                 moved(bootstrap->container());
                         });
    }
}

// The launch finishes, this launch's own URLs and files are opened once the
// event loop runs, the store starts opening, and the event loop runs until
// the quit.
int ApplicationLaunch::runEventLoop() {
    AppDelegate* delegate = m_delegate.get();
    SyncManager* syncManager = m_syncManager.get();
    delegate->finishLaunching();
    m_notifications->start();
    if (!m_options.targets.isEmpty()) {
        const QList<QUrl> targets = m_options.targets;
        QTimer::singleShot(0, delegate, [delegate, targets] { delegate->handleOpenedURLs(targets); });
    }
    // The desktop entry's action that started this Orvu: run as the running one runs it.
    if (m_options.action) {
        SingleInstance* instance = m_instance.get();
        const QString action = *m_options.action;
        QTimer::singleShot(0, instance, [instance, action] { instance->runAction(action); });
    }
    static_cast<void>(m_bootstrap->start());

    // Quitting: the sync loop stops and the store closes while the event loop
    // can still deliver their last work.
    QObject::connect(m_application, &QCoreApplication::aboutToQuit, syncManager,
                     [syncManager] { syncManager->stopSyncLoop(); });

    const int status = QCoreApplication::exec();
    m_windows.reset();
    syncManager->stopSyncLoop();
    syncManager->attach(nullptr);
    if (m_keyMonitor) m_application->removeEventFilter(m_keyMonitor.get());
    return status;
}

}  // namespace orvu
