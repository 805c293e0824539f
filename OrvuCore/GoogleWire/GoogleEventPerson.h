#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The organizer or creator of a Google event.
struct GoogleEventPerson {
    std::optional<QString> email;
    std::optional<QString> displayName;
    std::optional<bool> selfValue;  // JSON key "self": the signed-in user

    static GoogleEventPerson decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
