#pragma once

#include <QtCore/QObject>

#include "OrvuDesktop/SessionPresenceSource.h"

namespace orvu {

class NotificationCenter;

// Turns the presence source's "system asleep" going from true to false into
// one `woke` signal and one post of WallClockTimer::kSystemDidWake on
// `center` (when given), for everything that counts time on timers that
// stood still during the suspend: the minute timers of the views, the sync
// loop. Main thread only; the source and the center must outlive it.
class SystemWakeMonitor : public QObject {
    Q_OBJECT
public:
    SystemWakeMonitor(SessionPresenceSource& source, NotificationCenter* center, QObject* parent = nullptr);

Q_SIGNALS:
    void woke();

private:
    void presenceChanged();

    SessionPresenceSource& m_source;
    NotificationCenter* m_center;
    bool m_asleep;
};

}  // namespace orvu
