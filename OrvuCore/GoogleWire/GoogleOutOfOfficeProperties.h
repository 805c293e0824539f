#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The properties of a Google "outOfOffice" event, as Google sends them.
struct GoogleOutOfOfficeProperties {
    std::optional<QString> autoDeclineMode;
    std::optional<QString> declineMessage;

    bool operator==(const GoogleOutOfOfficeProperties&) const = default;

    static GoogleOutOfOfficeProperties decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
