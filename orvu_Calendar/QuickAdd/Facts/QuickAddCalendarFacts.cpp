/*
 * Guesses a new event's calendar by letting similar past events vote, and finds the stored events
 * that its time overlaps. For a guess, suggestCalendar takes the title's tokens, gets the history
 * straight from the store or through a HistoryCache, counts votes in calendarVotes and lets
 * suggestionFromVotes decide. For overlaps, conflicts narrows what scheduleEvents fetched and
 * conflictText words the result. The cache holds a slightly longer history than one answer needs
 * and trims it for each call, so its answers stay equal to those of a direct read.
 */
#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"

namespace orvu::quickAddCalendarFacts {
namespace {

// A fetch that fails reads as no events: the facts are a hint, never an error.
template <typename T>
std::vector<std::shared_ptr<Event>> fetchOrNothing(ModelContext& context, const FetchDescriptor& descriptor) {
    try {
        return context.fetch<T>(descriptor);
    } catch (const std::exception&) {
        return {};
    }
}

// The timed events that started in [from, until), newest first, at most
// `limit` of them, with the fields the suggestion reads. Throws what the
// store throws.
std::vector<std::shared_ptr<Event>> pastEvents(ModelContext& context, Date from, Date until, qint64 limit) {
    FetchDescriptor descriptor;
    const PredicateField start = Predicate::field(QStringLiteral("startDate"));
    descriptor.predicate = start >= from && start < until && Predicate::field(QStringLiteral("isAllDay")) == false;
    // Newest first, so that past the cap the recent events are the ones that vote.
    descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
    descriptor.fetchLimit = limit;
    descriptor.propertiesToFetch = {QStringLiteral("title"), QStringLiteral("attendeesJSON"),
                                    QStringLiteral("calendarID"), QStringLiteral("startDate")};
    return context.fetch<Event>(descriptor);
}

// Whether an event's stored guest text names one of `guestEmails` (every
// event does when none are given): only such an event's guests are read.
bool namesAGuest(const std::optional<QString>& stored, const std::optional<QSet<QString>>& guestEmails) {
    if (!guestEmails) return true;
    // An empty set differs from none given: it matches no event, so no guests are read at all.
    if (guestEmails->isEmpty() || !stored) return false;
    for (const QString& email : *guestEmails)
        if (stored->contains(email, Qt::CaseInsensitive)) return true;
    return false;
}

QStringList attendeeEmails(const Event& event) {
    QStringList emails;
    for (const auto& attendee : event.attendees()) emails.append(attendee.email());
    return emails;
}

}  // namespace

QList<QuickAddHistoryEvent> historyEvents(ModelContext& context, Date now,
                                          const std::optional<QSet<QString>>& guestEmails) {
    QList<QuickAddHistoryEvent> history;
    std::vector<std::shared_ptr<Event>> events;
    try {
        events = pastEvents(context, now.addingSeconds(-kHistorySeconds), now, kHistoryLimit);
    } catch (const std::exception&) {
        return {};  // a hint, never an error
    }
    history.reserve(qsizetype(events.size()));
    for (const auto& event : events) {
        QuickAddHistoryEvent past{event->title(), {}, event->calendarID()};
        if (namesAGuest(event->attendeesJSON(), guestEmails)) past.attendeeEmails = attendeeEmails(*event);
        history.append(std::move(past));
    }
    return history;
}

// A history read at 10:00 answers from 10:00 up to, but not including, 10:15. A clock set back
// before the read also calls for a new one. A missing flag means that the last read failed or was
// dropped.
bool HistoryCache::answers(const ModelContext& context, Date now) const {
    return m_context == &context && m_changed && !*m_changed && m_readAt <= now &&
           now < m_readAt.addingSeconds(kReuseSeconds);
}

void HistoryCache::read(ModelContext& context, Date now) {
    m_events.clear();
    // The new entries have no guest marks yet, so askFor must go over them even when the guests
    // are the same as before.
    m_guestEmails.reset();
    m_context = &context;
    m_readAt = now;
    // Each read gets a flag of its own, and the observer holds it weakly: a notice meant for an
    // earlier read finds its flag gone and cannot spoil this one. Observing starts before the
    // fetch, so a change reported in between still counts.
    m_changed = std::make_shared<bool>(false);
    m_observation = context.observe<Event>([changed = std::weak_ptr<bool>(m_changed)](const EntityChange&) {
        if (const auto flag = changed.lock()) *flag = true;
    });
    // Every event of the reuse stretch, and the newest kHistoryLimit before
    // it: for any `now` of the stretch these hold its newest kHistoryLimit.
    const Date until = now.addingSeconds(kReuseSeconds);
    const PredicateField start = Predicate::field(QStringLiteral("startDate"));
    try {
        // Coming events sort first and would use up the cap, so their number is added to it. With
        // 5 events starting in the next 15 minutes the limit is 3005, which leaves 3000 for the
        // past. Once 3 of the 5 have started, the newest 3000 of the 3003 past ones are still
        // there.
        const qint64 ahead = context.fetchCount<Event>(start >= now && start < until &&
                                                       Predicate::field(QStringLiteral("isAllDay")) == false);
        const auto events =
            pastEvents(context, now.addingSeconds(-kHistorySeconds), until, kHistoryLimit + ahead);
        m_events.reserve(events.size());
        for (const auto& event : events)
            m_events.push_back({event->startDate(), event->title(), event->calendarID(), event, {}, false});
    } catch (const std::exception&) {
        // No events this time, as historyEvents answers, and a read again next time.
        m_events.clear();
        m_changed.reset();
    }
}

// Which events name one of the guests: the stored guest texts are searched
// again only for other guests, and an event's guests are read once.
void HistoryCache::askFor(const std::optional<QSet<QString>>& guestEmails) {
    // The outer optional tells whether askFor has run since the read, the inner one whether guests
    // were given. Both are compared, so asking without guests is remembered too.
    if (m_guestEmails && *m_guestEmails == guestEmails) return;
    m_guestEmails = guestEmails;
    for (Past& past : m_events) {
        past.namesAGuest = namesAGuest(past.event->attendeesJSON(), guestEmails);
        // Guests once read stay with the event when other guests are asked for; only the mark is
        // worked out again.
        if (past.namesAGuest && !past.attendeeEmails) past.attendeeEmails = attendeeEmails(*past.event);
    }
}

QList<QuickAddHistoryEvent> HistoryCache::historyEvents(ModelContext& context, Date now,
                                                        const std::optional<QSet<QString>>& guestEmails) {
    // Commits of this context and the others reach the observer here.
    context.processPendingChanges();
    // This must follow the processing of pending changes, which may raise the flag that answers
    // looks at. Unsaved edits are not covered by the flag, so the kept history is dropped and the
    // store is read directly until they are gone.
    if (context.hasChanges()) {
        m_changed.reset();
        return quickAddCalendarFacts::historyEvents(context, now, guestEmails);
    }
    if (!answers(context, now)) read(context, now);
    askFor(guestEmails);
    QList<QuickAddHistoryEvent> history;
    const Date from = now.addingSeconds(-kHistorySeconds);
    for (const Past& past : m_events) {
        // The list runs from newest to oldest. Events that have not started yet stand at the front
        // and are skipped, while the first one older than the window ends the loop, as all after
        // it are older still.
        if (!(past.start < now)) continue;
        if (past.start < from || history.size() == kHistoryLimit) break;
        QuickAddHistoryEvent event{past.title, {}, past.calendarID};
        // askFor has filled in the guests of every event it marked, so the optional holds a value
        // here.
        if (past.namesAGuest) event.attendeeEmails = *past.attendeeEmails;
        history.append(std::move(event));
    }
    return history;
}

QSet<QString> titleTokens(const QString& text) {
    QSet<QString> tokens;
    // Short pieces such as "at" or "to" are left out, or they would make unrelated titles look
    // alike.
    for (const QString& piece : quickAddLookups::alphanumericPieces(text::fold(text)))
        if (piece.size() >= 3) tokens.insert(piece);
    return tokens;
}

Votes calendarVotes(const QSet<QString>& tokens, const QSet<QString>& guestEmails,
                    const QList<QuickAddHistoryEvent>& history, const QSet<QString>& allowedCalendarIDs) {
    Votes votes;
    if (allowedCalendarIDs.isEmpty()) return votes;
    // Calendars repeat titles (every standup): each title is read once.
    QHash<QString, bool> titleShares;
    for (const QuickAddHistoryEvent& past : history) {
        // Events of other calendars are skipped before counting, so they do not add to the total
        // that the majority is measured against.
        if (!allowedCalendarIDs.contains(past.calendarID)) continue;
        bool similar = false;
        for (const QString& email : past.attendeeEmails)
            if (guestEmails.contains(text::lowercased(email))) {
                similar = true;
                break;
            }
        // Titles are compared only when no guest matched, and an event that matches both ways
        // still casts one vote.
        if (!similar && !tokens.isEmpty()) {
            auto known = titleShares.constFind(past.title);
            if (known == titleShares.cend()) known = titleShares.insert(past.title, titleTokens(past.title).intersects(tokens));
            similar = *known;
        }
        if (!similar) continue;
        ++votes.perCalendar[past.calendarID];
        ++votes.total;
    }
    return votes;
}

std::optional<QString> suggestionFromVotes(const Votes& votes) {
    std::optional<QString> best;
    int bestCount = 0;
    bool tie = false;
    for (auto it = votes.perCalendar.cbegin(); it != votes.perCalendar.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
            // The hash has no fixed order. A larger count clears a tie between smaller ones, so
            // the outcome does not depend on which calendar comes first.
            tie = false;
        } else if (it.value() == bestCount) {
            tie = true;
        }
    }
    // With 4 votes of 7 the calendar is suggested, as 8 is more than 7. With 4 of 8 it is not:
    // exactly half is too little.
    if (!best || tie || bestCount < 3 || bestCount * 2 <= votes.total) return std::nullopt;
    return best;
}

std::optional<QString> suggestCalendar(const QString& title, const QSet<QString>& guestEmails,
                                       const QSet<QString>& allowedCalendarIDs, ModelContext& context,
                                       Date now, HistoryCache* cache) {
    const QSet<QString> tokens = titleTokens(title);
    // With neither a token nor a guest no event could vote, so the store is not read. The guest
    // addresses must already be lower-cased, because calendarVotes lowercases only the stored
    // side.
    if (tokens.isEmpty() && guestEmails.isEmpty()) return std::nullopt;
    if (allowedCalendarIDs.isEmpty()) return std::nullopt;
    const auto history =
        cache ? cache->historyEvents(context, now, guestEmails) : historyEvents(context, now, guestEmails);
    return suggestionFromVotes(calendarVotes(tokens, guestEmails, history, allowedCalendarIDs));
}

QList<QuickAddScheduleEvent> scheduleEvents(Date start, Date end, ModelContext& context) {
    FetchDescriptor descriptor;
    // Both bounds are strict, so an event that ends just as the range starts, or starts just as it
    // ends, is not fetched.
    descriptor.predicate = Predicate::field(QStringLiteral("endDate")) > start &&
                           Predicate::field(QStringLiteral("startDate")) < end &&
                           Predicate::field(QStringLiteral("isAllDay")) == false;
    // By start, so that past the cap the earliest overlaps are the ones kept;
    // the end-then-start index answers both ranges without reading rows.
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.indexedBy = {QStringLiteral("endDate"), QStringLiteral("startDate")};
    descriptor.fetchLimit = kScheduleLimit;
    QList<QuickAddScheduleEvent> events;
    for (const auto& event : fetchOrNothing<Event>(context, descriptor)) {
        // An event without a calendar is kept; only a calendar that is hidden, or set not to show
        // events, drops it.
        if (const auto calendar = event->calendar(); calendar && !(calendar->isVisible() && calendar->showEvents()))
            continue;
        // Only the user's own refusal counts; another guest who declined leaves the event busy.
        bool declined = false;
        for (const auto& attendee : event->attendees())
            if (attendee.isSelf.value_or(false) && attendee.responseStatus == QLatin1String("declined")) declined = true;
        events.append({event->id(), event->title(), event->startDate(), event->endDate(), event->isAllDay(),
                       event->transparency() == QLatin1String("transparent"), declined});
    }
    return events;
}

QList<QuickAddScheduleEvent> conflicts(Date start, Date end, const std::optional<QString>& editingEventID,
                                       ModelContext& context) {
    if (!(start < end)) return {};
    QList<QuickAddScheduleEvent> found;
    for (const QuickAddScheduleEvent& event : scheduleEvents(start, end, context)) {
        // scheduleEvents returns free and declined events with their marks, for callers that want
        // them; they do not block time, so they go here.
        if (event.isAllDay || event.isFree || event.isDeclined) continue;
        if (editingEventID && event.id == *editingEventID) continue;
        if (event.start < end && start < event.end) found.append(event);
    }
    // Stable, so events that start together keep the order in which the store gave them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return found;
}

std::optional<QString> conflictText(const QList<QuickAddScheduleEvent>& conflicts) {
    if (conflicts.isEmpty()) return std::nullopt;
    // The list is expected by start, as conflicts returns it, so the earliest overlap is the one
    // named. Three conflicts led by "Standup" read "Overlaps Standup +2".
    QString title = conflicts.first().title.trimmed();
    if (title.isEmpty()) title = QCoreApplication::translate("QuickAddFactsEngine", "Untitled");
    if (conflicts.size() == 1) return QCoreApplication::translate("QuickAddFactsEngine", "Overlaps %1").arg(title);
    return QCoreApplication::translate("QuickAddFactsEngine", "Overlaps %1 +%2").arg(title).arg(conflicts.size() - 1);
}

}  // namespace orvu::quickAddCalendarFacts
