#include "OrvuCore/Preferences/NetworkMonitor.h"

#include <QtCore/QPointer>

#include "OrvuFoundation/Net/NetworkReachability.h"

namespace orvu {

NetworkMonitor* NetworkMonitor::shared() {
    // Both live for the whole process, like the system monitor they stand for.
    static NetworkReachability* const source = new NetworkReachability(NetworkReachability::Source::System);
    static NetworkMonitor* const monitor = new NetworkMonitor(source);
    return monitor;
}

NetworkMonitor::NetworkMonitor(NetworkReachability* source, QObject* parent) : QObject(parent) {
    connect(source, &NetworkReachability::onlineChanged, this, &NetworkMonitor::update);
    // The first report arrives from the event loop, like every later one:
    // until then the flag reads connected, even on a machine that is offline.
    QMetaObject::invokeMethod(
        this,
        [this, source = QPointer<NetworkReachability>(source)] {
            if (source) update(source->isOnline());
        },
        Qt::QueuedConnection);
}

void NetworkMonitor::update(bool connected) {
    if (connected == m_isConnected) return;
    m_isConnected = connected;
    Q_EMIT isConnectedChanged(connected);
}

}  // namespace orvu
