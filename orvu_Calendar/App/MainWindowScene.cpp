#include "orvu_Calendar/App/MainWindowScene.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>
#include <exception>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/App/DesktopWidgetsLauncher.h"
#include "orvu_Calendar/App/IdleHeapTrim.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/MainWindow/ContentView.h"
#include "orvu_Calendar/MainWindow/DeveloperConfirmations.h"
#include "orvu_Calendar/MainWindow/LargeDatasetDebugLaunchView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/Menu/DeveloperMenu.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowPages.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/AppDelegateHandlers.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/MeetingSignIns.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Runtime/StoreRecovery.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Shared/MainWindowSizing.h"
#include "orvu_Calendar/Sidebars/AccountConnectFlow.h"

namespace orvu {

namespace {

// What the launch page says of the failure: a sentence for the user, never
// the error's own text (a store path, SQLite's words, a kind's code name);
// the log keeps that.
QString describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const StoreStillClosingError& stillClosing) {
        return QString::fromUtf8(stillClosing.what());
    } catch (const std::exception& exception) {
        qCWarning(log::category("Launch")).noquote()
            << "Opening the calendar data failed:" << log::privateValue(QString::fromUtf8(exception.what()));
    } catch (...) {
        qCWarning(log::category("Launch")) << "Opening the calendar data failed with an unknown error";
    }
    return AppError::userSentence(error);
}

}  // namespace

MainWindowScene::MainWindowScene(ApplicationContext& context, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_clipboard(std::make_unique<EventClipboard>()),
      m_intentBuffer(context.intentBuffer ? nullptr : std::make_unique<IntentEventBuffer>()) {
    m_context.delegate.setEventClipboard(m_clipboard.get());

    MainWindowHandlers::Hooks hooks;
    hooks.isDemoModeActive = [this] { return m_context.demoModeEnabled; };
    hooks.isQuietLaunch = [] { return isQuietLaunch(); };
    hooks.resetAndRestartBootstrap = [this] { static_cast<void>(m_context.bootstrap.resetAndRestart()); };
    hooks.refreshMaintenanceSnapshot = [this] { refreshMaintenanceSnapshot(); };
    m_handlers = std::make_unique<MainWindowHandlers>(std::move(hooks));
    m_handlers->install(m_context.notifications, *m_context.defaults, NetworkMonitor::shared());
    // Signing in or out changes whether data operations may run.
    if (m_context.authentication)
        connect(m_context.authentication.get(), &AuthenticationService::accountsChanged, this,
                [this] { refreshMaintenanceSnapshot(); });

    AccountConnectFlow::Dependencies signIn;
    signIn.authentication = m_context.authentication;
    signIn.syncManager = &m_context.syncManager;
    signIn.window = [this]() -> QWidget* { return m_window.get(); };
    m_connectFlow = std::make_unique<AccountConnectFlow>(std::move(signIn));

    makeDeveloperController();
    makeOnboarding();
    makeWindow();
    refreshMaintenanceSnapshot();
    connect(&m_context.bootstrap, &AppBootstrap::stateChanged, this, [this] {
        refreshMaintenanceSnapshot();
        followBootstrap();
    });
    followBootstrap();
}

MainWindowScene::~MainWindowScene() {
    m_connectFlow.reset();
    m_content.reset();
    delete m_onboardingView.data();
    m_window.reset();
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
    environment.isTrayIconShown = m_context.isTrayIconShown;
    environment.notificationService = m_context.notificationService;
    environment.travelTime = m_context.travelTime;
    environment.pomodoro = m_context.pomodoro;
    environment.focusLog = m_context.focusLog;
    environment.focusBlocks = m_context.focusBlocks;
    environment.syncManager = &m_context.syncManager;
    environment.dataMaintenance = m_context.dataMaintenance;
    environment.clipboard = m_clipboard.get();
    environment.intentBuffer = &intentBuffer();
    environment.demoModeActive = m_context.demoModeEnabled;
    environment.demoFocusPlan = m_context.options.demoFocusPlan;
    environment.popovers = m_context.popovers;
    environment.quietLaunch = isQuietLaunch();
    // The demo's frozen day is a Warsaw day.
    environment.calendar =
        m_context.demoModeEnabled ? CalendarDemoFixtures::demoCalendar() : GregorianCalendar::current();
    // The accounts and what Google told of them come from the account
    // service, the demo's in demo mode; without one, from what was stored.
    std::shared_ptr<UserDefaults> defaults = m_context.defaults;
    if (const std::shared_ptr<AuthenticationService> authentication = m_context.authentication) {
        const std::weak_ptr<AuthenticationService> service = authentication;
        environment.accounts = [service] {
            const auto held = service.lock();
            return held ? held->accounts() : QStringList();
        };
        environment.isWorkspaceAccount = [service](const QString& account) {
            const auto held = service.lock();
            return held && held->isWorkspaceAccount(account);
        };
        environment.accountDisplayName = [service](const QString& account) {
            const auto held = service.lock();
            return held ? held->displayName(account) : account;
        };
    } else {
        const bool demo = m_context.demoModeEnabled;
        environment.accounts = [defaults, demo] {
            QStringList emails;
            if (demo) {
                for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                    emails.append(profile.email);
                return emails;
            }
            for (const QVariant& account :
                 defaults->array(QStringLiteral("accounts")).value_or(QVariantList()))
                emails.append(account.toString());
            return emails;
        };
        environment.isWorkspaceAccount = [defaults](const QString& account) {
            GoogleAccountRegistry registry;
            registry.loadMap(*defaults, GoogleAccountRegistry::Map::workspaceDomains);
            return !registry.workspaceDomains.value(account).trimmed().isEmpty();
        };
        environment.accountDisplayName = [defaults, demo](const QString& account) {
            if (demo) {
                for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                    if (profile.email == account) return profile.displayName;
                return account;
            }
            const auto names =
                GoogleAccountRegistry::readMap(*defaults, GoogleAccountRegistry::Map::displayNames);
            const QString name = names ? names->value(account) : QString();
            return name.isEmpty() ? account : name;
        };
    }
    // The About window: the plain icon of the stored style, in its light or dark drawing.
    if (DateIcon* icon = m_context.datedIcon)
        environment.appIcon = [icon](bool dark) { return icon->plainIconImage(std::nullopt, dark); };
    if (DesktopColorScheme* scheme = m_context.colorScheme)
        environment.systemIsDark = [scheme] { return scheme->isDark(); };
    AppDelegate& delegate = m_context.delegate;
    environment.hooks.openSettingsWindow = [&delegate](const QString& tab) {
        delegate.openSettingsWindow(tab);
    };
    if (const std::optional<QString> widgets = DesktopWidgetsLauncher::findProgram()) {
        // The gallery opens centred on the main window.
        environment.hooks.openDesktopWidgets = [program = *widgets, &delegate] {
            std::optional<QRect> over;
            if (const QWidget* window = delegate.mainWindow(); window && window->isVisible())
                over = WindowScreenFit::frameGeometry(window);
            return DesktopWidgetsLauncher::openGallery(program, over);
        };
    }
    AccountConnectFlow* connectFlow = m_connectFlow.get();
    environment.hooks.connectAccount = [connectFlow] { connectFlow->connectAccount(); };
    // The reconnect banner's sign-in is the connect flow's, with its
    // waiting dialog; its outcome is the flow's to say.
    if (m_context.authentication && !m_context.demoModeEnabled) {
        environment.hooks.reconnectAccount =
            [flow = QPointer<AccountConnectFlow>(connectFlow)](std::function<void()> finished) {
                if (!flow) return finished();
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = QObject::connect(flow, &AccountConnectFlow::finished, flow,
                                         [once, finished = std::move(finished)] {
                                             QObject::disconnect(*once);
                                             finished();
                                         });
                flow->connectAccount();
            };
    }
    if (m_context.meetingSignIns) {
        environment.hooks.connectZoom = m_context.meetingSignIns->connectZoom();
        environment.hooks.connectMicrosoft = m_context.meetingSignIns->connectMicrosoft();
    }
    environment.responsivenessRecorder = m_context.responsivenessRecorder;
    if (ResponsivenessRecorder* recorder = m_context.responsivenessRecorder) {
        environment.hooks.recordAction = [recorder](const QString& action) {
            recorder->recordAction(action);
        };
        environment.hooks.recordQuery = [recorder](const QString& surface,
                                                   const CalendarEventReader::Result& result,
                                                   const CalendarEventReader::Request& request, bool cached) {
            recorder->recordQuery(surface, result, request, cached);
        };
    }
    m_window = std::make_unique<MainWindow>(std::move(environment));
    // A new user's first launch opens straight on the welcome card's size.
    const bool welcomeCard = m_onboardingModel && m_onboardingModel->isPresented() &&
                             m_onboardingModel->currentStep() == OnboardingStep::welcome &&
                             !m_context.demoModeEnabled && !m_context.options.uiTesting &&
                             !isRunningUnitTests();
    m_window->resize(welcomeCard ? ContentView::kSetupContentSize : kDefaultSize);
    MainWindowModeConfigurator::openOnScreen(m_window.get());
    new IdleHeapTrim(m_window.get());
    installDeveloperSurfaces();
    m_window->show();
    // Shown, the window knows its frame: fitted once more with it.
    MainWindowModeConfigurator::openOnScreen(m_window.get());
}

void MainWindowScene::makeDeveloperController() {
    DeveloperMenuController::Environment developer;
    developer.clock = m_context.clock;
    if (const OnboardingServices* services = m_context.onboarding; services && services->diagnostics) {
        Diagnostics* diagnostics = services->diagnostics;
        developer.isCrashReportingRunning = [diagnostics] { return diagnostics->isRunning(); };
    }
    developer.storePath = LargeDatasetSeeder::storeURL();
    m_developer = std::make_unique<DeveloperMenuController>(std::move(developer));
}

// The confirmations follow the controller in every build; the menu that
// asks for them comes only with the developer menu switched on.
void MainWindowScene::installDeveloperSurfaces() {
    new DeveloperConfirmations(*m_developer, m_window.get(), m_window.get());
    if (!m_context.developerMenu) return;
    DeveloperMenu::Environment menu;
    menu.controller = m_developer.get();
    menu.center = &m_context.notifications;
    if (ResponsivenessRecorder* recorder = m_context.responsivenessRecorder) {
        menu.startResponsivenessRecording = [recorder] { recorder->start(); };
        menu.stopResponsivenessRecording = [recorder] { recorder->stop(true); };
        menu.showResponsivenessReport = [recorder] { recorder->showReport(); };
        menu.responsivenessRecorder = recorder;
    }
    new DeveloperMenu(m_window->menuBar(), std::move(menu), m_window.get());
}

void MainWindowScene::makeOnboarding() {
    if (!m_context.onboarding) return;
    const bool hadAccount = m_context.authentication ? !m_context.authentication->accounts().isEmpty()
                                                     : hasAccountsExitStatus(*m_context.defaults) == 0;
    m_onboardingModel = std::make_unique<OnboardingFlowModel>(
        m_context.defaults, StatusItemPolicy::kPersonalizedOnboardingVersion, hadAccount,
        m_context.onboarding->analytics, m_context.demoModeEnabled);
    // Decided before the first paint: a calendar kept from earlier runs with
    // its account is no first run.
    const QString storePath = m_context.startup.storePath();
    if (hadAccount && m_onboardingModel->isPresented() &&
        m_onboardingModel->launchReason() == OnboardingLaunchReason::newUser && !storePath.isEmpty() &&
        QFileInfo(storePath).isFile())
        m_onboardingModel->complete();
    m_onboardingSession = std::make_unique<OnboardingPersonalizationSession>(*m_context.defaults);
    if (m_context.followOnboardingInTray)
        m_context.followOnboardingInTray(*m_onboardingModel, *m_onboardingSession);
    // What the window shows and its size follow the step.
    const auto refresh = [this] {
        if (m_content)
            m_content->refresh();
        else if (m_window && m_context.bootstrap.state() == AppBootstrap::State::loading)
            followBootstrap();
        offerAutostartWhenDue();
    };
    connect(m_onboardingModel.get(), &OnboardingFlowModel::isPresentedChanged, this, refresh);
    connect(m_onboardingModel.get(), &OnboardingFlowModel::isPresentedChanged, this,
            [this] { refreshMaintenanceSnapshot(); });
    connect(m_onboardingModel.get(), &OnboardingFlowModel::currentStepChanged, this, refresh);
}

ContentView::OnboardingHooks MainWindowScene::onboardingHooks() {
    ContentView::OnboardingHooks hooks;
    OnboardingFlowModel* model = m_onboardingModel.get();
    if (!model) return hooks;
    hooks.isPresented = [model] { return model->isPresented(); };
    hooks.isOverCalendar = [model] { return OnboardingFlowView::isOverCalendar(model->currentStep()); };
    hooks.firstRunPreferencesPending = [model] { return model->firstRunPreferencesPending(); };
    hooks.presentReadyStep = [model] { model->present(OnboardingStep::ready); };
    // The developer replay is not part of this build: the hook stays empty.
    hooks.makeView = [this, model]() -> QWidget* {
        if (m_onboardingView) return m_onboardingView.data();
        MainWindow* window = m_window.get();
        OnboardingFlowView::Environment environment;
        environment.model = model;
        environment.analytics = m_context.onboarding->analytics;
        environment.clock = m_context.clock;
        // Made while the root content is built, before it can be asked.
        environment.theme = m_content ? m_content->theme() : onboardingTheme();
        OnboardingFlowPageServices pages;
        pages.model = model;
        pages.clock = m_context.clock;
        pages.defaults = m_context.defaults;
        pages.syncManager = &m_context.syncManager;
        pages.authentication = m_context.authentication;
        pages.analytics = m_context.onboarding->analytics;
        pages.diagnostics = m_context.onboarding->diagnostics;
        pages.consents = m_context.onboarding->consents;
        ServiceStartup* startup = &m_context.startup;
        pages.store = [startup] { return startup->mainContext(); };
        pages.theme = [this] { return m_content ? m_content->theme() : onboardingTheme(); };
        environment.pages = makeOnboardingFlowPages(std::move(pages));
        environment.showCalendar = [window] { window->showCalendarUnderOnboarding(); };
        m_onboardingView = new OnboardingFlowView(std::move(environment), window);
        return m_onboardingView.data();
    };
    return hooks;
}

AppTheme MainWindowScene::onboardingTheme() const {
    const bool dark = m_context.colorScheme && m_context.colorScheme->isDark();
    return ContentView::rootTheme(*m_context.defaults, dark, true, false);
}

void MainWindowScene::refreshMaintenanceSnapshot() {
    if (m_context.refreshMaintenanceSnapshot) m_context.refreshMaintenanceSnapshot();
    if (m_context.dataMaintenance)
        m_context.dataMaintenance->setIsOnboarding(m_onboardingModel && m_onboardingModel->isPresented());
}

void MainWindowScene::offerAutostartWhenDue() {
    if (m_autostartOffered || !m_context.offerAutostart || !m_window || !m_content) return;
    if (m_onboardingModel && m_onboardingModel->isPresented()) return;
    if (!m_window->isVisible()) return;
    m_autostartOffered = true;
    m_context.offerAutostart(m_window.get());
}

QWidget* MainWindowScene::welcomeWhileOpening() {
    if (!m_onboardingModel || m_context.demoModeEnabled || !m_onboardingModel->isPresented() ||
        m_onboardingModel->currentStep() != OnboardingStep::welcome)
        return nullptr;
    const ContentView::OnboardingHooks hooks = onboardingHooks();
    return hooks.makeView ? hooks.makeView() : nullptr;
}

void MainWindowScene::showLaunchError() {
    AppBootstrap& bootstrap = m_context.bootstrap;
    m_content.reset();
    // A store found damaged while it ran is let go everywhere: the window that
    // worked on it goes too.
    if (m_window->hasStore()) {
        m_window.reset();
        makeWindow();
    }
    MainWindow::LaunchRecovery recovery;
    QString message = describe(bootstrap.error());
    if (StoreRecovery::isDamagedStore(bootstrap.error())) {
        message = tr(
            "The file that holds your calendar data is damaged. Orvu can restore its last "
            "backup, or set the damaged file aside and start afresh; the damaged file is kept either way.");
        const QString storePath = m_context.startup.storePath();
        const std::shared_ptr<Clock> clock = m_context.clock;
        if (const std::optional<QString> snapshot = StoreRecovery::newestSnapshot(storePath)) {
            const QString directory = *snapshot;
            recovery.restoreSnapshot = [&bootstrap, storePath, directory, clock] {
                static_cast<void>(bootstrap.resetAndRestart([storePath, directory, clock] {
                    StoreRecovery::restoreSnapshot(storePath, directory, clock->now());
                }));
            };
        }
        recovery.startAfresh = [&bootstrap, storePath, clock] {
            static_cast<void>(bootstrap.resetAndRestart(
                [storePath, clock] { StoreRecovery::moveAside(storePath, clock->now()); }));
        };
    }
    // Retry only where opening the file again can end the failure.
    std::function<void()> retry;
    if (StoreRecovery::canRetryOpening(bootstrap.error()))
        retry = [&bootstrap] { static_cast<void>(bootstrap.resetAndRestart()); };
    m_window->showLaunchError(message, std::move(retry), std::move(recovery));
}

void MainWindowScene::showLargeDebugLaunch() {
    if (m_largeDebugLaunch) return;
    LargeDatasetDebugLaunchView::Environment environment;
    environment.container = m_context.bootstrap.container();
    environment.profile = m_context.defaults->string(QString::fromLatin1(LargeDatasetSeeder::kProfileKey));
    if (m_context.datedIcon) environment.icon = m_context.datedIcon->plainIconImage();
    environment.openCalendarUI = [this] {
        m_showLargeDebugCalendarUI = true;
        m_context.startup.releaseLargeDebugStart();
        followBootstrap();
        if (m_largeDebugLaunch) m_largeDebugLaunch->deleteLater();
    };
    m_largeDebugLaunch = new LargeDatasetDebugLaunchView(std::move(environment), m_window.get());
    m_window->showLaunchView(m_largeDebugLaunch);
}

void MainWindowScene::followBootstrap() {
    AppBootstrap& bootstrap = m_context.bootstrap;
    switch (bootstrap.state()) {
        case AppBootstrap::State::loading:
            // A new user meets the welcome card while the store opens; any
            // later step waits for the store.
            if (!m_content) {
                if (QWidget* welcome = welcomeWhileOpening())
                    m_window->showOnboarding(welcome);
                else
                    m_window->showOpening();
            }
            return;
        case AppBootstrap::State::failed:
            showLaunchError();
            return;
        case AppBootstrap::State::ready:
            break;
    }
    // The large debug store first shows its counts; the services wait.
    if (!m_showLargeDebugCalendarUI && m_context.startup.holdsLargeDebugStart()) {
        showLargeDebugLaunch();
        return;
    }
    // A store opened again (demo mode entered or left) gets a fresh window.
    if (m_window->hasStore() && m_window->store().container != bootstrap.container()) {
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
    if (!m_content) {
        ContentView::Environment environment;
        environment.clock = m_context.clock;
        environment.defaults = m_context.defaults;
        environment.notifications = &m_context.notifications;
        environment.syncManager = &m_context.syncManager;
        environment.colorScheme = m_context.colorScheme;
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
        environment.onboarding = onboardingHooks();
        DeveloperMenuController* developer = m_developer.get();
        AppBootstrap* bootstrap = &m_context.bootstrap;
        environment.diagnostics.refreshDeveloperDatasetStats = [developer, bootstrap] {
            static_cast<void>(developer->refreshLargeDatasetCounts(bootstrap->container()));
        };
        if (m_context.onboarding && m_context.onboarding->analytics) {
            ProductAnalytics* analytics = m_context.onboarding->analytics;
            environment.diagnostics.recordActiveDay = [analytics] {
                analytics->record(CounterEvent::activeDay());
            };
        }
        m_content = std::make_unique<ContentView>(std::move(environment), std::move(host));
        connect(m_content.get(), &ContentView::themeChanged, this, [this](const AppTheme& theme) {
            if (m_onboardingView) m_onboardingView->setTheme(theme);
        });
        m_content->launchTask();
    }
    offerAutostartWhenDue();
}

}  // namespace orvu
