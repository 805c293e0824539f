// Where the secondary windows open on a desktop a person has (1440 x 900,
// a 32-point panel at the top): Settings and About centred on the main
// window they belong to and kept inside the screen's free area. The
// screenshots show the whole screen, light and dark, at scales 1 and 2:
//   scripts/screenshots 'WindowPlacement*'   (docs/screenshots/window-placement/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

const QRect kScreen(0, 0, 1440, 900);
const QRect kFreeArea(0, 32, 1440, 868);

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    static void settle() { ASSERT_TRUE(test::settleEvents()); }
    // The demo main window where a person left it: smaller than the screen,
    // off its centre.
    static void place(test::DemoWindow& main) {
        main.window->resize(1000, 700);
        main.window->move(360, 150);
        settle();
    }
    static SettingsWindow::Environment settingsEnvironment(std::shared_ptr<UserDefaults> defaults) {
        SettingsWindow::Environment environment;
        environment.defaults = std::move(defaults);
        environment.systemIsDark = [] { return false; };
        return environment;
    }
    static void openAbout(test::DemoWindow& main) {
        QAction* about = main.window->mainMenu()->action(QStringLiteral("about"));
        ASSERT_NE(about, nullptr);
        about->trigger();
        settle();
        ASSERT_NE(main.window->aboutWindow(), nullptr);
    }

    test::ScreenGeometry screen{kScreen, kFreeArea};
};

// The distance from `inner`'s centre to `outer`'s, in points.
QPoint offCentre(const QRect& inner, const QRect& outer) {
    return inner.center() - outer.center();
}

TEST_F(WindowPlacementTest, SettingsOpensCentredOnTheMainWindowAndFollowsItToTheNextOpening) {
    test::DemoWindow main(ColorScheme::light);
    place(main);
    SettingsScene settings(settingsEnvironment(main.defaults));
    settings.open(QString());
    settle();
    SettingsWindow* window = settings.window();
    ASSERT_NE(window, nullptr);
    EXPECT_LE(offCentre(window->frameGeometry(), main.window->frameGeometry()).manhattanLength(), 2)
        << "settings at " << window->x() << "," << window->y();
    EXPECT_TRUE(kFreeArea.contains(window->frameGeometry()));

    // Closed, the main window moved to the screen's left edge: the next
    // opening follows it as far as the free area lets it.
    window->close();
    main.window->move(0, 40);
    settle();
    settings.open(QString());
    settle();
    EXPECT_TRUE(kFreeArea.contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().center().y(), main.window->frameGeometry().center().y());
    EXPECT_EQ(window->frameGeometry().center().x(), main.window->frameGeometry().center().x());
}

TEST_F(WindowPlacementTest, AboutOpensCentredOnTheMainWindowAndActive) {
    test::DemoWindow main(ColorScheme::light);
    place(main);
    openAbout(main);
    AboutWindow* about = main.window->aboutWindow();
    EXPECT_LE(offCentre(about->frameGeometry(), main.window->frameGeometry()).manhattanLength(), 2)
        << "about at " << about->x() << "," << about->y();
    EXPECT_TRUE(kFreeArea.contains(about->frameGeometry()));
    EXPECT_EQ(QApplication::activeWindow(), about);
}

TEST_F(WindowPlacementTest, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("window-placement"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        test::DemoWindow main(scheme);
        place(main);
        main.defaults->set(QStringLiteral("appearanceMode"),
                           scheme == ColorScheme::dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
        SettingsScene settings(settingsEnvironment(main.defaults));
        settings.open(QStringLiteral("general"));
        settle();
        EXPECT_EQ(test::saveScreenAtScales(kScreen, {main.window.get(), settings.window()}, folder,
                                           QStringLiteral("settings-over-main-%1").arg(QLatin1String(name))),
                  QString());
        settings.window()->close();
        openAbout(main);
        EXPECT_EQ(test::saveScreenAtScales(kScreen, {main.window.get(), main.window->aboutWindow()}, folder,
                                           QStringLiteral("about-over-main-%1").arg(QLatin1String(name))),
                  QString());
        main.window->aboutWindow()->close();
    }
}

}  // namespace
}  // namespace orvu
