#include <gtest/gtest.h>

#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

constexpr double kReferenceDateSince1970 = 978307200.0;

struct IdentityWorld {
    test::GoogleAuthHarness world;
    const QString ada = "ada@example.com";

    double now1970() const {
        return world.clock->now().secondsSinceReferenceDate() + kReferenceDateSince1970;
    }
    std::size_t userInfoRequests() {
        return world.oauth.server().requests("GET", "/v1/userinfo").size() +
               world.oauth.server().requests("GET", "/oauth2/v2/userinfo").size();
    }
    std::shared_ptr<AuthenticationService> serviceWithAda(bool withSubject, double lastPassAgo) {
        world.seedAccount(test::ada(), 3600);
        if (withSubject)
            world.defaults->set("googleOpenIDSubjectsByAccount",
                                QByteArray(R"({"ada@example.com":"s-ada"})"));
        world.defaults->set("googleOpenIDLastIdentityRefresh", now1970() - lastPassAgo);
        return world.makeService();
    }
};

struct IdentityTest : ::testing::Test, IdentityWorld {};

TEST_F(IdentityTest, PassIsDueAfterADayOrWhenASubjectIsMissing) {
    struct Case {
        const char* name;
        bool withSubject;
        double lastPassAgo;
        bool runs;
    };
    const Case cases[] = {
        {"a day less one second", true, 86399, false},
        {"exactly a day", true, 86400, true},
        {"subject missing, one second after the last pass", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdentityWorld fresh;
        auto service = fresh.serviceWithAda(c.withSubject, c.lastPassAgo);
        test::run(service->refreshGoogleIdentities(false));
        EXPECT_EQ(fresh.userInfoRequests(), c.runs ? 1u : 0u);
        if (c.runs) {
            EXPECT_DOUBLE_EQ(*fresh.world.defaults->dbl("googleOpenIDLastIdentityRefresh"), fresh.now1970());
            EXPECT_EQ(service->registry().subjects.value(fresh.ada), "108000000000000000001");
        }
    }
}

TEST_F(IdentityTest, ProfilesFillEmptyFactsButNeverOverwriteADisplayName) {
    auto service = serviceWithAda(false, 0);
    world.oauth.userInfoRoute().enqueue(test::Reply::json(500, R"({"error":"backendError"})"));
    test::run(service->refreshGoogleIdentities(true));
    EXPECT_EQ(service->displayName(ada), "Ada Lovelace");
    EXPECT_EQ(service->registry().workspaceDomains.value(ada, "absent"), "");
    EXPECT_EQ(service->currentEmail(ada), ada);

    world.oauth.userInfoRoute().enqueue(test::Reply::json(
        200,
        R"({"sub":"108000000000000000001","email":"ada@example.com","name":"Countess of Lovelace","hd":"math.example"})"));
    test::run(service->refreshGoogleIdentities(true));
    EXPECT_EQ(service->displayName(ada), "Ada Lovelace");
    EXPECT_EQ(service->registry().workspaceDomains.value(ada), "math.example");

    // A profile without subject from both forms leaves the account as it was.
    world.oauth.userInfoRoute().enqueue(test::Reply::json(200, R"({"sub":"","email":"x@example.com"})"));
    world.oauth.legacyUserInfoRoute().enqueue(test::Reply::json(200, R"({"id":"","email":"x@example.com"})"));
    test::run(service->refreshGoogleIdentities(true));
    EXPECT_EQ(service->currentEmail(ada), ada);
}

TEST_F(IdentityTest, SecondPassDuringARunningOneReturnsAtOnce) {
    auto service = serviceWithAda(true, 0);
    auto running = service->refreshGoogleIdentities(true);
    EXPECT_TRUE(service->isRefreshingGoogleIdentities());
    test::run(service->refreshGoogleIdentities(true));
    EXPECT_TRUE(service->isRefreshingGoogleIdentities());
    test::run(std::move(running));
    EXPECT_FALSE(service->isRefreshingGoogleIdentities());
    EXPECT_EQ(userInfoRequests(), 1u);
}

TEST_F(IdentityTest, KeysOfOneIdentityMergeIntoTheOldestKey) {
    struct Case {
        const char* name;
        bool oldKeyHasToken;
        QString expectedToken;
    };
    const Case cases[] = {
        {"old key without token takes the new key's", false, "refresh-new"},
        {"old key keeps its own token", true, "refresh-old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GoogleAuthHarness fresh;
        const QString oldKey = "lovelace@example.com";
        const QString newKey = "ada@example.com";  // sorts first
        fresh.defaults->set("accounts", QStringList{oldKey, newKey, "x@example.com", "y@example.com"});
        fresh.defaults->set("googleOpenIDSubjectsByAccount",
                            QByteArray(R"({"lovelace@example.com":"s-ada","ada@example.com":"s-ada"})"));
        fresh.defaults->set(
            "googleOpenIDCurrentEmailsByAccount",
            QByteArray(R"({"lovelace@example.com":"ada@example.com","ada@example.com":"ada@example.com"})"));
        fresh.defaults->set("zoomAccountsByGoogleAccount",
                            QByteArray(R"({"ada@example.com":"Ada on Zoom"})"));
        KeychainManager manager(fresh.keychain);
        test::run(manager.saveToken("refresh-new", newKey));
        if (c.oldKeyHasToken) test::run(manager.saveToken("refresh-old", oldKey));
        auto service = fresh.makeService();

        test::run(service->consolidateDuplicateAccounts());
        EXPECT_EQ(service->accounts(),
                  (QStringList{"lovelace@example.com", "x@example.com", "y@example.com"}));
        EXPECT_EQ(fresh.defaults->stringArray("accounts"), service->accounts());
        EXPECT_EQ(test::run(manager.loadToken(oldKey)), c.expectedToken);
        EXPECT_EQ(test::run(manager.loadToken(newKey)), std::nullopt);
        EXPECT_EQ(service->registry().zoomAccounts.value(oldKey), "Ada on Zoom");
        EXPECT_FALSE(service->registry().subjects.contains(newKey));
        EXPECT_TRUE(service->refreshCoordinator().isForcedRefreshPending(newKey));
    }
}

}  // namespace
}  // namespace orvu
