// When the application counts as gone to the background, over real windows:
// every window of the application hidden or minimised, never another
// application taking the focus or a popup of its own.
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/SceneBackgroundMonitor.h"

namespace orvu {
namespace {

class SceneBackgroundMonitorTest : public ::testing::Test {
protected:
    void TearDown() override {
        QApplication::setActiveWindow(nullptr);
        main.hide();
        settings.hide();
    }
    // Until the monitor has judged what happened so far: the moves it told.
    qsizetype judged() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return moves.count();
    }
    // Waits for one more move; false when none comes within the limit.
    bool movesOnce() {
        const qsizetype before = moves.count();
        return moves.count() > before || moves.wait(test::scaledMs(5000));
    }

    QWidget main;
    QWidget settings;
    SceneBackgroundMonitor monitor;
    QSignalSpy moves{&monitor, &SceneBackgroundMonitor::movedToBackground};
};

TEST_F(SceneBackgroundMonitorTest, OnlyTheLastWindowLeavingTheScreenIsAMove) {
    EXPECT_TRUE(monitor.isInBackground()) << "no window yet";
    main.show();
    settings.show();
    EXPECT_EQ(judged(), 0);
    EXPECT_FALSE(monitor.isInBackground());

    // Another application takes the focus: the windows are still on screen.
    QApplication::setActiveWindow(nullptr);
    // A popup of its own comes and goes.
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.popup(main.geometry().center());
    menu.hide();
    // A window hidden and shown again in one turn moves nothing.
    main.hide();
    main.show();
    EXPECT_EQ(judged(), 0);

    settings.hide();
    EXPECT_EQ(judged(), 0) << "the main window is still shown";
    main.showMinimized();
    ASSERT_TRUE(movesOnce()) << "minimising the last window";
    EXPECT_TRUE(monitor.isInBackground());
    EXPECT_EQ(judged(), 1);

    main.showNormal();
    EXPECT_EQ(judged(), 1);
    EXPECT_FALSE(monitor.isInBackground());
    main.hide();
    ASSERT_TRUE(movesOnce()) << "hiding the last window, as closing to the tray does";
    EXPECT_EQ(judged(), 2);
    // Still in the background: no second move without a window in between.
    settings.showMinimized();
    EXPECT_EQ(judged(), 2);
}

}  // namespace
}  // namespace orvu
