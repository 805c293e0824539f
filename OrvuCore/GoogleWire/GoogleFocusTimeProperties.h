#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The properties of a Google "focusTime" event. `autoDeclineMode` is one of
// "declineNone", "declineAllConflictingInvitations",
// "declineOnlyNewConflictingInvitations" as Google sends it; `chatStatus` is
// for example "doNotDisturb". Nothing is validated here.
struct GoogleFocusTimeProperties {
    std::optional<QString> autoDeclineMode;
    std::optional<QString> chatStatus;
    std::optional<QString> declineMessage;

    bool operator==(const GoogleFocusTimeProperties&) const = default;

    static GoogleFocusTimeProperties decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
