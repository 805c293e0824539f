/*
 * Sends synthetic wheel and native gesture events to widgets in a small window and checks what the
 * scroll and magnification bridges pass to their callbacks. A bridge is attached to the page,
 * while most events go to the scroll area's viewport inside it, so the bridge has to notice input
 * meant for a descendant. The swipe test feeds the scroll deltas on to a pager and checks the
 * resulting steps. Delivery is synchronous, so results can be read straight after sending, but the
 * window must be active for a bridge to react.
 */
#include <gtest/gtest.h>

#include <QtGui/QPointingDevice>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/MainWindow/MagnificationBridge.h"
#include "orvu_Calendar/MainWindow/ScrollWheelBridge.h"
#include "orvu_Calendar/MainWindow/WeekSwipePager.h"

namespace orvu {
namespace {

using Phase = ScrollGesturePhase;

// One input step: a touchpad delta (pixels) or a wheel's angle delta.
struct Wheel {
    // Left null for a wheel notch; the touchpad helper fills both deltas.
    QPoint pixelDelta;
    QPoint angleDelta;
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Uses the same numbers for pixels and angle. The pixels are what counts: (3, -2) arrives at the
// callback as 3 and -2, unscaled.
Wheel touchpad(int x, int y, Qt::ScrollPhase phase) {
    return {{x, y}, {x, y}, phase, Qt::NoModifier};
}
// Qt reports 120 for one notch of a common mouse wheel, which the bridge turns into 5 points, so
// 240 becomes 10.
Wheel notch(int x, int y) {
    return {{}, {x, y}, Qt::NoScrollPhase, Qt::NoModifier};
}

// A page (the bridges' host) holding a scroll area with a tall timeline, in
// a window that is active, as the week page sits in the main window.
class GestureBridgesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 400);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new QWidget(&window);
        sidebar = new QWidget(&window);
        layout->addWidget(page, 3);
        layout->addWidget(sidebar, 1);
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(page);
        auto* timeline = new QWidget;
        // Much taller than the 400 high window, so the vertical scroll bar has room to move.
        timeline->setMinimumSize(300, 2000);
        scrollArea->setWidget(timeline);
        pageLayout->addWidget(scrollArea);
        window.show();
        // Bridges ignore input while their window is inactive. The assertion below stops the test
        // early if activation failed, since the checks for zero calls would otherwise pass for the
        // wrong reason.
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    // The active window is application-wide state; it is cleared before the window member is
    // destroyed, so the next test starts without it.
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    // Sends `wheel` to `target` at its centre, as Qt delivers it.
    static void send(QWidget* target, const Wheel& wheel) {
        // sendEvent returns only once the event has been handled, including its way up through the
        // parents, so callbacks have already run when send() returns.
        const QPointF position = QRectF(target->rect()).center();
        QWheelEvent event(position, target->mapToGlobal(position), wheel.pixelDelta, wheel.angleDelta,
                          Qt::NoButton, wheel.modifiers, wheel.phase, false);
        QApplication::sendEvent(target, &event);
    }

    QWidget window;
    // The three pointers are children of the window, which deletes them.
    QWidget* page = nullptr;
    QWidget* sidebar = nullptr;
    QScrollArea* scrollArea = nullptr;
};

// A page turn needs more than 12 points of mainly horizontal movement, and one gesture turns at
// most one page. 5 + 5 = 10 is too little and the third 5 makes 15; 6 + 6 = 12 stops exactly at
// the limit. Movement to the right gives -1, to the left 1. After a turn, further updates are
// swallowed until a new gesture begins.
TEST_F(GestureBridgesTest, SwipeThroughTheBridgePagesOncePastTheThreshold) {
    struct Case {
        const char* name;
        std::vector<Wheel> input;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"5, 5, 5 pages back on the third",
         {touchpad(5, 0, Qt::ScrollBegin), touchpad(5, 0, Qt::ScrollUpdate),
          touchpad(5, 0, Qt::ScrollUpdate)},
         {-1}},
        {"exactly 12 does not page", {touchpad(6, 0, Qt::ScrollBegin), touchpad(6, 0, Qt::ScrollUpdate)}, {}},
        {"leftward 30 points page forward once",
         {touchpad(-10, 0, Qt::ScrollBegin), touchpad(-10, 0, Qt::ScrollUpdate),
          touchpad(-10, 0, Qt::ScrollUpdate), touchpad(-10, 0, Qt::ScrollUpdate)},
         {1}},
        {"a new gesture pages again",
         {touchpad(13, 0, Qt::ScrollBegin), touchpad(13, 0, Qt::ScrollUpdate), touchpad(0, 0, Qt::ScrollEnd),
          touchpad(13, 0, Qt::ScrollBegin)},
         {-1, -1}},
        {"a diagonal with |x| = |y| is ignored",
         {touchpad(8, 8, Qt::ScrollBegin), touchpad(8, -8, Qt::ScrollUpdate),
          touchpad(8, 8, Qt::ScrollUpdate)},
         {}},
        {"vertical scrolling never pages",
         {touchpad(4, 20, Qt::ScrollBegin), touchpad(4, 20, Qt::ScrollUpdate),
          touchpad(4, 20, Qt::ScrollUpdate)},
         {}},
        {"three horizontal wheel notches of 5 points", {notch(120, 0), notch(120, 0), notch(120, 0)}, {-1}},
        {"Ctrl+wheel zooms and does not page",
         {{{}, {120, 0}, Qt::NoScrollPhase, Qt::ControlModifier},
          {{}, {120, 0}, Qt::NoScrollPhase, Qt::ControlModifier},
          {{}, {120, 0}, Qt::NoScrollPhase, Qt::ControlModifier}},
         {}},
    };
    for (const auto& c : cases) {
        // The clock is never advanced, so the events of a case all happen at the same instant.
        auto clock = std::make_shared<ManualClock>();
        // Fresh for each case, so distance left over from one case can't count towards the next.
        WeekSwipePager pager(clock);
        std::vector<int> steps;
        // Declared last and so destroyed first, before the pager and steps its callback refers to.
        // It also leaves the page with a single bridge in the next case.
        ScrollWheelBridge bridge(page, [&](const ScrollWheelDelta& delta) {
            if (auto step = pager.handle(delta)) steps.push_back(*step);
        });
        for (const auto& wheel : c.input) send(scrollArea->viewport(), wheel);
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

// One event can visit several widgets below the host, yet the callback must run once. Three events
// are sent and exactly three deltas expected, the notches scaled to points and flagged false, the
// touchpad's left as they are and flagged true.
TEST_F(GestureBridgesTest, DeltasArriveScaledOncePerEvent) {
    std::vector<ScrollWheelDelta> received;
    ScrollWheelBridge bridge(page, [&](const ScrollWheelDelta& delta) { received.push_back(delta); });

    // A plain widget ignores the wheel, so Qt hands it on to each parent; the
    // scroll area passes it to its scroll bar.
    auto* label = new QWidget(scrollArea->widget());
    label->setGeometry(0, 0, 100, 100);
    // A child added to a parent that is already visible stays hidden until shown.
    label->show();
    send(label, notch(240, 0));
    send(scrollArea->viewport(), notch(0, -120));
    send(scrollArea->viewport(), touchpad(3, -2, Qt::ScrollUpdate));

    const std::vector<ScrollWheelDelta> expected = {
        {10, 0, false, Phase::none}, {0, -5, false, Phase::none}, {3, -2, true, Phase::changed}};
    EXPECT_EQ(received, expected);
}

// The two momentum events are dropped. The end that follows them carries 4 points, but arrives as
// zero, so coasting after the fingers lift adds no distance.
TEST_F(GestureBridgesTest, MomentumReachesTheCallbackOnlyAsAZeroEnd) {
    std::vector<ScrollWheelDelta> received;
    ScrollWheelBridge bridge(page, [&](const ScrollWheelDelta& delta) { received.push_back(delta); });

    send(scrollArea->viewport(), touchpad(9, 0, Qt::ScrollBegin));
    send(scrollArea->viewport(), touchpad(0, 0, Qt::ScrollEnd));
    send(scrollArea->viewport(), touchpad(30, 0, Qt::ScrollMomentum));
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollMomentum));
    send(scrollArea->viewport(), touchpad(4, 0, Qt::ScrollEnd));

    const std::vector<ScrollWheelDelta> expected = {
        {9, 0, true, Phase::began}, {0, 0, true, Phase::ended}, {0, 0, true, Phase::ended}};
    EXPECT_EQ(received, expected);
}

// Both bridges share one counter: the plain notch reaches the scroll bridge and not the
// magnification bridge, hence 1. The moved scroll bar shows that the bridge watches the event
// without consuming it.
TEST_F(GestureBridgesTest, ScrollAreaUnderneathStillScrolls) {
    int calls = 0;
    ScrollWheelBridge scrollBridge(page, [&](const ScrollWheelDelta&) { ++calls; });
    MagnificationBridge magnifyBridge(page, [&](double) { ++calls; });
    ASSERT_EQ(scrollArea->verticalScrollBar()->value(), 0);

    send(scrollArea->viewport(), notch(0, -120));

    EXPECT_EQ(calls, 1);
    EXPECT_GT(scrollArea->verticalScrollBar()->value(), 0);
}

// Covers three reasons to stay silent, one at a time, against the same bridge. Each state is
// undone before the next step, so that only one reason applies at once.
TEST_F(GestureBridgesTest, EventsAwayFromTheHostReachNoCallback) {
    int calls = 0;
    ScrollWheelBridge bridge(page, [&](const ScrollWheelDelta&) { ++calls; });

    send(sidebar, touchpad(20, 0, Qt::ScrollUpdate));
    EXPECT_EQ(calls, 0) << "outside the host";

    QWidget other;
    other.resize(200, 200);
    other.show();
    QApplication::setActiveWindow(&other);
    // Sent to the host's own viewport, so the inactive window is the only reason for silence.
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollUpdate));
    EXPECT_EQ(calls, 0) << "window not active";
    QApplication::setActiveWindow(&window);

    page->hide();
    send(page, touchpad(20, 0, Qt::ScrollUpdate));
    EXPECT_EQ(calls, 0) << "host hidden";
    page->show();

    // Proves that the bridge was still working, and that the zeros above came from the conditions.
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollUpdate));
    EXPECT_EQ(calls, 1) << "over the host again";
}

TEST_F(GestureBridgesTest, OpenSheetSilencesTheBridgeButNotTheScrollArea) {
    int calls = 0;
    ScrollWheelBridge bridge(page, [&](const ScrollWheelDelta&) { ++calls; });
    QDialog sheet(&window);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    // Showing the sheet may take activation away. Making the window active again leaves the open
    // sheet as the cause of the silence.
    QApplication::setActiveWindow(&window);

    send(scrollArea->viewport(), notch(0, -120));

    EXPECT_EQ(calls, 0);
    EXPECT_GT(scrollArea->verticalScrollBar()->value(), 0);
}

// Each page gets an event inside its own bounds, so the location can't tell the bridges apart;
// only the window set active in SetUp gets through.
TEST_F(GestureBridgesTest, OnlyTheActiveWindowsBridgeReacts) {
    QWidget second;
    second.resize(300, 300);
    auto* secondPage = new QWidget(&second);
    secondPage->setGeometry(second.rect());
    second.show();
    int firstCalls = 0;
    int secondCalls = 0;
    ScrollWheelBridge firstBridge(page, [&](const ScrollWheelDelta&) { ++firstCalls; });
    ScrollWheelBridge secondBridge(secondPage, [&](const ScrollWheelDelta&) { ++secondCalls; });

    send(secondPage, touchpad(20, 0, Qt::ScrollUpdate));
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollUpdate));

    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(GestureBridgesTest, RemovedBridgeStopsAtOnce) {
    int calls = 0;
    // Created on the heap so it can be deleted between two identical events; only the first may
    // count.
    auto* bridge = new ScrollWheelBridge(page, [&](const ScrollWheelDelta&) { ++calls; });
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollUpdate));
    delete bridge;
    send(scrollArea->viewport(), touchpad(20, 0, Qt::ScrollUpdate));
    EXPECT_EQ(calls, 1);
}

// Four events go in and two values come out. The pinch passes its 0.25 through unchanged, and Ctrl
// with the wheel gives 0.1 per notch, so -240 becomes -0.2. The rotation and the notch without
// Ctrl are ignored.
TEST_F(GestureBridgesTest, PinchAndCtrlWheelMagnify) {
    std::vector<double> magnifications;
    MagnificationBridge bridge(page, [&](double value) { magnifications.push_back(value); });

    const QPointF position = QRectF(scrollArea->viewport()->rect()).center();
    const QPointF global = scrollArea->viewport()->mapToGlobal(position);
    QNativeGestureEvent zoom(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, position,
                             position, global, 0.25, {}, 1);
    QApplication::sendEvent(scrollArea->viewport(), &zoom);
    QNativeGestureEvent rotate(Qt::RotateNativeGesture, QPointingDevice::primaryPointingDevice(), 2, position,
                               position, global, 15, {}, 1);
    QApplication::sendEvent(scrollArea->viewport(), &rotate);
    send(scrollArea->viewport(), {{}, {0, -240}, Qt::NoScrollPhase, Qt::ControlModifier});
    send(scrollArea->viewport(), notch(0, 120));

    // Fatal on purpose: the lines below index the vector.
    ASSERT_EQ(magnifications.size(), 2u);
    EXPECT_DOUBLE_EQ(magnifications[0], 0.25);
    EXPECT_DOUBLE_EQ(magnifications[1], -0.2);
}

}  // namespace
}  // namespace orvu
