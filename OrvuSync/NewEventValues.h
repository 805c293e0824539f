#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventAttendee.h"

namespace orvu {

// One new event as plain values, for the writes that store many events at
// once off the main thread (CalendarRepository::createEvents): the record is
// made from them on the store's writer.
struct NewEventValues {
    Event::Init init;
    // "RRULE:", "RDATE" and "EXDATE" lines; empty for a single event.
    QStringList recurrenceLines;
    // Minutes before the start; absent: the calendar's defaults.
    std::optional<QList<int>> reminderMinutes;
    QList<EventAttendee> attendees;

    // A record of these values, in no context yet; its type "default" when
    // the values name none. Any thread.
    std::shared_ptr<Event> record() const;
};

}  // namespace orvu
