#include "orvu_Calendar/App/RunApplication.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/DesktopLocation.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuDesktop/StoreLock.h"
#include "OrvuDesktop/SystemClockWatcher.h"
#include "OrvuDesktop/SystemTimeZoneWatcher.h"
#include "OrvuDesktop/SystemWakeMonitor.h"
#include "OrvuDesktop/UnixSignalQuitter.h"
#include "OrvuDesktop/WindowScreenFit.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/AutomationService.h"
#include "orvu_Calendar/App/AutostartEntry.h"
#include "orvu_Calendar/App/FocusPresenceSink.h"
#include "orvu_Calendar/App/FocusTaskCompletion.h"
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
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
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
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Notifications/AppNotifications.h"
#include "orvu_Calendar/Notifications/Travel/DesktopLocationProvider.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppBootstrapStore.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataOperationFailedAlert.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"

namespace orvu {

namespace {

// SQLite's memory across the process's connections.
constexpr std::size_t kStoreCacheBudget = 24 * 1024 * 1024;

// The one place the focus sync's backend is chosen: the synced focus folder
// once one is set up on this computer; without one nothing is sent.
std::unique_ptr<FocusCloudBackend> makeFocusCloudBackend(const std::shared_ptr<Clock>& clock,
                                                         const QString& folder, const QString& deviceID) {
    if (folder.isEmpty()) return std::make_unique<NoAccountBackend>();
    return std::make_unique<FolderBackend>(
        FolderBackend::Environment{clock, makeSystemKeychain(), folder, deviceID});
}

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

int runApplication(const QStringList& arguments, const WindowFactory& windowFactory,
                   ApplicationServices services) {
    const CommandLineParse parse = parseCommandLine(arguments, QDir::currentPath());
    if (!parse.options) {
        print(stderr, QStringLiteral("orvu: %1\n").arg(parse.error) + commandLineUsage());
        return kUsageExitStatus;
    }
    const CommandLineOptions options = *parse.options;
    if (options.showHelp) {
        print(stdout, commandLineUsage());
        return 0;
    }
    if (options.hasAccountsQuery) return hasAccountsExitStatus(*UserDefaults::standard());

    // One Orvu per store, bus or no bus: the lock is taken before anything
    // can open the store. A demo run keeps its store in memory and takes
    // none, but it will not start beside a normal Orvu of this store.
    const bool demo = DemoMode::isEnabled();
    std::optional<StoreLock> storeLock;
    if (demo || !isRunningUnitTests()) {
        const QString storePath = LargeDatasetSeeder::storeURL();
        const QString lockPath = StoreLock::lockFilePath(storePath);
        if (demo) {
            if (StoreLock::isHeldElsewhere(lockPath)) {
                print(stderr, QStringLiteral("Orvu is already running with your calendar; quit it to start "
                                             "the demo\n"));
                return kAlreadyRunningExitStatus;
            }
        } else {
            XdgPaths::ensureDirectory(QFileInfo(storePath).absolutePath());
            storeLock = StoreLock::acquire(lockPath);
            if (storeLock->outcome() == StoreLock::Outcome::Failed) {
                print(stderr, QStringLiteral("orvu: cannot lock the calendar store (%1): %2\n")
                                  .arg(lockPath, storeLock->error()));
                return 1;
            }
        }
    }
    const bool storeHeldElsewhere = storeLock && storeLock->outcome() == StoreLock::Outcome::HeldElsewhere;

    static std::unique_ptr<ArgumentStorage> storage;
    std::unique_ptr<QApplication> ownApplication;
    if (!QCoreApplication::instance()) {
        storage = std::make_unique<ArgumentStorage>(arguments);
        ownApplication = std::make_unique<QApplication>(storage->count, storage->pointers.data());
    }
    QCoreApplication* application = QCoreApplication::instance();
    QCoreApplication::setApplicationName(QStringLiteral("orvu"));
    // What the desktop shows for the program wherever a window has no title of its own.
    if (qobject_cast<QGuiApplication*>(application))
        QGuiApplication::setApplicationDisplayName(AppDelegate::kMainWindowTitle);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_build::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_build::applicationID));
    // The title bar's and task switcher's icon where the desktop does not take it from the entry.
    if (qobject_cast<QGuiApplication*>(application))
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/orvu/icons/app.quillet.orvu.svg")));

    UnixSignalQuitter quitter;
    // Every window of the program opens inside its screen, frame included.
    std::optional<WindowScreenFit> screenFit;
    if (auto* widgets = qobject_cast<QApplication*>(application)) screenFit.emplace(*widgets);

    SingleInstance instance(QString::fromLatin1(app_build::applicationID));
    switch (instance.start(options.targets)) {
        case SingleInstance::Role::Forwarded:
            if (instance.forwardRefused()) {
                print(stderr, QStringLiteral("orvu: the running Orvu refused the request\n"));
                return 1;
            }
            return 0;
        case SingleInstance::Role::Alone:
            if (storeHeldElsewhere) break;
            qCWarning(log::category("Launch")) << "No session bus: this orvu runs on its own";
            break;
        case SingleInstance::Role::Primary:
            break;
    }
    // The running Orvu could not be reached over the bus: it keeps the store.
    if (storeHeldElsewhere) {
        print(stderr, QStringLiteral("Orvu is already running\n"));
        return kAlreadyRunningExitStatus;
    }

    // The store's connections (the window's, the sync's, the readers') share
    // one page-cache budget: each may still take most of it for a long write.
    ModelContainer::setProcessCacheBudget(kStoreCacheBudget);

    const std::shared_ptr<Clock> clock = DemoMode::makeClock(makeSystemClock(), demo);
    const std::shared_ptr<UserDefaults> defaults = UserDefaults::standard();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const auto trace = services.trace;

    // The launch set-up, before anything reads a preference.
    LaunchSetupEnvironment launch;
    launch.defaults = defaults;
    launch.demoBackup = DemoMode::demoDefaults(defaults);
    launch.demoModeEnabled = demo;
    launch.applicationId = QString::fromLatin1(app_build::applicationID);
    launch.onQuit = [application](std::function<void()> onQuit) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                         [onQuit = std::move(onQuit)] { onQuit(); });
    };
    launch.push = services.push;
    launch.trace = trace;
    launch.hooks = services.launch;
    // The pomodoro timer, made once the defaults are prepared and the focus
    // log exists (below); until then, and once it is gone, null. The launch
    // step only asks for its changes to reach the tray, which exists later.
    PomodoroService* pomodoroService = nullptr;
    bool pomodoroStateChangesWanted = false;
    // The Raycast focus bridge follows the timer once the timer exists; the
    // launch step only asks for it.
    bool raycastBridgeWanted = false;
    if (!launch.hooks.primeRaycastBridge)
        launch.hooks.primeRaycastBridge = [&raycastBridgeWanted] { raycastBridgeWanted = true; };
    // The intents' sign-in and focus slots are filled once the sign-in and
    // the timer exist; the launch step only asks for it.
    bool intentHostsWanted = false;
    if (!launch.hooks.connectIntents)
        launch.hooks.connectIntents = [&intentHostsWanted] { intentHostsWanted = true; };
    if (!launch.hooks.connectPomodoroStateChanges)
        launch.hooks.connectPomodoroStateChanges = [&pomodoroStateChangesWanted] {
            pomodoroStateChangesWanted = true;
        };
    // The open popovers, which Escape asks before any other handler.
    PopoverRegistry popovers;
    std::unique_ptr<ShortcutKeyMonitor> keyMonitor;
    if (!launch.hooks.installKeyMonitor) {
        launch.hooks.installKeyMonitor = [&keyMonitor, &center, &popovers, application] {
            keyMonitor = std::make_unique<ShortcutKeyMonitor>(center);
            keyMonitor->setPopoverRegistry(&popovers);
            application->installEventFilter(keyMonitor.get());
        };
    }
    runLaunchSetup(launch);
    // The interface language chosen in the settings, before any window shows a text.
    InterfaceLanguageStep::run(*defaults);

    // The delegate reads the store once the bootstrap below has opened it.
    AppBootstrap* openedStore = nullptr;
    if (!services.delegate.readyContainer) {
        services.delegate.readyContainer = [&openedStore]() -> std::shared_ptr<ModelContainer> {
            if (!openedStore || openedStore->state() != AppBootstrap::State::ready) return nullptr;
            return openedStore->container();
        };
    }
    // The desktop's light/dark preference, one reader for every window.
    std::unique_ptr<DesktopColorScheme> ownColorScheme;
    DesktopColorScheme* desktopScheme = services.colorScheme ? services.colorScheme() : nullptr;
    if (!desktopScheme) {
        ownColorScheme = std::make_unique<DesktopColorScheme>();
        desktopScheme = ownColorScheme.get();
    }
    // The settings window, made on its first open.
    SettingsScene settings(services.settings);
    if (!settings.environment().defaults) settings.environment().defaults = defaults;
    if (!settings.environment().systemIsDark)
        settings.environment().systemIsDark = [desktopScheme] { return desktopScheme->isDark(); };
    if (!services.delegate.openSettingsWindow)
        services.delegate.openSettingsWindow = [&settings](const QString& tab) { settings.open(tab); };
    // A failed launcher-menu sync says why over the main window.
    AppDelegate* launcherDelegate = nullptr;
    if (!services.delegate.showDataOperationFailed) {
        services.delegate.showDataOperationFailed = [&launcherDelegate](const QString& message) {
            showDataOperationFailedAlert(launcherDelegate ? launcherDelegate->mainWindow() : nullptr,
                                         message);
        };
    }
    // The "focus/start" link starts only a timer that is idle at the start of its phase.
    if (!services.delegate.startFocusPhase)
        services.delegate.startFocusPhase = [&pomodoroService] {
            if (pomodoroService) startManualFocus(*pomodoroService);
        };
    AppDelegate delegate(clock, center, services.delegate);
    launcherDelegate = &delegate;
    delegate.attach(instance);
    if (services.connectRemoteNotifications) services.connectRemoteNotifications(delegate);

    SyncManager syncManager(SyncManager::Environment{clock, defaults, {}});
    // The data operations of the settings, the menus and the toolbar; wired
    // to the sync manager once the store is open.
    DataMaintenanceController dataMaintenance(
        {clock, [] { return !NetworkMonitor::shared() || NetworkMonitor::shared()->isConnected(); }});
    delegate.setLauncherSyncController(&dataMaintenance);
    const auto forgetLauncherController =
        qScopeGuard([&delegate] { delegate.setLauncherSyncController(nullptr); });
    // The end of a suspend: the views' minute timers tick and the sync loop checks its next cycle.
    std::unique_ptr<SystemWakeMonitor> wakeMonitor;
    if (SessionPresenceSource* presence = services.sessionPresence ? services.sessionPresence() : nullptr) {
        wakeMonitor = std::make_unique<SystemWakeMonitor>(*presence, &center);
        QObject::connect(wakeMonitor.get(), &SystemWakeMonitor::woke, &syncManager,
                         &SyncManager::systemDidWake);
    }

    // The computer's time zone, followed for the grids and the reminder planner.
    SystemTimeZoneWatcher zoneWatcher(&center);
    zoneWatcher.start();
    // The computer's clock being set: reminders and deadlines it now stands past come at once.
    SystemClockWatcher clockWatcher(&center);
    clockWatcher.start();

    AppBootstrap::Hooks bootstrapHooks;
    bootstrapHooks.containerDidLoad = services.containerDidLoad;
    bootstrapHooks.trace = trace;
    bootstrapHooks.capture = services.capture;
    bootstrapHooks.finishLaunch = services.finishLaunch;
    bootstrapHooks.clock = clock;
    bootstrapHooks.defaults = defaults;
    const StoreContainerSources sources = processStoreContainerSources(clock, services.demoContainer);
    AppBootstrap bootstrap([sources] { return makeStoreContainer(sources); }, bootstrapHooks);
    openedStore = &bootstrap;

    ServiceStartupEnvironment startupEnvironment;
    startupEnvironment.clock = clock;
    startupEnvironment.defaults = defaults;
    startupEnvironment.syncManager = &syncManager;
    startupEnvironment.push = services.push;
    startupEnvironment.syncDelegate = services.syncDelegate;
    startupEnvironment.tokens = services.tokens ? services.tokens : std::make_shared<NoTokens>();
    startupEnvironment.accounts = services.accounts ? services.accounts : std::make_shared<NoAccounts>();
    startupEnvironment.demoModeEnabled = demo;
    startupEnvironment.unitTestRun = sources.unitTestRun;
    startupEnvironment.storePath = sources.storePath;
    startupEnvironment.isApplicationActive = [] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    startupEnvironment.trace = trace;
    startupEnvironment.hooks = services.startup;
    ServiceStartup* maintenanceStartup = nullptr;
    // The controller's snapshots of the launch: the store, the accounts, a
    // restricted run and the network (the windows add the onboarding).
    const std::function<void()> refreshMaintenanceSnapshot =
        [&dataMaintenance, &bootstrap, &maintenanceStartup, accounts = startupEnvironment.accounts] {
            dataMaintenance.setIsBootstrapReady(bootstrap.state() == AppBootstrap::State::ready);
            dataMaintenance.setHasAccountsSnapshot(accounts && !accounts->accounts().isEmpty());
            dataMaintenance.setIsRestrictedRuntime(maintenanceStartup && maintenanceStartup->isRestricted());
            dataMaintenance.setIsOnlineSnapshot(!NetworkMonitor::shared() ||
                                                NetworkMonitor::shared()->isConnected());
        };
    if (!startupEnvironment.hooks.connectDataMaintenance) {
        startupEnvironment.hooks.connectDataMaintenance = [&dataMaintenance](SyncManager* manager) {
            SyncManagerMaintenanceService::connect(dataMaintenance, *manager);
        };
    }
    if (!startupEnvironment.hooks.refreshMaintenanceSnapshot)
        startupEnvironment.hooks.refreshMaintenanceSnapshot = refreshMaintenanceSnapshot;
    // The desktop's notifications: the centre delivers due reminders from the
    // start, in a background run too; the service follows the open store.
    ServiceStartup* startedServices = nullptr;
    AppNotifications::Environment notificationEnvironment{clock,
                                                          defaults,
                                                          &center,
                                                          startupEnvironment.accounts,
                                                          sources.storePath,
                                                          demo,
                                                          [&delegate] { delegate.bringMainWindowToFront(); },
                                                          [&startedServices] { return startedServices; }};
    // Travel times: the desktop's location service (asked only when travel
    // time needs it) and the map servers the user names.
    if (!demo) {
        const DesktopLocation::Backend backend = DesktopLocation::backendForThisProcess();
        notificationEnvironment.location =
            std::make_shared<DesktopLocationProvider>(std::make_shared<DesktopLocation>(
                DesktopLocation::busFor(backend), backend, QString::fromLatin1(app_build::applicationID)));
        notificationEnvironment.mapTransport = makeNetworkTransport(nullptr, clock);
    }
    // The timer's buttons ("Start Break", "Start Focus", "Reset") come back through the calendar's responses.
    notificationEnvironment.pomodoroAction = [&pomodoroService](const QString& action) {
        if (pomodoroService) pomodoroService->handleNotificationAction(action);
    };
    // The focus blocks' buttons ("Start", "Mark Done", "+15 min") reach the
    // coordinator (below), which queues them until the store is open.
    FocusBlockCoordinator* focusBlocks = nullptr;
    notificationEnvironment.focusBlockAction = [&focusBlocks](const QString& action, const QString& eventID) {
        if (focusBlocks) focusBlocks->handle(action, eventID);
    };
    AppNotifications notifications(std::move(notificationEnvironment));
    notifications.fillHooks(startupEnvironment.hooks, services.syncDelegate);
    // The timer's phase alert and its and the focus blocks' categories, on
    // the same centre (none in demo mode); the categories join the
    // calendar's now and again whenever the notifications are configured.
    PomodoroNotificationAlerts pomodoroAlerts(
        {notifications.center(),
         [demo] { return demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current(); },
         [defaults] { return TimeDisplayModes::current(*defaults); }});
    pomodoroAlerts.registerCategories();
    startupEnvironment.hooks.startNotificationService =
        [configure = startupEnvironment.hooks.startNotificationService, &pomodoroAlerts] {
            if (configure) configure();
            pomodoroAlerts.registerCategories();
        };
    // The tray's one model: the label and rows of the open store.
    MenuBarManager::Environment menuBarEnvironment;
    menuBarEnvironment.clock = clock;
    menuBarEnvironment.defaults = defaults;
    menuBarEnvironment.notifications = &center;
    menuBarEnvironment.calendar = demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    menuBarEnvironment.demoModeActive = demo;
    menuBarEnvironment.isApplicationActive = startupEnvironment.isApplicationActive;
    menuBarEnvironment.pomodoro = [&pomodoroService]() -> std::optional<MenuBarPomodoroReading> {
        if (!pomodoroService) return std::nullopt;
        return MenuBarPomodoroReading{pomodoroService->isRunning(), pomodoroService->isBreak(),
                                      pomodoroService->timeRemaining(), pomodoroService->phaseDuration()};
    };
    MenuBarManager menuBar(std::move(menuBarEnvironment));
    if (!startupEnvironment.hooks.configureMenuBar)
        startupEnvironment.hooks.configureMenuBar =
            [&menuBar](const std::shared_ptr<ModelContainer>& container) { menuBar.configure(container); };
    // The focus widgets' file: first exported once the store is open in an
    // ordinary launch, then whenever what the focus widgets show changes.
    FocusWidgetExporter::Environment focusExportEnvironment;
    focusExportEnvironment.clock = clock;
    focusExportEnvironment.defaults = defaults;
    focusExportEnvironment.calendar = [] { return GregorianCalendar::current(); };
    focusExportEnvironment.running =
        [&pomodoroService](Date now) -> std::optional<WidgetFocusPayload::Running> {
        return pomodoroService ? pomodoroService->widgetRunning(now) : std::nullopt;
    };
    FocusWidgetExporter focusWidgetExporter(std::move(focusExportEnvironment));
    if (!startupEnvironment.hooks.scheduleFocusWidgetExport) {
        startupEnvironment.hooks.scheduleFocusWidgetExport = [&focusWidgetExporter, &startedServices,
                                                              accounts = startupEnvironment.accounts] {
            if (startedServices) focusWidgetExporter.setContainer(startedServices->container());
            focusWidgetExporter.setConnectedAccounts([accounts] {
                const QStringList emails = accounts->accounts();
                return QSet<QString>(emails.begin(), emails.end());
            });
            focusWidgetExporter.scheduleExport();
        };
    }
    // The focus sessions' sync with the user's other computers, made when an
    // ordinary launch starts it with the store and made again over the new
    // folder when the user sets one up or leaves; the presence publisher's
    // leases go through it.
    FocusSyncRunner::Environment focusSyncEnvironment;
    focusSyncEnvironment.clock = clock;
    focusSyncEnvironment.center = &center;
    focusSyncEnvironment.defaults = defaults;
    focusSyncEnvironment.statePath = XdgPaths::orvuDataDir() + QStringLiteral("/FocusSync/state.json");
    focusSyncEnvironment.makeBackend = [clock](const QString& folder, const QString& deviceID) {
        return makeFocusCloudBackend(clock, folder, deviceID);
    };
    focusSyncEnvironment.requestWidgetExport = [&focusWidgetExporter] {
        focusWidgetExporter.scheduleExport();
    };
    FocusSyncRunner focusSync(std::move(focusSyncEnvironment));
    FocusPresenceSink focusPresenceSink(focusSync);
    if (!startupEnvironment.hooks.startFocusCloudSync)
        startupEnvironment.hooks.startFocusCloudSync = [&focusSync](ModelContext* context) {
            focusSync.start(context);
        };
    // The one focus session log: the timer's sessions reach the store through
    // it once the store is open, and what it writes or clears goes on to the
    // widgets' file and, once started, to the sync (sessions written before
    // that are sent by the sync's start, which queues every unsent one).
    FocusSessionLog focusSessionLog(defaults, clock);
    focusSessionLog.setDidWrite([&focusWidgetExporter] { focusWidgetExporter.scheduleExport(); });
    focusSessionLog.setDidPersist([&focusSync](const QList<FocusSessionRecord>& records) {
        if (FocusCloudSync* sync = focusSync.sync())
            sync->sessionsPersisted(std::vector<FocusSessionRecord>(records.begin(), records.end()));
    });
    focusSessionLog.setDidClear([&focusSync, clock](const QStringList& recordNames) {
        if (FocusCloudSync* sync = focusSync.sync()) sync->historyCleared(recordNames, clock->now());
    });
    // The one pomodoro timer, over the one session log: it restores a phase
    // that ran at quit, keeps the process alive while one runs, and tells
    // the widgets' file and, once asked by the launch, the tray of every change.
    // The desktop's Focus follows a focus session when the user turned it on:
    // the user's own hooks and the desktop's do-not-disturb. An ordinary
    // launch only; a demo or a test run never touches the desktop.
    std::unique_ptr<FocusHooksRunner> focusHooks;
    std::unique_ptr<DesktopDoNotDisturb> doNotDisturb;
    std::unique_ptr<SystemFocusSwitch> systemFocus;
    if (!demo && !sources.unitTestRun) {
        focusHooks = std::make_unique<FocusHooksRunner>();
        doNotDisturb = std::make_unique<DesktopDoNotDisturb>(DesktopDoNotDisturb::Environment{});
        systemFocus =
            std::make_unique<SystemFocusSwitch>(SystemFocusSwitch::Environment{defaults, doNotDisturb.get()});
        systemFocus->reconcile();
        // The hooks run from the start-up's step on; a session restored
        // before then switches the Focus as the runner arrives.
        if (!startupEnvironment.hooks.installShortcutsRunner)
            startupEnvironment.hooks.installShortcutsRunner = [&systemFocus, &focusHooks] {
                systemFocus->setRunner(focusHooks.get());
                systemFocus->apply();
            };
        QObject::connect(application, &QCoreApplication::aboutToQuit, systemFocus.get(),
                         [&systemFocus] { systemFocus->applicationWillTerminate(); });
    }
    PomodoroService::Environment pomodoroEnvironment;
    pomodoroEnvironment.clock = clock;
    pomodoroEnvironment.defaults = defaults;
    pomodoroEnvironment.alerts = notifications.center() ? &pomodoroAlerts : nullptr;
    pomodoroEnvironment.center = &center;
    pomodoroEnvironment.updateKeepAlive = services.delegate.updateKeepAlive;
    if (systemFocus)
        pomodoroEnvironment.sessionIsActiveChanged = [&systemFocus](bool active) {
            if (systemFocus) systemFocus->sessionIsActiveChanged(active);
        };
    pomodoroEnvironment.requestWidgetExport = [&focusWidgetExporter] {
        focusWidgetExporter.scheduleExport();
    };
    std::unique_ptr<RaycastFocusBridge> raycastBridge;
    PomodoroService pomodoro(std::move(pomodoroEnvironment), focusSessionLog);
    pomodoroService = &pomodoro;
    if (raycastBridgeWanted) {
        // Made over the restored session, so a session still running sends
        // nothing; from here on every change of the timer's state reaches it.
        RaycastFocusBridge::Environment raycastEnvironment;
        raycastEnvironment.currentSnapshot = [&pomodoro] { return RaycastFocusBridge::snapshotOf(pomodoro); };
        raycastEnvironment.defaults = defaults;
        raycastBridge = std::make_unique<RaycastFocusBridge>(std::move(raycastEnvironment));
        raycastBridge->prime();
        pomodoro.setRunningStateDidChange([bridge = raycastBridge.get()] { bridge->sync(); });
    }
    const auto forgetPomodoro = qScopeGuard([&pomodoroService] { pomodoroService = nullptr; });
    if (services.watchPomodoroRunning)
        services.watchPomodoroRunning([&pomodoro] { return pomodoro.pomodoroRunning(); });
    const auto unwatchPomodoro = qScopeGuard([&services] {
        if (services.watchPomodoroRunning) services.watchPomodoroRunning(nullptr);
    });
    if (pomodoroStateChangesWanted) {
        // The label counts down each second; the rest of the tray follows a published change.
        QObject::connect(&pomodoro, &PomodoroService::remainingChanged, &menuBar,
                         [&menuBar, clock] { menuBar.updateLabel(clock->now()); });
        QObject::connect(&pomodoro, &PomodoroService::published, &menuBar, [&menuBar] { menuBar.refresh(); });
    }
    // The store's context reaches the timer's next-event lookup and, through it, the session log.
    if (!startupEnvironment.hooks.setPomodoroContext) {
        startupEnvironment.hooks.setPomodoroContext = [&pomodoro](ModelContext* context) {
            pomodoro.setModelContext(context);
        };
    }
    if (!startupEnvironment.hooks.startPresencePublisher && services.presencePublisher) {
        startupEnvironment.hooks.startPresencePublisher = [&focusSync, &focusPresenceSink,
                                                           start = services.presencePublisher] {
            if (focusSync.sync()) start(&focusPresenceSink);
        };
    }
    // The focus blocks on the calendar drive the timer: made here so that
    // notification buttons are queued from the start, configured with the
    // store by an ordinary launch only (never in demo mode, a test run or on
    // the large debug store, which skip the hook).
    std::unique_ptr<SystemFocusBlockNotificationCenter> blockNotifications;
    if (notifications.center())
        blockNotifications =
            std::make_unique<SystemFocusBlockNotificationCenter>(*notifications.center(), clock);
    FocusBlockCoordinator::Environment blocksEnvironment;
    blocksEnvironment.clock = clock;
    blocksEnvironment.defaults = defaults;
    blocksEnvironment.center = &center;
    blocksEnvironment.notifications = blockNotifications.get();
    blocksEnvironment.calendar = [] { return GregorianCalendar::current(); };
    blocksEnvironment.focusLog = &focusSessionLog;
    FocusBlockCoordinator focusBlockCoordinator(std::move(blocksEnvironment), pomodoro);
    focusBlocks = &focusBlockCoordinator;
    const auto forgetFocusBlocks = qScopeGuard([&focusBlocks] { focusBlocks = nullptr; });
    if (auto* gui = qobject_cast<QGuiApplication*>(application))
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, &focusBlockCoordinator,
                         [&focusBlockCoordinator](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive)
                                 focusBlockCoordinator.applicationDidBecomeActive();
                         });
    std::unique_ptr<TaskChipActions> blockTaskActions;
    if (!startupEnvironment.hooks.configureFocusBlocks) {
        startupEnvironment.hooks.configureFocusBlocks =
            [&focusBlockCoordinator, &blockTaskActions, &center, clock, defaults,
             accounts = startupEnvironment.accounts](ModelContext* context,
                                                     const std::shared_ptr<CalendarRepository>& repository) {
                const auto connected = [accounts] {
                    const QStringList emails = accounts->accounts();
                    return QSet<QString>(emails.begin(), emails.end());
                };
                // A block's task is completed as a click on its chip would:
                // the status is recorded for Google and sent, and the task's
                // other blocks are asked about.
                blockTaskActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
                    .clock = clock,
                    .notificationCenter = &center,
                    .defaults = defaults,
                    .taskChanges = repository ? repository->taskChanges() : nullptr,
                    .postBlockPrompt =
                        [&center, connected](TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                                             const std::optional<QString>& excludingEventID,
                                             ModelContext& into, Date now) {
                            TaskBlockPrompts::post(kind == TaskChipActions::BlockPromptKind::completed
                                                       ? TaskBlockPrompts::Kind::completed
                                                       : TaskBlockPrompts::Kind::deleted,
                                                   chip.googleID, chip.listGoogleID, chip.title,
                                                   excludingEventID, into, now, connected(), center);
                        },
                    .openUrl = {},
                });
                FocusBlockCoordinator::Configuration configuration;
                configuration.context = context;
                configuration.repository = repository;
                configuration.connectedAccounts = connected;
                configuration.completeTask =
                    [context, actions = blockTaskActions.get()](const FocusBlockSnapshot& block) {
                        completeLinkedTask(
                            block, *context,
                            [context, actions](const TaskCalendarChip& chip, const QString& excluded) {
                                actions->toggleTaskChipCompletion(TaskChip::from(chip), *context, excluded);
                            });
                    };
                focusBlockCoordinator.configure(std::move(configuration));
            };
    }
    // The automation's one set of operations, handed the store by the
    // start-up once it is open; the timer they start is the one above.
    OrvuScripting::Environment scriptingEnvironment;
    scriptingEnvironment.clock = clock;
    scriptingEnvironment.defaults = defaults;
    scriptingEnvironment.center = &center;
    scriptingEnvironment.pomodoro = [&pomodoro] { return &pomodoro; };
    scriptingEnvironment.showMainWindow = [&delegate] { delegate.bringMainWindowToFront(); };
    if (demo) scriptingEnvironment.demoReferenceDate = DemoMode::referenceDate();
    GoogleRestRequester::Environment scriptingGoogle;
    scriptingGoogle.clock = clock;
    if (startupEnvironment.tokens)
        scriptingEnvironment.freeBusy =
            std::make_shared<FreeBusyService>(startupEnvironment.tokens, makeNetworkTransport(nullptr, clock),
                                              GoogleRequestTimeoutPolicy::foreground, scriptingGoogle);
    OrvuScripting scripting(std::move(scriptingEnvironment));
    if (!startupEnvironment.hooks.configureScripting)
        startupEnvironment.hooks.configureScripting =
            [&scripting](SyncManager* manager, const std::shared_ptr<ModelContainer>& container) {
                scripting.configure(manager, container);
            };
    // The automation on the session bus (when this process owns Orvu's
    // name) and the desktop entry's actions, over those operations.
    IntentEventBuffer intentBuffer;
    AutomationService automation(scripting,
                                 appAutomationEnvironment(
                                     clock, center, intentBuffer, notifications.center(),
                                     [&delegate](const QUrl& url) { delegate.handleOpenedURLs({url}); },
                                     [&syncManager] { return syncManager.repository(); }, demo));
    if (instance.role() == SingleInstance::Role::Primary) automation.install(QDBusConnection::sessionBus());
    automation.attach(instance);
    // The settings shared with the user's other computers through the focus
    // sync's folder, started by the start-up's settled step once that folder
    // is set up; an ordinary run only.
    std::unique_ptr<SettingsSyncLaunch> settingsSync;
    if (!demo && !sources.unitTestRun) {
        SettingsSyncLaunch::Environment sync;
        sync.defaults = defaults;
        sync.clock = clock;
        sync.keychain = makeSystemKeychain();
        sync.deviceID =
            FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform), *defaults).id;
        // Synced task-list colours and account names reach what shows them.
        sync.onChange = [&center, &services] {
            center.post(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
            if (const auto authentication = services.authentication ? services.authentication() : nullptr)
                authentication->loadDisplayNames();
        };
        settingsSync = std::make_unique<SettingsSyncLaunch>(std::move(sync));
        if (!startupEnvironment.hooks.startSettingsSync)
            startupEnvironment.hooks.startSettingsSync = [&settingsSync] { settingsSync->start(); };
        if (!startupEnvironment.hooks.syncSettingsNow)
            startupEnvironment.hooks.syncSettingsNow = [&settingsSync] { settingsSync->syncNow(); };
    }
    ServiceStartup startup(startupEnvironment);
    startedServices = &startup;
    // The timer and its session log let go of the store's context, the publisher stops and
    // the focus sync ends (writing its state) before that context goes with
    // the services.
    const auto endFocusCloudSync = qScopeGuard([&focusSync, &pomodoro, stop = services.presencePublisher] {
        pomodoro.setModelContext(nullptr);
        if (stop && focusSync.sync()) stop(nullptr);
        focusSync.stop();
    });
    maintenanceStartup = &startup;
    // Gone before the services are: a reschedule still finishing at quit
    // must not reach them.
    const auto forgetStartedServices = qScopeGuard([&startedServices] { startedServices = nullptr; });

    // The tray icon, shown as the policy says; a click opens its panel.
    StatusItemPolicy::Hooks policyHooks;
    policyHooks.state = [demo, defaults] {
        StatusItemState state;
        state.demoModeActive = demo;
        state.hasAccounts = hasAccountsExitStatus(*defaults) == 0;
        return state;
    };
    policyHooks.refreshMenuBar = menuBar.refreshHook();
    StatusItemPolicy statusItemPolicy(*defaults, std::move(policyHooks));
    TrayStatusIcon::Environment trayEnvironment;
    trayEnvironment.isInserted = [&statusItemPolicy] { return statusItemPolicy.configuration().isInserted; };
    trayEnvironment.toolTip = [&menuBar] { return menuBar.statusText(); };
    const GregorianCalendar trayCalendar =
        demo ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    trayEnvironment.dayOfMonth = [&menuBar, trayCalendar]() -> std::optional<int> {
        return trayCalendar.components(CalendarComponent::Day, menuBar.labelDate()).day;
    };
    trayEnvironment.bringMainWindowToFront = [&delegate] { delegate.bringMainWindowToFront(); };
    TrayStatusIcon tray(std::move(trayEnvironment));
    QObject::connect(&menuBar, &MenuBarManager::labelChanged, &tray, &TrayStatusIcon::refreshToolTip);
    QObject::connect(&menuBar, &MenuBarManager::labelDateChanged, &tray, &TrayStatusIcon::refreshIcon);
    DateIcon* datedIcon = services.datedIcon ? services.datedIcon() : nullptr;
    if (datedIcon) tray.followDatedIcon(*datedIcon);
    // The panel over the same model; its focus row reads and commands the timer.
    PomodoroServiceControl panelPomodoro(pomodoro);
    MenuBarMenu::Environment panelEnvironment;
    panelEnvironment.clock = clock;
    panelEnvironment.notifications = &center;
    panelEnvironment.calendar = trayCalendar;
    panelEnvironment.timeDisplayMode = [defaults] { return TimeDisplayModes::current(*defaults); };
    panelEnvironment.panelEvents = [&menuBar] { return menuBar.panelEvents(); };
    panelEnvironment.statusText = [&menuBar] { return menuBar.statusText(); };
    panelEnvironment.updateLabel = [&menuBar](Date now) { menuBar.updateLabel(now); };
    panelEnvironment.bringMainWindowToFront = [&delegate] { delegate.bringMainWindowToFront(); };
    panelEnvironment.openSettingsWindow = [&delegate](const QString& tab) {
        delegate.openSettingsWindow(tab);
    };
    panelEnvironment.quit = [&delegate] { delegate.requestQuit(); };
    panelEnvironment.recordActiveDay = services.delegate.recordActiveDay;
    panelEnvironment.hasMeetingApplication = &hasMeetingApplication;
    panelEnvironment.colorScheme = [demo, defaults, desktopScheme] {
        return demo ? ColorScheme::light
                    : ContentView::resolvedColorScheme(*defaults, desktopScheme->isDark());
    };
    panelEnvironment.mainContext = [&startup] { return startup.mainContext(); };
    panelEnvironment.pomodoro = &panelPomodoro;
    panelEnvironment.quickAdd.clock = clock;
    panelEnvironment.quickAdd.writeReadiness = scripting.writeReadiness();
    panelEnvironment.quickAdd.defaults = defaults;
    panelEnvironment.quickAdd.makeModel =
        MenuBarQuickAddView::editorModelFactory([&startup] { return startup.repository(); },
                                                [clock, defaults, &center] {
                                                    EventEditorModel::Environment editor;
                                                    editor.clock = clock;
                                                    editor.defaults = defaults;
                                                    editor.notificationCenter = &center;
                                                    return editor;
                                                });
    if (demo)
        panelEnvironment.quickAdd.demoReferenceDate = [] {
            return std::optional<Date>(DemoMode::referenceDate());
        };
    // A windowless run (no QApplication) has neither tray nor panel.
    std::unique_ptr<MenuBarMenu> panel;
    if (qobject_cast<QApplication*>(application)) {
        panel = std::make_unique<MenuBarMenu>(
            [&openedStore]() -> std::shared_ptr<ModelContainer> {
                if (!openedStore || openedStore->state() != AppBootstrap::State::ready) return nullptr;
                return openedStore->container();
            },
            std::move(panelEnvironment));
        QObject::connect(&tray, &TrayStatusIcon::panelRequested, panel.get(), [&panel, &tray] {
            if (panel->isOpen())
                panel->close();
            else
                panel->open(tray.iconGeometry());
        });
    }
    QObject::connect(defaults.get(), &UserDefaults::changed, &tray, [&tray](const QString& key) {
        if (key == u"showMenuBarExtra" || key == u"menuBarShowDate" || key == u"menuBarShowCountdown" ||
            key.startsWith(u"orvu.onboarding."))
            tray.apply();
    });
    tray.apply();

    QObject::connect(&bootstrap, &AppBootstrap::stateChanged, &startup, [&bootstrap, &startup] {
        if (bootstrap.state() == AppBootstrap::State::ready) startup.startServices(bootstrap.container());
        if (bootstrap.state() == AppBootstrap::State::failed) startup.stopServices();
    });
    // A store given up lets the automation go back to waiting for one.
    QObject::connect(&bootstrap, &AppBootstrap::stateChanged, &startup, [&bootstrap, &scripting] {
        if (bootstrap.state() == AppBootstrap::State::failed) scripting.reset();
    });

    // The run's responsiveness recorder, on the monotonic time the
    // performance probe reads, with its report in the report window. Nothing
    // here starts a recording.
    ResponsivenessRecorder::Environment recorderEnvironment;
    recorderEnvironment.isApplicationActive = [] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    ResponsivenessRecorder responsivenessRecorder(std::move(recorderEnvironment));
    responsivenessRecorder.setSessionDescription(
        QStringLiteral("Orvu %1 · Qt %2")
            .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion())));
    ResponsivenessReportWindow::install(responsivenessRecorder);

    ApplicationContext context{options,
                               demo,
                               clock,
                               defaults,
                               center,
                               bootstrap,
                               syncManager,
                               startup,
                               delegate,
                               services.authentication ? services.authentication() : nullptr,
                               &popovers,
                               services.meetingSignIns ? services.meetingSignIns() : nullptr,
                               services.onboarding ? &*services.onboarding : nullptr};
    context.menuBar = &menuBar;
    context.colorScheme = desktopScheme;
    context.datedIcon = datedIcon;
    // The settings window's panes, over the services made above.
    SettingsPaneServices paneServices;
    paneServices.defaults = defaults;
    paneServices.container = [&openedStore]() -> std::shared_ptr<ModelContainer> {
        if (!openedStore || openedStore->state() != AppBootstrap::State::ready) return nullptr;
        return openedStore->container();
    };
    paneServices.authentication = context.authentication;
    paneServices.notifications = &center;
    paneServices.dataMaintenance = &dataMaintenance;
    paneServices.syncManager = &syncManager;
    paneServices.syncedSettings = [&settingsSync]() -> SyncedSettings* {
        return settingsSync ? settingsSync->syncedSettings() : nullptr;
    };
    // The widgets' appearance file follows the appearance keys and the clock
    // preference on its own (the exporter and the post-sync maintenance watch
    // them), so the panes ask for no export of their own here.
    paneServices.clock = clock;
    paneServices.refreshMenuBar = menuBar.refreshHook();
    // The General pane's services.
    if (!demo && !sources.unitTestRun) {
        paneServices.autostartEnabled = [] { return AutostartEntry().isEnabled(); };
        // A choice made here answers the one-time question too, so it is never asked over it.
        paneServices.setAutostartEnabled = [defaults](bool on) {
            if (!AutostartEntry().setEnabled(on)) return false;
            defaults->set(QString::fromLatin1(AutostartEntry::kAskedKey), true);
            return true;
        };
    }
    paneServices.consents = services.onboarding ? services.onboarding->consents : nullptr;
    // No crash-reporting or analytics client is part of this build: their
    // switches stay hidden.
    paneServices.privacyPolicy = QUrl(QString::fromLatin1(app_build::privacyURL));

    // The Calendars pane's services.
    paneServices.requestReschedule =
        [service = std::weak_ptr<NotificationService>(notifications.service())](bool reconcileInvitations) {
            if (const auto notifications = service.lock())
                notifications->requestReschedule(reconcileInvitations);
        };

    // The Notifications pane's services.
    paneServices.notificationService = notifications.service();
    if (DesktopNotificationCenter* notificationCenter = notifications.center())
        paneServices.hasNotificationServer = [notificationCenter] { return notificationCenter->hasServer(); };

    // The Focus pane's services.
    paneServices.pomodoro = &pomodoro;
    paneServices.focusLog = &focusSessionLog;
    paneServices.requestFocusWidgetExport = [&focusWidgetExporter] { focusWidgetExporter.scheduleExport(); };
    paneServices.focusSync = &focusSync;
    // A demo or a test run keeps away from the desktop's keyring and hooks.
    if (!demo && !sources.unitTestRun) paneServices.focusSyncKeychain = makeSystemKeychain();
    paneServices.systemFocus = systemFocus.get();

    // The Accounts pane's services.
    paneServices.forgetAccountRooms =
        [rooms = std::make_shared<DirectoryRoomCache>(defaults, clock, nullptr)](const QString& account) {
            rooms->clear(account);
        };

    fillSettingsPanes(settings.environment(), paneServices);
    context.responsivenessRecorder = &responsivenessRecorder;
    context.dataMaintenance = &dataMaintenance;
    context.refreshMaintenanceSnapshot = refreshMaintenanceSnapshot;
    context.isTrayIconShown = [&tray] { return tray.isShown(); };
    context.notificationService = notifications.service();
    context.pomodoro = &pomodoro;
    context.focusLog = &focusSessionLog;
    context.focusBlocks = &focusBlockCoordinator;
    context.intentBuffer = &intentBuffer;
    if (intentHostsWanted) connectAppIntentHosts(context.authentication, &pomodoro);
    const auto disconnectIntentHosts = qScopeGuard([intentHostsWanted] {
        if (intentHostsWanted) disconnectAppIntentHosts();
    });
    context.scripting = &scripting;
    // "Run in the background at login" is asked once, over the main window,
    // when the windows say it is due.
    if (!options.background && !demo && !sources.unitTestRun && !options.uiTesting)
        context.offerAutostart = [defaults](QWidget* window) {
            AutostartEntry().offerOnceWithQuestion(defaults, window);
        };
    // A background run (the login's autostart) makes its windows only when
    // a later launch, the tray or a notification asks for the main window.
    std::unique_ptr<QObject> windows;
    NotificationCenter::Token windowsOnRequest;
    if (!options.background) {
        windows = windowFactory ? windowFactory(context) : nullptr;
    } else {
        windowsOnRequest =
            center.addObserver(QStringLiteral("orvu.showMainWindow"), [&](const Notification&) {
                if (windows || !windowFactory) return;
                windows = windowFactory(context);
                delegate.bringMainWindowToFront();
            });
    }

    // The windows leaving the screen (hidden, minimised, closed to the tray):
    // what follows the store in the background is brought up to date.
    std::unique_ptr<SceneBackgroundMonitor> background;
    if (services.movedToBackground && qobject_cast<QGuiApplication*>(application)) {
        background = std::make_unique<SceneBackgroundMonitor>();
        QObject::connect(background.get(), &SceneBackgroundMonitor::movedToBackground, &bootstrap,
                         [&bootstrap, moved = services.movedToBackground] {
                             if (bootstrap.state() == AppBootstrap::State::ready)
                                 moved(bootstrap.container());
                         });
    }

    delegate.finishLaunching();
    notifications.start();
    // This launch's own URLs and files, once the event loop runs.
    if (!options.targets.isEmpty()) {
        const QList<QUrl> targets = options.targets;
        QTimer::singleShot(0, &delegate, [&delegate, targets] { delegate.handleOpenedURLs(targets); });
    }
    static_cast<void>(bootstrap.start());

    // Quitting: the sync loop stops and the store closes while the event loop
    // can still deliver their last work.
    QObject::connect(application, &QCoreApplication::aboutToQuit, &syncManager,
                     [&syncManager] { syncManager.stopSyncLoop(); });

    const int status = QCoreApplication::exec();
    windows.reset();
    syncManager.stopSyncLoop();
    syncManager.attach(nullptr);
    if (keyMonitor) application->removeEventFilter(keyMonitor.get());
    return status;
}

}  // namespace orvu
