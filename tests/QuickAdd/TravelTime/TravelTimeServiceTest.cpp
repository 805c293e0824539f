#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/FakeLocationProvider.h"
#include "Support/FakePlaceSearch.h"
#include "Support/FakeRouteProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

using Status = LocationAuthorization;

// The value a coroutine ended with, once it has.
template <typename T>
struct Ended {
    bool done = false;
    T value{};
};

template <typename T>
QCoro::Task<void> keep(QCoro::Task<T> task, std::shared_ptr<Ended<T>> ended) {
    ended->value = co_await std::move(task);
    ended->done = true;
}

template <typename T>
std::shared_ptr<Ended<T>> start(QCoro::Task<T> task) {
    auto ended = std::make_shared<Ended<T>>();
    keep<T>(std::move(task), ended);
    return ended;
}

const GeoCoordinate kHere{52.52437, 13.41053};

MapItem specific(const QString& name) {
    MapItem item;
    item.name = name;
    item.latitude = 52.5;
    item.longitude = 13.4;
    item.thoroughfare = QString("Main Street");
    item.subThoroughfare = QString("1");
    return item;
}

MapItem vague(const QString& name) {
    MapItem item;
    item.name = name;
    item.locality = QString("Springfield");  // a town alone names no destination
    return item;
}

struct Service {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(Date::fromUnixSeconds(1'700'000'000));
    std::shared_ptr<test::FakeLocationProvider> location = std::make_shared<test::FakeLocationProvider>();
    std::shared_ptr<test::FakePlaceSearch> places = std::make_shared<test::FakePlaceSearch>(clock);
    std::shared_ptr<test::FakeRouteProvider> routes = std::make_shared<test::FakeRouteProvider>(clock);
    std::unique_ptr<TravelTimeService> service =
        std::make_unique<TravelTimeService>(clock, location, places, routes);
};

TEST(TravelTimeLocation, OverlappingRequestsShareTheNextFixAndEachWatchdogAnswersItsOwn) {
    Service s;
    auto first = start(s.service->requestCurrentLocation());
    s.clock->advance(1s);
    auto second = start(s.service->requestCurrentLocation());
    EXPECT_EQ(s.location->positionRequests, 1) << "the second joins the fix in flight";
    EXPECT_FALSE(first->done);
    s.location->deliver({{1, 1}, kHere});
    ASSERT_TRUE(first->done && second->done);
    EXPECT_EQ(first->value, kHere) << "the last position of the list";
    EXPECT_EQ(second->value, kHere);

    // A caller's own watchdog and cancellation answer only that caller.
    const CancellationToken cancel = CancellationToken::create();
    auto early = start(s.service->requestCurrentLocation());
    s.clock->advance(2s);
    auto cancelled = start(s.service->requestCurrentLocation(cancel));
    auto late = start(s.service->requestCurrentLocation());
    cancel.cancel();
    EXPECT_TRUE(cancelled->done);
    EXPECT_EQ(cancelled->value, std::nullopt);
    s.clock->advance(2s);
    EXPECT_TRUE(early->done) << "4 s after its own start";
    EXPECT_EQ(early->value, std::nullopt);
    EXPECT_FALSE(late->done);
    s.location->deliver({});
    ASSERT_TRUE(late->done);
    EXPECT_EQ(late->value, std::nullopt) << "an empty list answers nothing";
}

TEST(TravelTimeLocation, OnlyAuthorisedAlwaysGivesAPositionAndNothingAsksUnasked) {
    struct Case {
        Status status;
        bool servicesOn;
        Status answered;
        int prompts;
    };
    // requestAuthorizationIfNeeded asks only an undecided user of a system
    // with a position service.
    const Case cases[] = {
        {Status::notDetermined, false, Status::notDetermined, 0},
        {Status::denied, true, Status::denied, 0},
        {Status::restricted, true, Status::restricted, 0},
        {Status::authorizedWhenInUse, true, Status::authorizedWhenInUse, 0},
    };
    for (const Case& c : cases) {
        Service s;
        s.location->currentStatus = c.status;
        s.location->enabled = c.servicesOn;
        auto asked = start(s.service->requestAuthorizationIfNeeded());
        ASSERT_TRUE(asked->done) << int(c.status);
        EXPECT_EQ(asked->value, c.answered);
        EXPECT_EQ(s.location->authorizationRequests, c.prompts);
    }

    Service s;
    s.location->last = kHere;
    s.location->currentStatus = Status::authorizedWhenInUse;
    auto inUse = start(s.service->currentLocation());
    ASSERT_TRUE(inUse->done);
    EXPECT_EQ(inUse->value, std::nullopt) << "when in use counts as no permission";
    s.location->currentStatus = Status::authorizedAlways;
    auto always = start(s.service->currentLocation());
    ASSERT_TRUE(always->done) << "the last position comes at once";
    EXPECT_EQ(always->value, kHere);
    EXPECT_EQ(s.location->positionRequests, 0);

    // The question: answered by the user, or by its 10 s watchdog.
    s.location->currentStatus = Status::notDetermined;
    auto question = start(s.service->requestAuthorizationIfNeeded());
    EXPECT_EQ(s.location->authorizationRequests, 1);
    s.location->answerAuthorization(Status::authorizedAlways);
    ASSERT_TRUE(question->done);
    EXPECT_EQ(question->value, Status::authorizedAlways);
    s.location->currentStatus = Status::notDetermined;
    auto unanswered = start(s.service->requestAuthorization());
    s.clock->advance(9999ms);
    EXPECT_FALSE(unanswered->done);
    s.clock->advance(1ms);
    ASSERT_TRUE(unanswered->done);
    EXPECT_EQ(unanswered->value, Status::notDetermined);
}

TEST(TravelTimeLocation, ADenialWhileAFixIsAwaitedAnswersAtOnce) {
    Service s;
    s.location->currentStatus = Status::authorizedAlways;
    auto waiting = start(s.service->requestCurrentLocation());
    s.clock->advance(1s);
    s.location->answerAuthorization(Status::denied);
    ASSERT_TRUE(waiting->done) << "before its 4 s";
    EXPECT_EQ(waiting->value, std::nullopt);
}

TEST(TravelTimeDestinations, KeysNormaliseTheTextAndOnlyOneSpecificPlaceResolves) {
    EXPECT_EQ(TravelTimeService::destinationKey("  Main   Street \n"), "main street");
    EXPECT_EQ(TravelTimeService::destinationKey("MAIN STREET"), "main street");

    Service s;
    s.places->geocoderAnswers["  Main   Street "] = {vague("Main Street"), specific("1 Main Street"), vague("x")};
    auto first = start(s.service->resolveDestination("  Main   Street "));
    ASSERT_TRUE(first->done);
    ASSERT_TRUE(first->value.has_value()) << "one specific among unspecific ones wins";
    EXPECT_EQ(first->value->name, "1 Main Street");
    auto again = start(s.service->resolveDestination("MAIN STREET"));
    ASSERT_TRUE(again->done);
    EXPECT_EQ(again->value, first->value);
    EXPECT_EQ(s.places->geocoded.size(), 1) << "both texts share one cache entry";

    s.places->geocoderAnswers["Station"] = {specific("North Station"), specific("South Station")};
    for (int i = 0; i < 2; ++i) {
        auto ambiguous = start(s.service->resolveDestination("Station"));
        ASSERT_TRUE(ambiguous->done);
        EXPECT_EQ(ambiguous->value, std::nullopt);
    }
    EXPECT_EQ(s.places->geocoded.count("Station"), 2) << "nothing cached: asked again";

    for (const std::optional<QString>& blank : {std::optional<QString>(), std::optional<QString>("   ")}) {
        auto can = start(s.service->canResolveDestination(blank));
        ASSERT_TRUE(can->done);
        EXPECT_FALSE(can->value);
    }
    EXPECT_EQ(s.places->geocoded.size(), 3);

    MapItem poi;
    poi.pointOfInterestCategory = QString("cafe");
    MapItem area;
    area.areasOfInterest = {"Central Park"};
    MapItem street;
    street.thoroughfare = QString("");  // empty counts as present
    street.locality = QString("Springfield");
    EXPECT_TRUE(TravelTimeService::isSpecificDestination(poi));
    EXPECT_TRUE(TravelTimeService::isSpecificDestination(area));
    EXPECT_TRUE(TravelTimeService::isSpecificDestination(street));
    EXPECT_FALSE(TravelTimeService::isSpecificDestination(vague("Springfield")));
}

TEST(TravelTimeEstimates, CachedPerFifteenMinuteBucketAndNeverForNoTravelTime) {
    Service s;
    EXPECT_EQ(s.service->estimateKey("Main Street", kHere), "main street|52.52,13.41|1888888");
    EXPECT_EQ(s.service->estimateKey("x", {13, -0.001}), "x|13.0,-0.0|1888888");

    s.location->currentStatus = Status::authorizedAlways;
    s.places->geocoderAnswers["Main Street"] = {specific("1 Main Street")};
    const auto estimateWithFix = [&](const QString& text) {
        auto estimate = start(s.service->estimate(text));
        s.location->deliver({kHere});
        return estimate;
    };

    // 1,700,000,000 s is 800 s into its bucket: 100 s before the edge.
    auto first = estimateWithFix("Main Street");
    ASSERT_TRUE(first->done);
    ASSERT_TRUE(first->value.has_value());
    EXPECT_EQ(first->value->travelTime, 900);
    EXPECT_EQ(first->value->destinationName, QString("1 Main Street"));
    s.clock->advance(99s);
    auto cached = estimateWithFix("Main Street");
    ASSERT_TRUE(cached->done);
    EXPECT_EQ(cached->value, first->value);
    EXPECT_EQ(s.routes->requests, 1) << "the same bucket reads the cache";
    s.clock->advance(1s);
    auto nextBucket = estimateWithFix("Main Street");
    ASSERT_TRUE(nextBucket->done);
    EXPECT_EQ(s.routes->requests, 2) << "past the edge the route is asked again";
    EXPECT_EQ(s.service->estimateCacheSize(), 2) << "the old entry stays";

    // A zero travel time gives nothing and is not cached.
    s.routes->route = Route{0, 0};
    s.places->geocoderAnswers["Harbour"] = {specific("Harbour")};
    for (int i = 0; i < 2; ++i) {
        auto none = estimateWithFix("Harbour");
        ASSERT_TRUE(none->done);
        EXPECT_EQ(none->value, std::nullopt);
    }
    EXPECT_EQ(s.routes->requests, 4);
    EXPECT_EQ(s.service->estimateCacheSize(), 2);

    // Three characters ask nothing at all; four go ahead.
    const int fixes = s.location->positionRequests;
    auto three = start(s.service->estimate("  Bar "));
    ASSERT_TRUE(three->done);
    EXPECT_EQ(s.location->positionRequests, fixes);
    auto four = estimateWithFix("Barn");
    ASSERT_TRUE(four->done);
    EXPECT_EQ(s.location->positionRequests, fixes + 1);
    EXPECT_EQ(s.places->geocoded.count("Barn"), 1);
}

TEST(TravelTimeEstimates, ACachedEstimateAskedAgainFollowsItsEntryBucketAndExpiry) {
    Service s;
    const TravelTimeService::Estimate a{900, 12000, QString("A")};
    const TravelTimeService::Estimate b{600, 8000, QString("B")};
    s.service->rememberEstimate("Main Street", kHere, a);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), a);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), a) << "asked again";
    EXPECT_EQ(s.service->cachedEstimate("  main   STREET ", {52.521, 13.409}), a) << "the same key";
    EXPECT_EQ(s.service->cachedEstimate("Main Street", {52.6, 13.41}), std::nullopt) << "another place";
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), a);
    s.service->rememberEstimate("main street", kHere, b);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), b) << "the entry was replaced";

    // 1,700,000,000 s is 100 s before its bucket's edge.
    s.clock->advance(99s);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), b);
    s.clock->advance(1s);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), std::nullopt) << "the next bucket";

    s.service->rememberEstimate("Main Street", kHere, a);
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), a);
    s.clock->advance(std::chrono::seconds(qint64(TravelTimeService::kEstimateCacheTTL)));
    EXPECT_EQ(s.service->cachedEstimate("Main Street", kHere), std::nullopt) << "expired in its bucket";
    EXPECT_EQ(s.service->estimateCacheSize(), 1) << "the expired entry is dropped, the older bucket's stays";
}

TEST(TravelTimeEstimates, TheWholeEstimateEndsAtItsDeadlineAndSlowStepsGiveNothing) {
    Service s;
    s.location->currentStatus = Status::authorizedAlways;
    s.places->geocoderAnswers["Main Street"] = {specific("1 Main Street")};

    // No fix: nothing after the location's 4 s.
    auto noFix = start(s.service->estimate("Main Street"));
    s.clock->advance(4s);
    ASSERT_TRUE(noFix->done);
    EXPECT_EQ(noFix->value, std::nullopt);

    // A geocoder slower than 3 s: nothing, but its late answer fills the cache.
    s.places->geocodeDelay = 4s;
    auto slow = start(s.service->estimate("Main Street"));
    s.location->deliver({kHere});
    s.clock->advance(3s);
    EXPECT_FALSE(slow->done) << "the time box waits for the lookup";
    s.clock->advance(1s);
    ASSERT_TRUE(slow->done);
    EXPECT_EQ(slow->value, std::nullopt);
    EXPECT_EQ(s.service->destinationCacheSize(), 1);
    EXPECT_EQ(s.routes->requests, 0);

    // Directions slower than the 8 s deadline: the caller is freed at 8 s.
    s.routes->delay = 20s;
    auto stuck = start(s.service->estimate("Main Street"));
    s.location->deliver({kHere});
    s.clock->advance(7999ms);
    EXPECT_FALSE(stuck->done);
    s.clock->advance(1ms);
    ASSERT_TRUE(stuck->done);
    EXPECT_EQ(stuck->value, std::nullopt);
    s.clock->advance(20s);

    // Not determined: nothing, without a fix or a question.
    s.location->currentStatus = Status::notDetermined;
    const int fixes = s.location->positionRequests;
    auto undecided = start(s.service->estimate("Main Street"));
    ASSERT_TRUE(undecided->done);
    EXPECT_EQ(undecided->value, std::nullopt);
    EXPECT_EQ(s.location->positionRequests, fixes);
    EXPECT_EQ(s.location->authorizationRequests, 0);
}

}  // namespace
}  // namespace orvu
