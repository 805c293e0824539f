#include <gtest/gtest.h>

#include "ClockChangeDays.h"
#include "OrvuUI/Geometry/DayClock.h"

namespace orvu {
namespace {

using test::calendarOf;
using test::kChangeDays;
using test::noonOf;
using test::wall;

TEST(DayClock, InstantsSitAtTheirWallClockTimeAndTheWallTimeBuildsBack) {
    test::forEachChangeDay([&](const GregorianCalendar& calendar, Date noon) {
        const DayClock clock(noon, calendar);
        EXPECT_EQ(clock.minutes(wall(9, 0, noon, calendar)), 540);
        EXPECT_EQ(clock.minutes(wall(23, 0, noon, calendar)), 1380);
        EXPECT_EQ(clock.minutes(clock.nextDayStart()), 1440);
        EXPECT_EQ(clock.clampedMinutes(clock.nextDayStart().addingSeconds(3600)), 1440);
        EXPECT_EQ(clock.clampedMinutes(clock.dayStart().addingSeconds(-3600)), 0);
        EXPECT_EQ(clock.minutes(clock.dayStart().addingSeconds(-3600)),
                  DayClock::minutesIntoDay(clock.dayStart().addingSeconds(-3600), calendar) - 1440);
        for (const int minutes : {0, 30, 150, 540, 1380, 1425}) {
            SCOPED_TRACE(minutes);
            EXPECT_EQ(clock.date(minutes), wall(minutes / 60, minutes % 60, noon, calendar));
        }
        EXPECT_EQ(clock.date(1440), clock.nextDayStart());
        EXPECT_EQ(clock.date(-60), wall(23, 0, noon.addingSeconds(-86400), calendar));
    });
    // Both passes of the repeated hour share its row.
    const GregorianCalendar warsaw = calendarOf(kChangeDays[1]);
    const Date autumn = noonOf(kChangeDays[1], warsaw);
    const Date firstHalfPastTwo = wall(2, 30, autumn, warsaw);
    EXPECT_EQ(DayClock(autumn, warsaw).minutes(firstHalfPastTwo), 150);
    EXPECT_EQ(DayClock(autumn, warsaw).minutes(firstHalfPastTwo.addingSeconds(3600)), 150);
    EXPECT_EQ(DayClock(autumn, warsaw).date(150), firstHalfPastTwo);
}

}  // namespace
}  // namespace orvu
