/*
 * Estimates the drive from the current position to a typed place, and manages the location
 * permission and position fixes this needs. Permission and position requests turn provider signals
 * into coroutine results: a start function registers an Answer, and a signal, a watchdog, a
 * cancellation or the destructor answers it, which resumes the waiting caller on the spot.
 * estimate() runs fix, cache look-up, geocoding and routing in that order under one deadline, and
 * each stage can end the run with nothing. The service may be destroyed while geocoding or an
 * estimate waits, so those coroutines test a QPointer before they touch its members again.
 */
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

#include <QtCore/QTextBoundaryFinder>
#include <charconv>
#include <cmath>

#include "OrvuFoundation/Async/TimeLimits.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {
namespace {

// The explicit cast allows a clock that counts whole ticks; a fraction finer than one tick is then
// cut off.
Clock::Duration seconds(double value) {
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(value));
}

// Counts what a reader sees as characters, not UTF-16 units: an "e" followed by a combining accent
// is one. Empty text gives 0, since the finder has no boundary after its start.
qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) ++count;
    return count;
}

// The shortest text that reads back as `value`, with at least one digit
// after the point: 52.52, 13.0, -0.0.
QString shortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

double roundedToHundredths(double value) {
    return std::round(value * 100) / 100;  // half away from zero
}

}  // namespace

TravelTimeService::TravelTimeService(std::shared_ptr<Clock> clock, std::shared_ptr<LocationProvider> location,
                                     std::shared_ptr<PlaceSearch> places, std::shared_ptr<RouteProvider> routes,
                                     QObject* parent)
    : QObject(parent),
      m_clock(std::move(clock)),
      m_location(location ? std::move(location) : std::make_shared<NoLocationProvider>()) {
    // One NoMapService stands in for whichever of the two is absent, or for both; a provider that
    // was passed in is kept.
    if (!places || !routes) {
        auto none = std::make_shared<NoMapService>();
        if (!places) places = none;
        if (!routes) routes = none;
    }
    m_places = std::move(places);
    m_routes = std::move(routes);
    // A batch of positions counts as one fix, its last entry; an empty batch counts as a failed
    // fix.
    connect(m_location.get(), &LocationProvider::positionsUpdated, this,
            [this](const QList<GeoCoordinate>& positions) {
                answerLocations(positions.isEmpty() ? std::nullopt : std::optional(positions.last()));
            });
    connect(m_location.get(), &LocationProvider::positionFailed, this, [this] { answerLocations(std::nullopt); });
    connect(m_location.get(), &LocationProvider::statusChanged, this, &TravelTimeService::onStatusChanged);
}

TravelTimeService::~TravelTimeService() {
    // The provider is shared and may outlive the service. Its signals are cut first, so none
    // arrives while the waiting callers are resumed below.
    disconnect(m_location.get(), nullptr, this, nullptr);
    // Resumes the suspended callers while the members they still use exist; left alone, they would
    // wait for good.
    answerLocations(std::nullopt);
    if (auto pending = std::exchange(m_authorizationWaiter, nullptr)) pending->answer(m_location->status());
}

// ---- Permission ----

QCoro::Task<LocationAuthorization> TravelTimeService::requestAuthorizationIfNeeded(CancellationToken cancellation) {
    if (m_location->servicesEnabled() && m_location->status() == LocationAuthorization::notDetermined)
        co_return co_await requestAuthorization(std::move(cancellation));
    co_return m_location->status();
}

std::shared_ptr<TravelTimeService::Answer<LocationAuthorization>> TravelTimeService::startAuthorizationRequest(
    const CancellationToken& cancellation) {
    // Only one permission request is pending at a time. The older caller gets the status as it
    // stands now, before the new request takes the slot.
    if (auto older = std::exchange(m_authorizationWaiter, nullptr)) older->answer(m_location->status());
    auto pending = std::make_shared<Answer<LocationAuthorization>>();
    pending->cancellation = cancellation;
    const std::weak_ptr<Answer<LocationAuthorization>> weak = pending;
    const QPointer<TravelTimeService> self(this);
    // Watchdogs and cancellation answer whichever request is pending then.
    const auto answerPending = [self] {
        if (!self) return;
        if (auto current = std::exchange(self->m_authorizationWaiter, nullptr))
            current->answer(self->m_location->status());
    };
    // Stored before the timer and the handler are set up, so that either of them, even if it runs
    // at once, finds this request to answer.
    m_authorizationWaiter = pending;
    pending->watchdog = m_clock->startTimer(seconds(kAuthorizationTimeout), false, answerPending);
    pending->cancelHandler = cancellation.onCancel(answerPending);
    // A request that is already answered, by a cancellation for instance, must not put the
    // question to the user.
    if (!pending->answered) m_location->requestAuthorization();
    return pending;
}

QCoro::Task<LocationAuthorization> TravelTimeService::requestAuthorization(CancellationToken cancellation) {
    const auto pending = startAuthorizationRequest(cancellation);
    // The awaiter holds a bare pointer; `pending` in this frame keeps the request alive meanwhile.
    // If the answer came before this line, the coroutine goes on without suspending.
    co_await Answer<LocationAuthorization>::Awaiter{pending.get()};
    pending->cancellation.removeHandler(pending->cancelHandler);
    co_return pending->value;
}

void TravelTimeService::onStatusChanged() {
    const LocationAuthorization status = m_location->status();
    if (auto pending = std::exchange(m_authorizationWaiter, nullptr)) pending->answer(status);
    // A refusal also ends the position requests, whose callers would otherwise sit out their
    // watchdogs. Other statuses leave them waiting for the fix.
    if (status == LocationAuthorization::restricted || status == LocationAuthorization::denied)
        answerLocations(std::nullopt);
}

// ---- Position ----

QCoro::Task<std::optional<GeoCoordinate>> TravelTimeService::currentLocation(CancellationToken cancellation) {
    if (m_location->status() != LocationAuthorization::authorizedAlways) co_return std::nullopt;
    // No age check here. estimateOutcome() therefore goes to requestCurrentLocation() directly, to
    // start from a new fix.
    if (const auto last = m_location->lastPosition()) co_return last;
    co_return co_await requestCurrentLocation(std::move(cancellation));
}

std::shared_ptr<TravelTimeService::Answer<std::optional<GeoCoordinate>>> TravelTimeService::startLocationRequest(
    const CancellationToken& cancellation) {
    using Pending = Answer<std::optional<GeoCoordinate>>;
    auto pending = std::make_shared<Pending>();
    pending->cancellation = cancellation;
    // Weak, because the timer and the cancellation handler hold `leave`: a strong pointer there
    // would keep an answered request alive for as long as they exist.
    const std::weak_ptr<Pending> weak = pending;
    const QPointer<TravelTimeService> self(this);
    // The watchdog and the cancellation answer this caller alone; the shared
    // fix goes on for the others.
    const auto leave = [self, weak] {
        const auto alone = weak.lock();
        if (!alone || alone->answered) return;
        if (self) {
            // Taken off the list before it is answered, because answer() runs the caller on
            // immediately. When the last waiter leaves, the flag is cleared, so the next caller
            // asks for a new fix rather than relying on one that may never come.
            self->m_locationWaiters.remove(alone);
            if (self->m_locationWaiters.empty()) self->m_fixInFlight = false;
        }
        alone->answer(std::nullopt);
    };
    m_locationWaiters.push_back(pending);
    pending->watchdog = m_clock->startTimer(seconds(kLocationTimeout), false, leave);
    pending->cancelHandler = cancellation.onCancel(leave);
    // Only the first waiter asks the provider; later ones join its fix. The flag is set before the
    // call because a provider that signals synchronously clears it in answerLocations(); set
    // afterwards, it would stay true with no fix on the way.
    if (!pending->answered && !m_fixInFlight) {
        m_fixInFlight = true;
        m_location->requestPosition();
    }
    return pending;
}

QCoro::Task<std::optional<GeoCoordinate>> TravelTimeService::requestCurrentLocation(CancellationToken cancellation) {
    const auto pending = startLocationRequest(cancellation);
    co_await Answer<std::optional<GeoCoordinate>>::Awaiter{pending.get()};
    pending->cancellation.removeHandler(pending->cancelHandler);
    // answerLocations() has already stopped the watchdog; this covers a caller that its
    // cancellation answered.
    if (m_clock) m_clock->cancelTimer(pending->watchdog);
    co_return pending->value;
}

void TravelTimeService::answerLocations(std::optional<GeoCoordinate> position) {
    // The flag and the list are reset before anyone is answered. Each answer resumes a caller at
    // once, and that caller may start a new request, which must join a fresh list and ask for its
    // own fix instead of changing the list being walked.
    m_fixInFlight = false;
    const auto waiting = std::exchange(m_locationWaiters, {});
    for (const auto& pending : waiting) {
        m_clock->cancelTimer(pending->watchdog);
        pending->answer(position);
    }
}

// ---- Destinations ----

QString TravelTimeService::destinationKey(const QString& text) {
    // One pass: runs of white space become one space, none at either end;
    // plain ASCII is lower-cased on the way, anything else by the full
    // Unicode mapping afterwards.
    QString key;
    key.reserve(text.size());
    bool ascii = true;
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            // Leading white space finds the key still empty and is dropped; at the end of the text
            // the space stays pending and is never written. "  Main \t St " becomes "main st".
            pendingSpace = !key.isEmpty();
            continue;
        }
        if (pendingSpace) {
            key.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        const char16_t unit = c.unicode();
        if (unit >= u'A' && unit <= u'Z')
            key.append(QChar(char16_t(unit + 32)));
        else {
            // One unit outside ASCII sends the whole key through the Unicode mapping at the end;
            // the letters lowered here already are unaffected.
            if (unit >= 0x80) ascii = false;
            key.append(c);
        }
    }
    return ascii ? key : text::lowercased(key);
}

// For "Main St" at 52.5163, 13.3777 and a clock at 1000000 s the key is "main
// st|52.52,13.38|1111": 1000000 / 900 is 1111.1, cut to 1111.
QString TravelTimeService::estimateKey(const QString& destination, const GeoCoordinate& location) const {
    const double now = m_clock->now().unixSeconds();
    const auto bucket = static_cast<qint64>(now / kEstimateCacheTimeBucket);
    return destinationKey(destination) + QLatin1Char('|') + shortestDecimal(roundedToHundredths(location.latitude)) +
           QLatin1Char(',') + shortestDecimal(roundedToHundredths(location.longitude)) + QLatin1Char('|') +
           QString::number(bucket);
}

TravelTimeService::EstimateCacheKey TravelTimeService::estimateCacheKey(const QString& destination,
                                                                       const GeoCoordinate& location, Date now) {
    auto known = m_destinationKeys.constFind(destination);
    if (known == m_destinationKeys.cend()) {
        // The raw text always maps to the same key, so entries never go stale and only their
        // number needs a bound. Emptying the table costs no more than working the keys out again.
        if (m_destinationKeys.size() >= 1024) m_destinationKeys.clear();
        known = m_destinationKeys.insert(destination, destinationKey(destination));
    }
    // llround rounds halves away from zero, as roundedToHundredths() does: latitude 52.5163
    // becomes 5252. Whole numbers make the comparison exact.
    return {*known, std::llround(location.latitude * 100), std::llround(location.longitude * 100),
            static_cast<qint64>(now.unixSeconds() / kEstimateCacheTimeBucket)};
}

// The pointer leads into the hash, so copy what is needed before m_estimates changes or the caller
// suspends. An entry is already dead at the exact moment of expiresAt.
const TravelTimeService::CachedEstimate* TravelTimeService::liveEstimate(const EstimateCacheKey& key, Date now) {
    const auto cached = m_estimates.constFind(key);
    if (cached == m_estimates.cend()) return nullptr;
    if (cached->expiresAt > now) return &*cached;
    m_estimates.erase(cached);
    m_lastHit.reset();
    return nullptr;
}

std::optional<TravelTimeService::Estimate> TravelTimeService::cachedEstimate(const QString& destination,
                                                                             const GeoCoordinate& location) {
    // One clock reading serves the bucket and the expiry: it costs more than the look-ups.
    const Date now = m_clock->now();
    // The rounding and the bucket must match estimateCacheKey(), or the shortcut below would
    // compare against parts worked out differently.
    const qint64 latitude = std::llround(location.latitude * 100);
    const qint64 longitude = std::llround(location.longitude * 100);
    const auto bucket = static_cast<qint64>(now.unixSeconds() / kEstimateCacheTimeBucket);
    // Repeats the last hit without normalising or hashing the text. The numbers are compared
    // before the string, and the expiry is tested again because the copy ages like the entry it
    // came from.
    if (m_lastHit && m_lastHit->key.latitude == latitude && m_lastHit->key.longitude == longitude &&
        m_lastHit->key.bucket == bucket && m_lastHit->text == destination && m_lastHit->entry.expiresAt > now)
        return m_lastHit->entry.estimate;
    const EstimateCacheKey key = estimateCacheKey(destination, location, now);
    const CachedEstimate* cached = liveEstimate(key, now);
    if (!cached) return std::nullopt;
    m_lastHit = LastHit{destination, key, *cached};
    return cached->estimate;
}

void TravelTimeService::rememberEstimate(const QString& destination, const GeoCoordinate& location,
                                         const Estimate& estimate) {
    const Date now = m_clock->now();
    // The key's bucket can end an entry's use before its 600 s are over: stored 800 s into a 900 s
    // bucket, it is found for 100 s more, then look-ups carry the next bucket.
    m_estimates.insert(estimateCacheKey(destination, location, now), {estimate, now.addingSeconds(kEstimateCacheTTL)});
    m_lastHit.reset();
}

// A category, an area of interest, or a street together with a sub-thoroughfare or a locality is
// enough. A locality alone, such as a bare town name, is not.
bool TravelTimeService::isSpecificDestination(const MapItem& item) {
    if (item.pointOfInterestCategory) return true;
    if (!item.areasOfInterest.isEmpty()) return true;
    if (item.subThoroughfare && item.thoroughfare) return true;
    return item.thoroughfare && item.locality;
}

QCoro::Task<std::optional<MapItem>> TravelTimeService::resolveDestination(QString text) {
    const QString key = destinationKey(text);
    const QPointer<TravelTimeService> self(this);
    if (const auto cached = m_destinations.constFind(key); cached != m_destinations.cend()) {
        if (cached->expiresAt > m_clock->now()) co_return cached->item;
        m_destinations.remove(key);
    }
    // This copy keeps the provider alive through the wait even if the service is destroyed
    // meanwhile.
    const std::shared_ptr<PlaceSearch> places = m_places;
    QList<MapItem> items;
    try {
        // Not cancelled: a late answer still fills the cache.
        items = co_await places->geocodeItems(text);
    } catch (const std::exception&) {
        // A failed look-up is not cached, so the next call asks the geocoder again.
        co_return std::nullopt;
    }
    if (!self) co_return std::nullopt;
    QList<MapItem> specific;
    for (const MapItem& item : std::as_const(items))
        if (isSpecificDestination(item)) specific.append(item);
    // Several specific matches are as useless as none, since nothing here can choose between them.
    // Neither outcome is cached.
    if (specific.size() != 1) co_return std::nullopt;
    // The lifetime counts from the arrival of the answer, not from the question.
    self->m_destinations.insert(key, {specific.first(), self->m_clock->now().addingSeconds(kDestinationCacheTTL)});
    co_return specific.first();
}

QCoro::Task<bool> TravelTimeService::canResolveDestination(std::optional<QString> destination) {
    if (!destination || destination->trimmed().isEmpty()) co_return false;
    co_return (co_await resolveDestination(*destination)).has_value();
}

// ---- Estimates ----

QCoro::Task<std::optional<TravelTimeService::Estimate>> TravelTimeService::estimate(QString destination) {
    const QString text = destination.trimmed();
    // Short text is turned away before any provider is asked: "Bar" has 3 characters and stops
    // here, "Rome" has 4 and goes on.
    if (graphemeCount(text) < 4) co_return std::nullopt;
    const LocationAuthorization status = m_location->status();
    if (status != LocationAuthorization::authorizedAlways && status != LocationAuthorization::notDetermined)
        co_return std::nullopt;
    // The stages' own limits add up to 4 + 3 + 5 = 12 s, so the 8 s deadline can end a run in
    // which no single stage has overrun.
    const std::optional<OutcomeValue> outcome =
        co_await withDeadline<OutcomeValue>(m_clock, kEstimateDeadline, outcomeOperation(this, text));
    // A missed deadline, a skipped run and a failed route all reach the caller as nothing.
    if (!outcome || outcome->outcome != Outcome::success) co_return std::nullopt;
    co_return outcome->estimate;
}

namespace {

QCoro::Task<std::optional<MapItem>> resolveWith(QPointer<TravelTimeService> self, QString text) {
    if (!self) co_return std::nullopt;
    co_return co_await self->resolveDestination(std::move(text));
}

QCoro::Task<std::optional<Route>> routeWith(std::shared_ptr<RouteProvider> routes, GeoCoordinate from, MapItem to) {
    // Once started the directions run to their end: no token.
    co_return co_await routes->firstRoute(from, std::move(to));
}

// The operations handed to the time limits, made outside any coroutine frame.
std::function<QCoro::Task<std::optional<MapItem>>(CancellationToken)> lookUpOperation(
    QPointer<TravelTimeService> self, QString text) {
    // The lambda is not itself a coroutine: it passes its captures by value to one, whose frame
    // holds its own copies. A coroutine lambda would read captures that may be gone once it
    // resumes. The token is ignored, so a look-up that overran can still fill the destination
    // cache.
    return [self, text](CancellationToken) { return resolveWith(self, text); };
}

std::function<QCoro::Task<std::optional<Route>>(CancellationToken)> routeOperation(
    std::shared_ptr<RouteProvider> routes, GeoCoordinate from, MapItem to) {
    // Built like lookUpOperation(): the route coroutine owns its provider, start and destination,
    // and needs nothing from the service.
    return [routes, from, to](CancellationToken) { return routeWith(routes, from, to); };
}

}  // namespace

std::function<QCoro::Task<TravelTimeService::OutcomeValue>(CancellationToken)> TravelTimeService::outcomeOperation(
    TravelTimeService* service, QString text) {
    // Holds the service weakly, so an operation that starts or resumes after the service's
    // destruction ends as skipped.
    return [self = QPointer<TravelTimeService>(service), text](CancellationToken token) {
        return estimateOutcome(self, text, std::move(token));
    };
}

QCoro::Task<TravelTimeService::OutcomeValue> TravelTimeService::estimateOutcome(QPointer<TravelTimeService> self,
                                                                                 QString text,
                                                                                 CancellationToken token) {
    // The status is read again here, and only "authorised always" lets the run ask for a position.
    if (!self || self->m_location->status() != LocationAuthorization::authorizedAlways) co_return OutcomeValue{};
    const std::optional<GeoCoordinate> here = co_await self->requestCurrentLocation(token);
    if (!self || !here) co_return OutcomeValue{};
    // The key keeps this bucket even when the bucket turns meanwhile.
    const EstimateCacheKey key = self->estimateCacheKey(text, *here, self->m_clock->now());
    // A hit saves both the geocoding and the route request. The estimate is copied out before the
    // coroutine goes on.
    if (const CachedEstimate* cached = self->liveEstimate(key, self->m_clock->now()))
        co_return OutcomeValue{Outcome::success, cached->estimate};
    // Local copies, so the two timed stages below do not depend on the service's members while
    // they wait.
    const std::shared_ptr<Clock> clock = self->m_clock;
    const std::shared_ptr<RouteProvider> routes = self->m_routes;
    const std::optional<MapItem> destination =
        co_await withTimeout<MapItem>(clock, kGeocodeTimeout, lookUpOperation(self, text), token);
    if (!self || !destination) co_return OutcomeValue{};
    std::optional<Route> route;
    try {
        route = co_await withThrowingTimeout<Route>(clock, kRouteTimeout,
                                                    routeOperation(routes, *here, *destination), token);
    } catch (const std::exception&) {
        // Only the routing stage reports a failure; a missing position or destination counts as
        // skipped.
        co_return OutcomeValue{Outcome::failure, std::nullopt};
    }
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // times, which keeps travelTime above 0 in each estimate stored here.
    if (!self || !route || !(route->expectedTravelTime > 0)) co_return OutcomeValue{};
    const Estimate estimate{route->expectedTravelTime, route->distance, destination->name};
    self->m_estimates.insert(key, {estimate, self->m_clock->now().addingSeconds(kEstimateCacheTTL)});
    // The insertion may have replaced the entry that the last hit was copied from.
    self->m_lastHit.reset();
    co_return OutcomeValue{Outcome::success, estimate};
}

}  // namespace orvu
