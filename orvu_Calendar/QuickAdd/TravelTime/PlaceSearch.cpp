#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu {
namespace {

constexpr std::chrono::seconds kGeocodeTimeout{20};

// A coordinate given as a JSON number or as decimal text (Nominatim sends
// text); nullopt when it is neither, not finite or beyond `limit`.
std::optional<double> coordinate(const QJsonValue& value, double limit) {
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number) || std::abs(number) > limit) return std::nullopt;
    return number;
}

}  // namespace

const QString PlaceSearch::kGeocodingServerURLKey = QStringLiteral("maps.geocodingServerURL");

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
    const QUrl base(text, QUrl::StrictMode);
    if (!isUsableServerURL(base)) return std::nullopt;
    return base;
}

NominatimPlaceSearch::NominatimPlaceSearch(QUrl baseURL, std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)), m_transport(std::move(transport)) {}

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
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    if (withAddressDetails) query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    url.setQuery(query);
    return url;
}

std::optional<Place> NominatimPlaceSearch::parseAnswer(const QByteArray& body) {
    if (body.size() > kMaxAnswerBytes)
        throw AppError::parsing(QStringLiteral("The geocoding server's answer is too large."));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw AppError::parsing(
            QStringLiteral("The geocoding server's answer is not a JSON list of places."));
    const QJsonArray places = document.array();
    if (places.isEmpty()) return std::nullopt;
    if (!places.first().isObject())
        throw AppError::parsing(
            QStringLiteral("The geocoding server's answer is not a JSON list of places."));
    const QJsonObject first = places.first().toObject();
    const auto latitude = coordinate(first.value(QLatin1String("lat")), 90);
    const auto longitude = coordinate(first.value(QLatin1String("lon")), 180);
    if (!latitude || !longitude)
        throw AppError::parsing(
            QStringLiteral("The geocoding server gave a place without valid coordinates."));
    QString name = first.value(QLatin1String("name")).toString().trimmed();
    if (name.isEmpty()) name = first.value(QLatin1String("display_name")).toString().trimmed();
    return Place{name, *latitude, *longitude};
}

QList<MapItem> NominatimPlaceSearch::parseItems(const QByteArray& body) {
    const std::optional<Place> place = parseAnswer(body);
    if (!place) return {};
    // parseAnswer took the document, so it is an array of objects.
    const QJsonObject first = QJsonDocument::fromJson(body).array().first().toObject();
    MapItem item;
    item.name = place->name;
    item.address = first.value(QLatin1String("display_name")).toString().trimmed();
    item.latitude = place->latitude;
    item.longitude = place->longitude;
    const QJsonObject address = first.value(QLatin1String("address")).toObject();
    const auto part = [&address](std::initializer_list<const char*> keys) -> std::optional<QString> {
        for (const char* key : keys) {
            const QString value = address.value(QLatin1String(key)).toString().trimmed();
            if (!value.isEmpty()) return value;
        }
        return std::nullopt;
    };
    item.thoroughfare = part({"road", "pedestrian"});
    item.subThoroughfare = part({"house_number"});
    item.locality = part({"city", "town", "village", "hamlet"});
    const QString category = first.value(QLatin1String("category")).toString().trimmed();
    static const QStringList kAreas{QStringLiteral("place"), QStringLiteral("boundary"), QStringLiteral("highway"),
                                    QStringLiteral("landuse"), QStringLiteral("natural")};
    if (!category.isEmpty() && !kAreas.contains(category)) item.pointOfInterestCategory = category;
    return {item};
}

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
    try {
        auto sending = transport->send(std::move(request), cancellation);
        response = co_await std::move(sending);
    } catch (const HttpTransportError& error) {
        throw AppError::network(error);
    }
    co_return response;
}

QCoro::Task<QByteArray> NominatimPlaceSearch::fetch(QUrl url, CancellationToken cancellation) {
    const HttpResponse response = co_await sendMapRequest(m_transport, std::move(url), kGeocodeTimeout, cancellation);
    if (response.status < 200 || response.status > 299)
        throw AppError::api(response.status, QStringLiteral("The geocoding server refused the search."));
    co_return response.body;
}

QCoro::Task<std::optional<Place>> NominatimPlaceSearch::geocode(QString text,
                                                                CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = text.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return std::nullopt;
    const QByteArray body = co_await fetch(searchURL(query), cancellation);
    co_return parseAnswer(body);
}

QCoro::Task<QList<MapItem>> NominatimPlaceSearch::geocodeItems(QString text, CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = text.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return QList<MapItem>();
    const QByteArray body = co_await fetch(searchURL(query, true), cancellation);
    co_return parseItems(body);
}

}  // namespace orvu
