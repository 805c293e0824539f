#pragma once

#include <QtWidgets/QApplication>
#include <memory>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"

namespace orvu {
class DataMaintenanceController;
class FocusSessionLog;
class PomodoroService;
class PopoverRegistry;
class DesktopColorScheme;
}  // namespace orvu

namespace orvu::test {

// The demo store, made with `clock` on the bootstrap's worker.
inline AppBootstrap::ContainerFactory demoContainer(std::shared_ptr<Clock> clock) {
    return [clock = std::move(clock)] { return CalendarDemoFixtures::makeContainer(*clock); };
}

// The start-up of a signed-out demo-mode unit-test run: no token, no account.
inline ServiceStartupEnvironment signedOutDemoStartup(std::shared_ptr<Clock> clock,
                                                      std::shared_ptr<UserDefaults> defaults) {
    ServiceStartupEnvironment environment;
    environment.clock = std::move(clock);
    environment.defaults = std::move(defaults);
    environment.tokens = std::make_shared<NoTokens>();
    environment.accounts = std::make_shared<NoAccounts>();
    environment.unitTestRun = true;
    environment.demoModeEnabled = true;
    return environment;
}

// The application with its main-window scene, composed as runApplication()
// composes it (sync manager, store bootstrap, start-up that follows the
// bootstrap, delegate, scene), for tests that drive the real window over a
// real store. compose() opens the store; release() takes it all down, the
// sync loop first.
struct AppComposition {
    // The process's one centre, as in the application: the windows, the
    // store's repository and the views that post or listen there themselves
    // all meet on it.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    CommandLineOptions options;
    std::unique_ptr<SyncManager> syncManager;
    std::unique_ptr<AppBootstrap> bootstrap;
    std::unique_ptr<ServiceStartup> startup;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<MainWindowScene> scene;
    // Handed to the windows as the context's autostart question (empty: never asked).
    std::function<void(QWidget*)> offerAutostart;
    // The data operations the windows show, and what reads the launch's
    // snapshots into them (both absent: none, as before a launch wires them).
    DataMaintenanceController* dataMaintenance = nullptr;
    std::function<void()> refreshMaintenanceSnapshot;
    // Whether the windows run as a demo run's do (the context's demo flag).
    bool demoMode = false;
    // Every window inside its screen, frame included, as the application
    // keeps them: asked for by the tests of where windows open (the others
    // give their windows the sizes they need on the test's screen).
    bool fitsWindowsToScreen = false;
    std::unique_ptr<WindowScreenFit> screenFit;
    // The focus timer and its log the windows show (absent: none, as in a
    // run without the timer's service); they outlive the scene.
    PomodoroService* pomodoro = nullptr;
    FocusSessionLog* focusLog = nullptr;
    // The desktop's scheme the windows follow under "Auto" (absent: light).
    DesktopColorScheme* colorScheme = nullptr;
    // The open popovers, which a test's shortcut key monitor asks first on
    // Escape as the launch's does (absent: the windows keep a registry of
    // their own).
    PopoverRegistry* popovers = nullptr;
    // The application's notification and travel-time services the windows
    // use (none: a window plans no travel and has no location access).
    std::shared_ptr<NotificationService> notificationService;
    std::shared_ptr<TravelTimeService> travelTime;

    // The services without any window: the sync manager (whose connectivity
    // answers `online`), the bootstrap over `makeContainer` and the start-up
    // that starts on a ready store and stops on a failed one. `environment`'s
    // sync manager is filled in here. Nothing is opened: the caller adds its
    // delegate, context and scene, then starts the bootstrap.
    void composeServices(AppBootstrap::ContainerFactory makeContainer, ServiceStartupEnvironment environment,
                         bool online = false) {
        SyncManager::Environment sync;
        sync.clock = environment.clock;
        sync.defaults = environment.defaults;
        sync.connectivity = [online] { return online; };
        syncManager = std::make_unique<SyncManager>(sync);
        AppBootstrap::Hooks hooks;
        hooks.clock = environment.clock;
        hooks.defaults = environment.defaults;
        bootstrap = std::make_unique<AppBootstrap>(std::move(makeContainer), hooks);
        environment.syncManager = syncManager.get();
        startup = std::make_unique<ServiceStartup>(std::move(environment));
        QObject::connect(bootstrap.get(), &AppBootstrap::stateChanged, startup.get(), [this] {
            if (bootstrap->state() == AppBootstrap::State::ready)
                startup->startServices(bootstrap->container());
            if (bootstrap->state() == AppBootstrap::State::failed) startup->stopServices();
        });
    }

    // composeServices(), then the delegate, context and scene, and the store
    // is opened. `startup`'s clock and defaults serve them all. With
    // `onboarding` the scene shows the onboarding as the application does.
    void compose(AppBootstrap::ContainerFactory makeContainer, ServiceStartupEnvironment environment,
                 std::shared_ptr<AuthenticationService> authentication = nullptr, bool online = false,
                 const OnboardingServices* onboarding = nullptr) {
        const std::shared_ptr<Clock> clock = environment.clock;
        const std::shared_ptr<UserDefaults> defaults = environment.defaults;
        if (fitsWindowsToScreen && !screenFit) screenFit = std::make_unique<WindowScreenFit>(*qApp);
        composeServices(std::move(makeContainer), std::move(environment), online);
        delegate = std::make_unique<AppDelegate>(clock, center);
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{options, demoMode, clock, defaults, center, *bootstrap, *syncManager, *startup,
                               *delegate, std::move(authentication), nullptr, nullptr, onboarding});
        context->offerAutostart = offerAutostart;
        context->dataMaintenance = dataMaintenance;
        context->colorScheme = colorScheme;
        context->refreshMaintenanceSnapshot = refreshMaintenanceSnapshot;
        context->pomodoro = pomodoro;
        context->focusLog = focusLog;
        context->popovers = popovers;
        context->notificationService = notificationService;
        context->travelTime = travelTime;
        scene = std::make_unique<MainWindowScene>(*context);
        run(bootstrap->start());
    }

    void release() {
        if (!syncManager) return;
        QApplication::setActiveWindow(nullptr);
        syncManager->stopSyncLoop();
        spinUntil([this] { return !syncManager->isSyncing(); });
        scene.reset();
        screenFit.reset();
        syncManager->attach(nullptr);
        startup.reset();
        bootstrap.reset();
    }

    MainWindow& window() const { return *scene->window(); }
};

}  // namespace orvu::test
