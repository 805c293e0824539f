/*
 * Converts a date between the event's zone and the device's zone by splitting it into calendar
 * fields in one and rebuilding it from those fields in the other, so the instant moves while the
 * clock reading stays.
 */
#include "OrvuCore/Event/EventDatePickerBridge.h"

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

Date EventDatePickerBridge::pickerDate(Date eventDate, const TimeZone& eventTimeZone,
                                       const TimeZone& deviceTimeZone) {
    return sameWallClock(eventDate, eventTimeZone, deviceTimeZone);
}

Date EventDatePickerBridge::eventDate(Date pickerDate, const TimeZone& eventTimeZone,
                                      const TimeZone& deviceTimeZone) {
    return sameWallClock(pickerDate, deviceTimeZone, eventTimeZone);
}

Date EventDatePickerBridge::sameWallClock(Date date, const TimeZone& from, const TimeZone& to) {
    const CalendarComponents wallClock = CalendarComponent::Year | CalendarComponent::Month |
                                         CalendarComponent::Day | CalendarComponent::Hour |
                                         CalendarComponent::Minute | CalendarComponent::Second |
                                         CalendarComponent::Nanosecond;
    // With the source zone at UTC+2 and the target at UTC-5, 07:00Z reads 09:00 and is rebuilt as
    // 14:00Z.
    const DateComponents reading = GregorianCalendar(from).components(wallClock, date);
    return GregorianCalendar(to).date(reading).value_or(date);
}

}  // namespace orvu
