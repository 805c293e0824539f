/*
 * Carries queued changes from being recorded to being settled with Google. Rows are recorded in
 * PendingChangeQueue, a replay lists the due ones and hands each to the sender for its operation,
 * and that sender claims the row, makes its request, then completes or requeues it through the
 * methods here. Rate limits met while requeuing are kept per account in m_replayHolds, which
 * replays consult and the drain loop sleeps on. After a simulated crash m_crashed makes the
 * claiming, saving and replaying steps return early. The loops that send hold a lifetime watch and
 * ask it after an await before they touch the repository again.
 */
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/RetryPolicy.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/PendingEventFields.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

// Runs one queue operation that does its own saving, and announces the change once it returned
// without throwing. False stands for a simulated crash as well as a failed save, so a caller that
// treats the two differently has to look at m_crashed too, as completePendingMutation does.
template <typename Fn>
bool CalendarRepository::queueSave(Fn&& save) {
    if (m_crashed) return false;
    try {
        save();
    } catch (const std::exception& error) {
        // The queue has rolled the context back already.
        setLastSyncError(AppError::sync(QString::fromLatin1(kSaveFailedMessage)));
        qCCritical(writes::log()) << "Pending change save failed" << error.what();
        return false;
    }
    m_store->publish(StoreChange::Reason::localMutation);
    notifyDataChanged(RefreshSource::localMutation);
    return true;
}

// Null means the change was not recorded and the sync error is already set; the caller should stop
// there instead of going on to save and send. Nothing is announced here: that is left to the save
// the caller makes afterwards, as respondToSingleEvent does with saveChanges().
std::shared_ptr<PendingSyncMutation> CalendarRepository::recordPendingMutation(
    const Event& event, const QString& accountEmail, const QString& operation, PendingMutationPayload payload,
    const std::optional<PendingEventFields>& changedFields) {
    try {
        return PendingChangeQueue::record(*m_modelContext, event, accountEmail, operation, std::move(payload),
                                          *m_clock, changedFields);
    } catch (const std::exception& error) {
        setLastSyncError(AppError::sync(QString::fromLatin1(kSaveFailedMessage)));
        qCCritical(writes::log()) << "Pending change could not be recorded" << error.what();
        return nullptr;
    }
}

// Both options travel in the payload, so they are stored with the row and are still known when the
// create is replayed long after this call.
std::shared_ptr<PendingSyncMutation> CalendarRepository::recordPendingCreate(
    const Event& event, const QString& accountEmail,
    const std::optional<QMap<QString, QString>>& privateProperties,
    const std::optional<QString>& sendUpdates) {
    PendingMutationPayload payload;
    payload.privateProperties = privateProperties;
    payload.sendUpdates = sendUpdates;
    return recordPendingMutation(event, accountEmail, QString::fromLatin1(PendingChangeQueue::kCreate),
                                 std::move(payload));
}

// Takes the whole batch in one call under one operation. When that throws, the result is an empty
// list, not the rows handled up to then.
std::vector<std::shared_ptr<PendingSyncMutation>> CalendarRepository::recordPendingMutations(
    const QString& operation, std::vector<PendingChangeQueue::Recording> recordings) {
    try {
        return PendingChangeQueue::recordAll(*m_modelContext, operation, std::move(recordings), *m_clock);
    } catch (const std::exception& error) {
        setLastSyncError(AppError::sync(QString::fromLatin1(kSaveFailedMessage)));
        qCCritical(writes::log()) << "Pending changes could not be recorded" << error.what();
        return {};
    }
}

// A read that fails looks the same as a row that is gone: both give null, and the replays here
// skip the row for now. Since nothing is written, a row that does exist stays queued for a later
// pass.
std::shared_ptr<PendingSyncMutation> CalendarRepository::pendingMutation(const QString& rowID) {
    try {
        return PendingChangeQueue::row(*m_modelContext, rowID, *m_pendingMutationClaims);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A sender calls this before its request and holds the result until the row is settled. No value
// covers a crash, a failed save and a row the queue would not hand over; in each case nothing may
// be sent. The returned claim holds the claims registry along with the change as the queue read
// it.
std::optional<CalendarRepository::ClaimedChange> CalendarRepository::beginPendingMutation(
    const QString& rowID, const std::function<bool(const PendingSyncMutation&)>& admit) {
    if (m_crashed) return std::nullopt;
    // A claim changes only the row's state and version, which nothing shown
    // reads: its save is not announced.
    std::optional<PendingChangeSend> send;
    try {
        send = PendingChangeQueue::claim(*m_modelContext, *m_pendingMutationClaims, rowID, *m_clock, admit);
    } catch (const std::exception& error) {
        // The queue has rolled the context back already.
        setLastSyncError(AppError::sync(QString::fromLatin1(kSaveFailedMessage)));
        qCCritical(writes::log()) << "Pending change save failed" << error.what();
        return std::nullopt;
    }
    if (!send) return std::nullopt;
    return ClaimedChange(m_pendingMutationClaims, std::move(*send));
}

// A failed read answers false, the cautious side: the caller then treats the row as changed since
// `version` and does not rely on its older copy.
bool CalendarRepository::isPendingMutationUnchanged(const QString& rowID, Date version) {
    try {
        return PendingChangeQueue::isUnchanged(*m_modelContext, rowID, version,
                                               m_pendingMutationClaims.get());
    } catch (const std::exception&) {
        return false;
    }
}

// Brings a claim already held up to date with the row as it stands now. On false the claim keeps
// the change it had, because take() is reached only after a successful read that found the row.
bool CalendarRepository::retakePendingMutation(ClaimedChange& claimed) {
    std::optional<PendingChangeSend> current;
    try {
        current = PendingChangeQueue::current(*m_modelContext, claimed.id(), *m_pendingMutationClaims);
    } catch (const std::exception& error) {
        qCWarning(writes::log()) << "Pending change could not be read" << error.what();
        return false;
    }
    if (!current) return false;
    claimed.take(std::move(*current));
    return true;
}

// Settles a send that needs no repeat. `alongside` is passed into the queue's own operation, so
// the edits to the event belong to the same step as the completion. True needs two things: the
// save held, and the row still had the claimed version. If the user edited the row while the
// request ran, the result is false although the save went through, and callers then leave out
// their follow-up work.
bool CalendarRepository::completePendingMutation(const ClaimedChange& claimed,
                                                 const std::function<void()>& alongside) {
    // Set from inside the lambda because queueSave tells whether the save held, not whether the
    // row still matched.
    bool completed = false;
    const bool saved = queueSave([&] {
        completed = PendingChangeQueue::completeIfUnchanged(*m_modelContext, claimed.id(), claimed.version(),
                                                            alongside, m_pendingMutationClaims.get());
    });
    if (!saved && !m_crashed) {
        // Google's answer could not be kept: the row waits for its next send
        // with one more failed attempt, backing off like any failed send,
        // rather than being left on its way.
        queueSave([&] {
            PendingChangeQueue::failIfUnchanged(*m_modelContext, claimed.id(), claimed.version(), *m_clock,
                                                {}, m_pendingMutationClaims.get());
        });
    }
    return saved && completed;
}

// Books a failed send on the row and draws two consequences from it: a hold for the whole account
// when Google limited the rate, and a notice to the user when the queue says one is due. `error`
// may be null; then no hold is set.
PendingChangeFailure CalendarRepository::requeuePendingMutation(const ClaimedChange& claimed,
                                                                const std::function<void()>& alongside,
                                                                std::exception_ptr error) {
    PendingChangeFailure failure;
    queueSave([&] {
        failure = PendingChangeQueue::failIfUnchanged(*m_modelContext, claimed.id(), claimed.version(),
                                                      *m_clock, alongside, m_pendingMutationClaims.get());
    });
    if (failure.requeued && error && RetryPolicy::rateLimit().matches(error)) {
        // Google's limit is the account's, not the row's: its other rows
        // would meet it too.
        Date& until = m_replayHolds[AccountRateLimiter::accountKey(claimed.change().accountEmail)];
        // A hold can move later but not earlier: if it stands at 12:05 and this row's next attempt
        // is due at 12:03, it stays at 12:05.
        until = std::max(until, failure.nextAttemptAt);
        qCWarning(writes::log()) << "Google rate-limited an account's changes; replays wait"
                                 << until.secondsSince(m_clock->now()) << "s";
    }
    if (failure.noticeDue) {
        // The event may be gone or untitled by now, and the notice then speaks of "A change". With
        // a retryCount of 5 it reads: A change could not be sent to Google after 5 attempts. Orvu
        // keeps trying.
        const std::shared_ptr<Event> event =
            writes::firstStored<Event>(*m_modelContext, Predicate::field("id") == claimed.change().eventID);
        const QString title = event ? event->title() : QString();
        postEventActionFailure(title,
                               QStringLiteral("%1 could not be sent to Google after %2 attempts. "
                                              "Orvu keeps trying.")
                                   .arg(title.isEmpty() ? QStringLiteral("A change") : writes::quoted(title))
                                   .arg(failure.retryCount));
    }
    return failure;
}

// Has no catch, unlike the recording methods: a throw cuts the adoption of the new id short
// instead of letting it carry on with rows still filed under the old one.
void CalendarRepository::rekeyPendingMutations(const QString& fromEventID, const QString& toEventID) {
    PendingChangeQueue::rekey(*m_modelContext, fromEventID, toEventID, *m_clock);
}

// Merges a second stored row for the same event into `event` and removes that row. It has to run
// while `event` still has its temporary id, because the two queries for waiting updates tell the
// event's rows from the copy's by that difference.
void CalendarRepository::foldStoredCopy(Event& event, const QString& rowID) {
    std::shared_ptr<Event> copy;
    // The pointer comparison keeps the event from being taken for its own copy and removed.
    for (const auto& stored : m_modelContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == rowID}))
        if (stored.get() != &event && !stored->isDeleted()) copy = stored;
    if (!copy) return;
    // Edits made to the copy and not sent yet stay the user's: they come
    // over, unless an edit of the event itself named the field later.
    std::optional<Date> ownEditAt;
    std::optional<PendingEventFields> ownFields;
    for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(FetchDescriptor{
             Predicate::field("eventID") == event.id() &&
             Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kUpdate)})) {
        ownEditAt = row->updatedAt();
        ownFields = PendingEventFields::fromJsonText(row->changedFieldsJSON());
    }
    for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(FetchDescriptor{
             Predicate::field("eventID") == rowID &&
             Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kUpdate)})) {
        std::optional<PendingEventFields> unsent = PendingEventFields::fromJsonText(row->changedFieldsJSON());
        // Without a readable set of changed fields there is nothing to carry over from this row.
        if (!unsent) continue;
        // Settles fields both sides edited. Say the copy's title and location were edited at 10:00
        // and the event's title at 10:05: the title is taken out of `unsent`, and the location
        // still comes over. If the copy's edit is as late or later, all its fields are applied.
        if (ownEditAt && ownFields && row->updatedAt() < *ownEditAt)
            for (const QString& name : ownFields->names()) unsent->values.remove(name);
        unsent->applyTo(event);
    }
    qCWarning(writes::log())
        << "The store held Google's copy of a new event already; the copy joins its event";
    // Frees the id, which the event takes right after this returns. The copy's queue rows are left
    // alone: they name rowID already, so from then on they belong to the event.
    m_modelContext->remove(copy);
}

// Turns a locally created event into the stored form of the one Google inserted. The order
// matters: the temporary id is kept before setId replaces it, since queue rows and focus links are
// still filed under it, and the fold comes before the event takes its new id.
void CalendarRepository::adoptInsertedGoogleEvent(const GoogleEvent& googleEvent, Event& event) {
    static const ConferenceLinkPattern links;
    const QString temporaryID = event.id();
    const QString rowID = Event::compoundID(event.calendarID(), googleEvent.id);
    // A copy stored under Google's id meanwhile (a fetch met the event
    // before this answer) is the same event: one row is left, not a refused save.
    if (rowID != temporaryID) foldStoredCopy(event, rowID);
    event.setGoogleEventID(googleEvent.id);
    event.setId(rowID);
    rekeyPendingMutations(temporaryID, event.id());
    FocusLinkStore::moveLinks(temporaryID, event.id(), *m_modelContext);
    event.hydrateGoogleEventTypeMetadata(googleEvent);
    event.setEtag(googleEvent.etag);
    event.setRecurrenceLines(googleEvent.recurrence);
    event.setOriginalStartTime(googleEvent.originalStartTime);
    // Link, name and guests replace the local values when the answer yields some, and otherwise
    // stay. Etag, recurrence, original start time and reminders are taken over as answered, even
    // when that empties them.
    if (auto link = conferenceLink(googleEvent, links)) event.setConferenceLink(link);
    if (auto name = conferenceName(googleEvent, links)) event.setConferenceName(name);
    event.setReminderMinutesJSON(reminderMinutesJSON(googleEvent));
    if (auto attendees = attendeesJSON(googleEvent)) {
        event.setAttendeesJSON(attendees);
        event.setNeedsActionAttendeeEmailsJSON(needsActionAttendeeEmailsJSON(googleEvent));
    }
}

// Call it after the new etag is set on the event, with the old one read beforehand: the old value
// comes in as `replaced`, the new one is read from the event here.
void CalendarRepository::noteAnsweredCopy(const Event& event, const std::optional<QString>& replaced) {
    m_syncActor->supersededCopies()->note(event.id(), replaced, event.etag());
}

// A failure is logged without setting a sync error, as replayPass releases such rows again at the
// start of its next pass. Observers are told when at least one row was released.
void CalendarRepository::releaseInterruptedSends() {
    if (m_crashed) return;
    int released = 0;
    try {
        released = PendingChangeQueue::releaseInterruptedSends(*m_modelContext, *m_pendingMutationClaims);
    } catch (const std::exception& error) {
        qCWarning(writes::log()) << "Pending changes left on their way could not be released" << error.what();
        return;
    }
    if (released == 0) return;
    m_store->publish(StoreChange::Reason::localMutation);
    notifyDataChanged(RefreshSource::localMutation);
}

// A failed read counts as zero, so a zero is not proof of an empty queue.
qint64 CalendarRepository::waitingChangeCount() {
    try {
        return PendingChangeQueue::waitingCount(*m_modelContext);
    } catch (const std::exception&) {
        return 0;
    }
}

// Matches a row of any operation and in any state, including one whose send is under way.
bool CalendarRepository::hasPendingChanges(const QString& eventID) {
    return writes::firstStored<PendingSyncMutation>(*m_modelContext,
                                                    Predicate::field("eventID") == eventID) != nullptr;
}

bool CalendarRepository::isCreateQueued(const QString& eventID) {
    return writes::firstStored<PendingSyncMutation>(
               *m_modelContext, Predicate::field("eventID") == eventID &&
                                    Predicate::field("operation") ==
                                        QString::fromLatin1(PendingChangeQueue::kCreate)) != nullptr;
}

// A hold ends at its own time: one until 12:05 still applies at 12:04:59 and no longer at
// 12:05:00. Ended holds stay in the map and are passed over here. The lookup has to go through
// accountKey, because the hold was filed under that key.
std::optional<Date> CalendarRepository::replayHeldUntil(const QString& accountEmail) const {
    const auto hold = m_replayHolds.constFind(AccountRateLimiter::accountKey(accountEmail));
    if (hold == m_replayHolds.constEnd() || !(m_clock->now() < *hold)) return std::nullopt;
    return *hold;
}

// Drops the pass's answer about remaining rows. Without maxSends the number of sends is not
// capped.
QCoro::Task<void> CalendarRepository::replayPendingMutations(CancellationToken cancellation,
                                                             std::optional<Date> backOffWaivedThrough,
                                                             std::optional<size_t> maxSends) {
    auto pass = replayPass(std::move(cancellation), backOffWaivedThrough, maxSends);
    co_await std::move(pass);
}

// True asks the caller to come back for more. With a share of 3 and 5 sendable rows, the fourth
// turn finds the share full and returns true; with 3 rows the loop ends first and the result is
// false.
QCoro::Task<bool> CalendarRepository::replayPendingMutationShare(CancellationToken cancellation,
                                                                 std::optional<Date> backOffWaivedThrough,
                                                                 size_t share) {
    auto pass = replayPass(std::move(cancellation), backOffWaivedThrough, share);
    co_return co_await std::move(pass);
}

// Sends rows one after another, awaiting each before the next begins. False covers a finished pass
// as well as a cancelled, crashed or unreadable one, so it does not say that the queue is empty.
QCoro::Task<bool> CalendarRepository::replayPass(CancellationToken cancellation,
                                                 std::optional<Date> backOffWaivedThrough,
                                                 std::optional<size_t> maxSends) {
    if (m_crashed) co_return false;
    // The due rows are listed by id; their records are made a chunk at a
    // time as the pass comes to them (a long queue, an import's, never makes
    // thousands of records at once on the main thread) and held until each
    // row's turn. A listed record is this context's own, so what this
    // repository recorded since (an edit folded into the row, a trim that
    // made an update the end of a series) is in it, and its operation never
    // changes. Its turn dispatches on it without reading the store again:
    // the claim reads the row afresh inside its write transaction, so a row
    // another connection removed meanwhile is not sent, and one it changed
    // is sent as it stands then (an update that became a trim is handed to
    // the trim's replay when claimed).
    constexpr size_t kListedChunk = 200;
    // The list of ids is fixed at the start; a row recorded while the pass is running waits for a
    // later one.
    std::vector<QString> due;
    std::vector<std::shared_ptr<PendingSyncMutation>> listed;
    try {
        // Sends a crash left "inFlight" are no one's now: they replay like queued ones.
        PendingChangeQueue::releaseInterruptedSends(*m_modelContext, *m_pendingMutationClaims);
        due = PendingChangeQueue::dueRowIDs(*m_modelContext, *m_pendingMutationClaims, *m_clock,
                                            backOffWaivedThrough);
    } catch (const std::exception& error) {
        qCWarning(writes::log()) << "Pending changes could not be read" << error.what();
        co_return false;
    }
    const Lifetime::Watch alive = m_lifetime.watch();
    size_t sends = 0;
    for (size_t turn = 0; turn < due.size(); ++turn) {
        // Asked on each turn because the previous one may have suspended for a whole request.
        // `alive` comes first: m_crashed is a member and must not be read once the repository is
        // gone.
        if (!alive || cancellation.isCancelled() || m_crashed) co_return false;
        // The share is full: the rows not come to wait for the next pass.
        if (maxSends && sends == *maxSends) co_return true;
        const QString& rowID = due[turn];
        // With 450 due rows, chunks are loaded at turns 0, 200 and 400, the last one with 50 ids.
        // This stands ahead of the skips below, so a skipped row cannot keep its chunk from
        // loading.
        if (turn % kListedChunk == 0) {
            const std::vector<QString> chunk(
                due.begin() + qsizetype(turn),
                due.begin() + qsizetype(std::min(due.size(), turn + kListedChunk)));
            try {
                listed = PendingChangeQueue::rows(*m_modelContext, chunk, *m_pendingMutationClaims);
            } catch (const std::exception& error) {
                qCWarning(writes::log()) << "Pending changes could not be read" << error.what();
                co_return false;
            }
        }
        // Moved out so that the pass lets go of each record after its turn. The index relies on
        // rows() giving one slot per id in the order asked, with null for a row it did not find.
        std::shared_ptr<PendingSyncMutation> row = std::move(listed[turn % kListedChunk]);
        // A record that is missing, deleted or no longer in this context is looked up once more by
        // id; if that finds nothing, the row is skipped.
        if (!row || row->isDeleted() || row->modelContext() != m_modelContext.get())
            row = pendingMutation(rowID);
        if (!row) continue;
        const PendingChange change = PendingChange::of(*row);
        // An account's hold stops its calendar changes, while task changes go ahead. A row skipped
        // here or below does not count towards the share.
        if (!PendingTaskChanges::isTaskOperation(change.operation) && replayHeldUntil(change.accountEmail))
            continue;
        // A row that failed again since the pass listed it (a send of its
        // event's rows after its create went, say) waits out its back-off.
        if (!PendingChangeQueue::isSendable(change.retryCount, change.updatedAt, m_clock->now(),
                                            backOffWaivedThrough))
            continue;
        // Counted before the outcome is known, so rows that fail use up the share too.
        ++sends;
        auto send = replayRow(change, rowID);
        co_await std::move(send);
    }
    co_return false;
}

// An operation that none of the branches knows sends nothing and leaves its row as it is.
QCoro::Task<void> CalendarRepository::replayRow(PendingChange change, QString rowID) {
    // Refers into `change`, which the branches move away. That holds because `operation` is not
    // read again once a branch has moved it.
    const QString& operation = change.operation;
    if (operation == QLatin1String(PendingChangeQueue::kCreate)) {
        auto send = replayPendingCreate(std::move(change));
        co_await std::move(send);
    } else if (operation == QLatin1String(PendingChangeQueue::kUpdate)) {
        auto send = replayPendingUpdate(std::move(change));
        co_await std::move(send);
    } else if (operation == QLatin1String(PendingChangeQueue::kRsvp)) {
        auto send = replayPendingResponse(std::move(change));
        co_await std::move(send);
    } else if (operation == QLatin1String(PendingChangeQueue::kDelete)) {
        auto send = replayPendingDeletion(std::move(change));
        co_await std::move(send);
    } else if (PendingTaskChanges::isTaskOperation(operation)) {
        auto send = m_taskChanges->send(rowID);
        co_await std::move(send);
    }
}

// Tries one row right away without the back-off check a pass makes; a hold on the account still
// stops a calendar change.
QCoro::Task<void> CalendarRepository::replayPendingMutation(QString rowID) {
    if (m_crashed) co_return;
    const std::shared_ptr<PendingSyncMutation> row = pendingMutation(rowID);
    if (!row) co_return;
    const PendingChange change = PendingChange::of(*row);
    if (!PendingTaskChanges::isTaskOperation(change.operation) && replayHeldUntil(change.accountEmail))
        co_return;
    auto send = replayRow(change, rowID);
    co_await std::move(send);
}

// Sends the rows of these events oldest first, so a create goes out ahead of the updates recorded
// after it. All row ids are collected before the first send, because a create that succeeds gives
// its event a new id and a query by the old one would then miss the rest.
QCoro::Task<void> CalendarRepository::replayPendingMutationsOf(QStringList eventIDs) {
    if (m_crashed || eventIDs.isEmpty()) co_return;
    std::vector<QString> rowIDs;
    try {
        QList<Value> keys;
        for (const QString& id : eventIDs) keys.append(Value(id));
        FetchDescriptor rows{.predicate = Predicate::field(QStringLiteral("eventID")).in(keys)};
        rows.sortBy = {SortDescriptor::forward(QStringLiteral("createdAt"))};
        for (const auto& values :
             m_modelContext->fetchValues<PendingSyncMutation>(rows, {QStringLiteral("id")}))
            rowIDs.push_back(values.front().toText());
    } catch (const std::exception& error) {
        qCWarning(writes::log()) << "Pending changes could not be read" << error.what();
        co_return;
    }
    const Lifetime::Watch alive = m_lifetime.watch();
    for (const QString& rowID : rowIDs) {
        if (!alive || m_crashed) co_return;
        auto send = replayPendingMutation(rowID);
        co_await std::move(send);
    }
}

// Sends share after share until nothing is due and no account is held. One drain runs at a time: a
// call made meanwhile sets m_drainAgain and returns, and the running loop makes another round for
// it.
QCoro::Task<void> CalendarRepository::drainPendingMutations() {
    if (m_draining) {
        m_drainAgain = true;
        co_return;
    }
    const Lifetime::Watch alive = m_lifetime.watch();
    // Clock and token are copied so that they can still be used after an await during which the
    // repository went away.
    const std::shared_ptr<Clock> clock = m_clock;
    const CancellationToken cancellation = m_drainCancellation;
    // Counted with the writes' own sends, so whoever waits for those waits for this.
    auto write = beginBackgroundWrite();
    m_draining = true;
    // Clears m_draining on every way out of the coroutine, a thrown exception included; otherwise
    // later calls would wait for a drain that has ended. The watch keeps it from writing to a
    // repository that is gone.
    struct Done {
        CalendarRepository* repository;
        Lifetime::Watch alive;
        ~Done() {
            if (alive) repository->m_draining = false;
        }
    } done{this, alive};
    while (true) {
        // Cleared before the share is sent, so that a request arriving during the sends is still
        // seen afterwards.
        m_drainAgain = false;
        bool moreDue = false;
        if (replayShareInCycle) {
            // The sync loop's cycle sends the share and then fetches.
            auto cycle = replayShareInCycle();
            moreDue = co_await std::move(cycle);
        } else {
            auto pass =
                replayPendingMutationShare(cancellation, std::nullopt, SyncManager::kReplaySendsPerCycle);
            moreDue = co_await std::move(pass);
        }
        if (!alive || cancellation.isCancelled() || m_crashed) co_return;
        if (moreDue) continue;
        // Finds the earliest hold still running. At 12:00, holds until 12:03 and 12:10 give 12:03,
        // a sleep of 180 seconds; the other one is met in a later round. Holds that have ended are
        // left out, or the wait would be negative.
        std::optional<Date> holdEnds;
        for (auto hold = m_replayHolds.cbegin(); hold != m_replayHolds.cend(); ++hold)
            if (clock->now() < hold.value() && (!holdEnds || hold.value() < *holdEnds))
                holdEnds = hold.value();
        if (!holdEnds) {
            if (m_drainAgain) continue;
            co_return;
        }
        try {
            const double seconds = holdEnds->secondsSince(clock->now());
            auto wait = clock->sleep(
                std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)),
                cancellation);
            co_await std::move(wait);
        } catch (const CancelledError&) {
            co_return;
        }
        if (!alive) co_return;
    }
}

// Lets a test stop the work at a named point, typically by simulating a crash there. Once crashed,
// further points stay silent.
void CalendarRepository::crashPoint(const char* point) {
    if (crashHookForTesting && !m_crashed) crashHookForTesting(QString::fromLatin1(point));
}

void CalendarRepository::simulateCrashForTesting() {
    m_crashed = true;
    m_sessionGate->store(true);
}

}  // namespace orvu
