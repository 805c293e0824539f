#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The private extended properties of a Google event: a map of texts that only
// this account's copy of the event carries. Google's shared properties are not
// read. Decodes and encodes; the event writes send it as built here.
struct GoogleExtendedProperties {
    // The "private" map. (A C++ keyword, hence the member's name.)
    std::optional<QMap<QString, QString>> privateProperties;

    bool operator==(const GoogleExtendedProperties&) const = default;

    static GoogleExtendedProperties decode(const json::Value& value, const wire::WirePath& path = {});

    // {"private":{...}} when the map is present (also when it is empty), {}
    // when it is absent.
    json::Value encode() const;
};

}  // namespace orvu
