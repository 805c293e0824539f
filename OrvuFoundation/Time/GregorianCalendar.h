#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// The Gregorian calendar in one time zone and locale, with a first weekday
// (1 Sunday ... 7 Saturday) and a minimum number of days in the first week of
// a year. Splits instants into calendar fields and builds instants from them,
// with the platform's rules: a wall-clock time that a daylight-saving change
// skips moves forward, one that it repeats takes its first occurrence.
//
// A value type; copies are cheap and every const member is safe to call from
// many threads at once (each call works on its own copy of the engine).
//
//   GregorianCalendar calendar(*TimeZone::named("Europe/Warsaw"), "pl_PL");
//   Date nine = *calendar.dateBySettingHour(9, 0, 0, someDay);
class GregorianCalendar {
public:
    enum class SymbolWidth {
        Full,       // "Sunday"
        Short,      // "Sun"
        VeryShort,  // "S"
    };
    enum class SymbolContext {
        Format,      // inside a date ("Sunday, 1 February")
        Standalone,  // on its own (a column header)
    };

    // A span of time: [start, start + duration).
    struct DateInterval {
        Date start;
        double durationSeconds = 0;
        Date end() const { return start.addingSeconds(durationSeconds); }
        bool operator==(const DateInterval&) const = default;
    };
    // A half-open range of field values, [lowerBound, upperBound).
    struct Range {
        int lowerBound = 0;
        int upperBound = 0;
        int count() const { return upperBound - lowerBound; }
        bool operator==(const Range&) const = default;
    };

    // First weekday and minimum days come from the locale ("en_US": Sunday and
    // 1; "pl_PL": Monday and 4). An empty locale means currentLocaleIdentifier().
    explicit GregorianCalendar(TimeZone zone = TimeZone::current(), const QString& locale = QString());
    // The user's current calendar: TimeZone::current() and the current locale.
    static GregorianCalendar current();

    const TimeZone& timeZone() const { return m_zone; }
    void setTimeZone(TimeZone zone);
    const QString& locale() const { return m_locale; }
    // Also resets the first weekday and minimum days to the new locale's.
    void setLocale(const QString& locale);
    int firstWeekday() const { return m_firstWeekday; }
    void setFirstWeekday(int weekday);  // clamped to 1 ... 7
    int minimumDaysInFirstWeek() const { return m_minimumDaysInFirstWeek; }
    void setMinimumDaysInFirstWeek(int days);  // clamped to 1 ... 7

    // The requested fields of `date`; the others stay absent.
    DateComponents components(CalendarComponents which, Date date) const;
    int component(CalendarComponent which, Date date) const;
    // The instant the fields name; absent fields take their smallest value and
    // a missing year is 1970. Out-of-range values roll over (month 13 is January
    // of the next year). nullopt when the fields name no instant.
    std::optional<Date> date(const DateComponents& components) const;

    // The first instant of the day that contains `date` (01:00 where midnight
    // is skipped by a daylight-saving change).
    Date startOfDay(Date date) const;
    // `date` moved by `value` units of one field, keeping the wall-clock time for
    // units of a day and more (31 January plus one month is 28 or 29 February).
    // Weekday and day of year count as days, week fields as weeks. nullopt for
    // Era and when the result cannot be formed.
    std::optional<Date> adding(CalendarComponent unit, int value, Date date) const;
    // Adds every present field, largest unit first.
    std::optional<Date> adding(const DateComponents& components, Date date) const;
    // The instant on the day of `date` at that wall-clock time. A time that the
    // day skips gives the next existing time (Warsaw 2026-03-29 02:30 gives 03:00),
    // a time that it repeats gives the first occurrence. nullopt for a field out
    // of range (hour 0-23, minute and second 0-59).
    std::optional<Date> dateBySettingHour(int hour, int minute, int second, Date date) const;

    // The unit-long span that contains `date`: Day, WeekOfYear or WeekOfMonth
    // (weeks begin on firstWeekday), Month, Year, Hour, Minute, Second.
    // nullopt for other units.
    std::optional<DateInterval> dateInterval(CalendarComponent unit, Date date) const;
    // The values `smaller` takes within the `larger` unit that contains `date`
    // (Day in Month of February 2024 is [1, 30)). nullopt for unsupported pairs.
    std::optional<Range> range(CalendarComponent smaller, CalendarComponent larger, Date date) const;
    // The 1-based position of the `smaller` unit that holds `date` within the
    // `larger` one (Day in WeekOfYear counts from firstWeekday). nullopt for
    // unsupported pairs.
    std::optional<int> ordinality(CalendarComponent smaller, CalendarComponent larger, Date date) const;

    bool isDateInSameDay(Date a, Date b) const;
    // Whether the day of `date` is a weekend day in this calendar's locale.
    bool isDateInWeekend(Date date) const;
    // The number of whole `unit`s from `from` to `to` (negative when `to` is
    // earlier), counted as the calendar counts them. nullopt for Era,
    // Nanosecond and WeekdayOrdinal.
    std::optional<int> difference(CalendarComponent unit, Date from, Date to) const;
    // Calendar days between the day that holds `from` and the day that holds `to`.
    int dayDifference(Date from, Date to) const;

    // Weekday names of the locale, Sunday first (seven entries).
    QStringList weekdaySymbols(SymbolWidth width = SymbolWidth::Full,
                               SymbolContext context = SymbolContext::Format) const;
    // Month names of the locale, January first (twelve entries).
    QStringList monthSymbols(SymbolWidth width = SymbolWidth::Full,
                             SymbolContext context = SymbolContext::Format) const;

    bool operator==(const GregorianCalendar& other) const;

private:
    struct Engine;
    void rebuildEngine();

    TimeZone m_zone;
    QString m_locale;
    int m_firstWeekday = 1;
    int m_minimumDaysInFirstWeek = 1;
    std::shared_ptr<const Engine> m_engine;
};

}  // namespace orvu
