#pragma once

#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Quarter hours and day starts of many instants of one span in one
// calendar, equal to roundUpToQuarterHour, roundDownToQuarterHour and
// GregorianCalendar::startOfDay, without asking the calendar per instant:
// the zone's offsets over the span are read once, and an instant outside
// the span or an answer across an offset change goes to the calendar.
// A value for one computation; pure, on the caller's thread.
class WallClockGrid {
public:
    WallClockGrid(const GregorianCalendar& calendar, Date from, Date to);

    Date quarterHourUp(Date date) const;
    Date quarterHourDown(Date date) const;
    Date startOfDay(Date date) const;

    const GregorianCalendar& calendar() const { return m_calendar; }

private:
    // Unix seconds [lower, upper) under one offset from GMT.
    struct Stretch {
        double lower;
        double upper;
        double offset;
    };
    const Stretch* stretchOf(double unixSeconds) const;
    // `date` floored to a multiple of `step` seconds of the wall clock (up to
    // the next one when `up` and whole seconds lie past it) into `result`;
    // false, leaving it, when the answer leaves the date's stretch.
    template <long long step>
    bool onGrid(Date date, bool up, Date& result) const;

    GregorianCalendar m_calendar;
    std::vector<Stretch> m_stretches;
};

}  // namespace orvu
