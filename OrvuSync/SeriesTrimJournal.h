#pragma once

#include <QtCore/QString>
#include <map>
#include <memory>
#include <optional>

#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// What a journal row of a series change names, a trim's and a split's alike:
// the calendar and account, the series, the point the change starts at (the
// cut, the split point) and whom Google notifies. A row that names no series
// or no point has nothing to finish.
struct SeriesJournalKeys {
    QString calendarID;
    QString account;
    QString seriesID;
    std::optional<Date> from;
    QString sendUpdates;

    bool namesSeries() const { return !seriesID.isEmpty() && from.has_value(); }
    static SeriesJournalKeys of(const PendingChange& change) {
        const PendingMutationPayload& payload = change.payload;
        const bool trim = payload.trimSeriesEventID.has_value() || payload.trimFrom.has_value();
        return {change.calendarID, change.accountEmail,
                (trim ? payload.trimSeriesEventID : payload.splitMasterEventID).value_or(QString()),
                Date::fromIso8601((trim ? payload.trimFrom : payload.splitStart).value_or(QString())),
                payload.sendUpdates.value_or(QStringLiteral("none"))};
    }
};

// What the end of a series has journaled so far, shared by the deletion of
// this and following occurrences and its trim. Each row is claimed by the
// trim from its recording on, so no replay pass sends it meanwhile; a claim
// ends when the journal goes (or its row was settled).
struct CalendarRepository::SeriesTrimJournal {
    // The master whose rule was trimmed locally with the journal, with what
    // it held before (absent: the master has not been trimmed yet).
    std::shared_ptr<Event> master;
    std::optional<QString> oldRule;
    SyncState oldSyncState = SyncState::synced;
    Date oldLastModified;
    // The claimed "update" row that sends the trimmed master.
    std::optional<ClaimedChange> masterUpdate;
    // Claimed "delete" rows of exceptions, by their Google id.
    std::map<QString, ClaimedChange> deletions;

    // The replay of an "update" row that journals the end of a series (its
    // payload names the series and the cut), finished from Google alone.
    static QCoro::Task<void> replay(CalendarRepository* repository, PendingChange change);
};

}  // namespace orvu
