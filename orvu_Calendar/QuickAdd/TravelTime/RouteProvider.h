#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

namespace orvu {

// A driving route's expected time (seconds) and length (metres).
struct Route {
    double expectedTravelTime = 0;
    double distance = 0;
    bool operator==(const Route&) const = default;
};

// Driving directions between a point and a map item. This base has no
// directions service: it finds no route, without any request.
class RouteProvider {
public:
    virtual ~RouteProvider() = default;
    virtual bool isAvailable() const { return false; }
    // The first driving route, or none when the answer has no route. Throws
    // AppError when the request fails.
    virtual QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate from, MapItem to,
                                                         CancellationToken cancellation = {});
};

// The map service Orvu ships: no completion, no search, no geocoding and no
// directions, and never a network request. So quick add finds no places,
// and travel time gives no estimate (no travel blocks, no "Time to leave").
class NoMapService : public PlaceSearch, public RouteProvider {
public:
    bool isAvailable() const override { return false; }
};

}  // namespace orvu
