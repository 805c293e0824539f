/*
 * Checks the place lookup of quick add, first its parts and then the whole. The text is turned
 * into ever shorter queries, each result is scored by how much of the query it matches, and a best
 * place is accepted only if it is good enough and not ambiguous. findPlace joins these steps with
 * a search, the current position and a time budget; its test uses fakes and a manual clock, so the
 * budget can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/FakeLocationProvider.h"
#include "Support/FakePlaceSearch.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

namespace matching = quickAddLookups;

TEST(QuickAddPlaceQueries, DropLeadingWordsWhileFourCharactersRemain) {
    struct Case {
        const char* text;
        QStringList queries;
    };
    // Runs of white space become one space, and spaces count towards the four characters. "Zoo" is
    // too short to stand alone, so "at the Zoo" stops at "the Zoo". The 2 passed below limits how
    // many words may go: "the old cafe Luna" ends at "cafe Luna", although "Luna" alone would be
    // long enough.
    const Case cases[] = {
        {"   ", {}},
        {"Luna", {"Luna"}},
        {"cafe Zoo", {"cafe Zoo"}},
        {"cafe Luna", {"cafe Luna", "Luna"}},
        {"cafe Lunatic", {"cafe Lunatic", "Lunatic"}},
        {"the  old\tcafe Luna", {"the old cafe Luna", "old cafe Luna", "cafe Luna"}},
        {"at the Zoo", {"at the Zoo", "the Zoo"}},
    };
    for (const Case& c : cases) EXPECT_EQ(matching::placeQueries(c.text, 2), c.queries) << c.text;
}

TEST(QuickAddMatchScore, PiecesMatchByTheirFoldedPrefixes) {
    struct Case {
        const char* query;
        const char* text;
        double score;
    };
    // The score is the share of the query's pieces found in the text: "cafe moon star" finds one
    // of three. Extra words in the text, such as "Bar", cost nothing. A query without any pieces
    // scores 0.
    const Case cases[] = {
        {"Zürich Hauptbahnhof", "zurich hauptbahnh", 1.0},  // 11 letters: the first 9 suffice
        {"Zurich", "Zürich HB", 1.0},                       // accents match both ways
        {"Zürich", "ZURICH", 1.0},
        {"cafe luna", "Café Luna Bar", 1.0},
        {"cafe moon", "Café Luna", 0.5},
        {"cafe moon star", "Café Luna", 1.0 / 3},
        {"a b c", "a b c", 0.0},  // single characters are no pieces
        {"", "anything", 0.0},
        {"Bahnhof", "Bahn", 0.0},  // 7 letters need 5
        {"Bahnhof", "Bahnh", 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(matching::matchScore(c.query, c.text), c.score) << c.query;
}

TEST(QuickAddBestPlace, TiedBestPlacesMustLieTogether) {
    const QuickAddPlace luna{"Cafe Luna", "Main Street 1", 52.5200, 13.4050};
    // One degree of latitude is about 111,195 m, so metres divided by that give the shift north.
    // The longitude stays the same, which makes the shift the whole distance.
    const QuickAddPlace near{"Cafe Luna", "Main Street 9", 52.5200 + 120.0 / 111195, 13.4050};  // 120 m north
    const QuickAddPlace far{"Cafe Luna", "Side Street", 52.5200 + 400.0 / 111195, 13.4050};     // 400 m north
    const QuickAddPlace half{"Luna Park", "", 52.0, 13.0};
    // Both score 1.0. At 120 m apart they pass as one spot and the first is taken; at 400 m the
    // name is ambiguous and nothing is.
    EXPECT_EQ(matching::bestPlace("cafe luna", {luna, near}), luna);
    EXPECT_EQ(matching::bestPlace("cafe luna", {luna, far}), std::nullopt);
    EXPECT_EQ(matching::bestPlace("cafe luna", {half}), half) << "a best score of 0.5 is accepted";
    // "Luna Park" has one of the three pieces, and 1/3 is below the 0.5 that was just enough
    // above.
    EXPECT_EQ(matching::bestPlace("cafe luna star", {half}), std::nullopt);
    EXPECT_EQ(matching::bestPlace("cafe luna", {half, luna}), luna) << "the higher score wins outright";
    EXPECT_EQ(matching::bestPlace("cafe luna", {}), std::nullopt);
}

// The clock and the location are declared first because the members after them are built from
// them.
struct Finder {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<test::FakeLocationProvider> location = std::make_shared<test::FakeLocationProvider>();
    std::shared_ptr<test::FakePlaceSearch> places = std::make_shared<test::FakePlaceSearch>(clock);
    std::shared_ptr<TravelTimeService> travel = std::make_shared<TravelTimeService>(clock, location);

    // The outer optional says whether the lookup has ended, the inner one whether it found a
    // place. The result is shared because the coroutine may fill it long after this call has
    // returned.
    std::shared_ptr<std::optional<std::optional<QuickAddPlace>>> find(const QString& text) {
        auto result = std::make_shared<std::optional<std::optional<QuickAddPlace>>>();
        run(text, result);
        return result;
    }

private:
    static matching::CurrentLocation currentLocation(std::shared_ptr<TravelTimeService> service) {
        return [service](CancellationToken token) { return service->currentLocation(token); };
    }
    QCoro::Task<void> run(QString text, std::shared_ptr<std::optional<std::optional<QuickAddPlace>>> result) {
        // Built before the wait: no temporaries inside a co_await.
        const matching::CurrentLocation here = currentLocation(travel);
        const CancellationToken none;
        auto finding = matching::findPlace(text, clock, places, here, none);
        *result = co_await std::move(finding);
    }
};

MapItem item(const QString& name, const QString& address) {
    MapItem found;
    found.name = name;
    found.address = address;
    found.latitude = 52.52;
    found.longitude = 13.40;
    return found;
}

TEST(QuickAddFindPlace, SearchesEachQueryWithinTheBudgetAroundAKnownPosition) {
    Finder f;
    // Only the second query has an answer, so the lookup must go on after a first search without a
    // match.
    f.places->searchAnswers["old cafe Luna"] = {item("Cafe Luna", "Main Street 1")};
    auto found = f.find("the old cafe Luna");
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ(found->value()->name, "Cafe Luna");
    ASSERT_EQ(f.places->searched.size(), 2) << "the first query found nothing that matched";
    EXPECT_EQ(f.places->searched.at(0).region, std::nullopt) << "no location access: no region";

    // With access the searches prefer 30 km around the position.
    Finder g;
    g.location->currentStatus = LocationAuthorization::authorizedAlways;
    g.location->last = GeoCoordinate{52.5, 13.4};
    g.find("Luna");
    ASSERT_EQ(g.places->searched.size(), 1);
    EXPECT_EQ(g.places->searched.first().region, (PlaceSearchRegion{{52.5, 13.4}, 30000, 30000}));

    // A slow search is cancelled when the 1.5 s are spent, and nothing comes.
    Finder h;
    h.places->searchDelay = 5s;
    // This answer is not reached: the first query alone would take 5 s, and all queries share one
    // budget.
    h.places->searchAnswers["old cafe Luna"] = {item("Cafe Luna", "")};
    auto slow = h.find("the old cafe Luna");
    h.clock->advance(1499ms);
    EXPECT_FALSE(slow->has_value());
    h.clock->advance(1ms);
    ASSERT_TRUE(slow->has_value());
    EXPECT_EQ(**slow, std::nullopt);
    EXPECT_EQ(h.places->searched.size(), 1) << "no time left for the next query";
    EXPECT_EQ(h.places->cancelledSearches, 1);

    Finder blank;
    // Blank text gives no queries, so the lookup ends at once, without a place and without a
    // search.
    EXPECT_EQ(**blank.find("   "), std::nullopt);
    EXPECT_TRUE(blank.places->searched.isEmpty());
}

}  // namespace
}  // namespace orvu
