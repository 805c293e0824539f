#include <gtest/gtest.h>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickSchedule.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

constexpr Date kDeadline = Date(789297900.0);  // 2026-01-05 09:25:00 UTC

TEST(PomodoroTickScheduleTest, TicksEverySecondUnlessMotionIsReducedWithoutTheExactTime) {
    struct Case {
        bool running;
        bool hasDeadline;
        bool reduceMotion;
        bool showsExactTime;
        std::optional<std::chrono::seconds> interval;
    };
    const Case cases[] = {
        {true, true, false, false, 1s}, {true, true, false, true, 1s},   {true, true, true, true, 1s},
        {true, true, true, false, 60s}, {false, true, false, false, {}}, {true, false, false, false, {}},
    };
    for (const Case& c : cases) {
        const auto schedule =
            PomodoroTickSchedule::of(c.running, c.hasDeadline ? std::optional<Date>(kDeadline) : std::nullopt,
                                     c.reduceMotion, c.showsExactTime);
        SCOPED_TRACE(testing::Message() << c.running << c.hasDeadline << c.reduceMotion << c.showsExactTime);
        ASSERT_EQ(schedule.has_value(), c.interval.has_value());
        if (schedule) {
            EXPECT_EQ(schedule->interval, *c.interval);
            EXPECT_EQ(schedule->anchor, kDeadline);
        }
    }
    EXPECT_FALSE(PomodoroTickSchedule::of(true, Date(std::numeric_limits<double>::quiet_NaN()), false, true));
}

TEST(PomodoroTickScheduleTest, TheFirstTickLandsWhereTheTimeLeftIsAWholeStep) {
    struct Case {
        std::chrono::seconds interval;
        double left;       // seconds to the deadline now (negative: past it)
        double firstLeft;  // seconds to the deadline at the first tick
    };
    const Case cases[] = {
        {1s, 12.3, 12},       // 12.3 s left ticks first at 12 s
        {1s, 12.0, 11},       // on a grid point: a whole step later
        {1s, 0.0005, 0},      // the deadline itself is a tick
        {1s, -2.4, -3},       // past the deadline the grid goes on
        {60s, 12.3, 0},       // a minute grid: whole minutes left
        {60s, 1500, 1440},    // 25:00 left ticks at 24:00
        {60s, 1499.5, 1440},  // 24:59.5 left as well
        {60s, -30, -60},
    };
    for (const Case& c : cases) {
        const PomodoroTickSchedule schedule{c.interval, kDeadline};
        const Date now = kDeadline.addingSeconds(-c.left);
        EXPECT_NEAR(kDeadline.secondsSince(schedule.nextFire(now)), c.firstLeft, 1e-6)
            << c.interval.count() << " s, " << c.left << " s left";
        EXPECT_NEAR(std::chrono::duration<double>(schedule.waitFrom(now)).count(), c.left - c.firstLeft,
                    1e-6);
    }
}

TEST(PomodoroTickScheduleTest, AReadingJustShortOfAGridPointDoesNotTickTwice) {
    const PomodoroTickSchedule schedule{1s, kDeadline};
    const Date almost = kDeadline.addingSeconds(-5 - 1e-7);
    EXPECT_NEAR(kDeadline.secondsSince(schedule.nextFire(almost)), 4, 1e-6);
    EXPECT_EQ(schedule.waitFrom(Date(std::numeric_limits<double>::quiet_NaN())), Clock::Duration(1s));
}

}  // namespace
}  // namespace orvu
