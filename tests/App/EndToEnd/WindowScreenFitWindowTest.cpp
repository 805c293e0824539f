// Every window of the application inside its screen together with the
// frame the window manager draws around it: the main window, Settings,
// About and the event editor's sheet, each opened as a person opens it, on
// the screen the test runs on. Offscreen nothing draws a frame; the test
// is registered in real X11 windows on a 1366 x 768 screen at
// QT_SCALE_FACTOR=2 (683 x 384 points) under a window manager that frames
// its windows with a 28-pixel title bar (WindowScreenFit.UnderXvfbAtScale2WithFrames),
// where a window fitted without its frame puts its title bar or its bottom
// edge off the screen. There the main window can still be made narrower
// than the screen, and the calendar list shows every row under one scroll
// bar. The screenshots show that screen, light and dark, taken there only:
//   scripts/screenshots 'WindowScreenFitWindow*'   (docs/screenshots/window-fit-frames/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "App/Settings/SettingsWindowHost.h"
#include "Support/Screenshots.h"
#include "Support/XScreenGrab.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/WindowPlacement.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

using test::spinUntil;

std::string describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

class WindowScreenFitWindow : public test::WarsawMorningWindow {
protected:
    void TearDown() override {
        settings.reset();
        release();
        WarsawMorningWindow::TearDown();
    }

    // The application over a profile without an account, its Settings as
    // the application opens it (over the main window), every window fitted.
    void open(const QString& appearance = QStringLiteral("Light"), bool demo = false) {
        ASSERT_NO_FATAL_FAILURE(composeFitted(demo, appearance));
        SettingsPaneServices services;
        services.defaults = defaults;
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(services));
    }

    // Whether the window manager has drawn its frame, where one runs.
    static bool framed(const QWidget& window) {
        return !window.windowHandle()->frameMargins().isNull() || !framesWindows();
    }
    // Offscreen, or an X server without a window manager, gives no frame.
    static bool framesWindows() {
        return QGuiApplication::platformName() == QLatin1String("xcb") &&
               qEnvironmentVariableIsSet("ORVU_XVFB_WM");
    }

    // `window` shown, framed where frames are drawn, and its frame inside
    // the free area of its screen; waits for the window manager's frame and
    // the fit that follows it.
    void expectInsideWithItsFrame(QWidget* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->windowHandle())) << name;
        ASSERT_TRUE(spinUntil([&] { return framed(*window); })) << name << " got no frame";
        const QRect free = window->screen()->availableGeometry();
        const auto inside = [&] { return free.contains(window->frameGeometry()); };
        EXPECT_TRUE(spinUntil(inside, std::chrono::seconds(5)))
            << name << ": frame " << describe(window->frameGeometry()) << " (window "
            << describe(window->geometry()) << ") on " << describe(free);
        // What the window system shows is what the window lays out.
        EXPECT_TRUE(spinUntil([&] { return window->windowHandle()->geometry() == window->geometry(); }))
            << name;
    }

    std::unique_ptr<SettingsScene> settings;
};

TEST_F(WindowScreenFitWindow, EveryWindowOpensInsideItsScreenWithItsFrame) {
    open();
    expectInsideWithItsFrame(&window(), "main window");

    settings->open(QStringLiteral("general"));
    expectInsideWithItsFrame(settings->window(), "Settings");
    settings->window()->close();

    QAction* about = window().mainMenu()->action(QStringLiteral("about"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    ASSERT_TRUE(spinUntil([this] { return window().aboutWindow() && window().aboutWindow()->isVisible(); }));
    expectInsideWithItsFrame(window().aboutWindow(), "About");
    window().aboutWindow()->close();

    QApplication::setActiveWindow(&window());
    center.post(AppCommandNames::newEvent);
    ASSERT_TRUE(spinUntil(
        [this] { return window().editorSheet()->sheet() && window().editorSheet()->sheet()->isVisible(); }));
    expectInsideWithItsFrame(window().editorSheet()->sheet(), "the editor's sheet");
}

// On a screen smaller than the window's usual minimum the minimum is what
// its layout needs, so a person can still narrow it; the demo's calendar
// list keeps every row and scrolls with the part around it, one scroll bar.
TEST_F(WindowScreenFitWindow, OnASmallScreenTheWindowNarrowsAndTheCalendarListScrollsOnce) {
    open(QStringLiteral("Light"), true);
    const QRect free = window().screen()->availableGeometry();
    const QSize room = free.size() - (window().frameGeometry().size() - window().size());
    if (room.width() >= 900) GTEST_SKIP() << "a screen with room for the usual minimum";
    EXPECT_LT(window().minimumWidth(), room.width()) << "minimum " << window().minimumWidth();
    const int narrower = (window().minimumWidth() + room.width()) / 2;
    window().resize(narrower, window().height());
    EXPECT_TRUE(spinUntil([&] { return window().width() == narrower; })) << "width " << window().width();
    // As wide as the screen: the calendar list beside the calendar.
    window().resize(room.width(), room.height());
    EXPECT_TRUE(spinUntil([&] { return window().width() == room.width(); })) << "width " << window().width();
    ASSERT_TRUE(spinUntil([&] { return !window().splitView()->isSidebarCollapsed(); }))
        << "the calendar list is folded in a window " << window().width() << " wide";

    auto* outline = window().findChild<CalendarOutlineView*>();
    auto* upper = window().findChild<QScrollArea*>(QStringLiteral("calendarListUpperScroll"));
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_TRUE(spinUntil([&] { return outline->isVisible() && outline->model()->rowCount() > 0; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Every row lies inside the list's own area.
    int rows = 0;
    for (QModelIndex index = outline->model()->index(0, 0); index.isValid();
         index = outline->indexBelow(index)) {
        ++rows;
        const QRect row = outline->visualRect(index);
        EXPECT_TRUE(outline->viewport()->rect().contains(row))
            << "row " << rows << " at " << row.y() << ".." << row.bottom() << " in a list "
            << outline->viewport()->height() << " high";
    }
    EXPECT_GT(rows, 2);
    // One scroll bar for the list and the part around it.
    int bars = 0;
    for (const QScrollBar* bar : upper->parentWidget()->findChildren<QScrollBar*>())
        if (bar->isVisible() && bar->orientation() == Qt::Vertical) ++bars;
    EXPECT_LE(bars, 1);
    EXPECT_FALSE(outline->verticalScrollBar()->isVisible()) << "the list scrolls inside the scrolled part";
}

TEST_F(WindowScreenFitWindow, Screenshots) {
    if (!framesWindows()) GTEST_SKIP() << "drawn in real X11 windows under a framing window manager";
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("window-fit-frames"));
    const QString display = qEnvironmentVariable("DISPLAY");
    // The screen as the X server shows it (the frames are not drawn: the
    // test's window manager draws none, so the band a title bar takes is the
    // screen's black).
    const auto shoot = [&](const QString& name, const QList<QWidget*>& windows) {
        // Drawn at their sizes, and what was sent is on the server.
        for (QWidget* shown : windows) shown->repaint();
        QGuiApplication::sync();
        const QImage screen = test::grabXScreen(display);
        ASSERT_FALSE(screen.isNull()) << "the X server's screen could not be read";
        EXPECT_TRUE(screen.save(QStringLiteral("%1/%2-x11.png").arg(shots, name)));
    };
    for (const char* appearance : {"Light", "Dark"}) {
        open(QString::fromLatin1(appearance), true);
        expectInsideWithItsFrame(&window(), "main window");
        // The demo week read.
        ASSERT_TRUE(spinUntil([this] {
            const CalendarContentHost* host = window().contentHost();
            return host && host->data() && !host->data()->events.empty();
        }));
        const QString look = QString::fromLatin1(appearance).toLower();
        shoot(QStringLiteral("main-window-%1").arg(look), {&window()});
        // Widened to the whole screen: the calendar list beside the calendar.
        const QRect wide =
            window().screen()->availableGeometry().marginsRemoved(window().windowHandle()->frameMargins());
        window().setGeometry(wide);
        EXPECT_TRUE(spinUntil([&] {
            return window().geometry() == wide && window().splitView()->width() == wide.width() &&
                   !window().splitView()->isSidebarCollapsed();
        }));
        expectInsideWithItsFrame(&window(), "main window");
        shoot(QStringLiteral("main-window-widened-%1").arg(look), {&window()});
        settings->open(QStringLiteral("general"));
        expectInsideWithItsFrame(settings->window(), "Settings");
        shoot(QStringLiteral("settings-over-main-%1").arg(look), {&window(), settings->window()});
        settings->window()->close();
        QApplication::setActiveWindow(&window());
        center.post(AppCommandNames::newEvent);
        ASSERT_TRUE(spinUntil([this] {
            return window().editorSheet()->sheet() && window().editorSheet()->sheet()->isVisible();
        }));
        expectInsideWithItsFrame(window().editorSheet()->sheet(), "the editor's sheet");
        shoot(QStringLiteral("editor-sheet-over-main-%1").arg(look),
              {&window(), window().editorSheet()->sheet()});
        settings.reset();
        release();
    }
}

}  // namespace
}  // namespace orvu
