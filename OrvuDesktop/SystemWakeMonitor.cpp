/*
 * Compares the presence source's asleep flag with its last known value and reports the fall from
 * true to false, by signal first, then through the center.
 */
#include "OrvuDesktop/SystemWakeMonitor.h"

#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

SystemWakeMonitor::SystemWakeMonitor(SessionPresenceSource& source, NotificationCenter* center,
                                     QObject* parent)
    : QObject(parent), m_source(source), m_center(center), m_asleep(source.state().systemAsleep) {
    connect(&source, &SessionPresenceSource::stateChanged, this, &SystemWakeMonitor::presenceChanged);
}

void SystemWakeMonitor::presenceChanged() {
    const bool asleep = m_source.state().systemAsleep;
    const bool wakes = m_asleep && !asleep;
    // Stored before `woke` goes out, so a slot that causes another presence change is compared
    // with the new value.
    m_asleep = asleep;
    if (!wakes) return;
    Q_EMIT woke();
    if (m_center) m_center->post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
}

}  // namespace orvu
