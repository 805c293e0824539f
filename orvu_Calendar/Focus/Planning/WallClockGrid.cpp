/*
 * Rounds instants to quarter hours and day starts with plain arithmetic wherever a single GMT
 * offset holds. The constructor cuts the span into stretches of constant offset, and onGrid shifts
 * an instant to local seconds, rounds it and shifts it back. When onGrid refuses, the public
 * methods ask the calendar, so an instant without a stretch costs time but still gets an answer.
 */
#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

namespace {

constexpr long long kQuarterHourSeconds = 900;
constexpr long long kDaySeconds = 86400;  // of local reckoning, within one offset only
constexpr int kMostStretches = 64;

}  // namespace

WallClockGrid::WallClockGrid(const GregorianCalendar& calendar, Date from, Date to) : m_calendar(calendar) {
    const TimeZone& zone = m_calendar.timeZone();
    Date cursor = from;
    // The cap bounds the work for a long span; instants past the last stretch go to the calendar.
    while (cursor < to && static_cast<int>(m_stretches.size()) < kMostStretches) {
        const std::optional<Date> next = zone.nextTransition(cursor);
        const Date upper = next ? std::min(*next, to) : to;
        m_stretches.push_back(
            {cursor.unixSeconds(), upper.unixSeconds(), static_cast<double>(zone.secondsFromGMT(cursor))});
        if (!next) break;
        cursor = *next;
    }
}

const WallClockGrid::Stretch* WallClockGrid::stretchOf(double unixSeconds) const {
    for (const Stretch& stretch : m_stretches)
        if (unixSeconds >= stretch.lower && unixSeconds < stretch.upper) return &stretch;
    return nullptr;
}

template <long long step>
bool WallClockGrid::onGrid(Date date, bool up, Date& result) const {
    const double seconds = date.unixSeconds();
    const Stretch* stretch = stretchOf(seconds);
    if (!stretch) return false;
    // Local seconds count the wall clock from 1970 under this offset; whole
    // seconds only, as the calendar's fields give them.
    const double shifted = seconds + stretch->offset;
    // The cast cuts toward zero, so a negative value with a fraction lands one too high: -0.5
    // gives 0 and is corrected to -1.
    auto whole = static_cast<long long>(shifted);
    if (static_cast<double>(whole) > shifted) --whole;
    // Integer division also cuts toward zero: -100 with a step of 900 gives 0, which the next line
    // lowers to -900.
    long long below = whole / step * step;
    if (below > whole) below -= step;
    // Local 10:07:30 is second 36450, so below is 36000 and rounding up gives 36900, or 10:15. An
    // instant already on the grid stays put.
    const long long local = up && whole != below ? below + step : below;
    const double instant = static_cast<double>(local) - stretch->offset;
    // Beyond the stretch another offset applies, so the instant computed with this one could be
    // wrong.
    if (instant < stretch->lower || instant >= stretch->upper) return false;
    result = Date::fromUnixSeconds(instant);
    return true;
}

Date WallClockGrid::quarterHourUp(Date date) const {
    Date result;
    return onGrid<kQuarterHourSeconds>(date, true, result) ? result : roundUpToQuarterHour(date, m_calendar);
}

Date WallClockGrid::quarterHourDown(Date date) const {
    Date result;
    return onGrid<kQuarterHourSeconds>(date, false, result) ? result
                                                            : roundDownToQuarterHour(date, m_calendar);
}

Date WallClockGrid::startOfDay(Date date) const {
    Date result;
    return onGrid<kDaySeconds>(date, false, result) ? result : m_calendar.startOfDay(date);
}

}  // namespace orvu
