#include "orvu_Calendar/App/FocusPresenceSink.h"

#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu {

void FocusPresenceSink::publishPresence(const PresenceLease& lease) {
    m_sync.publishPresence(lease);
}

void FocusPresenceSink::publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) {
    m_sync.publishPresenceNow(lease, timeout);
}

}  // namespace orvu
