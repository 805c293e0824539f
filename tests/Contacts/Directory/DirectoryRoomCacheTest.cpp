#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"
#include "OrvuGoogleAPI/GoogleDirectoryService.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/FakeGoogle/FakeGoogleDirectory.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleDirectory;
using test::Reply;

const QString kAccount = QStringLiteral("Ada@Example.com");  // the caller's letter case
const QString kKey = QStringLiteral("ada@example.com");
const Date kStart = *Date::fromIso8601(QStringLiteral("2026-03-02T09:00:00Z"));

nlohmann::json room(const std::string& id, const std::string& name, const std::string& building = "hq") {
    return {{"resourceId", id},
            {"resourceName", name},
            {"resourceEmail", id + "@resource.calendar.google.com"},
            {"buildingId", building},
            {"capacity", 6}};
}

// A real store file in a temp dir, the fake Google's directory on 127.0.0.1
// and a manual clock.
class DirectoryRoomCacheTest : public test::GoogleRestTest {
protected:
    DirectoryRoomCacheTest() : m_directory(m_google) {
        m_clock->setNow(kStart);
        m_container = ModelContainer::open(StoreConfiguration::file(m_dir.filePath("rooms.store")),
                                           OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        m_context = std::make_shared<ModelContext>(m_container);
        auto limiter = std::make_shared<GoogleDirectoryRateLimiter>(m_clock);
        m_cache = std::make_unique<DirectoryRoomCache>(
            m_defaults, m_clock, [this, limiter](const QString& account) {
                m_serviceAccounts << account;
                return std::make_shared<GoogleDirectoryService>(
                    account, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                    GoogleRestRequester::Environment{m_clock, limiter, m_google.origin(), true});
            });
    }

    void refresh(const QString& account = kAccount) {
        auto call = run(m_cache->refreshIfNeeded(account, m_context));
        ASSERT_TRUE(call.done());
        ASSERT_FALSE(call.error());
    }
    int roomFetches() {
        int count = 0;
        for (const auto& request : requests())
            count += request.path == FakeGoogleDirectory::kRoomsPath ? 1 : 0;
        return count;
    }
    QStringList savedRoomNames() {
        ModelContext fresh(m_container);
        QStringList names;
        for (const auto& r : m_cache->storedRooms(kAccount, fresh)) names << r->name();
        return names;
    }
    // A directory client of the fake, outside the cache's own refresh.
    std::shared_ptr<GoogleDirectoryService> directoryService(const QString& account) {
        return std::make_shared<GoogleDirectoryService>(
            account, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{m_clock, std::make_shared<GoogleDirectoryRateLimiter>(m_clock),
                                             m_google.origin(), true});
    }
    void advanceDays(double seconds) { m_clock->setNow(m_clock->now().addingSeconds(seconds)); }

    FakeGoogleDirectory m_directory;
    QTemporaryDir m_dir;
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> m_container;
    std::shared_ptr<ModelContext> m_context;
    std::unique_ptr<DirectoryRoomCache> m_cache;
    QStringList m_serviceAccounts;
};

TEST_F(DirectoryRoomCacheTest, SevenDaysOldRoomsAreFreshAndOneSecondMoreRefreshes) {
    m_directory.addRoom(room("r1", "Fjord"));
    m_directory.addBuilding(
        {{"buildingId", "hq"}, {"address", {{"addressLines", {"1 Quay St"}}, {"locality", "Oslo"}}}});
    refresh();
    EXPECT_EQ(roomFetches(), 1);
    EXPECT_EQ(m_serviceAccounts, QStringList({kAccount})) << "the service gets the caller's letter case";
    EXPECT_EQ(savedRoomNames(), QStringList({"Fjord"}));
    EXPECT_EQ(m_defaults->dbl("directory.rooms.lastFetch." + kKey), kStart.unixSeconds());
    EXPECT_EQ(m_cache->address("ADA@example.com", QString("hq")), QString("1 Quay St, Oslo"));
    EXPECT_FALSE(m_cache->isInFlight(kAccount));

    advanceDays(604800);
    refresh();
    EXPECT_EQ(roomFetches(), 1) << "exactly seven days is still fresh";
    advanceDays(1);
    refresh();
    EXPECT_EQ(roomFetches(), 2);
}

TEST_F(DirectoryRoomCacheTest, AnEmptyDirectoryIsAskedOnceMorePerRun) {
    refresh();
    EXPECT_EQ(roomFetches(), 1) << "never fetched";
    EXPECT_GT(m_defaults->doubleValue("directory.rooms.lastFetch." + kKey), 0)
        << "an empty answer is a fetch";
    refresh();
    EXPECT_EQ(roomFetches(), 2) << "the one retry of this run";
    advanceDays(30 * 86400);
    refresh();
    refresh();
    EXPECT_EQ(roomFetches(), 2) << "no more in this run, however old";

    EXPECT_FALSE(m_cache->needsRefresh("ADA@EXAMPLE.COM", *m_context))
        << "one retry whatever the letter case";

    DirectoryRoomCache nextRun(m_defaults, m_clock, [](const QString&) { return nullptr; });
    EXPECT_TRUE(nextRun.needsRefresh(kAccount, *m_context)) << "a new run retries once";
    EXPECT_FALSE(nextRun.needsRefresh(kAccount, *m_context));

    m_cache->clear("ada@EXAMPLE.com");
    EXPECT_FALSE(m_defaults->contains("directory.rooms.lastFetch." + kKey));
    refresh();
    EXPECT_EQ(roomFetches(), 3) << "a cleared account counts as never fetched";
    refresh();
    EXPECT_EQ(roomFetches(), 4) << "and its empty answer gets its one retry again";
    refresh();
    EXPECT_EQ(roomFetches(), 4);
}

TEST_F(DirectoryRoomCacheTest, NoDirectoryIsStickyUntilTheAccountSignsInAgain) {
    m_directory.setDirectoryAvailable(false);
    refresh();
    EXPECT_EQ(roomFetches(), 1);
    EXPECT_EQ(m_defaults->boolean("directory.rooms.unavailable." + kKey), true);
    EXPECT_FALSE(m_defaults->contains("directory.rooms.lastFetch." + kKey));
    advanceDays(8 * 86400);
    refresh();
    EXPECT_EQ(roomFetches(), 1) << "sticky, whatever time passes";

    m_directory.setDirectoryAvailable(true);
    m_directory.addRoom(room("r1", "Fjord"));
    m_cache->clearUnavailable("ADA@EXAMPLE.COM");
    refresh();
    EXPECT_EQ(roomFetches(), 2);
    EXPECT_EQ(savedRoomNames(), QStringList({"Fjord"}));
}

TEST_F(DirectoryRoomCacheTest, AnOrdinaryFailureLeavesTheAccountToTryAgain) {
    m_google.server()
        .route("GET", FakeGoogleDirectory::kRoomsPath)
        .enqueue({Reply::json(400, R"({"error":{"code":400,"message":"Bad Request"}})")});
    refresh();
    EXPECT_EQ(roomFetches(), 1);
    EXPECT_FALSE(m_cache->isInFlight(kAccount));
    EXPECT_FALSE(m_defaults->contains("directory.rooms.lastFetch." + kKey));
    EXPECT_FALSE(m_defaults->contains("directory.rooms.unavailable." + kKey));
    refresh();
    EXPECT_EQ(roomFetches(), 2);
}

TEST_F(DirectoryRoomCacheTest, CallsInFlightShareOneFetch) {
    m_directory.addRoom(room("r1", "Fjord"));
    test::Pending<void> first(m_cache->refreshIfNeeded(kAccount, m_context));
    ASSERT_FALSE(first.done()) << "the first call waits on the network";
    EXPECT_TRUE(m_cache->isInFlight("ada@EXAMPLE.com"));
    test::Pending<void> second(m_cache->refreshIfNeeded("ADA@example.com", m_context));
    EXPECT_TRUE(second.done()) << "the second call returns at once";
    drive(first);
    EXPECT_EQ(roomFetches(), 1);
    EXPECT_FALSE(m_cache->isInFlight(kAccount));

    // The refresh holds what it needs: dropping the cache mid-fetch is safe.
    advanceDays(604801);
    test::Pending<void> orphan(m_cache->refreshIfNeeded(kAccount, m_context));
    m_cache.reset();
    drive(orphan);
    EXPECT_FALSE(orphan.error());
    EXPECT_EQ(roomFetches(), 2);
}

TEST_F(DirectoryRoomCacheTest, AnEmptyAccountTouchesNothing) {
    refresh("");
    EXPECT_EQ(roomFetches(), 0);
    EXPECT_TRUE(m_defaults->snapshot().isEmpty());
    EXPECT_TRUE(m_serviceAccounts.isEmpty());
}

GoogleCalendarResource resource(const char* email, const char* name, const char* building = nullptr) {
    GoogleCalendarResource r;
    if (email) r.resourceEmail = QString(email);
    if (name) r.resourceName = QString(name);
    if (building) r.buildingId = QString(building);
    return r;
}

// Suggestions rank from an in-memory copy of the stored rooms; it must follow
// what a refresh stores and forget an account whose rooms were removed.
TEST_F(DirectoryRoomCacheTest, SuggestionsFollowARefreshAndARemovedAccount) {
    auto suggested = [this](const QString& query) {
        QStringList names;
        for (const auto& found : m_cache->searchRooms(query, kAccount, *m_context, 8)) names << found->name();
        return names;
    };
    m_directory.addRoom(room("r1", "Fjord"));
    refresh();
    EXPECT_EQ(suggested("fj"), QStringList({"Fjord"}));

    advanceDays(604801);
    m_directory.addRoom(room("r2", "Fjell"));
    refresh();
    EXPECT_EQ(suggested("fj"), QStringList({"Fjell", "Fjord"})) << "the refreshed rooms are offered";

    m_cache->store({resource("r3@resource.calendar.google.com", "Fjellstue")}, "ADA@EXAMPLE.COM", *m_context);
    EXPECT_EQ(suggested("fj"), QStringList({"Fjellstue"})) << "a store in another letter case replaces them";

    // The account's removal deletes its stored rooms, then forgets the
    // account through another instance (the accounts settings' own): this
    // one forgets it too.
    for (const auto& stored : m_context->fetch<DirectoryRoom>()) m_context->remove(stored);
    m_context->save();
    DirectoryRoomCache(m_defaults, m_clock, nullptr).clear(kAccount);
    EXPECT_TRUE(suggested("fj").isEmpty());
    EXPECT_TRUE(m_cache->candidateRooms(kAccount, *m_context).empty());
}

TEST_F(DirectoryRoomCacheTest, StoringKeepsNamedRoomsAndDropsTheRest) {
    m_cache->store({resource("a@r", "Alpha"), resource("b@r", "Beta"), resource(nullptr, "No address")},
                   kAccount, *m_context);
    EXPECT_EQ(savedRoomNames(), QStringList({"Alpha", "Beta"}));
    m_cache->store({resource("B@R", "Beta two", "hq"), resource("c@r", nullptr), resource("", "Blank")},
                   "ADA@example.com", *m_context);
    EXPECT_EQ(savedRoomNames(), QStringList({"Beta two", "c@r"}))
        << "same id whatever the case; Alpha deleted";
    ModelContext fresh(m_container);
    EXPECT_EQ(fresh.fetch<DirectoryRoom>().size(), 2u);
    EXPECT_EQ(m_cache->storedRooms(kAccount, fresh).front()->email(), "b@r")
        << "a kept room keeps its address";
}

TEST_F(DirectoryRoomCacheTest, SearchRanksNamePrefixNameSummaryThenEmail) {
    auto r = [](const char* email, const char* name, const char* building) {
        GoogleCalendarResource x = resource(email, name, building);
        return x;
    };
    m_cache->store(
        {r("zz@r", "Atrium", "north"), r("x1@r", "Board room", "hq"), r("x2@r", "Aboard", "hq"),
         r("boardwalk@r", "Cellar", "hq"), r("x3@r", "Studio", "boardhouse"), r("x4@r", "board", "hq")},
        kAccount, *m_context);
    struct Case {
        QString query;
        qsizetype limit;
        QStringList names;
    };
    const Case cases[] = {
        {"board", 8, {"Board room", "board", "Aboard", "Studio", "Cellar"}},
        {"  BOARD \n", 2, {"Board room", "board"}},
        {"", 3, {"Aboard", "Atrium", "board"}},
        {" \t", 8, {"Aboard", "Atrium", "board", "Board room", "Cellar", "Studio"}},
        {"nothing", 8, {}},
        {"board", 0, {}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const auto& found : m_cache->searchRooms(c.query, kAccount, *m_context, c.limit))
            names << found->name();
        EXPECT_EQ(names, c.names) << c.query.toStdString();
    }
}

TEST_F(DirectoryRoomCacheTest, AnAccountWithoutStoredRoomsSearchesItsRoomCalendars) {
    auto calendar = [](const char* googleID, const char* name, const char* account) {
        return std::make_shared<Calendar>(QString(googleID) + "__" + account, googleID, name, "#039BE5", true,
                                          false, "reader", 0, account);
    };
    auto withOverride = calendar("c_2@resource.calendar.google.com", "Room 2 (Google)", "ada@example.com");
    withOverride->setSummaryOverride(QString("Boardroom"));
    m_context->insert(calendar("c_1@Resource.Calendar.Google.com", "Atrium", "ada@example.com"));
    m_context->insert(withOverride);
    m_context->insert(calendar("team@group.calendar.google.com", "Team", "ada@example.com"));
    m_context->insert(calendar("c_3@resource.calendar.google.com", "Other account", "bo@example.com"));
    m_context->save();
    m_defaults->set("directory.rooms.unavailable." + kKey, true);

    QStringList names;
    for (const auto& found : m_cache->searchRooms("", kAccount, *m_context, 8)) names << found->name();
    EXPECT_EQ(names, QStringList({"Atrium", "Boardroom"}));
    EXPECT_TRUE(m_cache->storedRooms(kAccount, *m_context).empty());
    ModelContext fresh(m_container);
    EXPECT_TRUE(fresh.fetch<DirectoryRoom>().empty()) << "rooms made of calendars are never stored";
}

TEST_F(DirectoryRoomCacheTest, BuildingAddressesKeepOnlyNonEmptyOnesFirstWins) {
    m_directory.addBuilding({{"buildingId", "hq"}, {"address", {{"addressLines", {"1 Quay St"}}}}});
    m_directory.addBuilding({{"buildingId", "hq"}, {"address", {{"addressLines", {"2 Later St"}}}}});
    m_directory.addBuilding({{"buildingId", "blank"}});
    m_directory.addBuilding({{"buildingId", ""}, {"address", {{"addressLines", {"3 No Id St"}}}}});
    auto service = directoryService(kAccount);
    {
        test::LogCapture log;
        finish(m_cache->refreshBuildings(service, kAccount));
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back().category, "app.quillet.orvu.DirectoryRooms");
        EXPECT_EQ(log.lines.back().text, "Cached 1 building addresses");
    }
    EXPECT_EQ(m_cache->buildingAddresses(kKey), (QHash<QString, QString>{{"hq", "1 Quay St"}}));
    EXPECT_EQ(m_cache->address(kKey, QString("blank")), std::nullopt);
    EXPECT_EQ(m_cache->address(kKey, std::nullopt), std::nullopt);

    m_defaults->set("directory.buildings." + kKey, QByteArray("not json"));
    EXPECT_TRUE(m_cache->buildingAddresses(kKey).isEmpty());
    m_directory.setDirectoryAvailable(false);
    {
        test::LogCapture log;
        finish(m_cache->refreshBuildings(service, kAccount));
        EXPECT_TRUE(log.mentions("Building refresh failed; rooms keep working without an address"));
    }
    EXPECT_EQ(m_defaults->data("directory.buildings." + kKey), QByteArray("not json"))
        << "a failure keeps them";
}

TEST_F(DirectoryRoomCacheTest, AnEmptyBuildingListStoresAnEmptyObject) {
    m_defaults->set("directory.buildings." + kKey, QByteArray(R"({"old":"1 Gone St"})"));
    m_directory.addBuilding({{"buildingId", "blank"}, {"address", {{"addressLines", {"  "}}}}});
    auto service = directoryService("ADA@EXAMPLE.COM");
    finish(m_cache->refreshBuildings(service, "ADA@EXAMPLE.COM"));
    EXPECT_EQ(m_defaults->data("directory.buildings." + kKey), QByteArray("{}"));
    EXPECT_EQ(m_cache->address(kAccount, QString("old")), std::nullopt);
    EXPECT_EQ(m_cache->address(kAccount, QString("blank")), std::nullopt);
}

}  // namespace
}  // namespace orvu
