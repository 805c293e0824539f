#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <chrono>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/FakeLocationProvider.h"
#include "Support/FakePlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu::test {

// A real TravelTimeService over scripted trips: a place given a trip
// resolves to one street address, and the drive there takes the trip's
// seconds, answered after its delay on the manual clock; any other place
// has no estimate. The position is always known and allowed. Header only.
//
//   FakeTravelEstimator travel(clock);
//   travel.setTrip("Office, Main Street 1", 1500);
//   TravelBlocks blocks({clock, defaults, travel.service(), ...});
class FakeTravelEstimator {
public:
    struct Trip {
        double seconds = 0;
        double meters = 0;
        std::chrono::milliseconds delay{0};
        QString destinationName;  // empty: none
    };

    explicit FakeTravelEstimator(std::shared_ptr<ManualClock> clock)
        : m_clock(clock),
          m_location(std::make_shared<Position>()),
          m_places(std::make_shared<FakePlaceSearch>(clock)),
          m_routes(std::make_shared<Routes>(clock)) {
        m_location->currentStatus = LocationAuthorization::authorizedAlways;
        m_location->last = GeoCoordinate{52.2297, 21.0122};
        m_service = std::make_unique<TravelTimeService>(clock, m_location, m_places, m_routes);
    }

    // The trip to `place` (as the event's location reads, trimmed). A trip
    // asked again within ten minutes answers from the service's cache.
    void setTrip(const QString& place, Trip trip) {
        MapItem item;
        item.name = trip.destinationName;
        item.thoroughfare = place;
        item.subThoroughfare = QStringLiteral("1");
        item.latitude = 52.25;
        item.longitude = 21.0;
        m_places->geocoderAnswers.insert(place, {item});
        m_routes->trips.insert(place, trip);
    }
    void setTrip(const QString& place, double seconds) { setTrip(place, Trip{seconds, seconds * 10}); }

    QPointer<TravelTimeService> service() const { return m_service.get(); }
    // How many drives were asked for, over all places.
    int routesAsked() const { return m_routes->asked; }

private:
    // Every fix asked for comes at once, at the last position.
    class Position : public FakeLocationProvider {
    public:
        void requestPosition() override {
            FakeLocationProvider::requestPosition();
            deliver({*last});
        }
    };

    class Routes : public RouteProvider {
    public:
        explicit Routes(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}
        QHash<QString, Trip> trips;
        int asked = 0;

        bool isAvailable() const override { return true; }
        QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate, MapItem to, CancellationToken) override {
            ++asked;
            const auto clock = m_clock;
            const std::optional<Trip> trip =
                trips.contains(to.thoroughfare.value_or(QString()))
                    ? std::optional<Trip>(trips.value(to.thoroughfare.value_or(QString())))
                    : std::nullopt;
            if (!trip) co_return std::nullopt;
            co_await clock->sleep(trip->delay);
            co_return Route{trip->seconds, trip->meters};
        }

    private:
        std::shared_ptr<ManualClock> m_clock;
    };

    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<Position> m_location;
    std::shared_ptr<FakePlaceSearch> m_places;
    std::shared_ptr<Routes> m_routes;
    std::unique_ptr<TravelTimeService> m_service;
};

}  // namespace orvu::test
