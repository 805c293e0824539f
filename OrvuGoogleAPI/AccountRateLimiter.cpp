/*
 * Gives each account its own token bucket, created on demand under a mutex, and passes permit
 * requests on to it.
 */
#include "OrvuGoogleAPI/AccountRateLimiter.h"

namespace orvu {

AccountRateLimiter::AccountRateLimiter(double capacity, double refillRate, std::shared_ptr<Clock> clock)
    : m_capacity(capacity), m_refillRate(refillRate), m_clock(std::move(clock)) {}

QString AccountRateLimiter::accountKey(const QString& account) {
    return account.trimmed().toLower();
}

std::shared_ptr<TokenBucket> AccountRateLimiter::bucket(const QString& account) {
    const QString key = accountKey(account);
    // Lookup and creation share the lock, so two threads asking for a new account get the same
    // bucket. It is released on return, before any waiting starts.
    std::lock_guard lock(m_mutex);
    auto& slot = m_buckets[key];
    if (!slot) slot = std::make_shared<TokenBucket>(m_capacity, m_refillRate, m_clock);
    return slot;
}

bool AccountRateLimiter::tryAcquire(const QString& account) {
    return bucket(account)->tryAcquire();
}

QCoro::Task<void> AccountRateLimiter::acquire(QString account, CancellationToken cancellation) {
    const std::shared_ptr<TokenBucket> accountBucket = bucket(account);
    co_await accountBucket->acquire(std::move(cancellation));
}

}  // namespace orvu
