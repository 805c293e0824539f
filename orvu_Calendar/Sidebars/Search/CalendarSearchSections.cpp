#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"

#include <QtCore/QHash>
#include <algorithm>
#include <functional>

#include "OrvuFoundation/Async/PoolJobs.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {
namespace {

// A row before the limit is applied; the event stays in the snapshot until
// the row is kept.
struct Candidate {
    const CalendarSearchEvent* event = nullptr;
    CalendarSearchMatch match = CalendarSearchMatch::title;
    qint64 seriesRest = 0;
    std::optional<CalendarSearchCadence> cadence;
    // The event's start and its place in the upcoming order (the start, or
    // today for one that began earlier), kept beside it for the ordering.
    Date start;
    Date key;
};

using Match = std::pair<const CalendarSearchEvent*, CalendarSearchMatch>;

constexpr std::size_t kMatchChunk = 2048;

Candidate seriesRow(std::vector<Match> matches, bool upcoming, const GregorianCalendar& calendar) {
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.first->displayStartDate < b.first->displayStartDate;
    });
    Candidate row;
    row.seriesRest = qint64(matches.size()) - 1;
    const Match& representative = upcoming ? matches.front() : matches.back();
    row.event = representative.first;
    row.match = representative.second;
    if (upcoming && matches.size() >= 2)
        row.cadence =
            searchCadence(matches[0].first->displayStartDate, matches[1].first->displayStartDate, calendar);
    return row;
}

// The first `limit` rows of a section in the order `before` (a strict total
// order), kept while the rows are offered one by one: a row that comes after
// all the kept ones, once `limit` are kept, is only counted. So a section
// costs its shown rows, not a sort of every match.
template <typename Before>
class FirstRows {
public:
    FirstRows(qint64 limit, Before before) : m_limit(size_t(std::max<qint64>(limit, 0))), m_before(before) {}

    void offer(const Candidate& row) {
        ++m_total;
        if (m_limit == 0) return;
        if (m_kept.size() < m_limit) {
            m_kept.push_back(row);
            std::push_heap(m_kept.begin(), m_kept.end(), m_before);
        } else if (m_before(row, m_kept.front())) {
            std::pop_heap(m_kept.begin(), m_kept.end(), m_before);
            m_kept.back() = row;
            std::push_heap(m_kept.begin(), m_kept.end(), m_before);
        }
    }
    qint64 total() const { return m_total; }
    // The kept rows, first first.
    std::vector<Candidate> rows() {
        std::sort_heap(m_kept.begin(), m_kept.end(), m_before);
        return std::move(m_kept);
    }

private:
    size_t m_limit;
    Before m_before;
    std::vector<Candidate> m_kept;  // a heap whose front comes last
    qint64 m_total = 0;
};

// The matched occurrences of each series (by series id alone, whatever
// their calendars) of one section, in the order first seen.
struct SeriesMatches {
    QHash<QString, std::vector<Match>> members;
    std::vector<QString> order;

    void add(const Match& match) {
        auto& found = members[*match.first->seriesID];
        if (found.empty()) order.push_back(*match.first->seriesID);
        found.push_back(match);
    }
};

bool idPrecedes(const CalendarSearchEvent& a, const CalendarSearchEvent& b) {
    return text::codePointLess(a.eventID, b.eventID);
}

std::vector<CalendarSearchDay> groupByDay(const std::vector<Candidate>& rows, qint64 limit,
                                          const std::function<Date(const Candidate&)>& dayOf) {
    std::vector<CalendarSearchDay> days;
    const size_t kept = std::min(rows.size(), size_t(std::max<qint64>(limit, 0)));
    for (size_t i = 0; i < kept; ++i) {
        const Candidate& row = rows[i];
        const Date day = dayOf(row);
        if (days.empty() || days.back().day != day) days.push_back(CalendarSearchDay{day, {}});
        days.back().rows.push_back(CalendarSearchRow{*row.event, row.match, row.seriesRest, row.cadence});
    }
    return days;
}

}  // namespace

std::optional<CalendarSearchCadence> searchCadence(Date from, Date to, const GregorianCalendar& calendar) {
    switch (calendar.dayDifference(calendar.startOfDay(from), calendar.startOfDay(to))) {
        case 1:
            return CalendarSearchCadence::daily;
        case 7:
            return CalendarSearchCadence::weekly;
        case 14:
            return CalendarSearchCadence::biweekly;
        case 28:
        case 29:
        case 30:
        case 31:
            return CalendarSearchCadence::monthly;
        default:
            return std::nullopt;
    }
}

qint64 CalendarSearchDay::rowCount(const std::vector<CalendarSearchDay>& days) {
    qint64 count = 0;
    for (const auto& day : days) count += qint64(day.rows.size());
    return count;
}

namespace {

// Tries the events `count` of them, in chunks on the pool (notes make a scan
// long), each chunk's matches kept apart and joined in order.
CalendarSearchSections::Matches matchInChunks(
    std::size_t count, const std::function<std::optional<CalendarSearchSections::Hit>(std::size_t)>& test) {
    const std::size_t chunks = (count + kMatchChunk - 1) / kMatchChunk;
    std::vector<CalendarSearchSections::Matches> found(chunks);
    PoolJobs::run(chunks, [&](std::size_t chunk) {
        const std::size_t end = std::min(count, (chunk + 1) * kMatchChunk);
        for (std::size_t i = chunk * kMatchChunk; i < end; ++i)
            if (const auto hit = test(i)) found[chunk].push_back(*hit);
    });
    CalendarSearchSections::Matches matches;
    std::size_t total = 0;
    for (const auto& part : found) total += part.size();
    matches.reserve(total);
    for (const auto& part : found) matches.insert(matches.end(), part.begin(), part.end());
    return matches;
}

}  // namespace

CalendarSearchSections::Matches CalendarSearchSections::matching(
    const QString& foldedQuery, const std::vector<CalendarSearchEvent>& events) {
    if (foldedQuery.isEmpty()) return {};
    const CalendarSearchEvent::Query query(foldedQuery);
    return matchInChunks(events.size(), [&](std::size_t i) -> std::optional<Hit> {
        if (const auto found = events[i].find(query)) return Hit{i, *found};
        return std::nullopt;
    });
}

CalendarSearchSections::Matches CalendarSearchSections::narrowed(
    const QString& foldedQuery, const std::vector<CalendarSearchEvent>& events, const QString& earlierQuery,
    const Matches& earlier) {
    if (foldedQuery.isEmpty()) return {};
    // A run of the query at p holds the earlier query at p + lead, so it
    // starts no sooner than where the earlier one was found less lead.
    // (In the units of each field: UTF-16 in the title and location, UTF-8
    // in the notes.)
    const qsizetype lead = foldedQuery.indexOf(earlierQuery);
    if (lead < 0) return matching(foldedQuery, events);
    const qsizetype leadBytes = QStringView(foldedQuery).first(lead).toUtf8().size();
    const CalendarSearchEvent::Query query(foldedQuery);
    return matchInChunks(earlier.size(), [&](std::size_t i) -> std::optional<Hit> {
        const Hit& hit = earlier[i];
        CalendarSearchEvent::Found after = hit.found;
        after.at -= after.field == CalendarSearchMatch::notes ? leadBytes : lead;
        if (const auto found = events[hit.position].find(query, after)) return Hit{hit.position, *found};
        return std::nullopt;
    });
}

CalendarSearchSections CalendarSearchSections::make(const QString& query, Date now,
                                                    const std::optional<QSet<QString>>& calendarIDs,
                                                    qint64 upcomingLimit, qint64 pastLimit,
                                                    const GregorianCalendar& calendar,
                                                    const std::vector<CalendarSearchEvent>& events) {
    return make(query, now, calendarIDs, upcomingLimit, pastLimit, calendar, events,
                matching(CalendarSearchEvent::normalizedQuery(query), events));
}

CalendarSearchSections CalendarSearchSections::make(const QString& query, Date now,
                                                    const std::optional<QSet<QString>>& calendarIDs,
                                                    qint64 upcomingLimit, qint64 pastLimit,
                                                    const GregorianCalendar& calendar,
                                                    const std::vector<CalendarSearchEvent>& events,
                                                    const Matches& matches) {
    CalendarSearchSections sections;
    const QString folded = CalendarSearchEvent::normalizedQuery(query);
    if (folded.isEmpty()) return sections;

    // Whether a calendar is shown, asked once per text of its id (a snapshot
    // shares one text among a calendar's events) while few texts are seen.
    std::vector<std::pair<const QChar*, bool>> shown;
    const auto admits = [&](const QString& calendarID) {
        if (!calendarIDs) return true;
        for (const auto& [text, admitted] : shown)
            if (text == calendarID.constData()) return admitted;
        const bool admitted = calendarIDs->contains(calendarID);
        if (shown.size() < 32) shown.emplace_back(calendarID.constData(), admitted);
        return admitted;
    };
    const Date startOfToday = calendar.startOfDay(now);
    const auto key = [startOfToday](const CalendarSearchEvent& event) {
        return std::max(startOfToday, event.displayStartDate);
    };
    const auto candidate = [&key](const CalendarSearchEvent* event, CalendarSearchMatch match) {
        return Candidate{event, match, 0, std::nullopt, event->displayStartDate, key(*event)};
    };
    // Only the rows within the limits are shown: those are put in order, the
    // rest only counted. Ties end at the event id, unique in a snapshot, so
    // the order is total and the rows shown are those a full sort would give.
    FirstRows upcoming(upcomingLimit, [](const Candidate& a, const Candidate& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.start != b.start) return a.start < b.start;
        return idPrecedes(*a.event, *b.event);
    });
    FirstRows past(pastLimit, [](const Candidate& a, const Candidate& b) {
        if (a.start != b.start) return a.start > b.start;
        return idPrecedes(*a.event, *b.event);
    });
    // Single events go to their section as they come; a series once all its
    // occurrences are seen.
    SeriesMatches upcomingSeries;
    SeriesMatches pastSeries;
    for (const Hit& hit : matches) {
        const CalendarSearchEvent& event = events[hit.position];
        if (!admits(event.calendarID)) continue;
        const bool isUpcoming = event.displayEndDate > now || event.displayStartDate >= now;
        if (event.seriesID)
            (isUpcoming ? upcomingSeries : pastSeries).add(Match{&event, hit.found.field});
        else if (isUpcoming)
            upcoming.offer(candidate(&event, hit.found.field));
        else
            past.offer(candidate(&event, hit.found.field));
    }
    for (const QString& id : upcomingSeries.order) {
        Candidate row = seriesRow(std::move(upcomingSeries.members[id]), true, calendar);
        row.start = row.event->displayStartDate;
        row.key = key(*row.event);
        upcoming.offer(row);
    }
    for (const QString& id : pastSeries.order) {
        Candidate row = seriesRow(std::move(pastSeries.members[id]), false, calendar);
        row.start = row.event->displayStartDate;
        row.key = key(*row.event);
        past.offer(row);
    }

    sections.upcomingTotal = upcoming.total();
    sections.pastTotal = past.total();
    sections.upcoming = groupByDay(upcoming.rows(), upcomingLimit,
                                   [&](const Candidate& row) { return calendar.startOfDay(row.key); });
    sections.past = groupByDay(past.rows(), pastLimit,
                               [&](const Candidate& row) { return calendar.startOfDay(row.start); });
    return sections;
}

std::vector<const CalendarSearchRow*> CalendarSearchSections::allRows() const {
    std::vector<const CalendarSearchRow*> rows;
    for (const auto* days : {&upcoming, &past})
        for (const auto& day : *days)
            for (const auto& row : day.rows) rows.push_back(&row);
    return rows;
}

}  // namespace orvu
