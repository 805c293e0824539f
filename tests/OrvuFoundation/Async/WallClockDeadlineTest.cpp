#include <gtest/gtest.h>

#include <QtCore/QString>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockDeadline.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

constexpr Date kStart = ManualClock::kDefaultStart;

struct Firing {
    Date at;   // the instant handed to the callback
    Date now;  // the clock when it ran
};

class WallClockDeadlineTest : public ::testing::Test {
protected:
    void wake() { center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake)); }
    void suspendFor(double seconds) { clock->setNow(clock->now().addingSeconds(seconds)); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStart);
    NotificationCenter center;
    std::vector<Firing> firings;
    WallClockDeadline deadline{clock, &center, [this](Date at) { firings.push_back({at, clock->now()}); }};
};

TEST_F(WallClockDeadlineTest, FiresOnceExactlyAtTheInstantWithOneTimerArmedAllTheWay) {
    const Date at = kStart.addingSeconds(2 * 3600 + 0.25);
    ASSERT_TRUE(deadline.schedule(at));
    for (int minute = 0; minute < 120; ++minute) {
        EXPECT_EQ(clock->pendingTimerCount(), 1u) << "minute " << minute;
        EXPECT_LE(*clock->timeUntilNextDeadline(), WallClockDeadline::kLongestWait);
        clock->advance(1min);
    }
    clock->advance(250ms - 1us);
    EXPECT_TRUE(firings.empty());
    clock->advance(1us);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].at, at);
    EXPECT_GE(firings[0].now, at);
    EXPECT_NEAR(firings[0].now.secondsSince(at), 0, 1e-6);
    EXPECT_FALSE(deadline.isScheduled());
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    clock->advance(1h);
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(WallClockDeadlineTest, ManualClockAdvanceFiresDeadlinesAndTimersInInstantOrder) {
    std::vector<QString> order;
    WallClockDeadline late(clock, &center, [&](Date) { order.push_back("deadline at 150 s"); });
    WallClockDeadline early(clock, &center, [&](Date) { order.push_back("deadline at 30 s"); });
    late.schedule(kStart.addingSeconds(150));
    early.schedule(kStart.addingSeconds(30));
    clock->startTimer(90s, false, [&] { order.push_back("timer at 90 s"); });
    clock->advance(10min);
    EXPECT_EQ(order, (std::vector<QString>{"deadline at 30 s", "timer at 90 s", "deadline at 150 s"}));
}

// Wall time only moves: monotonic time stood still through a suspend, or
// the clock was set forward while the machine ran.
TEST_F(WallClockDeadlineTest, ATwoHourJumpOfTheWallClockFiresAtOnceOnResumeOrWhenTheClockIsSet) {
    for (const char* post : {WallClockTimer::kSystemDidWake, WallClockTimer::kSystemClockDidChange}) {
        SCOPED_TRACE(post);
        auto caseClock = std::make_shared<ManualClock>(kStart);
        NotificationCenter caseCenter;
        std::vector<Date> fired;
        WallClockDeadline caseDeadline{caseClock, &caseCenter, [&](Date at) { fired.push_back(at); }};
        const Date at = kStart.addingSeconds(25 * 60);
        caseDeadline.schedule(at);
        caseClock->advance(5min);
        caseClock->setNow(caseClock->now().addingSeconds(2 * 3600));
        EXPECT_TRUE(fired.empty());
        caseCenter.post(QString::fromLatin1(post));
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0], at);
        EXPECT_EQ(caseClock->pendingTimerCount(), 0u);
        caseCenter.post(QString::fromLatin1(post));  // a second post finds nothing pending
        EXPECT_EQ(fired.size(), 1u);
    }
}

TEST_F(WallClockDeadlineTest, AJumpWithoutAWakeIsCaughtWithinTheLongestWait) {
    deadline.schedule(kStart.addingSeconds(25 * 60));
    suspendFor(2 * 3600);
    clock->advance(WallClockDeadline::kLongestWait);
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(WallClockDeadlineTest, AClockSetBackWaitsForTheWallClockNotTheTimeAlreadyWaited) {
    const Date at = kStart.addingSeconds(10 * 60);
    deadline.schedule(at);
    clock->advance(5min);
    clock->setNow(clock->now().addingSeconds(-3600));  // the wall clock goes back an hour
    clock->advance(5min);
    EXPECT_TRUE(firings.empty()) << "fired on monotonic time although the wall clock is an hour short";
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    clock->advance(60min - 1s);
    EXPECT_TRUE(firings.empty());
    clock->advance(1s);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_NEAR(firings[0].now.secondsSince(at), 0, 1e-6);
}

// A check-in that ends 1800 s after its phase ended, with the machine asleep
// for part of that time.
TEST_F(WallClockDeadlineTest, ACheckInEndsHalfAnHourAfterItBeganAcrossASuspend) {
    struct Case {
        const char* name;
        double awakeBefore;     // seconds of monotonic time before the suspend
        double asleep;          // seconds of wall time the suspend lasts
        bool firesOnWake;       // the instant passed while asleep
        double awakeAfterWake;  // further monotonic seconds until it fires (when not on wake)
    };
    const Case cases[] = {
        {"sleeps past the end", 600, 1500, true, 0},
        {"sleeps to the exact end", 600, 1200, true, 0},
        {"wakes 100 s before the end", 600, 1100, false, 100},
        {"sleeps before anything ran", 0, 1799, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto caseClock = std::make_shared<ManualClock>(kStart);
        NotificationCenter caseCenter;
        std::vector<Date> fired;
        WallClockDeadline checkIn(caseClock, &caseCenter, [&](Date at) { fired.push_back(at); });
        const Date endedAt = kStart;
        checkIn.schedule(endedAt.addingSeconds(1800));
        caseClock->advance(
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(c.awakeBefore)));
        caseClock->setNow(caseClock->now().addingSeconds(c.asleep));
        caseCenter.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
        EXPECT_EQ(fired.size(), c.firesOnWake ? 1u : 0u);
        if (!c.firesOnWake) {
            EXPECT_EQ(caseClock->pendingTimerCount(), 1u);
            const auto rest =
                std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(c.awakeAfterWake));
            caseClock->advance(rest - 1ms);
            EXPECT_TRUE(fired.empty());
            caseClock->advance(1ms);
            EXPECT_EQ(fired.size(), 1u);
        }
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0], endedAt.addingSeconds(1800));
        EXPECT_EQ(caseClock->pendingTimerCount(), 0u);
    }
}

TEST_F(WallClockDeadlineTest, TheInstantIsAbsoluteAcrossTheSpringClockChange) {
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const std::unique_ptr<void, void (*)(void*)> restoreZone(
        this, [](void*) { TimeZone::setCurrentForTesting(std::nullopt); });
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    DateComponents startParts;
    startParts.year = 2026, startParts.month = 3, startParts.day = 29, startParts.hour = 1,
    startParts.minute = 30;
    DateComponents endParts = startParts;
    endParts.hour = 3;  // 01:30 CET to 03:30 CEST: the clock shows two hours, one passes
    const Date start = *warsaw.date(startParts);
    const Date end = *warsaw.date(endParts);
    ASSERT_DOUBLE_EQ(end.secondsSince(start), 3600);

    auto dstClock = std::make_shared<ManualClock>(start);
    std::vector<Date> fired;
    WallClockDeadline phase(dstClock, &center, [&](Date at) { fired.push_back(at); });
    phase.schedule(end);
    dstClock->advance(1h - 1ms);
    EXPECT_TRUE(fired.empty());
    dstClock->advance(1ms);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], end);
}

TEST_F(WallClockDeadlineTest, APassedInstantFiresOnTheNextTurnNotInsideSchedule) {
    ASSERT_TRUE(deadline.schedule(kStart.addingSeconds(-5)));
    EXPECT_TRUE(firings.empty());
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    clock->advance(0s);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].at, kStart.addingSeconds(-5));
}

TEST_F(WallClockDeadlineTest, ScheduleReplacesCancelStopsAndANonFiniteInstantIsRefused) {
    deadline.schedule(kStart.addingSeconds(30));
    deadline.schedule(kStart.addingSeconds(90));
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    clock->advance(60s);
    EXPECT_TRUE(firings.empty());
    clock->advance(30s);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].at, kStart.addingSeconds(90));

    deadline.schedule(clock->now().addingSeconds(10));
    deadline.cancel();
    deadline.cancel();
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    wake();
    clock->advance(1min);
    EXPECT_EQ(firings.size(), 1u);

    deadline.schedule(clock->now().addingSeconds(10));
    EXPECT_FALSE(deadline.schedule(Date(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(deadline.schedule(Date(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(deadline.isScheduled());
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    clock->advance(1min);
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(WallClockDeadlineTest, ResyncFiresInsideTheCallWhenDueAndOtherwiseKeepsOneTimer) {
    deadline.resync(kStart.addingSeconds(3600));  // nothing pending: nothing happens
    EXPECT_TRUE(firings.empty());
    EXPECT_EQ(clock->pendingTimerCount(), 0u);

    const Date at = kStart.addingSeconds(120);
    deadline.schedule(at);
    deadline.resync(kStart.addingSeconds(119));
    EXPECT_TRUE(firings.empty());
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    deadline.resync(at);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].at, at);
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST_F(WallClockDeadlineTest, TheCallbackMayScheduleAgainOrDestroyTheDeadline) {
    int fired = 0;
    auto repeating = std::make_unique<WallClockDeadline>(clock, &center, nullptr);
    repeating = std::make_unique<WallClockDeadline>(clock, &center, [&](Date at) {
        if (++fired < 3)
            repeating->schedule(at.addingSeconds(100));
        else
            repeating.reset();
    });
    repeating->schedule(kStart.addingSeconds(100));
    clock->advance(10min);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(repeating, nullptr);
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST_F(WallClockDeadlineTest, ADestroyedDeadlineFiresNothingAndLeavesNoTimer) {
    bool fired = false;
    {
        WallClockDeadline gone(clock, &center, [&](Date) { fired = true; });
        gone.schedule(kStart.addingSeconds(30));
    }
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    suspendFor(3600);
    wake();
    clock->advance(10min);
    EXPECT_FALSE(fired);
}

TEST(WallClockDeadlineWaitTest, WaitsWhatIsLeftCappedAtTheLongestWaitAndNeverLess) {
    struct Case {
        double left;  // seconds from now to the instant
        Clock::Duration wait;
    };
    const Case cases[] = {
        {-3600, 0ns},     {-1e-9, 0ns}, {0, 0ns},    {0.5, 500ms},
        {59.75, 59750ms}, {60, 60s},    {7200, 60s}, {std::numeric_limits<double>::infinity(), 60s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallClockDeadline::waitUntil(kStart, kStart.addingSeconds(c.left)), c.wait) << c.left;
    }
    // Rounded up: a timer of this length never lands short of the instant.
    const Date now(789296400.123456);
    const Date at(789296412.3);
    const Clock::Duration wait = WallClockDeadline::waitUntil(now, at);
    EXPECT_GE(now.addingSeconds(std::chrono::duration<double>(wait).count()), at);
}

}  // namespace
}  // namespace orvu
