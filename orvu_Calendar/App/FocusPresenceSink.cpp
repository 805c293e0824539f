#include "orvu_Calendar/App/FocusPresenceSink.h"

#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"

namespace orvu {

void FocusPresenceSink::publishPresence(const PresenceLease& lease) {
    if (m_runner)
        m_runner->publishPresence(lease);
    else
        m_sync->publishPresence(lease);
}

void FocusPresenceSink::publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) {
    if (m_runner)
        m_runner->publishPresenceNow(lease, timeout);
    else
        m_sync->publishPresenceNow(lease, timeout);
}

}  // namespace orvu
