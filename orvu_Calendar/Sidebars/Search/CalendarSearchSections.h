#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {

// How often a recurring series repeats, told from the calendar days between
// its first two matched occurrences.
enum class CalendarSearchCadence { daily, weekly, biweekly, monthly };

// 1 day daily, 7 weekly, 14 biweekly, 28 to 31 monthly, counted in calendar
// days of `calendar` (a daylight-saving change in between moves nothing);
// any other count gives none.
std::optional<CalendarSearchCadence> searchCadence(Date from, Date to, const GregorianCalendar& calendar);

// One result line: an event, or the occurrence that stands for the matched
// occurrences of one series in its section (`seriesRest` of them besides it;
// `cadence` only in the upcoming section, from its first two). A row matched
// through its notes gets the event's stored description for its snippet
// once the rows are chosen (SearchPaneState reads it); make() leaves it out.
struct CalendarSearchRow {
    CalendarSearchEvent event;
    CalendarSearchMatch match = CalendarSearchMatch::title;
    qint64 seriesRest = 0;
    std::optional<CalendarSearchCadence> cadence;
    std::optional<QString> eventDescription;

    const QString& id() const { return event.eventID; }
    bool operator==(const CalendarSearchRow&) const = default;
};

// The rows listed under one day (`day` is its start in the search's calendar).
struct CalendarSearchDay {
    Date day;
    std::vector<CalendarSearchRow> rows;

    const Date& id() const { return day; }
    bool operator==(const CalendarSearchDay&) const = default;
    static qint64 rowCount(const std::vector<CalendarSearchDay>& days);
};

// What the event search lists for a query: upcoming rows (events not yet
// over, by day from today on; one that began earlier and still runs is under
// today) and past rows (latest first), each cut to its limit, with the totals
// before the cut (a collapsed series counts once). A pure function of its
// arguments, for any thread (a large snapshot is matched in chunks on Qt's
// thread pool); an empty or blank query gives empty sections.
//
//   const auto sections = CalendarSearchSections::make(typed, now, shownIDs, 30, 20, calendar, snapshot);
//   const qint64 hidden = sections.upcomingTotal - CalendarSearchDay::rowCount(sections.upcoming);
struct CalendarSearchSections {
    std::vector<CalendarSearchDay> upcoming;
    std::vector<CalendarSearchDay> past;
    qint64 upcomingTotal = 0;
    qint64 pastTotal = 0;

    bool operator==(const CalendarSearchSections&) const = default;

    // `calendarIDs` absent admits every calendar, empty admits none. Negative
    // limits count as 0.
    static CalendarSearchSections make(const QString& query, Date now,
                                       const std::optional<QSet<QString>>& calendarIDs, qint64 upcomingLimit,
                                       qint64 pastLimit, const GregorianCalendar& calendar,
                                       const std::vector<CalendarSearchEvent>& events);
    // Events of a snapshot that match a query: their positions in it, in
    // snapshot order, each with where the query was found.
    struct Hit {
        std::size_t position = 0;
        CalendarSearchEvent::Found found;
        bool operator==(const Hit&) const = default;
    };
    using Matches = std::vector<Hit>;
    // The same from the query's matches in `events` (what matching() found).
    static CalendarSearchSections make(const QString& query, Date now,
                                       const std::optional<QSet<QString>>& calendarIDs, qint64 upcomingLimit,
                                       qint64 pastLimit, const GregorianCalendar& calendar,
                                       const std::vector<CalendarSearchEvent>& events, const Matches& matches);
    // The events that match a normalised query (CalendarSearchEvent::match),
    // whatever their calendars. Nothing for an empty query.
    static Matches matching(const QString& foldedQuery, const std::vector<CalendarSearchEvent>& events);
    // The same for a query that holds `earlierQuery` as a run, from the
    // earlier query's matches: only those can match, and each from where the
    // earlier query was found on, so a letter typed at the end mostly costs
    // one comparison an event.
    static Matches narrowed(const QString& foldedQuery, const std::vector<CalendarSearchEvent>& events,
                            const QString& earlierQuery, const Matches& earlier);

    // The shown upcoming rows, then the shown past rows, in list order.
    std::vector<const CalendarSearchRow*> allRows() const;
};

}  // namespace orvu
