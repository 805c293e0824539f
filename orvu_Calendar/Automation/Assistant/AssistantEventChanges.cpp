/*
 * Copies requested edits onto a stored event, and reduces a guest list to a set of normalized
 * addresses that compares without regard to order, letter case or repeats.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventChanges.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

void AssistantEventChanges::applyFields(Event& event) const {
    if (title && event.title() != *title) event.setTitle(*title);
    if (location) {
        // An empty request becomes nullopt before the comparison, so clearing the location of an
        // event that has none counts as no change.
        const std::optional<QString> wanted = location->isEmpty() ? std::nullopt : location;
        if (event.location() != wanted) event.setLocation(wanted);
    }
    if (note) {
        const std::optional<QString> wanted = note->isEmpty() ? std::nullopt : note;
        if (event.eventDescription() != wanted) event.setEventDescription(wanted);
    }
    if (attendees) event.setAttendees(*attendees);
}

QSet<QString> AssistantEventChanges::guestEmailSet(const QList<EventAttendee>& attendees) {
    QSet<QString> emails;
    for (const EventAttendee& attendee : attendees)
        emails.insert(text::lowercased(text::trimmed(attendee.email())));
    return emails;
}

}  // namespace orvu
