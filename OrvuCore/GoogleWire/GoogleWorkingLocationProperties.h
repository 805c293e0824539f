#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// A custom working location: the user's own name of the place.
struct GoogleWorkingLocationCustomLocation {
    std::optional<QString> label;

    bool operator==(const GoogleWorkingLocationCustomLocation&) const = default;

    static GoogleWorkingLocationCustomLocation decode(const json::Value& value,
                                                      const wire::WirePath& path = {});
};

// An office working location with its identifiers and display name.
struct GoogleWorkingLocationOfficeLocation {
    std::optional<QString> buildingId;
    std::optional<QString> floorId;
    std::optional<QString> floorSectionId;
    std::optional<QString> deskId;
    std::optional<QString> label;

    bool operator==(const GoogleWorkingLocationOfficeLocation&) const = default;

    static GoogleWorkingLocationOfficeLocation decode(const json::Value& value,
                                                      const wire::WirePath& path = {});
};

// The properties of a Google "workingLocation" event. `type` is
// "homeOffice", "officeLocation" or "customLocation" as Google sends it; the
// matching location record is present only when Google sent it.
struct GoogleWorkingLocationProperties {
    std::optional<QString> type;
    std::optional<GoogleWorkingLocationCustomLocation> customLocation;
    std::optional<GoogleWorkingLocationOfficeLocation> officeLocation;

    bool operator==(const GoogleWorkingLocationProperties&) const = default;

    static GoogleWorkingLocationProperties decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
