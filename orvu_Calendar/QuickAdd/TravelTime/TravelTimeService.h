#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <coroutine>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/QuickAdd/TravelTime/LocationProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu {

// The application's one position user: location permission, the current
// position and driving-time estimates to an event's location, with their
// caches. Over the shipped providers (NoLocationProvider, NoMapService)
// access is "restricted", nothing is asked and every estimate is nothing.
//
// Location requests: every caller waiting for a fix shares the one request
// in flight and gets the next fix; a denial or a failed fix answers them all
// with nothing; each caller's own 4-second watchdog and cancellation answer
// it alone. Every request is answered exactly once.
//
// Caches live in memory only, keyed by normalised text (never the raw
// address); entries expire when looked up late. Main thread only; the
// service must outlive its callers' waits or answer them by its destruction
// (it does: every pending request gets its answer then).
class TravelTimeService : public QObject {
    Q_OBJECT
public:
    struct Estimate {
        double travelTime = 0;  // seconds, always above 0
        double distance = 0;    // metres
        std::optional<QString> destinationName;
        bool operator==(const Estimate&) const = default;
    };

    static constexpr double kDestinationCacheTTL = 21600;
    static constexpr double kEstimateCacheTTL = 600;
    static constexpr double kEstimateCacheTimeBucket = 900;
    static constexpr double kEstimateDeadline = 8;
    static constexpr double kGeocodeTimeout = 3;
    static constexpr double kRouteTimeout = 5;
    static constexpr double kLocationTimeout = 4;
    static constexpr double kAuthorizationTimeout = 10;

    // Absent providers: NoLocationProvider and NoMapService.
    TravelTimeService(std::shared_ptr<Clock> clock, std::shared_ptr<LocationProvider> location = {},
                      std::shared_ptr<PlaceSearch> places = {}, std::shared_ptr<RouteProvider> routes = {},
                      QObject* parent = nullptr);
    ~TravelTimeService() override;

    LocationProvider& locationProvider() const { return *m_location; }
    LocationAuthorization authorizationStatus() const { return m_location->status(); }

    // Asks only when the system has a position service and nothing was
    // answered yet; else the status as it stands.
    QCoro::Task<LocationAuthorization> requestAuthorizationIfNeeded(CancellationToken cancellation = {});
    // Asks the permission question; the status once answered, after 10 s,
    // or at once when cancelled. A newer question answers an older one.
    QCoro::Task<LocationAuthorization> requestAuthorization(CancellationToken cancellation = {});
    // With "authorised always": the last known position (however old), or a
    // fix; with any other status nothing, at once, without a question.
    QCoro::Task<std::optional<GeoCoordinate>> currentLocation(CancellationToken cancellation = {});
    // One fix, or nothing after 4 s, on a failure or a denial.
    QCoro::Task<std::optional<GeoCoordinate>> requestCurrentLocation(CancellationToken cancellation = {});

    // The drive from here to `destination` within 8 s, or nothing.
    QCoro::Task<std::optional<Estimate>> estimate(QString destination);
    // Whether `destination` resolves to one specific place (no time limit).
    QCoro::Task<bool> canResolveDestination(std::optional<QString> destination);

    // Trimmed, white space runs as one space, lower-cased (no locale).
    static QString destinationKey(const QString& text);
    // destinationKey|lat,lon|bucket with the point rounded to 0.01° and the
    // clock's 15-minute bucket since 1970. The cache keys on the same parts,
    // kept as numbers.
    QString estimateKey(const QString& destination, const GeoCoordinate& location) const;
    static bool isSpecificDestination(const MapItem& item);
    // The estimate cached for the destination from `location` in the
    // current bucket; an expired entry is dropped.
    std::optional<Estimate> cachedEstimate(const QString& destination, const GeoCoordinate& location);
    // Caches `estimate` for 10 minutes under the current bucket's key.
    void rememberEstimate(const QString& destination, const GeoCoordinate& location, const Estimate& estimate);
    // The one specific item the geocoder gives for `text` (cached 6 hours).
    QCoro::Task<std::optional<MapItem>> resolveDestination(QString text);

    // Cache sizes, for tests.
    qsizetype destinationCacheSize() const { return m_destinations.size(); }
    qsizetype estimateCacheSize() const { return m_estimates.size(); }

    template <typename T>
    struct Answer;

private:
    enum class Outcome { success, skipped, failure };
    struct OutcomeValue {
        Outcome outcome = Outcome::skipped;
        std::optional<Estimate> estimate;
    };
    struct CachedDestination {
        MapItem item;
        Date expiresAt;
    };
    struct CachedEstimate {
        Estimate estimate;
        Date expiresAt;
    };
    // estimateKey's parts as numbers: the point in hundredths of a degree.
    struct EstimateCacheKey {
        QString destination;
        qint64 latitude = 0;
        qint64 longitude = 0;
        qint64 bucket = 0;
        bool operator==(const EstimateCacheKey&) const = default;
        friend size_t qHash(const EstimateCacheKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.destination, key.latitude, key.longitude, key.bucket);
        }
    };
    EstimateCacheKey estimateCacheKey(const QString& destination, const GeoCoordinate& location, Date now);
    // The entry cachedEstimate() found last, with the text and the parts it
    // was asked with: a facts run asks for the same destination again and
    // again, and one comparison answers it. Dropped whenever an entry is
    // added or removed.
    struct LastHit {
        QString text;
        EstimateCacheKey key;
        CachedEstimate entry;
    };

    std::shared_ptr<Answer<std::optional<GeoCoordinate>>> startLocationRequest(const CancellationToken& cancellation);
    std::shared_ptr<Answer<LocationAuthorization>> startAuthorizationRequest(const CancellationToken& cancellation);
    void answerLocations(std::optional<GeoCoordinate> position);
    // The entry of `key` when it has not expired at `now`; an expired one is dropped.
    const CachedEstimate* liveEstimate(const EstimateCacheKey& key, Date now);
    void onStatusChanged();
    static std::function<QCoro::Task<OutcomeValue>(CancellationToken)> outcomeOperation(TravelTimeService* service,
                                                                                       QString text);
    static QCoro::Task<OutcomeValue> estimateOutcome(QPointer<TravelTimeService> self, QString text,
                                                     CancellationToken token);

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<LocationProvider> m_location;
    std::shared_ptr<PlaceSearch> m_places;
    std::shared_ptr<RouteProvider> m_routes;
    std::list<std::shared_ptr<Answer<std::optional<GeoCoordinate>>>> m_locationWaiters;
    bool m_fixInFlight = false;
    std::shared_ptr<Answer<LocationAuthorization>> m_authorizationWaiter;
    QHash<QString, CachedDestination> m_destinations;
    QHash<EstimateCacheKey, CachedEstimate> m_estimates;
    QHash<QString, QString> m_destinationKeys;  // typed text to its key, for repeated planning runs
    std::optional<LastHit> m_lastHit;
};

// A pending request's one answer: the first answer() resumes the waiting
// caller, later ones do nothing.
template <typename T>
struct TravelTimeService::Answer {
    bool answered = false;
    T value{};
    std::coroutine_handle<> waiter;
    Clock::TimerId watchdog = 0;
    quint64 cancelHandler = 0;
    CancellationToken cancellation;

    void answer(T result) {
        if (answered) return;
        answered = true;
        value = std::move(result);
        if (auto handle = std::exchange(waiter, nullptr)) handle.resume();
    }
    struct Awaiter {
        Answer* pending;
        bool await_ready() const noexcept { return pending->answered; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
        void await_resume() const noexcept {}
    };
};

}  // namespace orvu
