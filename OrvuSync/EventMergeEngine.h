#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Clock;
class ConferenceLinkPattern;
class Event;
class ModelContext;
class Predicate;
class SupersededEventCopies;
class UserDefaults;
struct GoogleEvent;

// The one merge of fetched Google events into the stored events of one
// calendar, with its sync checkpoint. Synchronous, on the context it is given
// (the sync actor's), on that context's thread; nothing suspends inside a
// calendar. "Now" comes from the injected clock only.
//
// Four modes share one per-event step (mergeFetchedEvent):
// - full list: Google's whole default window. A stored row of the calendar
//   that the list did not bring is removed when it is `synced`, starts within
//   now - 30 days ... now + 60 days (both included) and was last modified more
//   than 30 s ago. The checkpoint takes the new token and its range widens by
//   that window; with `resetRange` the checkpoint is first reset (token,
//   range, full-history and success dates cleared, generation + 1), so the
//   range becomes exactly the window.
// - change page: what changed since the committed token. Nothing is removed
//   for being absent; a cancelled event removes its row unless the row waits
//   for Google (`pending`, or `failed` under a temporary Google id). An
//   occurrence of a recurring series whose id changed on Google finds its row
//   by series and original start and re-keys it. A cancelled event without a
//   series id (a cancelled series' master) also removes the stored
//   occurrences of that series, and a series master that comes with a rule
//   ending on a date (UNTIL) removes those whose original start is later;
//   either takes only `synced` rows that no queued change names and that the
//   page does not list. The range does not move.
// - history: one page of the calendar's whole history; cancelled events and
//   series remove their rows as in a change page; the range widens by what
//   was fetched; the token stays. The caller stamps markFullHistoryLoaded().
// - date range: the events of [from, to]; nothing is removed except for a
//   live tombstone; the range widens by [from, to]; the token stays. Returns
//   the row ids it merged.
//
// Rules of every mode: a fetched event finds its row by row id (calendar id,
// "__", Google id), wherever that row starts, so a stored row is never
// overwritten by an insert of the same id. A live deletion tombstone (loaded
// once per merge) never lets the event create or adopt a row (a matching
// temporary row is taken out of the matcher and left as it is), and removes
// an existing row unless it waits for Google (`pending`, or `failed`: a
// change of it is still queued). The focus links of the fetched events are
// re-derived before their rows are merged. A field is written
// only when its value changes, so a repeated merge of unchanged events writes
// no Event row. An event without a Google id is skipped. An empty calendar id
// or a range that ends before it starts throws std::invalid_argument before
// anything is written.
//
// Transactions: the events go in chunks (100; 250 in history). Each chunk is
// one write transaction of the context that holds the chunk's reads of
// stored rows and its writes, so an edit another context commits lands
// before the read or after the commit, never in between. (The search for a
// re-keyed occurrence among a series' rows runs just before the transaction,
// since it may read many rows; the row it finds is read again inside.) The
// last transaction also holds the removal pass and the checkpoint: no token
// is committed without its events. Chunks committed before a failure stay.
//
// Failure: a store error is thrown unchanged after the context has been
// rolled back, so nothing of the failed chunk is written by a later save,
// and the zone overrides (kept in the preferences) of the rows that chunk
// touched are put back as they were.
class EventMergeEngine {
public:
    // `links` must outlive the engine.
    EventMergeEngine(ModelContext& context, std::shared_ptr<UserDefaults> defaults,
                     std::shared_ptr<Clock> clock, const ConferenceLinkPattern& links);
    ~EventMergeEngine();
    EventMergeEngine(const EventMergeEngine&) = delete;
    EventMergeEngine& operator=(const EventMergeEngine&) = delete;

    static constexpr int kChunkSize = 100;
    static constexpr int kHistoryChunkSize = 250;

    void applyFullEventList(const QList<GoogleEvent>& events, const std::optional<QString>& nextSyncToken,
                            const QString& calendarID, const QString& accountEmail, bool resetRange);
    void applyChangePage(const QList<GoogleEvent>& events, const std::optional<QString>& nextSyncToken,
                         const QString& calendarID, const QString& accountEmail);
    void applyHistoryEvents(const QList<GoogleEvent>& events, const QString& calendarID,
                            const QString& accountEmail, Date fetchedFrom, Date fetchedTo);
    QSet<QString> applyDateRangeEvents(const QList<GoogleEvent>& events, const QString& calendarID,
                                       const QString& accountEmail, Date from, Date to);
    // The events of a listing that was cut short (a list, change page or range
    // that is not all of Google's): merged as in a date range, but nothing is
    // removed for being absent or cancelled, and the range and token stay.
    // Returns the row ids it merged.
    QSet<QString> applyCutListing(const QList<GoogleEvent>& events, const QString& calendarID,
                                  const QString& accountEmail);

    // Stamps the checkpoint's full-history and success dates with the clock's
    // time (generation + 1); a missing checkpoint is created first.
    void markFullHistoryLoaded(const QString& calendarID, const QString& accountEmail);

    // The copies local writes replaced (SupersededEventCopies): a fetched
    // one leaves its row as it is. None by default.
    void setSupersededCopies(std::shared_ptr<const SupersededEventCopies> copies);

    // For tests: called inside every chunk's transaction after its reads of
    // stored rows and before its writes.
    void setChunkReadHookForTesting(std::function<void()> hook);

private:
    enum class Mode { fullList, changePage, history, dateRange };
    struct Run;

    QSet<QString> merge(Mode mode, const QList<GoogleEvent>& events,
                        const std::optional<QString>& nextSyncToken, const QString& calendarID,
                        const QString& accountEmail, bool resetRange,
                        std::optional<std::pair<Date, Date>> fetchedSpan);
    void readOccurrences(Run& run, const QList<GoogleEvent>& events, qsizetype begin, qsizetype end);
    void readChunk(Run& run, const QList<GoogleEvent>& events, qsizetype begin, qsizetype end);
    // Whether a temporary row may be matched by title and start (a twin the
    // create did not name): the mode's scope of candidates.
    bool inCandidateScope(const Run& run, const Event& row) const;
    void prepareMatcher(Run& run);
    std::shared_ptr<Event> rekeyedOccurrence(Run& run, const GoogleEvent& googleEvent, const QString& rowID);
    void mergeEvent(Run& run, const GoogleEvent& googleEvent);
    static bool removesLostRows(Mode mode);
    void removeLostOccurrences(Run& run, const QString& masterID, std::optional<Date> after);
    void removeStaleRows(Run& run);
    void commitCheckpoint(Run& run, const std::optional<QString>& nextSyncToken, bool resetRange);

    ModelContext& m_context;
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<Clock> m_clock;
    const ConferenceLinkPattern& m_links;
    std::function<void()> m_chunkReadHook;
    std::shared_ptr<const SupersededEventCopies> m_superseded;
};

}  // namespace orvu
