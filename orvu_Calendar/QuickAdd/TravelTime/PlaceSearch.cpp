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
    const QString text = defaults.string(kGeocodingServerURLKey).value_or(QString()).trimmed();
    const QUrl base(text, QUrl::StrictMode);
    if (text.isEmpty() || !transport || !NominatimPlaceSearch::isUsableBaseURL(base))
        return std::make_shared<NoMapService>();
    return std::make_shared<NominatimPlaceSearch>(base, std::move(transport));
}

NominatimPlaceSearch::NominatimPlaceSearch(QUrl baseURL, std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)), m_transport(std::move(transport)) {}

bool NominatimPlaceSearch::isUsableBaseURL(const QUrl& baseURL) {
    if (!baseURL.isValid() || baseURL.host().isEmpty() || !baseURL.userInfo().isEmpty() ||
        baseURL.hasQuery() || baseURL.hasFragment())
        return false;
    const QString scheme = baseURL.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && baseURL.host() == QLatin1String("127.0.0.1"));
}

bool NominatimPlaceSearch::isAvailable() const {
    return m_transport && isUsableBaseURL(m_baseURL);
}

QUrl NominatimPlaceSearch::searchURL(const QString& text) const {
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

QCoro::Task<std::optional<Place>> NominatimPlaceSearch::geocode(QString text,
                                                                CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    const QString query = text.trimmed();
    if (query.isEmpty() || !isAvailable()) co_return std::nullopt;
    HttpRequest request;
    request.url = searchURL(query);
    request.timeout = kGeocodeTimeout;
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Orvu")});
    // Uncompressed, so the size check counts the bytes that really arrive.
    request.headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    HttpResponse response;
    try {
        auto sending = m_transport->send(std::move(request), cancellation);
        response = co_await std::move(sending);
    } catch (const HttpTransportError& error) {
        throw AppError::network(error);
    }
    if (response.status < 200 || response.status > 299)
        throw AppError::api(response.status, QStringLiteral("The geocoding server refused the search."));
    co_return parseAnswer(response.body);
}

}  // namespace orvu
