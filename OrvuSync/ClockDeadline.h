#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

class Clock;

// Sleeps for `limit` on the clock's monotonic time, then calls `reached`; also
// when the sleep ends by cancellation, so a caller that cancels ends its wait
// the same way. Runs on by itself once started.
QCoro::Task<void> runDeadline(std::shared_ptr<Clock> clock, std::chrono::seconds limit,
                              CancellationToken sleepCancellation, std::function<void()> reached);

// A time limit on the injected clock for a load that runs one request after
// another (history, date ranges, series): its token() is cancelled when
// `outer` is or when `limit` has passed, whichever comes first. Dropping it
// ends its wait. Lives on the clock's thread.
//
//   ClockDeadline deadline(m_clock, kLoadDeadline, cancellation);
//   try { co_await service->fetchEventListing(id, from, to, deadline.token()); }
//   catch (...) { deadline.rethrow(std::current_exception(), "History load"); }
class ClockDeadline {
public:
    ClockDeadline(std::shared_ptr<Clock> clock, std::chrono::seconds limit, CancellationToken outer = {});
    ~ClockDeadline();
    ClockDeadline(const ClockDeadline&) = delete;
    ClockDeadline& operator=(const ClockDeadline&) = delete;

    const CancellationToken& token() const { return m_token; }
    bool hasPassed() const { return *m_passed; }
    // Throws `error`, or, when the limit ended the load, the timed-out network
    // error that names `what`.
    [[noreturn]] void rethrow(std::exception_ptr error, const QString& what) const;

private:
    std::chrono::seconds m_limit;
    CancellationToken m_outer;
    CancellationToken m_token = CancellationToken::create();
    CancellationToken m_sleep = CancellationToken::create();
    std::shared_ptr<bool> m_passed = std::make_shared<bool>(false);
    quint64 m_outerHandler = 0;
};

}  // namespace orvu
