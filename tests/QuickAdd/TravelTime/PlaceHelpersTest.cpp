/*
 * Checks the suggestions shown while a place is typed, the place search with a time limit, and the
 * web map link for a point. The first two use a fake search that shares a ManualClock with the
 * test, so delays pass when the test calls advance, and the order of setting a delay, starting a
 * request and advancing decides what a check sees. The link test changes a setting in an in-memory
 * store and records the URLs handed to its opener.
 */
#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/FakePlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

QList<PlaceCompletion> completionsNamed(const QString& stem, int count) {
    QList<PlaceCompletion> list;
    for (int i = 0; i < count; ++i) list.append({QString("%1 %2").arg(stem).arg(i), QString("Town")});
    return list;
}

TEST(LocationSearchService, ShowsAtMostSixOfTheNewestQueryAndNothingBelowTwoCharacters) {
    auto clock = std::make_shared<ManualClock>();
    auto places = std::make_shared<test::FakePlaceSearch>(clock);
    places->completions["ma"] = completionsNamed("Main", 10);
    places->completions["mai"] = completionsNamed("Maine", 2);
    LocationSearchService service(places);

    service.setSearchQuery("a");
    EXPECT_TRUE(service.suggestions().isEmpty());
    EXPECT_TRUE(places->completed.isEmpty()) << "one character asks nothing";
    // No delay is set yet, so the answer is there without moving the clock.
    service.setSearchQuery("ma");
    ASSERT_EQ(service.suggestions().size(), 6) << "10 answers show 6";
    EXPECT_EQ(service.suggestions().first().title, "Main 0");
    service.setSearchQuery("m");
    EXPECT_TRUE(service.suggestions().isEmpty()) << "deleting to one character empties the list at once";

    // A slower answer to an older query never shows over a newer one.
    places->completionDelay = 2s;
    // Counting from here, "ma" is due at 2 s and "mai", asked at 1 s, at 3 s. The second advance
    // passes both times, so a late "ma" would show as six entries instead of two.
    service.setSearchQuery("ma");
    clock->advance(1s);
    service.setSearchQuery("mai");
    clock->advance(2s);
    ASSERT_EQ(service.suggestions().size(), 2);
    EXPECT_EQ(service.suggestions().first().title, "Maine 0");
}

TEST(PlaceHelpers, ATimedSearchIsCancelledAndEmptyWhenItRunsOutOfTime) {
    auto clock = std::make_shared<ManualClock>();
    auto places = std::make_shared<test::FakePlaceSearch>(clock);
    MapItem blank;
    blank.name = "   ";
    MapItem luna;
    luna.name = " Cafe Luna ";
    luna.address = "Main Street 1";
    places->searchAnswers["luna"] = {blank, luna};
    places->searchDelay = 2s;

    // The optional tells a search that is still running from one that ended with an empty list.
    auto result = std::make_shared<std::optional<QList<QuickAddPlace>>>();
    // The coroutine uses its captures again after it resumes, so the lambda needs a named variable
    // that outlives the tasks.
    const auto run = [&](double seconds) -> QCoro::Task<void> {
        const PlaceSearchRequest request{"luna", std::nullopt};
        auto searching = placeHelpers::searchPlaces(clock, places, request, seconds);
        *result = co_await std::move(searching);
    };
    // The limit of 1 s runs out before the answer due at 2 s.
    auto slow = run(1.0);
    clock->advance(1s);
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE((*result)->isEmpty());
    EXPECT_EQ(places->cancelledSearches, 1);

    // Without the reset, has_value could pass on the first result. The clock stands at 1 s, so
    // this answer comes at 3 s, before the limit at 4 s.
    result->reset();
    auto quick = run(3.0);
    clock->advance(2s);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(**result, (QList<QuickAddPlace>{{"Cafe Luna", "Main Street 1", 0, 0}}))
        << "a name of spaces gives no place; names are trimmed";
}

// Every place opens in one form of web map link: the host the user set (the
// public map while none is set), never a host that is not plain https.
TEST(PlaceHelpers, AMapLinkIsTheSetHttpsHostOrThePublicMapAtThePoint) {
    auto defaults = UserDefaults::inMemory();
    QList<QUrl> opened;
    // Returns true, so a false from openInMaps in this test comes from its own refusal.
    const auto opener = [&](const QUrl& url) {
        opened.append(url);
        return true;
    };
    ASSERT_TRUE(placeHelpers::openInMaps(*defaults, 52.5, 13.4, opener))
        << "the public map while none is set";
    // takeLast also empties the list, which the isEmpty check after the refused hosts relies on.
    EXPECT_EQ(
        opened.takeLast(),
        QUrl(QStringLiteral(
            "https://www.openstreetmap.org/?mlat=52.500000&mlon=13.400000#map=16/52.500000/13.400000")));

    // In turn: plain http, a script, a user name and password, a local file, and https without a
    // host. A refusal opens nothing, not even the public map.
    for (const char* refused : {"http://maps.example.org", "javascript:alert(1)",
                                "https://u:p@maps.example.org", "file:///etc/passwd", "https://"}) {
        defaults->set(QString::fromLatin1(placeHelpers::kWebMapKey), QString::fromLatin1(refused));
        EXPECT_FALSE(placeHelpers::openInMaps(*defaults, 52.5, 13.4, opener)) << refused;
    }
    EXPECT_TRUE(opened.isEmpty());

    defaults->set(QString::fromLatin1(placeHelpers::kWebMapKey),
                  QStringLiteral("https://maps.example.org/search"));
    ASSERT_TRUE(placeHelpers::openInMaps(*defaults, -33.86, 151.2, opener));
    ASSERT_EQ(opened.size(), 1);
    const QUrl url = opened.first();
    EXPECT_EQ(url.host(), "maps.example.org");
    EXPECT_EQ(url.path(), "/search");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("mlat"), "-33.860000");
    EXPECT_EQ(query.queryItemValue("mlon"), "151.200000");
    EXPECT_EQ(url.fragment(), "map=16/-33.860000/151.200000");
    // Latitude ends at 90 degrees, so 91 is refused although the host is valid.
    EXPECT_FALSE(placeHelpers::openInMaps(*defaults, 91, 0, opener)) << "no such point";
}

}  // namespace
}  // namespace orvu
