/*
 * Fills week grids with generated events and tasks and compares the scene the view holds with one
 * built directly by GridTimedBuilder. The first test covers inputs that the view builds by
 * columns, the second a scene prepared ahead of being shown. Both take the expected scene from the
 * view's own built inputs and style, so the two sides differ only in the path that produced them.
 * The view must have a size before data is shown, since a build needs a width.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;

constexpr double kHourHeight = 40;
// One full day at 40 points an hour, so 960 high.
constexpr QSize kViewSize(1000, static_cast<int>(24 * kHourHeight));

// A dense week: `count` events over seven days in overlap groups of up to
// six, with titles long enough to wrap, some declined, some with a room.
WeekTimedGridData denseWeek(int count = 420) {
    WeekTimedGridData data;
    for (int i = 0; i < 7; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
    const QColor brands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88)};
    // Events go round the days, so 420 of them give 60 a day. The hour wraps after 22 rows, which
    // makes rows 0, 22 and 44 of a day overlap. The latest start is 21:30 and the longest event
    // 120 minutes, so the last one ends by 23:30 and none crosses midnight.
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
    // Ten tasks over seven days give the first three days two each: day 0 has one at 8:00 and one
    // at 11:30.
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
    // Both ids must exist in the dense week: event-16 falls on day 2 at 2:15, event-23 on the same
    // day at 3:30.
    data.inputs.movingEventID = QStringLiteral("event-16");
    data.inputs.selectedEventID = QStringLiteral("event-23");
    data.inputs.days[3].ghost = GridGhostInput{stripDay(3).addingSeconds(10 * 3600.0),
                                               stripDay(3).addingSeconds(11 * 3600.0), QColor(66, 133, 244)};
    for (int zone = 0; zone < 3; ++zone) {
        QList<std::optional<QString>> labels;
        // Each zone runs five hours further ahead and wraps at midnight: in the third zone, hour
        // 10 gives 25 % 24 = 1.
        for (int hour = 0; hour < 24; ++hour) labels.append(QString::number((hour + 5 * (zone + 1)) % 24));
        data.inputs.zoneLabels.append(labels);
    }
    // The gutter grows by 40 for each added zone, to 176.
    data.inputs.gutterWidth = 56 + 3 * 40;
    return data;
}

// The style goes first because its result decides whether the refresh is forced.
void showData(WeekTimedGridView& view, WeekTimedGridData data, double scale = 1) {
    const bool force = view.setStyle(stripStyle(ColorScheme::light, scale));
    view.setData(std::move(data));
    view.refresh(force);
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
        // Without this check the comparison below could pass by setting one whole build against
        // another.
        ASSERT_TRUE(WeekTimedGridView::buildsByColumns(*view.builtInputs()));
        const GridScene expected =
            GridTimedBuilder::build(*view.builtInputs(), *view.gridStyle(), GregorianCalendar::current());
        const GridScene& built = view.scene();
        EXPECT_EQ(built.size, expected.size);
        // Equal counts must hold before the loop indexes both lists. Elements are compared by
        // position, so their order has to match too.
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

// Each case prepares the same week, then shows something equal to it or different in one respect.
// Exactly one counter must rise: the prepared scenes used or the scenes built.
TEST(WeekTimedGridPool, APreparedSceneIsTakenOnlyForEqualInputsUnderTheSameStyle) {
    WeekTimedGridView view;
    view.resize(kViewSize);
    showData(view, denseWeek(40));
    ASSERT_EQ(view.builtScenes(), 1);
    WeekTimedGridData next = denseWeek(60);
    WeekTimedGridData changed = next;
    // Drops event-58, the last of nine on day 2, so the inputs differ from the prepared ones by a
    // single event.
    changed.inputs.days[2].events.removeLast();
    const struct {
        const char* name;
        WeekTimedGridData shown;
        bool newStyle;
        bool taken;
    } cases[] = {{"equal inputs", next, false, true},
                 {"changed data", changed, false, false},
                 {"a new style", next, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.prepare(next);
        // The wait comes before the counters are read, so the differences below cover only the
        // showing and not the preparing.
        view.waitForPreparations();
        const int built = view.builtScenes(), taken = view.preparedScenesUsed();
        if (c.newStyle) {
            // The style changes after the preparation, which leaves the prepared scene with equal
            // inputs but an outdated style.
            ASSERT_TRUE(view.setStyle(stripStyle(ColorScheme::dark)));
        }
        view.setData(c.shown);
        view.refresh(c.newStyle);
        EXPECT_EQ(view.preparedScenesUsed(), taken + (c.taken ? 1 : 0));
        EXPECT_EQ(view.builtScenes(), built + (c.taken ? 0 : 1));
        // Whichever path was taken, the scene must equal a direct build from the current inputs
        // and style.
        EXPECT_EQ(view.scene(),
                  GridTimedBuilder::build(*view.builtInputs(), *view.gridStyle(), GregorianCalendar::current()));
        // Also restores the light style after the dark case. Every case must start from a week
        // other than the prepared one, or there would be nothing new to show.
        showData(view, denseWeek(40));  // back to the first week
    }
}

}  // namespace
}  // namespace orvu
