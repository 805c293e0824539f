#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <map>
#include <memory>
#include <mutex>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuGoogleAPI/TokenBucket.h"

namespace orvu {

// One token bucket per account, made full on the account's first request
// and kept for the limiter's life. The account key is the e-mail with white
// space trimmed at both ends and lower-cased, so "A@x " and "a@x" share a
// bucket. A wait for one account never holds up another. The limiter never
// fails a request; it only delays it (or ends with CancelledError).
//
// Clients call acquire() once per HTTP attempt, after obtaining the access
// token and right before sending. The application keeps one limiter of each
// kind per process (see the subclasses' shared()) and hands it to clients.
class AccountRateLimiter {
public:
    AccountRateLimiter(double capacity, double refillRate, std::shared_ptr<Clock> clock);
    virtual ~AccountRateLimiter() = default;
    AccountRateLimiter(const AccountRateLimiter&) = delete;
    AccountRateLimiter& operator=(const AccountRateLimiter&) = delete;

    QCoro::Task<void> acquire(QString account, CancellationToken cancellation = {});
    // Takes a permit of `account` when one is there now; false, taking
    // nothing, when acquire() would wait.
    bool tryAcquire(const QString& account);

    // The bucket of `account`, made on first use.
    std::shared_ptr<TokenBucket> bucket(const QString& account);
    static QString accountKey(const QString& account);

    double capacity() const { return m_capacity; }
    double refillRate() const { return m_refillRate; }

private:
    const double m_capacity;
    const double m_refillRate;
    const std::shared_ptr<Clock> m_clock;
    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<TokenBucket>> m_buckets;
};

}  // namespace orvu
