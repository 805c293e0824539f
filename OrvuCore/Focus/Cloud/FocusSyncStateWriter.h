#pragma once

#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <optional>

#include "OrvuCore/Focus/Cloud/FocusSyncState.h"
#include "OrvuFoundation/Async/SerialQueue.h"

namespace orvu {

// Writes the focus sync state file off the calling thread, one write at a
// time, in the order the writes were asked for, so a later state always
// replaces an earlier one. Each write works on a copy of the state taken at
// the call. Nothing is retried. Destroying the writer finishes the writes
// already asked for. Callable from any thread but its own queue's.
//
//   writer.save(state, path, [](const FocusSyncStateError& e) { qCWarning(...) << ...; });
class FocusSyncStateWriter {
public:
    using ErrorHandler = std::function<void(const FocusSyncStateError&)>;

    static inline const QString kQueueLabel = QStringLiteral("app.quillet.orvu.focus-sync-state");

    FocusSyncStateWriter();

    // Queues the write and returns at once. A failed write calls `onError`
    // once, on the writer's queue; the previous file stays in place.
    void save(FocusSyncState state, QString path, ErrorHandler onError);
    // Queues the write behind every earlier one and waits for it: true once
    // the file holds this state; false when `timeout` passed first (the write
    // still happens, later). Throws FocusSyncStateError when the write failed,
    // and std::logic_error when called on the writer's own queue.
    bool saveAndWait(FocusSyncState state, QString path,
                     std::optional<std::chrono::milliseconds> timeout = std::nullopt);

private:
    SerialQueue m_queue;
};

}  // namespace orvu
