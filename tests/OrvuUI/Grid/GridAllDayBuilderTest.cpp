/*
 * Checks the all-day row of a day grid: its height, and the scene of label, tints, pills and rules
 * built for it. Small helpers turn id lists into days and row() adds the widths; rowHeight needs
 * just these and the metrics, while build also takes a style and a calendar. A day stacks up to
 * four event pills, then the label for hidden events, its tasks and its draft. Elements are found
 * by ids made from the event or task id or the column index.
 */
#include <gtest/gtest.h>

#include "GridRowFixtures.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridRowBuilder.h"

namespace orvu {
namespace {

using test::ids;
using test::march;
using test::rowStyle;

const QColor kTeal(20, 140, 150);
const QColor kPlum(140, 40, 120);

// The id fills the first three constructor arguments, and the pill's scene element carries the
// same id, so a test can look it up by the string it passed in.
GridPillInput event(const QString& id, bool outOfOffice = false, QColor color = kTeal) {
    CalendarEventTilePresentation p(id, id, id, std::nullopt, march(10), march(11), outOfOffice, false, false,
                                    std::nullopt, std::nullopt, false, {}, false, false);
    return GridPillInput{std::move(p), color, false, false, march(10, 12), {}, {}, std::nullopt};
}

QList<GridPillInput> events(const QStringList& ids) {
    QList<GridPillInput> list;
    // Ids that start with "ooo" become out-of-office events, so a list of strings is enough to
    // describe a case.
    for (const QString& id : ids) list.append(event(id, id.startsWith(u"ooo")));
    return list;
}

// The builder puts "task:" before the id, so a task "t1" is found in the scene as "task:t1".
GridTaskPillInput task(const QString& id) {
    return GridTaskPillInput{id, id, false, kTeal, std::nullopt, std::nullopt};
}

// A Tuesday column, so no weekend tint.
GridAllDayDay day(QList<GridPillInput> events, QList<GridTaskPillInput> tasks = {},
                  std::optional<QColor> ghost = std::nullopt) {
    return GridAllDayDay{march(10, 12), std::move(events), std::move(tasks), ghost};
}

// The default widths leave 352 - 52 = 300 points for the columns.
GridAllDayInputs row(QList<GridAllDayDay> days, double width = 352, double timeColumn = 52) {
    return GridAllDayInputs{std::move(days), width, timeColumn};
}

TEST(GridAllDayBuilder, RowHeightReservesRowsForTheFullestDayAndRoomForTheMoreLabel) {
    struct Case {
        const char* name;
        QList<GridAllDayDay> days;
        double height;
    };
    // The height is 22 per row plus 8, with one row at least, so an empty day gives 30. Hidden
    // events add 16 once, not per event: five and six events both give 4 * 22 + 16 + 8 = 112.
    // Tasks and the ghost get rows beyond the four for events, 4 + 3 + 1 = 8. In the last case the
    // fuller day decides; the two tasks beside it add nothing.
    const Case cases[] = {
        {"no days", {}, 30},
        {"an empty day", {day({})}, 30},
        {"two events", {day(events({"a", "b"})), day(events({"c"}))}, 52},
        {"six events: four rows and the overflow", {day(events({"a", "b", "c", "d", "e", "f"}))}, 112},
        {"five events: four rows and the overflow", {day(events({"a", "b", "c", "d", "e"}))}, 112},
        {"four events, three tasks and a ghost: eight rows",
         {day(events({"a", "b", "c", "d"}), {task("t1"), task("t2"), task("t3")}, kPlum)},
         8 * 22 + 8},
        {"tasks of one day and overflow of another",
         {day({}, {task("t1"), task("t2")}), day(events({"a", "b", "c", "d", "e"}))},
         4 * 22 + 16 + 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridAllDayBuilder::rowHeight(row(c.days), GridMetrics()), c.height) << c.name;
}

TEST(GridAllDayBuilder, NoDaysGiveTheLabelAlone) {
    const auto style = rowStyle();
    const GridScene scene = GridAllDayBuilder::build(row({}), *style, GregorianCalendar::current());
    EXPECT_EQ(scene.size, QSizeF(352, 30));
    ASSERT_EQ(ids(scene), QStringList{"all-day-label"});
    const GridElement& label = scene.elements[0];
    EXPECT_EQ(label.kind, GridElementKind::rowLabel);
    EXPECT_EQ(label.frame, QRectF(0, 0, 52, 30));
    EXPECT_FALSE(label.isInteractive);
    // The text ends 6 points before the edge of the time column, 52 - 6 = 46, and may take two
    // lines.
    EXPECT_EQ(label.parts, QList<GridPart>{(GridText{"all-day", style->font(GridFontRole::rowLabel),
                                                     style->colors().textSecondary, QRectF(0, 2, 46, 30), 2,
                                                     GridText::Align::trailing, false})});
}

TEST(GridAllDayBuilder, OutOfOfficeEventsComeFirstAmongTheVisibleOnesOnly) {
    struct Case {
        const char* name;
        QStringList events;
        QStringList elements;
    };
    // The limit of four is applied before the reordering. In the last case "ooo-e" comes fifth, so
    // it stays hidden, gives no tint and is just counted in the label; sorting first would have
    // shown it and hidden "d".
    const Case cases[] = {
        {"out of office moves first", {"a", "ooo-b", "c"}, {"tint-ooo-0", "ooo-b", "a", "c"}},
        {"two keep their order", {"a", "ooo-b", "ooo-c"}, {"tint-ooo-0", "ooo-b", "ooo-c", "a"}},
        {"hidden beyond the limit: no tint, counted",
         {"a", "b", "c", "d", "ooo-e"},
         {"a", "b", "c", "d", "more-0"}},
    };
    const auto style = rowStyle();
    for (const auto& c : cases) {
        const GridScene scene =
            GridAllDayBuilder::build(row({day(events(c.events))}), *style, GregorianCalendar::current());
        QStringList expected{"all-day-label"};
        expected += c.elements;
        expected += "rule-0";
        EXPECT_EQ(ids(scene), expected) << c.name;
    }
}

TEST(GridAllDayBuilder, PillsMoreLabelTasksAndDraftStackDownTheColumn) {
    // One 100-point column at x 52: pills at x 54, 96 wide, 19 high, 22 apart.
    const auto style = rowStyle();
    const GridAllDayInputs inputs =
        row({day(events({"a", "b", "c", "d", "e", "f"}), {task("t1"), task("t2")}, kPlum)}, 152);
    const GridScene scene = GridAllDayBuilder::build(inputs, *style, GregorianCalendar::current());
    const double height = 7 * 22 + 16 + 8;  // four events, two tasks and the draft
    EXPECT_EQ(scene.size, QSizeF(152, height));

    struct Expected {
        QString id;
        GridElementKind kind;
        QRectF frame;
    };
    // Event pills start at 4 + 22 * i. The label stands at 92, where a fifth pill would, and the
    // tasks go on 18 points below its top, at 110. The draft ends at 173, 5 above the full height
    // of 178.
    const Expected expected[] = {
        {"all-day-label", GridElementKind::rowLabel, QRectF(0, 0, 52, height)},
        {"a", GridElementKind::allDayPill, QRectF(54, 4, 96, 19)},
        {"b", GridElementKind::allDayPill, QRectF(54, 26, 96, 19)},
        {"c", GridElementKind::allDayPill, QRectF(54, 48, 96, 19)},
        {"d", GridElementKind::allDayPill, QRectF(54, 70, 96, 19)},
        {"more-0", GridElementKind::moreLabel, QRectF(54, 92, 96, 15)},
        {"task:t1", GridElementKind::taskPill, QRectF(54, 110, 96, 19)},
        {"task:t2", GridElementKind::taskPill, QRectF(54, 132, 96, 19)},
        {"draft-pill", GridElementKind::draftPill, QRectF(54, 154, 96, 19)},
        {"rule-0", GridElementKind::columnRule, QRectF(52, 0, 1, height)},
    };
    ASSERT_EQ(scene.elements.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(scene.elements[i].id, expected[i].id) << i;
        EXPECT_EQ(scene.elements[i].kind, expected[i].kind) << i;
        EXPECT_EQ(scene.elements[i].frame, expected[i].frame) << i;
    }

    // "+2 more" is 42 wide: centred in the 96-point column.
    const GridElement& more = scene.elements[5];
    EXPECT_TRUE(more.isInteractive);
    EXPECT_EQ(more.accessibilityLabel, "2 more");
    const GridText text = std::get<GridText>(more.parts.at(0));
    EXPECT_EQ(text.string, "+2 more");
    // The 27 is (96 - 42) / 2. The rectangle keeps the column's width of 96 instead of shrinking
    // to the text.
    EXPECT_EQ(text.rect, QRectF(27, 0, 96, 15));
    EXPECT_EQ(text.font, style->font(GridFontRole::allDayMore));
    // The part's x is 0 although the rule stands at 52: parts count from their element's frame.
    EXPECT_EQ(std::get<GridShape>(scene.elements[9].parts.at(0)),
              (GridShape{GridShape::Rect{}, QRectF(0, 0, 1, height), style->colors().border}));
}

// The limit holds even when a single event is hidden: the label takes the place of the fifth pill.
TEST(GridAllDayBuilder, OneMoreLabelForAFifthEventUnderALimitOfFour) {
    const GridScene scene = GridAllDayBuilder::build(row({day(events({"a", "b", "c", "d", "e"}))}),
                                                     *rowStyle(), GregorianCalendar::current());
    const auto more = scene.element("more-0");
    ASSERT_TRUE(more);
    EXPECT_EQ(std::get<GridText>(more->parts.at(0)).string, "+1 more");
    EXPECT_EQ(more->accessibilityLabel, "1 more");
    EXPECT_EQ(scene.elementsOf(GridElementKind::allDayPill).size(), 4);
}

TEST(GridAllDayBuilder, OutOfOfficeTintTakesTheFirstSuchEventsColourFainterInLightThanDark) {
    struct Case {
        ColorScheme scheme;
        double opacity;
    };
    const Case cases[] = {{ColorScheme::light, 0.12}, {ColorScheme::dark, 0.2}};
    for (const auto& c : cases) {
        const auto style = rowStyle({.scheme = c.scheme});
        // The first event is teal but not out of office, and the later out-of-office event is teal
        // too, so a plum tint can come only from the first out-of-office one.
        const GridAllDayInputs inputs =
            row({day({event("a"), event("ooo-b", true, kPlum), event("ooo-c", true, kTeal)})}, 152);
        const GridScene scene = GridAllDayBuilder::build(inputs, *style, GregorianCalendar::current());
        const auto tint = scene.element("tint-ooo-0");
        ASSERT_TRUE(tint);
        EXPECT_EQ(tint->kind, GridElementKind::tint);
        EXPECT_FALSE(tint->isInteractive);
        // Three pills make the row 3 * 22 + 8 = 74 high; the tint leaves out the top 22 and
        // reaches the bottom, which gives 52.
        EXPECT_EQ(tint->frame, QRectF(54, 22, 96, 30 + 22 * 2 - 22));
        EXPECT_EQ(tint->parts, QList<GridPart>{(GridShape{GridShape::Rect{}, QRectF(0, 0, 96, 52),
                                                          style->color(kPlum).opacity(c.opacity)})});
    }
}

TEST(GridAllDayBuilder, OutOfOfficeTintStaysInsideAColumnNarrowerThanItsInsets) {
    // The column is 55 - 52 = 3 wide, less than the 2-point insets on both sides, so the width 3 -
    // 4 is held at 0. The height is the 30-point row less the top 22.
    const GridScene scene = GridAllDayBuilder::build(row({day({event("ooo", true)})}, 55), *rowStyle(),
                                                     GregorianCalendar::current());
    const auto tint = scene.element("tint-ooo-0");
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->frame, QRectF(54, 22, 0, 8));
}

TEST(GridAllDayBuilder, WeekendColumnsAreTintedByWeekdayWhateverTheFirstWeekday) {
    // Both settings must tint the same columns, since the tint follows the weekday of the date and
    // not its place in the week.
    for (const int firstWeekday : {1, 2}) {
        GregorianCalendar calendar = GregorianCalendar::current();
        calendar.setFirstWeekday(firstWeekday);
        QList<GridAllDayDay> days;
        for (int d = 9; d <= 15; ++d) days.append(GridAllDayDay{march(d, 12), {}, {}, std::nullopt});
        const auto style = rowStyle();
        const GridScene scene = GridAllDayBuilder::build(row(days, 752), *style, calendar);
        // Monday 9 March to Sunday 15 March: Saturday is column 5.
        const QList<GridElement> tints = scene.elementsOf(GridElementKind::tint);
        ASSERT_EQ(tints.size(), 2) << firstWeekday;
        EXPECT_EQ(tints[0].id, "tint-weekend-5");
        // Seven columns share 752 - 52 = 700 points, so column 5 starts at 52 + 5 * 100 = 552.
        EXPECT_EQ(tints[0].frame, QRectF(552, 0, 100, 30));
        EXPECT_EQ(tints[0].parts, QList<GridPart>{(GridShape{GridShape::Rect{}, QRectF(0, 0, 100, 30),
                                                             style->colors().weekendTint})});
        EXPECT_EQ(tints[1].id, "tint-weekend-6");
    }
}

TEST(GridAllDayBuilder, ATooNarrowRowGivesEmptyPillsAndRulesAtTheTimeColumn) {
    // At 40 points not even the time column fits, so the day columns have no width and both rules
    // land at 52. The display scale of 2 makes a rule half a point thick.
    const auto style = rowStyle({.displayScale = 2});
    const GridScene scene = GridAllDayBuilder::build(row({day(events({"a"})), day({}, {task("t")})}, 40),
                                                     *style, GregorianCalendar::current());
    EXPECT_EQ(scene.element("a")->frame.width(), 0);
    EXPECT_EQ(scene.element("task:t")->frame.width(), 0);
    EXPECT_EQ(scene.element("rule-0")->frame, QRectF(52, 0, 0.5, 30));
    EXPECT_EQ(scene.element("rule-1")->frame, QRectF(52, 0, 0.5, 30));
}

}  // namespace
}  // namespace orvu
