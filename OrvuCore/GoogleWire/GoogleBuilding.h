#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The postal address of a directory building.
struct GoogleBuildingAddress {
    std::optional<QStringList> addressLines;
    std::optional<QString> locality;
    std::optional<QString> administrativeArea;
    std::optional<QString> postalCode;
    std::optional<QString> regionCode;

    static GoogleBuildingAddress decode(const json::Value& value, const wire::WirePath& path = {});
};

// One building of the organisation's directory. Every field is optional.
struct GoogleBuilding {
    std::optional<QString> buildingId;
    std::optional<QString> buildingName;
    std::optional<GoogleBuildingAddress> address;

    static GoogleBuilding decode(const json::Value& value, const wire::WirePath& path = {});

    // The address on one line: the address lines, then locality,
    // administrative area, postal code and region code, each trimmed, blank
    // parts dropped, joined by ", ". The empty text without an address.
    QString formattedAddress() const;
};

}  // namespace orvu
