#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// One planned phase of a focus block: focus or break, and its length in
// whole minutes. JSON form {"isBreak": bool, "minutes": integer}.
struct BlockPhase {
    bool isBreak = false;
    int minutes = 0;

    json::Value toJson() const;
    // Throws json::DecodeError (naming `path`) for a missing or mistyped key,
    // or minutes outside the range of an int.
    static BlockPhase fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const BlockPhase&) const = default;
};

}  // namespace orvu
