#pragma once

#include <QtCore/QString>
#include <map>
#include <memory>
#include <optional>

#include "OrvuSync/CalendarRepository.h"

namespace orvu {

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
