/*
 * Expands the recurrence rules of stored masters into occurrences that exist only in memory.
 * within() fetches the masters, drops those whose occurrences the store already holds, expands the
 * rest over a widened window, then removes each result that a stored event duplicates and sorts
 * what is left. occurrenceID() and masterID() are the two directions of the id scheme and must
 * change together.
 */
#include "OrvuCore/Event/LocalSeriesOccurrences.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {
namespace {

using P = Predicate;

QList<Value> values(const QSet<QString>& texts) {
    QList<Value> list;
    list.reserve(texts.size());
    for (const QString& text : texts) list.append(text);
    return list;
}

// A timed series repeats in its own zone; an all-day one on the days the
// caller counts in (the store keeps all-day events at those days' starts).
GregorianCalendar seriesCalendar(const Event& master, const GregorianCalendar& dayCalendar) {
    GregorianCalendar calendar = dayCalendar;
    if (master.isAllDay()) return calendar;
    // A missing, blank or unknown zone name leaves the caller's zone in place.
    if (const auto name = master.timeZone(); name && !name->trimmed().isEmpty())
        if (const auto zone = TimeZone::named(name->trimmed())) calendar.setTimeZone(*zone);
    return calendar;
}

// Whether the store holds an occurrence of the master's series from Google.
bool hasGoogleOccurrences(ModelContext& context, const Event& master) {
    const QString series = master.googleEventID();
    // An empty or temporary id ends the check here without a query.
    if (series.isEmpty() || Event::isTemporaryGoogleID(series)) return false;
    return context.fetchCount<Event>(P::field(QStringLiteral("calendarID")) == master.calendarID() &&
                                     P::field(QStringLiteral("recurringEventID")) == series) > 0;
}

// Identifies a stored copy by calendar, title and start in seconds. The start is compared exactly,
// so a copy even a fraction of a second away does not match.
struct CopyKey {
    QString calendarID;
    QString title;
    double start = 0;
    bool operator==(const CopyKey&) const = default;
};

size_t qHash(const CopyKey& key, size_t seed = 0) {
    // Adding 0.0 turns -0.0 into 0.0: == holds the two equal, and equal keys must hash alike.
    return qHashMulti(seed, key.calendarID, key.title, key.start + 0.0);
}

}  // namespace

QString LocalSeriesOccurrences::occurrenceID(const QString& masterID, Date start) {
    return masterID + QLatin1String(kIDSeparator) +
           QString::number(qint64(std::llround(start.secondsSinceReferenceDate())));
}

std::optional<QString> LocalSeriesOccurrences::masterID(const QString& eventID) {
    const qsizetype at = eventID.lastIndexOf(QLatin1String(kIDSeparator));
    // Rejects both a missing separator (-1) and an empty master id (0).
    if (at <= 0) return std::nullopt;
    bool ok = false;
    // The whole tail must be an integer. A minus sign is accepted, as starts before the reference
    // date are negative.
    eventID.mid(at + qsizetype(qstrlen(kIDSeparator))).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return eventID.left(at);
}

std::vector<LocalSeriesOccurrences::Occurrence> LocalSeriesOccurrences::within(
    ModelContext& context, const QSet<QString>& calendarIDs, Date lower, Date upper,
    const GregorianCalendar& dayCalendar, const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    std::vector<Occurrence> occurrences;
    if (calendarIDs.isEmpty() || !(lower < upper)) return occurrences;

    // The masters of the calendars, through the indexes of their rule and of
    // their recurrence lines: a test of those fields on every event of the
    // calendars before `upper` would read nearly the whole store.
    const Predicate inCalendars = P::field(QStringLiteral("calendarID")).in(values(calendarIDs)) &&
                                  P::field(QStringLiteral("startDate")) < upper &&
                                  (P::field(QStringLiteral("recurringEventID")).isNull() ||
                                   P::field(QStringLiteral("recurringEventID")) == QString());
    FetchDescriptor byRule{.predicate =
                               inCalendars && P::field(QStringLiteral("recurrenceRule")).isNotNull()};
    byRule.indexedBy = {QStringLiteral("calendarID"), QStringLiteral("recurrenceRule")};
    // Asking for a null rule keeps the two fetches disjoint: a master with both a rule and
    // recurrence lines comes from the first fetch alone and is expanded once.
    FetchDescriptor byLines{.predicate = inCalendars && P::field(QStringLiteral("recurrenceRule")).isNull() &&
                                         P::field(QStringLiteral("recurrenceLinesJSON")).isNotNull()};
    byLines.indexedBy = {QStringLiteral("calendarID"), QStringLiteral("recurrenceLinesJSON")};
    std::vector<std::shared_ptr<Event>> masters = context.fetch<Event>(byRule);
    for (auto& master : context.fetch<Event>(byLines)) masters.push_back(std::move(master));
    // Titles of the drawn occurrences, collected to narrow the later search for stored copies.
    QSet<QString> titles;
    for (const auto& master : masters) {
        cancellation.throwIfCancelled();
        if (master->isDeleted() || !master->isRecurring() || master->isTravelBlock()) continue;
        // A row of a series kept a row per day is one stored occurrence: the
        // other rows stand for the others.
        if (SeriesDayRows::seriesID(*master)) continue;
        const auto lines = master->recurrenceLinesForSync();
        // The count query comes last, so it runs only for masters that passed the tests on their
        // own fields.
        if (!lines || hasGoogleOccurrences(context, *master)) continue;

        const GregorianCalendar calendar = seriesCalendar(*master, dayCalendar);
        const Date seriesStart = master->startDate();
        const bool allDay = master->isAllDay();
        // Timed occurrences keep the master's elapsed length, all-day ones its
        // number of days.
        const double lengthSeconds =
            master->endDate().secondsSinceReferenceDate() - seriesStart.secondsSinceReferenceDate();
        const int lengthDays = allDay ? calendar.dayDifference(seriesStart, master->endDate()) : 0;
        // Expansion begins one event length before the window, because an occurrence that starts
        // earlier can still reach into it: with a 90-minute event and lower at 10:00, starts from
        // 8:30 on are asked for. The max() keeps an end before the start from moving this bound
        // past lower.
        const Date from = allDay ? calendar.adding(CalendarComponent::Day, -lengthDays, lower).value_or(lower)
                                 : lower.addingSeconds(-std::max(0.0, lengthSeconds));
        const auto starts =
            RRuleHelpers::occurrenceStarts(*lines, seriesStart, allDay, from, upper, calendar);
        // A series that yields no list of starts is skipped; the others are still drawn.
        if (!starts) continue;
        for (const Date start : *starts) {
            if (start == seriesStart) continue;
            // All-day ends are counted in calendar days, since a fixed number of seconds would
            // miss the day boundary when the clocks change.
            const Date end = allDay
                                 ? calendar.adding(CalendarComponent::Day, lengthDays, start).value_or(start)
                                 : start.addingSeconds(lengthSeconds);
            // Overlap with the half-open window. With lower at 10:00, an occurrence from 9:00 to
            // 10:00 is dropped, while one of zero length at 10:00 is kept.
            if (!(start < upper) || !(lower < end || (start == end && lower <= start))) continue;
            occurrences.push_back({master, occurrenceID(master->id(), start), start, end});
            titles.insert(master->title());
        }
    }
    // Also guards front() below, which needs at least one element.
    if (occurrences.empty()) return occurrences;

    Date earliest = occurrences.front().start;
    // An occurrence may start before lower, so the search for copies begins at the earliest start
    // drawn; beginning at lower would miss such a copy.
    for (const Occurrence& occurrence : occurrences) earliest = std::min(earliest, occurrence.start);
    QSet<CopyKey> stored;
    for (const auto& row :
         context.fetch<Event>({.predicate = P::field(QStringLiteral("calendarID")).in(values(calendarIDs)) &&
                                            P::field(QStringLiteral("startDate")) >= earliest &&
                                            P::field(QStringLiteral("startDate")) < upper &&
                                            P::field(QStringLiteral("title")).in(values(titles))}))
        if (!row->isDeleted())
            stored.insert({row->calendarID(), row->title(), row->startDate().secondsSinceReferenceDate()});
    std::erase_if(occurrences, [&](const Occurrence& occurrence) {
        return stored.contains({occurrence.master->calendarID(), occurrence.master->title(),
                                occurrence.start.secondsSinceReferenceDate()});
    });
    // Until here the list is grouped by master. The stable sort keeps occurrences with equal
    // starts in the order their masters were fetched.
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.start < b.start; });
    return occurrences;
}

}  // namespace orvu
