// The delayed save: only the newest request runs, a full delay after it.

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Inspector/Controller/InspectorDebouncer.h"

namespace orvu::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Time moves only when a test advances the manual clock, so the delays are exact and nothing
// really waits.
class InspectorDebouncerTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<std::pair<int, Clock::Duration>> ran;  // which action, when
    std::function<void()> action(int n) {
        return [this, n] { ran.emplace_back(n, clock->monotonicNow()); };
    }
};

// Requests come at 0, 1 and 2 s. The last replaces the others and runs at 7 s; a first request
// left alive would have run at 5 s.
TEST_F(InspectorDebouncerTest, ThreeRequestsASecondApartRunTheLastFiveSecondsAfterIt) {
    InspectorDebouncer debouncer(clock);
    for (int n = 1; n <= 3; ++n) {
        debouncer.schedule(action(n));
        // No step after the third request, so the time read below is the moment it was made.
        if (n < 3) clock->advance(seconds(1));
    }
    const auto last = clock->monotonicNow();
    clock->advance(milliseconds(4999));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(debouncer.isPending());
    // Jumps well past the due time. The recorded time is still exactly five seconds after the
    // request, because the clock runs a timer at its due time and not at the end of the jump.
    clock->advance(seconds(10));
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran.front().first, 3);
    EXPECT_EQ(ran.front().second - last, seconds(5));
    EXPECT_FALSE(debouncer.isPending());
    EXPECT_EQ(clock->pendingTimerCount(), 0u) << "superseded requests leave nothing behind";
}

TEST_F(InspectorDebouncerTest, CancelDropsTheRequestAndIsHarmlessWhenIdle) {
    InspectorDebouncer debouncer(clock);
    debouncer.cancel();
    debouncer.schedule(action(1));
    // One second before the action is due, so the cancel meets a request that is really pending.
    clock->advance(seconds(4));
    debouncer.cancel();
    EXPECT_FALSE(debouncer.isPending());
    clock->advance(seconds(10));
    EXPECT_TRUE(ran.empty());
}

TEST_F(InspectorDebouncerTest, AfterAnActionRanANewRequestWaitsAFullDelay) {
    InspectorDebouncer debouncer(clock, seconds(2));
    debouncer.schedule(action(1));
    clock->advance(seconds(2));
    ASSERT_EQ(ran.size(), 1u);
    debouncer.schedule(action(2));
    // One millisecond short of the two seconds. A delay counted from the first request would have
    // run out already.
    clock->advance(milliseconds(1999));
    EXPECT_EQ(ran.size(), 1u);
    clock->advance(milliseconds(1));
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran.back().first, 2);
}

TEST_F(InspectorDebouncerTest, AReleasedDebouncerStillRunsItsActionWhichFindsItsTargetGone) {
    auto target = std::make_unique<QObject>();
    int saves = 0;
    // Starts as true, so that false can only come from the action having run and looked.
    bool sawTarget = true;
    {
        // The debouncer is destroyed at the end of this block with its request pending, and that
        // does not cancel it. An action must therefore hold its target weakly, as this one does.
        InspectorDebouncer debouncer(clock);
        debouncer.schedule([&, weak = QPointer<QObject>(target.get())] {
            ++saves;
            sawTarget = !weak.isNull();
        });
    }
    target.reset();
    clock->advance(seconds(5));
    EXPECT_EQ(saves, 1) << "the action runs after the delay";
    EXPECT_FALSE(sawTarget) << "and finds the controller gone";
}

}  // namespace
}  // namespace orvu::test
