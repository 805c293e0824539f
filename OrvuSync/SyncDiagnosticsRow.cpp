/*
 * Copies a diagnostics row and lays one sync observation over it, replacing outcome, error kind
 * and error code together, never singly.
 */
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

SyncDiagnosticsRow SyncDiagnosticsRow::applying(
    const std::optional<CalendarSyncObservation>& observation) const {
    SyncDiagnosticsRow result = *this;
    if (!observation) return result;
    result.lastOutcome = CalendarSyncObservation::rawValue(observation->outcome);
    result.lastErrorKind = observation->errorKind;
    result.lastErrorCode = observation->errorCode;
    return result;
}

}  // namespace orvu
