#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusPendingChange.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// Where the focus sync engine stands with its backend between launches:
// the backend's change token of the last completed fetch, the changes not
// yet sent, in the order they are to be sent, and a fingerprint of the
// account the backend last answered with. Carried whole by the sync state
// file. Plain data.
struct FocusSyncEngineState {
    // The backend's opaque token; absent until a fetch first completes.
    std::optional<QByteArray> changeToken;
    std::vector<FocusPendingChange> pendingChanges;
    // accountFingerprint(id) of the last available account; absent before
    // the first one and after a sign-out. The id itself is never kept.
    std::optional<QString> account;

    // 64 lower-case hexadecimal digits: SHA-256 of a fixed prefix and the
    // account id, so an account switch can be told without storing the id.
    static QString accountFingerprint(const QString& accountID);

    // {["changeToken": Base64,] "pendingChanges": [change, …][, "account":
    // fingerprint]}.
    json::Value toJson() const;
    // "pendingChanges" is required; throws json::DecodeError on a missing
    // member, a wrong type, a token that is not Base64, a bad change or an
    // account that is not a fingerprint.
    static FocusSyncEngineState fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const FocusSyncEngineState&) const = default;
};

}  // namespace orvu
