#include "OrvuGoogleAPI/GoogleCalendarService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/BearerTokenScope.h"
#include "OrvuGoogleAPI/GoogleAPIFailure.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/HardDeadline.h"
#include "OrvuGoogleAPI/RetryLoop.h"

namespace orvu {

struct GoogleCalendarService::Shared {
    QString accountEmail;
    std::shared_ptr<TokenProvider> tokenProvider;
    std::shared_ptr<HttpTransport> session;
    GoogleRequestTimeoutPolicy timeoutPolicy;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<AccountRateLimiter> limiter;
    QUrl origin;
    // "<origin>/calendar/v3": every request goes below it.
    GoogleCalendarQuery::ApiRoot apiRoot;
    // Whether the origin may receive the account's token; every request goes below it.
    bool originReceivesToken = false;
    std::shared_ptr<UserDefaults> defaults;

    std::mutex tokenMutex;
    std::optional<QString> token;
};

namespace {

using Body = std::optional<QByteArray>;
using Shared = GoogleCalendarService::Shared;
using SharedState = std::shared_ptr<Shared>;

constexpr qint64 kCannotFindHostCode = -1003;
constexpr qint64 kCannotConnectCode = -1004;
constexpr qint64 kNotConnectedCode = -1009;

// Whether one attempt's request left this process.
struct SendMark {
    bool sent = false;
};

// What every attempt of one query sends, made once before the first.
struct PreparedQuery {
    QByteArray method;
    QUrl url;
    std::optional<QByteArray> body;
};
using Prepared = std::shared_ptr<const PreparedQuery>;

// Reads the cache; no co_return happens while the lock is held.
std::optional<QString> cachedToken(Shared& shared) {
    std::lock_guard lock(shared.tokenMutex);
    return shared.token;
}

void storeToken(Shared& shared, const QString& token) {
    std::lock_guard lock(shared.tokenMutex);
    shared.token = token;
}

QCoro::Task<QString> currentAccessToken(SharedState shared) {
    std::optional<QString> cached = cachedToken(*shared);
    if (cached) co_return *cached;
    QString token = co_await shared->tokenProvider->accessToken(shared->accountEmail);
    storeToken(*shared, token);
    co_return token;
}

bool looksLikeJsonObject(const QByteArray& body) {
    for (const char c : body) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        return c == '{';
    }
    return false;
}

// One attempt: token, permit, request, answer check.
QCoro::Task<Body> executeOnce(SharedState shared, Prepared query, bool allowsEmptyResponse,
                              std::chrono::milliseconds requestTimeout, std::shared_ptr<SendMark> mark,
                              CancellationToken cancellation) {
    mark->sent = false;
    // A cached token and a permit that is there now are taken without
    // suspending: most attempts wait for neither.
    std::optional<QString> cached = cachedToken(*shared);
    if (!cached) {
        QCoro::Task<QString> fetch = currentAccessToken(shared);
        cached.emplace(co_await std::move(fetch));
    }
    const QString token = std::move(*cached);
    cancellation.throwIfCancelled();
    if (!shared->limiter->tryAcquire(shared->accountEmail)) {
        QCoro::Task<void> permit = shared->limiter->acquire(shared->accountEmail, cancellation);
        co_await std::move(permit);
    }
    cancellation.throwIfCancelled();

    HttpRequest request;
    request.method = query->method;
    request.url = query->url;
    request.headers.append(
        {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    if (query->body) {
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
        request.body = *query->body;
    }
    request.timeout = requestTimeout;

    HttpResponse response;
    std::optional<HttpTransportError> transportError;
    mark->sent = true;
    try {
        response = co_await shared->session->send(std::move(request), cancellation);
    } catch (const HttpTransportError& error) {
        transportError = error;
    }
    if (transportError) throw mapGoogleAPIError(GoogleAPIFailure::fromTransportError(*transportError));
    cancellation.throwIfCancelled();

    if (response.status < 200 || response.status > 299)
        throw mapGoogleAPIError(GoogleAPIFailure::fromResponse(response));
    if (response.body.trimmed().isEmpty()) {
        if (allowsEmptyResponse) co_return std::nullopt;
        throw AppError::api(0, QStringLiteral("Google returned no response object where one was expected"));
    }
    if (!looksLikeJsonObject(response.body))
        throw AppError::api(0, QStringLiteral("Google returned an unexpected response object"));
    co_return std::move(response.body);
}

// The writes of an event, which the durable queue of changes sends and
// sends again, and the insert of a calendar, which is sent once: Google acts
// on one as it receives it and may answer later than the request timeout,
// so its answer is awaited for all the time the deadline leaves. A second
// send while the first is still being answered would only meet its outcome
// again; when the deadline ends the call, the queue's next send of the
// change is the retry. A calendar insert given up on early would tell the
// user it failed while Google made the calendar.
bool awaitsItsWholeAnswer(const QString& apiMethod) {
    static const QStringList kWrites = {QStringLiteral("events.insert"), QStringLiteral("events.patch"),
                                        QStringLiteral("events.update"), QStringLiteral("events.delete"),
                                        QStringLiteral("events.move"),   QStringLiteral("calendars.insert")};
    return kWrites.contains(apiMethod);
}

// One attempt under a hard deadline of the time the total deadline leaves
// it, counted from when the attempt is made. Its connection may stay idle
// for `idleLimit` (the request timeout, or all that is left for an event
// write).
QCoro::Task<Body> attemptWithinDeadline(SharedState shared, Prepared query, bool allowsEmptyResponse,
                                        GoogleRequestTimeoutPolicy policy, bool awaitsWholeAnswer,
                                        Clock::Duration start, std::shared_ptr<SendMark> mark,
                                        CancellationToken cancellation) {
    const double elapsed = std::chrono::duration<double>(shared->clock->monotonicNow() - start).count();
    const double remaining = policy.totalDeadline - elapsed;
    const double idleLimit = awaitsWholeAnswer ? std::max(remaining, 0.0) : policy.requestTimeout;
    const auto requestTimeout = std::chrono::milliseconds(static_cast<qint64>(std::ceil(idleLimit * 1000.0)));
    // The operation is a named local: a temporary in a co_await expression
    // is not destroyed reliably by the compilers we build with.
    std::function<QCoro::Task<Body>(CancellationToken)> operation = [shared, query = std::move(query),
                                                                     allowsEmptyResponse, requestTimeout,
                                                                     mark](CancellationToken token) {
        return executeOnce(shared, query, allowsEmptyResponse, requestTimeout, mark, token);
    };
    std::shared_ptr<Clock> clock = shared->clock;
    return withHardDeadline<Body>(std::move(clock), remaining, std::move(operation), std::move(cancellation));
}

bool isExpiredTokenFailure(const std::exception_ptr& error, QString* message) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() == AppError::Case::authentication &&
            appError.message().contains(QLatin1String("expired"))) {
            *message = appError.message();
            return true;
        }
    } catch (...) {
    }
    return false;
}

// Whether Google cannot have acted on a failed attempt: it never left, or
// the transport could not reach the host at all.
bool neverReachedGoogle(const std::exception_ptr& error, const SendMark& mark) {
    if (!mark.sent) return true;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() != AppError::Case::network) return false;
        const qint64 code = appError.networkFailure().code;
        return code == kNotConnectedCode || code == kCannotFindHostCode || code == kCannotConnectCode;
    } catch (...) {
        return false;
    }
}

bool isRateLimitFailure(const std::exception_ptr& error) {
    return RetryPolicy::rateLimit().matches(error);
}

// The caller's policies narrowed for a request that must not reach Google
// twice: a policy still decides only for a rate limit or a failure that
// never reached Google.
std::vector<RetryPolicy> notAfterSending(std::vector<RetryPolicy> policies, std::shared_ptr<SendMark> mark) {
    for (RetryPolicy& policy : policies) {
        policy.matches = [original = std::move(policy.matches), mark](const std::exception_ptr& error) {
            if (!original || !original(error)) return false;
            return isRateLimitFailure(error) || neverReachedGoogle(error, *mark);
        };
    }
    return policies;
}

}  // namespace

GoogleCalendarService::GoogleCalendarService(QString accountEmail,
                                             std::shared_ptr<TokenProvider> tokenProvider,
                                             std::shared_ptr<HttpTransport> session,
                                             GoogleRequestTimeoutPolicy timeoutPolicy,
                                             Environment environment)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->accountEmail = std::move(accountEmail);
    m_shared->tokenProvider = std::move(tokenProvider);
    m_shared->session = std::move(session);
    m_shared->timeoutPolicy = timeoutPolicy;
    m_shared->clock = environment.clock ? std::move(environment.clock) : makeSystemClock();
    m_shared->limiter =
        environment.limiter ? std::move(environment.limiter) : GoogleCalendarAccountRateLimiter::shared();
    m_shared->defaults = environment.defaults ? std::move(environment.defaults) : UserDefaults::standard();
    m_shared->origin = environment.origin ? *environment.origin
                                          : GoogleServiceHosts::fromDefaults(*m_shared->defaults).calendar;
    // A service is made for each call: what its origin implies is worked out
    // once per origin on this thread.
    struct OriginFacts {
        QUrl origin;
        bool allowsLoopbackHttp = false;
        GoogleCalendarQuery::ApiRoot apiRoot;
        bool receivesToken = false;
    };
    thread_local std::optional<OriginFacts> last;
    if (!last || last->allowsLoopbackHttp != environment.allowsLoopbackHttp ||
        last->origin != m_shared->origin) {
        const bool receivesToken =
            BearerTokenScope::forOrigin(m_shared->origin, environment.allowsLoopbackHttp)
                .covers(m_shared->origin);
        last = OriginFacts{m_shared->origin, environment.allowsLoopbackHttp,
                           GoogleCalendarQuery::apiRoot(m_shared->origin), receivesToken};
    }
    m_shared->apiRoot = last->apiRoot;
    m_shared->originReceivesToken = last->receivesToken;
}

GoogleCalendarService::GoogleCalendarService(QString accountEmail,
                                             std::shared_ptr<TokenProvider> tokenProvider,
                                             std::shared_ptr<HttpTransport> session,
                                             GoogleRequestTimeoutPolicy timeoutPolicy)
    : GoogleCalendarService(std::move(accountEmail), std::move(tokenProvider), std::move(session),
                            timeoutPolicy, Environment()) {}

const QString& GoogleCalendarService::accountEmail() const {
    return m_shared->accountEmail;
}

bool GoogleCalendarService::isRateLimitMessage(const QString& message) {
    return isGoogleRateLimitMessage(message);
}

QString GoogleCalendarService::endpointName(const GoogleCalendarQuery& query, const QString& fallback) {
    const QString& method = query.apiMethod;
    if (method == QLatin1String("events.list"))
        return query.hasQueryItem(QStringLiteral("syncToken")) ? QStringLiteral("events.changes") : method;
    static const QStringList kNamed = {
        QStringLiteral("events.instances"),  QStringLiteral("events.get"),
        QStringLiteral("events.patch"),      QStringLiteral("events.update"),
        QStringLiteral("events.insert"),     QStringLiteral("events.delete"),
        QStringLiteral("events.move"),       QStringLiteral("events.watch"),
        QStringLiteral("calendarList.list"), QStringLiteral("calendarList.patch"),
        QStringLiteral("calendars.patch"),   QStringLiteral("colors.get"),
        QStringLiteral("settings.list"),     QStringLiteral("channels.stop"),
    };
    return kNamed.contains(method) ? method : fallback;
}

GoogleRequestTimeoutPolicy GoogleCalendarService::effectivePolicy(
    const GoogleRequestTimeoutPolicy& clientPolicy, const QString& endpoint) {
    if (clientPolicy == GoogleRequestTimeoutPolicy::defaultPolicy)
        return GoogleRequestTimeoutPolicy::policyForEndpoint(endpoint);
    return clientPolicy;
}

QCoro::Task<std::optional<QByteArray>> GoogleCalendarService::runQuery(
    GoogleCalendarQuery query, QString fallbackEndpoint, bool allowsEmptyResponse,
    std::vector<RetryPolicy> retryPolicies, CancellationToken cancellation, Replay replay) {
    const SharedState shared = m_shared;
    query.checkPathSegments();
    if (!shared->originReceivesToken)
        throw AppError::refusal(query.apiMethod + QStringLiteral(" refused: the configured host may not "
                                                                 "receive the account's access token"));
    const QString endpoint = endpointName(query, fallbackEndpoint);
    const GoogleRequestTimeoutPolicy policy = effectivePolicy(shared->timeoutPolicy, endpoint);
    const bool awaitsWholeAnswer = awaitsItsWholeAnswer(query.apiMethod);
    const Clock::Duration start = shared->clock->monotonicNow();
    const auto mark = std::make_shared<SendMark>();
    if (replay == Replay::NotAfterSending) retryPolicies = notAfterSending(std::move(retryPolicies), mark);
    auto made = std::make_shared<PreparedQuery>();
    made->method = std::move(query.httpMethod);
    made->url = query.urlBelowRoot(shared->apiRoot);
    if (query.body)
        made->body = json::encode(*query.body);
    else if (query.bodyText)
        made->body = std::move(*query.bodyText);
    const Prepared prepared = std::move(made);

    int refreshCount = 0;
    for (;;) {
        std::exception_ptr failure;
        std::optional<Body> body;
        std::function<QCoro::Task<Body>()> attempt = [shared, prepared, allowsEmptyResponse, policy,
                                                      awaitsWholeAnswer, start, mark, cancellation] {
            return attemptWithinDeadline(shared, prepared, allowsEmptyResponse, policy, awaitsWholeAnswer,
                                         start, mark, cancellation);
        };
        std::function<void(const RetryAttemptInfo&)> noObserver;
        try {
            body.emplace(co_await withRetry<Body>(shared->clock, retryPolicies, policy.totalDeadline,
                                                  std::move(noObserver), std::move(attempt), cancellation));
        } catch (...) {
            failure = std::current_exception();
        }
        if (body) co_return std::move(*body);
        QString message;
        if (!isExpiredTokenFailure(failure, &message)) std::rethrow_exception(failure);
        if (refreshCount == 1) throw AppError::authentication(message);
        {
            std::lock_guard lock(shared->tokenMutex);
            shared->token.reset();
        }
        co_await shared->tokenProvider->invalidateToken(shared->accountEmail);
        ++refreshCount;
    }
}

Clock::Duration GoogleCalendarService::now() const {
    return m_shared->clock->monotonicNow();
}

Date GoogleCalendarService::wallNow() const {
    return m_shared->clock->now();
}

void GoogleCalendarService::reportSuccess(const QString& operation, const QString& endpoint,
                                          Clock::Duration startedAt) const {
    GoogleCalendarOperationLog::logSuccess(operation, endpoint, startedAt, *m_shared->clock);
}

void GoogleCalendarService::reportFailure(const QString& operation, const QString& endpoint,
                                          const std::exception_ptr& error, Clock::Duration startedAt) const {
    GoogleCalendarOperationLog::reportFailure(operation, endpoint, error, m_shared->accountEmail,
                                              m_shared->defaults, startedAt, *m_shared->clock);
}

}  // namespace orvu
