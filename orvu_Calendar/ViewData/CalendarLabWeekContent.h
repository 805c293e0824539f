#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <vector>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu {

class UserDefaults;

// The inputs of the read-only experimental week renderer that come from the
// user's settings. Two are equal when every field is (a NaN hour height
// never equals anything, so it always rebuilds).
struct CalendarLabWeekSettings {
    static constexpr const char* kDayCountKey = "weekViewDays";
    static constexpr const char* kFirstWeekdayKey = "weekStartDay";
    static constexpr const char* kHourHeightKey = "calendarHourHeight";
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr const char* kShowsTravelKey = "calendar.showsTravelTimeBlocks";
    static constexpr const char* kShowsLocationsKey = "calendar.showsWorkingLocationRow";

    int dayCount = 7;      // 3 and 5 are special; any other value shows 7 days
    int firstWeekday = 1;  // resolved: 1 (Sunday) to 7 (Saturday)
    double hourHeight = 60;
    QString defaultCalendarID;
    bool showsTravel = true;
    bool showsLocations = true;

    bool operator==(const CalendarLabWeekSettings&) const = default;

    // The settings as stored in `defaults` (each key's default when unset):
    // a stored first weekday of 0 follows the calendar's, others clamp to 1...7.
    static CalendarLabWeekSettings from(const UserDefaults& defaults);
    // 0: the current calendar's first weekday; below 1 gives 1, above 7 gives 7.
    static int resolvedFirstWeekday(qint64 stored);
};

// What the experimental week renderer draws: one entry per shown day, with
// its timed events laid out in overlap columns, its all-day items and its
// working locations. A plain value built by a pure function; main thread or
// any other.
struct CalendarLabWeekContent {
    struct Day {
        Date date;  // start of the day
        std::vector<TimedEventLayoutItem<CalendarRenderEvent>> timed;
        std::vector<CalendarRenderEvent> allDay;     // by start
        std::vector<CalendarRenderEvent> locations;  // by start; empty when locations are off

        bool operator==(const Day&) const = default;
    };

    std::vector<Day> days;

    bool operator==(const CalendarLabWeekContent&) const = default;

    // The days around `date` and the events on them, in `calendar`'s days:
    // 3 days from the selected day; with 5, Monday to Friday of its week;
    // otherwise the 7 days of the week starting on the settings' first
    // weekday. Kept are events of visible calendars that overlap the range
    // and are neither blocked copies, hidden duplicates, series masters whose
    // instances are present, nor (with travel off) travel blocks.
    static CalendarLabWeekContent build(Date date, const std::vector<CalendarRenderEvent>& events,
                                        const QSet<QString>& visibleCalendarIDs,
                                        const CalendarLabWeekSettings& settings,
                                        const GregorianCalendar& calendar = GregorianCalendar::current());
};

}  // namespace orvu
