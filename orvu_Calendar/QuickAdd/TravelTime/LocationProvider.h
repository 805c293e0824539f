#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <optional>

namespace orvu {

// A point on the globe, WGS 84 degrees.
struct GeoCoordinate {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoCoordinate&) const = default;
};

// The great-circle distance between two points, in metres (mean earth
// radius 6,371,009 m).
double greatCircleMetres(const GeoCoordinate& from, const GeoCoordinate& to);

// Whether the application may read where the computer is. The platform's
// raw values; only authorizedAlways counts as permission.
enum class LocationAuthorization {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4,
};

// The device's position source: its permission, its last known position and
// one-shot fixes. Answers come as signals on the main thread; a request is
// never answered by a return value. Main thread only.
class LocationProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~LocationProvider() override = default;

    virtual LocationAuthorization status() const = 0;
    // Whether the system has a position service at all.
    virtual bool servicesEnabled() const = 0;
    // Shows the permission question; the answer comes as statusChanged.
    virtual void requestAuthorization() = 0;
    // The last position the source knows, however old.
    virtual std::optional<GeoCoordinate> lastPosition() const = 0;
    // Asks for one fix: positionsUpdated or positionFailed follows.
    virtual void requestPosition() = 0;

Q_SIGNALS:
    void statusChanged();
    void positionsUpdated(const QList<orvu::GeoCoordinate>& positions);
    void positionFailed();
};

// The provider Orvu ships: this desktop has no position service, so access
// is "restricted", nothing is asked and no fix ever comes.
class NoLocationProvider : public LocationProvider {
    Q_OBJECT
public:
    using LocationProvider::LocationProvider;

    LocationAuthorization status() const override { return LocationAuthorization::restricted; }
    bool servicesEnabled() const override { return false; }
    void requestAuthorization() override {}
    std::optional<GeoCoordinate> lastPosition() const override { return std::nullopt; }
    void requestPosition() override {}
};

}  // namespace orvu
