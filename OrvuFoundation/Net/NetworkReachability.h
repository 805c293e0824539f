#pragma once

#include <QtCore/QObject>
#include <QtNetwork/QNetworkInformation>

namespace orvu {

// Whether the machine can reach the internet, and a signal when that changes.
// The system source follows QNetworkInformation's default backend
// (NetworkManager); with no backend, or while the backend does not know, the
// machine counts as online, so nothing is held back on a guess. The manual
// source starts online and changes only through setOnline(), for tests and
// the demo mode. Lives on the thread that creates it (the main thread for
// the system source).
class NetworkReachability : public QObject {
    Q_OBJECT

public:
    enum class Source { System, Manual };

    explicit NetworkReachability(Source source = Source::System, QObject* parent = nullptr);

    bool isOnline() const { return m_online; }
    Source source() const { return m_source; }

    // Manual source only; emits onlineChanged when the value changes.
    void setOnline(bool online);

    // Only full internet reachability counts: a local or site-only network
    // does not. Unknown counts as online.
    static bool isOnline(QNetworkInformation::Reachability reachability);

Q_SIGNALS:
    void onlineChanged(bool online);

private:
    void apply(bool online);

    Source m_source;
    bool m_online = true;
};

}  // namespace orvu
