#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <string>

#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;
using Road = WeekSceneView::PaintRoad;

constexpr double kHourHeight = 40;
constexpr QSize kViewSize(1000, static_cast<int>(24 * kHourHeight));

// A dense week: `count` events over seven days in overlap groups of up to
// six, with titles long enough to wrap, some declined, some with a room.
WeekTimedGridData denseWeek(int count = 420) {
    WeekTimedGridData data;
    for (int i = 0; i < 7; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
    const QColor brands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88)};
    for (int i = 0; i < count; ++i) {
        const int day = i % 7;
        const double start = 60.0 * ((i / 7) % 22) + 15.0 * (i % 3);
        const double minutes = 15.0 * (1 + (i * 5) % 8);
        const Date begin = stripDay(day).addingSeconds(start * 60);
        CalendarEventTilePresentation p = presentation(
            QStringLiteral("event-%1").arg(i), QStringLiteral("Planning review with the group #%1").arg(i),
            begin, begin.addingSeconds(minutes * 60));
        data.inputs.days[day].events.append(
            GridEventInput{std::move(p), brands[i % 3], std::nullopt, std::nullopt});
    }
    for (int t = 0; t < 10; ++t) {
        const Date at = stripDay(t % 7).addingSeconds((8 * 60 + 30.0 * t) * 60);
        data.inputs.days[t % 7].tasks.append(GridTaskInput{QStringLiteral("task-%1").arg(t),
                                                           QStringLiteral("Task %1").arg(t), t % 3 == 0,
                                                           brands[t % 3], at, at.addingSeconds(45 * 60)});
    }
    data.inputs.gutterWidth = 56;
    data.inputs.hourHeight = kHourHeight;
    data.inputs.now = stripDay(3).addingSeconds(14 * 3600.0 + 20 * 60);
    data.inputs.selectedDate = stripDay(3);
    data.inputs.showsNowIndicator = true;
    return data;
}

// The dense week while a tile is dragged, with a ghost and three extra zones.
WeekTimedGridData denseWeekInMotion() {
    WeekTimedGridData data = denseWeek();
    data.inputs.movingEventID = QStringLiteral("event-16");
    data.inputs.selectedEventID = QStringLiteral("event-23");
    data.inputs.days[3].ghost = GridGhostInput{stripDay(3).addingSeconds(10 * 3600.0),
                                               stripDay(3).addingSeconds(11 * 3600.0), QColor(66, 133, 244)};
    for (int zone = 0; zone < 3; ++zone) {
        QList<std::optional<QString>> labels;
        for (int hour = 0; hour < 24; ++hour) labels.append(QString::number((hour + 5 * (zone + 1)) % 24));
        data.inputs.zoneLabels.append(labels);
    }
    data.inputs.gutterWidth = 56 + 3 * 40;
    return data;
}

void showData(WeekTimedGridView& view, WeekTimedGridData data, double scale = 1) {
    const bool force = view.setStyle(stripStyle(ColorScheme::light, scale));
    view.setData(std::move(data));
    view.refresh(force);
}

// The view rendered through `road` at `scale` device pixels per point,
// over magenta; with a region, only that region is exposed.
QImage rendered(WeekTimedGridView& view, Road road, int scale, const QRegion& region = {}) {
    QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    view.setForcedPaintRoad(road);
    view.render(&image, QPoint(), region);
    EXPECT_EQ(view.lastPaintRoad(), road);
    return image;
}

// The first pixel where two images differ, as "x,y"; empty when none does.
std::string firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "size";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

TEST(WeekTimedGridPool, ColumnByColumnBuildEqualsOneBuild) {
    const struct {
        const char* name;
        WeekTimedGridData data;
    } cases[] = {{"dense week", denseWeek()}, {"moving tile, ghost and zones", denseWeekInMotion()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeekTimedGridView view;
        view.resize(kViewSize);
        showData(view, c.data);
        ASSERT_TRUE(view.builtInputs());
        ASSERT_TRUE(WeekTimedGridView::buildsByColumns(*view.builtInputs()));
        const GridScene expected =
            GridTimedBuilder::build(*view.builtInputs(), *view.gridStyle(), GregorianCalendar::current());
        const GridScene& built = view.scene();
        EXPECT_EQ(built.size, expected.size);
        ASSERT_EQ(built.elements.size(), expected.elements.size());
        for (qsizetype i = 0; i < built.elements.size(); ++i)
            ASSERT_EQ(built.elements[i], expected.elements[i])
                << "element " << i << " " << expected.elements[i].id.toStdString();
    }
    // A sparse week or a single day keeps the one build.
    WeekTimedGridData sparse = denseWeek(40);
    EXPECT_FALSE(WeekTimedGridView::buildsByColumns(sparse.inputs));
    WeekTimedGridData oneDay = denseWeek();
    oneDay.inputs.days.resize(1);
    EXPECT_FALSE(WeekTimedGridView::buildsByColumns(oneDay.inputs));
}

TEST(WeekTimedGridPool, PoolPaintingGivesTheDirectRoadsPixels) {
    // Two views of the same data, painted frame for frame alike (a painter
    // composites an element seen in an earlier frame from its kept image).
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        WeekTimedGridView pool, direct;
        for (WeekTimedGridView* view : {&pool, &direct}) {
            view->resize(kViewSize);
            showData(*view, denseWeekInMotion(), scale);
        }
        const QList<QRectF> columns = pool.builtInputs()->columns();
        // Cut across three columns, starting and ending inside columns.
        const QRect across(static_cast<int>(columns[1].center().x()), 300,
                           static_cast<int>(columns[4].center().x() - columns[1].center().x()), 333);
        ASSERT_GT(across.width(), 0);

        // The pool's scratch image is reused from a larger area, and after
        // the scene changed.
        for (const QRegion& region : {QRegion(), QRegion(across), QRegion()})
            EXPECT_EQ(firstDifference(rendered(pool, Road::parallel, scale, region),
                                      rendered(direct, Road::direct, scale, region)),
                      "")
                << "region at " << region.boundingRect().x();
        EXPECT_TRUE(pool.holdsPaintScratch());

        WeekTimedGridData moved = denseWeekInMotion();
        moved.inputs.days[2].events.removeFirst();
        moved.inputs.days[5].ghost = moved.inputs.days[3].ghost;
        moved.inputs.days[3].ghost.reset();
        for (WeekTimedGridView* view : {&pool, &direct}) showData(*view, moved, scale);
        EXPECT_EQ(firstDifference(rendered(pool, Road::parallel, scale, QRegion(across)),
                                  rendered(direct, Road::direct, scale, QRegion(across))),
                  "")
            << "after a rebuild";
    }
}

TEST(WeekTimedGridPool, LargeAreasOfDenseScenesTakeThePoolAndSmallOnesDrawDirectly) {
    WeekTimedGridView dense;
    dense.resize(kViewSize);
    showData(dense, denseWeek());
    ASSERT_GE(dense.scene().elements.size(), WeekSceneView::kParallelMinElements);
    WeekTimedGridView sparse;
    sparse.resize(kViewSize);
    showData(sparse, denseWeek(40));
    ASSERT_LT(sparse.scene().elements.size(), WeekSceneView::kParallelMinElements);

    WeekTimedGridView oneDay;
    oneDay.resize(kViewSize);
    WeekTimedGridData crowdedDay = denseWeek(1400);
    crowdedDay.inputs.days.resize(1);
    showData(oneDay, crowdedDay);
    ASSERT_GE(oneDay.scene().elements.size(), WeekSceneView::kParallelMinElements);

    const auto roadOf = [](WeekTimedGridView& view, const QRegion& region) {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image, QPoint(), region);
        return view.lastPaintRoad();
    };
    const QRect quarter(0, 0, kViewSize.width() / 2, kViewSize.height() / 2);
    EXPECT_EQ(roadOf(dense, QRegion()), Road::parallel);
    EXPECT_EQ(roadOf(dense, QRegion(quarter)), Road::parallel);
    EXPECT_EQ(roadOf(dense, QRegion(quarter.adjusted(0, 0, 0, -10))), Road::direct);
    EXPECT_EQ(roadOf(dense, QRegion(200, 300, 80, 60)), Road::direct) << "a drag's dirty rectangle";
    EXPECT_EQ(roadOf(sparse, QRegion()), Road::direct);
    EXPECT_EQ(roadOf(oneDay, QRegion()), Road::direct) << "one column has nothing to share";

    // The scratch image goes when the view hides or changes size.
    dense.show();
    EXPECT_EQ(roadOf(dense, QRegion()), Road::parallel);
    EXPECT_TRUE(dense.holdsPaintScratch());
    dense.resize(kViewSize + QSize(10, 0));
    EXPECT_FALSE(dense.holdsPaintScratch());
    EXPECT_EQ(roadOf(dense, QRegion()), Road::parallel);
    EXPECT_TRUE(dense.holdsPaintScratch());
    dense.hide();
    EXPECT_FALSE(dense.holdsPaintScratch());
}

}  // namespace
}  // namespace orvu
