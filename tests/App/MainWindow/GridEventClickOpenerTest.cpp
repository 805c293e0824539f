/*
 * Sends made-up mouse and context-menu events to a WeekStaticSceneView and checks what the
 * GridEventClickOpener watching it reports. The fixture shows the view, gives it a fixed scene and
 * only then lets the opener watch it; the opener's two callbacks fill lists that the tests compare
 * with the expected event IDs and anchors. Two tests run with clicks told at their release, and
 * the last sets a double-click wait, where event timestamps and a clock moved by hand stand for
 * the passing of time.
 */
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/Grids/StripFixtures.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"

namespace orvu {
namespace {

// Has no fields, so the defaulted comparison finds two values equal; the scene built below depends
// on the width alone.
struct Inputs {
    bool operator==(const Inputs&) const = default;
};

GridElement element(const char* id, GridElementKind kind, QRectF frame, bool interactive = true) {
    GridElement e = test::filledElement(QString::fromLatin1(id), frame, interactive, std::nullopt);
    // The helper is given no kind, so it is set here; apart from the grid decoration, the scene's
    // elements differ for the opener by this kind and their frames.
    e.kind = kind;
    return e;
}

// A strip with a timed tile, an all-day pill, a task block, a focus tile
// and a "more" label, over a decoration that covers everything.
class GridEventClickOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(600, 100);
        view.show();
        // The events sent and the expected anchor both go through mapToGlobal, so the window has
        // to be on screen before a test starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.configure(
            test::stripStyle(), Inputs{},
            [](const GridStyle&, double width) {
                GridScene scene;
                scene.size = QSizeF(width, 100);
                // The tiles end at y 50 at the lowest, so a point such as (300, 80) meets only the
                // grid, while (280, 30) lies in the task block, which spans x 230 to 330.
                scene.elements = {
                    element("grid", GridElementKind::hourGrid, QRectF(0, 0, width, 100), false),
                    element("timed", GridElementKind::timedTile, QRectF(10, 10, 100, 40)),
                    element("pill", GridElementKind::allDayPill, QRectF(120, 10, 100, 20)),
                    element("task", GridElementKind::taskBlock, QRectF(230, 10, 100, 40)),
                    element("focus", GridElementKind::focusTile, QRectF(340, 10, 100, 40)),
                    element("more-1", GridElementKind::moreLabel, QRectF(450, 10, 100, 20)),
                };
                return scene;
            },
            [](const GridElement&) {});
        opener.watch(&view);
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton, quint64 timestamp = 0) {
        // A release reports no button as held any more, and a move names no button as its cause
        // but still reports the held one, as Qt does during a drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, view.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(&view, &event);
    }
    bool contextMenu(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &event);
        // The view has no parent widget to pass the request on to, so the flag tells what became
        // of it at the view itself.
        return event.isAccepted();
    }

    WeekStaticSceneView view;
    QStringList clicks;
    QStringList menus;
    QList<QRect> anchors;
    // Declared last, so it is destroyed before the view it watches and the lists its callbacks
    // append to.
    GridEventClickOpener opener{[this](const GridEventClickOpener::Hit& hit) {
                                    clicks.append(hit.eventID);
                                    anchors.append(hit.anchor);
                                },
                                [this](const GridEventClickOpener::Hit& hit) { menus.append(hit.eventID); }};
};

TEST_F(GridEventClickOpenerTest, APlainClickOnAnEventTileReportsItsEventAndTileAnythingElseNothing) {
    // The distance comes from the platform's style, so the cases are built from it. With 10, a
    // move from (50, 30) to (60, 30) is still a click and one to (61, 30) is a drag, though both
    // points lie inside the tile.
    const int slop = QGuiApplication::styleHints()->startDragDistance();
    struct Case {
        const char* name;
        QPointF press;
        QPointF moveTo;  // where the pointer goes before the release
        QPointF release;
        Qt::MouseButton button;
        QStringList expected;
    };
    const QPointF tile(50, 30);
    const Case cases[] = {
        {"a still click on a timed tile", tile, tile, tile, Qt::LeftButton, {"timed"}},
        {"an all-day pill", {150, 20}, {150, 20}, {150, 20}, Qt::LeftButton, {"pill"}},
        {"moved by the drag distance",
         tile,
         tile + QPointF(slop, 0),
         tile + QPointF(slop, 0),
         Qt::LeftButton,
         {"timed"}},
        {"moved one point farther: a drag",
         tile,
         tile + QPointF(slop + 1, 0),
         tile + QPointF(slop + 1, 0),
         Qt::LeftButton,
         {}},
        {"out and back again: still a drag", tile, tile + QPointF(0, slop + 5), tile, Qt::LeftButton, {}},
        {"empty grid", {300, 80}, {300, 80}, {300, 80}, Qt::LeftButton, {}},
        {"a task block", {280, 30}, {280, 30}, {280, 30}, Qt::LeftButton, {}},
        {"a focus tile", {390, 30}, {390, 30}, {390, 30}, Qt::LeftButton, {}},
        {"a more label", {500, 20}, {500, 20}, {500, 20}, Qt::LeftButton, {}},
        {"the right button", tile, tile, tile, Qt::RightButton, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        send(QEvent::MouseButtonPress, c.press, c.button);
        send(QEvent::MouseMove, c.moveTo, c.button);
        send(QEvent::MouseButtonRelease, c.release, c.button);
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
    // The anchor is the tile's frame on screen.
    clicks.clear();
    anchors.clear();
    send(QEvent::MouseButtonPress, tile);
    send(QEvent::MouseButtonRelease, tile);
    // Stops the test here if nothing was reported, as front() on an empty list is undefined.
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_EQ(anchors.front(), QRect(view.mapToGlobal(QPoint(10, 10)), QSize(100, 40)));
    // The release of a double click's second press opens nothing again.
    clicks.clear();
    send(QEvent::MouseButtonPress, tile);
    send(QEvent::MouseButtonRelease, tile);
    // The second press arrives as a double-click event, so two releases follow here and still just
    // one click is expected.
    send(QEvent::MouseButtonDblClick, tile);
    send(QEvent::MouseButtonRelease, tile);
    EXPECT_EQ(clicks, QStringList{"timed"});
}

TEST_F(GridEventClickOpenerTest, AContextMenuRequestOverATileIsTakenAndElsewhereGoesOn) {
    EXPECT_TRUE(contextMenu(QPoint(50, 30)));
    EXPECT_TRUE(contextMenu(QPoint(150, 20)));
    EXPECT_FALSE(contextMenu(QPoint(300, 80)));
    EXPECT_FALSE(contextMenu(QPoint(280, 30)));
    EXPECT_EQ(menus, (QStringList{"timed", "pill"}));
    // A menu request goes to the second callback alone and never counts as a click.
    EXPECT_TRUE(clicks.isEmpty());
}

// With the wait set, a click is told once the double-click interval from
// its press has run out, unless a press, a double click or a menu request
// comes first; a second press on the same event within the interval is a
// double click and tells nothing. The waiting hook hears of each click at
// its release; where the wait does not apply, a click is told at once.
TEST_F(GridEventClickOpenerTest, AClickWaitsOutTheDoubleClickIntervalUnlessASecondPressComes) {
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The steps below lie up to 90 ms after the press and must stay inside the interval; interval
    // - 31 is also unsigned and would wrap round for a tiny interval.
    ASSERT_GT(interval, 100u);
    auto clock = std::make_shared<ManualClock>();
    // Captured by reference, so changing it later changes the opener's answer without setting the
    // wait again.
    bool applies = true;
    QStringList waiting;
    opener.setDoubleClickWait(
        clock, [&] { return applies; },
        [&](const GridEventClickOpener::Hit& hit) { waiting.append(hit.eventID); });
    const QPointF timed(50, 30);
    const QPointF pill(150, 20);
    quint64 now = 1'000'000;
    const auto click = [&](QPointF at, quint64 pressAt) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, pressAt);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, pressAt + 30);
    };
    const auto advance = [&](quint64 ms) { clock->advance(std::chrono::milliseconds(ms)); };

    struct Case {
        const char* name;
        std::function<void(quint64 start)> then;  // after a click on the timed tile at `start`
        QStringList told;                         // clicks told once the clock has run on
    };
    const Case cases[] = {
        {"alone", [](quint64) {}, {"timed"}},
        {"a second press within the interval",
         [&](quint64 start) {
             // Stamped exactly one interval after the first press, which still counts as within
             // it.
             send(QEvent::MouseButtonPress, timed, Qt::LeftButton, start + interval);
             send(QEvent::MouseButtonDblClick, timed, Qt::LeftButton, start + interval);
             send(QEvent::MouseButtonRelease, timed, Qt::LeftButton, start + interval + 20);
         },
         {}},
        {"a press on another event: its own click",
         [&](quint64 start) { click(pill, start + 60); },
         {"pill"}},
        {"a press on empty grid",
         [&](quint64 start) {
             click({300, 80}, start + 60);
         },
         {}},
        {"a menu request", [&](quint64) { contextMenu(QPoint(50, 30)); }, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        waiting.clear();
        // Ten intervals between cases keep a case's first press from pairing with the click of the
        // case before.
        now += 10 * interval;
        click(timed, now);
        EXPECT_EQ(waiting, QStringList{"timed"}) << c.name;
        // The release came 30 ms after the press, so interval - 30 are left to wait. With an
        // interval of 400 the clock moves 369 ms and one more is missing.
        advance(interval - 31);
        EXPECT_TRUE(clicks.isEmpty()) << c.name << ": told before the interval ran out";
        c.then(now);
        advance(10 * interval);
        EXPECT_EQ(clicks, c.told) << c.name;
        EXPECT_FALSE(opener.isClickPending()) << c.name;
    }

    // Where the wait does not apply (the inspector takes clicks), at once.
    applies = false;
    clicks.clear();
    // The clock is not advanced after this click, so it can only have been told during the release
    // itself.
    click(timed, now + 20 * interval);
    EXPECT_EQ(clicks, QStringList{"timed"});
}

}  // namespace
}  // namespace orvu
