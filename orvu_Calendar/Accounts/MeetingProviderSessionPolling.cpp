#include "orvu_Calendar/Accounts/MeetingProviderSessionPolling.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

namespace orvu {

HostedOAuthResult HostedOAuthResult::decode(const QByteArray& body) {
    const json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    const auto status = object.find("status");
    if (status == object.end() || status->is_null())
        throw json::DecodeError(QStringLiteral("status"), QStringLiteral("missing"));
    HostedOAuthResult result;
    if (status->is_boolean()) {
        result.status.kind =
            status->get<bool>() ? HostedOAuthStatus::Case::approved : HostedOAuthStatus::Case::failed;
    } else if (status->is_string()) {
        const QString text = json::toQString(*status);
        if (text == QLatin1String("approved")) {
            result.status.kind = HostedOAuthStatus::Case::approved;
        } else if (text == QLatin1String("pending")) {
            result.status.kind = HostedOAuthStatus::Case::pending;
        } else if (text == QLatin1String("failed") || text == QLatin1String("error") ||
                   text == QLatin1String("denied")) {
            result.status.kind = HostedOAuthStatus::Case::failed;
        } else {
            result.status.kind = HostedOAuthStatus::Case::unknown;
            result.status.unknownText = text;
        }
    } else {
        throw json::DecodeError(QStringLiteral("status"), QStringLiteral("expected a boolean or a text"));
    }
    result.code = json::optionalString(object, "code");
    result.error = json::optionalString(object, "error");
    result.errorCode = json::optionalInteger(object, "errorCode");
    result.errorMessage = json::optionalString(object, "errorMessage");
    return result;
}

namespace meetingsession {

namespace {

std::optional<QString> firstNonEmpty(const std::optional<QString>& first,
                                     const std::optional<QString>& second) {
    for (const std::optional<QString>* candidate : {&first, &second}) {
        if (!*candidate) continue;
        const QString trimmed = (*candidate)->trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return std::nullopt;
}

AppError refusal(const HostedOAuthResult& result, const QString& provider) {
    const std::optional<QString> message = firstNonEmpty(result.errorMessage, result.error);
    if (!message) return AppError::authentication(provider + QLatin1String(" OAuth authorization failed"));
    const QString text = boundedServerText(*message);
    if (result.errorCode)
        return AppError::authentication(provider + QLatin1String(" OAuth failed (") +
                                        QString::number(*result.errorCode) + QLatin1String("): ") + text);
    return AppError::authentication(text);
}

}  // namespace

QCoro::Task<QByteArray> pollHostedAuthorization(HostedAuthorizationPoll poll) {
    if (!poll.openInBrowser || !poll.openInBrowser(poll.authorizationURL))
        throw AppError::authentication(QLatin1String("Failed to open ") + poll.provider +
                                       QLatin1String(" authorization in browser"));
    const Clock::Duration deadline = poll.clock->monotonicNow() + kPollWindow;
    while (true) {
        if (poll.clock->monotonicNow() >= deadline)
            throw AppError::authentication(QLatin1String("Timed out waiting for ") + poll.provider +
                                           QLatin1String(" authorization"));
        auto sending = poll.transport->send(poll.pollRequest, poll.cancellation);
        const HttpResponse response = co_await std::move(sending);
        bool keepWaiting = response.status == 404 || response.status == 204;
        if (!keepWaiting) {
            if (response.status < 200 || response.status > 299)
                throw AppError::tokenEndpointFailure(
                    QLatin1String("Hosted ") + poll.provider + QLatin1String(" OAuth polling failed"),
                    response.status, response.body);
            const HostedOAuthResult result = HostedOAuthResult::decode(response.body);
            switch (result.status.kind) {
                case HostedOAuthStatus::Case::pending:
                    keepWaiting = true;
                    break;
                case HostedOAuthStatus::Case::approved:
                    co_return response.body;
                case HostedOAuthStatus::Case::failed:
                case HostedOAuthStatus::Case::unknown:
                    throw refusal(result, poll.provider);
            }
        }
        auto pause = poll.clock->sleep(kPollInterval, poll.cancellation);
        co_await std::move(pause);
    }
}

}  // namespace meetingsession
}  // namespace orvu
