#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

// A task the sync manager started (the loop, the push debounce, the
// deferred-work runner): its cancellation and its end, which any number of
// coroutines may await. Main thread only. The task's coroutine runs detached
// and calls finish() once on its way out.
struct SyncManager::TaskHandle : OneShotCompletion {
    CancellationToken cancellation = CancellationToken::create();
};

}  // namespace orvu
