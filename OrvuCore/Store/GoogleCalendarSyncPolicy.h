#pragma once

#include <QtCore/QString>

namespace orvu {

// Which Google calendars sync incrementally with a sync token: all but
// Google's public holiday calendars.
class GoogleCalendarSyncPolicy {
public:
    static constexpr const char* kHolidaySuffix = "#holiday@group.v.calendar.google.com";

    // The lower-cased identifier ends with the holiday suffix.
    static bool isHolidayCalendar(const QString& googleCalendarID);
    static bool supportsIncrementalSync(const QString& googleCalendarID) {
        return !isHolidayCalendar(googleCalendarID);
    }
};

}  // namespace orvu
