// The composed main window on a screen smaller than its default size: it
// opens inside the screen's free area, with its menus and toolbar on
// screen, and can be made no smaller than what fits there. Offscreen the
// screen is the platform's; registered once more in real X11 windows at
// QT_SCALE_FACTOR=2 on a 1366 x 768 screen (MainWindowScreenFit.UnderXvfbAtScale2),
// 683 x 384 points. The screenshot shows that screen, light and dark:
//   scripts/screenshots 'MainWindowScreenFit*'   (docs/screenshots/window-fit/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

namespace orvu {
namespace {

using test::spinUntil;

class MainWindowScreenFit : public test::WarsawMorningWindow {
protected:
    // The window as the application opens it, over a store file of a
    // profile without an account (`demo`: the demo store of a demo run).
    void open(bool demo, const QString& appearance = QStringLiteral("Light")) {
        defaults->set(QStringLiteral("appearanceMode"), appearance);
        if (demo) {
            demoMode = true;
            compose(test::demoContainer(clock), test::signedOutDemoStartup(clock, defaults));
        } else {
            composeWithoutAccount(QStringLiteral("default.store"));
        }
        ASSERT_TRUE(spinUntil([this] { return scene->window() && window().isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window().windowHandle()));
        // The sizing that follows the content's mode waits on the clock.
        clock->advance(ServiceStartup::kSettleDelay);
        for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
    }

    QRect freeArea() const { return window().screen()->availableGeometry(); }

    // The window's frame, menus and toolbar inside its screen's free area,
    // and a minimum that fits there.
    void expectInsideItsScreen() {
        const QRect free = freeArea();
        const QRect frame = window().frameGeometry();
        EXPECT_TRUE(free.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
            << " on " << free.width() << "x" << free.height();
        // What the window system shows is what the window lays out.
        EXPECT_EQ(window().windowHandle()->geometry(), window().geometry());
        QToolBar* toolbar = window().findChild<MainWindowToolbar*>();
        ASSERT_NE(toolbar, nullptr);
        for (QWidget* bar : {static_cast<QWidget*>(window().menuBar()), static_cast<QWidget*>(toolbar)}) {
            if (!bar->isVisible()) continue;
            const QRect global(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            EXPECT_TRUE(free.contains(global.topLeft())) << bar->metaObject()->className();
        }
        // A person can make it as small as the screen, and no layout asks for more.
        const QSize chrome = frame.size() - window().size();
        EXPECT_TRUE((window().minimumSize() + chrome).boundedTo(free.size()) ==
                    window().minimumSize() + chrome)
            << "minimum " << window().minimumWidth() << "x" << window().minimumHeight();
        EXPECT_LE(window().minimumSizeHint().width() + chrome.width(), free.width());
        EXPECT_LE(window().minimumSizeHint().height() + chrome.height(), free.height());
    }
};

// Screens in points: the platform's own, and offscreen, as at scale 2, a
// screen 1000 pixels high (1600 x 1000) and one of 1366 x 768 pixels (in
// real X11 windows the screen is the server's only).
TEST_F(MainWindowScreenFit, TheWindowOpensInsideItsScreenWithItsMenusAndToolbarOnIt) {
    const std::optional<QRect> screens[] = {std::nullopt, QRect(0, 0, 800, 500), QRect(0, 0, 683, 384)};
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    for (const std::optional<QRect>& screen : screens) {
        if (screen && !offscreen) continue;
        for (const bool demo : {false, true}) {
            SCOPED_TRACE(demo ? "demo run" : "profile without an account");
            SCOPED_TRACE(
                screen ? QStringLiteral("%1 x %2").arg(screen->width()).arg(screen->height()).toStdString()
                       : std::string("the platform's screen"));
            std::optional<test::ScreenGeometry> lent;
            if (screen) lent.emplace(*screen);
            open(demo);
            expectInsideItsScreen();
            release();
        }
    }
}

// A window narrowed below what the centre and its open side panes need
// folds the right pane first, and on a screen narrower still the left one
// too; as it widens again they come back. The person's show and hide
// choices stay as they were, in the window's model and in the profile.
TEST_F(MainWindowScreenFit, ANarrowWindowFoldsItsSidePanesAndAWideOneBringsThemBack) {
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    // The platform's screen, then (offscreen only) one narrower than the
    // centre's minimum beside the left pane.
    const std::optional<QRect> screens[] = {std::nullopt, QRect(0, 0, 560, 420)};
    for (const std::optional<QRect>& screen : screens) {
        if (screen && !offscreen) continue;
        SCOPED_TRACE(screen ? "a screen 560 points wide" : "the platform's screen");
        std::optional<test::ScreenGeometry> lent;
        if (screen) lent.emplace(*screen);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsLeftSidebarKey), true);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsRightSidebarKey), true);
        open(true);
        MainWindowModel& model = window().model();
        MainSplitView* split = window().splitView();
        ASSERT_NE(split, nullptr);
        // What the profile holds of the panes: their choices and dragged widths.
        const auto stored = [this] {
            QVariantMap kept;
            for (const char* key :
                 {MainWindowModel::kShowsLeftSidebarKey, MainWindowModel::kShowsRightSidebarKey,
                  MainSplitView::kLeftWidthKey, MainSplitView::kRightWidthKey})
                kept.insert(QString::fromLatin1(key), defaults->snapshot().value(QString::fromLatin1(key)));
            return kept;
        };
        const QVariantMap storedBefore = stored();
        const auto expectPanes = [&](int width, bool leftOpen, bool rightOpen) {
            window().resize(width, window().height());
            EXPECT_TRUE(spinUntil([&] {
                return split->isSidebarCollapsed() != leftOpen && split->isInspectorCollapsed() != rightOpen;
            })) << "left "
                << split->sizes().value(0) << ", centre " << split->sizes().value(1) << ", right "
                << split->sizes().value(2) << " in a window " << window().width() << " wide";
            EXPECT_GE(split->sizes().value(1), MainSplitView::kCentreMinimumWidth);
            EXPECT_TRUE(model.showsLeftSidebar());
            EXPECT_TRUE(model.showRightSidebar());
        };
        // As narrow as the window goes on this screen, then wide.
        expectPanes(window().minimumWidth(), !screen, false);
        expectPanes(1400, true, true);
        expectPanes(window().minimumWidth(), !screen, false);
        EXPECT_EQ(stored(), storedBefore);
        release();
    }
}

// A screen of 1366 x 768 pixels at scale 2 (683 x 384 points), drawn at
// both scales: the @2x image is that screen as a person sees it.
TEST_F(MainWindowScreenFit, SmallScreenAtScaleTwoScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("window-fit"));
    const QRect screen(0, 0, 683, 384);
    const test::ScreenGeometry small(screen);
    for (const char* appearance : {"Light", "Dark"}) {
        open(false, QString::fromLatin1(appearance));
        const QString failed = test::saveScreenAtScales(screen, {&window()}, shots,
                                                        QStringLiteral("main-window-1366x768-at-scale-2-%1")
                                                            .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        release();
    }
}

}  // namespace
}  // namespace orvu
