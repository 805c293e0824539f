#pragma once

#include "orvu_Calendar/App/PresencePublisher.h"

namespace orvu {

class FocusCloudSync;

// The presence publisher's leases handed to the focus sync, which stores
// this device's lease and uploads it. Main thread; the sync outlives it.
class FocusPresenceSink final : public PresenceSink {
public:
    explicit FocusPresenceSink(FocusCloudSync& sync) : m_sync(sync) {}

    void publishPresence(const PresenceLease& lease) override;
    void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) override;

private:
    FocusCloudSync& m_sync;
};

}  // namespace orvu
