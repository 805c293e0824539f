#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "tests/Accounts/GoogleAuthHarness.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

TEST(GoogleAccountRegistry, LaunchRestoreKeepsExactlyTheAccountsWithAKeychainToken) {
    struct Case {
        const char* name;
        QStringList stored;
        QStringList withToken;
        QStringList expected;
        bool restoredFlag;
    };
    const QString demo = DemoMode::primaryAccountEmail();
    const Case cases[] = {
        {"descending list, keychain lists one again",
         {"b@x.example", "a@x.example"},
         {"a@x.example", "b@x.example"},
         {"a@x.example", "b@x.example"},
         false},
        {"stored account without token is dropped",
         {"a@x.example", "gone@x.example"},
         {"a@x.example"},
         {"a@x.example"},
         false},
        {"empty list restored from the keychain", {}, {"c@x.example"}, {"c@x.example"}, true},
        {"primary demo address removed outside demo mode",
         {demo, "a@x.example"},
         {"a@x.example"},
         {"a@x.example"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GoogleAuthHarness world;
        world.defaults->set("accounts", c.stored);
        world.defaults->set("googleOpenIDSubjectsByAccount", QByteArray(R"({"gone@x.example":"s-gone"})"));
        for (const QString& account : c.withToken)
            test::run(KeychainManager(world.keychain).saveToken("refresh-" + account, account));
        auto service = world.makeService();
        test::run(service->restoreAccountsFromKeychain());
        EXPECT_EQ(service->accounts(), c.expected);
        EXPECT_EQ(world.defaults->stringArray("accounts"), c.expected);
        EXPECT_EQ(service->restoredAccountsFromKeychainAtLaunch(), c.restoredFlag);
        EXPECT_EQ(AuthAccountProvider(service).accounts(), c.expected);
        EXPECT_EQ(service->registry().subjects.value("gone@x.example"), "s-gone");  // maps keep entries
    }
}

TEST(GoogleAccountRegistry, DisplayNamesWorkspaceDomainsAndChangeNotices) {
    test::GoogleAuthHarness world;
    world.defaults->set("accounts", QStringList{"a@x.example"});
    world.defaults->set("workspaceDomainsByAccount",
                        QByteArray(R"({"a@x.example":"  ","b@x.example":"","c@x.example":"corp.example"})"));
    world.defaults->set("accountDisplayNames", QByteArray("not json"));
    test::run(KeychainManager(world.keychain).saveToken("refresh", "a@x.example"));
    auto service = world.makeService();

    EXPECT_FALSE(service->isWorkspaceAccount("a@x.example"));
    EXPECT_FALSE(service->isWorkspaceAccount("b@x.example"));
    EXPECT_TRUE(service->isWorkspaceAccount("c@x.example"));

    service->setDisplayName("Ada", "a@x.example");
    EXPECT_EQ(service->displayName("a@x.example"), "Ada");
    for (const QString& cleared : {QString(), QStringLiteral("a@x.example")}) {
        service->setDisplayName("Ada", "a@x.example");
        service->setDisplayName(cleared, "a@x.example");
        EXPECT_EQ(service->displayName("a@x.example"), "a@x.example");
    }
    EXPECT_EQ(world.defaults->data("accountDisplayNames"), QByteArray("{}"));

    QSignalSpy changes(service.get(), &AuthenticationService::accountsChanged);
    test::run(service->restoreAccountsFromKeychain());
    EXPECT_EQ(changes.count(), 0);  // the same list again is no change
}

TEST(GoogleAccountRegistry, PreviewHostReadsNothing) {
    test::GoogleAuthHarness world;
    world.defaults->set("accounts", QStringList{"a@x.example"});
    world.defaults->set("demoMode", true);
    world.keychain->clearCalls();
    auto environment = world.environment();
    environment.previewHost = true;
    auto service = AuthenticationService::create(environment);
    test::run(service->restoreAccountsFromKeychain());
    EXPECT_TRUE(service->accounts().isEmpty());
    EXPECT_TRUE(world.keychain->calls().empty());
    EXPECT_TRUE(world.defaults->contains("demoMode"));
}

TEST(GoogleAccountRegistry, DemoAccountsLiveOnlyInMemory) {
    test::GoogleAuthHarness world;
    world.defaults->set("accounts", QStringList{"a@x.example"});
    auto environment = world.environment();
    environment.demoMode = true;
    auto service = AuthenticationService::create(environment);
    QStringList demoEmails;
    for (const auto& profile : DemoMode::accountProfiles()) demoEmails.append(profile.email);
    EXPECT_EQ(service->accounts(), demoEmails);
    EXPECT_EQ(service->displayName(demoEmails.first()), DemoMode::accountProfiles().front().displayName);
    EXPECT_TRUE(service->registry().zoomAccounts.contains(DemoMode::primaryAccountEmail()));
    EXPECT_EQ(world.defaults->stringArray("accounts"), QStringList{"a@x.example"});
    EXPECT_FALSE(world.defaults->contains("accountDisplayNames"));

    service->removeDemoAccounts();
    EXPECT_TRUE(service->accounts().isEmpty());
    for (const auto which : GoogleAccountRegistry::kAllMaps)
        EXPECT_TRUE(service->registry().map(which).isEmpty()) << GoogleAccountRegistry::storeKey(which);
}

TEST(GoogleAccountRegistry, RevokedAndRemovedAccountLeavesNoTokenSessionOrEntry) {
    test::GoogleAuthHarness world;
    QStringList removed;
    auto environment = world.environment();
    environment.accountRemoved = [&removed](const QString& account) { removed.append(account); };
    auto service = AuthenticationService::create(environment);
    const Credentials credentials = test::run(service->signIn());
    const QString ada = "ada@example.com";
    KeychainManager manager(world.keychain);
    test::run(manager.saveToken("{}", "com.kestrowan.orvu.zoom.oauth." + ada));
    test::run(manager.saveToken("{}", "com.kestrowan.orvu.microsoft.oauth." + ada));
    world.oauth.server().clearRequests();

    test::run(service->revokeGoogleAccess(ada));
    const auto revocations = world.oauth.server().requests("POST", "/revoke");
    ASSERT_EQ(revocations.size(), 1u);
    EXPECT_EQ(revocations.front().body,
              "token=" + QUrl::toPercentEncoding(credentials.refreshToken).toStdString());
    EXPECT_FALSE(world.oauth.isRefreshTokenLive(credentials.refreshToken.toStdString()));
    EXPECT_EQ(service->accounts(), QStringList{ada});  // revoking alone changes no registry entry

    test::run(service->removeAccount(ada));
    EXPECT_EQ(world.oauth.server().requests("POST", "/revoke").size(), 1u)
        << "a revoked token is not sent again";
    EXPECT_EQ(world.keychain->itemCount(), 0u);
    EXPECT_TRUE(service->accounts().isEmpty());
    EXPECT_EQ(world.defaults->stringArray("accounts"), QStringList{});
    for (const auto which : GoogleAccountRegistry::kAllMaps)
        EXPECT_FALSE(service->registry().map(which).contains(ada)) << GoogleAccountRegistry::storeKey(which);
    EXPECT_EQ(GrantedScopeStore(world.defaults).scopes(ada), std::nullopt);
    EXPECT_EQ(removed, QStringList{ada});

    // The revoked token is refused by Google from now on.
    GoogleOIDCClient client(world.endpoints(), world.transport, world.clock);
    try {
        test::run(client.refresh(credentials.refreshToken));
        FAIL() << "expected invalid_grant";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Google refresh token exchange failed (HTTP 400): invalid_grant");
    }
}

// Removing an account sends its refresh token to Google's revocation
// endpoint; with no network, or an answer outside 2xx, the token leaves the
// keyring all the same and the removal says Google was not told.
TEST(GoogleAccountRegistry, RemovingAnAccountEndsItsGoogleAccessAndDropsTheTokenEitherWay) {
    struct Case {
        const char* what;
        std::optional<test::Reply> reply;  // every answer of the endpoint; none: as Google answers
        bool ended;
    };
    const Case cases[] = {
        {"Google answers", std::nullopt, true},
        {"no network", test::Reply::reset(), false},
        {"Google fails", test::Reply::empty(503), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GoogleAuthHarness world;
        const std::string token = world.seedAccount(test::ada());
        auto service = world.makeService();
        world.oauth.server().clearRequests();
        if (c.reply)
            world.oauth.server()
                .route("POST", "/revoke")
                .guard([reply = *c.reply](const test::RecordedRequest&) {
                    return std::optional<test::Reply>(reply);
                });

        const GoogleAccessRevocation told = test::run(service->removeAccount("ada@example.com"));
        EXPECT_EQ(told == GoogleAccessRevocation::revoked, c.ended);
        // The network layer may try a broken-off request once more.
        const auto revocations = world.oauth.server().requests("POST", "/revoke");
        ASSERT_FALSE(revocations.empty());
        for (const auto& revocation : revocations)
            EXPECT_EQ(revocation.body,
                      "token=" + QUrl::toPercentEncoding(QString::fromStdString(token)).toStdString());
        EXPECT_EQ(world.oauth.isRefreshTokenLive(token), !c.ended);
        EXPECT_EQ(world.keychain->itemCount(), 0u) << "the keyring lets go of the token either way";
        EXPECT_TRUE(service->accounts().isEmpty());
    }
}

TEST(GoogleAccountRegistry, RemovingAnAccountRevokesItsZoomGrantAndDeletesBothMeetingLinks) {
    test::GoogleAuthHarness world;
    test::FakeZoom zoom;
    const auto sessions =
        std::make_shared<MeetingProviderSessionStore>(std::make_shared<KeychainManager>(world.keychain));
    auto zoomOAuth = std::make_shared<ZoomOAuth>(
        test::fakeZoomSettings(zoom),
        ZoomOAuth::Services{world.transport, world.clock, sessions,
                            std::make_shared<MeetingProviderSessionRefresh>(), test::approveInBrowser});
    auto environment = world.environment();
    environment.meetingLinks = std::make_shared<MeetingAccountLinks>(MeetingAccountLinks::Services{
        std::make_shared<MeetingAccountLinks::DefaultsMaps>(world.defaults), zoomOAuth, nullptr, sessions,
        nullptr, world.transport});
    const QString ada = "ada@example.com";
    world.seedAccount(test::ada());
    zoom.seedTokens("zoom-access-seeded", "zoom-refresh-seeded");
    test::run(sessions->saveZoomSession(ZoomSession{"zoom-access-seeded", "zoom-refresh-seeded", "bearer",
                                                    world.clock->now().addingSeconds(3600), std::nullopt,
                                                    "zu_1", std::nullopt},
                                        ada));
    test::run(sessions->saveMicrosoftSession(
        MicrosoftSession{"ms-access", "ms-refresh", "Bearer", world.clock->now().addingSeconds(3600),
                         std::nullopt, "u-1", "ada@contoso.example", std::nullopt},
        ada));
    auto service = AuthenticationService::create(environment);

    test::run(service->removeAccount(ada));
    EXPECT_FALSE(zoom.isRefreshTokenValid("zoom-refresh-seeded"));
    EXPECT_FALSE(zoom.isAccessTokenValid("zoom-access-seeded"));
    EXPECT_FALSE(test::run(sessions->loadZoomSession(ada)));
    EXPECT_FALSE(test::run(sessions->loadMicrosoftSession(ada)));
    EXPECT_EQ(world.keychain->itemCount(), 0u);
    EXPECT_TRUE(service->accounts().isEmpty());
}

}  // namespace
}  // namespace orvu
