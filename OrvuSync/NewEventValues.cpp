#include "OrvuSync/NewEventValues.h"

namespace orvu {

std::shared_ptr<Event> NewEventValues::record() const {
    auto event = std::make_shared<Event>(init);
    if (!event->eventType()) event->setEventType(QStringLiteral("default"));
    if (!recurrenceLines.isEmpty()) event->setRecurrenceLines(recurrenceLines);
    if (reminderMinutes) event->setReminderMinutes(reminderMinutes);
    if (!attendees.isEmpty()) event->setAttendees(attendees);
    return event;
}

}  // namespace orvu
