#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class CalendarSyncCheckpoint;

// A plain copy of one calendar's durable sync cursor, with the number of its
// stored events, handed out by the sync actor so that code outside it reads
// the cursor without touching the store. Equal when all eight fields are
// (absent equals only absent).
struct CalendarSyncCheckpointSnapshot {
    // A full-history load is recent for this long (60 days, exclusive).
    static constexpr double kFullHistoryFreshnessSeconds = 5'184'000.0;

    QString calendarID;  // Google calendar id
    QString accountEmail;
    std::optional<QString> committedSyncToken;
    std::optional<Date> rangeStart;  // the span whose events the store holds
    std::optional<Date> rangeEnd;
    std::optional<Date> fullHistoryLoadedAt;
    std::optional<Date> lastSuccessfulSyncAt;
    qint64 storedEventCount = 0;

    static CalendarSyncCheckpointSnapshot of(const CalendarSyncCheckpoint& checkpoint,
                                             qint64 storedEventCount);

    // A token and both range ends: only then may the next fetch be incremental.
    bool hasCommittedWindow() const;
    // The token when there is a committed window, else absent.
    std::optional<QString> resumableSyncToken() const;
    // A token without a committed window (it is ignored and the calendar is
    // fetched in full); false without a token.
    bool hasUnseededToken() const;
    // Loaded less than 60 days before `now` (a load dated after `now` counts).
    bool hasRecentFullHistory(Date now) const;
    // Whether `date` lies in [rangeStart, rangeEnd], both ends included;
    // false when either end is absent. A recent full-history load does not
    // widen this: it covers only the span it fetched, which is in the range.
    bool covers(Date date) const;

    bool operator==(const CalendarSyncCheckpointSnapshot&) const = default;
};

}  // namespace orvu
