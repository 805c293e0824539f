#pragma once

#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"

namespace orvu::test {

// A position source a test drives: it sets the status, delivers fixes and
// failures, and reads how often it was asked. Header only (no meta-object
// of its own), so the support library needs no quick-add code.
class FakeLocationProvider : public LocationProvider {
public:
    LocationAuthorization currentStatus = LocationAuthorization::notDetermined;
    bool enabled = true;
    std::optional<GeoCoordinate> last;
    int authorizationRequests = 0;
    int positionRequests = 0;

    LocationAuthorization status() const override { return currentStatus; }
    bool servicesEnabled() const override { return enabled; }
    void requestAuthorization() override { ++authorizationRequests; }
    std::optional<GeoCoordinate> lastPosition() const override { return last; }
    void requestPosition() override { ++positionRequests; }

    void answerAuthorization(LocationAuthorization status) {
        currentStatus = status;
        Q_EMIT statusChanged();
    }
    void deliver(const QList<GeoCoordinate>& positions) { Q_EMIT positionsUpdated(positions); }
    void fail() { Q_EMIT positionFailed(); }
};

}  // namespace orvu::test
