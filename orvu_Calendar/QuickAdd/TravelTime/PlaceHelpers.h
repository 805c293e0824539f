#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

namespace orvu {

class Clock;
class UserDefaults;

// The as-you-type place suggestions of a location field: at most 6, empty
// below 2 characters. Each query cancels the completion still on its way,
// so only the newest answer shows; a failure empties the list. One per
// field. Main thread only.
class LocationSearchService : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxSuggestions = 6;

    explicit LocationSearchService(std::shared_ptr<PlaceSearch> search, QObject* parent = nullptr);
    ~LocationSearchService() override;

    const QString& searchQuery() const { return m_query; }
    // Every assignment, also of the same text, asks again.
    void setSearchQuery(const QString& query);
    const QList<PlaceCompletion>& suggestions() const { return m_suggestions; }

Q_SIGNALS:
    void suggestionsChanged();

private:
    static QCoro::Task<void> complete(QPointer<LocationSearchService> self,
                                      std::shared_ptr<PlaceSearch> search, QString query,
                                      CancellationToken token);
    void setSuggestions(QList<PlaceCompletion> suggestions);

    std::shared_ptr<PlaceSearch> m_search;
    QString m_query;
    QList<PlaceCompletion> m_suggestions;
    std::optional<CancellationToken> m_running;
};

namespace placeHelpers {

// The location text a chosen suggestion writes: its title and subtitle,
// leaving out an empty one, joined by ", ".
QString locationText(const PlaceCompletion& completion);

// The geocoder's items for an address; throws the provider's AppError.
QCoro::Task<QList<MapItem>> geocodeAddress(std::shared_ptr<PlaceSearch> search, QString address,
                                           CancellationToken cancellation = {});
// The first item's point, or none (also on a failure).
QCoro::Task<std::optional<GeoCoordinate>> coordinateForAddress(std::shared_ptr<PlaceSearch> search,
                                                               QString address,
                                                               CancellationToken cancellation = {});
// The places a search finds within `seconds` of the clock, in its order
// (items without a name dropped); empty when it fails or runs out of time,
// the search then cancelled.
QCoro::Task<QList<QuickAddPlace>> searchPlaces(std::shared_ptr<Clock> clock,
                                               std::shared_ptr<PlaceSearch> search,
                                               PlaceSearchRequest request, double seconds,
                                               CancellationToken cancellation = {});
// The quick-add place of an item: its trimmed name (none when blank), its
// address and point.
std::optional<QuickAddPlace> quickAddPlace(const MapItem& item);

// Whether a web map address may be opened: https, with a host and no user info.
bool isUsableMapHost(const QUrl& url);
// Whether a point is finite and within -90...90 latitude, -180...180 longitude.
bool isValidCoordinate(double latitude, double longitude);
// The web map the user set under "maps.webMapURL" (a usable map host); none
// while unset: the map command then stays hidden.
std::optional<QUrl> configuredMapHost(const UserDefaults& defaults);
// The web map at a place: the configured host with the name as the encoded
// "query" value and the point as "mlat"/"mlon"; none without a host.
std::optional<QUrl> mapURL(const UserDefaults& defaults, const QString& name, double latitude,
                           double longitude);
// Opens mapURL through `opener`; false (nothing opened) without a host.
bool openInMaps(const UserDefaults& defaults, const QString& name, double latitude, double longitude,
                const std::function<bool(const QUrl&)>& opener);

}  // namespace placeHelpers
}  // namespace orvu
