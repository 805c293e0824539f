#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleBuilding.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One page of the directory's buildings (under the key "buildings", not
// "items"). A page without it is an empty page; one building that does not
// decode fails the page, and the error names its index and "buildingId".
struct GoogleBuildingList {
    std::optional<QList<GoogleBuilding>> buildings;
    std::optional<QString> nextPageToken;

    static GoogleBuildingList decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleBuildingList decodeText(const QByteArray& utf8);
};

}  // namespace orvu
