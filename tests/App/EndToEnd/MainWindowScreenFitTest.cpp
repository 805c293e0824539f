// The composed main window on a screen smaller than its default size: it
// opens inside the screen's free area, with its menus and toolbar on
// screen, and can be made no smaller than what fits there; narrowed, its
// side panes fold before the calendar gets narrower than its minimum.
// Offscreen the screen is the platform's; registered once more in real X11
// windows at QT_SCALE_FACTOR=2 on a 1366 x 768 screen
// (MainWindowScreenFit.UnderXvfbAtScale2), 683 x 384 points, and on a
// 1600 x 1000 screen (MainWindowScreenFit.UnderXvfbAt1600x1000). The
// screenshots show the small screen and the narrowest window on the large
// one, light and dark:
//   scripts/screenshots 'MainWindowScreenFit*'   (docs/screenshots/window-fit/, narrow-window/,
//                                                 panes-at-scale-2/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "App/AppComposition.h"
#include "App/EndToEnd/SidebarDrawing.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "Support/XScreenGrab.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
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
        ASSERT_NO_FATAL_FAILURE(composeFitted(demo, appearance));
        // The sizing that follows the content's mode waits on the clock.
        clock->advance(ServiceStartup::kSettleDelay);
        ASSERT_TRUE(spinUntil([this] { return settled(); })) << "the window did not settle";
    }

    // The window system has the window where the window lays itself out,
    // and what its layouts took in is shown and laid out.
    bool settled() const {
        if (!test::widgetsWaitingToShow(window()).isEmpty()) return false;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const std::optional<QRect> server =
                test::xWindowGeometry(qEnvironmentVariable("DISPLAY"), window().winId());
            const qreal scale = window().devicePixelRatioF();
            const QRect client = window().geometry();
            const QRect laidOut(QPoint(qRound(client.x() * scale), qRound(client.y() * scale)),
                                client.size() * scale);
            if (!server || *server != laidOut) return false;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return true;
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

// A window narrowed below what the calendar and its open side panes need
// folds the right pane first, and narrower still the left one too, before
// the calendar gets narrower than its own minimum; as it widens again they
// come back at the widths they had. The person's show and hide choices stay
// as they were, in the window's model and in the profile. Offscreen on the
// platform's screen and on one 560 points wide; in real X11 windows on a
// 1600 x 1000 screen (MainWindowScreenFit.UnderXvfbAt1600x1000) and at scale
// 2 on 1366 x 768 pixels (MainWindowScreenFit.UnderXvfbAtScale2).
TEST_F(MainWindowScreenFit, ANarrowWindowFoldsItsSidePanesAndAWideOneBringsThemBack) {
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    // The platform's screen, then (offscreen only) one narrower than the
    // calendar's minimum beside the left pane.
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
        const auto describe = [&] {
            return "left " + std::to_string(split->sizes().value(0)) + ", calendar " +
                   std::to_string(split->sizes().value(1)) + ", right " +
                   std::to_string(split->sizes().value(2)) + " in a window " +
                   std::to_string(window().width()) + " wide (minimum " +
                   std::to_string(window().minimumWidth()) + ")";
        };
        // The window at `asked` (what it takes of it), its panes open as the room holds them.
        const auto expectPanes = [&](int asked) {
            const int width = std::max(asked, window().minimumWidth());
            window().resize(width, window().height());
            ASSERT_TRUE(spinUntil([&] { return window().width() == width && split->width() == width; }))
                << "asked for " << width << ": " << describe();
            const int room = width - 2 * split->handleWidth();
            const int left = split->sidebarLimits().minimum;
            // The narrowest a week reads at: seven 56-point days beside the
            // 52-point hour gutter ("Code review" shows as "Code re…").
            const int calendar = 52 + 7 * 56;
            const bool leftOpen = left + calendar <= room;
            const bool rightOpen = left + calendar + MainSplitView::kRightMinimumWidth <= room;
            EXPECT_TRUE(spinUntil([&] {
                return split->isSidebarCollapsed() != leftOpen && split->isInspectorCollapsed() != rightOpen;
            })) << "expected the left pane "
                << (leftOpen ? "open" : "folded") << ", the right " << (rightOpen ? "open" : "folded") << ": "
                << describe();
            EXPECT_GE(split->sizes().value(1), std::min(calendar, room)) << describe();
            EXPECT_TRUE(model.showsLeftSidebar());
            EXPECT_TRUE(model.showRightSidebar());
        };
        // As wide as the screen lets it be, up to 1400.
        const int chrome = window().frameGeometry().width() - window().width();
        const int widest = std::min(1400, freeArea().width() - chrome);
        expectPanes(widest);
        const QList<int> wide = split->sizes();
        // As narrow as the window goes on this screen, then wide again: the
        // panes come back at the widths they had.
        expectPanes(window().minimumWidth());
        expectPanes(widest);
        EXPECT_EQ(split->sizes(), wide) << describe();
        expectPanes(window().minimumWidth());
        EXPECT_EQ(stored(), storedBefore);
        release();
    }
}

// A side pane the user asks for shows: in Week and in Day, by the calendars
// button, Ctrl+Alt+S and the right sidebar button, whether the pane was
// hidden or folded for the window's width; the other pane folds, and where
// the calendar still lacks its room it gives way. On a screen of 1366 x 768
// pixels at scale 2 (offscreen lent as 683 x 384 points; in real X11 windows
// under MainWindowScreenFit.UnderXvfbAtScale2), at the width the window opens
// at and as wide as the screen lets it be; and on a 1600 x 1000 screen
// (MainWindowScreenFit.UnderXvfbAt1600x1000), where both have room.
TEST_F(MainWindowScreenFit, APaneTheUserAsksForShowsInWeekAndDay) {
    std::optional<test::ScreenGeometry> lent;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) lent.emplace(QRect(0, 0, 683, 384));
    open(true);
    MainWindowModel& model = window().model();
    MainSplitView* split = window().splitView();
    auto* toolbar = window().findChild<MainWindowToolbar*>();
    ASSERT_TRUE(split && toolbar);
    enum Pane { left = 0, right = 2 };
    const auto flag = [&](Pane pane) {
        return pane == left ? model.showsLeftSidebar() : model.showRightSidebar();
    };
    const auto setFlag = [&](Pane pane, bool shown) {
        pane == left ? model.setShowsLeftSidebar(shown) : model.setShowRightSidebar(shown);
    };
    const auto paneWidget = [&](Pane pane) { return split->widget(pane); };
    const auto describe = [&] {
        return "left " + std::to_string(split->sizes().value(0)) + ", calendar " +
               std::to_string(split->sizes().value(1)) + ", right " +
               std::to_string(split->sizes().value(2)) + " in a window " + std::to_string(window().width()) +
               " wide; flags " + std::to_string(model.showsLeftSidebar()) + " " +
               std::to_string(model.showRightSidebar());
    };
    const auto shows = [&](Pane pane) {
        const int minimum = pane == left ? split->sidebarLimits().minimum : MainSplitView::kRightMinimumWidth;
        return flag(pane) && split->sizes().value(pane) >= minimum && paneWidget(pane)->isVisible() &&
               split->sizes().value(1) > 0;
    };
    const struct Way {
        const char* name;
        Pane pane;
        std::function<void()> ask;
    } ways[] = {
        {"the calendars button", left,
         [&] {
             const int copy = toolbar->sidebarModeItem(0)->isVisible() ? 0 : 1;
             toolbar->sidebarModeSegment(copy, LeftSidebarMode::calendars)->click();
         }},
        {"Ctrl+Alt+S", left,
         [&] {
             QApplication::setActiveWindow(&window());
             QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"the right sidebar button", right,
         [&] {
             QAction* inspector = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.inspector"));
             ASSERT_NE(inspector, nullptr);
             inspector->trigger();
         }},
    };
    const int opened = window().width();
    const int chrome = window().frameGeometry().width() - window().width();
    const int widest = freeArea().width() - chrome;
    for (const CalendarViewMode mode : {CalendarViewMode::week, CalendarViewMode::day}) {
        model.setViewMode(mode);
        for (const int width : {opened, widest}) {
            window().resize(width, window().height());
            ASSERT_TRUE(spinUntil([&] { return window().width() == width && settled(); }))
                << "width " << window().width();
            for (const Way& way : ways) {
                // Hidden by the user; or open, then folded for the other one
                // the user opened after it, where the width holds one.
                for (const bool folded : {false, true}) {
                    SCOPED_TRACE(std::string(way.name) +
                                 (mode == CalendarViewMode::week ? " in Week" : " in Day") + " at " +
                                 std::to_string(width) +
                                 (folded ? ", the pane folded" : ", the pane hidden"));
                    model.setSidebarMode(LeftSidebarMode::calendars);
                    setFlag(way.pane, false);
                    if (folded) {
                        setFlag(way.pane, true);
                        setFlag(way.pane == left ? right : left, true);
                        if (shows(way.pane)) continue;  // the width holds it
                    }
                    way.ask();
                    EXPECT_TRUE(
                        spinUntil([&] { return settled() && shows(way.pane); }, std::chrono::seconds(5)))
                        << describe();
                }
            }
        }
    }
    release();
}

// The side panes asked for on a screen of 1366 x 768 pixels at scale 2
// (683 x 384 points), light: the right sidebar in Week, the calendars
// beside the calendar in Day; the @2x image is that screen as a person
// sees it.
TEST_F(MainWindowScreenFit, AskedPaneAtScaleTwoScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("panes-at-scale-2"));
    const QRect screen(0, 0, 683, 384);
    const test::ScreenGeometry small(screen);
    open(true);
    MainWindowModel& model = window().model();
    auto* toolbar = window().findChild<MainWindowToolbar*>();
    ASSERT_NE(toolbar, nullptr);
    const auto shoot = [&](const QString& name) {
        ASSERT_TRUE(spinUntil([this] { return settled(); }));
        const QString failed = test::saveScreenAtScales(screen, {&window()}, shots, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    };
    model.setViewMode(CalendarViewMode::week);
    model.setShowRightSidebar(false);
    QAction* inspector = toolbar->findChild<QAction*>(QStringLiteral("orvu.toolbar.inspector"));
    ASSERT_NE(inspector, nullptr);
    inspector->trigger();
    shoot(QStringLiteral("week-right-sidebar-asked-1366x768-at-scale-2"));
    model.setViewMode(CalendarViewMode::day);
    model.setShowsLeftSidebar(false);
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    shoot(QStringLiteral("day-calendars-asked-1366x768-at-scale-2"));
    release();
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

// The demo window on a 1600 x 1000 screen narrowed to its minimum width,
// drawn at both scales, light and dark: the calendar beside the calendar
// list, the right sidebar folded.
TEST_F(MainWindowScreenFit, NarrowWindowScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("narrow-window"));
    std::optional<test::ScreenGeometry> lent;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) lent.emplace(QRect(0, 0, 1600, 1000));
    for (const char* appearance : {"Light", "Dark"}) {
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsLeftSidebarKey), true);
        defaults->set(QString::fromLatin1(MainWindowModel::kShowsRightSidebarKey), true);
        open(true, QString::fromLatin1(appearance));
        const int narrowest = window().minimumWidth();
        window().resize(narrowest, window().height());
        // The demo week read and drawn at that width.
        ASSERT_TRUE(spinUntil([&] {
            const CalendarContentHost* host = window().contentHost();
            return window().width() == narrowest && host && host->data() && !host->data()->events.empty() &&
                   settled();
        }));
        const QString failed = test::saveAtScales(window(), shots,
                                                  QStringLiteral("demo-window-%1-wide-%2")
                                                      .arg(narrowest)
                                                      .arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        release();
    }
}

}  // namespace
}  // namespace orvu
