#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/CalendarSyncObservation.h"

namespace orvu {

// What the store holds for one calendar of one account and how its event sync
// stands, as shown in the sync diagnostics. A plain value: it crosses threads
// freely. The last outcome and error fields are left absent by the store
// reader and filled in by whoever observed the last sync. Equal when every
// field is.
struct SyncDiagnosticsRow {
    // Both ends included.
    struct ClosedDateRange {
        Date lowerBound;
        Date upperBound;
        bool operator==(const ClosedDateRange&) const = default;
    };

    QString calendarID;  // Google calendar id
    QString accountEmail;
    QString name;
    bool isSynced = false;  // visible and showing events: its events are fetched
    QString accessRole;
    qint64 storedEventCount = 0;
    bool hasSyncToken = false;  // a committed, non-empty token
    std::optional<Date> lastSuccessfulSyncAt;
    std::optional<QString> lastOutcome;
    std::optional<QString> lastErrorKind;
    std::optional<qint64> lastErrorCode;
    std::optional<ClosedDateRange> startDateRange;  // earliest to latest stored start
    qint64 allDayCount = 0;
    qint64 hiddenPendingCount = 0;   // invitations awaiting the user's answer
    qint64 hiddenDeclinedCount = 0;  // declined by the user
    qint64 taskMirrorCount = 0;      // events that mirror a Google task

    // accountEmail + "|" + calendarID.
    QString id() const { return accountEmail + QLatin1Char('|') + calendarID; }

    // This row with the result of one sync pass: without an observation, the
    // row as it is; with one, a copy whose outcome is the observation's
    // outcome text and whose error kind and code are the observation's,
    // replaced together (a kind or code the observation lacks is absent even
    // when this row had one). Every other field, the last success and the
    // stored count included, stays this row's.
    SyncDiagnosticsRow applying(const std::optional<CalendarSyncObservation>& observation) const;

    bool operator==(const SyncDiagnosticsRow&) const = default;
};

}  // namespace orvu
