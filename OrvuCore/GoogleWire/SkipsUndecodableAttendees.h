#pragma once

#include <QtCore/QList>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleAttendee.h"

namespace orvu {

// How an event's guest list is read: attendees that cannot be decoded are
// dropped, so one malformed guest never loses the event or its page. Only a
// guest list that is not a list at all fails.
struct SkipsUndecodableAttendees {
    // One element of the list: the attendee, or absent when it did not decode.
    struct Element {
        std::optional<GoogleAttendee> attendee;

        // Never fails: any decoding error of the element is discarded.
        static Element decode(const json::Value& value, const wire::WirePath& path = {});
    };

    std::optional<QList<GoogleAttendee>> wrappedValue;

    // The attendees that decode, in list order; an empty list when none does.
    // Fails with a type mismatch when `value` is not a list.
    static SkipsUndecodableAttendees decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
