#include "OrvuFoundation/Async/TimeLimits.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuFoundation/Async/ManualClock.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

// How a bounded wait ended, read off the manual clock.
struct Outcome {
    bool done = false;
    std::optional<int> value;
    std::exception_ptr error;
    Clock::Duration at{-1};
};

QCoro::Task<void> record(QCoro::Task<std::optional<int>> wait, std::shared_ptr<ManualClock> clock,
                         std::shared_ptr<Outcome> outcome) {
    try {
        outcome->value = co_await std::move(wait);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->at = clock->monotonicNow();
    outcome->done = true;
}

// Work that answers `value` after `duration`; `honoursCancellation` ends it
// early on its token (with CancelledError), else it runs to its end.
struct WorkState {
    std::shared_ptr<ManualClock> clock;
    Clock::Duration duration{0};
    int value = 7;
    bool honoursCancellation = true;
    bool fails = false;
    bool ended = false;
    bool sawCancellation = false;
};

QCoro::Task<int> perform(std::shared_ptr<WorkState> state, CancellationToken token) {
    token.onCancel([weak = std::weak_ptr<WorkState>(state)] {
        if (auto strong = weak.lock()) strong->sawCancellation = true;
    });
    // Made before the wait: a temporary inside a co_await is not safe with
    // the compilers we build with.
    const CancellationToken waitToken = state->honoursCancellation ? token : CancellationToken();
    try {
        co_await state->clock->sleep(state->duration, waitToken);
    } catch (...) {
        state->ended = true;
        throw;
    }
    state->ended = true;
    if (state->fails) throw std::runtime_error("work failed");
    co_return state->value;
}

QCoro::Task<std::optional<int>> performOptional(std::shared_ptr<WorkState> state, CancellationToken token) {
    co_return co_await perform(std::move(state), std::move(token));
}

struct Work {
    std::shared_ptr<WorkState> state;

    Work(std::shared_ptr<ManualClock> clock, Clock::Duration duration, int value = 7)
        : state(std::make_shared<WorkState>(WorkState{std::move(clock), duration, value})) {}
    WorkState* operator->() const { return state.get(); }

    std::function<QCoro::Task<int>(CancellationToken)> plain() const {
        return [s = state](CancellationToken token) { return perform(s, std::move(token)); };
    }
    std::function<QCoro::Task<std::optional<int>>(CancellationToken)> optional() const {
        return [s = state](CancellationToken token) { return performOptional(s, std::move(token)); };
    }
};

std::shared_ptr<Outcome> start(QCoro::Task<std::optional<int>> wait, const std::shared_ptr<ManualClock>& clock) {
    auto outcome = std::make_shared<Outcome>();
    record(std::move(wait), clock, outcome);
    return outcome;
}

TEST(Deadline, FreesTheCallerAtItsTimeAndCancelsTheWorkButNotForTheCallersSake) {
    auto clock = std::make_shared<ManualClock>();

    // Work that ends first answers at its own time; the timer sleeps on
    // without effect.
    Work quick{clock, 1s};
    auto early = start(withDeadline<int>(clock, 8.0, quick.plain()), clock);
    clock->advance(1s);
    ASSERT_TRUE(early->done);
    EXPECT_EQ(early->value, 7);
    EXPECT_EQ(early->at, 1s);
    EXPECT_FALSE(quick->sawCancellation);
    clock->advance(7s);
    EXPECT_EQ(early->value, 7) << "the late timer changes nothing";

    // Endless work: nothing at the deadline, and the work is told to stop.
    Work endless{clock, 1000h};
    const auto endlessBegan = clock->monotonicNow();
    auto late = start(withDeadline<int>(clock, 8.0, endless.plain()), clock);
    clock->advance(7999ms);
    EXPECT_FALSE(late->done);
    clock->advance(1ms);
    ASSERT_TRUE(late->done);
    EXPECT_EQ(late->value, std::nullopt);
    EXPECT_EQ(late->at - endlessBegan, 8s);
    EXPECT_TRUE(endless->sawCancellation);
    EXPECT_TRUE(endless->ended);

    // The caller's cancellation does not reach the deadline: a caller
    // cancelled at 1 s still waits for the 5 s work and gets its value.
    const CancellationToken caller = CancellationToken::create();
    Work steady{clock, 5s, 9};
    const auto began = clock->monotonicNow();
    auto cancelled = start(withDeadline<int>(clock, 8.0, steady.plain()), clock);
    clock->advance(1s);
    caller.cancel();
    clock->advance(3999ms);
    EXPECT_FALSE(cancelled->done);
    clock->advance(1ms);
    ASSERT_TRUE(cancelled->done);
    EXPECT_EQ(cancelled->value, 9);
    EXPECT_EQ(cancelled->at - began, 5s);

    // Work that fails answers nothing at once.
    Work failing{clock, 1s};
    failing->fails = true;
    auto failed = start(withDeadline<int>(clock, 8.0, failing.plain()), clock);
    clock->advance(1s);
    EXPECT_TRUE(failed->done);
    EXPECT_EQ(failed->value, std::nullopt);
    EXPECT_FALSE(failed->error);
    clock->advance(10s);
}

TEST(TimeBox, DecidesAtTheFirstEndButReturnsOnlyOnceTheWorkHasEnded) {
    auto clock = std::make_shared<ManualClock>();

    // Work ignoring cancellation: undecided at 3 s (nothing), returned at 10 s.
    Work stubborn{clock, 10s};
    stubborn->honoursCancellation = false;
    auto boxed = start(withTimeout<int>(clock, 3.0, stubborn.optional()), clock);
    clock->advance(3s);
    EXPECT_TRUE(stubborn->sawCancellation) << "the timer asks the work to stop at 3 s";
    EXPECT_FALSE(boxed->done);
    clock->advance(6999ms);
    EXPECT_FALSE(boxed->done);
    clock->advance(1ms);
    ASSERT_TRUE(boxed->done);
    EXPECT_EQ(boxed->value, std::nullopt) << "its value came after the timer";
    EXPECT_EQ(boxed->at, 10s);

    // Work that answers first decides, the timer is stopped at once.
    const auto began = clock->monotonicNow();
    Work quick{clock, 2s, 4};
    auto won = start(withTimeout<int>(clock, 3.0, quick.optional()), clock);
    clock->advance(2s);
    ASSERT_TRUE(won->done);
    EXPECT_EQ(won->value, 4);
    EXPECT_EQ(won->at - began, 2s);
    EXPECT_EQ(clock->pendingTimerCount(), 0u);

    // Nothing answered before the timer is nothing, without waiting for it.
    auto none = start(withTimeout<int>(clock, 3.0,
                                       [](CancellationToken) -> QCoro::Task<std::optional<int>> {
                                           co_return std::nullopt;
                                       }),
                      clock);
    EXPECT_TRUE(none->done);
    EXPECT_EQ(none->value, std::nullopt);

    // A cancelled caller ends the timer at once: nothing, once the work ended.
    const CancellationToken caller = CancellationToken::create();
    Work honouring{clock, 5s};
    auto dropped = start(withTimeout<int>(clock, 3.0, honouring.optional(), caller), clock);
    caller.cancel();
    ASSERT_TRUE(dropped->done);
    EXPECT_EQ(dropped->value, std::nullopt);
    EXPECT_FALSE(dropped->error);
    EXPECT_TRUE(honouring->sawCancellation);
}

TEST(ThrowingTimeBox, ThrowsTheFirstErrorAndDropsALaterOne) {
    auto clock = std::make_shared<ManualClock>();
    const auto messageOf = [](const std::exception_ptr& error) -> std::string {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    };

    // A failure at 1 s under 5 s throws at 1 s.
    Work early{clock, 1s};
    early->fails = true;
    auto thrown = start(withThrowingTimeout<int>(clock, 5.0, early.optional()), clock);
    clock->advance(1s);
    ASSERT_TRUE(thrown->done);
    ASSERT_TRUE(thrown->error);
    EXPECT_EQ(messageOf(thrown->error), "work failed");
    EXPECT_EQ(thrown->at, 1s);

    // The same failure at 6 s comes after the timer: nothing, once it ended.
    const auto began = clock->monotonicNow();
    Work late{clock, 6s};
    late->fails = true;
    late->honoursCancellation = false;
    auto dropped = start(withThrowingTimeout<int>(clock, 5.0, late.optional()), clock);
    clock->advance(5s);
    EXPECT_FALSE(dropped->done);
    clock->advance(1s);
    ASSERT_TRUE(dropped->done);
    EXPECT_FALSE(dropped->error);
    EXPECT_EQ(dropped->value, std::nullopt);
    EXPECT_EQ(dropped->at - began, 6s);

    // A cancelled caller: the timer's cancellation comes first and is thrown.
    const CancellationToken caller = CancellationToken::create();
    Work work{clock, 5s};
    auto cancelled = start(withThrowingTimeout<int>(clock, 5.0, work.optional(), caller), clock);
    caller.cancel();
    ASSERT_TRUE(cancelled->done);
    ASSERT_TRUE(cancelled->error);
    EXPECT_THROW(std::rethrow_exception(cancelled->error), CancelledError);

    // A value inside the time comes through.
    Work quick{clock, 1s, 3};
    auto value = start(withThrowingTimeout<int>(clock, 5.0, quick.optional()), clock);
    clock->advance(1s);
    ASSERT_TRUE(value->done);
    EXPECT_EQ(value->value, 3);
}

}  // namespace
}  // namespace orvu
