#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuUI/Geometry/TimedEventTileGeometry.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::at;
using editor_test::calendarIn;

TEST(TimedEventTileGeometry, PlacesSpansWithinTheDayAndKeepsAQuarterHour) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const Date day = at(calendar, 2026, 5, 12, 13, 0);
    const auto on = [&](int dayOfMonth, int hour, int minute) {
        return at(calendar, 2026, 5, dayOfMonth, hour, minute);
    };
    struct Case {
        const char* name;
        Date start, end;
        double hourHeight, y, contentHeight;
    };
    const Case cases[] = {
        {"one hour", on(12, 9, 0), on(12, 10, 0), 60, 540, 60},
        {"five minutes take a quarter hour", on(12, 9, 0), on(12, 9, 5), 60, 540, 15},
        {"cut at the end of the day", on(12, 23, 30), on(13, 1, 0), 60, 23.5 * 60, 30},
        {"begun the day before", on(11, 22, 0), on(12, 1, 0), 60, 0, 60},
        {"ended before the day", on(11, 8, 0), on(11, 9, 0), 60, 0, 15},
        {"starts after the day", on(13, 2, 0), on(13, 3, 0), 60, 26 * 60, 15},
        {"48 points per hour", on(12, 10, 15), on(12, 10, 45), 48, 492, 24},
    };
    for (const Case& c : cases) {
        const TimedEventTileGeometry tile(c.start, c.end, day, c.hourHeight, calendar);
        EXPECT_DOUBLE_EQ(tile.y, c.y) << c.name;
        EXPECT_DOUBLE_EQ(tile.contentHeight, c.contentHeight) << c.name;
    }
}

TEST(TimedEventTileGeometry, DrawnHeightLosesTwoPointsAndNeverDropsBelowFifteen) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const TimedEventTileGeometry hour(at(calendar, 2026, 5, 12, 9, 0), at(calendar, 2026, 5, 12, 10, 0),
                                      at(calendar, 2026, 5, 12), 60.0, calendar);
    const TimedEventTileGeometry fiveMinutes(at(calendar, 2026, 5, 12, 9, 0), at(calendar, 2026, 5, 12, 9, 5),
                                             at(calendar, 2026, 5, 12), 60.0, calendar);
    struct Case {
        TimedEventTileGeometry tile;
        double delta, drawn;
    };
    const Case cases[] = {
        {hour, 0, 58},
        {hour, -50, 15},
        {hour, 30, 88},
        {fiveMinutes, 0, 15},
        {TimedEventTileGeometry(0, 4), 0, 15},  // a small hour height still draws 15 points
        {hour, std::numeric_limits<double>::quiet_NaN(), 58},
        {hour, -std::numeric_limits<double>::infinity(), 58},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.tile.height(c.delta), c.drawn) << c.delta;
}

TEST(TimedEventTileGeometry, ChangeDaysPlaceTilesByTheWallClockAndEndAtMidnight) {
    // 25 October 2026: Warsaw's clocks go back, so the day lasts 25 hours;
    // 22:00 still sits on the "22" row and the tile stops at midnight.
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const Date day = at(calendar, 2026, 10, 25);
    const TimedEventTileGeometry late(at(calendar, 2026, 10, 25, 22, 0), at(calendar, 2026, 10, 26, 1, 0),
                                      day, 60.0, calendar);
    EXPECT_DOUBLE_EQ(late.y, 22 * 60);
    EXPECT_DOUBLE_EQ(late.contentHeight, 120);

    // 29 March 2026: the clocks go forward; 04:00 sits on the "4" row,
    // though only 3 hours have passed since midnight.
    const TimedEventTileGeometry spring(at(calendar, 2026, 3, 29, 4, 0), at(calendar, 2026, 3, 29, 5, 0),
                                        at(calendar, 2026, 3, 29), 60.0, calendar);
    EXPECT_DOUBLE_EQ(spring.y, 240);
}

TEST(TimedEventTileGeometry, HourHeightThatIsNoNumberGivesTheSmallestTile) {
    const GregorianCalendar calendar = calendarIn("UTC");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double hourHeight : {nan, inf, -inf}) {
        for (const int startHour : {0, 9}) {
            const TimedEventTileGeometry tile(at(calendar, 2026, 5, 12, startHour),
                                              at(calendar, 2026, 5, 12, 10), at(calendar, 2026, 5, 12),
                                              hourHeight, calendar);
            EXPECT_EQ(tile, TimedEventTileGeometry(0, 0)) << hourHeight << " from " << startHour;
            EXPECT_DOUBLE_EQ(tile.height(0), TimedEventTileGeometry::kMinimumDrawnHeight);
            EXPECT_DOUBLE_EQ(tile.height(30), 28);
        }
    }
}

}  // namespace
}  // namespace orvu
