#pragma once

namespace orvu {

// Where an announced change of stored data came from: a write of this
// application (a save of the main context, the event-cache removal, a task
// write), a sync pass or tasks poll, or a history run.
enum class RefreshSource { localMutation, sync, historySync };

}  // namespace orvu
