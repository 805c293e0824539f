#include <gtest/gtest.h>

#include <QtNetwork/QNetworkAccessManager>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu {
namespace {

// The AppError a search ends with, or none when it ends otherwise.
std::optional<AppError> failureOf(QCoro::Task<std::optional<Place>> search) {
    try {
        test::run(std::move(search));
    } catch (const AppError& error) {
        return error;
    }
    return std::nullopt;
}

class PlaceSearchTest : public ::testing::Test {
protected:
    std::shared_ptr<PlaceSearch> configured(const QString& url) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(PlaceSearch::kGeocodingServerURLKey, url);
        return PlaceSearch::fromDefaults(*defaults, transport);
    }
    std::shared_ptr<PlaceSearch> fake() { return configured(geocoder.baseURL().toString()); }

    test::FakeGeocoder geocoder;
    QNetworkAccessManager manager;
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(&manager);
};

TEST_F(PlaceSearchTest, OnlyAConfiguredHttpsServerIsAvailable) {
    EXPECT_FALSE(PlaceSearch().isAvailable());
    EXPECT_EQ(test::run(PlaceSearch().geocode(QStringLiteral("Warsaw"))), std::nullopt);
    EXPECT_FALSE(PlaceSearch::fromDefaults(*UserDefaults::inMemory(), transport)->isAvailable());

    struct Case {
        const char* url;
        bool available;
    };
    const Case cases[] = {
        {"", false},
        {"   ", false},
        {"https://nominatim.example.org", true},
        {"https://geo.example.org/nominatim/", true},
        {"http://nominatim.example.org", false},
        {"ftp://nominatim.example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://user:secret@nominatim.example.org", false},
        {"https://nominatim.example.org/?key=1", false},
        {"nominatim.example.org", false},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(configured(QString::fromLatin1(c.url))->isAvailable(), c.available);
    }
    EXPECT_FALSE(PlaceSearch::fromDefaults(*UserDefaults::inMemory(), nullptr)->isAvailable());
    // An unavailable search sends nothing.
    EXPECT_EQ(test::run(configured(QStringLiteral("http://example.org"))->geocode(QStringLiteral("Warsaw"))),
              std::nullopt);
    EXPECT_TRUE(geocoder.server().requests().empty());
}

TEST_F(PlaceSearchTest, SearchesByTheTextAsTyped) {
    const std::string text = "Caff\xC3\xA8 & Co + 5% off=yes #2 / ?";
    geocoder.addPlace(text, "Caff\xC3\xA8", 52.2297, 21.0122);
    const auto place = test::run(fake()->geocode(QString::fromStdString("  " + text + " ")));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name, QString::fromStdString("Caff\xC3\xA8"));
    EXPECT_DOUBLE_EQ(place->latitude, 52.2297);
    EXPECT_DOUBLE_EQ(place->longitude, 21.0122);
    const auto requests = geocoder.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/search");
    EXPECT_EQ(requests[0].queryItem("q"), text);
    EXPECT_EQ(requests[0].queryItem("format"), "jsonv2");
    EXPECT_EQ(requests[0].queryItem("limit"), "1");

    const NominatimPlaceSearch underPath(QUrl(QStringLiteral("https://geo.example.org/nominatim")),
                                         transport);
    EXPECT_EQ(underPath.searchURL(QStringLiteral("a+b")).toEncoded().toStdString(),
              "https://geo.example.org/nominatim/search?q=a%2Bb&format=jsonv2&limit=1");
    // Blank text asks nothing.
    EXPECT_EQ(test::run(fake()->geocode(QStringLiteral("  "))), std::nullopt);
    EXPECT_EQ(geocoder.server().requests().size(), 1u);
}

TEST_F(PlaceSearchTest, TakesOnlyAWellFormedAnswer) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<Place> place;  // nullopt with `fails` false: no place found
        bool fails;
    };
    const std::string big = "[" + std::string(NominatimPlaceSearch::kMaxAnswerBytes, ' ') + "]";
    const std::vector<Case> cases = {
        {"text coordinates", R"([{"lat":"-33.8688","lon":"151.2093","name":"Sydney"}])",
         Place{QStringLiteral("Sydney"), -33.8688, 151.2093}, false},
        {"number coordinates, display name", R"([{"lat":90,"lon":-180,"display_name":"Pole"}])",
         Place{QStringLiteral("Pole"), 90, -180}, false},
        {"no place", "[]", std::nullopt, false},
        {"not JSON", "<html>busy</html>", std::nullopt, true},
        {"an object", R"({"lat":"1","lon":"2"})", std::nullopt, true},
        {"not an object inside", R"(["Sydney"])", std::nullopt, true},
        {"latitude out of range", R"([{"lat":"90.5","lon":"0","name":"x"}])", std::nullopt, true},
        {"longitude out of range", R"([{"lat":"0","lon":"-180.01","name":"x"}])", std::nullopt, true},
        {"not a number", R"([{"lat":"nan","lon":"0","name":"x"}])", std::nullopt, true},
        {"infinite", R"([{"lat":"inf","lon":"0","name":"x"}])", std::nullopt, true},
        {"missing longitude", R"([{"lat":"1","name":"x"}])", std::nullopt, true},
        {"too large", big, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geocoder.answerRaw(c.name, c.body);
        if (c.fails) {
            const auto failure = failureOf(fake()->geocode(QString::fromLatin1(c.name)));
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind(), AppError::Case::parsing);
        } else {
            EXPECT_EQ(test::run(fake()->geocode(QString::fromLatin1(c.name))), c.place);
        }
    }
}

TEST_F(PlaceSearchTest, ReportsARefusedSearchAndCancellation) {
    geocoder.server().route("GET", "/search").enqueue(test::Reply::json(503, R"({"error":"busy"})"));
    const auto refused = failureOf(fake()->geocode(QStringLiteral("Warsaw")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), AppError::Case::api);
    EXPECT_EQ(refused->statusCode(), 503);
    const auto unreachable =
        failureOf(configured(QStringLiteral("http://127.0.0.1:9"))->geocode(QStringLiteral("Warsaw")));
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(unreachable->kind(), AppError::Case::network);
    const CancellationToken cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(test::run(fake()->geocode(QStringLiteral("Warsaw"), cancelled)), CancelledError);
}

TEST_F(PlaceSearchTest, CompletesAFragmentAsTheNamedPlacesWithTheirAddresses) {
    std::vector<test::FakeGeocoder::Entry> entries;
    for (int i = 0; i < 8; ++i)
        entries.push_back({"Harbour " + std::to_string(i), std::to_string(i) + " Quay St, Portside", 50, 1});
    geocoder.addPlaces("Har", entries);
    auto defaults = UserDefaults::inMemory();
    defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoder.baseURL().toString());
    // The application's search reads the setting at the call.
    ConfiguredMapService maps(defaults, transport);
    const QList<PlaceCompletion> completions = test::run(maps.complete(QStringLiteral(" Har ")));
    ASSERT_EQ(completions.size(), NominatimPlaceSearch::kCompletionLimit);
    EXPECT_EQ(completions.first(),
              (PlaceCompletion{QStringLiteral("Harbour 0"), QStringLiteral("0 Quay St, Portside")}));
    const auto requests = geocoder.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].queryItem("q"), "Har");
    EXPECT_EQ(requests[0].queryItem("limit"), "6");

    // A place whose display name is its name alone has no subtitle.
    geocoder.answerRaw("Pier", R"([{"lat":"50","lon":"1","name":"Pier","display_name":"Pier"}])");
    EXPECT_EQ(test::run(maps.complete(QStringLiteral("Pier"))),
              (QList<PlaceCompletion>{{QStringLiteral("Pier"), QString()}}));
    // Blank asks nothing; without a server nothing is sent.
    EXPECT_TRUE(test::run(maps.complete(QStringLiteral("  "))).isEmpty());
    defaults->remove(PlaceSearch::kGeocodingServerURLKey);
    EXPECT_TRUE(test::run(maps.complete(QStringLiteral("Har"))).isEmpty());
    EXPECT_EQ(geocoder.searchesFor("Har"), 1);
}

TEST_F(PlaceSearchTest, SearchFindsEveryPlacePreferringTheRequestsRegion) {
    geocoder.addPlaces("Cafe Luna", {{"Cafe Luna", "3 Rue Haute, Lyon", 45.76, 4.83},
                                     {"Cafe Luna", "9 Via Roma, Turin", 45.07, 7.68}});
    auto defaults = UserDefaults::inMemory();
    defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoder.baseURL().toString());
    ConfiguredMapService maps(defaults, transport);
    const QList<MapItem> items = test::run(maps.search({QStringLiteral("Cafe Luna"), std::nullopt}));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, QStringLiteral("Cafe Luna"));
    EXPECT_EQ(items[0].address, QStringLiteral("3 Rue Haute, Lyon"));
    EXPECT_DOUBLE_EQ(items[1].latitude, 45.07);
    EXPECT_EQ(items[1].pointOfInterestCategory, QStringLiteral("amenity"));
    auto requests = geocoder.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].queryItem("limit"), std::to_string(NominatimPlaceSearch::kSearchLimit));
    EXPECT_EQ(requests[0].queryItem("addressdetails"), "1");
    EXPECT_FALSE(requests[0].hasQueryItem("viewbox"));

    // 30 km by 30 km around the equator: 15 km is 0.134747 degrees each way.
    const PlaceSearchRegion region{{0, 10}, 30000, 30000};
    test::run(maps.search({QStringLiteral("Cafe Luna"), region}));
    requests = geocoder.server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].queryItem("viewbox"), "9.865253,0.134747,10.134747,-0.134747");
    EXPECT_FALSE(requests[1].hasQueryItem("bounded")) << "places outside the region are still found";
}

}  // namespace
}  // namespace orvu
