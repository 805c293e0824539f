#pragma once

#include "OrvuCore/GoogleWire/WireReader.h"

#include <QtCore/QString>

#include <optional>

namespace orvu {

// The source a Google event was created from (a mail, a web page).
struct GoogleEventSource {
    std::optional<QString> title;
    std::optional<QString> url;

    bool operator==(const GoogleEventSource&) const = default;

    static GoogleEventSource decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
