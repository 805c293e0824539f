/*
 * Builds the relay failures and answers two questions about a caught exception: may it pass by
 * itself, and is the channel gone. Both classifiers rethrow the stored exception and let the catch
 * clauses sort it by type, so a type they do not list gives false. No status answers yes to both
 * questions: 429 and 500...599 belong to the first, 404 and 410 to the second.
 */
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

namespace {

// The URL-loading codes of a connection that may come back by itself.
constexpr qint64 kTimedOut = -1001;
constexpr qint64 kNetworkConnectionLost = -1005;
constexpr qint64 kNotConnectedToInternet = -1009;

bool isPassingNetworkCode(qint64 code) {
    return code == kTimedOut || code == kNetworkConnectionLost || code == kNotConnectedToInternet;
}

}  // namespace

// Members initialise in the order the class declares them, and describe() reads m_case and
// m_status, so m_what must stay declared after both. It keeps the bytes that what() points into.
PushServiceError::PushServiceError(Case kind, int status)
    : m_case(kind), m_status(status), m_what(describe().toUtf8()) {}

PushServiceError PushServiceError::workerHTTP(int status) {
    return PushServiceError(Case::workerHTTP, status);
}
PushServiceError PushServiceError::invalidWebhookURL() {
    return PushServiceError(Case::invalidWebhookURL, 0);
}
PushServiceError PushServiceError::authUnavailable() {
    return PushServiceError(Case::authUnavailable, 0);
}
PushServiceError PushServiceError::credentialUnavailable() {
    return PushServiceError(Case::credentialUnavailable, 0);
}

QString PushServiceError::describe() const {
    switch (m_case) {
        case Case::workerHTTP:
            return QStringLiteral("workerHTTP(%1)").arg(m_status);
        case Case::invalidWebhookURL:
            return QStringLiteral("invalidWebhookURL");
        case Case::authUnavailable:
            return QStringLiteral("authUnavailable");
        case Case::credentialUnavailable:
            return QStringLiteral("credentialUnavailable");
    }
    return QStringLiteral("unknown");
}

bool isTransientPushError(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so this check has to come before the try.
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() == AppError::Case::network)
            return isPassingNetworkCode(appError.networkFailure().code);
        if (appError.kind() == AppError::Case::api) {
            const qint64 status = appError.statusCode();
            return status == 429 || (status >= 500 && status <= 599);
        }
        return false;
    } catch (const HttpTransportError& transportError) {
        using Kind = HttpTransportError::Kind;
        return transportError.kind() == Kind::TimedOut || transportError.kind() == Kind::ConnectionLost ||
               transportError.kind() == Kind::NotConnected;
    } catch (...) {
        return false;
    }
}

bool isChannelGone(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() == AppError::Case::api)
            return appError.statusCode() == 404 || appError.statusCode() == 410;
        // Only the message tells this case from other authentication failures here. The comparison
        // is exact and case-sensitive, so rewording the text where it is thrown would turn the
        // answer to false.
        return appError.kind() == AppError::Case::authentication &&
               appError.message() == QLatin1String("No refresh token found");
    } catch (const PushServiceError& pushError) {
        return pushError.kind() == PushServiceError::Case::workerHTTP &&
               (pushError.status() == 404 || pushError.status() == 410);
    } catch (...) {
        return false;
    }
}

}  // namespace orvu
