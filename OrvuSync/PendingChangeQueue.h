#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/PendingEventFields.h"

namespace orvu {

class Clock;
class Event;
class ModelContext;
class PendingChangeQueueClaims;
class PendingSyncMutation;

// A plain copy of one pending-change row, safe to hand across threads.
struct PendingChange {
    QString id;
    QString calendarID;
    QString accountEmail;
    QString eventID;
    QString operation;
    PendingMutationPayload payload;
    std::optional<QString> baseETag;
    QString state;
    qint64 retryCount = 0;
    Date createdAt;
    Date updatedAt;
    // An "update" that knows what the user changed; nullopt: the whole event.
    std::optional<PendingEventFields> changedFields;

    static PendingChange of(const PendingSyncMutation& row);
    bool operator==(const PendingChange&) const = default;
};

// A claimed row as its sender gets it: marked "inFlight" and saved, with the
// version (updatedAt) that the sender's answer must still find.
struct PendingChangeSend {
    PendingChange change;
    Date version;
};

// What a failed send left behind.
struct PendingChangeFailure {
    // False when the row was gone or had been recorded again meanwhile:
    // nothing was written.
    bool requeued = false;
    qint64 retryCount = 0;
    Date nextAttemptAt;
    // True exactly once per row: when this failure ended its
    // kFailureNoticeAttempt-th attempt. The caller posts one notice then.
    bool noticeDue = false;
};

// The durable outbox of event changes waiting for Google: the
// PendingSyncMutation rows, recorded in the save of the local change they
// belong to, sent by senders that claim them, removed once Google accepted
// them, and retried with back-off when a send failed. A row is never dropped
// because it keeps failing. The same table holds the task writes of
// PendingTaskChanges ("taskPatch", "taskDelete"), which their own sender
// sends; a replay pass hands them to it.
//
// Rows: one per event id, account and operation ("create", "update", "rsvp",
// "delete"); recording that combination again replaces its payload in place
// and gives it a new version, so an answer still on its way for the older
// version is dropped by completeIfUnchanged/failIfUnchanged. A version
// (updatedAt) is the clock's time; recording again, and re-keying a row that
// is not on its way, move it one millisecond past the row's previous version
// when the clock has not moved since, so a sender's version never survives a
// newer change. Re-keying leaves the version of a row on its way as it is:
// its sender sends under the new id, and its answer completes the row. A
// claim and a failure stamp the clock's time: the claim is exclusive, so no
// other sender holds a version of the row then. A sender therefore releases
// its claim only after its last write.
//
// Back-off: a row that failed n times (retryCount n >= 1) is due for replay
// retryDelay(n) after its updatedAt: 1 min, 2, 4, ... doubling up to 60 min;
// a row that never failed is due at once.
//
// Every operation works in the context it is given on that context's thread;
// time comes only from the clock given. Operations that save open their own
// write transaction around their read-then-write (so a record of another
// context cannot slip between the version check and the write): do not call
// them inside one. record(), recordCreate() and rekey() do not save: the
// caller saves them with its local change.
//
// Failure: a fetch or save error is thrown unchanged after the context was
// rolled back, so nothing of the failed operation (nor anything else unsaved
// in the context) is written later by accident; a claim taken by the failing
// call is released.
//
//   record(context, event, account, "update", payload, clock); context.save();
//   if (auto send = claim(context, claims, rowID, clock)) {
//       ... call Google ...
//       completeIfUnchanged(context, send->change.id, send->version, [&] { markSynced(); });
//       claims.release(send->change.id);
//   }
class PendingChangeQueue {
public:
    PendingChangeQueue() = delete;

    static constexpr const char* kCreate = "create";
    static constexpr const char* kUpdate = "update";
    static constexpr const char* kRsvp = "rsvp";
    static constexpr const char* kDelete = "delete";
    static constexpr const char* kQueued = "queued";
    static constexpr const char* kInFlight = "inFlight";

    static constexpr qint64 kFailureNoticeAttempt = 8;
    static constexpr std::chrono::minutes kFirstRetryDelay{1};
    static constexpr std::chrono::minutes kLongestRetryDelay{60};

    // The wait after the row's last failure before it is due again.
    static std::chrono::seconds retryDelay(qint64 retryCount);
    static Date nextAttemptAt(qint64 retryCount, Date updatedAt);
    // Whether a pass sends a row now: it is due, or `backOffWaivedThrough`
    // is given and the row's last change (its last failure or recording)
    // came no later than that instant. A send the user, a launch or the
    // network's return asks for waives the back-off of everything queued
    // until then, since those failures say nothing of the connection now;
    // a row that fails again afterwards waits out its back-off.
    static bool isSendable(qint64 retryCount, Date updatedAt, Date now,
                           std::optional<Date> backOffWaivedThrough);

    // Inserts or updates the row of (event id, account, operation): calendar
    // id, payload and base etag from the event and the payload, state
    // "inFlight" (its recorder sends it at once), a new version. A new row
    // starts with retryCount 0 and createdAt = its version; an existing row
    // keeps id, createdAt and retryCount. An "update" without an organizer
    // calendar takes the event's guest-edit organizer calendar. Not saved.
    // A payload that cannot be encoded exactly throws json::EncodeError
    // (after the rollback): the change is not recorded at all.
    //
    // `changedFields` say what the user changed: they join the fields of the
    // row's earlier unsent edits (a later value wins). A recording without
    // them (or with none), or a row that already sends the whole event,
    // leaves the row sending the whole event.
    static std::shared_ptr<PendingSyncMutation> record(
        ModelContext& context, const Event& event, const QString& accountEmail, const QString& operation,
        PendingMutationPayload payload, const Clock& clock,
        const std::optional<PendingEventFields>& changedFields = std::nullopt);
    // One recording of recordAll(): the event, its account and its payload.
    struct Recording {
        const Event* event = nullptr;
        QString accountEmail;
        PendingMutationPayload payload;
        std::optional<PendingEventFields> changedFields;
    };
    // record() of every recording in turn, with one read of the events'
    // existing rows of `operation` in place of one read each. The rows come
    // back in the recordings' order. A payload that cannot be encoded throws
    // json::EncodeError after the rollback: none of them is recorded.
    static std::vector<std::shared_ptr<PendingSyncMutation>> recordAll(ModelContext& context,
                                                                       const QString& operation,
                                                                       std::vector<Recording> recordings,
                                                                       const Clock& clock);
    // The "create" form: version 1 with the given private properties.
    static std::shared_ptr<PendingSyncMutation> recordCreate(
        ModelContext& context, const Event& event, const QString& accountEmail,
        const std::optional<QMap<QString, QString>>& privateProperties, const Clock& clock);

    // Look-ups by row id below take an optional `known`: the claims object
    // whose remembered row keys (rememberRowKey) find a row without a search.
    // With or without it the answer is the same.
    static std::optional<PendingChange> find(ModelContext& context, const QString& rowID,
                                             const PendingChangeQueueClaims* known = nullptr);
    // The row itself, unsaved changes included; null when gone. Remembers
    // where it lives in `known`.
    static std::shared_ptr<PendingSyncMutation> row(ModelContext& context, const QString& rowID,
                                                    const PendingChangeQueueClaims& known);

    // The rows a replay pass sends now, oldest createdAt first (rows of equal
    // createdAt in store order): "queued" or "inFlight", not claimed, and due.
    // Remembers where each of them lives in `claims`.
    static std::vector<PendingChange> dueChanges(ModelContext& context,
                                                 const PendingChangeQueueClaims& claims, const Clock& clock);
    // The same rows as dueChanges(), in the same order, as the context's
    // records: a pass that holds them finds each again without a read of
    // the store while nothing else wrote it. With `backOffWaivedThrough`,
    // the rows isSendable() takes for it count as due too.
    static std::vector<std::shared_ptr<PendingSyncMutation>> dueRows(
        ModelContext& context, const PendingChangeQueueClaims& claims, const Clock& clock,
        std::optional<Date> backOffWaivedThrough = std::nullopt);
    // The ids of the rows dueRows() gives, in the same order, read without
    // making their records: a pass over many rows makes them a few at a time
    // (rows()) rather than all at once.
    static std::vector<QString> dueRowIDs(ModelContext& context, const PendingChangeQueueClaims& claims,
                                          const Clock& clock,
                                          std::optional<Date> backOffWaivedThrough = std::nullopt);
    // The rows waiting for Google: queued, not being sent (their last send
    // failed, or none has been made yet).
    static qint64 waitingCount(ModelContext& context);
    // The rows of `rowIDs` as the context's records, in that order, with one
    // read of the store; null for a row that is gone. Remembers where each
    // lives in `claims`.
    static std::vector<std::shared_ptr<PendingSyncMutation>> rows(ModelContext& context,
                                                                  const std::vector<QString>& rowIDs,
                                                                  const PendingChangeQueueClaims& claims);

    // Claims the row for one sender, marks it "inFlight" with a new version
    // and saves. nullopt when another sender holds it, or when the row is
    // gone (the claim is not kept then). First sends and replays alike.
    // `admit`, when given, runs inside the claim's write transaction with the
    // row as stored, before anything is written: false leaves the row as it
    // is and claims nothing. It may read the context, not save it.
    static std::optional<PendingChangeSend> claim(
        ModelContext& context, PendingChangeQueueClaims& claims, const QString& rowID, const Clock& clock,
        const std::function<bool(const PendingSyncMutation&)>& admit = {});

    // The row a sender holds the claim of, as it stands now, with its
    // present version for the sender's answer: for a sender that waited
    // before it sends, while recordings of the same change joined the row.
    // Nothing is written. nullopt when the row is gone.
    static std::optional<PendingChangeSend> current(ModelContext& context, const QString& rowID,
                                                    const PendingChangeQueueClaims& claims);

    // Whether the row still exists at exactly that version.
    static bool isUnchanged(ModelContext& context, const QString& rowID, Date version,
                            const PendingChangeQueueClaims* known = nullptr);

    // Google accepted the send (or refused it for good): when the row is
    // unchanged, runs `alongside` (the caller's changes for the same save),
    // deletes the row and saves, all in one transaction; true then. False,
    // and nothing written, when the row is gone or was recorded again.
    static bool completeIfUnchanged(ModelContext& context, const QString& rowID, Date version,
                                    const std::function<void()>& alongside = {},
                                    const PendingChangeQueueClaims* known = nullptr);

    // The send failed and may be retried: when the row is unchanged, state
    // "queued", retryCount + 1 and a new version, then `alongside`, saved in
    // one transaction. The row is kept whatever its count.
    static PendingChangeFailure failIfUnchanged(ModelContext& context, const QString& rowID, Date version,
                                                const Clock& clock,
                                                const std::function<void()>& alongside = {},
                                                const PendingChangeQueueClaims* known = nullptr);

    // Re-points the rows of an event whose id changed (a temporary event that
    // received its Google id, an event found in the calendar Google moved it
    // to), each queued one with a new version and no failed attempts (its
    // failures came from the old id, which no send could reach), so it is due
    // at once; one on its way keeps its version (its sender sends under the
    // new id). "create" rows keep the old
    // id, as their own sender removes them. A row of the same account and
    // operation that the new id holds already (the rows of a copy of the
    // event that a merge stored) joins the re-pointed one: the fields both
    // say changed go together, and one row is left. Not saved.
    static void rekey(ModelContext& context, const QString& fromEventID, const QString& toEventID,
                      const Clock& clock);

    // Puts back to "queued" every "inFlight" row that no sender of this
    // process holds (left by a quit or crash mid-send), count and versions
    // unchanged, and saves; returns how many. Safe while senders run.
    static int releaseInterruptedSends(ModelContext& context, const PendingChangeQueueClaims& claims);
};

}  // namespace orvu
