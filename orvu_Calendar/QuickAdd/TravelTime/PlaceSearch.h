#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"

namespace orvu {

class HttpTransport;
struct HttpResponse;
class UserDefaults;

// A place a location text stands for: its name and where it is (WGS 84
// degrees, latitude within -90...90, longitude within -180...180).
struct Place {
    QString name;
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Place&) const = default;
};

// One result of a map search or a geocoder: a named point with the parts of
// its address the provider gave. Absent parts are nullopt; an empty text
// counts as present.
struct MapItem {
    QString name;
    QString address;  // one line; empty: none
    double latitude = 0;
    double longitude = 0;
    std::optional<QString> pointOfInterestCategory;
    QStringList areasOfInterest;
    std::optional<QString> subThoroughfare;  // the house number
    std::optional<QString> thoroughfare;     // the street
    std::optional<QString> locality;         // the town
    bool operator==(const MapItem&) const = default;
};

// One suggestion of the as-you-type completer.
struct PlaceCompletion {
    QString title;
    QString subtitle;
    bool operator==(const PlaceCompletion&) const = default;
};

// The area a search prefers: `widthMetres` by `heightMetres` around `center`.
struct PlaceSearchRegion {
    GeoCoordinate center;
    double widthMetres = 0;
    double heightMetres = 0;
    bool operator==(const PlaceSearchRegion&) const = default;
};

// A search for addresses and points of interest.
struct PlaceSearchRequest {
    QString query;
    std::optional<PlaceSearchRegion> region;
    bool operator==(const PlaceSearchRequest&) const = default;
};

// Turns location texts into places: the map preview's geocode, the
// geocoder's items, as-you-type completion and a search near a point. This
// base is the search Orvu has unless the user configured a geocoding
// provider: it is unavailable and finds nothing, without any request. The
// texts reach a provider only as an encoded query value. Main thread (the
// thread of the transport).
class PlaceSearch {
public:
    // The user default holding the base URL of a geocoding server that speaks
    // the Nominatim search API ("https://nominatim.example.org"); empty or
    // absent: no provider.
    static const QString kGeocodingServerURLKey;  // "maps.geocodingServerURL"

    virtual ~PlaceSearch() = default;

    virtual bool isAvailable() const { return false; }
    // The best place for `text`, or nullopt when none is found (always while
    // unavailable, or for blank text). Throws AppError when the request or
    // its answer fails, CancelledError when cancelled.
    virtual QCoro::Task<std::optional<Place>> geocode(QString text, CancellationToken cancellation = {});
    // Every item the geocoder gives for `text`, in its order (none while
    // unavailable). Throws AppError when the request fails.
    virtual QCoro::Task<QList<MapItem>> geocodeItems(QString text, CancellationToken cancellation = {});
    // The completer's suggestions for a typed fragment, in its order.
    // Throws AppError when the request fails.
    virtual QCoro::Task<QList<PlaceCompletion>> complete(QString fragment,
                                                         CancellationToken cancellation = {});
    // The items a search finds, preferring the request's region. Throws
    // AppError when the request fails, CancelledError when cancelled.
    virtual QCoro::Task<QList<MapItem>> search(PlaceSearchRequest request,
                                               CancellationToken cancellation = {});

    // The provider `defaults` name under kGeocodingServerURLKey, over
    // `transport`, or NoMapService when none (or an unusable address) is set.
    static std::shared_ptr<PlaceSearch> fromDefaults(const UserDefaults& defaults,
                                                     std::shared_ptr<HttpTransport> transport);

    // Whether `baseURL` may be sent a map request (the geocoder's and the
    // routing server's alike): https with a host and no user info, query or
    // fragment; plain http only to 127.0.0.1, for a server on this machine.
    static bool isUsableServerURL(const QUrl& baseURL);
    // The base URL `defaults` hold under `key` (trimmed), when it is usable;
    // none for an absent, empty or unusable address.
    static std::optional<QUrl> configuredServerURL(const UserDefaults& defaults, const QString& key);

    // One GET of JSON from a map server (geocoder or router), uncompressed so
    // a size check counts the bytes that really arrive; a transport failure
    // is thrown as a network AppError.
    static QCoro::Task<HttpResponse> sendMapRequest(std::shared_ptr<HttpTransport> transport, QUrl url,
                                                    std::chrono::milliseconds timeout,
                                                    CancellationToken cancellation);
};

// A geocoding server that speaks the Nominatim JSON search API:
//   GET <base>/search?q=<text>&format=jsonv2&limit=1
// answered by a JSON array of places, each with "lat" and "lon" (decimal
// text or numbers) and "name" or "display_name"; geocodeItems adds
// addressdetails=1 and reads the address parts and the category too.
// complete asks the same with limit=kCompletionLimit, search with
// limit=kSearchLimit and, for a request with a region, the region as the
// preferred "viewbox" (results outside it are still allowed). Only a
// base that PlaceSearch::isUsableServerURL allows is used; any other leaves
// the search unavailable. An answer above kMaxAnswerBytes, one that
// is not such JSON, or coordinates that are not finite or out of range are
// refused with AppError (parsing); a status outside 200...299 is AppError
// (api); a failed transfer AppError (network).
class NominatimPlaceSearch : public PlaceSearch {
public:
    static constexpr qsizetype kMaxAnswerBytes = qsizetype(256) * 1024;
    static constexpr int kCompletionLimit = 6;
    static constexpr int kSearchLimit = 10;

    NominatimPlaceSearch(QUrl baseURL, std::shared_ptr<HttpTransport> transport);

    bool isAvailable() const override;
    QCoro::Task<std::optional<Place>> geocode(QString text, CancellationToken cancellation = {}) override;
    // The answer's one item, with its address parts: the street ("road"),
    // house number and town ("city", "town", "village" or "hamlet") of its
    // "address", and its category as the point-of-interest category unless
    // it is a plain area ("place", "boundary", "highway", "landuse",
    // "natural"). Throws as geocode does.
    QCoro::Task<QList<MapItem>> geocodeItems(QString text, CancellationToken cancellation = {}) override;
    // One suggestion per item, in the server's order: the item's name as the
    // title and its address without the name as the subtitle. Nothing is
    // asked for a blank fragment. Throws as geocode does.
    QCoro::Task<QList<PlaceCompletion>> complete(QString fragment,
                                                 CancellationToken cancellation = {}) override;
    // Every item of the answer, read as geocodeItems reads its one. Nothing
    // is asked for a blank query. Throws as geocode does.
    QCoro::Task<QList<MapItem>> search(PlaceSearchRequest request,
                                       CancellationToken cancellation = {}) override;

    // The search address for `text`; empty while unavailable.
    QUrl searchURL(const QString& text, bool withAddressDetails = false) const;
    // The search address for `text` with `limit` results and address
    // details, preferring `region` when given; empty while unavailable.
    QUrl searchURL(const QString& text, int limit, const std::optional<PlaceSearchRegion>& region) const;
    // The place of a search answer, nullopt for an empty array; throws
    // AppError (parsing) for anything else it cannot take.
    static std::optional<Place> parseAnswer(const QByteArray& body);
    // The items of a search answer made with address details, in its order:
    // the address is the "display_name" without the item's own name in
    // front. Throws AppError (parsing) as parseAnswer does, for any item.
    static QList<MapItem> parseItems(const QByteArray& body);

private:
    QCoro::Task<QByteArray> fetch(QUrl url, CancellationToken cancellation);

    QUrl m_baseURL;
    std::shared_ptr<HttpTransport> m_transport;
};

}  // namespace orvu
