#pragma once

#include <QtCore/QObject>

namespace orvu {

class NetworkReachability;

// Whether the machine has a usable network path, as one flag views bind to.
// Reads connected until the first report from the source arrives through the
// event loop; `isConnectedChanged` fires only when the flag really changes. Wraps the
// foundation's reachability source; lives on the main thread.
//
//   connect(NetworkMonitor::shared(), &NetworkMonitor::isConnectedChanged, banner, &Banner::setOffline...);
class NetworkMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)

public:
    // The process-wide monitor on the system's reachability, created on first
    // use and never released.
    static NetworkMonitor* shared();

    // A monitor over a given source (tests and the demo mode use the manual
    // source). The source must outlive the monitor.
    explicit NetworkMonitor(NetworkReachability* source, QObject* parent = nullptr);

    bool isConnected() const { return m_isConnected; }

Q_SIGNALS:
    void isConnectedChanged(bool isConnected);

private:
    void update(bool connected);

    bool m_isConnected = true;
};

}  // namespace orvu
