#pragma once

#include <QtCore/QList>

#include "OrvuSync/CalendarSyncObservation.h"

namespace orvu {

// The result of one calendar sync pass, kept by the repository as its last
// summary and read by diagnostics, the sync manager and onboarding. Every
// count starts at zero. A plain value; equal when every field is, the
// observation lists element by element.
struct CalendarRepositorySyncSummary {
    qint64 accountCount = 0;              // connected accounts at the pass's start
    qint64 calendarCount = 0;             // calendars scheduled for fetching
    qint64 fetchedEventCount = 0;         // over all calendars
    qint64 incrementalCalendarCount = 0;  // fetched with their sync token
    qint64 fullCalendarCount = 0;         // fetched as a full window
    // Failed or truncated calendars; a failed calendar list counts all the
    // account's synced calendars, and at least one.
    qint64 failedCalendarCount = 0;
    qint64 rateLimitedCalendarCount = 0;  // the rate-limited part of the above
    // One per processed calendar, plus one with an empty calendar id per
    // account whose calendar list failed, in the order recorded.
    QList<CalendarSyncObservation> observations;

    bool operator==(const CalendarRepositorySyncSummary&) const = default;
};

}  // namespace orvu
