#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

class CalendarDayChangeNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        token = center.addObserver(QString::fromLatin1(CalendarDayChangeNotifier::kNotification),
                                   [this](const Notification&) { ++posts; });
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // 2026-03-28 23:59:00 in Warsaw (UTC+1), the night before the clocks go forward.
    static constexpr Date kLateSaturday = Date::fromUnixSeconds(1774738740.0);

    NotificationCenter center;
    NotificationCenter::Token token;
    int posts = 0;
};

TEST_F(CalendarDayChangeNotifierTest, PostsOnceAtEachMidnightAndNotBetween) {
    auto clock = std::make_shared<ManualClock>(kLateSaturday);
    CalendarDayChangeNotifier notifier(clock, center);
    clock->advance(59s);
    EXPECT_EQ(posts, 0);
    clock->advance(1s);  // 00:00 and the few milliseconds the check waits past it
    EXPECT_EQ(posts, 1);
    // The day that loses an hour is 23 hours long; a whole day of minute checks posts once more.
    clock->advance(23h);
    EXPECT_EQ(posts, 2);
    clock->advance(23h);
    EXPECT_EQ(posts, 2);
}

TEST_F(CalendarDayChangeNotifierTest, AWallClockOrZoneJumpAcrossADayIsNoticedWithinAMinute) {
    auto clock = std::make_shared<ManualClock>(Date::fromUnixSeconds(1774692000.0));  // Saturday 11:00
    CalendarDayChangeNotifier notifier(clock, center);
    clock->setNow(clock->now().addingSeconds(3 * 86400.0));  // the machine woke three days later
    clock->advance(CalendarDayChangeNotifier::kLongestWait);
    EXPECT_EQ(posts, 1);

    // Flying to Tokyo turns the late evening of that day into the next morning.
    clock->setNow(Date::fromUnixSeconds(1774990800.0));  // Tuesday 23:00 in Warsaw
    clock->advance(CalendarDayChangeNotifier::kLongestWait);
    const int beforeTravel = posts;
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Asia/Tokyo")));
    clock->advance(CalendarDayChangeNotifier::kLongestWait);
    EXPECT_EQ(posts, beforeTravel + 1);
}

TEST_F(CalendarDayChangeNotifierTest, AGoneNotifierLeavesNoTimerBehind) {
    auto clock = std::make_shared<ManualClock>(kLateSaturday);
    { CalendarDayChangeNotifier notifier(clock, center); }
    clock->advance(2min);
    EXPECT_EQ(posts, 0);
}

}  // namespace
}  // namespace orvu
