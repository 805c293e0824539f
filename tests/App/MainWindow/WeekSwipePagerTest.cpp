/*
 * Feeds hand-made scroll deltas to the paging logic at two levels and checks which page step, if
 * any, each delta returns. MonthScrollPagingState is tested alone, for the sums and phases that
 * decide a step. WeekSwipePager is tested with a ManualClock, because it also forgets a gesture
 * after a pause. No test sleeps: time moves only when the clock is advanced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/MainWindow/WeekSwipePager.h"

namespace orvu {
namespace {

using Phase = ScrollGesturePhase;
using std::chrono::milliseconds;

// The third field is true for every phase but none, so a delta without a phase stands for a wheel
// and the others for a touchpad gesture.
ScrollWheelDelta delta(double x, double y, Phase phase) {
    return {x, y, phase != Phase::none, phase};
}

TEST(MonthScrollPagingState, OneStepPerGesturePastTheThreshold) {
    // There is one expected step per delta, in the same order, so a case also fixes on which delta
    // the page turns. In the first case the sums are 5, 10 and 15, and only 15 is above 12.
    struct Case {
        const char* name;
        std::vector<ScrollWheelDelta> deltas;
        std::vector<std::optional<int>> steps;
    };
    const std::optional<int> none;
    const Case cases[] = {
        {"third +5 passes 12",
         {delta(5, 0, Phase::changed), delta(5, 0, Phase::changed), delta(5, 0, Phase::changed)},
         {none, none, -1}},
        {"negative sum pages forward", {delta(-7, 0, Phase::began), delta(-7, 0, Phase::changed)}, {none, 1}},
        {"a delta that is not a number adds nothing",
         {delta(std::nan(""), 0, Phase::changed), delta(13, 0, Phase::changed)},
         {none, -1}},
        {"exactly the threshold is no step",
         {delta(12, 0, Phase::changed), delta(-24, 0, Phase::changed)},
         {none, none}},
        {"nothing more in the same gesture",
         {delta(13, 0, Phase::changed), delta(13, 0, Phase::changed), delta(-40, 0, Phase::changed)},
         {-1, none, none}},
        {"began starts over", {delta(13, 0, Phase::changed), delta(13, 0, Phase::began)}, {-1, -1}},
        {"ended starts over and returns nothing",
         {delta(13, 0, Phase::changed), delta(50, 0, Phase::ended), delta(13, 0, Phase::changed)},
         {-1, none, -1}},
        {"a tie counts the vertical part", {delta(20, -20, Phase::changed)}, {1}},
        {"the dominant horizontal part counts", {delta(20, -19, Phase::changed)}, {-1}},
        {"no phase never resets", {delta(13, 0, Phase::none), delta(13, 0, Phase::none)}, {-1, none}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh state, since the sum carries over from one delta to the next.
        MonthScrollPagingState state;
        std::vector<std::optional<int>> steps;
        for (const auto& d : c.deltas) steps.push_back(state.consume(d));
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

TEST(WeekSwipePager, PauseForgetsTheGestureAfter420OrWheelAfter250Milliseconds) {
    struct Case {
        const char* name;
        Phase phase;
        milliseconds pause;
        bool forgotten;
    };
    const Case cases[] = {
        {"gesture, 419 ms", Phase::changed, milliseconds(419), false},
        {"gesture, 420 ms", Phase::changed, milliseconds(420), true},
        {"wheel, 249 ms", Phase::none, milliseconds(249), false},
        {"wheel, 250 ms", Phase::none, milliseconds(250), true},
    };
    for (const auto& c : cases) {
        auto clock = std::make_shared<ManualClock>();
        WeekSwipePager pager(clock);
        EXPECT_EQ(pager.handle(delta(8, 0, c.phase)), std::nullopt) << c.name;
        clock->advance(c.pause);
        // Two deltas of 8 make 16 and turn a page only if the first is still remembered; 8 alone
        // stays under the threshold.
        const auto step = pager.handle(delta(8, 0, c.phase));
        EXPECT_EQ(step.has_value(), !c.forgotten) << c.name;
    }
}

TEST(WeekSwipePager, ANavigatedGestureMayPageAgainOnlyAfterThePause) {
    auto clock = std::make_shared<ManualClock>();
    WeekSwipePager pager(clock);
    EXPECT_EQ(pager.handle(delta(10, 0, Phase::began)), std::nullopt);
    EXPECT_EQ(pager.handle(delta(10, 0, Phase::changed)), -1);
    EXPECT_EQ(pager.handle(delta(10, 0, Phase::changed)), std::nullopt)
        << "a 30-point gesture turns one page";

    // After 300 ms the wait of 420 ms is still running, so even a delta of 20 gives no step.
    clock->advance(milliseconds(300));
    EXPECT_EQ(pager.handle(delta(20, 0, Phase::changed)), std::nullopt) << "each delta restarts the wait";
    clock->advance(milliseconds(420));
    EXPECT_EQ(pager.handle(delta(20, 0, Phase::changed)), -1);
}

TEST(WeekSwipePager, IgnoredDeltasNeitherCountNorRestartTheWait) {
    auto clock = std::make_shared<ManualClock>();
    WeekSwipePager pager(clock);
    EXPECT_EQ(pager.handle(delta(8, 0, Phase::changed)), std::nullopt);
    clock->advance(milliseconds(400));
    EXPECT_EQ(pager.handle(delta(30, 30, Phase::changed)), std::nullopt) << "|x| = |y|";
    EXPECT_EQ(pager.handle(delta(0, 0, Phase::ended)), std::nullopt);
    EXPECT_EQ(pager.state().accumulator, 8);
    // 400 + 20 ms is the full wait since the delta of 8. Had an ignored delta restarted it, the
    // accumulator would still hold 8.
    clock->advance(milliseconds(20));
    EXPECT_EQ(pager.state().accumulator, 0) << "the wait of the counted delta ran out";

    // A counted ended delta cancels the wait and starts none.
    EXPECT_EQ(pager.handle(delta(8, 0, Phase::changed)), std::nullopt);
    EXPECT_EQ(pager.handle(delta(1, 0, Phase::ended)), std::nullopt);
    EXPECT_FALSE(clock->advanceToNextDeadline());
}

}  // namespace
}  // namespace orvu
