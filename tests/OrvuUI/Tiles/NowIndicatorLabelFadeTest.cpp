/*
 * Checks where the current-time line sits and when it hides an hour label. A wall-clock time
 * becomes a vertical position, and that optional position decides the label's opacity; an absent
 * one means that no line is drawn. Times are built and read with the same Warsaw calendar, so the
 * machine's own time zone plays no part.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Tiles/NowIndicatorLabelFade.h"
#include "OrvuUI/Tiles/NowIndicatorTimeline.h"

namespace orvu {
namespace {

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named("Europe/Warsaw"), "pl_PL");
}

Date wallClock(int year, int month, int day, int hour, int minute, int second = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return *warsaw().date(parts);
}

TEST(NowIndicatorLabelFade, PositionFollowsTheWallClockInWholeMinutes) {
    struct Case {
        Date at;
        double hourHeight;
        double y;
    };
    // The position is (hour + minute / 60) * hourHeight: 9:30 at 48 points an hour is 9.5 * 48 =
    // 456. On 29 March just three hours have passed by 04:00, so counting elapsed time would give
    // 180, not 240.
    const Case cases[] = {
        {wallClock(2026, 3, 10, 0, 0), 60, 0},
        {wallClock(2026, 3, 10, 23, 59), 60, 1439},
        {wallClock(2026, 3, 10, 9, 30, 59), 48, 456},  // seconds are ignored
        // On the day clocks go forward, 04:00 is still drawn at the fourth hour.
        {wallClock(2026, 3, 29, 4, 0), 60, 240},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NowIndicatorLabelFade::nowY(c.at, c.hourHeight, warsaw()), c.y)
            << c.at.iso8601().toStdString();
    }
}

TEST(NowIndicatorLabelFade, ALabelIsCoveredWhenItOverlapsTheBandNinePointsAroundTheLine) {
    const double nowY = 300;
    struct Case {
        const char* name;
        double top, height;
        bool hidden;
    };
    // For a line at 300 the band runs from 291 to 309. A label from 271 to 291 merely touches it
    // and stays; moved to 271.1 it ends at 291.1 and is hidden.
    const Case cases[] = {
        {"bottom exactly 9 above", 271, 20, false}, {"bottom a tenth further", 271.1, 20, true},
        {"top exactly 9 below", 309, 20, false},    {"top just inside", 308.9, 20, true},
        {"label around the line", 290, 20, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NowIndicatorLabelFade::isHidden(c.top, c.height, nowY), c.hidden) << c.name;
        EXPECT_EQ(NowIndicatorLabelFade::opacity(nowY, c.top, c.height), c.hidden ? 0.0 : 1.0) << c.name;
    }
    // Without a line (the indicator turned off) every label is fully shown.
    EXPECT_EQ(NowIndicatorLabelFade::opacity(std::nullopt, 290, 20), 1.0);
}

TEST(NowIndicatorTimeline, TurningTheIndicatorOffHandsNoPositionAndTheLabelReturns) {
    const Date at = wallClock(2026, 3, 10, 5, 0);
    const auto on = NowIndicatorTimeline::position(true, 60, at, warsaw());
    ASSERT_EQ(on, 300.0);
    EXPECT_EQ(NowIndicatorLabelFade::opacity(on, 290, 20), 0.0);
    // Off must be no value rather than 0, since 0 is the position of midnight and would hide
    // labels near the top.
    const auto off = NowIndicatorTimeline::position(false, 60, at, warsaw());
    EXPECT_EQ(off, std::nullopt);
    EXPECT_EQ(NowIndicatorLabelFade::opacity(off, 290, 20), 1.0);
}

}  // namespace
}  // namespace orvu
