/*
 * Checks the week grid from the outside: the pixels it paints, the accessibility entries it offers
 * and the moments at which it rebuilds its scene. Most tests size a view, pass it a small
 * three-day week through update() and then read positions from the resulting scene instead of
 * hard-coding them. Painting is judged on an image filled with magenta beforehand, so a pixel that
 * is still magenta was not painted.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuUI/Grid/GridPainter.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;

constexpr double kHourHeight = 40;

// Notes the dirty rectangle of each paint call and then paints as usual, so the pixels stay those
// of the real view.
class ProbeTimedGrid : public WeekTimedGridView {
public:
    QList<QRectF> dirtyRects;

protected:
    void paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
               const QRectF& dirty) override {
        dirtyRects.append(dirty);
        WeekTimedGridView::paint(scene, painter, qpainter, dirty);
    }
};

// The id doubles as the title, and the third field becomes a label such as "left, 9 to 12", which
// the accessibility test looks for. Hours count from the start of the given day.
GridEventInput timedEvent(const QString& id, int dayOffset, int startHour, int endHour) {
    const Date day = stripDay(dayOffset);
    return GridEventInput{
        presentation(id, id, day.addingSeconds(startHour * 3600.0), day.addingSeconds(endHour * 3600.0)),
        QColor(30, 100, 200), QStringLiteral("%1, %2 to %3").arg(id).arg(startHour).arg(endHour),
        std::nullopt};
}

// Three days, 56 points of gutter; "left" on the first day and "right" on
// the third, both from 9 to 12.
WeekTimedGridData threeDays(bool withEvents = true) {
    WeekTimedGridData data;
    for (int i = 0; i < 3; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
    if (withEvents) {
        data.inputs.days[0].events.append(timedEvent("left", 0, 9, 12));
        data.inputs.days[2].events.append(timedEvent("right", 2, 9, 12));
    }
    data.inputs.gutterWidth = 56;
    data.inputs.hourHeight = kHourHeight;
    data.inputs.now = stripDay(1).addingSeconds(15 * 3600.0);
    data.inputs.selectedDate = stripDay(1);
    return data;
}

// A host update: style, data, then a refresh forced by a new style.
template <typename View>
void update(View& view, WeekTimedGridData data) {
    // A repeated call with an equal style must yield false here. The rebuild test depends on that,
    // as a forced refresh would hide whether the inputs were compared.
    const bool force = view.setStyle(stripStyle());
    view.setData(std::move(data));
    view.refresh(force);
}

// An empty region makes Qt render the whole widget. A region that is given should start at the
// widget's origin, because Qt moves its top left corner to the target offset and image and widget
// coordinates would otherwise no longer match.
QImage rendered(QWidget& view, const QRegion& region = {}) {
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    view.render(&image, QPoint(), region);
    return image;
}

// A point well inside a tile, clear of its text.
QPoint probePoint(const GridElement& tile) {
    return QPoint(static_cast<int>(tile.frame.right() - 6), static_cast<int>(tile.frame.bottom() - 6));
}

TEST(WeekTimedGridView, PaintsTilesWhereTheSceneHasThem) {
    // A second view of the same size without events serves as the background to compare with.
    WeekTimedGridView empty;
    empty.resize(500, 24 * kHourHeight);
    update(empty, threeDays(false));
    ProbeTimedGrid view;
    view.resize(500, 24 * kHourHeight);
    update(view, threeDays());
    EXPECT_EQ(view.sizeHint().height(), 24 * kHourHeight);

    const auto tile = view.scene().element(QStringLiteral("left"));
    ASSERT_TRUE(tile.has_value());
    EXPECT_EQ(tile->kind, GridElementKind::timedTile);
    // Nine hours at 40 points put the top near 360; the tolerance leaves room for small insets.
    EXPECT_NEAR(tile->frame.top(), 9 * kHourHeight, 2);
    EXPECT_GT(tile->frame.left(), 56);

    const QImage withTiles = rendered(view);
    const QImage without = rendered(empty);
    const QPoint onTile = probePoint(*tile);
    EXPECT_NE(withTiles.pixelColor(onTile), without.pixelColor(onTile));
    // Three hours further down is 120 points, which lands shortly before 15:00 in the same column,
    // where the first day has no event.
    const QPoint offTile = onTile + QPoint(0, static_cast<int>(3 * kHourHeight));
    EXPECT_EQ(withTiles.pixelColor(offTile), without.pixelColor(offTile));
    EXPECT_NE(withTiles.pixelColor(offTile), QColor(Qt::magenta)) << "opaque: every pixel is painted";
}

TEST(WeekTimedGridView, PaintsOnlyInsideTheExposedRectangle) {
    ProbeTimedGrid view;
    view.resize(500, 24 * kHourHeight);
    update(view, threeDays());
    const auto left = view.scene().element(QStringLiteral("left"));
    const auto right = view.scene().element(QStringLiteral("right"));
    ASSERT_TRUE(left && right);

    // Covers the full height from the left edge to just past the first tile. The assertion below
    // makes sure that the third day's tile lies wholly outside.
    const QRect exposed(0, 0, static_cast<int>(left->frame.right()) + 2, view.height());
    ASSERT_LT(exposed.right(), right->frame.left());
    // Drops any earlier paint calls, so that the single entry expected below belongs to this
    // render.
    view.dirtyRects.clear();
    const QImage image = rendered(view, QRegion(exposed));
    ASSERT_EQ(view.dirtyRects.size(), 1);
    EXPECT_EQ(view.dirtyRects[0], QRectF(exposed));
    EXPECT_NE(image.pixelColor(probePoint(*left)), QColor(Qt::magenta));
    // Still the fill colour, so nothing was painted beyond the exposed part.
    EXPECT_EQ(image.pixelColor(probePoint(*right)), QColor(Qt::magenta));
}

TEST(WeekTimedGridView, AccessibilityChildrenAreTheInteractiveLabelledElements) {
    WeekTimedGridView view;
    view.resize(500, 24 * kHourHeight);
    auto data = threeDays();
    data.inputs.days[1].tasks.append(GridTaskInput{"task-1", "Write notes", false, QColor(0, 160, 60),
                                                   stripDay(1).addingSeconds(14 * 3600.0),
                                                   stripDay(1).addingSeconds(15 * 3600.0)});
    update(view, data);

    QStringList expectedIDs, expectedLabels;
    // The expectation comes from the scene in its own order, so the list comparison below also
    // fixes the order of the entries.
    for (const GridElement& element : view.scene().elements) {
        if (!element.isInteractive || !element.accessibilityLabel) continue;
        expectedIDs.append(element.id);
        expectedLabels.append(*element.accessibilityLabel);
    }
    // Two empty lists would compare equal, so the known events are looked for by name.
    EXPECT_TRUE(expectedIDs.contains("left"));
    EXPECT_TRUE(expectedIDs.contains("right"));
    QStringList ids, labels;
    for (auto* entry : view.accessibilityEntries()) {
        ids.append(entry->element()->id);
        labels.append(entry->text(QAccessible::Name));
    }
    EXPECT_EQ(ids, expectedIDs);
    EXPECT_EQ(labels, expectedLabels);
    EXPECT_TRUE(labels.contains("left, 9 to 12"));
}

TEST(WeekTimedGridView, RebuildsForNewInputsWidthOrStyleOnly) {
    WeekTimedGridView view;
    view.resize(500, 24 * kHourHeight);
    update(view, threeDays());
    // The spy starts after the first build, so that one is not counted. The counts below are
    // cumulative: 0, 1, 1, 2 and 3.
    QSignalSpy rebuilt(&view, &WeekSceneView::sceneAssigned);
    ASSERT_TRUE(view.builtInputs());
    EXPECT_EQ(view.builtInputs()->width, 500);

    update(view, threeDays());
    EXPECT_EQ(rebuilt.count(), 0) << "same inputs, width and style";

    auto moved = threeDays();
    moved.inputs.days[0].events[0] = timedEvent("left", 0, 10, 12);
    update(view, moved);
    EXPECT_EQ(rebuilt.count(), 1) << "new inputs";
    EXPECT_NEAR(view.scene().element(QStringLiteral("left"))->frame.top(), 10 * kHourHeight, 2);

    auto flashing = moved;
    // The flashing ids sit beside the inputs, not in them, so changing them must leave the scene
    // as it is.
    flashing.flashingIDs = {QStringLiteral("left")};
    update(view, flashing);
    EXPECT_EQ(rebuilt.count(), 1) << "data outside the builder's inputs";

    // Qt holds back resize events for a hidden widget, so the view is shown first. The new width
    // then has to cause the rebuild by itself, without a call to refresh().
    view.show();
    view.resize(600, 24 * kHourHeight);
    EXPECT_EQ(rebuilt.count(), 2) << "new width";
    EXPECT_EQ(view.builtInputs()->width, 600);

    view.setStyle(stripStyle(ColorScheme::dark));
    view.refresh(true);
    EXPECT_EQ(rebuilt.count(), 3) << "new style";
}

// Each half leaves out one condition, first the style and then the width. Even a forced refresh
// must then build nothing and leave the scene and the accessibility entries empty.
TEST(WeekTimedGridView, NothingIsBuiltWithoutStyleOrWidth) {
    WeekTimedGridView view;
    view.setData(threeDays());
    view.resize(500, 24 * kHourHeight);
    view.refresh(true);
    EXPECT_FALSE(view.builtInputs()) << "no style";
    EXPECT_TRUE(view.accessibilityEntries().isEmpty());
    view.resize(0, 24 * kHourHeight);
    view.setStyle(stripStyle());
    view.refresh(true);
    EXPECT_FALSE(view.builtInputs()) << "no width";
    EXPECT_TRUE(view.scene().elements.isEmpty());
}

}  // namespace
}  // namespace orvu
