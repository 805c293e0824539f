#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"

#include <QtCore/QLoggingCategory>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

namespace {

const QLoggingCategory& calendarLog() {
    // Categories live as long as the process: the look-up by name is made once.
    static const QLoggingCategory& category = log::category("GoogleCalendarService");
    return category;
}

GoogleCalendarOperationLog::Classification classifyAppError(const AppError& error) {
    switch (error.kind()) {
        case AppError::Case::api: {
            const qint64 status = error.statusCode();
            if (status <= 0) return {QStringLiteral("local"), QStringLiteral("api")};
            const QString statusClass = QString::number(status / 100) + QStringLiteral("xx");
            QString category = QStringLiteral("api");
            if (status == 403) {
                category = isGoogleRateLimitMessage(error.message()) ? QStringLiteral("rate_limited")
                                                                     : QStringLiteral("permission");
            } else if (status == 429) {
                category = QStringLiteral("rate_limited");
            } else if (status == 401) {
                category = QStringLiteral("authentication");
            } else if (status == 404 || status == 410) {
                category = QStringLiteral("not_found");
            } else if (status >= 500 && status <= 599) {
                category = QStringLiteral("server");
            }
            return {statusClass, category};
        }
        case AppError::Case::authentication:
            return {QStringLiteral("local"), QStringLiteral("authentication")};
        case AppError::Case::sync:
            return {QStringLiteral("local"), QStringLiteral("sync")};
        case AppError::Case::parsing:
            return {QStringLiteral("local"), QStringLiteral("decode")};
        case AppError::Case::network:
            return {QStringLiteral("network"), QStringLiteral("network")};
        case AppError::Case::unknown:
            break;
    }
    return {QStringLiteral("unknown"), QStringLiteral("unknown")};
}

}  // namespace

void GoogleCalendarOperationLog::logOperation(const QString& operation, const QString& endpoint,
                                              const QString& outcome, const QString& statusClass,
                                              const QString& errorCategory, Clock::Duration startedAt,
                                              const Clock& clock) {
    const QLoggingCategory& category = calendarLog();
    if (!category.isInfoEnabled()) return;
    const double durationMs =
        std::chrono::duration<double, std::milli>(clock.monotonicNow() - startedAt).count();
    const QString line = QStringLiteral("google_operation operation=") + operation +
                         QStringLiteral(" endpoint=") + endpoint + QStringLiteral(" outcome=") + outcome +
                         QStringLiteral(" status_class=") + statusClass + QStringLiteral(" error_category=") +
                         errorCategory + QStringLiteral(" duration_ms=") +
                         QString::number(durationMs, 'f', 6);
    qCInfo(category).noquote() << line;
}

void GoogleCalendarOperationLog::logSuccess(const QString& operation, const QString& endpoint,
                                            Clock::Duration startedAt, const Clock& clock) {
    logOperation(operation, endpoint, QStringLiteral("success"), QStringLiteral("2xx"),
                 QStringLiteral("none"), startedAt, clock);
}

GoogleCalendarOperationLog::Classification GoogleCalendarOperationLog::classifyError(
    const std::exception_ptr& error) {
    if (!error) return {QStringLiteral("unknown"), QStringLiteral("unknown")};
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return classifyAppError(appError);
    } catch (const HttpTransportError&) {
        return {QStringLiteral("network"), QStringLiteral("network")};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("unknown")};
    }
}

bool GoogleCalendarOperationLog::isInsufficientPermissionMessage(const QString& message) {
    return message.contains(QLatin1String("Insufficient Permission")) ||
           message.contains(QLatin1String("insufficientPermissions")) ||
           message.contains(QLatin1String("ACCESS_TOKEN_SCOPE_INSUFFICIENT")) ||
           message.contains(QLatin1String("Request had insufficient authentication scopes"));
}

bool GoogleCalendarOperationLog::isMissingScopeFailure(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() != AppError::Case::authentication) return false;
        // The request path turns Google's 403 for missing scopes into this
        // text, which none of Google's own markers match.
        return isInsufficientPermissionMessage(appError.message()) ||
               appError.message().startsWith(QLatin1String("Insufficient permissions."));
    } catch (...) {
        return false;
    }
}

void GoogleCalendarOperationLog::reportFailure(const QString& operation, const QString& endpoint,
                                               const std::exception_ptr& error, const QString& account,
                                               const std::shared_ptr<UserDefaults>& defaults,
                                               Clock::Duration startedAt, const Clock& clock) {
    if (defaults && isMissingScopeFailure(error)) GrantedScopeStore(defaults).markStale(account);
    const Classification classification = classifyError(error);
    logOperation(operation, endpoint, QStringLiteral("failure"), classification.statusClass,
                 classification.errorCategory, startedAt, clock);
}

}  // namespace orvu
