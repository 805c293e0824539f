#pragma once

#include "orvu_Calendar/App/PresencePublisher.h"

namespace orvu {

class FocusCloudSync;
class FocusSyncRunner;

// The presence publisher's leases handed to the focus sync, which stores
// this device's lease and uploads it: one sync, or the running sync of a
// runner (which follows a change of the sync folder). Main thread; the sync
// or the runner outlives it.
class FocusPresenceSink final : public PresenceSink {
public:
    explicit FocusPresenceSink(FocusCloudSync& sync) : m_sync(&sync) {}
    explicit FocusPresenceSink(FocusSyncRunner& runner) : m_runner(&runner) {}

    void publishPresence(const PresenceLease& lease) override;
    void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) override;

private:
    FocusCloudSync* m_sync = nullptr;
    FocusSyncRunner* m_runner = nullptr;
};

}  // namespace orvu
