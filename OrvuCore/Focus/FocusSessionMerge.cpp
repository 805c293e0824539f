#include "OrvuCore/Focus/FocusSessionMerge.h"

namespace orvu {

bool FocusSessionMerge::remoteWins(const FocusSessionRecord& local, const FocusSessionRecord& remote) {
    if (local.modifiedAt != remote.modifiedAt) return local.modifiedAt < remote.modifiedAt;
    return remote.focusSeconds + remote.breakSeconds > local.focusSeconds + local.breakSeconds;
}

}  // namespace orvu
