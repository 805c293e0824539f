#pragma once

#include <memory>

#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"

namespace orvu {

class DesktopLocation;

// The travel-time estimator's position source over the desktop's location
// service (DesktopLocation: GeoClue, or the portal in a sandbox). Nothing is
// asked until requestAuthorization(); the service's first fix grants access
// ("authorised always"), a refusal denies it. A position request is answered
// with the newest fix once there is one (the service keeps sending updates
// while it runs), with a failure when access is denied or was never asked
// for; while the question is open it waits for the answer. Main thread only.
class DesktopLocationProvider : public LocationProvider {
    Q_OBJECT
public:
    explicit DesktopLocationProvider(std::shared_ptr<DesktopLocation> source, QObject* parent = nullptr);
    ~DesktopLocationProvider() override;

    LocationAuthorization status() const override;
    bool servicesEnabled() const override { return true; }
    void requestAuthorization() override;
    std::optional<GeoCoordinate> lastPosition() const override;
    void requestPosition() override;

private:
    void sourceLocated();
    void sourceRefused();
    // statusChanged, when the status differs from the one last announced.
    void announceStatus();

    std::shared_ptr<DesktopLocation> m_source;
    LocationAuthorization m_announced = LocationAuthorization::notDetermined;
};

}  // namespace orvu
