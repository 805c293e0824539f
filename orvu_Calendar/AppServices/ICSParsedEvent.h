#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/AppServices/Ics/ICSParsedGuest.h"

namespace orvu {

// One event read from an .ics file, waiting for the user to pick the calendar
// it is imported into. A plain value; an all-day event's start and end are the
// starts of its first day and of the day after its last day.
struct ICSParsedEvent {
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> notes;
    // The IANA zone of the start, as Google takes it: the TZID when it is
    // one, the zone a Windows name stands for or, for a repeating event read
    // in another zone, the zone with its offsets over the series. Absent
    // otherwise: the instants stand alone.
    std::optional<QString> timeZone;
    // "RRULE:", "RDATE" and "EXDATE" lines in the form Google's recurrence
    // list takes; empty for a single event.
    QStringList recurrence;
    // Minutes before the start, in file order; absent when the file gives the
    // event no usable alarm (the calendar's defaults then apply).
    std::optional<QList<int>> reminderMinutes;
    QList<ICSParsedGuest> guests;
    // Repeat rules, alarms and guests of the block that could not be kept.
    int leftOutLines = 0;
    // The file's UID, which every copy of the event and each occurrence it
    // changes share; empty when the block has none.
    QString uid;
    // For an event that changes one occurrence of a series: the value of the
    // series' EXDATE that takes that occurrence out ("20270412T080000Z", or
    // "20200416" in a series of dates); absent for every other event.
    std::optional<QString> changedOccurrence;
    // Which copy of the event this is, when the same event comes more than
    // once: its SEQUENCE, then its latest DTSTAMP or LAST-MODIFIED.
    int sequence = 0;
    std::optional<Date> stamp;

    friend bool operator==(const ICSParsedEvent&, const ICSParsedEvent&) = default;
};

}  // namespace orvu
