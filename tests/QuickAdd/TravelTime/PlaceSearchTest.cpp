#include <gtest/gtest.h>

#include <QtNetwork/QNetworkAccessManager>
#include <cmath>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"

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

}  // namespace
}  // namespace orvu
