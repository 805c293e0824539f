#pragma once

#include <QtCore/QtGlobal>

namespace orvu {

// Why a sync cycle runs. Only two distinctions are made anywhere: `push` and
// `pushRerun` leave a rerun behind when the manager is busy, and `manual`
// alone runs through a rate-limit pause.
enum class SyncCycleTrigger : quint8 {
    scheduled = 0,  // the loop's timer and requestSync()
    push = 1,       // a debounced silent push
    pushRerun = 2,  // the rerun of a push that arrived while work ran
    manual = 3,     // forceSync(), a forced first loop cycle, the settings' sync now
};

inline const char* toString(SyncCycleTrigger trigger) {
    switch (trigger) {
        case SyncCycleTrigger::scheduled:
            return "scheduled";
        case SyncCycleTrigger::push:
            return "push";
        case SyncCycleTrigger::pushRerun:
            return "pushRerun";
        case SyncCycleTrigger::manual:
            return "manual";
    }
    return "scheduled";
}

}  // namespace orvu
