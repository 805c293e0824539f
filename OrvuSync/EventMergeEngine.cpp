/*
 * Merges fetched Google events into the local store, one calendar at a time, for four kinds of
 * listing that share one path. The public methods differ in the mode and range they pass to
 * merge(), which splits the events into chunks and gives each chunk its own write transaction.
 * Within a chunk the stored rows are read first, then each event goes through mergeEvent, and the
 * last chunk also updates the sync checkpoint. The Run object carries the state that must outlast
 * a chunk, such as the ids seen and the temporary rows still open to matching. A failing chunk is
 * rolled back and the error passed on, while chunks before it stay saved.
 */
#include "OrvuSync/EventMergeEngine.h"

#include <QtCore/QHash>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/CalendarSyncCheckpointStore.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/EventMergeContext.h"
#include "OrvuSync/FocusLinkReconciliation.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/RecurringInstanceIdentity.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

// A row edited this recently is never removed as stale: the edit may not be
// on Google's list yet.
constexpr double kRecentEditSeconds = 30.0;

const QLoggingCategory& syncLog() {
    return log::category("CalendarSync");
}

bool isCancelled(const GoogleEvent& googleEvent) {
    return googleEvent.status == QStringLiteral("cancelled");
}

// Where a rule of the series ends on a date (UNTIL). A rule that ends after a
// count of occurrences says nothing about dates without expanding it, so it
// gives no end here.
std::optional<Date> ruleEnd(const GoogleEvent& master, const GregorianCalendar& calendar) {
    // Rules are read in order and the first one with an end date decides. Lines such as EXDATE are
    // skipped, and a rule like RRULE:FREQ=DAILY;COUNT=5 yields no end, so nothing is removed on
    // its account.
    if (!master.recurrence) return std::nullopt;
    for (const QString& line : *master.recurrence) {
        if (!line.trimmed().startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive)) continue;
        const RRuleHelpers::End end = RRuleHelpers::parseEnd(line, calendar);
        if (end.kind == RRuleHelpers::End::Kind::onDate) return end.date;
    }
    return std::nullopt;
}

// A row whose local version has not reached Google yet.
bool waitsForGoogle(const Event& row) {
    // A failed row counts only while its Google id is temporary, meaning its create never got
    // through. A failed edit of an event Google already knows does not count, so a cancellation
    // from Google still removes that row.
    const SyncState state = row.syncState();
    return state == SyncState::pending ||
           (state == SyncState::failed && Event::isTemporaryGoogleID(row.googleEventID()));
}

// The links are found through the row's id, so they go first, while the row is still there to give
// it.
void removeRow(const std::shared_ptr<Event>& row, ModelContext& context) {
    FocusLinkStore::deleteLinks(row->id(), context);
    context.remove(row);
}

Date addingDays(const GregorianCalendar& calendar, Date date, int days) {
    // Calendar days keep the time of day across a clock change. If the calendar gives no date,
    // fixed days of 86,400 seconds are used: -30 days becomes -2,592,000 seconds.
    return calendar.adding(CalendarComponent::Day, days, date).value_or(date.addingSeconds(days * 86'400.0));
}

QList<Value> textValues(const QStringList& texts) {
    QList<Value> values;
    values.reserve(texts.size());
    for (const QString& text : texts) values.append(text);
    return values;
}

std::optional<RecurringInstanceIdentity> identityOf(const GoogleEvent& googleEvent,
                                                    const QString& calendarID) {
    // Both the series id and the original start are needed. Single events and series masters lack
    // them and give no identity, so they are never looked up as occurrences.
    if (!googleEvent.recurringEventId || !googleEvent.originalStartTime) return std::nullopt;
    auto slot =
        recurringInstanceSlot(googleEvent.originalStartTime->date, googleEvent.originalStartTime->dateTime);
    if (!slot) return std::nullopt;
    return RecurringInstanceIdentity{calendarID, *googleEvent.recurringEventId, *slot};
}

}  // namespace

// The working state of one merge of one calendar.
struct EventMergeEngine::Run {
    Mode mode = Mode::fullList;
    QString calendarID;
    QString accountEmail;
    GregorianCalendar calendar = GregorianCalendar::current();
    GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    EventMergeContext merge;
    Date windowStart, windowEnd;        // the full list's removal window
    Date candidateStart, candidateEnd;  // where the full list looks for temporary twins
    std::optional<std::pair<Date, Date>> fetchedSpan;
    QSet<QString> seen;
    QSet<QString> mergedIDs;
    // Filled from the whole list before the first chunk. Filled chunk by chunk, it would let a
    // master in an early chunk remove an occurrence that is listed in a later one.
    QSet<QString> listedIDs;  // change page and history: the row ids of the events not cancelled
    // Temporary ids still open to matching, in store order; read on first need.
    std::optional<QStringList> openCandidates;
    QHash<RecurringInstanceIdentity, QString> identities;  // the row id of each occurrence
};

EventMergeEngine::EventMergeEngine(ModelContext& context, std::shared_ptr<UserDefaults> defaults,
                                   std::shared_ptr<Clock> clock, const ConferenceLinkPattern& links)
    : m_context(context), m_defaults(std::move(defaults)), m_clock(std::move(clock)), m_links(links) {}

EventMergeEngine::~EventMergeEngine() = default;

// The merge passes a plain pointer to this object into its context, so the shared pointer held
// here keeps it alive and must not be replaced while a merge runs. Null turns the check for
// superseded copies off.
void EventMergeEngine::setSupersededCopies(std::shared_ptr<const SupersededEventCopies> copies) {
    m_superseded = std::move(copies);
}

// The hook runs inside each chunk's transaction, after the stored rows were read and before the
// first event is merged.
void EventMergeEngine::setChunkReadHookForTesting(std::function<void()> hook) {
    m_chunkReadHook = std::move(hook);
}

void EventMergeEngine::applyFullEventList(const QList<GoogleEvent>& events,
                                          const std::optional<QString>& nextSyncToken,
                                          const QString& calendarID, const QString& accountEmail,
                                          bool resetRange) {
    merge(Mode::fullList, events, nextSyncToken, calendarID, accountEmail, resetRange, std::nullopt);
}

void EventMergeEngine::applyChangePage(const QList<GoogleEvent>& events,
                                       const std::optional<QString>& nextSyncToken, const QString& calendarID,
                                       const QString& accountEmail) {
    merge(Mode::changePage, events, nextSyncToken, calendarID, accountEmail, false, std::nullopt);
}

void EventMergeEngine::applyHistoryEvents(const QList<GoogleEvent>& events, const QString& calendarID,
                                          const QString& accountEmail, Date fetchedFrom, Date fetchedTo) {
    merge(Mode::history, events, std::nullopt, calendarID, accountEmail, false,
          std::pair{fetchedFrom, fetchedTo});
}

QSet<QString> EventMergeEngine::applyDateRangeEvents(const QList<GoogleEvent>& events,
                                                     const QString& calendarID, const QString& accountEmail,
                                                     Date from, Date to) {
    return merge(Mode::dateRange, events, std::nullopt, calendarID, accountEmail, false, std::pair{from, to});
}

// Shares the date range mode but passes no range, so the checkpoint's covered range is not widened
// by this listing.
QSet<QString> EventMergeEngine::applyCutListing(const QList<GoogleEvent>& events, const QString& calendarID,
                                                const QString& accountEmail) {
    return merge(Mode::dateRange, events, std::nullopt, calendarID, accountEmail, false, std::nullopt);
}

void EventMergeEngine::markFullHistoryLoaded(const QString& calendarID, const QString& accountEmail) {
    // The flag, the times and the generation change in one transaction; when any step throws, none
    // of them is kept.
    rollingBackOnFailure(m_context, [&] {
        m_context.writeTransaction([&] {
            auto checkpoint =
                CalendarSyncCheckpointStore::checkpoint(m_context, calendarID, accountEmail, *m_defaults);
            checkpoint->setFullHistoryLoadedAt(m_clock->now());
            checkpoint->setLastSuccessfulSyncAt(m_clock->now());
            checkpoint->setGeneration(checkpoint->generation() + 1);
            if (m_context.hasChanges()) m_context.save();
        });
    });
}

QSet<QString> EventMergeEngine::merge(Mode mode, const QList<GoogleEvent>& events,
                                      const std::optional<QString>& nextSyncToken, const QString& calendarID,
                                      const QString& accountEmail, bool resetRange,
                                      std::optional<std::pair<Date, Date>> fetchedSpan) {
    // Both checks come before any state is touched, so a bad call leaves store and context as they
    // were. A range whose start equals its end is accepted.
    if (calendarID.isEmpty()) throw std::invalid_argument("event merge: empty calendar id");
    if (fetchedSpan && fetchedSpan->second < fetchedSpan->first)
        throw std::invalid_argument("event merge: the fetched range ends before it starts");

    // Without autosave, the chunk's own save() at the end of its transaction decides when changes
    // are written, not a timer in the middle of a chunk.
    m_context.setAutosaveEnabled(false);
    Run run;
    run.mode = mode;
    run.calendarID = calendarID;
    run.accountEmail = accountEmail;
    run.fetchedSpan = fetchedSpan;
    // Read once, so the windows, the tombstones and the recent-edit limit of all chunks refer to
    // the same moment however long the merge takes.
    const Date now = m_clock->now();
    // Stale rows are removed from 30 days back to 60 days ahead, while temporary twins are sought
    // from 90 days back to 120 ahead. The wider search lets a local row still match when its event
    // lies outside the removal window.
    run.windowStart = addingDays(run.calendar, now, -30);
    run.windowEnd = addingDays(run.calendar, now, 60);
    run.candidateStart = addingDays(run.calendar, now, -90);
    run.candidateEnd = addingDays(run.calendar, now, 120);
    run.merge.calendarID = calendarID;
    run.merge.accountEmail = accountEmail;
    run.merge.now = now;
    run.merge.readers = &run.readers;
    run.merge.links = &m_links;
    run.merge.liveTombstones =
        PendingDeletionTombstones(m_defaults, m_clock).loadPendingDeletionTombstones(now);
    run.merge.superseded = m_superseded.get();
    if (removesLostRows(mode))
        for (const GoogleEvent& event : events)
            if (!event.id.isEmpty() && !isCancelled(event))
                run.listedIDs.insert(Event::compoundID(calendarID, event.id));

    const qsizetype chunkSize = mode == Mode::history ? kHistoryChunkSize : kChunkSize;
    const qsizetype count = events.size();
    // Rounds up: 250 events in chunks of 100 give (250 + 99) / 100 = 3 chunks, the last with 50
    // events. An empty list still gets one chunk, because the checkpoint, and for a full list the
    // removal of stale rows, happens in the last one.
    const qsizetype chunks = count == 0 ? 1 : (count + chunkSize - 1) / chunkSize;
    for (qsizetype chunk = 0; chunk < chunks; ++chunk) {
        const qsizetype begin = chunk * chunkSize;
        const qsizetype end = std::min(count, begin + chunkSize);
        const bool last = chunk == chunks - 1;
        // Notes belong to one transaction. Keeping those of a chunk already saved would make a
        // later failure undo overrides that were rightly written.
        run.merge.zoneOverridesBefore.clear();
        try {
            // Finding the occurrences of recurring series can read many rows; it
            // runs before the transaction, and a row it finds is read again inside.
            if (mode == Mode::changePage) readOccurrences(run, events, begin, end);
            m_context.writeTransaction([&] {
                // Runs before readChunk, so the rows handed to the events are read after any
                // change the reconciliation made.
                FocusLinkReconciliation::reconcileFocusLinks(
                    m_context, std::span<const GoogleEvent>(events.constData() + begin, end - begin),
                    calendarID, accountEmail, run.merge.liveTombstones, now);
                readChunk(run, events, begin, end);
                if (m_chunkReadHook) m_chunkReadHook();
                for (qsizetype i = begin; i < end; ++i) mergeEvent(run, events[i]);
                // Both steps need the whole list: stale rows are known only when every event was
                // seen, and the sync token may be stored only together with the last events. If an
                // earlier chunk fails, the old token stays and the same changes can be fetched
                // again.
                if (last) {
                    if (mode == Mode::fullList) removeStaleRows(run);
                    commitCheckpoint(run, nextSyncToken, resetRange);
                }
                if (m_context.hasChanges()) m_context.save();
            });
        } catch (...) {
            // The rollback covers the store's records alone, so the zone overrides in the
            // preferences are put back separately. The error is then rethrown, which ends the
            // merge before any later chunk.
            m_context.rollback();
            run.merge.restoreZoneOverrides();
            qCWarning(syncLog) << "Event merge of calendar" << log::privateValue(calendarID)
                               << "failed in events" << begin << "to" << end << "of" << count;
            throw;
        }
    }
    qCInfo(syncLog) << "Merged" << count << "fetched events of calendar" << log::privateValue(calendarID);
    return run.mergedIDs;
}

void EventMergeEngine::readOccurrences(Run& run, const QList<GoogleEvent>& events, qsizetype begin,
                                       qsizetype end) {
    // The index covers one chunk. Clearing it comes before the early returns, so a chunk without
    // occurrences does not use the previous chunk's ids.
    run.identities.clear();
    QStringList rowIDs;
    for (qsizetype i = begin; i < end; ++i)
        if (!events[i].id.isEmpty() && identityOf(events[i], run.calendarID))
            rowIDs.append(Event::compoundID(run.calendarID, events[i].id));
    if (rowIDs.isEmpty()) return;
    // Occurrences stored under their own id need no search. Leaving them out means a series is
    // read only when at least one of its listed occurrences is missing under its id.
    QSet<QString> stored;
    for (const auto& row :
         m_context.fetch<Event>({.predicate = P::field(QStringLiteral("id")).in(textValues(rowIDs))}))
        stored.insert(row->id());
    QSet<QString> masterIDs;
    for (qsizetype i = begin; i < end; ++i) {
        const GoogleEvent& event = events[i];
        if (event.id.isEmpty() || stored.contains(Event::compoundID(run.calendarID, event.id))) continue;
        if (identityOf(event, run.calendarID)) masterIDs.insert(*event.recurringEventId);
    }
    if (masterIDs.isEmpty()) return;
    const QStringList masters(masterIDs.cbegin(), masterIDs.cend());
    const auto siblings = m_context.fetch<Event>(
        {.predicate = P::field(QStringLiteral("calendarID")) == run.calendarID &&
                      P::field(QStringLiteral("recurringEventID")).in(textValues(masters))});
    // Only the ids are kept: holding every row of a long series would slow the
    // transaction's save down.
    const auto index = RecurringInstanceIdentity::index(siblings, run.calendar);
    run.identities.reserve(index.size());
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        run.identities.insert(it.key(), it.value()->id());
}

void EventMergeEngine::readChunk(Run& run, const QList<GoogleEvent>& events, qsizetype begin, qsizetype end) {
    // Both are dropped at the start of each chunk: the rows may have changed with the last
    // transaction, and the matcher must be rebuilt without candidates already taken.
    run.merge.storedRows.clear();
    run.merge.matcher.reset();

    QStringList rowIDs;
    for (qsizetype i = begin; i < end; ++i)
        if (!events[i].id.isEmpty()) rowIDs.append(Event::compoundID(run.calendarID, events[i].id));
    if (rowIDs.isEmpty()) return;
    for (auto& row :
         m_context.fetch<Event>({.predicate = P::field(QStringLiteral("id")).in(textValues(rowIDs))}))
        run.merge.storedRows.insert(row->id(), std::move(row));
}

// Limits which temporary rows may be matched by title and start, depending on what the listing
// covers. A change page has no range of its own and accepts pending rows at any date; a full list
// and a date range go by the start date, both limits included.
bool EventMergeEngine::inCandidateScope(const Run& run, const Event& row) const {
    if (row.calendarID() != run.calendarID) return false;
    switch (run.mode) {
        case Mode::fullList:
            return row.startDate() >= run.candidateStart && row.startDate() <= run.candidateEnd;
        case Mode::changePage:
            return row.syncState() == SyncState::pending;
        case Mode::history:
            return true;
        case Mode::dateRange:
            return row.startDate() >= run.fetchedSpan->first && row.startDate() <= run.fetchedSpan->second;
    }
    return false;
}

void EventMergeEngine::prepareMatcher(Run& run) {
    // Built for the first event of a chunk that has no stored row. A chunk whose events are all
    // stored never reads the temporary rows.
    if (run.merge.matcher) return;
    std::vector<std::shared_ptr<Event>> rows;
    try {
        if (!run.openCandidates) {
            // Temporary rows are few in any store: they are found through the
            // id's own index and their scope is tested here, so the read does
            // not walk every row of a large calendar.
            // Every one of them may be the create whose insert a fetched
            // event is; their scope decides only the match by title and start.
            rows = m_context.fetch<Event>(
                {.predicate = P::field(QStringLiteral("id"))
                                  .beginsWith(Event::compoundID(run.calendarID,
                                                                QLatin1String(Event::kTemporaryIDPrefix)))});
            // Set only after the read succeeded, so after a failed read the next chunk starts
            // again with the full search.
            run.openCandidates.emplace();
            for (const auto& row : rows) run.openCandidates->append(row->id());
        } else {
            QStringList& open = *run.openCandidates;
            // Later chunks read again only the candidates nobody took. Taken ones stay out even
            // when nothing was written for them, so one local row cannot stand for two Google
            // events.
            open.removeIf([&](const QString& id) { return run.merge.takenCandidateIDs.contains(id); });
            if (!open.isEmpty()) {
                rows = m_context.fetch<Event>(
                    {.predicate = P::field(QStringLiteral("calendarID")) == run.calendarID &&
                                  P::field(QStringLiteral("id")).in(textValues(open))});
                // The second read asks by a set of ids and promises no order. Sorting by the first
                // read's positions keeps the choice between equal candidates the same in each
                // chunk.
                QHash<QString, qsizetype> order;
                for (qsizetype i = 0; i < open.size(); ++i) order.insert(open[i], i);
                std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
                    return order.value(a->id(), open.size()) < order.value(b->id(), open.size());
                });
            }
        }
    } catch (const PersistenceError& error) {
        // A change page merges without twins rather than not at all.
        if (run.mode != Mode::changePage) throw;
        qCWarning(syncLog) << "Temporary events of calendar" << log::privateValue(run.calendarID)
                           << "could not be read; merging without matching them:" << error.what();
        // The matcher is still built, with no rows, so the other events of this chunk do not
        // repeat the failing read.
        rows.clear();
    }
    run.merge.matcher.emplace(rows, &PendingEventMatcher::isTemporaryEvent,
                              [&](const Event& row) { return inCandidateScope(run, row); });
}

// Finds the stored row of an occurrence that came back under another id and gives it the new one.
// Inserting a new row instead would show the occurrence twice and leave its links and zone
// overrides with the old row.
std::shared_ptr<Event> EventMergeEngine::rekeyedOccurrence(Run& run, const GoogleEvent& googleEvent,
                                                           const QString& rowID) {
    const auto identity = identityOf(googleEvent, run.calendarID);
    if (!identity) return nullptr;
    const auto indexed = run.identities.constFind(*identity);
    if (indexed == run.identities.cend()) return nullptr;
    // The index was read before the transaction: the row is read again inside
    // it and must still be the occurrence.
    const auto again =
        m_context.fetch<Event>({.predicate = P::field(QStringLiteral("id")) == *indexed, .fetchLimit = 1});
    if (again.empty() || again.front()->isDeleted()) return nullptr;
    auto row = again.front();
    // Between the index and the transaction the row may have been moved to another series or slot.
    // The identity is worked out anew, and a difference means no match.
    if (RecurringInstanceIdentity::of(*row, run.calendar) != identity) return nullptr;
    const QString oldID = row->id();
    if (oldID != rowID) {
        // The entry of the new id was already noted by mergeEvent; the old id is new to this
        // transaction and must be noted before the move.
        run.merge.noteZoneOverrides(oldID);
        Event::moveTimeZoneOverrides(oldID, rowID);
        FocusLinkStore::moveLinks(oldID, rowID, m_context);
        row->setId(rowID);
        row->setGoogleEventID(googleEvent.id);
    }
    run.merge.storedRows.insert(rowID, row);
    return row;
}

// Decides what one event may do, in an order that matters: find the row, drop lost occurrences of
// its series, honour a deletion by the user, handle a cancellation, and only then merge content.
// An event that is cancelled or has no start never reaches mergeFetchedEvent.
void EventMergeEngine::mergeEvent(Run& run, const GoogleEvent& googleEvent) {
    if (googleEvent.id.isEmpty()) {
        qCWarning(syncLog) << "Skipped a fetched event without an id in calendar"
                           << log::privateValue(run.calendarID);
        return;
    }
    const QString rowID = Event::compoundID(run.calendarID, googleEvent.id);
    run.merge.noteZoneOverrides(rowID);
    std::shared_ptr<Event> existing = run.merge.storedRows.value(rowID);
    // A row re-keyed or removed earlier in this merge no longer answers to its old id.
    if (existing && (existing->isDeleted() || existing->id() != rowID)) existing = nullptr;
    if (!existing && run.mode == Mode::changePage) existing = rekeyedOccurrence(run, googleEvent, rowID);

    // A series cancelled or shortened on Google takes its stored occurrences
    // with it. A change page in single events names a cancelled series by its
    // occurrences, by its master alone, or both; a master that comes with its
    // rules tells where the series now ends.
    if (removesLostRows(run.mode) && !googleEvent.recurringEventId) {
        if (isCancelled(googleEvent))
            removeLostOccurrences(run, googleEvent.id, std::nullopt);
        else if (const auto end = ruleEnd(googleEvent, run.calendar))
            removeLostOccurrences(run, googleEvent.id, end);
    }

    if (existing && run.merge.hasLiveTombstone(googleEvent)) {
        // A row with a change still queued (its send pending, or failed and
        // waiting for its retry) is the user's: a deletion whose save was
        // lost left the tombstone behind it.
        if (existing->syncState() == SyncState::synced) removeRow(existing, m_context);
        return;
    }
    if (isCancelled(googleEvent)) {
        // Full lists and date ranges leave the row alone here. In a full list the cancelled event
        // does not enter `seen`, so removeStaleRows can take its row if it lies in the window.
        if (removesLostRows(run.mode) && existing && !waitsForGoogle(*existing))
            removeRow(existing, m_context);
        return;
    }
    if (!googleEvent.start) return;

    // Marked before the merge and whatever its outcome, so a row kept because the fetched copy was
    // superseded is not taken for stale.
    if (run.mode == Mode::fullList) run.seen.insert(rowID);
    if (!existing) prepareMatcher(run);
    const FetchedEventMerge outcome = mergeFetchedEvent(googleEvent, rowID, existing, run.merge, m_context);
    // Held-back events have no row under this id, so their ids are not reported. A row kept as the
    // newer answer is stored and does count. Other modes return an empty set.
    if (run.mode == Mode::dateRange && outcome != FetchedEventMerge::heldBackByTombstone &&
        outcome != FetchedEventMerge::heldBackForItsCreate)
        run.mergedIDs.insert(rowID);
}

bool EventMergeEngine::removesLostRows(Mode mode) {
    return mode == Mode::changePage || mode == Mode::history;
}

// Removes the synced occurrences of a series, all of them without `after`, otherwise those
// starting later than it. Occurrences the listing itself names as not cancelled stay, since their
// own entry in the list decides about them.
void EventMergeEngine::removeLostOccurrences(Run& run, const QString& masterID, std::optional<Date> after) {
    if (masterID.isEmpty()) return;
    auto rows = m_context.fetch<Event>(
        {.predicate = P::field(QStringLiteral("calendarID")) == run.calendarID &&
                      P::field(QStringLiteral("recurringEventID")) == masterID &&
                      P::field(QStringLiteral("syncState")) == syncStateRawValue(SyncState::synced)});
    std::erase_if(rows, [&](const std::shared_ptr<Event>& row) {
        if (row->isDeleted() || run.listedIDs.contains(row->id())) return true;
        if (!after) return false;
        // The original start counts, not the current one. With a series ending on 10 May, an
        // occurrence of 8 May that was moved to 12 May still belongs to it and stays; one of 11
        // May moved to 9 May goes.
        const auto original = row->originalStartTime();
        const Date start =
            original ? parseGoogleEventDate(*original, run.readers, row->startDate()) : row->startDate();
        return start <= *after;
    });
    if (rows.empty()) return;
    // A row that a queued change still names waits for Google whatever its state.
    QList<Value> ids;
    for (const auto& row : rows) ids.append(row->id());
    // All queued changes are read with one query instead of one per row, and rows named by any of
    // them are passed over below.
    QSet<QString> queued;
    for (const auto& change :
         m_context.fetch<PendingSyncMutation>({.predicate = P::field(QStringLiteral("eventID")).in(ids)}))
        queued.insert(change->eventID());
    for (const auto& row : rows) {
        if (queued.contains(row->id())) continue;
        run.merge.noteZoneOverrides(row->id());
        removeRow(row, m_context);
    }
}

void EventMergeEngine::removeStaleRows(Run& run) {
    // The comparison is strict. With a merge at 12:00:00 the limit is 11:59:30, so a row modified
    // at 11:59:30 or later stays and one modified at 11:59:29 can go.
    const Date recentEdits = run.merge.now.addingSeconds(-kRecentEditSeconds);
    const auto rows = m_context.fetch<Event>(
        {.predicate = P::field(QStringLiteral("calendarID")) == run.calendarID &&
                      P::field(QStringLiteral("startDate")) >= run.windowStart &&
                      P::field(QStringLiteral("startDate")) <= run.windowEnd &&
                      P::field(QStringLiteral("syncState")) == syncStateRawValue(SyncState::synced) &&
                      P::field(QStringLiteral("lastModified")) < recentEdits});
    // Absence from the list is taken as deletion on Google, which holds only within the removal
    // window and once all chunks have filled `seen`. Rows with unsent changes are left out by the
    // query's sync state.
    for (const auto& row : rows) {
        // Travel blocks live on this computer only: Google never lists them.
        if (run.seen.contains(row->id()) || row->isTravelBlock()) continue;
        run.merge.noteZoneOverrides(row->id());
        removeRow(row, m_context);
    }
}

void EventMergeEngine::commitCheckpoint(Run& run, const std::optional<QString>& nextSyncToken,
                                        bool resetRange) {
    auto checkpoint =
        CalendarSyncCheckpointStore::checkpoint(m_context, run.calendarID, run.accountEmail, *m_defaults);
    // The reset comes first, so the steps below start from an empty range. The new range is then
    // exactly this list's window and not its union with the old one.
    if (run.mode == Mode::fullList && resetRange) {
        checkpoint->setCommittedSyncToken(std::nullopt);
        checkpoint->setRangeStart(std::nullopt);
        checkpoint->setRangeEnd(std::nullopt);
        checkpoint->setFullHistoryLoadedAt(std::nullopt);
        checkpoint->setLastSuccessfulSyncAt(std::nullopt);
        checkpoint->setGeneration(checkpoint->generation() + 1);
    }
    if (run.mode == Mode::fullList || run.mode == Mode::changePage) {
        const bool keepsToken = GoogleCalendarSyncPolicy::supportsIncrementalSync(run.calendarID);
        // The stored token is replaced even when none was given, so a list without a token clears
        // it. Calendars without incremental sync never keep one.
        checkpoint->setCommittedSyncToken(keepsToken ? nextSyncToken : std::nullopt);
    }
    std::optional<std::pair<Date, Date>> span;
    if (run.mode == Mode::fullList) span = std::pair{run.windowStart, run.windowEnd};
    if (run.mode == Mode::history || run.mode == Mode::dateRange) span = run.fetchedSpan;
    // The covered range only grows here. A stored range of 1 to 31 March merged with 20 March to
    // 15 April becomes 1 March to 15 April. A change page has no span and leaves the range as it
    // is.
    if (span) {
        const auto start = checkpoint->rangeStart();
        const auto end = checkpoint->rangeEnd();
        checkpoint->setRangeStart(start ? std::min(*start, span->first) : span->first);
        checkpoint->setRangeEnd(end ? std::max(*end, span->second) : span->second);
    }
    checkpoint->setLastSuccessfulSyncAt(m_clock->now());
    // Raised on each finished merge, even when no event changed; after a reset the same merge
    // raises it twice. Readers can rely on a different value, not on steps of one.
    checkpoint->setGeneration(checkpoint->generation() + 1);
}

}  // namespace orvu
