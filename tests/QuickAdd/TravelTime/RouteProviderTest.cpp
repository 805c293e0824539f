#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/FakeLocationProvider.h"
#include "Support/FakeRouting/FakeRoutingServer.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {
namespace {

const GeoCoordinate kHome{52.2297, 21.0122};
const GeoCoordinate kOffice{52.1672, 20.9679};

MapItem itemAt(const GeoCoordinate& point) {
    MapItem item;
    item.latitude = point.latitude;
    item.longitude = point.longitude;
    return item;
}

class RouteProviderTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> named(const QString& geocoderURL, const QString& routingURL) {
        auto defaults = UserDefaults::inMemory();
        if (!geocoderURL.isNull()) defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoderURL);
        if (!routingURL.isNull()) defaults->set(RouteProvider::kRoutingServerURLKey, routingURL);
        return defaults;
    }
    std::shared_ptr<OsrmRouteProvider> routes() {
        return OsrmRouteProvider::fromDefaults(*named({}, routing.baseURL().toString()), transport);
    }

    test::FakeRoutingServer routing;
    test::FakeGeocoder geocoder;
    QNetworkAccessManager manager;
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(&manager);
};

TEST_F(RouteProviderTest, AsksTheNamedServerForTheDriveBetweenThePoints) {
    routing.addDrive(kOffice.latitude, kOffice.longitude, 1234.5, 9876.0);
    const auto route = test::run(routes()->firstRoute(kHome, itemAt(kOffice)));
    ASSERT_TRUE(route);
    EXPECT_EQ(*route, (Route{1234.5, 9876.0}));
    const auto requests = routing.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/route/v1/driving/21.012200,52.229700;20.967900,52.167200");
    EXPECT_EQ(requests[0].query, "overview=false");
}

TEST_F(RouteProviderTest, ReadsOnlyAWellFormedAnswer) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        std::optional<Route> route;
        std::optional<AppError::Case> failure;
    };
    const Case cases[] = {
        {"a route",
         200,
         R"({"code":"Ok","routes":[{"duration":60,"distance":500},{"duration":1}]})",
         Route{60, 500},
         {}},
        {"no route", 400, R"({"code":"NoRoute","routes":[]})", std::nullopt, {}},
        {"no routes listed", 200, R"({"code":"Ok","routes":[]})", std::nullopt, {}},
        {"a server error", 500, "oops", std::nullopt, AppError::Case::api},
        {"another code", 200, R"({"code":"InvalidQuery"})", std::nullopt, AppError::Case::api},
        {"not JSON", 200, "<html>", std::nullopt, AppError::Case::parsing},
        {"a negative time", 200, R"({"code":"Ok","routes":[{"duration":-5,"distance":1}]})", std::nullopt,
         AppError::Case::parsing},
        {"a time as text", 200, R"({"code":"Ok","routes":[{"duration":"60","distance":1}]})", std::nullopt,
         AppError::Case::parsing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<AppError::Case> failure;
        std::optional<Route> route;
        try {
            route = OsrmRouteProvider::parseAnswer(c.status, QByteArray(c.body));
        } catch (const AppError& error) {
            failure = error.kind();
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(route, c.route);
    }
    EXPECT_THROW(OsrmRouteProvider::parseAnswer(200, QByteArray(OsrmRouteProvider::kMaxAnswerBytes + 1, ' ')),
                 AppError);
}

// One validator for both servers: what the geocoder refuses, routing refuses.
TEST_F(RouteProviderTest, TheRoutingAddressIsValidatedAsTheGeocodersIs) {
    const char* addresses[] = {"https://osrm.example.org",
                               "https://maps.example.org/osrm/",
                               "http://osrm.example.org",
                               "http://localhost:5000",
                               "https://u:p@osrm.example.org",
                               "https://osrm.example.org/?k=1",
                               "http://127.0.0.1:5000",
                               "",
                               "file:///etc/passwd"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        const QString text = QString::fromLatin1(address);
        const bool geocodes = PlaceSearch::fromDefaults(*named(text, {}), transport)->isAvailable();
        const auto routing = OsrmRouteProvider::fromDefaults(*named({}, text), transport);
        EXPECT_EQ(routing != nullptr && routing->isAvailable(), geocodes);
    }
}

TEST_F(RouteProviderTest, TheEstimatorGoesThroughTheNamedServers) {
    geocoder.addAddress("Marszałkowska 10, Warsaw", "Office", kOffice.latitude, kOffice.longitude,
                        "Marszałkowska", "10", "Warsaw");
    routing.addDrive(kOffice.latitude, kOffice.longitude, 1500, 12000);
    auto clock = std::make_shared<ManualClock>(Date::fromUnixSeconds(1800000000));
    auto location = std::make_shared<test::FakeLocationProvider>();
    location->currentStatus = LocationAuthorization::authorizedAlways;
    QObject::connect(location.get(), &LocationProvider::positionsUpdated, [] {});
    struct Case {
        const char* name;
        bool geocoderNamed, routingNamed;
        std::optional<TravelTimeService::Estimate> expected;
    };
    const Case cases[] = {
        {"neither named", false, false, std::nullopt},
        {"no routing server", true, false, std::nullopt},
        {"no geocoder", false, true, std::nullopt},
        {"both named", true, true, TravelTimeService::Estimate{1500, 12000, QStringLiteral("Office")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = geocoder.server().requests().size() + routing.server().requests().size();
        auto defaults = named(c.geocoderNamed ? geocoder.baseURL().toString() : QString(),
                              c.routingNamed ? routing.baseURL().toString() : QString());
        auto maps = std::make_shared<ConfiguredMapService>(defaults, transport);
        EXPECT_EQ(maps->canEstimateTravel(), c.geocoderNamed && c.routingNamed);
        TravelTimeService travel(clock, location, maps, maps);
        auto estimating = travel.estimate(QStringLiteral("Marszałkowska 10, Warsaw"));
        // The position the estimator asks for, once it has asked.
        test::spinUntil([&] { return location->positionRequests > 0; });
        location->deliver({kHome});
        const auto estimate = test::run(std::move(estimating));
        EXPECT_EQ(estimate, c.expected);
        const auto after = geocoder.server().requests().size() + routing.server().requests().size();
        EXPECT_EQ(after - before, size_t(c.geocoderNamed ? (c.routingNamed ? 2 : 1) : 0))
            << "only a named server is asked";
        location->positionRequests = 0;
    }
}

}  // namespace
}  // namespace orvu
