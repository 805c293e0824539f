#pragma once

#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContext;

// The operations on the focus sessions of a store, over the caller's context.
// None saves: the caller saves once after its batch. Every operation runs on
// the context's thread.
//
// A tombstone (a row whose `isTombstone` is set) is final: no local or remote
// operation changes it back or alters its values, and only
// dropForeignSessions() removes rows.
//
// Failures: an operation that writes (upsert, clearHistory and the remote
// operations) lets a failed fetch of the store propagate (PersistenceError)
// and changes nothing in the context, so a look-up that failed never becomes
// a second row of a name. The reads (row, records, liveOwnRecords,
// liveRecordNames) give an empty result for a failed fetch and log the
// failure as one warning.
class FocusSessionStore {
public:
    // What applyRemote() did with a fetched copy.
    enum class RemoteOutcome {
        inserted,
        updated,
        unchanged,
        deleteRemote,  // the session is deleted here: the caller deletes the remote record
    };

    // Inserts a row for a new name, applies the record to a live row, leaves a
    // tombstone as it is; returns the row.
    static std::shared_ptr<FocusSession> upsert(const FocusSessionRecord& record, ModelContext& context);
    // The same for a batch, as if each record were upserted in turn (a name
    // given twice ends with its last live values), with one look-up for all
    // names: a context holding many unsaved rows tests each of them once per
    // fetch. Returns the rows in the records' order.
    static std::vector<std::shared_ptr<FocusSession>> upsert(const std::vector<FocusSessionRecord>& records,
                                                             ModelContext& context);
    // The row of exactly this name (case-sensitive), live or not.
    static std::shared_ptr<FocusSession> row(const QString& recordName, ModelContext& context);
    // The live sessions with endDate >= start and startDate < end, earliest
    // start first (equal starts in store order), as they are counted: a row
    // beyond one session is left out and negative counts read as 0
    // (FocusSessionRecord::bounded).
    static std::vector<FocusSessionRecord> records(const GregorianCalendar::DateInterval& overlapping,
                                                   ModelContext& context);
    // Turns every live row, of every device, into a tombstone modified at
    // `clearedAt`; returns how many.
    static qint64 clearHistory(ModelContext& context, Date clearedAt);

    // Merges a copy fetched from another device. A tombstone here answers
    // deleteRemote; a live row takes the remote copy when
    // FocusSessionMerge::remoteWins() says so, keeping its task and block
    // identifiers and its plain calendar identifier when the remote one is
    // that identifier's opaque key. With no row, a copy modified at or before
    // `clearedAt` answers deleteRemote; any other is inserted.
    static RemoteOutcome applyRemote(const FocusSessionRecord& remote, std::optional<Date> clearedAt,
                                     ModelContext& context);
    // The same for many copies, in order, with one look-up for a few hundred
    // names: the outcomes are those of applying each in turn (a name twice
    // merges its second copy into the first). Throws as a look-up does,
    // before anything is merged.
    static std::vector<RemoteOutcome> applyRemote(const std::vector<FocusSessionRecord>& remotes,
                                                  std::optional<Date> clearedAt, ModelContext& context);
    // Turns the live row of the name into a tombstone modified `at`; false
    // when there is none (no row, or a tombstone already).
    static bool applyRemoteDeletion(const QString& recordName, Date at, ModelContext& context);
    // Deletes every row (tombstones too) recorded by another device; returns
    // how many.
    static qint64 dropForeignSessions(const QString& ownDeviceID, ModelContext& context);
    // The live sessions recorded by this device, in store order.
    static std::vector<FocusSessionRecord> liveOwnRecords(const QString& ownDeviceID, ModelContext& context);
    // The names of every live session, in store order.
    static QStringList liveRecordNames(ModelContext& context);
};

}  // namespace orvu
