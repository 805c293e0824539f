#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class UserDefaults;

// The heading of one day of search results: "Today" when `day` is exactly the
// start of the day holding `now`, "Tomorrow" when it is exactly the start of
// the next calendar day (one day of calendar arithmetic, so 23 or 25 hours on
// a daylight-saving day, and across New Year), else no word; then the
// abbreviated weekday, day and month, with the year only when it differs from
// `now`'s. Pure.
//
//   SearchDayHeading::text(day, now, calendar)   // "Tomorrow Fri, 1 Jan 2027"
struct SearchDayHeading {
    static std::optional<QString> relativeWord(Date day, Date now, const GregorianCalendar& calendar);
    static QString dateText(Date day, Date now, const GregorianCalendar& calendar);
    // The word and the date, one space apart.
    static QString text(Date day, Date now, const GregorianCalendar& calendar);
};

// The abbreviated month and the year of `date` in the calendar's locale ("Dec 2025").
QString searchMonthYearText(Date date, const GregorianCalendar& calendar);
// "Searched from Dec 2025 to Dec 2027": the window the snapshot covers, from `now`.
QString searchedRangeText(Date now, const GregorianCalendar& calendar);

// The recent queries under "search.recentQueries": one text, newest first,
// joined by line feeds. Reading splits at every line feed and drops empty
// pieces (a longer stored list is kept whole); recording trims the query,
// ignores a blank one, drops entries equal to it regardless of case, puts it
// first and keeps five.
struct SearchRecentQueries {
    static constexpr const char* kKey = "search.recentQueries";
    static constexpr qsizetype kLimit = 5;

    static QStringList read(const UserDefaults& defaults);
    static void record(UserDefaults& defaults, const QString& query);
};

}  // namespace orvu
