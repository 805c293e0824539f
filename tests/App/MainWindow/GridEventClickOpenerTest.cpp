#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/Grids/StripFixtures.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"

namespace orvu {
namespace {

struct Inputs {
    bool operator==(const Inputs&) const = default;
};

GridElement element(const char* id, GridElementKind kind, QRectF frame, bool interactive = true) {
    GridElement e = test::filledElement(QString::fromLatin1(id), frame, interactive, std::nullopt);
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.configure(
            test::stripStyle(), Inputs{},
            [](const GridStyle&, double width) {
                GridScene scene;
                scene.size = QSizeF(width, 100);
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

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, view.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    bool contextMenu(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &event);
        return event.isAccepted();
    }

    WeekStaticSceneView view;
    QStringList clicks;
    QStringList menus;
    QList<QRect> anchors;
    GridEventClickOpener opener{[this](const GridEventClickOpener::Hit& hit) {
                                    clicks.append(hit.eventID);
                                    anchors.append(hit.anchor);
                                },
                                [this](const GridEventClickOpener::Hit& hit) { menus.append(hit.eventID); }};
};

TEST_F(GridEventClickOpenerTest, APlainClickOnAnEventTileReportsItsEventAndTileAnythingElseNothing) {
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
        {"moved by the drag distance", tile, tile + QPointF(slop, 0), tile + QPointF(slop, 0), Qt::LeftButton,
         {"timed"}},
        {"moved one point farther: a drag", tile, tile + QPointF(slop + 1, 0), tile + QPointF(slop + 1, 0),
         Qt::LeftButton, {}},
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
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_EQ(anchors.front(), QRect(view.mapToGlobal(QPoint(10, 10)), QSize(100, 40)));
    // The release of a double click's second press opens nothing again.
    clicks.clear();
    send(QEvent::MouseButtonPress, tile);
    send(QEvent::MouseButtonRelease, tile);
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
    EXPECT_TRUE(clicks.isEmpty());
}

}  // namespace
}  // namespace orvu
