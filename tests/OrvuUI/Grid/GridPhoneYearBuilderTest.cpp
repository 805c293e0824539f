/*
 * Checks the phone's year page, twelve mini months laid out by GridPhoneYearBuilder: how many
 * columns a width gets, how tall the page is, where months and day numbers sit, and how today is
 * marked. Most tests go through page(), which fixes the width and column count so that a mini
 * month is exactly kS wide, and then read the month elements by position. The texts() helper
 * strips out the shapes, which gives the title index 0 and day n index n. The fixture's calendar
 * runs in UTC, and the last test shows that month names follow it and not the user's zone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GridTestSupport.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPhoneYearBuilder.h"

namespace orvu {
namespace {

// Fake fonts are 15 points a line: week rows R = 21, the title band B = 23,
// a mini month S = 6 x 21 + 23 = 149.
constexpr double kS = 149;
constexpr double kR = 21;
constexpr double kB = 23;

// Texts in en_US. In 2026, 1 February and 1 March are Sundays.
class GridPhoneYearBuilderTest : public test::EnglishTextsTest {
protected:
    // Uses hour 15, so a today made with it is not the start of its day. The result is
    // dereferenced unchecked; pass only dates that exist.
    Date on(int year, int month, int day) const {
        DateComponents parts;
        parts.year = year;
        parts.month = month;
        parts.day = day;
        parts.hour = 15;
        return *calendar.date(parts);
    }

    // The page 507 points wide in three columns: mini months exactly S wide.
    GridScene page(GridPhoneYearInputs inputs) const {
        // Three months of 149, two gaps of 14 and a margin of 16 on both sides: 447 + 28 + 32 =
        // 507.
        return GridPhoneYearBuilder::year(inputs, 507, style, 3, calendar);
    }

    // Dropping the shapes matters for indexing: today's circle sits among the parts and would
    // shift the numbers after it by one.
    static QList<GridText> texts(const GridElement& element) {
        QList<GridText> result;
        for (const GridPart& part : element.parts)
            if (const auto* text = std::get_if<GridText>(&part)) result.append(*text);
        return result;
    }

    const GregorianCalendar calendar{TimeZone::utc(), QStringLiteral("en_US")};
    const GridStyle style = test::fakeStyle({.idiom = GridIdiom::phone, .displayScale = 2});
};

// At 670 four columns leave (670 - 32 - 42) / 4 = 149, exactly a square month, and at 996 six
// leave (996 - 32 - 70) / 6 = 149. Narrow, zero, negative and NaN widths give 3, and very wide
// pages stop at 6.
TEST_F(GridPhoneYearBuilderTest, ColumnsFollowTheWidthClosestToASquareMonth) {
    EXPECT_EQ(GridPhoneYearBuilder::monthSize(style), kS);
    struct Case {
        double width;
        int columns;
    };
    const Case cases[] = {
        {0, 3},   {-10, 3},  {std::numeric_limits<double>::quiet_NaN(), 3}, {100, 3}, {507, 3}, {670, 4},
        {996, 6}, {2000, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridPhoneYearBuilder::columns(c.width, style), c.columns) << c.width;
}

// The height is rows * 149, a gap of 14 between rows and 14 more at the end. Three columns make
// four rows: 596 + 42 + 14 = 652.
TEST_F(GridPhoneYearBuilderTest, PageHeightHoldsTwelveOverColumnsRows) {
    struct Case {
        int columns;
        double height;
    };
    const Case cases[] = {
        {3, 4 * kS + 3 * 14 + 14},
        {4, 3 * kS + 2 * 14 + 14},
        {6, 2 * kS + 14 + 14},
        {0, 12 * kS + 11 * 14 + 14},  // below 1 counts as one column
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridPhoneYearBuilder::height(style, c.columns), c.height) << c.columns;
}

// The inputs are the year, the first weekday and today. Month 5 is in the second column of the
// second row, so at x 163 + 16 = 179 and y 163.
TEST_F(GridPhoneYearBuilderTest, MonthsSitInRowsByMonthNumber) {
    const GridScene scene = page({2026, 1, on(2026, 3, 10)});
    EXPECT_EQ(scene.size, QSizeF(507, GridPhoneYearBuilder::height(style, 3)));
    ASSERT_EQ(scene.elements.size(), 12);
    for (int month = 1; month <= 12; ++month) {
        const GridElement& element = scene.elements.at(month - 1);
        SCOPED_TRACE(month);
        EXPECT_EQ(element.id, QStringLiteral("month-") + QString::number(month));
        EXPECT_EQ(element.kind, GridElementKind::dayNumber);
        EXPECT_TRUE(element.isInteractive);
        EXPECT_EQ(element.frame,
                  QRectF(((month - 1) % 3) * (kS + 14) + 16, ((month - 1) / 3) * (kS + 14), kS, kS));
    }
    const GridElement december = scene.elements.last();
    EXPECT_EQ(december.accessibilityLabel, QStringLiteral("December 2026"));
    EXPECT_EQ(texts(december).at(0).string, QStringLiteral("Dec"));
    EXPECT_EQ(texts(december).at(0).rect, QRectF(0, 4, kS, 15));
    // The title and one text for each day; the blanks before the 1st add no parts.
    EXPECT_EQ(texts(december).size(), 1 + 31);

    // With one column the month takes the full width between the margins, 268, but keeps the
    // height kS. Month 5 then sits at 4 * 163 = 652.
    const GridScene single = GridPhoneYearBuilder::year({2026, 1, on(2026, 3, 10)}, 300, style, 0, calendar);
    EXPECT_EQ(single.elements.at(4).frame, QRectF(16, 4 * (kS + 14), 300 - 32, kS))
        << "no columns count as one";
    // Margins and gaps alone need 32 + 28 = 60, more than the 50 given, so the width must stop at
    // 0 instead of turning negative.
    const GridScene narrow = GridPhoneYearBuilder::year({2026, 1, on(2026, 3, 10)}, 50, style, 3, calendar);
    EXPECT_EQ(narrow.elements.at(1).frame.width(), 0) << "too narrow: width 0, parts still placed";
}

// Weekdays count from 1 for Sunday to 7 for Saturday. The blanks are the days from the first
// weekday to the 1st, wrapped at seven: Thursday is 5, so a week from Sunday has 4 and a week from
// Saturday has 5 - 7 + 7 = 5. Numbers sit 3 below the row's top, which centres a 15 line in a row
// of 21.
TEST_F(GridPhoneYearBuilderTest, LeadingBlanksCountFromTheFirstWeekday) {
    const double cell = kS / 7;
    struct Case {
        const char* name;
        int month;
        int firstWeekday;
        int day;
        QPointF topLeft;  // of the day's number
    };
    const Case cases[] = {
        {"a month starting on the first weekday has no blanks", 3, 1, 1, {0, kB + 3}},
        {"a month starting a day before the first weekday has six", 3, 2, 1, {6 * cell, kB + 3}},
        {"the week row after the sixth blank", 3, 2, 2, {0, kR + kB + 3}},
        {"a February of 28 days from the first weekday ends on row four",
         2,
         1,
         28,
         {6 * cell, 3 * kR + kB + 3}},
        {"Thursday 1 January in a week from Sunday", 1, 1, 1, {4 * cell, kB + 3}},
        {"Thursday 1 January in a week from Saturday", 1, 7, 1, {5 * cell, kB + 3}},
    };
    for (const auto& c : cases) {
        const GridScene scene = page({2026, c.firstWeekday, on(2025, 1, 1)});
        const GridText number = texts(scene.elements.at(c.month - 1)).at(c.day);
        EXPECT_EQ(number.string, QString::number(c.day)) << c.name;
        // Columns are sevenths of 149 and not exact in binary, hence the tolerance; the vertical
        // positions are whole numbers and compared exactly.
        EXPECT_NEAR(number.rect.left(), c.topLeft.x(), 1e-9) << c.name;
        EXPECT_EQ(number.rect.top(), c.topLeft.y()) << c.name;
        EXPECT_NEAR(number.rect.width(), cell, 1e-9) << c.name;
    }
}

TEST_F(GridPhoneYearBuilderTest, TodayIsWhiteOnARedCircleInARedTitledMonth) {
    const GridColors& colors = style.colors();
    const GridScene scene = page({2026, 1, on(2026, 3, 10)});
    for (const GridElement& element : scene.elements) {
        const bool isMarch = element.id == QStringLiteral("month-3");
        EXPECT_EQ(texts(element).at(0).color, isMarch ? colors.red : colors.textPrimary)
            << element.id.toStdString();
        // March has exactly one part that is not a text, the circle; the other months have none.
        EXPECT_EQ(element.parts.size(), texts(element).size() + (isMarch ? 1 : 0))
            << element.id.toStdString();
    }
    // 10 March: the tenth position, third column of the second week row.
    const GridElement march = scene.elements.at(2);
    const double cell = kS / 7;
    qsizetype circleIndex = -1;
    for (qsizetype i = 0; i < march.parts.size(); ++i)
        if (std::holds_alternative<GridShape>(march.parts.at(i))) circleIndex = i;
    ASSERT_GE(circleIndex, 0);
    const GridShape& circle = std::get<GridShape>(march.parts.at(circleIndex));
    EXPECT_TRUE(std::holds_alternative<GridShape::Circle>(circle.form));
    EXPECT_EQ(circle.fill, colors.red);
    // The circle is centred on the third column, 2.5 cells from the left, and shifted by half its
    // width of 21. A cell is about 21.3 wide, so the row height is the smaller side.
    EXPECT_NEAR(circle.rect.left(), 2.5 * cell - kR / 2, 1e-9);
    EXPECT_EQ(circle.rect.top(), kR + kB);
    EXPECT_EQ(circle.rect.size(), QSizeF(kR, kR)) << "the smaller of row height and cell width";
    // The number must come directly after its circle in the parts.
    const GridText& ten = std::get<GridText>(march.parts.at(circleIndex + 1));
    EXPECT_EQ(ten.string, QStringLiteral("10"));
    EXPECT_EQ(ten.color, colors.white);
    EXPECT_EQ(texts(march).at(11).color, colors.textPrimary) << "the 11th";

    // The same month and day in another year marks nothing: no circle and no red title.
    const GridScene otherYear = page({2026, 1, on(2025, 3, 10)});
    for (const GridElement& element : otherYear.elements) {
        EXPECT_EQ(element.parts.size(), texts(element).size()) << element.id.toStdString();
        EXPECT_EQ(texts(element).at(0).color, colors.textPrimary) << element.id.toStdString();
    }
}

// The user's zone is state outside the fixture, so the override is cleared as soon as the scene is
// built, ahead of the checks. Names formatted in that zone would come out one month early.
TEST_F(GridPhoneYearBuilderTest, MonthNamesAreWrittenInTheCalendarsZoneWhateverTheUsersZone) {
    // Midnight of 1 March in UTC is still February in New York.
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("America/New_York")));
    const GridScene scene = page({2026, 1, on(2026, 3, 10)});
    TimeZone::setCurrentForTesting(std::nullopt);
    EXPECT_EQ(texts(scene.elements.at(2)).at(0).string, QStringLiteral("Mar"));
    EXPECT_EQ(scene.elements.at(2).accessibilityLabel, QStringLiteral("March 2026"));
}

}  // namespace
}  // namespace orvu
