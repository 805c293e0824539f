#include "orvu_Calendar/Accounts/MeetingProviderOAuth.h"

#include "OrvuFoundation/Logging/Log.h"

namespace orvu::meetingsession {

QUrl authorizationPage(const QUrl& base, const QList<QPair<QString, QString>>& fields,
                       const QString& provider) {
    QUrl url = base;
    url.setQuery(formEncoded(fields), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw AppError::authentication(QLatin1String("Failed to construct ") + provider +
                                       QLatin1String(" authorization URL"));
    return url;
}

HttpRequest bearerGet(const QUrl& url, const QString& accessToken) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    return request;
}

QCoro::Task<QByteArray> sendExpectingSuccess(std::shared_ptr<HttpTransport> transport, HttpRequest request,
                                             QString failure, QStringList secrets) {
    auto sending = transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::authentication(
            failure + QLatin1String(": ") +
            serverText(response.body, secrets).value_or(QStringLiteral("unknown")));
    co_return response.body;
}

json::Value answerObject(const QByteArray& body) {
    json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    return object;
}

HostedAuthorizationPoll hostedPoll(const MeetingOAuthServices& services, const QUrl& authorizationURL,
                                   const QString& provider, CancellationToken cancellation) {
    HostedAuthorizationPoll poll;
    poll.transport = services.transport;
    poll.clock = services.clock;
    poll.openInBrowser = services.openInBrowser;
    poll.authorizationURL = authorizationURL;
    poll.provider = provider;
    poll.cancellation = std::move(cancellation);
    return poll;
}

std::optional<QString> trimmedName(const std::optional<QString>& name) {
    if (!name) return std::nullopt;
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

void logUnsavedRefresh(const QString& provider, const QString& account) {
    const QString message =
        provider + QLatin1String(" session could not be saved after a token refresh for account");
    qCWarning(log::category("MeetingIntegrationAuth")) << qUtf8Printable(message) << log::maskedHash(account);
}

}  // namespace orvu::meetingsession
