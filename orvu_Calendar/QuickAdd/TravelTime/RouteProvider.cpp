/*
 * Gets the time and length of a drive from an OSRM server, and joins geocoding and routing into
 * one service that follows the user's settings. A route request becomes an address made of
 * coordinates, goes out through the request helper shared with PlaceSearch, and its status and
 * body are judged together. The configured service keeps no provider between calls: it builds one
 * from the current defaults, hands the call on, and falls back to the empty base behaviour when no
 * usable server is named.
 */
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {
namespace {

constexpr std::chrono::seconds kRouteRequestTimeout{20};

// Unlike the geocoder's coordinates, decimal text is not accepted. A missing key gives nullopt,
// while 0 is valid, as for a route between two equal points.
std::optional<double> nonNegative(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0) return std::nullopt;
    return number;
}

QString coordinateText(double value) {
    return QString::number(value, 'f', 6);
}

}  // namespace

const QString RouteProvider::kRoutingServerURLKey = QStringLiteral("maps.routingServerURL");

QCoro::Task<std::optional<Route>> RouteProvider::firstRoute(GeoCoordinate, MapItem,
                                                            CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return std::nullopt;
}

// ---- OSRM ----

OsrmRouteProvider::OsrmRouteProvider(QUrl baseURL, std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)), m_transport(std::move(transport)) {}

// Returns null when there is no usable address or transport, unlike PlaceSearch::fromDefaults, so
// callers must test the pointer.
std::shared_ptr<OsrmRouteProvider> OsrmRouteProvider::fromDefaults(const UserDefaults& defaults,
                                                                   std::shared_ptr<HttpTransport> transport) {
    const auto base = PlaceSearch::configuredServerURL(defaults, kRoutingServerURLKey);
    if (!base || !transport) return nullptr;
    return std::make_shared<OsrmRouteProvider>(*base, std::move(transport));
}

bool OsrmRouteProvider::isAvailable() const {
    return m_transport && PlaceSearch::isUsableServerURL(m_baseURL);
}

// OSRM takes the longitude before the latitude, the reverse of the order in GeoCoordinate. From
// latitude 52.5, longitude 13.4 to latitude 48.1, longitude 11.6 the path ends in
// "13.400000,52.500000;11.600000,48.100000".
QUrl OsrmRouteProvider::routeURL(const GeoCoordinate& from, const GeoCoordinate& to) const {
    if (!isAvailable()) return {};
    QUrl url = m_baseURL;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    // Numbers only: nothing the user typed reaches the path.
    url.setPath(path + QStringLiteral("route/v1/driving/%1,%2;%3,%4")
                           .arg(coordinateText(from.longitude), coordinateText(from.latitude),
                                coordinateText(to.longitude), coordinateText(to.latitude)));
    QUrlQuery query;
    // Leaves the route's geometry out of the answer, since parseAnswer reads only duration and
    // distance.
    query.addQueryItem(QStringLiteral("overview"), QStringLiteral("false"));
    url.setQuery(query);
    return url;
}

// The order of the checks decides which error is seen. The code is read before the status, so a
// "NoRoute" sent with 400 is an empty result. The status comes before the JSON check, so an HTML
// error page with 502 is reported as a refusal with that status and not as a parsing error.
std::optional<Route> OsrmRouteProvider::parseAnswer(int status, const QByteArray& body) {
    if (body.size() > kMaxAnswerBytes)
        throw AppError::parsing(QStringLiteral("The routing server's answer is too large."));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Gives an empty object when the body is not a JSON object, so the code is then empty and the
    // checks below decide what to throw.
    const QJsonObject answer = document.object();
    const QString code = answer.value(QLatin1String("code")).toString();
    // OSRM answers "no route between these points" with 400 and its code.
    if (code == QLatin1String("NoRoute")) return std::nullopt;
    if (status < 200 || status > 299)
        throw AppError::api(status, QStringLiteral("The routing server refused the request."));
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AppError::parsing(QStringLiteral("The routing server's answer is not a JSON object."));
    if (code != QLatin1String("Ok"))
        throw AppError::api(status, QStringLiteral("The routing server could not work out a route."));
    // A missing "routes", or one that is not an array, reads as an empty array and so counts as no
    // route.
    const QJsonArray routes = answer.value(QLatin1String("routes")).toArray();
    if (routes.isEmpty()) return std::nullopt;
    // An entry that is not an object becomes an empty one, which then fails for lack of a duration
    // and distance.
    const QJsonObject first = routes.first().toObject();
    const auto duration = nonNegative(first.value(QLatin1String("duration")));
    const auto distance = nonNegative(first.value(QLatin1String("distance")));
    if (!duration || !distance)
        throw AppError::parsing(
            QStringLiteral("The routing server gave a route without a valid time or length."));
    return Route{*duration, *distance};
}

QCoro::Task<std::optional<Route>> OsrmRouteProvider::firstRoute(GeoCoordinate from, MapItem to,
                                                                CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    if (!isAvailable()) co_return std::nullopt;
    // Only the item's coordinates are sent, not its name or address. The status goes on to
    // parseAnswer unchecked, because an error status can still carry "NoRoute".
    const HttpResponse response = co_await PlaceSearch::sendMapRequest(
        m_transport, routeURL(from, GeoCoordinate{to.latitude, to.longitude}), kRouteRequestTimeout,
        cancellation);
    co_return parseAnswer(response.status, response.body);
}

// ---- The configured servers ----

ConfiguredMapService::ConfiguredMapService(std::shared_ptr<UserDefaults> defaults,
                                           std::shared_ptr<HttpTransport> transport)
    : m_defaults(std::move(defaults)), m_transport(std::move(transport)) {}

// Speaks for the geocoder only. With just a routing server named this is false, yet firstRoute
// still works.
bool ConfiguredMapService::isAvailable() const {
    return m_defaults && m_transport &&
           PlaceSearch::configuredServerURL(*m_defaults, kGeocodingServerURLKey).has_value();
}

bool ConfiguredMapService::canEstimateTravel() const {
    // isAvailable comes first because it also proves that m_defaults is not null before it is
    // dereferenced.
    return isAvailable() && PlaceSearch::configuredServerURL(*m_defaults, kRoutingServerURLKey).has_value();
}

QCoro::Task<std::optional<Place>> ConfiguredMapService::geocode(QString text,
                                                                CancellationToken cancellation) {
    // The class name in the call selects the base version directly; an unqualified call would come
    // back to this override without end. The other lookups do the same.
    if (!isAvailable()) co_return co_await PlaceSearch::geocode(std::move(text), std::move(cancellation));
    // The local pointer keeps the provider alive while its lookup is suspended. A setting changed
    // meanwhile affects the next call, not this one.
    const std::shared_ptr<PlaceSearch> search = PlaceSearch::fromDefaults(*m_defaults, m_transport);
    co_return co_await search->geocode(std::move(text), std::move(cancellation));
}

QCoro::Task<QList<MapItem>> ConfiguredMapService::geocodeItems(QString text, CancellationToken cancellation) {
    if (!isAvailable())
        co_return co_await PlaceSearch::geocodeItems(std::move(text), std::move(cancellation));
    const std::shared_ptr<PlaceSearch> search = PlaceSearch::fromDefaults(*m_defaults, m_transport);
    co_return co_await search->geocodeItems(std::move(text), std::move(cancellation));
}

QCoro::Task<QList<PlaceCompletion>> ConfiguredMapService::complete(QString fragment,
                                                                   CancellationToken cancellation) {
    if (!isAvailable())
        co_return co_await PlaceSearch::complete(std::move(fragment), std::move(cancellation));
    const std::shared_ptr<PlaceSearch> search = PlaceSearch::fromDefaults(*m_defaults, m_transport);
    co_return co_await search->complete(std::move(fragment), std::move(cancellation));
}

QCoro::Task<QList<MapItem>> ConfiguredMapService::search(PlaceSearchRequest request,
                                                         CancellationToken cancellation) {
    if (!isAvailable()) co_return co_await PlaceSearch::search(std::move(request), std::move(cancellation));
    const std::shared_ptr<PlaceSearch> places = PlaceSearch::fromDefaults(*m_defaults, m_transport);
    co_return co_await places->search(std::move(request), std::move(cancellation));
}

QCoro::Task<std::optional<Route>> ConfiguredMapService::firstRoute(GeoCoordinate from, MapItem to,
                                                                   CancellationToken cancellation) {
    // Does not ask isAvailable, since routing needs no geocoder. Only the defaults are tested
    // here; fromDefaults deals with a missing transport.
    const std::shared_ptr<OsrmRouteProvider> routes =
        m_defaults ? OsrmRouteProvider::fromDefaults(*m_defaults, m_transport) : nullptr;
    if (!routes) co_return co_await RouteProvider::firstRoute(from, std::move(to), std::move(cancellation));
    co_return co_await routes->firstRoute(from, std::move(to), std::move(cancellation));
}

}  // namespace orvu
