#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The source a Google event was created from (a mail, a web page).
struct GoogleEventSource {
    std::optional<QString> title;
    std::optional<QString> url;

    bool operator==(const GoogleEventSource&) const = default;

    static GoogleEventSource decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
