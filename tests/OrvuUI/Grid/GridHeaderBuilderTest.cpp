#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"

namespace orvu {
namespace {

// Texts in en_US; days of the week of Monday 14 December 2026 in UTC.
class GridHeaderBuilderTest : public test::EnglishTextsTest {
protected:
    // Needs a day and hour that form a valid date, since the optional result is dereferenced at
    // once. The default of 9:00 differs from the 10:00 that week() uses as now, so today can be
    // found only by calendar day, not by equal instants.
    Date december(int day, int hour = 9) const {
        DateComponents parts;
        parts.year = 2026;
        parts.month = 12;
        parts.day = day;
        parts.hour = hour;
        return *calendar.date(parts);
    }

    // Monday 14 to Sunday 20, with Friday selected and Wednesday 10:00 as now. The builder gets
    // the total width, not the column's: a column of 100 gives 56 + 7 * 100 = 756, from which it
    // has to take the gutter off again.
    GridHeaderBuilder::WeekInputs week(double columnWidth) const {
        GridHeaderBuilder::WeekInputs inputs;
        for (int day = 14; day <= 20; ++day) inputs.days.append(december(day));
        inputs.selectedDate = december(18);
        inputs.now = december(16, 10);
        inputs.gutterWidth = 56;
        inputs.width = 56 + 7 * columnWidth;
        return inputs;
    }

    const GregorianCalendar calendar{TimeZone::utc(), QStringLiteral("en_US")};
};

// Keeps the order of the parts and skips those that are not texts, so a circle leaves no trace in
// the list.
QStringList strings(const GridElement& element) {
    QStringList result;
    for (const GridPart& part : element.parts)
        if (const auto* text = std::get_if<GridText>(&part)) result.append(text->string);
    return result;
}

// The widths lie on both sides of each limit, and the limits are inclusive: 46 still holds "Mon"
// and 45.9 does not, 34 still holds "M" and 33.9 does not. Monday is a plain day that would need
// just 18 + 4 + 12 = 34 points for "Mon", yet it loses that name below 46, because the choice is
// made once for the week with room for a circle.
TEST_F(GridHeaderBuilderTest, WeekdayNamesFallBackToNarrowThenToNoneForTheWholeWeek) {
    const GridStyle style = test::fakeStyle();
    struct Case {
        double columnWidth;
        QStringList mondayTexts;
    };
    // "Mon" takes 18 + 4 + 24 = 46 points with its circle; "M" 34.
    const Case cases[] = {
        {46, {"Mon", "14"}}, {45.9, {"M", "14"}}, {34, {"M", "14"}}, {33.9, {"14"}}, {0, {"14"}},
    };
    for (const auto& c : cases) {
        const GridScene scene = GridHeaderBuilder::weekHeader(week(c.columnWidth), style, calendar);
        ASSERT_EQ(scene.elements.size(), 7) << c.columnWidth;
        EXPECT_EQ(strings(scene.elements[0]), c.mondayTexts) << c.columnWidth;
        // Sunday's texts differ from Monday's, so only their count is compared: two while names
        // are shown, one when they are dropped.
        EXPECT_EQ(strings(scene.elements[6]).size(), c.mondayTexts.size()) << c.columnWidth;
    }
}

// Past days are told by calendar day and not by time: Wednesday is given as 9:00, before the 10:00
// of now, yet its chip keeps alpha 1, while Monday and Tuesday drop to 0.5.
TEST_F(GridHeaderBuilderTest, TodayAndSelectedDaysGetCirclesAndPastDaysHalfAlpha) {
    const GridStyle style = test::fakeStyle();
    const GridColors& colors = style.colors();
    const GridScene scene = GridHeaderBuilder::weekHeader(week(100), style, calendar);
    // The width is the gutter of 56 and seven columns of 100; the height is the 24 point circle
    // with 6 above and below.
    EXPECT_EQ(scene.size, QSizeF(756, 36));
    ASSERT_EQ(scene.elements.size(), 7);
    for (qsizetype i = 0; i < 7; ++i) {
        const GridElement& chip = scene.elements[i];
        EXPECT_EQ(chip.id, QStringLiteral("chip-") + QString::number(i));
        EXPECT_EQ(chip.kind, GridElementKind::dayChip);
        EXPECT_EQ(chip.frame, QRectF(56 + 100 * i, 0, 100, 36));
        EXPECT_EQ(chip.alpha, i < 2 ? 0.5 : 1) << i;
        EXPECT_TRUE(chip.isInteractive);
    }
    EXPECT_EQ(scene.elements[2].accessibilityLabel, QStringLiteral("Wednesday, December 16, 2026"));

    // The expected parts of one chip, in the chip's own coordinates: Wednesday's disc is at 49
    // although its chip starts at 256. A line of 15 centred in the height of 36 starts at 10.5.
    // Leading texts get a box one point wider than they measure, 19 for 18 and 13 for 12, while a
    // number on a disc takes the disc's 24 points and is centred in them.
    struct Case {
        qsizetype index;
        GridText label;
        std::optional<GridShape> disc;
        GridText number;
    };
    auto shape = [](const QRectF& rect, const GridColor& fill) {
        GridShape s;
        s.form = GridShape::Circle{};
        s.rect = rect;
        s.fill = fill;
        return s;
    };
    using A = GridText::Align;
    const GridFont& weekday = style.font(GridFontRole::chipWeekday);
    const GridFont& weekdayStrong = style.font(GridFontRole::chipWeekdayStrong);
    const GridFont& number = style.font(GridFontRole::chipNumber);
    const GridFont& numberStrong = style.font(GridFontRole::chipNumberStrong);
    const Case cases[] = {
        // today: content 18 + 4 + 24 = 46 starts at 27
        {2,
         {"Wed", weekday, colors.today, {27, 10.5, 19, 15}, 1, A::leading, false},
         shape({49, 6, 24, 24}, colors.today),
         {"16", numberStrong, colors.white, {49, 10.5, 24, 15}, 1, A::center, false}},
        // selected, not today
        {4,
         {"Fri", weekdayStrong, colors.textPrimary, {27, 10.5, 19, 15}, 1, A::leading, false},
         shape({49, 6, 24, 24}, colors.selection),
         {"18", numberStrong, colors.textPrimary, {49, 10.5, 24, 15}, 1, A::center, false}},
        // plain day: content 18 + 4 + 12 = 34 starts at 33
        {5,
         {"Sat", weekday, colors.textSecondary, {33, 10.5, 19, 15}, 1, A::leading, false},
         std::nullopt,
         {"19", number, colors.textPrimary, {55, 10.5, 13, 15}, 1, A::leading, false}},
    };
    for (const auto& c : cases) {
        // The comparison includes the order of the parts: label, disc, then the number that lies
        // on the disc. A plain day has just the two texts.
        QList<GridPart> expected{c.label};
        if (c.disc) expected.append(*c.disc);
        expected.append(c.number);
        EXPECT_EQ(scene.elements[c.index].parts, expected) << c.index;
    }
}

// When a day is both, the colours of today win and the selection adds only the strong weekday
// font. The selected time is 20:00, the day is given as 9:00 and now is 10:00, so the three agree
// only as calendar days.
TEST_F(GridHeaderBuilderTest, SelectedTodayLooksLikeTodayWithTheStrongLabelFont) {
    const GridStyle style = test::fakeStyle();
    GridHeaderBuilder::WeekInputs inputs = week(100);
    inputs.selectedDate = december(16, 20);
    // The element is copied because the scene it comes from is a temporary that ends with this
    // statement.
    const GridElement chip = GridHeaderBuilder::weekHeader(inputs, style, calendar).elements[2];
    ASSERT_EQ(chip.parts.size(), 3);
    const auto& label = std::get<GridText>(chip.parts[0]);
    EXPECT_EQ(label.font, style.font(GridFontRole::chipWeekdayStrong));
    EXPECT_EQ(label.color, style.colors().today);
    EXPECT_EQ(std::get<GridShape>(chip.parts[1]).fill, style.colors().today);
    EXPECT_EQ(std::get<GridText>(chip.parts[2]).color, style.colors().white);
}

// The size of the row does not depend on its days: with none it is still 756 by 36, and the label
// is centred in the gutter's 56 points at the same 10.5 as the chip texts.
TEST_F(GridHeaderBuilderTest, WeekLabelSitsOverTheGutterAndAWeekWithoutDaysKeepsTheChipHeight) {
    const GridStyle style = test::fakeStyle();
    GridHeaderBuilder::WeekInputs inputs = week(100);
    inputs.days.clear();
    inputs.weekLabel = QStringLiteral("W51");
    const GridScene scene = GridHeaderBuilder::weekHeader(inputs, style, calendar);
    EXPECT_EQ(scene.size, QSizeF(756, 36));
    ASSERT_EQ(scene.elements.size(), 1);
    const GridElement& label = scene.elements[0];
    EXPECT_EQ(label.id, QStringLiteral("week-number"));
    EXPECT_EQ(label.kind, GridElementKind::rowLabel);
    EXPECT_EQ(label.frame, QRectF(0, 0, 56, 36));
    EXPECT_FALSE(label.isInteractive);
    const QList<GridPart> labelParts{GridText{"W51", style.font(GridFontRole::gutterWeek),
                                              style.colors().tertiaryLabel, QRectF(0, 10.5, 56, 15), 1,
                                              GridText::Align::center, false}};
    EXPECT_EQ(label.parts, labelParts);

    // The label stays element 0 and the first day becomes element 1, still with the id chip-0: the
    // number in the id counts days, not elements.
    inputs.days = {december(14)};
    EXPECT_EQ(GridHeaderBuilder::weekHeader(inputs, style, calendar).elements[1].id,
              QStringLiteral("chip-0"));
}

// From the left come the zones in the order given, each 40 wide, then the local column with the
// remaining 52 at x 80. The local zone and the week label are optional; with one of them gone the
// other still has its column at x 80.
TEST_F(GridHeaderBuilderTest, GutterCellPutsZoneColumnsLeftOfTheLocalColumnAndCentresItsStack) {
    const GridStyle style = test::fakeStyle();
    const GridFont& zoneFont = style.font(GridFontRole::zoneLabel);
    const GridFont& weekFont = style.font(GridFontRole::gutterWeek);
    GridHeaderBuilder::GutterInputs inputs;
    inputs.zones = {{"JST", "+9h", "Tokyo"}, {"EST", "-5h", "New York"}};
    inputs.localAbbreviation = QStringLiteral("UTC");
    inputs.weekLabel = QStringLiteral("W51");
    // The frames expected below make a zone column 40 wide, so the gutter is 2 * 40 + 52 = 132.
    inputs.width = 2 * GridHeaderBuilder::kZoneColumnWidth + 52;

    struct Case {
        bool local, week;
        QStringList ids;
        double stack;  // the local column's texts
    };
    const Case cases[] = {
        {true,
         true,
         {"zone-0", "zone-1", "local-zone", "week-number"},
         zoneFont.lineHeight + weekFont.lineHeight},
        {true, false, {"zone-0", "zone-1", "local-zone"}, zoneFont.lineHeight},
        {false, true, {"zone-0", "zone-1", "week-number"}, weekFont.lineHeight},
    };
    for (const Case& c : cases) {
        GridHeaderBuilder::GutterInputs given = inputs;
        if (!c.local) given.localAbbreviation.reset();
        if (!c.week) given.weekLabel.reset();
        const QList<GridElement> cell = GridHeaderBuilder::gutterCell(given, 40, style);
        QStringList ids;
        for (const GridElement& element : cell) ids.append(element.id);
        // Ends the test on a mismatch, before the indexes below are used. Element 2 is the local
        // zone in the first two cases and the week number in the third.
        ASSERT_EQ(ids, c.ids);
        EXPECT_EQ(cell[0].frame, QRectF(0, 0, 40, 40));
        EXPECT_EQ(cell[1].frame, QRectF(40, 0, 40, 40));
        EXPECT_EQ(strings(cell[1]), (QStringList{"EST", "-5h"}));
        EXPECT_EQ(cell[1].accessibilityLabel, QStringLiteral("New York"));
        EXPECT_EQ(cell[2].frame, QRectF(80, 0, 52, 40));
        // The third column begins with a text or, when the week number stands alone, with the
        // capsule behind it, so the rect is read from whichever type the part holds. Its top shows
        // the centring: a stack of 30 in the height of 40 would start at 5.
        const GridPart& first = cell[2].parts.front();
        const QRectF firstRect = std::holds_alternative<GridText>(first) ? std::get<GridText>(first).rect
                                                                         : std::get<GridShape>(first).rect;
        EXPECT_DOUBLE_EQ(firstRect.top(), (40 - c.stack) / 2);
        // Beside the zone heads the week number is a capsule of its own,
        // narrower than the local column and not a third line of texts.
        if (c.week) {
            const GridElement& week = cell.back();
            ASSERT_EQ(week.parts.size(), 2);
            const auto& badge = std::get<GridShape>(week.parts[0]);
            const auto& text = std::get<GridText>(week.parts[1]);
            EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(badge.form));
            EXPECT_EQ(badge.fill, style.colors().separator);
            EXPECT_EQ(text.string, QStringLiteral("W51"));
            EXPECT_EQ(text.color, style.colors().secondaryLabel);
            EXPECT_EQ(text.rect, badge.rect);
            // These bounds are in the element's own coordinates, where 0 and 52 are the edges of
            // the local column.
            EXPECT_GT(badge.rect.left(), 0);
            EXPECT_LT(badge.rect.right(), 52);
            EXPECT_EQ(badge.rect.height(), weekFont.lineHeight);
        }
    }

    // The row adds the padding and the two hairlines in the border colour.
    const GridScene row = GridHeaderBuilder::gutterRow(inputs, 600, 3, 0.5, style);
    // The taller column sets the height: a zone head has two lines, abbreviation and offset, and
    // the local column has its zone line and the week number. The 6 is the padding of 3 passed to
    // gutterRow, once above and once below.
    const double height = std::max(2 * zoneFont.lineHeight, zoneFont.lineHeight + weekFont.lineHeight) + 6;
    EXPECT_EQ(row.size, QSizeF(600, height));
    ASSERT_EQ(row.elements.size(), 6);
    // The two hairlines follow the four elements of the cell. The vertical one starts where the
    // gutter ends, at 132; the horizontal one starts 0.5 above the bottom edge so that it stays
    // inside the row.
    EXPECT_EQ(row.elements[4].frame, QRectF(inputs.width, 0, 0.5, height));
    EXPECT_EQ(row.elements[5].frame, QRectF(0, height - 0.5, 600, 0.5));
    EXPECT_EQ(std::get<GridShape>(row.elements[5].parts.front()).fill, style.colors().border);
}

// After the margin of 12 a plain "15" takes 12 points and a gap of 8 puts the month at 32; its 48
// points and another 8 put the year at 88. For today the 36 point circle takes the number's place,
// which moves them to 56 and 112. The weekday line comes 2 points below the number or the circle,
// with 8 under it: 8 + 15 + 2 + 15 + 8 = 48, or 69 with the circle.
TEST_F(GridHeaderBuilderTest, DayHeaderSharesTheBaselineOfMonthAndYearAndCirclesToday) {
    const GridStyle style = test::fakeStyle();
    const GridColors& colors = style.colors();
    struct Case {
        bool isToday, showsWeekNumber;
        double width;
        QList<QRectF> rects;  // circle (today only), number, month, year, weekday
        QString weekday;
        double height;
    };
    // The last case is narrower than its two margins of 12. The weekday's width stops at 0 instead
    // of 10 - 24 = -14, while number, month and year keep their places and widths.
    const Case cases[] = {
        {false,
         true,
         400,
         {{12, 8, 12, 15}, {32, 8, 49, 15}, {88, 8, 25, 15}, {12, 25, 376, 15}},
         "Tuesday, Week 51",
         48},
        {true,
         false,
         400,
         {{12, 8, 36, 36}, {12, 18.5, 36, 15}, {56, 18.5, 49, 15}, {112, 18.5, 25, 15}, {12, 46, 376, 15}},
         "Tuesday",
         69},
        {false,
         false,
         10,
         {{12, 8, 12, 15}, {32, 8, 49, 15}, {88, 8, 25, 15}, {12, 25, 0, 15}},
         "Tuesday",
         48},
    };
    for (const auto& c : cases) {
        const GridScene scene = GridHeaderBuilder::dayHeader(december(15), c.isToday, c.showsWeekNumber,
                                                             c.width, style, calendar);
        EXPECT_EQ(scene.size, QSizeF(c.width, c.height));
        ASSERT_EQ(scene.elements.size(), 1);
        const GridElement& header = scene.elements[0];
        EXPECT_EQ(header.id, QStringLiteral("day-header"));
        EXPECT_EQ(header.kind, GridElementKind::dayHeaderLarge);
        EXPECT_EQ(header.frame, QRectF(0, 0, c.width, c.height));
        QList<QRectF> rects;
        for (const GridPart& part : header.parts) {
            if (const auto* shape = std::get_if<GridShape>(&part)) rects.append(shape->rect);
            if (const auto* text = std::get_if<GridText>(&part)) rects.append(text->rect);
        }
        EXPECT_EQ(rects, c.rects) << c.isToday;
        EXPECT_EQ(strings(header), (QStringList{"15", "December", "2026", c.weekday}));
        // The circle comes first when there is one and moves the number from part 0 to part 1.
        const auto& number = std::get<GridText>(header.parts[c.isToday ? 1 : 0]);
        EXPECT_EQ(number.color, c.isToday ? colors.white : colors.textPrimary);
        EXPECT_EQ(number.align, GridText::Align::center);
        if (c.isToday) {
            EXPECT_EQ(std::get<GridShape>(header.parts[0]).fill, colors.today);
        }
    }
}

TEST_F(GridHeaderBuilderTest, DayHeaderCapitalisesTheMonthNameOfTheCurrentLocale) {
    // The calendar passed in stays en_US, so Polish texts show that the names follow the current
    // locale and not the calendar's.
    setCurrentLocaleForTesting(QStringLiteral("pl_PL"));
    const GridScene scene =
        GridHeaderBuilder::dayHeader(december(15), false, false, 400, test::fakeStyle(), calendar);
    ASSERT_EQ(scene.elements.size(), 1);
    const QStringList texts = strings(scene.elements[0]);
    ASSERT_EQ(texts.size(), 4);
    // Polish writes both names in lower case. The month gets a capital, the weekday on its own
    // line does not.
    EXPECT_EQ(texts[1], QStringLiteral("Grudnia"));
    EXPECT_EQ(texts[3], QStringLiteral("wtorek"));
}

// A row of 700 has columns of 100. On the desktop the text box ends 6 points before the right edge
// of its column, hence 94; on the phone it spans all 100. A row of 21 has columns of 3, less than
// that inset, so the box stops at width 0.
TEST_F(GridHeaderBuilderTest, MonthWeekdaysRightAlignOnTheDesktopAndCentreOnThePhone) {
    const QStringList names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    struct Case {
        GridIdiom idiom;
        double width;
        double rowHeight;
        QRectF textRect;
        GridText::Align align;
    };
    const Case cases[] = {
        {GridIdiom::desktop, 700, 27, {0, 6, 94, 15}, GridText::Align::trailing},
        {GridIdiom::desktop, 21, 27, {0, 6, 0, 15}, GridText::Align::trailing},
        {GridIdiom::phone, 700, 33, {0, 9.5, 100, 15}, GridText::Align::center},
    };
    for (const auto& c : cases) {
        const GridStyle style = test::fakeStyle({.idiom = c.idiom});
        const GridScene scene = GridHeaderBuilder::monthWeekdays(names, c.width, style);
        EXPECT_EQ(scene.size, QSizeF(c.width, c.rowHeight));
        ASSERT_EQ(scene.elements.size(), 7);
        const GridElement& last = scene.elements[6];
        EXPECT_EQ(last.id, QStringLiteral("weekday-6"));
        EXPECT_EQ(last.kind, GridElementKind::monthWeekday);
        EXPECT_EQ(last.frame, QRectF(6 * c.width / 7, 0, c.width / 7, c.rowHeight));
        const QList<GridPart> parts{GridText{"Sun", style.font(GridFontRole::monthWeekday),
                                             style.colors().textSecondary, c.textRect, 1, c.align, false}};
        EXPECT_EQ(last.parts, parts);
        // No names give no elements but the same size, so the row's height comes from the style
        // and not from its contents.
        EXPECT_TRUE(GridHeaderBuilder::monthWeekdays({}, c.width, style).elements.isEmpty());
        EXPECT_EQ(GridHeaderBuilder::monthWeekdays({}, c.width, style).size, QSizeF(c.width, c.rowHeight));
    }
}

}  // namespace
}  // namespace orvu
