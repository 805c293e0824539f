#pragma once

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The wall clock of one day column. A timed column is 24 wall-clock hours
// tall whatever the day's length, so an instant sits at the hour and minute
// its clock shows: hour x 60 + minute + second / 60, read in the calendar's
// zone. On a day whose clock changes, tiles, previews, the visible band and
// the now line then stay beside their hour labels: on a 23-hour day the
// skipped hour's row stays empty, on a 25-hour day both passes of the
// repeated hour share its row, and the day still ends at 24:00.
//
// Positions before or after the day go on by whole days of 1440 minutes
// (the previous day's 23:00 is -60, the next day's 01:00 is 1500); the
// day's first instant is at 0, or at 60 where midnight is skipped (Havana).
//
// The inverse, for clicks, drops and resizes, builds the wall time on the
// day: a time the day skips gives the next existing time (Warsaw, 29 March
// 2026 02:30 gives 03:00), a time it repeats its first occurrence, 1440 the
// next day's start.
//
// A plain value; any thread.
//
//   const DayClock clock(day, calendar);
//   const double y = clock.clampedMinutes(event.startDate) / 60 * hourHeight;
//   const Date dropped = clock.date(minutesUnderThePointer);
class DayClock {
public:
    static constexpr double kMinutesPerDay = 1440;

    DayClock(Date day, GregorianCalendar calendar);

    // The first instant of the day that holds `day`, and that of the next
    // day (the same instant when the calendar cannot form it).
    Date dayStart() const { return m_dayStart; }
    Date nextDayStart() const { return m_nextDayStart; }
    const GregorianCalendar& calendar() const { return m_calendar; }

    // The wall-clock minutes of `date` counted from this day's midnight.
    double minutes(Date date) const;
    // The same, held within the day: 0 for what lies before it, 1440 for
    // what lies after it (a NaN gives 0).
    double clampedMinutes(Date date) const;
    // The instant at `minutes` wall-clock minutes after this day's midnight,
    // to the second; minutes beyond the day fall on the days around it.
    // The day's start when the minutes are not a number or the calendar
    // cannot form the instant.
    Date date(double minutes) const;

    // The wall-clock minutes of `date` into its own day, in [0, 1440).
    static double minutesIntoDay(Date date, const GregorianCalendar& calendar);
    // The same in whole minutes (hour x 60 + minute), as the now line moves.
    static int wholeMinutesIntoDay(Date date, const GregorianCalendar& calendar);

    bool operator==(const DayClock&) const = default;

private:
    GregorianCalendar m_calendar;
    Date m_dayStart;
    Date m_nextDayStart;
    // The zone's offset at the day's start, which holds until its next
    // change: most instants a column places need no lookup of the zone.
    double m_offsetSeconds = 0;
    Date m_offsetUntil;
    // This day's midnight as a local clock reading, in seconds on the same
    // scale as a date plus its zone offset.
    double m_localMidnight = 0;
};

}  // namespace orvu
