#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QUrl>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

namespace orvu {

class HttpTransport;
class UserDefaults;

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
    // The user default holding the base URL of a routing server that speaks
    // OSRM's route service ("https://routing.example.org"); empty or absent:
    // no directions. Validated as the geocoder's address is
    // (PlaceSearch::isUsableServerURL).
    static const QString kRoutingServerURLKey;  // "maps.routingServerURL"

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

// A routing server with OSRM's HTTP API:
//   GET <base>/route/v1/driving/<lon>,<lat>;<lon>,<lat>?overview=false
// answered by {"code": "Ok", "routes": [{"duration": s, "distance": m}, ...]};
// "NoRoute" (or no routes) is no route. An answer above kMaxAnswerBytes,
// one that is not such JSON, or a duration or distance that is negative or
// not finite is AppError (parsing); any other code or a status outside
// 200...299 is AppError (api); a failed transfer AppError (network).
class OsrmRouteProvider : public RouteProvider {
public:
    static constexpr qsizetype kMaxAnswerBytes = qsizetype(256) * 1024;

    OsrmRouteProvider(QUrl baseURL, std::shared_ptr<HttpTransport> transport);

    bool isAvailable() const override;
    QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate from, MapItem to,
                                                 CancellationToken cancellation = {}) override;

    // The route address between the two points; empty while unavailable.
    QUrl routeURL(const GeoCoordinate& from, const GeoCoordinate& to) const;
    static std::optional<Route> parseAnswer(int status, const QByteArray& body);

    // The server `defaults` name under kRoutingServerURLKey over `transport`,
    // or none.
    static std::shared_ptr<OsrmRouteProvider> fromDefaults(const UserDefaults& defaults,
                                                           std::shared_ptr<HttpTransport> transport);

private:
    QUrl m_baseURL;
    std::shared_ptr<HttpTransport> m_transport;
};

// The map servers the user named, read again at every call so a changed
// setting needs no restart: the geocoder (PlaceSearch::fromDefaults) and
// the routing server (OsrmRouteProvider::fromDefaults). With neither named
// it is NoMapService: nothing is sent anywhere. Main thread.
class ConfiguredMapService : public PlaceSearch, public RouteProvider {
public:
    ConfiguredMapService(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<HttpTransport> transport);

    // Both servers are named: travel times can be worked out.
    bool canEstimateTravel() const;

    bool isAvailable() const override;
    QCoro::Task<std::optional<Place>> geocode(QString text, CancellationToken cancellation = {}) override;
    QCoro::Task<QList<MapItem>> geocodeItems(QString text, CancellationToken cancellation = {}) override;
    QCoro::Task<QList<PlaceCompletion>> complete(QString fragment,
                                                 CancellationToken cancellation = {}) override;
    QCoro::Task<QList<MapItem>> search(PlaceSearchRequest request,
                                       CancellationToken cancellation = {}) override;
    QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate from, MapItem to,
                                                 CancellationToken cancellation = {}) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<HttpTransport> m_transport;
};

}  // namespace orvu
