#pragma once

#include <QtCore/QByteArray>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusPendingChange.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// Where the focus sync engine stands with its backend between launches:
// the backend's change token of the last completed fetch and the changes
// not yet sent, in the order they are to be sent. Carried whole by the
// sync state file. Plain data.
struct FocusSyncEngineState {
    // The backend's opaque token; absent until a fetch first completes.
    std::optional<QByteArray> changeToken;
    std::vector<FocusPendingChange> pendingChanges;

    // {["changeToken": Base64,] "pendingChanges": [change, …]}.
    json::Value toJson() const;
    // "pendingChanges" is required; throws json::DecodeError on a missing
    // member, a wrong type, a token that is not Base64 or a bad change.
    static FocusSyncEngineState fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const FocusSyncEngineState&) const = default;
};

}  // namespace orvu
