#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class AppError;

// One calendar's result in one sync pass, as the pass reports it (never
// thrown): what happened, how many events arrived, the error that failed it,
// and the checkpoint values taken before the account's fetch began. A plain
// value, compared field by field; not stored, not sent.
struct CalendarSyncObservation {
    // Raw texts are the ones sync diagnostics show.
    enum class Outcome {
        calendarListFailed,  // "calendar_list_failed": the account's calendar list failed
        fetched,             // "fetched"
        failed,              // "failed"
        truncated,           // "truncated": the deadline passed, or the fetch produced nothing
    };
    static QString rawValue(Outcome outcome);
    // Exactly the four raw texts (case-sensitive); nullopt for any other.
    static std::optional<Outcome> outcomeFromRawValue(const QString& rawValue);

    // The Google calendar id; empty for a failed calendar list.
    QString calendarID;
    Outcome outcome = Outcome::fetched;
    bool isIncremental = false;  // fetched with the sync token; false unless `fetched`
    qint64 fetchedEventCount = 0;
    bool isRateLimited = false;
    // The failing AppError's case name: "network", "api", "authentication",
    // "sync", "parsing" or "unknown".
    std::optional<QString> errorKind;
    // An `api` error's HTTP status or a `network` error's URL-loading code.
    std::optional<qint64> errorCode;
    bool hadSyncToken = false;
    std::optional<Date> fullHistoryLoadedAt;
    std::optional<Date> lastSuccessfulSyncAt;
    std::optional<qint64> storedEventCount;  // absent without a checkpoint snapshot
    bool didIgnoreUnseededToken = false;

    // Sets `errorKind`, `errorCode` and `isRateLimited` from the error that
    // failed the calendar (or its calendar list): rate-limited is an `api`
    // status 429, or 403 whose message names a rate or quota limit.
    void setError(const AppError& error);

    // The observation of an account whose calendar list failed: empty
    // calendar id, no counts, no checkpoint values, the error's fields.
    static CalendarSyncObservation calendarListFailure(const AppError& error);

    bool operator==(const CalendarSyncObservation&) const = default;
};

}  // namespace orvu
