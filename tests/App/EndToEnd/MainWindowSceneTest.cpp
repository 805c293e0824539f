// The main-window scene over a real bootstrap, start-up and delegate: the
// window says what the store is doing and shows the calendar once it is open.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <atomic>
#include <stdexcept>

#include "App/AppComposition.h"
#include "App/FakeCrashReporterClient.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/DesktopWidgetsLauncher.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/MainWindow/LargeDatasetDebugLaunchView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Members are destroyed in reverse order: the context goes first, then the delegate, then the
// services in `app` that both were built from. Each test makes its scene as a local, so the scene
// is gone before TearDown runs. Keep that order when adding a member that refers to another.
class MainWindowSceneTest : public ::testing::Test {
protected:
    // A screen the window opens on at its own size (the offscreen one is
    // smaller, and the window is fitted to it).
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // Read by the container factory on every call, so a test can flip it between two attempts to
    // open the store. Being atomic keeps the read well defined whichever thread runs the factory.
    std::atomic<bool> failing{false};
    test::AppComposition app;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ApplicationContext> context;

    void SetUp() override {
        // Set before any service is composed, so that days and hours are worked out in the demo
        // calendar's zone and not the host's. The setting is static and outlives the fixture,
        // which is why TearDown clears it.
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // The factory keeps its own reference to the clock through this copy, while `failing` is
        // read through `this` at the time of the call.
        std::shared_ptr<ManualClock> storeClock = clock;
        app.composeServices(
            [this, storeClock]() -> std::shared_ptr<ModelContainer> {
                // The failure test looks for this text in the status label and expects not to find
                // it, so the two strings must stay the same.
                if (failing) throw std::runtime_error("The disk went away.");
                return demo::makeContainer(*storeClock);
            },
            test::signedOutDemoStartup(clock, defaults));
        delegate = std::make_unique<AppDelegate>(clock, app.center);
        // The services are dereferenced here, so composeServices has to come first. The second
        // value is true in this context, which leads from the status page straight to the
        // calendar; the onboarding test builds its own context with false there and onboarding
        // services at the end.
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, true, clock, defaults, app.center, *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
    }

    void TearDown() override {
        // The active window belongs to the application and not to the fixture, so it is reset for
        // whichever test runs next in this process.
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
};

TEST_F(MainWindowSceneTest, OpeningThenTheCalendarOverTheStartUpsRepository) {
    // Built before the bootstrap is started, which is what lets the test see the opening page at
    // all. The toolbar is still null at that point and exists only once the calendar page is up.
    MainWindowScene scene(*context);
    MainWindow* window = scene.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), MainWindowScene::kDefaultSize);
    EXPECT_EQ(window->page(), MainWindow::Page::status);
    EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("Opening your calendar…"));
    EXPECT_EQ(window->toolbar(), nullptr);

    // Nothing below waits or spins, so the page must have changed by the time start() has been run
    // to its end.
    test::run(app.bootstrap->start());
    EXPECT_EQ(window->page(), MainWindow::Page::calendar);
    ASSERT_NE(window->toolbar(), nullptr);
    EXPECT_TRUE(window->toolbar()->isVisible());
    ASSERT_NE(app.startup->repository(), nullptr);
    // Compares pointers: the window has to work on the very repository the start-up made, not on a
    // second one over the same store.
    EXPECT_EQ(window->model().repository(), app.startup->repository());
}

TEST_F(MainWindowSceneTest, ANewUserMeetsTheWelcomeCardWhileTheStoreOpensAndAnyLaterStepWaitsForIt) {
    // These three are declared ahead of the scene so that they outlive it; `onboarding` holds only
    // their addresses.
    ProductAnalytics analytics(defaults);
    Diagnostics diagnostics(std::make_shared<test::FakeCrashReporterClient>(), defaults,
                            Diagnostics::Settings{});
    ConsentWriters consents(defaults, diagnostics, {});
    const OnboardingServices onboarding{&analytics, &diagnostics, &consents};
    ApplicationContext real{app.options,      false,        clock,     defaults, app.center, *app.bootstrap,
                            *app.syncManager, *app.startup, *delegate, nullptr,  nullptr,    nullptr,
                            &onboarding};
    // The tray follows the run's one onboarding model and session.
    OnboardingFlowModel* trayModel = nullptr;
    OnboardingPersonalizationSession* traySession = nullptr;
    // Has to be set before the scene is built, since the pointers it captures are compared right
    // after that.
    real.followOnboardingInTray = [&](OnboardingFlowModel& model, OnboardingPersonalizationSession& session) {
        trayModel = &model;
        traySession = &session;
    };
    MainWindowScene scene(real);
    MainWindow* window = scene.window();
    // Checked for null first, because two null pointers would also pass the comparison with the
    // tray's model.
    ASSERT_NE(scene.onboardingModel(), nullptr);
    EXPECT_EQ(trayModel, scene.onboardingModel());
    EXPECT_EQ(traySession, scene.onboardingSession());
    ASSERT_EQ(scene.onboardingModel()->currentStep(), OnboardingStep::welcome);
    EXPECT_EQ(window->page(), MainWindow::Page::onboarding);
    auto* welcome = window->findChild<OnboardingWelcomeView*>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());

    // Begun before the store is open: the connect page waits for it.
    welcome->beginButton()->click();
    // The step and the page part ways here: the model moves on to connect at once, while the
    // window falls back to the status page because the store is not open. Opening it below brings
    // the onboarding page back at the same step.
    EXPECT_EQ(scene.onboardingModel()->currentStep(), OnboardingStep::connect);
    EXPECT_EQ(window->page(), MainWindow::Page::status);
    EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("Opening your calendar…"));

    test::run(app.bootstrap->start());
    EXPECT_EQ(window->page(), MainWindow::Page::onboarding);
    EXPECT_EQ(scene.onboardingModel()->currentStep(), OnboardingStep::connect);
}

TEST_F(MainWindowSceneTest, AStoreThatFailsToOpenSaysWhyAndRetryOpensItAgain) {
    failing = true;
    MainWindowScene scene(*context);
    MainWindow* window = scene.window();
    // The exception thrown by the factory must end up as a page the user can read, and not escape
    // from start() into the test.
    test::run(app.bootstrap->start());
    EXPECT_EQ(window->page(), MainWindow::Page::status);
    // The user's sentence; the error's own text is for the log.
    EXPECT_TRUE(window->statusLabel()->text().contains(QStringLiteral("Something went wrong. Try again.")))
        << window->statusLabel()->text().toStdString();
    EXPECT_FALSE(window->statusLabel()->text().contains(QStringLiteral("The disk went away.")));
    ASSERT_TRUE(window->retryButton()->isVisible());
    EXPECT_EQ(window->retryButton()->text().toStdString(), "Try again");

    // Cleared before the click, because the retry calls the same factory again and would otherwise
    // fail a second time.
    failing = false;
    window->retryButton()->click();
    // The click gives the test nothing to run to its end, so the event loop is spun until the
    // bootstrap reports ready.
    ASSERT_TRUE(test::spinUntil([&] { return app.bootstrap->state() == AppBootstrap::State::ready; }));
    EXPECT_EQ(scene.window()->page(), MainWindow::Page::calendar);
}

// The large debug store shows its rows first: the services (the repository,
// the sync loop, the tray's polling) start only from "Open Calendar UI".
TEST_F(MainWindowSceneTest, TheLargeDebugStoreShowsItsCountsAndStartsTheServicesOnlyFromOpenCalendarUI) {
    using Rows = QList<std::pair<QString, QString>>;
    // Before the counts arrive: one row says they are loading.
    const LargeDatasetDebugLaunchView loading(LargeDatasetDebugLaunchView::Environment{});
    EXPECT_EQ(loading.rows(),
              (Rows{{"Store", "large-debug.store"}, {"Profile", "unknown"}, {"Counts", "loading"}}));

    // A second composition is needed because SetUp has already composed `app` with a start-up
    // environment that has no large store path. The clock and the defaults are shared with the
    // fixture.
    test::AppComposition large;
    ServiceStartupEnvironment environment = test::signedOutDemoStartup(clock, defaults);
    environment.storePath = QStringLiteral("/nonexistent/orvu/large-debug.store");
    large.composeServices(test::demoContainer(clock), std::move(environment));
    AppDelegate largeDelegate(clock, large.center);
    defaults->set(QString::fromLatin1(LargeDatasetSeeder::kProfileKey), QStringLiteral("stress-50k"));
    ApplicationContext largeContext{app.options,        true,           clock,
                                    defaults,           large.center,   *large.bootstrap,
                                    *large.syncManager, *large.startup, largeDelegate};
    MainWindowScene scene(largeContext);
    test::run(large.bootstrap->start());
    // A ready bootstrap does not mean running services here: the store is open, yet both
    // repositories checked below are still null.
    ASSERT_EQ(large.bootstrap->state(), AppBootstrap::State::ready);
    LargeDatasetDebugLaunchView* view = scene.largeDebugLaunch();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(scene.window()->page(), MainWindow::Page::status);
    EXPECT_EQ(large.startup->repository(), nullptr) << "the services started before the button";
    EXPECT_EQ(large.syncManager->repository(), nullptr);
    QStringList texts;
    for (const QLabel* label : view->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Large Dataset Debug Ready")));

    // The single Counts row gives way to four rows once the numbers arrive: Store and Profile plus
    // four makes 6, up from 3 while loading.
    ASSERT_TRUE(test::spinUntil([&] { return view->rows().size() == 6; }));
    const Rows rows = view->rows();
    EXPECT_EQ(rows[1], (std::pair<QString, QString>{"Profile", "stress-50k"}));
    QStringList labels;
    // Starts at 2 to skip Store and Profile. The flag from toLongLong tells a real number from
    // text such as "loading", which would convert to 0.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        labels << rows[i].first;
        bool number = false;
        rows[i].second.toLongLong(&number);
        EXPECT_TRUE(number) << rows[i].second.toStdString();
    }
    EXPECT_EQ(labels, (QStringList{"Events", "Calendars", "Attendees", "Recurring"}));
    EXPECT_NE(rows[2].second, QStringLiteral("0"));

    // Return is the default action.
    QTest::keyClick(view->openButton(), Qt::Key_Return);
    ASSERT_NE(large.startup->repository(), nullptr);
    EXPECT_EQ(scene.window()->page(), MainWindow::Page::calendar);
    EXPECT_EQ(scene.window()->model().repository(), large.startup->repository());
    // The calendar is already showing, but the launch view may go only after its own key event has
    // been handled, so this check waits while the ones above do not.
    ASSERT_TRUE(test::spinUntil([&] { return scene.largeDebugLaunch() == nullptr; }));
    large.release();
}

// Finds the menu by its visible title and returns null when the bar has none, which the callers
// read as the menu being absent.
QMenu* developerMenu(MainWindow* window) {
    for (QAction* action : window->menuBar()->actions())
        if (action->text() == u"Developer") return action->menu();
    return nullptr;
}

// The build's switch (off in the ci and release builds) decides whether the
// window gets the menu; with it on, the menu's crash item asks over the main
// window itself.
// The build puts orvu-widgets in its tools folder, beside this program's,
// as an install puts it beside Orvu: the Window menu then offers it.
TEST_F(MainWindowSceneTest, TheWindowMenuOpensTheDesktopWidgetsTheBuildMade) {
    // Asserted first so that a missing program fails here, by name, and not further down as a
    // missing menu item.
    ASSERT_TRUE(DesktopWidgetsLauncher::findProgram().has_value());
    MainWindowScene scene(*context);
    QAction* item = scene.window()->mainMenu()->action(QStringLiteral("desktopWidgets"));
    ASSERT_NE(item, nullptr);
    // Finding the action by its identifier does not prove that the user can reach it, so its place
    // in the Window menu is checked too.
    EXPECT_TRUE(scene.window()->mainMenu()->menu(QStringLiteral("window"))->actions().contains(item));
    EXPECT_EQ(item->text(), QStringLiteral("Desktop Widgets…"));
}

// Help > About opens the About window with the build's version and build
// number; a second open, after it was closed or while it shows, brings back
// the same window.
TEST_F(MainWindowSceneTest, TheMenusAboutOpensOneAboutWindowAndRaisesItAgain) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_build::version));
    DateIcon::Environment iconEnvironment;
    iconEnvironment.clock = clock;
    iconEnvironment.defaults = defaults;
    // Fixed to light so that the drawn icon does not depend on the host's theme; the three
    // callbacks after it do nothing, which keeps the test from changing any real icon.
    iconEnvironment.isDark = [] { return false; };
    iconEnvironment.announce = [](const AppIconChoice&) {};
    iconEnvironment.updateIconFile = [] {};
    iconEnvironment.setIcon = [](const QIcon&) {};
    DateIcon icon(std::move(iconEnvironment));
    // Set before the scene is built from the context, and `icon` is declared before the scene so
    // that it is still alive when the scene is destroyed.
    context->datedIcon = &icon;
    MainWindowScene scene(*context);
    MainWindow* main = scene.window();
    EXPECT_EQ(main->aboutWindow(), nullptr);
    QAction* about = main->mainMenu()->action(QStringLiteral("about"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    AboutWindow* window = main->aboutWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->width(), AboutWindow::kWidth);
    EXPECT_EQ(window->versionValue()->text(), QString::fromLatin1(app_build::version));
    EXPECT_EQ(window->buildValue()->text(), QStringLiteral("0"));
    // Holds for a build with a website link and for one without: the button shows exactly when
    // there is a link.
    EXPECT_EQ(window->websiteButton()->isVisible(), !AppLinks::website().isEmpty());
    // The application's plain icon, drawn sharp for a scaled screen.
    const QImage plain = icon.plainIconImage(std::nullopt, false);
    ASSERT_FALSE(plain.isNull());
    // Both images are converted to one format because QImage equality also compares formats, so
    // equal pixels in different formats would count as different.
    EXPECT_EQ(window->iconView()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              plain.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(main->findChildren<AboutWindow*>().size(), 1);
    EXPECT_TRUE(main->findChildren<QMessageBox*>().isEmpty());

    // Closing must only hide the window. The same pointer is used again below, and the opener has
    // to bring back that object and not a new one.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->windowOpener().open(QStringLiteral("about")));
    EXPECT_EQ(main->aboutWindow(), window);
    EXPECT_TRUE(window->isVisible());
    about->trigger();
    EXPECT_EQ(main->findChildren<AboutWindow*>().size(), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowSceneTest, TheDeveloperMenuComesOnlyWithItsBuildSwitch) {
    {
        // Scoped so that the first scene and its window are gone before the second is built with
        // the switch changed.
        MainWindowScene scene(*context);
        test::run(app.bootstrap->start());
        // Compared with the build's constant, so the test passes with the switch on or off. The
        // check after it makes sure that a missing menu is not simply an empty menu bar.
        EXPECT_EQ(developerMenu(scene.window()) != nullptr, app_build::developerMenu);
        EXPECT_FALSE(scene.window()->menuBar()->actions().isEmpty());
    }
    context->developerMenu = true;
    MainWindowScene scene(*context);
    QMenu* menu = developerMenu(scene.window());
    ASSERT_NE(menu, nullptr);
    // Relies on the crash item being the first in the menu; an item added above it would be
    // triggered instead.
    menu->actions().first()->trigger();
    // The box is looked up after trigger() has returned, so it must be shown without blocking; a
    // box run with exec() would hold the test here.
    auto* box = scene.window()->findChild<QMessageBox*>(QStringLiteral("developerTestCrashConfirmation"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), scene.window());
    for (QAbstractButton* button : box->buttons())
        if (button->text() == u"Crash Now") button->click();
    // Confirming clears the question and leaves a message, and the process goes on, which is what
    // lets these last checks run.
    EXPECT_FALSE(scene.developer().confirmsDiagnosticsTestCrash());
    EXPECT_EQ(scene.developer().message(), QStringLiteral("Diagnostics disabled"));
}

}  // namespace
}  // namespace orvu
