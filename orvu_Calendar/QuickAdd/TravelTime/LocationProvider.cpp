/*
 * Measures the distance between two points given in degrees with the haversine formula on a
 * sphere.
 */
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"

#include <cmath>
#include <numbers>

namespace orvu {

double greatCircleMetres(const GeoCoordinate& from, const GeoCoordinate& to) {
    constexpr double kEarthRadiusMetres = 6371009.0;
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double lat1 = from.latitude * kRadians;
    const double lat2 = to.latitude * kRadians;
    const double dLat = lat2 - lat1;
    const double dLon = (to.longitude - from.longitude) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root slightly above 1 for nearly opposite points, where asin gives
    // NaN, hence the cap.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace orvu
