/*
 * Converts between an event's instants and the UTC readings its pickers show; shown() and picked()
 * are the two directions, and pickedDay() combines them.
 */
#include "orvu_Calendar/Editor/EventPickerDates.h"

#include "OrvuCore/Event/EventDatePickerBridge.h"

namespace orvu {

QDateTime EventPickerDates::shown(Date date, const TimeZone& zone) {
    return EventDatePickerBridge::pickerDate(date, zone, TimeZone::utc()).toQDateTime().toUTC();
}

Date EventPickerDates::picked(const QDateTime& shown, const TimeZone& zone) {
    // Keeps only the clock reading and labels it UTC, whatever time spec the picker's value
    // carries.
    const QDateTime reading(shown.date(), shown.time(), Qt::UTC);
    return EventDatePickerBridge::eventDate(Date::fromQDateTime(reading), zone, TimeZone::utc());
}

Date EventPickerDates::pickedDay(const QDate& day, Date current, const TimeZone& zone) {
    // An invalid day, such as a cleared picker gives, changes nothing.
    if (!day.isValid()) return current;
    return picked(QDateTime(day, shown(current, zone).time(), Qt::UTC), zone);
}

}  // namespace orvu
