#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

// The plain-text sync diagnostics that support asks for: a header with the
// time it was made, then one line per stored calendar, grouped by account
// (accounts and, within one, calendar names in plain code-unit order, never
// a locale's order). Values are written unchanged: counts in plain decimal,
// instants in ISO 8601 UTC ("2024-05-01T09:30:00Z"), days of the stored
// range as "yyyy-MM-dd" in the current time zone.
//
//   const QString report = SyncDiagnosticsReport::text(rows, clock->now());
//
// Pure: reads nothing but its arguments and the current time zone, writes
// nothing; safe on any thread.
class SyncDiagnosticsReport {
public:
    SyncDiagnosticsReport() = delete;

    // Lines joined by a line feed, none after the last. With no rows the
    // report is the header and "No calendars are stored on this computer.".
    static QString text(const QList<SyncDiagnosticsRow>& rows, Date generatedAt);
};

}  // namespace orvu
