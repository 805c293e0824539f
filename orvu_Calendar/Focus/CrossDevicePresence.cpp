#include "orvu_Calendar/Focus/CrossDevicePresence.h"

#include <vector>

#include "OrvuCore/Focus/Cloud/PresenceSilence.h"

namespace orvu {

CrossDevicePresence::CrossDevicePresence(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {}

void CrossDevicePresence::restore(std::map<QString, PresenceLease> saved) {
    saved.erase(m_environment.ownDeviceID);
    m_leases = std::move(saved);
    reevaluate();
}

void CrossDevicePresence::put(const PresenceLease& lease) {
    if (lease.deviceID == m_environment.ownDeviceID) return;
    m_leases.insert_or_assign(lease.deviceID, lease);
    reevaluate();
}

bool CrossDevicePresence::remove(const QString& deviceID) {
    if (m_leases.erase(deviceID) == 0) return false;
    reevaluate();
    return true;
}

bool CrossDevicePresence::clear() {
    if (m_leases.empty()) return false;
    m_leases.clear();
    reevaluate();
    return true;
}

void CrossDevicePresence::reevaluate() {
    if (m_environment.isSilenceable && m_environment.clock) {
        std::vector<PresenceLease> leases;
        leases.reserve(m_leases.size());
        for (const auto& [device, lease] : m_leases) leases.push_back(lease);
        m_lastSilencedUntil = PresenceSilence::silencedUntil(
            leases, m_environment.ownDeviceID, m_environment.silencingPlatforms, m_environment.clock->now());
    } else {
        m_lastSilencedUntil.reset();
    }
    Q_EMIT reevaluated();
}

}  // namespace orvu
