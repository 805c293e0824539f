#include <gtest/gtest.h>

#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// 2026-01-05 09:00:20 UTC: twenty seconds into a minute.
constexpr Date kStart = Date(789296420.0);

class WallClockTimerTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStart);
    NotificationCenter center;
    std::vector<double> ticks;  // seconds into the minute at each tick
    WallClockTimer timer{
        clock, &center, [this] {
            ticks.push_back(clock->now().secondsSinceReferenceDate() -
                            WallClockTimer::startOfMinute(clock->now()).secondsSinceReferenceDate());
        }};
};

TEST_F(WallClockTimerTest, TicksJustPastEachWholeMinuteAndNotBetween) {
    timer.start();
    clock->advance(40s);  // the whole minute itself: the tick waits a few milliseconds past it
    EXPECT_TRUE(ticks.empty());
    clock->advance(WallClockTimer::kPastTheMinute);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0], 0.005, 1e-6);
    clock->advance(59s);
    EXPECT_EQ(ticks.size(), 1u);
    clock->advance(2min);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
}

TEST_F(WallClockTimerTest, AWakeOrASetClockTicksAtOnceAndRearmsForTheMinuteOfTheNewTime) {
    // Wall time moves three hours and eleven seconds, monotonic time does
    // not: a suspend, or the clock set forward.
    for (const char* post : {WallClockTimer::kSystemDidWake, WallClockTimer::kSystemClockDidChange}) {
        SCOPED_TRACE(post);
        auto caseClock = std::make_shared<ManualClock>(kStart);
        NotificationCenter caseCenter;
        std::vector<double> caseTicks;
        WallClockTimer caseTimer{
            caseClock, &caseCenter, [&] {
                caseTicks.push_back(
                    caseClock->now().secondsSinceReferenceDate() -
                    WallClockTimer::startOfMinute(caseClock->now()).secondsSinceReferenceDate());
            }};
        caseTimer.start();
        caseClock->setNow(kStart.addingSeconds(3 * 3600 + 11));
        caseCenter.post(QString::fromLatin1(post));
        ASSERT_EQ(caseTicks.size(), 1u);
        EXPECT_NEAR(caseTicks[0], 31, 1e-6);
        EXPECT_EQ(caseClock->pendingTimerCount(), 1u);
        // The old arming (40 s away) is gone: the next tick is 29 s after the post.
        caseClock->advance(29s);
        EXPECT_EQ(caseTicks.size(), 1u);
        caseClock->advance(WallClockTimer::kPastTheMinute);
        EXPECT_EQ(caseTicks.size(), 2u);
    }
}

TEST_F(WallClockTimerTest, StoppedTimerIgnoresMinutesAndWakes) {
    timer.start();
    timer.stop();
    clock->advance(5min);
    center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST(WallClockTimer, WaitsForTheNextWholeMinute) {
    struct Case {
        double seconds;
        double expected;
    };
    const Case cases[] = {
        {789296400.0, 60.005}, {789296459.5, 0.505}, {789296401.0, 59.005}, {-30.0, 30.005}};
    for (const Case& c : cases)
        EXPECT_NEAR(std::chrono::duration<double>(WallClockTimer::untilNextMinute(Date(c.seconds))).count(),
                    c.expected, 1e-6)
            << c.seconds;
}

}  // namespace
}  // namespace orvu
