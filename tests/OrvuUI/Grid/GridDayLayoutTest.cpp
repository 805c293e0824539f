/*
 * Checks how the events, tasks and ghost of a day are laid out in columns, and how the placements
 * are then reduced and turned into points. `layoutOf` runs GridDayLayout::layout on events made by
 * `event`, with a fixed day, calendar and own address. The results are listed in drawing order,
 * and each placement holds fractions of the available width, a nesting depth and a column out of a
 * column count. `visible` is tested on placements built by hand with `placed`, and `span` on
 * single layout items, so those two tests do not depend on the layout step.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/GridDayLayout.h"

namespace orvu {
namespace {

using test::at;
using test::warsaw;

// Used both as the attendee in `event` and as the user's own address in `layoutOf`. The two must
// match for a declined or unanswered reply to count as the user's.
const QString kMe = QStringLiteral("me@example.com");

enum class Flag { plain, routine, outOfOffice, free, declined, unanswered, freeUnanswered };

// Makes an event whose flag sets the one property, or for freeUnanswered the two, that the layout
// looks at. The id also serves as the other text fields, and the reply states are given as
// attendee entries for `kMe`.
GridEventInput event(const QString& id, Date start, Date end, Flag flag = Flag::plain) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    if (flag == Flag::declined) attendees.append({kMe, std::nullopt, QStringLiteral("declined"), false});
    if (flag == Flag::unanswered || flag == Flag::freeUnanswered)
        attendees.append({kMe, std::nullopt, QStringLiteral("needsAction"), false});
    CalendarEventTilePresentation p(id, id, id, std::nullopt, start, end, flag == Flag::outOfOffice, false,
                                    false, std::nullopt, std::nullopt, false, attendees,
                                    flag == Flag::free || flag == Flag::freeUnanswered,
                                    flag == Flag::routine);
    return GridEventInput{p, QColor(Qt::blue), std::nullopt, std::nullopt};
}

GridDayLayout::Result layoutOf(const QList<GridEventInput>& events, const QList<GridTaskInput>& tasks = {},
                               std::optional<GridGhostInput> ghost = std::nullopt) {
    // The day is given as noon, so the layout has to find its start and end through the calendar.
    return GridDayLayout::layout(events, tasks, ghost, at(12, 0), {kMe}, warsaw());
}

TEST(GridDayLayout, NothingToPlaceGivesAnEmptyResult) {
    EXPECT_EQ(layoutOf({}), GridDayLayout::Result{});
}

TEST(GridDayLayout, GhostLastsAtLeastAQuarterHourAndEndsWithTheDayUnlessThatIsShorter) {
    // The ghost's slot shows in whether a probe event that starts at `probe`
    // shares its columns.
    struct Case {
        const char* name;
        Date start, end, probe;
        // True if the probe starts before the ghost's slot ends. Touching is not overlapping, so a
        // probe that starts exactly at the end has the column to itself.
        bool sharesColumns;
    };
    // The slot ends at the later of start + 15 minutes and the real end cut at midnight. For
    // 10:00-10:05 that is 10:15. For 23:30-00:30 the cut end, 0:00, is later than 23:45. For
    // 23:55-00:30 the cut end is only 5 minutes away, so the quarter hour wins and the slot runs
    // to 0:10 of the next day. Each pair of cases probes one second before the end and the end
    // itself.
    const Case cases[] = {
        {"10:00-10:05 reaches 10:14:59", at(10, 0), at(10, 5), at(10, 14).addingSeconds(59), true},
        {"10:00-10:05 ends at 10:15", at(10, 0), at(10, 5), at(10, 15), false},
        {"23:30-00:30 reaches 23:59:59", at(23, 30), at(0, 30, 1), at(23, 59).addingSeconds(59), true},
        {"23:30-00:30 ends at midnight", at(23, 30), at(0, 30, 1), at(0, 0, 1), false},
        {"23:55-00:30 reaches 00:09:59", at(23, 55), at(0, 30, 1), at(0, 9, 1).addingSeconds(59), true},
        {"23:55-00:30 ends at 00:10", at(23, 55), at(0, 30, 1), at(0, 10, 1), false},
    };
    for (const auto& c : cases) {
        const auto result = layoutOf({event("probe", c.probe, c.probe.addingSeconds(3600))}, {},
                                     GridGhostInput{c.start, c.end, QColor(Qt::red)});
        ASSERT_TRUE(result.ghost) << c.name;
        EXPECT_EQ(result.ghost->item, GridDayLayout::ghostID) << c.name;
        // Two columns stand for an overlap of ghost and probe, one for none.
        EXPECT_EQ(result.ghost->columnCount, c.sharesColumns ? 2 : 1) << c.name;
    }
}

TEST(GridDayLayout, FlagsChooseTheDrawingLayer) {
    // A plain event A from 9:00 to 11:00 is given first, B from 9:00 to 10:00
    // second (or from 9:45 for the unanswered cases, where nesting would
    // otherwise apply).
    struct Case {
        Flag flag;
        bool bDrawnFirst;
        std::int64_t bColumnCount, bDepth;
    };
    // Routine, out-of-office, free and declined events go to a layer behind: they are listed
    // before A and, although they overlap it, take the full width with a column count of 1. An
    // unanswered event stays in front beside A, and being free as well does not send it back.
    const Case cases[] = {
        {Flag::plain, false, 2, 0},          {Flag::routine, true, 1, 0},
        {Flag::outOfOffice, true, 1, 0},     {Flag::free, true, 1, 0},
        {Flag::declined, true, 1, 0},        {Flag::unanswered, false, 2, 0},
        {Flag::freeUnanswered, false, 2, 0},
    };
    for (const auto& c : cases) {
        const bool late = c.flag == Flag::unanswered || c.flag == Flag::freeUnanswered;
        const auto result =
            layoutOf({event("A", at(9, 0), at(11, 0)), event("B", at(9, late ? 45 : 0), at(10, 0), c.flag)});
        ASSERT_EQ(result.events.size(), 2);
        // The results are in drawing order and not in the order given, so B is first when it lies
        // behind A.
        const auto& b = result.events[c.bDrawnFirst ? 0 : 1];
        EXPECT_EQ(b.item.presentation.id, "B") << static_cast<int>(c.flag);
        EXPECT_EQ(b.layout.item, "B");
        EXPECT_EQ(b.layout.columnCount, c.bColumnCount) << static_cast<int>(c.flag);
        EXPECT_EQ(b.layout.depth, c.bDepth) << static_cast<int>(c.flag);
    }
    // A plain event starting late in a running one nests on it instead.
    const auto nested = layoutOf({event("A", at(9, 0), at(11, 0)), event("B", at(9, 45), at(10, 0))});
    EXPECT_EQ(nested.events[1].layout.depth, 1);
}

TEST(GridDayLayout, TasksAndGhostShareColumnsWithEventsAndKeepTheirOwnIdentifiers) {
    // The task has the same raw id as the event on purpose. The "task:" prefix in the layout keeps
    // the two placements apart; with equal ids one would take the place of the other.
    const GridTaskInput task{"t1", "Write", false, QColor(Qt::green), at(9, 0), at(10, 0)};
    const auto result = layoutOf({event("t1", at(9, 0), at(10, 0))}, {task},
                                 GridGhostInput{at(9, 10), at(9, 40), QColor(Qt::red)});
    ASSERT_EQ(result.events.size(), 1);
    ASSERT_EQ(result.tasks.size(), 1);
    ASSERT_TRUE(result.ghost);
    EXPECT_EQ(result.tasks[0].layout.item, "task:t1");
    // Event, task and ghost all overlap between 9:10 and 9:40, which makes three columns for each
    // of them.
    EXPECT_EQ(result.events[0].layout.columnCount, 3);
    EXPECT_EQ(result.tasks[0].layout.columnCount, 3);
    EXPECT_EQ(result.ghost->columnCount, 3);
    EXPECT_NE(result.events[0].layout.column, result.tasks[0].layout.column);
}

TEST(GridDayLayout, EventsFromThePreviousDayKeepTheirRealStart) {
    // Started at 23:00 the day before, the night event began 70 minutes
    // before the 00:10 one, which therefore nests on it; clipped to midnight
    // the two would start 10 minutes apart and sit side by side.
    const auto result =
        layoutOf({event("early", at(0, 10), at(1, 0)), event("night", at(23, 0, -1), at(0, 20))});
    ASSERT_EQ(result.events.size(), 2);
    EXPECT_EQ(result.events[0].layout.item, "night");
    EXPECT_EQ(result.events[1].layout.item, "early");
    EXPECT_EQ(result.events[1].layout.depth, 1);
}

TEST(GridDayLayout, InputsSharingAnIdentifierTakeThePlacementDrawnFirst) {
    const auto result = layoutOf({event("same", at(9, 0), at(10, 0)), event("other", at(9, 0), at(10, 0)),
                                  event("same", at(9, 0), at(10, 0), Flag::outOfOffice)});
    ASSERT_EQ(result.events.size(), 3);
    // Both events called "same" get the placement of the out-of-office one, which is drawn first
    // and has the full width. By itself the plain one would have shared columns with "other".
    EXPECT_EQ(result.events[0].layout, result.events[1].layout);
    EXPECT_EQ(result.events[0].layout.zOrder, 0);
    EXPECT_EQ(result.events[0].layout.width, 1);
    EXPECT_EQ(result.events[2].layout.item, "other");
}

GridDayLayout::Placed<GridEventInput> placed(const QString& id, std::int64_t column, std::int64_t count,
                                             double groupLeading = 0) {
    const double width = 1.0 / static_cast<double>(count);
    return {event(id, at(9, 0), at(10, 0)),
            TimedEventLayoutItem<QString>{id, groupLeading + width * static_cast<double>(column), width, 0, 0,
                                          column, count}};
}

TEST(GridDayLayout, VisibleCapsColumnsAndReslicesAroundTheFocusedEvent) {
    const QList<GridDayLayout::Placed<GridEventInput>> four = {placed("c0", 0, 4), placed("c1", 1, 4),
                                                               placed("c2", 2, 4), placed("c3", 3, 4)};
    struct Shown {
        QString id;
        std::int64_t column;
        double leading;
    };
    struct Case {
        const char* name;
        std::optional<QString> focus;
        QList<Shown> shown;
    };
    // Four columns are cut to two, each widened from 0.25 to 0.5. The visible ones are columns 0
    // and 1, unless the focused event lies further right; it then takes the last visible column,
    // so c3 moves from column 3 to 1 and c1 is hidden. An id that is not found acts like no focus.
    const Case cases[] = {
        {"no focus keeps columns 0 and 1", std::nullopt, {{"c0", 0, 0}, {"c1", 1, 0.5}}},
        {"focus in column 3 takes column 1", QStringLiteral("c3"), {{"c0", 0, 0}, {"c3", 1, 0.5}}},
        {"focus already shown changes nothing", QStringLiteral("c1"), {{"c0", 0, 0}, {"c1", 1, 0.5}}},
        {"unknown focus", QStringLiteral("zz"), {{"c0", 0, 0}, {"c1", 1, 0.5}}},
    };
    for (const auto& c : cases) {
        const auto result = GridDayLayout::visible(four, c.focus, 2);
        ASSERT_EQ(result.size(), c.shown.size()) << c.name;
        for (qsizetype i = 0; i < result.size(); ++i) {
            EXPECT_EQ(result[i].item.presentation.id, c.shown[i].id) << c.name;
            EXPECT_EQ(result[i].layout.column, c.shown[i].column) << c.name;
            EXPECT_EQ(result[i].layout.columnCount, 2) << c.name;
            EXPECT_DOUBLE_EQ(result[i].layout.leading, c.shown[i].leading) << c.name;
            EXPECT_DOUBLE_EQ(result[i].layout.width, 0.5) << c.name;
        }
    }

    // A group that already fits the limit is returned unchanged, even with one of its events
    // focused.
    const QList<GridDayLayout::Placed<GridEventInput>> narrow = {placed("a", 0, 2), placed("b", 1, 2)};
    EXPECT_EQ(GridDayLayout::visible(narrow, QStringLiteral("b"), 2), narrow);

    // With a focused entry, every other wide group of the column also hides
    // from column limit - 1 on.
    QList<GridDayLayout::Placed<GridEventInput>> two = four;
    two.append({placed("d0", 0, 3), placed("d1", 1, 3), placed("d2", 2, 3)});
    QStringList ids;
    for (const auto& entry : GridDayLayout::visible(two, QStringLiteral("c2"), 2))
        ids.append(entry.item.presentation.id);
    EXPECT_EQ(ids, QStringList({"c0", "c2", "d0"}));
}

TEST(GridDayLayout, SpanInsetsIndentsAndKeepsTheMinimumWidth) {
    struct Case {
        double leading, width;
        std::int64_t depth;
        double container;
        const GridMetrics* metrics;
        double x, w;
    };
    // The container loses 2 points on each side, the slot 2 more on its right, and each depth
    // level moves the left edge by 8. In 100 points at half width this gives x = 2 + 0.5 * 96 = 50
    // and a width of 48 - 2 = 46. At depth 2 in 20 points the width would be 16 - 2 - 16 = -2, so
    // the minimum of the metrics applies: 1 on the desktop, 42 on the phone, even though that is
    // wider than the container.
    const Case cases[] = {
        {0, 1, 0, 100, &GridMetrics::desktop(), 2, 94},
        {0, 1, 2, 100, &GridMetrics::desktop(), 18, 78},
        {0.5, 0.5, 0, 100, &GridMetrics::desktop(), 50, 46},
        {0, 1, 2, 20, &GridMetrics::desktop(), 18, 1},
        {0, 1, 2, 20, &GridMetrics::phone(), 18, 42},
        {0, 1, 0, 0, &GridMetrics::desktop(), 2, 1},  // usable width at least 1
    };
    for (const auto& c : cases) {
        const auto [x, w] =
            GridDayLayout::span(TimedEventLayoutItem<QString>{"e", c.leading, c.width, c.depth, 0, 0, 1},
                                c.container, *c.metrics);
        EXPECT_DOUBLE_EQ(x, c.x) << c.container << " depth " << c.depth;
        EXPECT_DOUBLE_EQ(w, c.w) << c.container << " depth " << c.depth;
    }
}

}  // namespace
}  // namespace orvu
