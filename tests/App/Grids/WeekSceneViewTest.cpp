/*
 * Covers the base view that paints a GridScene with a shared GridStyle and offers the scene's
 * elements to assistive technologies. A style supplies the painter, and without one nothing of the
 * scene is drawn. Assigning a scene also matches its interactive, labelled elements against the
 * existing accessibility entries by id, so that entries keep their identity across rebuilds. The
 * tests drive this through a probe subclass, rendering into images where pixels matter and showing
 * a window where exposure or screen positions do.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {
namespace {

using test::filledElement;
using test::stripStyle;

// A strip that shows whatever scene it is handed and remembers the dirty
// rectangles it was asked to paint.
class ProbeStrip : public WeekSceneView {
public:
    using WeekSceneView::assignScene;
    // Gains one entry for each paint call and is not emptied by the class, so a test clears it
    // before the step it wants to observe.
    QList<QRectF> dirtyRects;

protected:
    void paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
               const QRectF& dirty) override {
        // Recorded before the base class draws, so tests can look at the rectangles and at real
        // pixels from the same paint.
        dirtyRects.append(dirty);
        WeekSceneView::paint(scene, painter, qpainter, dirty);
    }
};

GridScene sceneOf(QList<GridElement> elements) {
    GridScene scene;
    scene.size = QSizeF(400, 100);
    scene.elements = std::move(elements);
    return scene;
}

// Lists the ids in the order of the entries. An entry may have no element, in which case an empty
// text keeps its place in the list.
QStringList entryIDs(const WeekSceneView& view) {
    QStringList ids;
    for (auto* entry : view.accessibilityEntries())
        ids.append(entry->element() ? entry->element()->id : QString());
    return ids;
}

TEST(WeekSceneView, SameStyleInstanceIsNoChangeAndDoesNotRepaint) {
    ProbeStrip view;
    view.resize(400, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto style = stripStyle();
    EXPECT_TRUE(view.setStyle(style));
    GridPainter* firstPainter = view.painter();
    ASSERT_NE(firstPainter, nullptr);
    // Flushes the repaints caused by showing the view and by the first style, so that a rectangle
    // recorded after the clear can only come from the second setStyle.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    view.dirtyRects.clear();

    EXPECT_FALSE(view.setStyle(style));
    EXPECT_EQ(view.painter(), firstPainter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.dirtyRects.isEmpty());

    // An equal appearance in another instance is a change.
    auto other = std::make_shared<GridStyle>(style->inputs(), style->platform());
    EXPECT_TRUE(view.setStyle(other));
    EXPECT_NE(view.painter(), nullptr);
    EXPECT_EQ(view.gridStyle(), other);
}

TEST(WeekSceneView, ItsPaintersBudgetsFollowItsAreaAndItsWindow) {
    QWidget window;
    window.resize(300, 200);
    auto* view = new ProbeStrip;
    view->setParent(&window);
    view->resize(400, 1500);  // a whole day's column, taller than the window
    const auto style = stripStyle();
    view->setStyle(style);
    view->assignScene(sceneOf({filledElement("a", QRectF(10, 10, 50, 50), true, QStringLiteral("A"))}));
    // The view outgrows its window of 300 by 200 in both sizes, and the tile budget must still
    // follow the view's own area and pixel ratio.
    for (const QSize size : {QSize(400, 1500), QSize(900, 1200)}) {
        view->resize(size);
        test::pixelAt(*view, QPoint(30, 30));
        EXPECT_EQ(view->painter()->tileImages().maxBytes(),
                  GridPainter::tileBytesFor(size, view->devicePixelRatioF()))
            << size.width() << "x" << size.height();
        // The scene holds one filled element, so one tile image is expected; the second size must
        // not leave an extra image behind.
        EXPECT_EQ(view->painter()->tileImages().totals().count, 1u);
    }
    // The laid-out texts, shared by the window's views, follow the window.
    window.resize(3000, 2000);
    // Rendering once in the large window comes before the cache is filled, so that the texts are
    // laid out under the large window's budget.
    test::pixelAt(*view, QPoint(30, 30));
    const std::size_t before = style->textCache().bytes();
    const GridFont& font = style->font(GridFontRole::tileTitle);
    // The running number makes each title different, so the cache cannot answer with an earlier
    // layout and has to grow.
    for (int i = 0; i < 12000; ++i)
        style->textCache().layout(GridText::oneLine(QStringLiteral("Planning session %1 with the group").arg(i),
                                                    font, GridColor(Qt::black), QRectF(0, 0, 400, 20)));
    // Proves that the cache now holds more than the small window allows. Without this the final
    // check could pass although nothing had been evicted.
    ASSERT_GT(style->textCache().bytes(), before + GridTextCache::bytesFor(QSize(300, 200)));
    window.resize(300, 200);
    test::pixelAt(*view, QPoint(30, 30));
    EXPECT_LE(style->textCache().bytes(), GridTextCache::bytesFor(QSize(300, 200)));
}

TEST(WeekSceneView, WithoutStyleNothingOfTheSceneIsDrawn) {
    ProbeStrip view;
    view.resize(400, 100);
    view.assignScene(sceneOf({filledElement("a", QRectF(10, 10, 50, 50), true, QStringLiteral("A"))}));
    EXPECT_EQ(view.painter(), nullptr);
    // pixelAt makes the view render itself. The empty list afterwards shows that the scene's paint
    // function was not even reached, and the colour compared below is the default fill of
    // filledElement.
    const QColor inside = test::pixelAt(view, QPoint(30, 30));
    EXPECT_TRUE(view.dirtyRects.isEmpty());
    EXPECT_NE(inside, QColor(200, 30, 30));
}

TEST(WeekSceneView, EntriesStandForInteractiveLabelledElementsOnly) {
    ProbeStrip view;
    view.setStyle(stripStyle());
    // The first two elements each lack one condition: "decor" has a label but is not interactive,
    // "mute" is interactive but has no label. Neither gets an entry, and the others keep their
    // scene order.
    view.assignScene(sceneOf({
        filledElement("decor", QRectF(0, 0, 400, 100), false, QStringLiteral("Background")),
        filledElement("mute", QRectF(0, 0, 20, 20), true, std::nullopt),
        filledElement("e1", QRectF(10, 10, 50, 50), true, QStringLiteral("Standup, 9 to 10")),
        filledElement("e2", QRectF(70, 10, 50, 50), true, QStringLiteral("Lunch")),
    }));
    EXPECT_EQ(entryIDs(view), (QStringList{"e1", "e2"}));

    // Qt's accessibility cache owns this interface, so the test does not delete it. The same
    // pointer is asked again after the second scene and must then report no children, so the count
    // has to be read live.
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::Grouping);
    ASSERT_EQ(strip->childCount(), 2);
    EXPECT_EQ(strip->child(0)->text(QAccessible::Name), "Standup, 9 to 10");
    EXPECT_EQ(strip->child(1)->role(), QAccessible::Button);
    EXPECT_EQ(strip->indexOfChild(strip->child(1)), 1);
    EXPECT_EQ(strip->child(0)->parent()->object(), &view);

    view.assignScene(sceneOf({filledElement("mute", QRectF(0, 0, 20, 20), true, std::nullopt)}));
    EXPECT_EQ(strip->childCount(), 0);
}

TEST(WeekSceneView, EntriesSurviveRebuildsWhileTheirIdsStay) {
    ProbeStrip view;
    view.setStyle(stripStyle());
    // Attached before the first scene, so going from no entries to two is counted as the first
    // change.
    QSignalSpy reorders(&view, &WeekSceneView::accessibilityChildrenChanged);
    view.assignScene(sceneOf({filledElement("a", QRectF(0, 0, 10, 10), true, QStringLiteral("A")),
                              filledElement("b", QRectF(20, 0, 10, 10), true, QStringLiteral("B"))}));
    EXPECT_EQ(reorders.count(), 1);
    // A copy of the list of pointers, so comparing against it later checks that the objects
    // themselves were kept.
    const auto before = view.accessibilityEntries();

    // New labels and frames, same ids in the same order: same objects, no event.
    view.assignScene(sceneOf({filledElement("a", QRectF(5, 5, 10, 10), true, QStringLiteral("A moved")),
                              filledElement("b", QRectF(40, 0, 10, 10), true, QStringLiteral("B renamed"))}));
    EXPECT_EQ(view.accessibilityEntries(), before);
    EXPECT_EQ(view.accessibilityEntries()[0]->text(QAccessible::Name), "A moved");
    EXPECT_EQ(view.accessibilityEntries()[1]->element()->frame, QRectF(40, 0, 10, 10));
    EXPECT_EQ(reorders.count(), 1);

    struct Case {
        const char* change;
        QStringList ids;
    };
    // The rows build on each other: the ids go from a, b to b, a, then b, a, c, then a, c.
    // Reordering the rows would change what each one tests.
    const Case cases[] = {
        {"reordered", {"b", "a"}},
        {"added", {"b", "a", "c"}},
        {"removed", {"a", "c"}},
    };
    for (const auto& c : cases) {
        // Has to be taken before the next scene is assigned, because the kept entries will then
        // report the new elements and the dropped ones are gone from the list.
        const QHash<QString, WeekSceneView::AccessibilityEntry*> kept = [&] {
            QHash<QString, WeekSceneView::AccessibilityEntry*> map;
            for (auto* entry : view.accessibilityEntries()) map.insert(entry->element()->id, entry);
            return map;
        }();
        const auto heard = reorders.count();
        QList<GridElement> elements;
        for (const QString& id : c.ids) elements.append(filledElement(id, QRectF(0, 0, 10, 10), true, id));
        view.assignScene(sceneOf(elements));
        EXPECT_EQ(entryIDs(view), c.ids) << c.change;
        EXPECT_EQ(reorders.count(), heard + 1) << c.change;
        for (auto* entry : view.accessibilityEntries()) {
            // An id that has just appeared, such as "c" in the second row, has no earlier entry to
            // compare with.
            if (kept.contains(entry->element()->id)) {
                EXPECT_EQ(entry, kept.value(entry->element()->id)) << c.change;
            }
        }
    }
}

TEST(WeekSceneView, DuplicateIdsAreHandedOutFromTheEndOfTheirPool) {
    ProbeStrip view;
    view.setStyle(stripStyle());
    view.assignScene(sceneOf({filledElement("x", QRectF(0, 0, 10, 10), true, QStringLiteral("first")),
                              filledElement("x", QRectF(20, 0, 10, 10), true, QStringLiteral("second"))}));
    // Two elements share the id "x" and still get an entry each, so the id alone does not identify
    // an entry.
    const auto before = view.accessibilityEntries();
    ASSERT_EQ(before.size(), 2);
    ASSERT_NE(before[0], before[1]);

    view.assignScene(sceneOf({filledElement("x", QRectF(0, 0, 10, 10), true, QStringLiteral("only"))}));
    ASSERT_EQ(view.accessibilityEntries().size(), 1);
    // The remaining element was first in its scene, yet it receives the entry that had served the
    // second one. For duplicate ids the identity of an entry therefore does not follow its
    // position.
    EXPECT_EQ(view.accessibilityEntries()[0], before[1]);
}

TEST(WeekSceneView, PressCallsTheHandlerAndFailsWithoutOne) {
    ProbeStrip view;
    view.setStyle(stripStyle());
    view.assignScene(sceneOf({filledElement("e1", QRectF(10, 10, 50, 50), true, QStringLiteral("Standup"))}));
    // value(0) gives a null pointer for an empty list, where indexing would be invalid, and the
    // next check turns that into a plain failure.
    auto* entry = view.accessibilityEntries().value(0);
    ASSERT_NE(entry, nullptr);

    EXPECT_FALSE(entry->press());
    EXPECT_TRUE(entry->actionNames().isEmpty());

    QStringList pressed;
    view.setOnActivate([&](const GridElement& element) { pressed.append(element.id); });
    // The press action is listed as soon as a handler exists, on the same entry and without
    // assigning the scene again.
    EXPECT_EQ(entry->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QAccessibleActionInterface* action = entry->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(entry->press());
    // One id comes from doAction and one from the direct press: both ways lead to the same
    // handler.
    EXPECT_EQ(pressed, (QStringList{"e1", "e1"}));
}

TEST(WeekSceneView, EntryFrameIsEmptyUntilTheViewIsShown) {
    ProbeStrip view;
    view.resize(400, 100);
    view.setStyle(stripStyle());
    view.assignScene(sceneOf({filledElement("e1", QRectF(10, 20, 50, 30), true, QStringLiteral("Standup"))}));
    auto* entry = view.accessibilityEntries().value(0);
    ASSERT_NE(entry, nullptr);
    // A hidden view has no place on the screen, so the entry reports a null rectangle rather than
    // one in view coordinates.
    EXPECT_TRUE(entry->rect().isNull());

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Once shown, the element's frame is moved into screen coordinates, which is what QAccessible
    // expects, and its size stays 50 by 30.
    EXPECT_EQ(entry->rect(), QRect(view.mapToGlobal(QPoint(10, 20)), QSize(50, 30)));
}

TEST(WeekSceneView, PaintsTheExposedRectangleOpaquelyWithTheSceneOverTheCanvas) {
    ProbeStrip view;
    view.resize(400, 100);
    const auto style = stripStyle();
    view.setStyle(style);
    view.assignScene(
        sceneOf({filledElement("left", QRectF(10, 10, 50, 50), false, std::nullopt),
                 filledElement("right", QRectF(300, 10, 50, 50), false, std::nullopt, QColor(30, 30, 200))}));
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));

    QImage image(view.size(), QImage::Format_ARGB32);
    // Magenta occurs in neither the scene nor the canvas, so a pixel that still has it was not
    // painted.
    image.fill(Qt::magenta);
    view.dirtyRects.clear();
    // Only the left 200 points are rendered. The element at 300 lies outside, which is why the
    // pixel at 320 must stay magenta further down.
    view.render(&image, QPoint(), QRegion(0, 0, 200, 100));
    ASSERT_EQ(view.dirtyRects.size(), 1);
    EXPECT_EQ(view.dirtyRects[0], QRectF(0, 0, 200, 100));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(200, 30, 30));
    // QColor's equality also compares the colour model, so the palette colour is converted to RGB
    // before it is held against an image pixel.
    EXPECT_EQ(image.pixelColor(150, 80), style->inputs().theme.palette.canvas.toRgb());
    EXPECT_EQ(image.pixelColor(320, 30), QColor(Qt::magenta));
}

TEST(WeekSceneView, EntryOfADestroyedViewRefusesPresses) {
    auto view = std::make_unique<ProbeStrip>();
    view->setStyle(stripStyle());
    view->setOnActivate([](const GridElement&) {});
    view->assignScene(sceneOf({filledElement("e1", QRectF(10, 10, 50, 50), true, QStringLiteral("A"))}));
    // Keeps the id and not the entry pointer, since the pointer would dangle once the view is gone
    // while an id can still be looked up.
    const QAccessible::Id id = view->accessibilityEntries().value(0)->id();
    ASSERT_NE(QAccessible::accessibleInterface(id), nullptr);
    view.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

}  // namespace
}  // namespace orvu
