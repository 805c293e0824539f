#pragma once

#include <QtCore/QString>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// Clock times in the resolved 12- or 24-hour form. The 12-hour forms use the
// current locale's patterns for the templates "hmma" and "ha"; the 24-hour
// forms are "9:05" and "09:00". Thread-safe.
class TimeFormat {
public:
    // The hour and minute of `date` in the current calendar.
    static QString clockTime(Date date, TimeDisplayMode mode);
    // The hour and minute of `date` in `zone` (an event's own zone).
    static QString clockTime(Date date, const TimeZone& zone, TimeDisplayMode mode);
    static QString clockTime(int hour, int minute, TimeDisplayMode mode);
    // A whole hour, as on the grids' hour ruler.
    static QString clockHour(int hour, TimeDisplayMode mode);
    // The Qt display pattern of a time field in the resolved form: "h:mm AP"
    // or "HH:mm".
    static QString fieldPattern(TimeDisplayMode mode);
    // The date-format template fields of an hour and minute, for texts that
    // join them with date fields in the locale's order ("yMMMd" + this):
    // "jm" (the locale's own clock) for system, "hma" or "Hm" for a chosen one.
    static QString templateFields(TimeDisplayMode mode);
};

}  // namespace orvu
