#include "OrvuGoogleAPI/GooglePeopleServiceRequest.h"

#include <QtCore/QStringList>
#include <chrono>
#include <cmath>
#include <utility>

#include "OrvuGoogleAPI/GoogleAPIFailure.h"
#include "OrvuGoogleAPI/HardDeadline.h"
#include "OrvuGoogleAPI/RetryLoop.h"

namespace orvu::people {

namespace {

using SharedState = std::shared_ptr<const GooglePeopleService::Shared>;

QUrl requestURL(const GooglePeopleService::Shared& shared, const PeopleRequest& request) {
    QUrl url = shared.connection.origin;
    url.setPath(request.path);
    QStringList items;
    for (const auto& [key, value] : request.query)
        items.append(QString::fromLatin1(QUrl::toPercentEncoding(key)) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(value)));
    if (!items.isEmpty()) url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

// One attempt: a fresh token, then the request.
QCoro::Task<QByteArray> exchange(SharedState shared, QUrl url, CancellationToken cancellation) {
    QCoro::Task<QString> tokenCall = shared->tokenProvider->accessToken(shared->accountEmail);
    const QString token = co_await std::move(tokenCall);
    cancellation.throwIfCancelled();

    HttpRequest request;
    request.url = url;
    request.headers.append(qMakePair(QByteArrayLiteral("Authorization"),
                                     QByteArray(QByteArrayLiteral("Bearer ") + token.toUtf8())));
    request.headers.append(qMakePair(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")));
    request.timeout = std::chrono::milliseconds(
        static_cast<qint64>(std::ceil(shared->connection.limits.requestTimeout * 1000.0)));
    request.followRedirects = false;

    HttpResponse response;
    try {
        QCoro::Task<HttpResponse> send = shared->connection.transport->send(std::move(request), cancellation);
        response = co_await std::move(send);
    } catch (const HttpTransportError& error) {
        throw mapGoogleAPIError(GoogleAPIFailure::fromTransportError(error));
    }
    if (response.status >= 200 && response.status <= 299) co_return response.body;
    throw mapGoogleAPIError(GoogleAPIFailure::fromResponse(response));
}

// Attempts end when the connection stays idle for the request timeout (the
// transport's limit) or when the whole exchange's deadline below ends them.
QCoro::Task<QByteArray> retriedExchange(SharedState shared, QUrl url, CancellationToken cancellation) {
    const double total = shared->connection.limits.totalDeadline;
    std::shared_ptr<Clock> clock = shared->connection.clock;
    return withRetry<QByteArray>(
        std::move(clock), RetryPolicy::defaultPolicies(), total, {},
        [shared, url, cancellation] { return exchange(shared, url, cancellation); }, cancellation);
}

// The whole exchange, retries included, under the total deadline: the retry
// loop checks it only between attempts, so this limit ends a call whose last
// attempt would run past it.
QCoro::Task<QByteArray> exchangeWithinTotal(SharedState shared, QUrl url, CancellationToken cancellation) {
    const double total = shared->connection.limits.totalDeadline;
    std::shared_ptr<Clock> clock = shared->connection.clock;
    return withHardDeadline<QByteArray>(
        std::move(clock), total,
        [shared, url](CancellationToken token) { return retriedExchange(shared, url, token); }, cancellation);
}

}  // namespace

QCoro::Task<json::Value> runPeopleRequest(SharedState shared, PeopleRequest request,
                                          CancellationToken cancellation) {
    const QUrl url = requestURL(*shared, request);
    if (!shared->tokenScope.covers(url))
        throw AppError::refusal(
            QStringLiteral("People API request refused: its host may not receive the "
                           "account's access token"));

    // Every awaited call of this client is made into a named task first:
    // g++ 12 destroys some temporaries of a co_await expression twice.
    QCoro::Task<QByteArray> transfer = exchangeWithinTotal(shared, url, cancellation);
    const QByteArray body = co_await std::move(transfer);

    std::optional<json::Value> document = json::tryParse(body);
    if (!document || !document->is_object()) throw AppError::api(0, request.unexpectedResponseMessage);
    co_return std::move(*document);
}

}  // namespace orvu::people
