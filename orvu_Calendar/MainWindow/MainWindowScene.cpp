/*
 * Builds the calendar's main window and keeps it in step with the app's startup. The constructor
 * wires the clipboard and the notification handlers, makes the window, then follows the bootstrap
 * state, once directly and again on each stateChanged. Loading and failure are shown in the window
 * itself; a ready store is attached to it, and a ContentView then drives it through callbacks. The
 * content holds a bare pointer to the window, and the window gets bare pointers to the clipboard
 * and intent buffer, so teardown must run from content to window to those two.
 */
#include "orvu_Calendar/MainWindow/MainWindowScene.h"

#include <exception>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/App/AppDelegateHandlers.h"
#include "orvu_Calendar/App/CommandLine.h"
#include "orvu_Calendar/App/RunModes.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/MainWindow/ContentView.h"
#include "orvu_Calendar/MainWindow/IntentEventBuffer.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Shared/MainWindowSizing.h"

namespace orvu {

namespace {

// An exception_ptr can be read only by throwing it again, hence the catch blocks. A null pointer,
// or something thrown that is not a std::exception, gives an empty text.
QString describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return {};
    }
}

}  // namespace

// The context is kept by reference and must outlive the scene. followBootstrap() uses m_window, so
// the window is made before the signal is connected; the direct call at the end picks up a state
// reached before the scene listened.
MainWindowScene::MainWindowScene(ApplicationContext& context, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_clipboard(std::make_unique<EventClipboard>()),
      m_intentBuffer(std::make_unique<IntentEventBuffer>()) {
    m_context.delegate.setEventClipboard(m_clipboard.get());

    MainWindowHandlers::Hooks hooks;
    // Read from the context at each call, so a later switch of demo mode is seen, unlike the
    // copies makeWindow() takes.
    hooks.isDemoModeActive = [this] { return m_context.demoModeEnabled; };
    hooks.isQuietLaunch = [] { return isQuietLaunch(); };
    hooks.resetAndRestartBootstrap = [this] { static_cast<void>(m_context.bootstrap.resetAndRestart()); };
    m_handlers = std::make_unique<MainWindowHandlers>(std::move(hooks));
    m_handlers->install(m_context.notifications, *m_context.defaults, NetworkMonitor::shared());

    makeWindow();
    connect(&m_context.bootstrap, &AppBootstrap::stateChanged, this, [this] { followBootstrap(); });
    followBootstrap();
}

MainWindowScene::~MainWindowScene() {
    m_content.reset();
    m_window.reset();
    // The delegate lets go of the clipboard here, before the member itself is destroyed after this
    // body.
    m_context.delegate.setEventClipboard(nullptr);
}

WindowFactory MainWindowScene::factory() {
    return [](ApplicationContext& context) -> std::unique_ptr<QObject> {
        return std::make_unique<MainWindowScene>(context);
    };
}

void MainWindowScene::makeWindow() {
    MainWindow::Environment environment;
    environment.clock = m_context.clock;
    environment.defaults = m_context.defaults;
    environment.notifications = &m_context.notifications;
    environment.delegate = &m_context.delegate;
    environment.syncManager = &m_context.syncManager;
    environment.clipboard = m_clipboard.get();
    environment.intentBuffer = m_intentBuffer.get();
    environment.demoModeActive = m_context.demoModeEnabled;
    environment.quietLaunch = isQuietLaunch();
    // The demo's frozen day is a Warsaw day.
    environment.calendar =
        m_context.demoModeEnabled ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    std::shared_ptr<UserDefaults> defaults = m_context.defaults;
    const bool demo = m_context.demoModeEnabled;
    // Reads the defaults anew at each call, so a changed account list shows without a new window;
    // whether the demo's list is used is fixed when the window is made.
    environment.accounts = [defaults, demo] {
        if (demo) {
            QStringList emails;
            for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                emails.append(profile.email);
            return emails;
        }
        QStringList emails;
        for (const QVariant& account : defaults->array(QStringLiteral("accounts")).value_or(QVariantList()))
            emails.append(account.toString());
        return emails;
    };
    environment.isWorkspaceAccount = [defaults, demo](const QString& account) {
        if (demo) return false;
        GoogleAccountRegistry registry;
        registry.loadMap(*defaults, GoogleAccountRegistry::Map::workspaceDomains);
        // An account with no stored domain, or one of blanks, does not count as a workspace
        // account.
        return !registry.workspaceDomains.value(account).trimmed().isEmpty();
    };
    m_window = std::make_unique<MainWindow>(std::move(environment));
    m_window->resize(kDefaultSize);
    MainWindowModeConfigurator::centerWindowOnScreen(m_window.get());
    m_window->show();
}

void MainWindowScene::followBootstrap() {
    AppBootstrap& bootstrap = m_context.bootstrap;
    switch (bootstrap.state()) {
        case AppBootstrap::State::loading:
            // With content already in place, a reload leaves it showing instead of the opening
            // view.
            if (!m_content) m_window->showOpening();
            return;
        case AppBootstrap::State::failed:
            // The content goes but the window stays to show the error. The retry closure refers to
            // the context's bootstrap, not to a local, so it can run long after this return.
            m_content.reset();
            m_window->showLaunchError(describe(bootstrap.error()),
                                      [&bootstrap] { static_cast<void>(bootstrap.resetAndRestart()); });
            return;
        case AppBootstrap::State::ready:
            break;
    }
    // A store opened again (demo mode entered or left) gets a fresh window.
    if (m_window->hasStore() && m_window->store().container != bootstrap.container()) {
        // Content first, as its callbacks point at the window about to go.
        m_content.reset();
        m_window.reset();
        makeWindow();
    }
    if (!m_window->hasStore()) {
        MainWindow::Store store;
        store.container = bootstrap.container();
        store.mainContext = m_context.startup.mainContext();
        ServiceStartup* startup = &m_context.startup;
        store.makeRepository = [startup] { return startup->repository(); };
        m_window->attachStore(std::move(store));
    }
    // Null on the first ready state, after a failure and after the window was remade; a repeated
    // ready state with the same container changes nothing.
    if (!m_content) {
        ContentView::Environment environment;
        environment.clock = m_context.clock;
        environment.defaults = m_context.defaults;
        environment.notifications = &m_context.notifications;
        environment.syncManager = &m_context.syncManager;
        std::shared_ptr<UserDefaults> defaults = m_context.defaults;
        environment.hasAccounts = [defaults] { return hasAccountsExitStatus(*defaults) == 0; };
        environment.demoModeActive = m_context.demoModeEnabled;
        environment.unitTestRun = isRunningUnitTests();
        environment.storePath = LargeDatasetSeeder::storeURL();
        MainWindow* window = m_window.get();
        ContentView::Window host;
        host.widget = window;
        host.setTheme = [window](const AppTheme& theme) { window->setTheme(theme); };
        host.showCalendar = [window] { window->showCalendar(); };
        host.showOnboarding = [window](QWidget* view) { window->showOnboarding(view); };
        m_content = std::make_unique<ContentView>(std::move(environment), std::move(host));
        m_content->launchTask();
    }
}

}  // namespace orvu
