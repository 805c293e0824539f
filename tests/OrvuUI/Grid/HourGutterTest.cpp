/*
 * Checks the column of hour labels at the left of the timed grid: which hours get a label, where
 * it sits, and what it says. The tests pass a width, an hour height, a time and optional zone
 * lists to `HourGutter::elements`, then look labels up by id or by position. A label may be
 * absent, so lookups by hour return an optional.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/HourGutter.h"

namespace orvu {
namespace {

using test::textAt;

// Fixes the date to 16 December 2026, so cases differ in hour and minute only. The result is
// dereferenced unchecked, so the parts must name a real time.
Date at(const GregorianCalendar& calendar, int hour, int minute) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = 16;
    parts.hour = hour;
    parts.minute = minute;
    return *calendar.date(parts);
}

// Searches by id and not by index, because a label left out near the now line shifts the ones
// after it.
std::optional<GridElement> hourElement(const QList<GridElement>& elements, int hour) {
    for (const GridElement& element : elements)
        if (element.id == QStringLiteral("hour-") + QString::number(hour)) return element;
    return std::nullopt;
}

// A label is 14 points high and starts 7 above its hour, so hour 9 covers 533 to 547; hour 0 would
// start at -7 and is held at 0. The now line keeps a band of 9 points on either side, and a label
// that overlaps it is dropped. At 09:15 the line is at 555 and the band starts at 546, one point
// inside the label of hour 9.
TEST(HourGutter, LabelsNearTheNowLineAreLeftOutAndHourZeroStaysAtTheTop) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridStyle style = test::fakeStyle();
    struct Case {
        int nowHour, nowMinute;
        bool showsNow;
        int hour;
        std::optional<double> y;  // nullopt: the hour has no element
    };
    const Case cases[] = {
        {10, 0, true, 10, std::nullopt},  // label at 593 meets 591...609
        {10, 0, true, 9, 533},
        {10, 0, true, 11, 653},
        {10, 0, true, 0, 0},  // never offset by the negative label offset
        {0, 0, true, 0, std::nullopt},
        {0, 0, true, 1, 53},
        {10, 0, false, 10, 593},
        {9, 45, true, 10, std::nullopt},  // nowY 585: the band reaches 594
        {9, 30, true, 10, 593},           // nowY 570: the band ends at 579
        {9, 30, true, 9, 533},            // its label ends at 547, the band starts at 561
        {9, 15, true, 9, std::nullopt},   // nowY 555: the band starts at 546
    };
    for (const auto& c : cases) {
        const HourGutter::Inputs inputs{52, 60, at(calendar, c.nowHour, c.nowMinute), c.showsNow, {}};
        const auto element = hourElement(HourGutter::elements(inputs, style, calendar), c.hour);
        const std::string name = std::to_string(c.nowHour) + ":" + std::to_string(c.nowMinute) + " hour " +
                                 std::to_string(c.hour) + (c.showsNow ? " shown" : " hidden");
        ASSERT_EQ(element.has_value(), c.y.has_value()) << name;
        // Past the check above, a missing element means that none was expected.
        if (!element) continue;
        EXPECT_EQ(element->frame, QRectF(0, *c.y, 52, 14)) << name;
        EXPECT_EQ(element->kind, GridElementKind::hourLabel) << name;
        EXPECT_FALSE(element->isInteractive) << name;
    }
}

TEST(HourGutter, WithoutTheNowIndicatorEveryHourIsLabelledInOrder) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const auto elements =
        HourGutter::elements({52, 60, at(calendar, 10, 0), false, {}}, test::fakeStyle(), calendar);
    // The loop reads by position, so a shorter list has to end the test here.
    ASSERT_EQ(elements.size(), 24);
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(elements[hour].id, QStringLiteral("hour-") + QString::number(hour));
        // Without zone lists the local hour is the only part.
        ASSERT_EQ(elements[hour].parts.size(), 1);
        EXPECT_EQ(textAt(elements[hour], 0).string, QString::asprintf("%02d:00", hour));
    }
}

TEST(HourGutter, HourLabelsFollowTheStylesClockMode) {
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const auto elements =
        HourGutter::elements({52, 60, at(calendar, 10, 0), false, {}},
                             test::fakeStyle({.timeMode = TimeDisplayMode::twelveHour}), calendar);
    // The locale is shared by the whole process, so it is put back before the checks: a failing
    // ASSERT leaves the test at once and would otherwise leave later tests with this locale.
    setCurrentLocaleForTesting(std::nullopt);
    ASSERT_EQ(elements.size(), 24);
    EXPECT_EQ(textAt(elements[13], 0).string, QStringLiteral("1\u202FPM"));  // narrow no-break space
    EXPECT_EQ(textAt(elements[0], 0).string, QStringLiteral("12\u202FAM"));
}

// Each zone list takes a strip 40 points wide from the left, with text 37 wide, and the local hour
// gets the rest less 6 points at the right. A missing text adds no part, so a part's index is not
// its zone's index: for hour 4, part 1 is already the local hour.
TEST(HourGutter, ZoneLabelsTakeStripsFromTheLeftAndMissingEntriesShowNothing) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridStyle style = test::fakeStyle();
    QList<std::optional<QString>> first;
    QList<std::optional<QString>> second;
    for (int hour = 0; hour < 24; ++hour) first.append(QStringLiteral("A%1").arg(hour));
    first[5] = std::nullopt;
    // Covers hours 0 to 3 only, so from hour 4 on the second zone has no entry at all, unlike the
    // explicit gap at hour 5 of the first.
    for (int hour = 0; hour < 4; ++hour) second.append(QStringLiteral("B%1").arg(hour));  // short list
    const HourGutter::Inputs inputs{132, 60, at(calendar, 10, 0), false, {first, second}};
    const auto elements = HourGutter::elements(inputs, style, calendar);

    struct Case {
        int hour;
        QStringList strings;
    };
    const Case cases[] = {
        {3, {"A3", "B3", "03:00"}},
        {5, {"05:00"}},        // absent in the first list, past the end of the second
        {4, {"A4", "04:00"}},  // past the end of the short list
        {6, {"A6", "06:00"}},
    };
    for (const auto& c : cases) {
        const auto element = hourElement(elements, c.hour);
        ASSERT_TRUE(element);
        QStringList strings;
        for (qsizetype i = 0; i < element->parts.size(); ++i) strings.append(textAt(*element, i).string);
        EXPECT_EQ(strings, c.strings) << c.hour;
    }

    const auto three = hourElement(elements, 3);
    ASSERT_TRUE(three);
    const GridText& zoneA = textAt(*three, 0);
    const GridText& zoneB = textAt(*three, 1);
    const GridText& local = textAt(*three, 2);
    // Relative to the label's own frame, so y is 0 although hour 3 lies further down the grid.
    EXPECT_EQ(zoneA.rect, QRectF(0, 0, 37, 15));
    EXPECT_EQ(zoneB.rect, QRectF(40, 0, 37, 15));
    EXPECT_EQ(local.rect, QRectF(80, 0, 46, 15));  // 132 - 80 - 6
    EXPECT_EQ(zoneA.color, style.colors().tertiaryLabel);
    EXPECT_EQ(zoneA.font, style.font(GridFontRole::zoneLabel));
    EXPECT_EQ(local.color, style.colors().textSecondary);
    EXPECT_EQ(local.font, style.font(GridFontRole::hourLabel));
    for (const GridText* text : {&zoneA, &zoneB, &local}) {
        EXPECT_EQ(text->align, GridText::Align::trailing);
        EXPECT_EQ(text->lines, 1);
    }
}

}  // namespace
}  // namespace orvu
