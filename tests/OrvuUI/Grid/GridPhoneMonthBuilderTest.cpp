/*
 * Checks the scene that GridPhoneMonthBuilder::week makes for one row of a month. Each day yields
 * a cell, a dots element if its indicator row has something to show, and a border, in that order,
 * with the width shared evenly. The expected numbers rest on fake text measures, a fake checklist
 * symbol and display scale 2, so a change to phoneStyle moves them. The tests go from the geometry
 * of the row to marker and number colours, the layout inside the indicator row, and fading.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPhoneMonthBuilder.h"

namespace orvu {
namespace {

// A phone style whose only symbol is a "checklist" 12 points tall with an
// alignment rectangle 10 wide, or one without any symbol.
std::shared_ptr<GridStyle> phoneStyle(bool hasChecklist) {
    GridPlatform platform = test::FakeTextMeasurer::platform();
    // Captured by value, since the lambda lives on in the style after this function returns.
    platform.symbol = [hasChecklist](const QString& name, double, GridFontWeight,
                                     double) -> std::optional<GridSymbolBitmap> {
        if (!hasChecklist || name != QStringLiteral("checklist")) return std::nullopt;
        // The image is 12 wide but the layout counts the 10 of the alignment rectangle: an icon
        // alone in a 50-point cell is expected at (50 - 10) / 2 = 20.
        return GridSymbolBitmap{QImage(), QSizeF(12, 12), QRectF(1, 0, 10, 12)};
    };
    return test::sharedFakeStyle({.idiom = GridIdiom::phone, .displayScale = 2, .platform = platform});
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

class GridPhoneMonthBuilderTest : public test::EnglishTextsTest {
protected:
    Date december(int day) const {
        DateComponents parts;
        parts.year = 2026;
        parts.month = 12;
        parts.day = day;
        parts.hour = 12;
        return *calendar.date(parts);
    }

    // Monday 14 to Sunday 20 December, all of the current month, plain.
    QList<GridPhoneMonthDay> week() const {
        QList<GridPhoneMonthDay> days;
        // After the date come current month, today, selected, bar colours and task count.
        for (int day = 14; day <= 20; ++day) days.append({december(day), true, false, false, {}, 0});
        return days;
    }

    const GregorianCalendar calendar{TimeZone::utc(), QStringLiteral("en_US")};
    const std::shared_ptr<GridStyle> style = phoneStyle(true);
};

TEST_F(GridPhoneMonthBuilderTest, CellsShareTheWidthAndCentreMarkerAndIndicatorRowAsOneBlock) {
    QList<GridPhoneMonthDay> days = week();
    days[0].barColors = {kRed};
    // The block is 41 points high: marker 28, gap 3, indicator row 10. In a cell of 44 it starts
    // at (44 - 41) / 2 = 1.5, which puts the indicator row at 1.5 + 28 + 3 = 32.5. Across, the
    // marker starts at (50 - 28) / 2 = 11.
    const GridScene scene = GridPhoneMonthBuilder::week(days, 350, 44, 28, *style, calendar);
    EXPECT_EQ(scene.size, QSizeF(350, 44));
    // Day 1 has nothing to indicate, so its border directly follows its cell. Seven cells, seven
    // borders and one dots element make the 15 below.
    const QStringList ids = {"cell-0", "dots-0", "border-0", "cell-1", "border-1"};
    for (qsizetype i = 0; i < ids.size(); ++i) EXPECT_EQ(scene.elements.at(i).id, ids.at(i));
    EXPECT_EQ(scene.elements.size(), 15);

    const GridElement cell = *scene.element(QStringLiteral("cell-1"));
    EXPECT_EQ(cell.frame, QRectF(50, 0, 50, 44));
    EXPECT_EQ(cell.kind, GridElementKind::dayNumber);
    EXPECT_TRUE(cell.isInteractive);
    EXPECT_EQ(cell.accessibilityLabel, QStringLiteral("Tuesday, December 15, 2026"));
    const GridText& number = std::get<GridText>(cell.parts.at(0));
    EXPECT_EQ(number.string, QStringLiteral("15"));
    EXPECT_EQ(number.rect, QRectF(11, 1.5 + 14 - 7.5, 28, 15)) << "marker at (11, 1.5)";
    EXPECT_EQ(number.align, GridText::Align::center);

    const GridElement dots = *scene.element(QStringLiteral("dots-0"));
    EXPECT_FALSE(dots.isInteractive);
    EXPECT_EQ(std::get<GridShape>(dots.parts.at(0)).rect, QRectF(15.5, 35.5, 19, 4))
        << "one centred bar 7 + 12 wide, 3 below the indicator row's top at 32.5";
    EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(std::get<GridShape>(dots.parts.at(0)).form));

    const GridElement border = *scene.element(QStringLiteral("border-6"));
    EXPECT_EQ(border.kind, GridElementKind::cellBackground);
    EXPECT_FALSE(border.isInteractive);
    const GridColor borderColor = style->colors().border.opacity(0.18);
    // A top line and a right line, each one pixel at scale 2. The rects are relative to the
    // element, so the last cell's right line is at 49.5 and not at 349.5.
    EXPECT_EQ(border.parts,
              (QList<GridPart>{GridShape{GridShape::Rect{}, QRectF(0, 0, 50, 0.5), borderColor},
                               GridShape{GridShape::Rect{}, QRectF(49.5, 0, 0.5, 44), borderColor}}));

    // The 41-point block doesn't fit into 30, and the marker starts at 0 instead of (30 - 41) / 2
    // = -5.5.
    const GridScene low = GridPhoneMonthBuilder::week(week(), 350, 30, 28, *style, calendar);
    EXPECT_EQ(std::get<GridText>(low.elements.at(0).parts.at(0)).rect.top(), 14 - 7.5)
        << "a cell lower than the block puts the marker at the top";
    EXPECT_TRUE(GridPhoneMonthBuilder::week({}, 350, 44, 28, *style, calendar).elements.isEmpty());
}

TEST_F(GridPhoneMonthBuilderTest, MarkerAndNumberFollowTodaySelectionAndMonth) {
    const GridColors& colors = style->colors();
    const QRectF marker(11, 1.5, 28, 28);
    struct Case {
        const char* name;
        bool isCurrentMonth;
        bool isToday;
        bool isSelected;
        std::optional<GridColor> markerFill;
        GridColor numberColor;
        GridFontRole font;
    };
    // Today wins over selection and over the dimming of another month, for both the fill and the
    // number's colour. Selection sets the fill and the font but leaves the number's colour to the
    // month. The strong font goes with having a marker.
    const Case cases[] = {
        {"today and selected", true, true, true, colors.red, colors.white,
         GridFontRole::monthDayNumberStrong},
        {"today of another month", false, true, false, colors.red, colors.white,
         GridFontRole::monthDayNumberStrong},
        {"selected", true, false, true, colors.selection, colors.textPrimary,
         GridFontRole::monthDayNumberStrong},
        {"selected of another month", false, false, true, colors.selection,
         colors.textSecondary.opacity(0.45), GridFontRole::monthDayNumberStrong},
        {"plain", true, false, false, std::nullopt, colors.textPrimary, GridFontRole::monthDayNumber},
        {"another month", false, false, false, std::nullopt, colors.textSecondary.opacity(0.45),
         GridFontRole::monthDayNumber},
    };
    for (const auto& c : cases) {
        // One day in a width of 50 gets the same cell as each of seven in 350, so the marker's
        // place from the test above holds here too.
        const GridScene scene = GridPhoneMonthBuilder::week(
            {{december(16), c.isCurrentMonth, c.isToday, c.isSelected, {}, 0}}, 50, 44, 28, *style, calendar);
        const GridElement& cell = scene.elements.at(0);
        SCOPED_TRACE(c.name);
        // Another month dims the number through its colour, not through the cell's alpha, so a
        // marker in the same cell keeps its full fill.
        EXPECT_EQ(cell.alpha, 1);
        ASSERT_EQ(cell.parts.size(), c.markerFill ? 2 : 1);
        if (c.markerFill) {
            const GridShape& circle = std::get<GridShape>(cell.parts.at(0));
            EXPECT_TRUE(std::holds_alternative<GridShape::Circle>(circle.form));
            EXPECT_EQ(circle.rect, marker);
            EXPECT_EQ(circle.fill, c.markerFill);
        }
        // The number follows the circle if there is one, so last() finds it in both cases.
        const GridText& number = std::get<GridText>(cell.parts.last());
        EXPECT_EQ(number.color, c.numberColor);
        EXPECT_EQ(number.font, style->font(c.font));
    }
}

TEST_F(GridPhoneMonthBuilderTest, IndicatorRowCentresBarsAndChecklistTogether) {
    // Held here so that the raw style pointers in the case table stay valid through the loop.
    const std::shared_ptr<GridStyle> noSymbols = phoneStyle(false);
    using Radii = std::array<double, 4>;
    struct Bar {
        QRectF rect;
        std::optional<Radii> radii;  // nullopt: a capsule
    };
    struct Case {
        const char* name;
        const GridStyle* style;
        double width;  // of the week of one day
        QList<QColor> colors;
        int taskCount;
        QList<Bar> bars;
        // The icon is 12 high in a row of 10, so it starts 1 point above the row's top: 32.5 - 1 =
        // 31.5.
        std::optional<QPointF> icon;
    };
    // Three points stay free on each side, so a 50-point cell has 44 for the row. An icon of 10
    // and a gap of 3 leave 31 for the bars, split among three colours; the icon then starts at 3 +
    // 31 + 3 = 37. The bars touch, so just the strip's outer ends are rounded. At width 6 the room
    // for bars is 0 - 13 = -13, and the expected 4.5 equals (6 - (10 - 13)) / 2.
    const Case cases[] = {
        {"one colour, no tasks",
         style.get(),
         50,
         {kRed},
         0,
         {{{15.5, 35.5, 19, 4}, std::nullopt}},
         std::nullopt},
        {"three colours and tasks: the strip takes the room left",
         style.get(),
         50,
         {kRed, kGreen, kBlue},
         2,
         {{{3, 35.5, 31.0 / 3, 4}, Radii{2, 2, 0, 0}},
          {{3 + 31.0 / 3, 35.5, 31.0 / 3, 4}, Radii{0, 0, 0, 0}},
          {{3 + 62.0 / 3, 35.5, 31.0 / 3, 4}, Radii{0, 0, 2, 2}}},
         QPointF(37, 31.5)},
        {"tasks alone: the icon centred", style.get(), 50, {}, 1, {}, QPointF(20, 31.5)},
        {"tasks without a checklist symbol: bars centred as without an icon",
         noSymbols.get(),
         50,
         {kRed},
         3,
         {{{15.5, 35.5, 19, 4}, std::nullopt}},
         std::nullopt},
        {"no room for bars: the icon alone, the strip's shortfall shifting it",
         style.get(),
         6,
         {kRed},
         1,
         {},
         QPointF(4.5, 31.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GridScene scene = GridPhoneMonthBuilder::week(
            {{december(16), true, false, false, c.colors, c.taskCount}}, c.width, 44, 28, *c.style, calendar);
        const auto dots = scene.element(QStringLiteral("dots-0"));
        ASSERT_TRUE(dots);
        ASSERT_EQ(dots->parts.size(), c.bars.size() + (c.icon ? 1 : 0));
        for (qsizetype j = 0; j < c.bars.size(); ++j) {
            const GridShape& bar = std::get<GridShape>(dots->parts.at(j));
            // QRectF compares with a tolerance, so the thirds needn't agree to the last bit.
            EXPECT_EQ(bar.rect, c.bars.at(j).rect) << j;
            EXPECT_EQ(bar.fill, style->color(c.colors.at(j))) << j;
            if (c.bars.at(j).radii) {
                EXPECT_EQ(bar.form, GridShape::Form(GridShape::Uneven{*c.bars.at(j).radii})) << j;
            } else {
                EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(bar.form)) << j;
            }
        }
        if (c.icon) {
            EXPECT_EQ(std::get<GridSymbol>(dots->parts.last()),
                      (GridSymbol{QStringLiteral("checklist"), 9, GridFontWeight::semibold,
                                  style->colors().textSecondary, *c.icon}));
        }
    }
}

TEST_F(GridPhoneMonthBuilderTest, DaysOfAnotherMonthFadeTheirIndicatorsAndEmptyRowsAreLeftOut) {
    QList<GridPhoneMonthDay> days = week();
    // Days 0 and 1 carry the same bar, so their difference in alpha comes from the month alone.
    // Day 2 has tasks without bars, and day 3 has neither.
    days[0].isCurrentMonth = false;
    days[0].barColors = {kRed};
    days[1].barColors = {kRed};
    days[2].taskCount = 1;
    const GridScene scene = GridPhoneMonthBuilder::week(days, 350, 44, 28, *style, calendar);
    EXPECT_EQ(scene.element(QStringLiteral("dots-0"))->alpha, 0.4);
    EXPECT_EQ(scene.element(QStringLiteral("cell-0"))->alpha, 1);
    EXPECT_EQ(scene.element(QStringLiteral("dots-1"))->alpha, 1);
    EXPECT_TRUE(scene.element(QStringLiteral("dots-2")));
    EXPECT_FALSE(scene.element(QStringLiteral("dots-3"))) << "nothing to show, no element";
}

}  // namespace
}  // namespace orvu
