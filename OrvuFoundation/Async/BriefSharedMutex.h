#pragma once

#include <atomic>
#include <cstdint>

namespace orvu {

// A reader-writer lock for critical sections of well under a microsecond:
// the lookups and stores of caches shared by a pool's workers. A thread
// that finds it taken spins for a few microseconds before it sleeps, since a
// sleeping thread is woken through the scheduler (on a virtual machine often
// a millisecond or more later), which costs far more than the section it
// waited for. A writer that waits keeps new readers out, so stores are not
// starved by a stream of lookups. Not recursive; not fair among writers.
// Meets the standard Lockable and SharedLockable requirements, so it is used
// through std::lock_guard, std::unique_lock and std::shared_lock.
//
//   mutable BriefSharedMutex m_mutex;
//   { const std::shared_lock lock(m_mutex); /* look up */ }
//   { const std::lock_guard lock(m_mutex);  /* store */ }
class BriefSharedMutex {
public:
    BriefSharedMutex() = default;
    BriefSharedMutex(const BriefSharedMutex&) = delete;
    BriefSharedMutex& operator=(const BriefSharedMutex&) = delete;

    void lock() noexcept {
        std::uint32_t free = 0;
        if (!m_state.compare_exchange_weak(free, kWriter, std::memory_order_acquire,
                                           std::memory_order_relaxed))
            lockContended();
    }
    bool try_lock() noexcept {
        std::uint32_t state = m_state.load(std::memory_order_relaxed);
        return (state & ~kWriterWaiting) == 0 &&
               m_state.compare_exchange_strong(state, kWriter, std::memory_order_acquire,
                                               std::memory_order_relaxed);
    }
    void unlock() noexcept {
        m_state.fetch_and(~kWriter, std::memory_order_seq_cst);
        wakeSleepers();
    }

    void lock_shared() noexcept {
        std::uint32_t state = m_state.load(std::memory_order_relaxed);
        if ((state & (kWriter | kWriterWaiting)) != 0 ||
            !m_state.compare_exchange_weak(state, state + kReader, std::memory_order_acquire,
                                           std::memory_order_relaxed))
            lockSharedContended();
    }
    bool try_lock_shared() noexcept {
        std::uint32_t state = m_state.load(std::memory_order_relaxed);
        return (state & (kWriter | kWriterWaiting)) == 0 &&
               m_state.compare_exchange_strong(state, state + kReader, std::memory_order_acquire,
                                               std::memory_order_relaxed);
    }
    void unlock_shared() noexcept {
        // The last reader out lets a waiting writer in.
        if (m_state.fetch_sub(kReader, std::memory_order_seq_cst) - kReader == kWriterWaiting) wakeSleepers();
    }

private:
    static constexpr std::uint32_t kWriter = 1;
    static constexpr std::uint32_t kWriterWaiting = 2;
    static constexpr std::uint32_t kReader = 4;

    void lockContended() noexcept;
    void lockSharedContended() noexcept;
    // Sleeps until the state is no longer `seen` (or is woken for nothing).
    void sleepWhile(std::uint32_t seen) noexcept;
    // Only a thread that sleeps needs a wake-up: an unlock with none asleep
    // makes no system call.
    void wakeSleepers() noexcept {
        if (m_sleepers.load(std::memory_order_seq_cst) != 0) m_state.notify_all();
    }

    std::atomic<std::uint32_t> m_state{0};
    std::atomic<std::uint32_t> m_sleepers{0};
};

}  // namespace orvu
