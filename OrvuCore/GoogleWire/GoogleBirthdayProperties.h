#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The properties of a Google "birthday" event; every text as Google sends it.
struct GoogleBirthdayProperties {
    std::optional<QString> contact;
    std::optional<QString> type;
    std::optional<QString> customTypeName;

    bool operator==(const GoogleBirthdayProperties&) const = default;

    static GoogleBirthdayProperties decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
