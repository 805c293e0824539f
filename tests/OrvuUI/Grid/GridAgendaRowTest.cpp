/*
 * Builds agenda rows with GridRowBuilder and compares their parts with positions worked out by
 * hand. A presentation and a day go through row() into a GridMonthRowInput, agenda() lays that out
 * in a fixed rectangle, and the tests read the parts by index or, through partsOf, by type. Part
 * order matters: times first, then bar, symbols, title and, at the end, the separator. Fonts and
 * colours come from the style the row was built with, geometry from literal numbers.
 */
#include <gtest/gtest.h>

#include "MonthFixtures.h"
#include "OrvuUI/Grid/GridMonthRows.h"

namespace orvu {
namespace {

using test::december;
using test::event;
using test::partsOf;
using test::row;

class GridAgendaRowTest : public test::EnglishTextsTest {
protected:
    GridAgendaRowTest() : EnglishTextsTest(TimeZone::utc()) {}

    // The rectangle starts at y 100 while the expected parts start near 0, so part coordinates
    // count from the row's own corner. The 50 is the width of the time texts; the height 56 puts
    // the vertical middle at 28.
    GridElement agenda(const GridMonthRowInput& input, double width = 300) const {
        return GridRowBuilder::agendaRow(input, QRectF(0, 100, width, 56), 50, *style, calendar);
    }

    const GregorianCalendar calendar = test::utcCalendar();
    const std::shared_ptr<GridStyle> style = test::monthStyle();
};

TEST_F(GridAgendaRowTest, RowHeightMakesRoomForTwoTitleLinesAndIsAtLeast56) {
    EXPECT_EQ(GridRowBuilder::agendaRowHeight(*style), 56);
    GridPlatform tall = test::FakeTextMeasurer::platform();
    // Lines 20 points high (ascent 16, descent 4); widths as the fake's.
    tall.measurer = std::make_shared<test::UnwrappedMeasurer>(6.0, GridFontMetrics{16, 4, 0, 8, 1});
    // Two 20-point lines and 20 points of margin make 60. With 15-point lines the same sum is 50,
    // so the minimum of 56 decides in the first check.
    EXPECT_EQ(GridRowBuilder::agendaRowHeight(*test::monthStyle({}, ColorScheme::light, 1, tall)), 60);
}

TEST_F(GridAgendaRowTest, TimedRowHasTimesBarBadgeGlyphTitleAndSeparator) {
    const GridColors& colors = style->colors();
    const GridTilePalette palette = style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain);
    CalendarEventTilePresentation p = event(december(17, 9), december(17, 10, 30));
    p.isRecurring = true;
    p.titleIcon = QStringLiteral("car.fill");
    GridMonthRowInput input = row(p, december(17));
    input.accessibilityLabel = QStringLiteral("Standup");
    const GridElement element = agenda(input);

    EXPECT_EQ(element.kind, GridElementKind::monthRow);
    EXPECT_EQ(element.frame, QRectF(0, 100, 300, 56));
    EXPECT_EQ(element.alphaMode, GridAlphaMode::group);
    EXPECT_TRUE(element.isInteractive);
    EXPECT_EQ(element.accessibilityLabel, QStringLiteral("Standup"));
    EXPECT_DOUBLE_EQ(element.alpha, palette.dimOpacity);
    // A fatal check, because the lines below index the parts.
    ASSERT_EQ(element.parts.size(), 7);

    const auto start = std::get<GridText>(element.parts[0]);
    EXPECT_EQ(start.string, "9:00");
    EXPECT_EQ(start.font, style->font(GridFontRole::agendaTime));
    EXPECT_EQ(start.color, colors.textPrimary);
    // Two 15-point lines with 1 point between them take 31, and (56 - 31) / 2 gives the top 12.5;
    // the end time follows at 12.5 + 15 + 1 = 28.5.
    EXPECT_EQ(start.rect, QRectF(16, 12.5, 50, 15));
    const auto end = std::get<GridText>(element.parts[1]);
    EXPECT_EQ(end.string, "10:30");
    EXPECT_EQ(end.font, style->font(GridFontRole::agendaTimeEnd));
    EXPECT_EQ(end.color, colors.textSecondary);
    EXPECT_EQ(end.rect, QRectF(16, 28.5, 50, 15));

    const auto bar = std::get<GridShape>(element.parts[2]);
    EXPECT_EQ(bar.form, GridShape::Form(GridShape::RoundedRect{1.5}));
    // The bar starts 10 points after the time texts, 16 + 50 + 10, and leaves 10 points free above
    // and below: 56 - 20 = 36.
    EXPECT_EQ(bar.rect, QRectF(76, 10, 4, 36));
    EXPECT_EQ(bar.fill, palette.accent);

    // Badge 12 wide at the right limit 284; the glyph 12 wide after 10
    // points; the title 6 points after the glyph up to 10 before the badge.
    const auto badge = std::get<GridSymbol>(element.parts[3]);
    EXPECT_EQ(badge.name, "arrow.2.squarepath");
    EXPECT_EQ(badge.pointSize, 14);
    EXPECT_EQ(badge.color, palette.fgSecondary);
    EXPECT_EQ(badge.origin, QPointF(272, 21));
    const auto glyph = std::get<GridSymbol>(element.parts[4]);
    EXPECT_EQ(glyph.name, "car.fill");
    EXPECT_EQ(glyph.color, palette.accent);
    EXPECT_EQ(glyph.origin, QPointF(90, 21));

    const auto title = std::get<GridText>(element.parts[5]);
    EXPECT_EQ(title.string, "Standup");
    EXPECT_EQ(title.font, style->font(GridFontRole::agendaTitle));
    // The width is what the neighbours leave: 272 - 10 - 108 = 154.
    EXPECT_EQ(title.rect, QRectF(108, 20.5, 154, 15));
    EXPECT_EQ(title.lines, 2);
    EXPECT_FALSE(title.strikethrough);

    const auto separator = std::get<GridShape>(element.parts[6]);
    EXPECT_EQ(separator.form, GridShape::Form(GridShape::Rect{}));
    // Half a point high on the bottom edge, 56 - 0.5, and inset by 16 on both sides: 300 - 32 =
    // 268.
    EXPECT_EQ(separator.rect, QRectF(16, 55.5, 268, 0.5));
    EXPECT_EQ(separator.fill, colors.border.opacity(0.18));
}

TEST_F(GridAgendaRowTest, AllDayRowsSayAllDayAndTimedRowsAlwaysShowStartAndEnd) {
    const GridElement allDay = agenda(row(event(december(17), december(18)), december(17), true));
    const auto allDayTexts = partsOf<GridText>(allDay);
    // Two texts mean one label and the title: there is no end time, and the label is centred
    // alone, 28 - 7.5 = 20.5.
    ASSERT_EQ(allDayTexts.size(), 2);
    EXPECT_EQ(allDayTexts[0].string, "All day");
    EXPECT_EQ(allDayTexts[0].font, style->font(GridFontRole::agendaAllDay));
    EXPECT_EQ(allDayTexts[0].color, style->colors().textSecondary);
    EXPECT_EQ(allDayTexts[0].rect, QRectF(16, 20.5, 50, 15));

    // The event covers the whole of the 17th, yet the row shows the event's own ends, 22:00 of the
    // day before and 2:00 of the day after, neither cut to midnight nor replaced by the all-day
    // label.
    const GridElement middle = agenda(row(event(december(16, 22), december(18, 2)), december(17)));
    const auto texts = partsOf<GridText>(middle);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].string, "22:00");
    EXPECT_EQ(texts[1].string, "2:00");
}

TEST_F(GridAgendaRowTest, TitleRectangleHoldsItsNaturalLinesUpToTwo) {
    // Without symbols the title starts at 90 and is 194 wide: 32 units a line.
    struct Case {
        const char* name;
        QString title;
        QString shown;
        double height;
    };
    const Case cases[] = {
        {"short", "Standup", "Standup", 15},
        {"three lines get two", "aaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccc dddddddddd",
         "aaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccc dddddddddd", 30},
        {"two lines", "aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb",
         "aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb", 30},
        {"empty is untitled on one line", "", "Untitled", 15},
    };
    for (const auto& c : cases) {
        const auto title =
            partsOf<GridText>(agenda(row(event(december(17, 9), december(17, 10), c.title), december(17))))
                .back();
        EXPECT_EQ(title.string, c.shown) << c.name;
        // The rectangle is centred on 28: one line starts at 20.5, two at 13. The string stays
        // whole even when it needs three lines; the height and the line limit are what is capped.
        EXPECT_EQ(title.rect, QRectF(90, 28 - c.height / 2, 194, c.height)) << c.name;
        EXPECT_EQ(title.lines, 2) << c.name;
    }
}

TEST_F(GridAgendaRowTest, AlphaCombinesPastRoutineAndCompletedFocusWithoutTheCellDim) {
    const double dim = style->palette(test::kBlue, TileState::accepted, GridTileVariant::plain).dimOpacity;
    // The optional has three states: empty for an event without a focus task, false for an open
    // task and true for a completed one.
    struct Case {
        const char* name;
        bool routine;
        std::optional<bool> focusCompleted;
        Date day;
        double factor;
        bool struck;
    };
    // Now is 12:00 on 16 December; the past opacity 0.5.
    const Case cases[] = {
        {"plain", false, std::nullopt, december(17), 1, false},
        {"routine", true, std::nullopt, december(17), 0.55, false},
        {"completed focus task", false, true, december(17), 0.55, true},
        {"open focus task", false, false, december(17), 1, false},
        {"routine with completed focus task", true, true, december(17), 0.55 * 0.55, true},
        {"over in today's list", false, std::nullopt, december(16), 0.5, false},
    };
    for (const auto& c : cases) {
        CalendarEventTilePresentation p = c.day == december(16) ? event(december(16, 9), december(16, 10))
                                                                : event(december(17, 9), december(17, 10));
        p.isRoutine = c.routine;
        if (c.focusCompleted)
            p.focusTask =
                CalendarEventTilePresentation::FocusTask{"Write report", *c.focusCompleted, std::nullopt};
        const GridElement element = agenda(row(p, c.day));
        // The palette's own dimming is a factor in each case, so the table holds what comes on top
        // of it. Routine and completed task multiply, 0.55 * 0.55 = 0.3025, rather than the
        // fainter one winning.
        EXPECT_DOUBLE_EQ(element.alpha, c.factor * dim) << c.name;
        const GridText title = partsOf<GridText>(element).back();
        EXPECT_EQ(title.strikethrough, c.struck) << c.name;
        // A focus task replaces the event's title and adds a symbol for its state, the one symbol
        // these rows have.
        if (c.focusCompleted) {
            EXPECT_EQ(title.string, "Write report") << c.name;
            const auto symbols = partsOf<GridSymbol>(element);
            ASSERT_EQ(symbols.size(), 1) << c.name;
            EXPECT_EQ(symbols[0].name, *c.focusCompleted ? "checkmark.circle.fill" : "circle") << c.name;
        }
    }
}

TEST_F(GridAgendaRowTest, MutedRowsUseThePaletteTitleColour) {
    const auto title =
        partsOf<GridText>(
            agenda(row(event(december(17, 9), december(17, 10), "Review", "declined"), december(17))))
            .back();
    // Taking the expected values from the declined palette pins which palette the row uses, not
    // what its colours are.
    const GridTilePalette declined = style->palette(test::kBlue, TileState::declined, GridTileVariant::plain);
    EXPECT_EQ(title.color, declined.fg);
    EXPECT_EQ(title.strikethrough, declined.strikethrough);
}

TEST_F(GridAgendaRowTest, NarrowRowsHaveAnEmptySeparatorAndTitle) {
    // The separator has width - 32 to fill: 0, -12 and -32 here. The title would start at 90,
    // beyond the right limit at these widths. Both must stop at a width of 0 and still stay in the
    // list of parts.
    for (const double width : {32.0, 20.0, 0.0}) {
        const GridElement element =
            agenda(row(event(december(17, 9), december(17, 10)), december(17)), width);
        const auto separator = std::get<GridShape>(element.parts.back());
        EXPECT_EQ(separator.rect.width(), 0) << width;
        EXPECT_EQ(partsOf<GridText>(element).back().rect.width(), 0) << width;
    }
}

}  // namespace
}  // namespace orvu
