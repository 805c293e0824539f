/*
 * Places a tile by reading the event's start and end on the day's wall clock, cutting both to the
 * day and scaling by the hour height. height() later works from the stored span alone.
 */
#include "OrvuUI/Geometry/TimedEventTileGeometry.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"

namespace orvu {

namespace {
constexpr double kMinutesPerDay = 1440.0;
}

TimedEventTileGeometry::TimedEventTileGeometry(Date start, Date end, Date day, double hourHeight,
                                               const GregorianCalendar& calendar) {
    const DayClock clock(day, calendar);
    const double startMinutes = clock.minutes(start);
    // An event from 23:30 to 01:00 the next day ends here at 1440, so at 60 points per hour y is
    // 1410 and contentHeight 30.
    const double endMinutes = clock.minutes(std::min(end, clock.nextDayStart()));

    const double top = startMinutes >= 0.0 ? startMinutes : 0.0;
    const double bottom = endMinutes < kMinutesPerDay ? endMinutes : kMinutesPerDay;
    double minutes = bottom - top;
    if (!(minutes >= kMinimumSpanMinutes)) minutes = kMinimumSpanMinutes;  // also a NaN span

    if (!std::isfinite(hourHeight) || !std::isfinite(top)) return;
    y = hourHeight * top / 60.0;
    contentHeight = hourHeight * minutes / 60.0;
}

double TimedEventTileGeometry::height(double resizeDelta) const {
    const double delta = std::isfinite(resizeDelta) ? resizeDelta : 0.0;
    // A 30-point span draws 28 points; dragged by -20 it would be 8, so the minimum of 15 applies.
    const double drawn = contentHeight - 2.0 + delta;
    return drawn >= kMinimumDrawnHeight ? drawn : kMinimumDrawnHeight;
}

}  // namespace orvu
