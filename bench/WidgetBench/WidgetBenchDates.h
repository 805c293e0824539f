// The calendar and wall clock the widget benchmarks draw their entries in.
#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu::bench {

inline GregorianCalendar widgetBenchCalendar() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

// A wall-clock time of June 2026 in `calendar`.
inline Date juneTime(const GregorianCalendar& calendar, int day, int hour, int minute) {
    DateComponents components;
    components.year = 2026;
    components.month = 6;
    components.day = day;
    components.hour = hour;
    components.minute = minute;
    return *calendar.date(components);
}

}  // namespace orvu::bench
