/*
 * Copies an attendee into a plain value and hashes it consistently with its equality.
 */
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"

#include "OrvuCore/Event/EventAttendee.h"

namespace orvu {

CalendarEventAttendeeSnapshot CalendarEventAttendeeSnapshot::from(const EventAttendee& attendee) {
    return {attendee.email(), attendee.displayName, attendee.responseStatus,
            attendee.isOrganizer.value_or(false)};
}

size_t qHash(const CalendarEventAttendeeSnapshot& snapshot, size_t seed) noexcept {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, snapshot.email);
    for (const auto* text : {&snapshot.displayName, &snapshot.responseStatus}) {
        // The marker separates a missing text from an empty one, and a name without a reply from a
        // reply without a name.
        seed = combine(seed, text->has_value() ? 1 : 0);
        if (text->has_value()) seed = combine(seed, **text);
    }
    return combine(seed, snapshot.isOrganizer);
}

}  // namespace orvu
