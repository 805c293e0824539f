#include "OrvuFoundation/Net/NetworkReachability.h"

#include <stdexcept>

namespace orvu {

NetworkReachability::NetworkReachability(Source source, QObject* parent) : QObject(parent), m_source(source) {
    if (m_source != Source::System) return;
    if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
    QNetworkInformation* information = QNetworkInformation::instance();
    if (!information) return;  // no backend: online
    m_online = isOnline(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { apply(isOnline(reachability)); });
}

void NetworkReachability::setOnline(bool online) {
    if (m_source != Source::Manual)
        throw std::logic_error("NetworkReachability::setOnline needs the manual source");
    apply(online);
}

bool NetworkReachability::isOnline(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
            return false;
        case QNetworkInformation::Reachability::Unknown:
        case QNetworkInformation::Reachability::Online:
            return true;
    }
    return true;
}

void NetworkReachability::apply(bool online) {
    if (online == m_online) return;
    m_online = online;
    Q_EMIT onlineChanged(online);
}

}  // namespace orvu
