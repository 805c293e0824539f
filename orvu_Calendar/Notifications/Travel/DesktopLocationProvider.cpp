#include "orvu_Calendar/Notifications/Travel/DesktopLocationProvider.h"

#include <QtCore/QTimer>

#include "OrvuDesktop/DesktopLocation.h"

namespace orvu {

DesktopLocationProvider::DesktopLocationProvider(std::shared_ptr<DesktopLocation> source, QObject* parent)
    : LocationProvider(parent), m_source(std::move(source)) {
    connect(m_source.get(), &DesktopLocation::located, this, &DesktopLocationProvider::sourceLocated);
    connect(m_source.get(), &DesktopLocation::refused, this, &DesktopLocationProvider::sourceRefused);
    m_announced = status();
}

DesktopLocationProvider::~DesktopLocationProvider() {
    disconnect(m_source.get(), nullptr, this, nullptr);
}

LocationAuthorization DesktopLocationProvider::status() const {
    switch (m_source->state()) {
        case DesktopLocation::State::located:
            return LocationAuthorization::authorizedAlways;
        case DesktopLocation::State::refused:
            return LocationAuthorization::denied;
        case DesktopLocation::State::idle:
            // Stopped after a fix: still granted.
            return m_source->lastFix() ? LocationAuthorization::authorizedAlways
                                       : LocationAuthorization::notDetermined;
        case DesktopLocation::State::asking:
            break;
    }
    return LocationAuthorization::notDetermined;
}

void DesktopLocationProvider::requestAuthorization() {
    m_source->start();
    announceStatus();
}

std::optional<GeoCoordinate> DesktopLocationProvider::lastPosition() const {
    const auto& fix = m_source->lastFix();
    if (!fix) return std::nullopt;
    return GeoCoordinate{fix->latitude, fix->longitude};
}

void DesktopLocationProvider::requestPosition() {
    const DesktopLocation::State state = m_source->state();
    // The answer to the question brings the fix (or the failure).
    if (state == DesktopLocation::State::asking) return;
    if (state == DesktopLocation::State::idle && m_source->lastFix()) m_source->start();
    // Answered after the caller has set up its wait, as a real fix would be.
    QTimer::singleShot(0, this, [this] {
        if (const auto here = lastPosition(); here && m_source->state() != DesktopLocation::State::refused)
            Q_EMIT positionsUpdated({*here});
        else
            Q_EMIT positionFailed();
    });
}

void DesktopLocationProvider::announceStatus() {
    const LocationAuthorization now = status();
    if (now == std::exchange(m_announced, now)) return;
    Q_EMIT statusChanged();
}

void DesktopLocationProvider::sourceLocated() {
    announceStatus();
    if (const auto here = lastPosition()) Q_EMIT positionsUpdated({*here});
}

void DesktopLocationProvider::sourceRefused() {
    announceStatus();
    Q_EMIT positionFailed();
}

}  // namespace orvu
