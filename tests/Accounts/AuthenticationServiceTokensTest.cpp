#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.message().toStdString();
    } catch (const std::exception& other) {
        return other.what();
    }
}

template <typename T>
std::string failureOf(QCoro::Task<T> task) {
    try {
        test::run(std::move(task));
    } catch (...) {
        return messageOf(std::current_exception());
    }
    return "no failure";
}

struct TokensTest : ::testing::Test {
    test::GoogleAuthHarness world;
    const QString ada = "ada@example.com";

    // A session the keyring holds but that cannot be read back as one.
    void breakSession(const QString& account) {
        test::run(world.keychain->update(KeychainManager::kService,
                                         OAuthSessionStore::currentItemName(account), "{not json"));
    }
    // The registry as loaded from the defaults; no launch restore, so no
    // identity pass spends a token before the test looks.
    std::shared_ptr<AuthenticationService> service() { return world.makeService(); }
};

TEST_F(TokensTest, TenConcurrentRequestsAfterExpiryMakeOneRefresh) {
    world.seedAccount(test::ada(), 60);
    const QString expiring =
        test::run(OAuthSessionStore(world.keychain).read(OAuthSessionStore::currentItemName(ada)))
            .accessToken;
    auto auth = service();
    world.oauth.server().clearRequests();

    std::vector<QCoro::Task<QString>> callers;
    for (int i = 0; i < 10; ++i) callers.push_back(auth->accessToken(ada));
    std::set<QString> tokens;
    for (auto& caller : callers) tokens.insert(test::run(std::move(caller)));
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(*tokens.begin(), expiring);
    EXPECT_EQ(world.refreshGrants(), 1u);
    const OAuthSession stored =
        test::run(OAuthSessionStore(world.keychain).read(OAuthSessionStore::currentItemName(ada)));
    EXPECT_EQ(stored.accessToken, *tokens.begin());
    // Served from the cache afterwards.
    EXPECT_EQ(test::run(auth->accessToken(ada)), *tokens.begin());
    EXPECT_EQ(world.refreshGrants(), 1u);
}

TEST_F(TokensTest, RefreshWhoseSessionCannotBeSavedStillAnswersItsToken) {
    world.seedAccount(test::ada(), 60);
    auto auth = service();
    world.keychain->failNext(InMemoryKeychain::Operation::Update, KeychainError::Kind::AccessDenied);
    const QString token = test::run(auth->accessToken(ada));
    EXPECT_FALSE(token.isEmpty());
    EXPECT_EQ(world.refreshGrants(), 1u);
    EXPECT_NE(test::run(OAuthSessionStore(world.keychain).read(OAuthSessionStore::currentItemName(ada)))
                  .accessToken,
              token);
}

TEST_F(TokensTest, ServiceDroppedDuringARefreshStillFinishesTheCall) {
    world.seedAccount(test::ada(), 60);
    auto auth = service();
    auto requesting = auth->accessToken(ada);
    auth.reset();
    EXPECT_FALSE(test::run(std::move(requesting)).isEmpty());
    EXPECT_EQ(world.refreshGrants(), 1u);
}

TEST_F(TokensTest, UnreadableSessionRecoversOnceForThreeCallersAndDropsTheSession) {
    world.seedAccount(test::ada(), 3600);
    breakSession(ada);
    auto auth = service();
    world.oauth.server().clearRequests();

    std::vector<QCoro::Task<AccessTokenGrant>> fetches;
    for (int i = 0; i < 3; ++i) fetches.push_back(auth->fetchAccessToken(ada, false));
    std::set<QString> tokens;
    for (auto& fetch : fetches) {
        const AccessTokenGrant grant = test::run(std::move(fetch));
        tokens.insert(grant.token);
        EXPECT_DOUBLE_EQ(grant.expiresAt.secondsSince(world.clock->now()), 3600);
    }
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_EQ(world.refreshGrants(), 1u);
    EXPECT_EQ(world.keychain->peek(KeychainManager::kService, OAuthSessionStore::currentItemName(ada)),
              std::nullopt);
}

TEST_F(TokensTest, FailedRecoveryIsReplayedForTwoMinutesThenTriedOnce) {
    const std::string refreshToken = world.seedAccount(test::ada(), 3600);
    breakSession(ada);
    world.oauth.revoke(refreshToken);
    auto auth = service();
    world.oauth.server().clearRequests();

    const std::string invalid = "Google auth session invalid - reconnect required";
    EXPECT_EQ(failureOf(auth->accessToken(ada)), invalid);
    EXPECT_EQ(world.refreshGrants(), 1u);
    world.clock->advance(119s);
    EXPECT_EQ(failureOf(auth->accessToken(ada)), invalid);
    EXPECT_EQ(world.refreshGrants(), 1u);
    world.clock->advance(1s);
    EXPECT_EQ(failureOf(auth->accessToken(ada)), invalid);
    EXPECT_EQ(world.refreshGrants(), 2u);
}

TEST_F(TokensTest, UnreadableSessionWithoutAnyRefreshTokenAsksForANewSignIn) {
    auto auth = service();
    EXPECT_EQ(failureOf(auth->accessToken(ada)), "No refresh token found");
    EXPECT_EQ(world.refreshGrants(), 0u);
}

TEST_F(TokensTest, ARotatedRefreshTokenIsStoredAndUsedForTheNextRefresh) {
    struct Case {
        const char* name;
        bool sessionReadable;  // false: the recovery's refresh-token grant
    };
    for (const Case c : {Case{"session refresh", true}, Case{"session recovery", false}}) {
        SCOPED_TRACE(c.name);
        test::GoogleAuthHarness fresh;
        const std::string original = fresh.seedAccount(test::ada(), 60);
        if (!c.sessionReadable)
            test::run(fresh.keychain->update(KeychainManager::kService,
                                             OAuthSessionStore::currentItemName(ada), "{not json"));
        fresh.oauth.rotateRefreshTokens(test::FakeGoogleOAuth::Rotation::RotateAndRevokeOld);
        auto auth = fresh.makeService();

        EXPECT_FALSE(test::run(auth->fetchAccessToken(ada, true)).token.isEmpty());
        ASSERT_FALSE(fresh.oauth.isRefreshTokenLive(original));
        const std::optional<QString> kept = test::run(KeychainManager(fresh.keychain).loadToken(ada));
        ASSERT_TRUE(kept);
        EXPECT_NE(*kept, QString::fromStdString(original));
        EXPECT_TRUE(fresh.oauth.isRefreshTokenLive(kept->toStdString()));
        if (c.sessionReadable) {
            EXPECT_EQ(test::run(OAuthSessionStore(fresh.keychain).read(OAuthSessionStore::currentItemName(ada)))
                          .refreshToken,
                      *kept);
        }

        // The next refresh sends the new token, which Google still takes.
        fresh.clock->advance(std::chrono::seconds(30));
        fresh.oauth.server().clearRequests();
        EXPECT_FALSE(test::run(auth->fetchAccessToken(ada, true)).token.isEmpty());
        const auto grants = fresh.oauth.server().requests("POST", "/token");
        ASSERT_EQ(grants.size(), 1u);
        EXPECT_NE(grants.front().body.find("refresh_token=" + QUrl::toPercentEncoding(*kept).toStdString()),
                  std::string::npos);
    }
}

TEST_F(TokensTest, RefreshTokenKeptOnlyInTheSessionIsCopiedToTheKeychainManager) {
    const std::string refreshToken = world.seedAccount(test::ada(), 3600);
    test::run(KeychainManager(world.keychain).deleteToken(ada));
    auto auth = world.makeService();
    EXPECT_EQ(test::run(auth->storedRefreshToken(ada)), QString::fromStdString(refreshToken));
    EXPECT_EQ(test::run(KeychainManager(world.keychain).loadToken(ada)),
              QString::fromStdString(refreshToken));
}

TEST_F(TokensTest, LegacySessionIsUsedWhereItIs) {
    const std::string refreshToken = world.oauth.issueRefreshToken(test::ada());
    OAuthSession session;
    session.refreshToken = QString::fromStdString(refreshToken);
    test::run(OAuthSessionStore(world.keychain).write(OAuthSessionStore::legacyItemName(ada), session));
    auto auth = world.makeService();

    const QString token = test::run(auth->accessToken(ada));
    EXPECT_EQ(
        test::run(OAuthSessionStore(world.keychain).read(OAuthSessionStore::legacyItemName(ada))).accessToken,
        token);
    EXPECT_EQ(world.keychain->peek(KeychainManager::kService, OAuthSessionStore::currentItemName(ada)),
              std::nullopt);
}

TEST_F(TokensTest, TokenAnswersWithoutLifetimeLastOneHourAndErrorsCarryOnlyTheOAuthCode) {
    world.seedAccount(test::ada());
    auto auth = world.makeService();
    world.oauth.tokenRoute().enqueue(test::Reply::json(200, R"({"access_token":"ya29.no-lifetime"})"));
    const AccessTokenGrant grant = test::run(auth->fetchAccessToken(ada, true));
    EXPECT_EQ(grant.token, "ya29.no-lifetime");
    EXPECT_DOUBLE_EQ(grant.expiresAt.secondsSince(world.clock->now()), 3600);

    world.oauth.tokenRoute().enqueue(test::Reply::json(
        400,
        R"({"error":"invalid_grant","error_description":"Token has been expired or revoked. 1//secret"})"));
    EXPECT_EQ(failureOf(auth->fetchAccessToken(ada, true)),
              "Google refresh token exchange failed (HTTP 400): invalid_grant");
}

TEST_F(TokensTest, TokenRevokedAtGoogleIsRefreshedOnceAndTheCallRetried) {
    test::FakeGoogleCalendar calendar(world.google);
    calendar.addCalendar("primary", {{"summary", "Ada"}});
    world.seedAccount(test::ada());
    auto auth = service();
    const QString first = test::run(auth->accessToken(ada));
    world.google.revokeToken(first.toStdString());
    world.oauth.server().clearRequests();

    auto tokens = std::make_shared<AuthTokenProvider>(auth);
    GoogleCalendarService google(ada, tokens, world.transport, GoogleRequestTimeoutPolicy::foreground,
                                 {world.clock, nullptr, world.google.origin(), world.defaults, true});
    const QList<GoogleCalendar> calendars = test::run(google.fetchCalendars());
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(world.refreshGrants(), 1u);
    const auto lists = world.google.server().requests("GET", "/calendar/v3/users/me/calendarList");
    ASSERT_GE(lists.size(), 2u);
    EXPECT_EQ(lists.front().header("Authorization"), "Bearer " + first.toStdString());
    EXPECT_NE(lists.back().header("Authorization"), "Bearer " + first.toStdString());
}

TEST_F(TokensTest, OfflineModesFetchNothingAndTouchNoKeychainItem) {
    for (const bool demo : {true, false}) {
        SCOPED_TRACE(demo ? "demo mode" : "large debug store");
        test::GoogleAuthHarness offline;
        offline.seedAccount(test::ada(), 3600);
        offline.keychain->clearCalls();
        offline.oauth.server().clearRequests();
        auto environment = offline.environment();
        environment.demoMode = demo;
        environment.largeDebugStore = !demo;
        auto auth = AuthenticationService::create(environment);
        test::run(auth->restoreAccountsFromKeychain());
        const QString account = demo ? auth->accounts().value(0) : ada;
        EXPECT_FALSE(account.isEmpty());
        try {
            test::run(auth->accessToken(account));
            ADD_FAILURE() << "expected the offline error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Case::network);
            EXPECT_EQ(error.networkFailure().code, -1009);
        }
        test::run(auth->refreshGoogleIdentities(true));
        EXPECT_EQ(offline.defaults->stringArray("accounts"), QStringList{ada});  // demo accounts never stored
        EXPECT_EQ(test::run(auth->storedRefreshToken(account)), std::nullopt);
        EXPECT_TRUE(offline.keychain->calls().empty());
        EXPECT_TRUE(offline.oauth.server().requests().empty());
        EXPECT_TRUE(offline.google.server().requests().empty());
    }
}

}  // namespace
}  // namespace orvu
