#include "OrvuFoundation/Async/BriefSharedMutex.h"

#include <algorithm>
#include <thread>

namespace orvu {
namespace {

// Rounds of spinning before a waiter sleeps; round r waits 2^r pauses (at
// most 64), some 500 pauses in all: a few microseconds to a few tens.
constexpr int kSpinRounds = 12;

void pauseFor(int round) {
    const int pauses = 1 << std::min(round, 6);
    for (int i = 0; i < pauses; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#else
        std::this_thread::yield();
#endif
    }
}

}  // namespace

void BriefSharedMutex::lockContended() noexcept {
    for (int round = 0;; ++round) {
        std::uint32_t state = m_state.load(std::memory_order_relaxed);
        if ((state & ~kWriterWaiting) == 0) {
            // Free (perhaps with writers waiting, this one among them): take
            // it and clear the mark; any other waiting writer marks again.
            if (m_state.compare_exchange_weak(state, kWriter, std::memory_order_acquire,
                                              std::memory_order_relaxed))
                return;
            continue;
        }
        if ((state & kWriterWaiting) == 0) {
            m_state.fetch_or(kWriterWaiting, std::memory_order_relaxed);
            continue;
        }
        if (round < kSpinRounds)
            pauseFor(round);
        else
            sleepWhile(state);
    }
}

void BriefSharedMutex::lockSharedContended() noexcept {
    for (int round = 0;; ++round) {
        std::uint32_t state = m_state.load(std::memory_order_relaxed);
        if ((state & (kWriter | kWriterWaiting)) == 0) {
            if (m_state.compare_exchange_weak(state, state + kReader, std::memory_order_acquire,
                                              std::memory_order_relaxed))
                return;
            continue;
        }
        if (round < kSpinRounds)
            pauseFor(round);
        else
            sleepWhile(state);
    }
}

void BriefSharedMutex::sleepWhile(std::uint32_t seen) noexcept {
    // Counted before the state is read again, and an unlock changes the
    // state before it reads the count (both sequentially consistent): either
    // this thread sees the change and does not sleep, or the unlock sees it
    // counted and wakes it.
    m_sleepers.fetch_add(1, std::memory_order_seq_cst);
    if (m_state.load(std::memory_order_seq_cst) == seen) m_state.wait(seen, std::memory_order_relaxed);
    m_sleepers.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace orvu
