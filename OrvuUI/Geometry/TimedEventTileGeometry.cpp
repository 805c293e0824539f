#include "OrvuUI/Geometry/TimedEventTileGeometry.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {
constexpr double kMinutesPerDay = 1440.0;
}

TimedEventTileGeometry::TimedEventTileGeometry(Date start, Date end, Date day, double hourHeight,
                                               const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(day);
    const Date dayEnd = calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart);
    const double startMinutes = start.secondsSince(dayStart) / 60.0;
    const double endMinutes = std::min(end, dayEnd).secondsSince(dayStart) / 60.0;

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
    const double drawn = contentHeight - 2.0 + delta;
    return drawn >= kMinimumDrawnHeight ? drawn : kMinimumDrawnHeight;
}

}  // namespace orvu
