#pragma once

#include <QtCore/QDateTime>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// The values of the editor's and the inspector's date and time pickers.
// The pickers run in UTC, which skips and repeats no wall-clock reading: a
// picker shows the reading of the event's zone (EventDatePickerBridge with
// UTC as the picker's zone), so no clock change of the computer's zone
// shifts it, and what the picker does not show (seconds, milliseconds) comes
// back with the pick unchanged. Stateless; main thread or any.
class EventPickerDates {
public:
    EventPickerDates() = delete;

    // The picker's value for `date` read in `zone`.
    static QDateTime shown(Date date, const TimeZone& zone);
    // The instant a pick means: the picker's reading taken in `zone`.
    static Date picked(const QDateTime& shown, const TimeZone& zone);
    // `current` moved to the picked day, its clock reading in `zone` kept.
    static Date pickedDay(const QDate& day, Date current, const TimeZone& zone);
};

}  // namespace orvu
