#pragma once

#include "OrvuCore/GoogleWire/WireReader.h"

#include <QtCore/QString>

#include <optional>

namespace orvu {

// The properties of a Google "outOfOffice" event, as Google sends them.
struct GoogleOutOfOfficeProperties {
    std::optional<QString> autoDeclineMode;
    std::optional<QString> declineMessage;

    bool operator==(const GoogleOutOfOfficeProperties&) const = default;

    static GoogleOutOfOfficeProperties decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
