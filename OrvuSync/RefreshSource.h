#pragma once

namespace orvu {

// Where a data change came from: a write of this application, a sync pass
// (also a forced resync, a date load or a tasks poll), or a history run.
enum class RefreshSource { localMutation, sync, historySync };

}  // namespace orvu
