#pragma once

#include <QtCore/QDebug>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

// How a sidebar widget reads the store for what it shows. A read that throws
// is a failure, never an empty result: the widget keeps what it showed,
// tells the user in plain words that it could not read just now (the log
// keeps the details), and reads again on its next trigger, when it is shown
// again, and once after kRetryDelay on its clock.
//
//   m_reads.attempt("Tasks", [&] { next = readRows(); });   // false: keep the old rows
//
// The retry timer goes with the object. Main thread only.
class SidebarStoreRead {
public:
    static constexpr Clock::Duration kRetryDelay = std::chrono::seconds(5);

    // `retry` is the widget's reload; without a clock there is no timed retry.
    SidebarStoreRead(const char* logCategory, std::shared_ptr<Clock> clock, std::function<void()> retry)
        : m_logCategory(logCategory), m_clock(std::move(clock)), m_retry(std::move(retry)) {}
    ~SidebarStoreRead() { cancelRetry(); }
    SidebarStoreRead(const SidebarStoreRead&) = delete;
    SidebarStoreRead& operator=(const SidebarStoreRead&) = delete;

    // Runs `read`; true when it finished. When it throws, the error goes to
    // the log, failed() turns true and one retry is set.
    template <typename Read>
    bool attempt(const char* what, Read&& read) {
        try {
            std::forward<Read>(read)();
        } catch (const std::exception& error) {
            recordFailure(what, error);
            return false;
        }
        recordSuccess();
        return true;
    }

    // For a read that ends later (on a reader thread): tell its outcome here,
    // on the main thread. A failure after the timed retry sets no other, so a
    // lasting fault does not spin; a success ends the failure.
    void recordFailure(const char* what, const std::exception& error) {
        qCWarning(log::category(m_logCategory)) << what << "could not be read:" << error.what();
        m_failed = true;
        if (!m_retried) scheduleRetry();
    }
    void recordSuccess() {
        m_failed = false;
        m_retried = false;
        cancelRetry();
    }

    // The last read failed: what is shown is from an earlier read (or nothing).
    bool failed() const { return m_failed; }
    bool retryPending() const { return m_retryTimer.has_value(); }

private:
    void scheduleRetry() {
        if (!m_clock || !m_retry || m_retryTimer) return;
        m_retryTimer = m_clock->startTimer(kRetryDelay, false, [this] {
            m_retryTimer.reset();
            m_retried = true;
            m_retry();
        });
    }
    void cancelRetry() {
        if (m_retryTimer && m_clock) m_clock->cancelTimer(*m_retryTimer);
        m_retryTimer.reset();
    }

    const char* m_logCategory;
    std::shared_ptr<Clock> m_clock;
    std::function<void()> m_retry;
    std::optional<Clock::TimerId> m_retryTimer;
    bool m_failed = false;
    bool m_retried = false;
};

}  // namespace orvu
