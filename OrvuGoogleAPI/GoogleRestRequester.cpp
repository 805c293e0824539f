/*
 * Sends Google REST requests with an access token, a rate-limit permit, retries and deadlines, and
 * builds their URLs. sendWithRetries runs guardedAttempt through withRetry; guardedAttempt puts
 * one performAttempt under the time that is left, and performAttempt obtains token and permit
 * before it calls the transport. On the way back, guardedAttempt wraps failures that must not be
 * repeated, and sendWithRetries unwraps them and answers a 401 with one more attempt on a new
 * token.
 */
#include "OrvuGoogleAPI/GoogleRestRequester.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/HardDeadline.h"
#include "OrvuGoogleAPI/RetryLoop.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

namespace {

// Carries the failure of a non-idempotent attempt that may have reached
// Google through the retry loop: no policy matches it, so the loop ends and
// send() rethrows the failure it holds.
struct FinalAttemptFailure {
    // Keeps the original exception type, so the caller of send() can still catch it as what the
    // attempt threw.
    std::exception_ptr failure;
};

// Whether Google may have acted on a request whose attempt ended in `failure`
// after it was handed to the transport.
bool mayHaveReachedGoogle(const std::exception_ptr& failure) {
    try {
        // Rethrowing is how the type inside an exception_ptr is examined. The pointer must not be
        // null.
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        // A 503 may follow work already done and gives true; a 404 or 429 gives false.
        if (error.kind() == AppError::Case::api)
            return error.statusCode() >= 500 && error.statusCode() <= 599;
        return error.kind() == AppError::Case::network;
    } catch (const HttpTransportError& error) {
        // In both cases the request may have arrived and only the answer been lost.
        return error.kind() == HttpTransportError::Kind::TimedOut ||
               error.kind() == HttpTransportError::Kind::ConnectionLost;
    } catch (...) {
        return false;
    }
}

bool isUnauthorized(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error.kind() == AppError::Case::api && error.statusCode() == 401;
    } catch (...) {
        return false;
    }
}

// Letters, digits and "-._~" stay as they are, and other UTF-8 bytes are encoded, slashes
// included: "a/b é" becomes "a%2Fb%20%C3%A9".
QString percentEncodeUnreserved(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("-._~"));
}

}  // namespace

std::shared_ptr<Clock> GoogleRestRequester::Environment::clockOrSystem() const {
    return clock ? clock : makeSystemClock();
}

std::shared_ptr<AccountRateLimiter> GoogleRestRequester::Environment::limiterOr(
    std::shared_ptr<AccountRateLimiter> shared) const {
    return limiter ? limiter : shared;
}

BearerTokenScope GoogleRestRequester::Environment::tokenScopeFor(const QUrl& serviceOrigin) const {
    return BearerTokenScope::forOrigin(serviceOrigin, allowsLoopbackHttp);
}

// The pointer to member picks which host to read, so one function serves several services. The
// user defaults are consulted only when no origin is set.
QUrl GoogleRestRequester::Environment::originOr(QUrl GoogleServiceHosts::*host) const {
    return origin ? *origin : GoogleServiceHosts::fromDefaults(*UserDefaults::standard()).*host;
}

GoogleRestRequester::GoogleRestRequester(QString account, std::shared_ptr<TokenProvider> tokenProvider,
                                         std::shared_ptr<HttpTransport> transport,
                                         GoogleRequestTimeoutPolicy timeoutPolicy,
                                         std::shared_ptr<Clock> clock,
                                         std::shared_ptr<AccountRateLimiter> limiter,
                                         BearerTokenScope tokenScope)
    : m_shared(std::make_shared<const Shared>(Shared{std::move(account), std::move(tokenProvider),
                                                     std::move(transport), timeoutPolicy, std::move(clock),
                                                     std::move(limiter), std::move(tokenScope)})) {}

QCoro::Task<QByteArray> GoogleRestRequester::send(Request request, Replay replay, AnswerCheck check,
                                                  CancellationToken cancellation) const {
    // The coroutines work from the shared_ptr they are given, so a running call doesn't need this
    // object to stay alive.
    return sendWithRetries(m_shared, std::move(request), replay, std::move(check), std::move(cancellation));
}

// The awaited calls below take named arguments only: g++ 12 destroys some
// temporaries of a co_await expression twice.
QCoro::Task<QByteArray> GoogleRestRequester::sendWithRetries(std::shared_ptr<const Shared> shared,
                                                             Request request, Replay replay,
                                                             AnswerCheck check,
                                                             CancellationToken cancellation) {
    // Checked before the retry loop, so a refused host costs no token, no permit and no retry.
    if (!shared->tokenScope.covers(request.url))
        throw AppError::refusal(
            QStringLiteral("Request refused: the configured host may not receive the "
                           "account's access token"));
    const std::shared_ptr<Clock> clock = shared->clock;
    std::vector<RetryPolicy> policies = RetryPolicy::defaultPolicies();
    const std::optional<double> totalDeadline = shared->timeoutPolicy.totalDeadline;
    // Taken once, outside the attempts, so that each of them measures its remaining time from the
    // same moment.
    const Clock::Duration start = clock->monotonicNow();
    // Captures copies, because each retry needs the request and the check again and the attempt
    // after a 401 still uses the originals.
    std::function<QCoro::Task<QByteArray>()> attempt = [shared, request, replay, check, start, cancellation] {
        return guardedAttempt(shared, request, replay, check, start, cancellation);
    };
    // co_await is not allowed in a catch handler, so the outcome is stored and the 401 case is
    // handled after the try block.
    std::optional<QByteArray> body;
    std::exception_ptr failure;
    try {
        QCoro::Task<QByteArray> retried = withRetry<QByteArray>(clock, std::move(policies), totalDeadline, {},
                                                                std::move(attempt), cancellation);
        body = co_await std::move(retried);
    } catch (const FinalAttemptFailure& final) {
        failure = final.failure;
    } catch (...) {
        failure = std::current_exception();
    }
    if (body) co_return std::move(*body);
    // mayHaveReachedGoogle is false for a 401, so even a NotAfterSending request gets here and may
    // be sent once more.
    if (!isUnauthorized(failure)) std::rethrow_exception(failure);

    QCoro::Task<void> invalidation = shared->tokenProvider->invalidateToken(shared->account);
    co_await std::move(invalidation);
    // Runs outside the retry loop, so a second 401 goes to the caller instead of starting another
    // round of new tokens. Its progress object is not read afterwards.
    QCoro::Task<QByteArray> reauthorized = performAttempt(shared, std::move(request), std::move(check),
                                                          std::make_shared<AttemptProgress>(), cancellation);
    co_return co_await std::move(reauthorized);
}

QCoro::Task<QByteArray> GoogleRestRequester::guardedAttempt(std::shared_ptr<const Shared> shared,
                                                            Request request, Replay replay, AnswerCheck check,
                                                            Clock::Duration start,
                                                            CancellationToken cancellation) {
    // Shared ownership keeps the flag valid for both this function and the attempt, whichever ends
    // first.
    const auto progress = std::make_shared<AttemptProgress>();
    const std::shared_ptr<Clock> clock = shared->clock;
    // With a totalDeadline of 45 s and an attempt that starts 30 s in, 15 s remain. The result can
    // be negative after long waits; only the idle limit below is raised to 0.
    const double limit = shared->timeoutPolicy.totalDeadline -
                         std::chrono::duration<double>(clock->monotonicNow() - start).count();
    // A request that may not be repeated after sending gets all the remaining time as its idle
    // limit, since giving up at requestTimeout could not be followed by another try. nullopt keeps
    // requestTimeout.
    const std::optional<double> idleLimit =
        replay == Replay::NotAfterSending ? std::optional<double>(std::max(limit, 0.0)) : std::nullopt;
    std::function<QCoro::Task<QByteArray>(CancellationToken)> operation =
        [shared, request, check, progress, idleLimit](CancellationToken attemptToken) {
            return performAttempt(shared, request, check, progress, attemptToken, idleLimit);
        };
    std::optional<QByteArray> body;
    std::exception_ptr failure;
    try {
        QCoro::Task<QByteArray> bounded =
            withHardDeadline<QByteArray>(clock, limit, std::move(operation), cancellation);
        body = co_await std::move(bounded);
    } catch (...) {
        failure = std::current_exception();
    }
    if (body) co_return std::move(*body);
    // A failed token fetch or permit leaves sent false, so it goes to the retry policies even for
    // NotAfterSending, as does a 429.
    if (replay == Replay::NotAfterSending && progress->sent && mayHaveReachedGoogle(failure))
        throw FinalAttemptFailure{failure};
    std::rethrow_exception(failure);
}

QCoro::Task<QByteArray> GoogleRestRequester::performAttempt(std::shared_ptr<const Shared> shared,
                                                            Request request, AnswerCheck check,
                                                            std::shared_ptr<AttemptProgress> progress,
                                                            CancellationToken cancellation,
                                                            std::optional<double> idleLimit) {
    // The token comes before the permit, so a failed token fetch doesn't use up a permit.
    QCoro::Task<QString> tokenRequest = shared->tokenProvider->accessToken(shared->account);
    const QString accessToken = co_await std::move(tokenRequest);
    cancellation.throwIfCancelled();
    QCoro::Task<void> permit = shared->limiter->acquire(shared->account, cancellation);
    co_await std::move(permit);

    HttpRequest http;
    http.method = request.method;
    http.url = request.url;
    // Rounding up keeps a small remainder from becoming zero: 0.0004 s gives 1 ms.
    http.timeout = std::chrono::milliseconds(
        static_cast<qint64>(std::ceil(idleLimit.value_or(shared->timeoutPolicy.requestTimeout) * 1000.0)));
    http.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + accessToken.toUtf8()});
    if (request.jsonBody) {
        http.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
        http.body = *request.jsonBody;
    }
    // Must be set before the send starts. If it were set after the await, a lost connection would
    // look like a request that was never sent, and a non-idempotent one could be carried out
    // twice.
    progress->sent = true;
    HttpResponse response;
    bool idleTimedOut = false;
    try {
        QCoro::Task<HttpResponse> exchange = shared->transport->send(std::move(http), cancellation);
        response = co_await std::move(exchange);
    } catch (const HttpTransportError& error) {
        // Other transport errors keep their type, which mayHaveReachedGoogle examines.
        if (error.kind() != HttpTransportError::Kind::TimedOut) throw;
        idleTimedOut = true;
    }
    // A connection that stayed idle too long ends the attempt like a deadline.
    if (idleTimedOut) throw googleTimedOutError();
    // The status is not examined here: a 401 or 5xx leads to a new token or a retry only through
    // the exception that check throws.
    co_return check(response);
}

QUrl GoogleRestRequester::url(const QUrl& origin, const QString& encodedPath,
                              const QList<QPair<QString, QString>>& queryItems) {
    QString text = origin.toString(QUrl::FullyEncoded);
    while (text.endsWith(u'/')) text.chop(1);
    text += encodedPath;
    for (qsizetype i = 0; i < queryItems.size(); ++i) {
        text += i == 0 ? u'?' : u'&';
        text += percentEncodeUnreserved(queryItems[i].first) + u'=' +
                percentEncodeUnreserved(queryItems[i].second);
    }
    // Parsing the encoded form keeps a "%2F" inside a segment from turning into a separator.
    return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
}

QString GoogleRestRequester::pathSegment(const QString& identifier) {
    // Encoding leaves dots unchanged, so "." and ".." would still act as path steps, and an empty
    // identifier would leave an empty segment. "a/b" is accepted and stays one segment as "a%2Fb".
    if (identifier.isEmpty() || identifier == QStringLiteral(".") || identifier == QStringLiteral(".."))
        throw AppError::api(0, QStringLiteral("Identifier \"%1\" cannot be a path segment").arg(identifier));
    return percentEncodeUnreserved(identifier);
}

}  // namespace orvu
