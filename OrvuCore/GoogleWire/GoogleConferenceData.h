#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One way to join a conference. The sync engine takes the `uri` of the first
// entry point whose type is "video" as the meeting link.
struct GoogleEntryPoint {
    std::optional<QString> entryPointType;
    std::optional<QString> uri;

    static GoogleEntryPoint decode(const json::Value& value, const wire::WirePath& path = {});
};

// The conference product (Google's solution key is not read).
struct GoogleConferenceSolution {
    std::optional<QString> name;
    std::optional<QString> iconUri;

    static GoogleConferenceSolution decode(const json::Value& value, const wire::WirePath& path = {});
};

// The conference of a Google event. Unlike the guest list, a malformed entry
// point fails the whole record.
struct GoogleConferenceData {
    std::optional<QList<GoogleEntryPoint>> entryPoints;
    std::optional<GoogleConferenceSolution> conferenceSolution;

    static GoogleConferenceData decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
