#pragma once

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// Lets a date picker that always works in the device's zone show and set an
// event's wall-clock time in the event's own zone. Reading a bound date goes
// through pickerDate(), writing the user's choice back through eventDate();
// the device zone is the system's current zone at the time of the call.
// Stateless and pure; callable from any thread.
class EventDatePickerBridge {
public:
    EventDatePickerBridge() = delete;

    // The instant whose reading in `deviceTimeZone` is the reading of
    // `eventDate` in `eventTimeZone` (year to nanosecond).
    static Date pickerDate(Date eventDate, const TimeZone& eventTimeZone, const TimeZone& deviceTimeZone);
    // The inverse re-reading: from the device's zone to the event's.
    static Date eventDate(Date pickerDate, const TimeZone& eventTimeZone, const TimeZone& deviceTimeZone);

private:
    // Both are this one re-reading. A wall-clock reading that the target zone
    // skips or repeats resolves as the Gregorian calendar resolves it; when
    // the calendar forms no instant at all, `date` comes back unchanged.
    static Date sameWallClock(Date date, const TimeZone& from, const TimeZone& to);
};

}  // namespace orvu
