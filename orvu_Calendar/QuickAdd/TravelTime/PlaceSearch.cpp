/*
 * Looks up location texts on a server that speaks the Nominatim search API, and gives the base
 * class whose lookups find nothing. The configured address is checked first and decides which of
 * the two a caller gets. A lookup then trims its text, builds the search address, sends one GET
 * through the shared request helper, checks the status and reads the JSON answer into places or
 * items. Blank text, an unavailable server and an empty answer all end as an empty result, while a
 * failed transfer, a refused status or an unreadable answer is thrown as AppError.
 */
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu {
namespace {

// Every lookup of NominatimPlaceSearch goes through fetch, so this one limit holds for geocoding,
// completion and search alike.
constexpr std::chrono::seconds kGeocodeTimeout{20};

// A coordinate given as a JSON number or as decimal text (Nominatim sends
// text); nullopt when it is neither, not finite or beyond `limit`.
std::optional<double> coordinate(const QJsonValue& value, double limit) {
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        // The conversion also accepts "nan" and "inf" as numbers, so `ok` alone does not prove a
        // usable value; the check at the end does that for both kinds of input.
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The finite test has to stand beside the range test: a comparison with NaN is false, so NaN
    // would pass `> limit`. The limit itself is allowed: with 90, a latitude of 90 or -90 is taken
    // and 90.1 is refused.
    if (!std::isfinite(number) || std::abs(number) > limit) return std::nullopt;
    return number;
}

}  // namespace

const QString PlaceSearch::kGeocodingServerURLKey = QStringLiteral("maps.geocodingServerURL");

// The base lookups still check the token first, so a cancelled call ends the same way whether or
// not a server is configured.
QCoro::Task<std::optional<Place>> PlaceSearch::geocode(QString, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return std::nullopt;
}

QCoro::Task<QList<MapItem>> PlaceSearch::geocodeItems(QString, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return QList<MapItem>();
}

QCoro::Task<QList<PlaceCompletion>> PlaceSearch::complete(QString, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return QList<PlaceCompletion>();
}

QCoro::Task<QList<MapItem>> PlaceSearch::search(PlaceSearchRequest, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    co_return QList<MapItem>();
}

// Never returns null: without a usable address or a transport the caller gets a NoMapService, so
// it can start a lookup without testing the pointer.
std::shared_ptr<PlaceSearch> PlaceSearch::fromDefaults(const UserDefaults& defaults,
                                                       std::shared_ptr<HttpTransport> transport) {
    const auto base = configuredServerURL(defaults, kGeocodingServerURLKey);
    if (!base || !transport) return std::make_shared<NoMapService>();
    return std::make_shared<NominatimPlaceSearch>(*base, std::move(transport));
}

bool PlaceSearch::isUsableServerURL(const QUrl& baseURL) {
    if (!baseURL.isValid() || baseURL.host().isEmpty() || !baseURL.userInfo().isEmpty() ||
        baseURL.hasQuery() || baseURL.hasFragment())
        return false;
    const QString scheme = baseURL.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && baseURL.host() == QLatin1String("127.0.0.1"));
}

std::optional<QUrl> PlaceSearch::configuredServerURL(const UserDefaults& defaults, const QString& key) {
    const QString text = defaults.string(key).value_or(QString()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Strict mode rejects malformed text instead of repairing it. An address typed without a
    // scheme, such as "maps.example.org", parses as a relative path without a host and is
    // therefore refused by the next check.
    const QUrl base(text, QUrl::StrictMode);
    if (!isUsableServerURL(base)) return std::nullopt;
    return base;
}

NominatimPlaceSearch::NominatimPlaceSearch(QUrl baseURL, std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)), m_transport(std::move(transport)) {}

// The constructor takes any URL and any pointer, so both are checked here, and each lookup asks
// this before it builds or sends anything.
bool NominatimPlaceSearch::isAvailable() const {
    return m_transport && isUsableServerURL(m_baseURL);
}

QUrl NominatimPlaceSearch::searchURL(const QString& text, bool withAddressDetails) const {
    if (!isAvailable()) return {};
    QUrl url = m_baseURL;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("search"));
    // The text goes in fully percent-encoded: QUrlQuery would leave "+",
    // which servers read as a space, and "/" and "?" as they stand.
    QUrlQuery query;
    // For example "A+B / C" is sent as "A%2BB%20%2F%20C". The encoded form is plain ASCII, so the
    // Latin-1 conversion loses nothing.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    if (withAddressDetails) query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    url.setQuery(query);
    return url;
}

// Starts from the one-result address with address details and changes only what differs, so the
// availability check and the encoding of the text stay in one place.
QUrl NominatimPlaceSearch::searchURL(const QString& text, int limit,
                                     const std::optional<PlaceSearchRegion>& region) const {
    QUrl url = searchURL(text, true);
    if (url.isEmpty()) return url;
    QUrlQuery query(url);
    // addQueryItem appends and does not replace, so without this removal the address would carry
    // both limit=1 and the new limit.
    query.removeQueryItem(QStringLiteral("limit"));
    // A limit of zero or less is raised to 1.
    query.addQueryItem(QStringLiteral("limit"), QString::number(std::max(1, limit)));
    // A region whose centre is not a valid point is left out, and the search goes on without a
    // preferred area instead of failing.
    if (region && std::isfinite(region->center.latitude) && std::isfinite(region->center.longitude) &&
        std::abs(region->center.latitude) <= 90 && std::abs(region->center.longitude) <= 180) {
        // Degrees of the half sizes: a degree of latitude is about 111.32 km,
        // one of longitude that times the cosine of the latitude.
        constexpr double kMetresPerDegree = 111320;
        constexpr double kPi = 3.14159265358979323846;
        const double latitude = region->center.latitude;
        const double longitude = region->center.longitude;
        // A negative or NaN size becomes 0 here, because std::max keeps its first argument when
        // the comparison with NaN is false.
        const double halfHeight = std::max(0.0, region->heightMetres) / 2 / kMetresPerDegree;
        // The cosine nears 0 at the poles, which would make the division below blow up. The floor
        // of 0.01 takes effect beyond about 89.4 degrees of latitude.
        const double cosine = std::max(0.01, std::cos(latitude * kPi / 180));
        const double halfWidth = std::max(0.0, region->widthMetres) / 2 / (kMetresPerDegree * cosine);
        const auto number = [](double value) { return QString::number(value, 'f', 6); };
        // The order is west, north, east, south. A region of 111320 by 111320 metres around
        // latitude 60, longitude 10 has a half height of 0.5 and, with a cosine of 0.5, a half
        // width of 1 degree, which gives "9.000000,60.500000,11.000000,59.500000". The edges are
        // cut at the ends of the degree ranges and do not wrap: around longitude 179.5 the same
        // width runs from 178.5 to 180.
        query.addQueryItem(QStringLiteral("viewbox"),
                           QStringList{number(std::max(-180.0, longitude - halfWidth)),
                                       number(std::min(90.0, latitude + halfHeight)),
                                       number(std::min(180.0, longitude + halfWidth)),
                                       number(std::max(-90.0, latitude - halfHeight))}
                               .join(QLatin1Char(',')));
    }
    url.setQuery(query);
    return url;
}

namespace {

// The size is tested before parsing, so no work goes into an oversized body; exactly 262144 bytes
// still pass. An empty body is a parse error and throws, whereas "[]" is a valid answer without
// places.
QJsonArray answerArray(const QByteArray& body) {
    if (body.size() > NominatimPlaceSearch::kMaxAnswerBytes)
        throw AppError::parsing(QStringLiteral("The geocoding server's answer is too large."));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw AppError::parsing(
            QStringLiteral("The geocoding server's answer is not a JSON list of places."));
    return document.array();
}

// One entry of a search answer: its name and point, or AppError (parsing).
Place placeOf(const QJsonValue& value) {
    if (!value.isObject())
        throw AppError::parsing(
            QStringLiteral("The geocoding server's answer is not a JSON list of places."));
    const QJsonObject entry = value.toObject();
    // A missing "lat" or "lon" reads as an undefined value, which coordinate turns into nullopt,
    // so it is refused like a malformed one.
    const auto latitude = coordinate(entry.value(QLatin1String("lat")), 90);
    const auto longitude = coordinate(entry.value(QLatin1String("lon")), 180);
    if (!latitude || !longitude)
        throw AppError::parsing(
            QStringLiteral("The geocoding server gave a place without valid coordinates."));
    // A missing or non-text name reads as empty and falls back to the full display name. When both
    // are missing the place keeps an empty name, which is not an error.
    QString name = entry.value(QLatin1String("name")).toString().trimmed();
    if (name.isEmpty()) name = entry.value(QLatin1String("display_name")).toString().trimmed();
    return Place{name, *latitude, *longitude};
}

// placeOf runs first and throws for an entry that is not an object or has no valid point, so the
// rest can read the entry freely; the remaining fields are optional.
MapItem itemOf(const QJsonValue& value) {
    const Place place = placeOf(value);
    const QJsonObject entry = value.toObject();
    MapItem item;
    item.name = place.name;
    // The display name starts with the item's own name when it has one.
    QString address = entry.value(QLatin1String("display_name")).toString().trimmed();
    // When the name was itself taken from the display name, the two are equal and the address is
    // cleared so the text does not appear twice. Otherwise the name is cut off only together with
    // its comma: "Louvre, Paris, France" leaves "Paris, France", but the name "Main" cuts nothing
    // from "Main Street, Springfield".
    if (address == place.name) {
        address.clear();
    } else if (const QString lead = place.name + QLatin1Char(',');
               !place.name.isEmpty() && address.startsWith(lead)) {
        address = address.mid(lead.size()).trimmed();
    }
    item.address = address;
    item.latitude = place.latitude;
    item.longitude = place.longitude;
    const QJsonObject parts = entry.value(QLatin1String("address")).toObject();
    // Takes the first key with non-blank text, so the order of the keys is their precedence: an
    // entry with both "city" and "village" gets the city. Blank text counts as absent, and a
    // missing "address" object leaves every part nullopt.
    const auto part = [&parts](std::initializer_list<const char*> keys) -> std::optional<QString> {
        for (const char* key : keys) {
            const QString text = parts.value(QLatin1String(key)).toString().trimmed();
            if (!text.isEmpty()) return text;
        }
        return std::nullopt;
    };
    item.thoroughfare = part({"road", "pedestrian"});
    item.subThoroughfare = part({"house_number"});
    item.locality = part({"city", "town", "village", "hamlet"});
    const QString category = entry.value(QLatin1String("category")).toString().trimmed();
    static const QStringList kAreas{QStringLiteral("place"), QStringLiteral("boundary"),
                                    QStringLiteral("highway"), QStringLiteral("landuse"),
                                    QStringLiteral("natural")};
    // The comparison is exact: "amenity" is kept as the category, while "highway" leaves it unset.
    if (!category.isEmpty() && !kAreas.contains(category)) item.pointOfInterestCategory = category;
    return item;
}

}  // namespace

// Reads only the first entry, so a malformed later one does no harm here, unlike in parseItems.
std::optional<Place> NominatimPlaceSearch::parseAnswer(const QByteArray& body) {
    const QJsonArray places = answerArray(body);
    if (places.isEmpty()) return std::nullopt;
    return placeOf(places.first());
}

// All or nothing: one entry without a valid point throws and discards the items already read.
QList<MapItem> NominatimPlaceSearch::parseItems(const QByteArray& body) {
    const QJsonArray entries = answerArray(body);
    QList<MapItem> items;
    items.reserve(entries.size());
    for (const QJsonValue& entry : entries) items.append(itemOf(entry));
    return items;
}

// Requires a transport, which callers ensure by checking isAvailable first. The parameters are
// taken by value so that they outlive the suspension. The status is not judged here, because the
// callers differ: fetch refuses anything outside 2xx, while the router's answer is read for its
// code first.
QCoro::Task<HttpResponse> PlaceSearch::sendMapRequest(std::shared_ptr<HttpTransport> transport, QUrl url,
                                                      std::chrono::milliseconds timeout,
                                                      CancellationToken cancellation) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Orvu")});
    request.headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    HttpResponse response;
    // The await is inside the try block so that a failure during the transfer is translated as
    // well as one on sending. Exceptions of other types pass through unchanged.
    try {
        auto sending = transport->send(std::move(request), cancellation);
        response = co_await std::move(sending);
    } catch (const HttpTransportError& error) {
        throw AppError::network(error);
    }
    co_return response;
}

QCoro::Task<QByteArray> NominatimPlaceSearch::fetch(QUrl url, CancellationToken cancellation) {
    const HttpResponse response =
        co_await sendMapRequest(m_transport, std::move(url), kGeocodeTimeout, cancellation);
    if (response.status < 200 || response.status > 299)
        throw AppError::api(response.status, QStringLiteral("The geocoding server refused the search."));
    co_return response.body;
}

QCoro::Task<std::optional<Place>> NominatimPlaceSearch::geocode(QString text,
                                                                CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = text.trimmed();
    // Returning here keeps blank text from reaching the server, and keeps fetch from being given
    // the empty URL that searchURL returns while unavailable.
    if (query.isEmpty() || !isAvailable()) co_return std::nullopt;
    const QByteArray body = co_await fetch(searchURL(query), cancellation);
    co_return parseAnswer(body);
}

QCoro::Task<QList<MapItem>> NominatimPlaceSearch::geocodeItems(QString text, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = text.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return QList<MapItem>();
    const QByteArray body = co_await fetch(searchURL(query, true), cancellation);
    // The cut keeps the result to one item even if the server ignores limit=1. The whole answer is
    // read before that, so a malformed second entry still throws.
    co_return parseItems(body).mid(0, 1);
}

QCoro::Task<QList<PlaceCompletion>> NominatimPlaceSearch::complete(QString fragment,
                                                                   CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = fragment.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return QList<PlaceCompletion>();
    const QByteArray body = co_await fetch(searchURL(query, kCompletionLimit, std::nullopt), cancellation);
    QList<PlaceCompletion> completions;
    for (const MapItem& item : parseItems(body)) {
        const PlaceCompletion completion{item.name, item.address};
        // Items without a name are skipped, and repeats are dropped only when title and subtitle
        // both match: two towns of the same name with different addresses both stay. The list can
        // therefore be shorter than the answer.
        if (!completion.title.isEmpty() && !completions.contains(completion)) completions.append(completion);
    }
    co_return completions;
}

QCoro::Task<QList<MapItem>> NominatimPlaceSearch::search(PlaceSearchRequest request,
                                                         CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = request.query.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return QList<MapItem>();
    // The region only shapes the address; the items returned are neither filtered by it nor freed
    // of duplicates.
    const QByteArray body = co_await fetch(searchURL(query, kSearchLimit, request.region), cancellation);
    co_return parseItems(body);
}

}  // namespace orvu
