#include "OrvuSync/ClockDeadline.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

QCoro::Task<void> runDeadline(std::shared_ptr<Clock> clock, std::chrono::seconds limit,
                              CancellationToken sleepCancellation, std::function<void()> reached) {
    try {
        auto sleep = clock->sleep(limit, sleepCancellation);
        co_await std::move(sleep);
    } catch (...) {
        // A cancelled sleep ends the wait too.
    }
    reached();
}

ClockDeadline::ClockDeadline(std::shared_ptr<Clock> clock, std::chrono::seconds limit,
                             CancellationToken outer)
    : m_limit(limit), m_outer(std::move(outer)) {
    m_outerHandler = m_outer.onCancel([token = m_token] { token.cancel(); });
    // Runs on by itself; a sleep this deadline ended itself passes nothing.
    runDeadline(std::move(clock), limit, m_sleep, [sleep = m_sleep, token = m_token, passed = m_passed] {
        if (sleep.isCancelled() || token.isCancelled()) return;
        *passed = true;
        token.cancel();
    });
}

ClockDeadline::~ClockDeadline() {
    m_outer.removeHandler(m_outerHandler);
    m_sleep.cancel();
}

void ClockDeadline::rethrow(std::exception_ptr error, const QString& what) const {
    if (hasPassed() && !m_outer.isCancelled())
        throw AppError::network(
            HttpTransportError(HttpTransportError::Kind::TimedOut,
                               QStringLiteral("%1 did not end within %2 s").arg(what).arg(m_limit.count())));
    std::rethrow_exception(error);
}

}  // namespace orvu
