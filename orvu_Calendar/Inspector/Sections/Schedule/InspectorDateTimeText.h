#pragma once

#include <QtCore/QString>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// The texts of the inspector's date-and-time summary, in the user's locale.
// The zones are those the summary reads the event in (the device's zone for
// an all-day event); an all-day end is the exclusive end, the midnight after
// the last day. Pure; main thread (locale).
//
//   InspectorDateTimeText::timeRange(start, end, warsaw, warsaw)  // "23:00 → 01:00"
//   InspectorDateTimeText::duration(start, end)                   // "2h"
class InspectorDateTimeText {
public:
    InspectorDateTimeText() = delete;

    // Weekday, day and month ("Monday, March 2"); a range of two days joined
    // by " – ". All-day: the start day, or the start day and the last day.
    static QString dates(Date start, Date end, bool showsAsAllDay, const TimeZone& startZone,
                         const TimeZone& endZone);
    // Start and end as clock times joined by " → ", each in its own zone:
    // the locale's form, or TimeFormat's when the clock preference `mode`
    // names 12 or 24 hours.
    static QString timeRange(Date start, Date end, const TimeZone& startZone, const TimeZone& endZone,
                             TimeDisplayMode mode = TimeDisplayMode::system);
    // The length in days, hours and minutes, narrow, zero units left out
    // ("1d 2h 30m"); an end before the start reads as zero minutes.
    static QString duration(Date start, Date end);
};

}  // namespace orvu
