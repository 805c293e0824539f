#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One guest of a Google event. `responseStatus` keeps Google's word
// ("accepted", "declined", "tentative", "needsAction") unchanged.
struct GoogleAttendee {
    std::optional<QString> id;  // Google's profile identifier of the guest
    QString email;
    std::optional<QString> displayName;
    std::optional<QString> responseStatus;
    std::optional<bool> organizer;
    std::optional<bool> selfValue;  // JSON key "self"
    std::optional<bool> optional;
    std::optional<bool> resource;

    // Fails without "email"; a wrong type anywhere fails.
    static GoogleAttendee decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
