#pragma once

#include "OrvuCore/Focus/FocusSession.h"

namespace orvu {

// The rule that decides between this device's copy of a session and one
// fetched from another device.
struct FocusSessionMerge {
    // The later `modifiedAt` wins (compared exactly); on equal times the copy
    // with strictly more focus plus break seconds; a full tie keeps the local.
    static bool remoteWins(const FocusSessionRecord& local, const FocusSessionRecord& remote);
};

}  // namespace orvu
