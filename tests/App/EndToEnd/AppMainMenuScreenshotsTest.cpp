// Each menu of the main window's menu bar, opened over the demo window, light
// and dark. The committed images come from scripts/screenshots
// 'AppMainMenuScreenshots.*' (docs/screenshots/main-menu/).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"

namespace orvu {
namespace {

// Pins the time zone to the demo calendar's and registers the bundled fonts before a window is
// built, so the images do not depend on the machine's zone. The zone is process-wide, so TearDown
// clears it for the tests that follow.
class AppMainMenuScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(AppMainMenuScreenshots, EachMenuOverTheDemoWindow) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("main-menu"));
    // Each id serves both to look up the menu and to name its image; eight menus in two schemes
    // make sixteen files.
    const char* menus[] = {"file", "edit", "view", "go", "event", "focus", "window", "help"};
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Each scheme gets a window of its own, gone before the next is built.
        test::DemoWindow demoWindow(scheme);
        MainWindow& window = *demoWindow.window;
        AppMainMenu* mainMenu = window.mainMenu();
        ASSERT_NE(mainMenu, nullptr);
        QMenuBar* bar = mainMenu->menuBar();
        ASSERT_EQ(bar, window.menuBar());
        ASSERT_TRUE(bar->isVisible());
        for (const char* id : menus) {
            QMenu* menu = mainMenu->menu(QString::fromLatin1(id));
            ASSERT_NE(menu, nullptr) << id;
            const QRect item = bar->actionGeometry(menu->menuAction());
            // popup() returns at once, where exec() would block until the menu closed.
            menu->popup(bar->mapToGlobal(item.bottomLeft()));
            QApplication::processEvents();
            ASSERT_TRUE(menu->isVisible()) << id;

            // Grabbing the window leaves out the menu, a top-level window of its own, so the menu
            // is grabbed separately and painted in at its place on the screen, converted to the
            // window's coordinates.
            QImage image = window.grab().toImage();
            QPainter painter(&image);
            const QPoint at = window.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0)));
            painter.drawPixmap(at, menu->grab());
            // Painting must have ended before the image is saved.
            painter.end();
            menu->hide();
            // Items were laid out: the menu is taller than a row per separator.
            EXPECT_GT(menu->height(), 60) << id;
            // The file menu in dark becomes "main-menu-file-dark.png".
            const QString path = folder + QStringLiteral("/main-menu-%1-%2.png")
                                              .arg(QString::fromLatin1(id), scheme == ColorScheme::dark
                                                                                ? QStringLiteral("dark")
                                                                                : QStringLiteral("light"));
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
