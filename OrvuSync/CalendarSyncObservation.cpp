#include "OrvuSync/CalendarSyncObservation.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"

namespace orvu {

namespace {

constexpr qint64 kTooManyRequests = 429;
constexpr qint64 kForbidden = 403;

QString caseName(AppError::Case kind) {
    switch (kind) {
        case AppError::Case::network:
            return QStringLiteral("network");
        case AppError::Case::api:
            return QStringLiteral("api");
        case AppError::Case::authentication:
            return QStringLiteral("authentication");
        case AppError::Case::sync:
            return QStringLiteral("sync");
        case AppError::Case::parsing:
            return QStringLiteral("parsing");
        case AppError::Case::unknown:
            break;
    }
    return QStringLiteral("unknown");
}

}  // namespace

QString CalendarSyncObservation::rawValue(Outcome outcome) {
    switch (outcome) {
        case Outcome::calendarListFailed:
            return QStringLiteral("calendar_list_failed");
        case Outcome::fetched:
            return QStringLiteral("fetched");
        case Outcome::failed:
            return QStringLiteral("failed");
        case Outcome::truncated:
            break;
    }
    return QStringLiteral("truncated");
}

std::optional<CalendarSyncObservation::Outcome> CalendarSyncObservation::outcomeFromRawValue(
    const QString& rawValue) {
    for (const Outcome outcome :
         {Outcome::calendarListFailed, Outcome::fetched, Outcome::failed, Outcome::truncated})
        if (rawValue == CalendarSyncObservation::rawValue(outcome)) return outcome;
    return std::nullopt;
}

void CalendarSyncObservation::setError(const AppError& error) {
    errorKind = caseName(error.kind());
    errorCode = std::nullopt;
    isRateLimited = false;
    switch (error.kind()) {
        case AppError::Case::network:
            errorCode = error.networkFailure().code;
            break;
        case AppError::Case::api:
            errorCode = error.statusCode();
            isRateLimited = error.statusCode() == kTooManyRequests ||
                            (error.statusCode() == kForbidden &&
                             GoogleCalendarService::isRateLimitMessage(error.message()));
            break;
        default:
            break;
    }
}

CalendarSyncObservation CalendarSyncObservation::calendarListFailure(const AppError& error) {
    CalendarSyncObservation observation;
    observation.outcome = Outcome::calendarListFailed;
    observation.setError(error);
    return observation;
}

}  // namespace orvu
