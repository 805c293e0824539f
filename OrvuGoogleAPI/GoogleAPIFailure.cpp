#include "OrvuGoogleAPI/GoogleAPIFailure.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace orvu {

namespace {

constexpr qint64 kUnknownURLErrorCode = -1;

bool containsAny(const QString& text, std::initializer_list<const char*> needles) {
    for (const char* needle : needles) {
        if (text.contains(QLatin1String(needle))) return true;
    }
    return false;
}

bool isRateLimitReason(const QString& lowerCasedReason) {
    return lowerCasedReason == QLatin1String("ratelimitexceeded") ||
           lowerCasedReason == QLatin1String("userratelimitexceeded") ||
           lowerCasedReason == QLatin1String("quotaexceeded");
}

}  // namespace

GoogleAPIFailure GoogleAPIFailure::fromResponse(const HttpResponse& response) {
    GoogleAPIFailure failure;
    failure.code = response.status;
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    const QJsonValue error =
        document.isObject() ? document.object().value(QLatin1String("error")) : QJsonValue();
    if (error.isObject()) {
        const QJsonObject errorObject = error.toObject();
        failure.message = errorObject.value(QLatin1String("message")).toString();
        for (const QJsonValue item : errorObject.value(QLatin1String("errors")).toArray()) {
            const QJsonValue reason = item.toObject().value(QLatin1String("reason"));
            if (reason.isString()) failure.reasons.append(reason.toString());
        }
    }
    if (failure.message.isEmpty()) failure.message = QStringLiteral("HTTP status %1").arg(response.status);
    return failure;
}

GoogleAPIFailure GoogleAPIFailure::fromTransportError(const HttpTransportError& error) {
    const AppError mapped = AppError::network(error);
    GoogleAPIFailure failure;
    failure.code = mapped.networkFailure().code;
    failure.message = mapped.networkFailure().description;
    failure.urlError = mapped.networkFailure();
    return failure;
}

AppError mapGoogleAPIError(const GoogleAPIFailure& failure) {
    const qint64 code = failure.code;
    const QString message = failure.message;
    const QString lowerMessage = message.toLower();
    QStringList lowerReasons;
    for (const QString& reason : failure.reasons) lowerReasons.append(reason.toLower());

    if (code == 401)
        return AppError::authentication(QStringLiteral("Access token expired and refresh failed"));

    if (code == 403 && (containsAny(lowerMessage, {"insufficient permission", "insufficientpermissions",
                                                   "access_token_scope_insufficient",
                                                   "request had insufficient authentication scopes"}) ||
                        lowerReasons.contains(QLatin1String("insufficientpermissions")))) {
        return AppError::authentication(
            QStringLiteral("Insufficient permissions. Please sign out and reconnect this Google account."));
    }

    // Google answers an unusable sync token with a 400 instead of a 410; both
    // mean the same to the caller: start a full sync.
    if (code == 410 || (code == 400 && lowerMessage.contains(QLatin1String("invalid sync token value"))))
        return AppError::api(410, QStringLiteral("Sync token expired. Full sync required."));

    const bool rateLimitText =
        containsAny(lowerMessage, {"rate limit exceeded", "ratelimitexceeded", "user rate limit exceeded",
                                   "userratelimitexceeded", "quota exceeded", "quotaexceeded"});
    QString rateLimitReason;
    for (int i = 0; i < failure.reasons.size(); ++i) {
        if (isRateLimitReason(lowerReasons.at(i))) {
            rateLimitReason = failure.reasons.at(i);
            break;
        }
    }

    if (code == 429) return AppError::api(429, message);
    if (code == 403 && (rateLimitText || !rateLimitReason.isEmpty())) {
        const QString reason =
            rateLimitReason.isEmpty() ? QStringLiteral("rateLimitExceeded") : rateLimitReason;
        return AppError::api(403, message + QStringLiteral(" [reason=") + reason + QStringLiteral("]"));
    }
    if (code == 403) return AppError::api(403, message);
    if (code < 400) {
        if (failure.urlError) return AppError::network(*failure.urlError);
        return AppError::network(AppError::NetworkFailure{kUnknownURLErrorCode, message});
    }
    return AppError::api(code, message);
}

}  // namespace orvu
