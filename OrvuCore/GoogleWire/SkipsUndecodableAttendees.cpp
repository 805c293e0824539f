#include "OrvuCore/GoogleWire/SkipsUndecodableAttendees.h"

namespace orvu {

SkipsUndecodableAttendees::Element SkipsUndecodableAttendees::Element::decode(const json::Value& value,
                                                                              const wire::WirePath& path) {
    // Elements that are plainly not attendees are dropped without building an
    // error; the others fail only on malformed guests, which are rare.
    if (!value.is_object()) return {};
    try {
        return {GoogleAttendee::decode(value, path)};
    } catch (const json::DecodeError&) {
        return {};
    }
}

SkipsUndecodableAttendees SkipsUndecodableAttendees::decode(const json::Value& value,
                                                            const wire::WirePath& path) {
    if (!value.is_array()) wire::failTypeMismatch(path, "a list", value);
    QList<GoogleAttendee> attendees;
    attendees.reserve(static_cast<qsizetype>(value.size()));
    qsizetype index = 0;
    for (const auto& element : value) {
        const wire::WirePath elementPath(path, index++);
        Element decoded = Element::decode(element, elementPath);
        if (decoded.attendee) attendees.append(std::move(*decoded.attendee));
    }
    return {std::move(attendees)};
}

}  // namespace orvu
