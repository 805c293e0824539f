#pragma once

#include <gtest/gtest.h>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu::test {

// The days whose clock changes that the grid must survive: Warsaw skips
// 02:00 to 03:00 in spring and repeats 02:00 to 03:00 in autumn; Havana
// changes at midnight, so its spring day starts at 01:00 and its autumn day
// repeats the hour after midnight.
struct ChangeDay {
    const char* name;
    const char* zone;
    int month;
    int day;
};

inline constexpr ChangeDay kChangeDays[] = {
    {"Warsaw, spring", "Europe/Warsaw", 3, 29},
    {"Warsaw, autumn", "Europe/Warsaw", 10, 25},
    {"Havana, spring", "America/Havana", 3, 8},
    {"Havana, autumn", "America/Havana", 11, 1},
};

inline GregorianCalendar calendarOf(const ChangeDay& day) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(day.zone)), QStringLiteral("en_US"));
}

inline Date noonOf(const ChangeDay& day, const GregorianCalendar& calendar) {
    DateComponents fields;
    fields.year = 2026;
    fields.month = day.month;
    fields.day = day.day;
    fields.hour = 12;
    return *calendar.date(fields);
}

// The instant the wall clock shows as hour:minute on the day; a time the
// day skips is its next existing time.
inline Date wall(int hour, int minute, Date noon, const GregorianCalendar& calendar) {
    return *calendar.dateBySettingHour(hour, minute, 0, noon);
}

// Runs `check(calendar, noon)` for each change day, in its zone's calendar
// and at its noon, with the day's name in the trace of any failure.
template <typename Check>
void forEachChangeDay(Check check) {
    for (const ChangeDay& day : kChangeDays) {
        SCOPED_TRACE(day.name);
        const GregorianCalendar calendar = calendarOf(day);
        check(calendar, noonOf(day, calendar));
    }
}

}  // namespace orvu::test
