/*
 * Turns typed text into place suggestions, searches and geocodes places, and builds web map links.
 * The suggestion service keeps one cancellation token for the completion in flight; a new query
 * cancels it before anything else is started, and a finished completion clears it before
 * publishing. The free functions keep no state: a search runs under a time limit and turns map
 * items into quick-add places, while a map link passes the host check and the coordinate check
 * before anything is opened. Apart from cancellation in the geocoding path, failures mostly end as
 * empty results.
 */
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

#include <QtCore/QPointer>
#include <QtCore/QUrlQuery>
#include <cmath>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/TimeLimits.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

// A null search is replaced by a plain PlaceSearch, so m_search is never null and complete can
// call it unchecked.
LocationSearchService::LocationSearchService(std::shared_ptr<PlaceSearch> search, QObject* parent)
    : QObject(parent), m_search(search ? std::move(search) : std::make_shared<PlaceSearch>()) {}

LocationSearchService::~LocationSearchService() {
    if (m_running) m_running->cancel();
}

void LocationSearchService::setSearchQuery(const QString& query) {
    m_query = query;
    if (m_running) {
        m_running->cancel();
        m_running.reset();
    }
    // The old completion is already cancelled here, so a late answer cannot refill the list after
    // the text shrinks to one character.
    if (query.size() < 2) {
        setSuggestions({});
        return;
    }
    const CancellationToken token = CancellationToken::create();
    // Stored before complete is called, because a QCoro task starts at once and may finish without
    // suspending; storing it afterwards would leave a finished token in m_running.
    m_running = token;
    complete(QPointer<LocationSearchService>(this), m_search, query, token);
}

// Static, with its arguments held by value, so the coroutine can outlive the service; it reaches
// the service only through the guarded pointer after the wait.
QCoro::Task<void> LocationSearchService::complete(QPointer<LocationSearchService> self,
                                                  std::shared_ptr<PlaceSearch> search, QString query,
                                                  CancellationToken token) {
    QList<PlaceCompletion> found;
    try {
        found = co_await search->complete(query, token);
    } catch (const CancelledError&) {
        // A cancelled completion leaves the list alone, since a newer query or the destructor now
        // decides what happens.
        co_return;
    } catch (const std::exception&) {
        found.clear();  // a failed completion shows nothing
    }
    // The search may return normally despite a cancel, so the token is checked again. Past this
    // line m_running is still this call's own token, because a newer query would have cancelled
    // it.
    if (!self || token.isCancelled()) co_return;
    self->m_running.reset();
    self->setSuggestions(found.mid(0, kMaxSuggestions));
}

void LocationSearchService::setSuggestions(QList<PlaceCompletion> suggestions) {
    // An unchanged list emits no signal, so repeated empty answers cause no refresh.
    if (suggestions == m_suggestions) return;
    m_suggestions = std::move(suggestions);
    Q_EMIT suggestionsChanged();
}

namespace placeHelpers {

// A title "Cafe" with a blank subtitle gives "Cafe", with no trailing comma.
QString locationText(const PlaceCompletion& completion) {
    QStringList parts;
    for (const QString& part : {completion.title.trimmed(), completion.subtitle.trimmed()})
        if (!part.isEmpty()) parts.append(part);
    return parts.join(QStringLiteral(", "));
}

QCoro::Task<QList<MapItem>> geocodeAddress(std::shared_ptr<PlaceSearch> search, QString address,
                                           CancellationToken cancellation) {
    if (!search) co_return QList<MapItem>();
    co_return co_await search->geocodeItems(std::move(address), std::move(cancellation));
}

QCoro::Task<std::optional<GeoCoordinate>> coordinateForAddress(std::shared_ptr<PlaceSearch> search,
                                                               QString address,
                                                               CancellationToken cancellation) {
    if (address.trimmed().isEmpty()) co_return std::nullopt;
    QList<MapItem> items;
    try {
        items = co_await geocodeAddress(std::move(search), std::move(address), std::move(cancellation));
    } catch (const CancelledError&) {
        // Cancellation must be caught ahead of the general handler, so the caller can tell it from
        // an address without a result.
        throw;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (items.isEmpty()) co_return std::nullopt;
    co_return GeoCoordinate{items.first().latitude, items.first().longitude};
}

namespace {

QCoro::Task<std::optional<QList<QuickAddPlace>>> searchOnce(std::shared_ptr<PlaceSearch> search,
                                                            PlaceSearchRequest request,
                                                            CancellationToken token) {
    QList<MapItem> items;
    try {
        items = co_await search->search(std::move(request), token);
    } catch (const std::exception&) {
        co_return QList<QuickAddPlace>();  // a failed or cancelled search finds nothing
    }
    QList<QuickAddPlace> places;
    for (const MapItem& item : std::as_const(items))
        if (auto place = quickAddPlace(item)) places.append(std::move(*place));
    co_return places;
}

std::function<QCoro::Task<std::optional<QList<QuickAddPlace>>>(CancellationToken)> searchOperation(
    std::shared_ptr<PlaceSearch> search, PlaceSearchRequest request) {
    // The lambda only forwards copies to searchOnce, whose coroutine frame then owns them and does
    // not depend on the closure staying alive.
    return
        [search, request](CancellationToken token) { return searchOnce(search, request, std::move(token)); };
}

}  // namespace

QCoro::Task<QList<QuickAddPlace>> searchPlaces(std::shared_ptr<Clock> clock,
                                               std::shared_ptr<PlaceSearch> search,
                                               PlaceSearchRequest request, double seconds,
                                               CancellationToken cancellation) {
    if (!clock || !search) co_return QList<QuickAddPlace>();
    const std::optional<QList<QuickAddPlace>> found = co_await withTimeout<QList<QuickAddPlace>>(
        clock, seconds, searchOperation(search, std::move(request)), cancellation);
    // No value from withTimeout and a failed search both come out as an empty list.
    co_return found.value_or(QList<QuickAddPlace>());
}

// Only a blank name drops the item; an empty address is kept.
std::optional<QuickAddPlace> quickAddPlace(const MapItem& item) {
    const QString name = item.name.trimmed();
    if (name.isEmpty()) return std::nullopt;
    return QuickAddPlace{name, item.address.trimmed(), item.latitude, item.longitude};
}

bool isUsableMapHost(const QUrl& url) {
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

// The limits are inclusive: latitude 90 passes, 90.1 does not.
bool isValidCoordinate(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180;
}

std::optional<QUrl> configuredMapHost(const UserDefaults& defaults) {
    const QString text = defaults.string(QStringLiteral("maps.webMapURL")).value_or(QString()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Strict parsing makes a malformed address invalid instead of having Qt repair it, so it
    // counts as no host.
    const QUrl url(text, QUrl::StrictMode);
    if (!isUsableMapHost(url)) return std::nullopt;
    return url;
}

std::optional<QUrl> mapURL(const UserDefaults& defaults, const QString& name, double latitude,
                           double longitude) {
    std::optional<QUrl> host = configuredMapHost(defaults);
    if (!host || !isValidCoordinate(latitude, longitude)) return std::nullopt;
    QUrl url = *host;
    // The fragment is dropped and setQuery below replaces any configured query, while the host's
    // path stays.
    url.setFragment(QString());
    // Fully percent-encoded, so that "&", "+" or "#" in a name stay part of it.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("query"), QString::fromLatin1(QUrl::toPercentEncoding(name.trimmed())));
    // Fixed notation keeps six decimals: 52.520008 stays whole, where the default format would
    // shorten it to 52.52.
    query.addQueryItem(QStringLiteral("mlat"), QString::number(latitude, 'f', 6));
    query.addQueryItem(QStringLiteral("mlon"), QString::number(longitude, 'f', 6));
    url.setQuery(query);
    return url;
}

// False also covers an invalid point, an empty opener and an opener that itself reports failure.
bool openInMaps(const UserDefaults& defaults, const QString& name, double latitude, double longitude,
                const std::function<bool(const QUrl&)>& opener) {
    const std::optional<QUrl> url = mapURL(defaults, name, latitude, longitude);
    if (!url || !opener) return false;
    return opener(*url);
}

}  // namespace placeHelpers
}  // namespace orvu
