#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu {

QCoro::Task<std::optional<Route>> RouteProvider::firstRoute(GeoCoordinate, MapItem, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return std::nullopt;
}

}  // namespace orvu
