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

// Single events as they are; the occurrences of each series (by series id
// alone, whatever their calendars) as one row.
std::vector<Candidate> rowsFrom(const std::vector<Match>& matches, bool upcoming,
                                const GregorianCalendar& calendar) {
    std::vector<Candidate> rows;
    QHash<QString, std::vector<Match>> series;
    std::vector<QString> seriesOrder;
    for (const Match& match : matches) {
        if (!match.first->seriesID) {
            rows.push_back(Candidate{match.first, match.second, 0, std::nullopt});
            continue;
        }
        auto& members = series[*match.first->seriesID];
        if (members.empty()) seriesOrder.push_back(*match.first->seriesID);
        members.push_back(match);
    }
    for (const QString& id : seriesOrder) rows.push_back(seriesRow(std::move(series[id]), upcoming, calendar));
    return rows;
}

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

CalendarSearchSections::Matches CalendarSearchSections::matching(const QString& foldedQuery,
                                                                 const std::vector<CalendarSearchEvent>& events) {
    if (foldedQuery.isEmpty()) return {};
    const CalendarSearchEvent::Query query(foldedQuery);
    return matchInChunks(events.size(), [&](std::size_t i) -> std::optional<Hit> {
        if (const auto found = events[i].find(query)) return Hit{i, *found};
        return std::nullopt;
    });
}

CalendarSearchSections::Matches CalendarSearchSections::narrowed(const QString& foldedQuery,
                                                                 const std::vector<CalendarSearchEvent>& events,
                                                                 const QString& earlierQuery,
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
    std::vector<Match> upcomingMatches;
    std::vector<Match> pastMatches;
    for (const Hit& hit : matches) {
        const CalendarSearchEvent& event = events[hit.position];
        if (!admits(event.calendarID)) continue;
        const bool upcoming = event.displayEndDate > now || event.displayStartDate >= now;
        (upcoming ? upcomingMatches : pastMatches).emplace_back(&event, hit.found.field);
    }

    const Date startOfToday = calendar.startOfDay(now);
    const auto key = [startOfToday](const Candidate& row) {
        return std::max(startOfToday, row.event->displayStartDate);
    };
    // Only the rows within the limits are shown: those are put in order, the
    // rest only counted. Ties end at the event id, unique in a snapshot, so
    // the order is total and the rows shown are those a full sort would give.
    const auto sortFirst = [](std::vector<Candidate>& rows, qint64 limit, const auto& before) {
        const auto shown = rows.begin() + qsizetype(std::min(rows.size(), size_t(std::max<qint64>(limit, 0))));
        std::partial_sort(rows.begin(), shown, rows.end(), before);
    };
    std::vector<Candidate> upcoming = rowsFrom(upcomingMatches, true, calendar);
    sortFirst(upcoming, upcomingLimit, [&key](const Candidate& a, const Candidate& b) {
        const Date ka = key(a);
        const Date kb = key(b);
        if (ka != kb) return ka < kb;
        if (a.event->displayStartDate != b.event->displayStartDate)
            return a.event->displayStartDate < b.event->displayStartDate;
        return idPrecedes(*a.event, *b.event);
    });
    std::vector<Candidate> past = rowsFrom(pastMatches, false, calendar);
    sortFirst(past, pastLimit, [](const Candidate& a, const Candidate& b) {
        if (a.event->displayStartDate != b.event->displayStartDate)
            return a.event->displayStartDate > b.event->displayStartDate;
        return idPrecedes(*a.event, *b.event);
    });

    sections.upcomingTotal = qint64(upcoming.size());
    sections.pastTotal = qint64(past.size());
    sections.upcoming = groupByDay(upcoming, upcomingLimit,
                                   [&](const Candidate& row) { return calendar.startOfDay(key(row)); });
    sections.past = groupByDay(past, pastLimit, [&](const Candidate& row) {
        return calendar.startOfDay(row.event->displayStartDate);
    });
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
