#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrlQuery>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"
#include "orvu_Calendar/Accounts/PushAuthInterface.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::FakeGoogleOAuth;
using test::ScriptedBrowser;

std::string errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.message().toStdString();
    } catch (const AuthenticationFlowError&) {
        return "canceled";
    } catch (const std::exception& other) {
        return other.what();
    }
}

std::string formField(const std::string& body, const char* name) {
    return QUrlQuery(QString::fromStdString(body))
        .queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded)
        .toStdString();
}

struct SignInTest : ::testing::Test {
    test::GoogleAuthHarness world;
    std::shared_ptr<AuthenticationService> service = world.makeService();

    void expectNothingStored() {
        EXPECT_EQ(world.keychain->itemCount(), 0u);
        EXPECT_TRUE(world.defaults->stringArray("accounts").value_or(QStringList()).isEmpty());
        EXPECT_TRUE(service->accounts().isEmpty());
    }
};

TEST_F(SignInTest, BrowserSignInSendsPkceAndStateAndStoresTokensOnlyInTheKeyring) {
    world.defaults->set(PushAuthInterface::kAuthBrokenAccountsKey,
                        QStringList{"ada@example.com", "b@x.example"});
    const Credentials credentials = test::run(service->signIn());
    EXPECT_EQ(world.defaults->stringArray(PushAuthInterface::kAuthBrokenAccountsKey),
              QStringList{"b@x.example"});

    const auto authorizations = world.oauth.server().requests("GET", "/o/oauth2/v2/auth");
    ASSERT_EQ(authorizations.size(), 1u);
    const auto& authorize = authorizations.front();
    EXPECT_EQ(authorize.queryItem("code_challenge_method"), "S256");
    EXPECT_EQ(authorize.queryItem("code_challenge").size(), 43u);
    EXPECT_EQ(authorize.queryItem("state").size(), 43u);
    EXPECT_EQ(authorize.queryItem("access_type"), "offline");
    EXPECT_EQ(authorize.queryItem("prompt"), "consent");
    const std::string redirectUri = authorize.queryItem("redirect_uri");
    EXPECT_TRUE(QRegularExpression("^http://127\\.0\\.0\\.1:\\d+/oauth2redirect$")
                    .match(QString::fromStdString(redirectUri))
                    .hasMatch())
        << redirectUri;

    const auto exchanges = world.oauth.server().requests("POST", "/token");
    ASSERT_EQ(exchanges.size(), 1u);
    const std::string& body = exchanges.front().body;
    EXPECT_EQ(formField(body, "redirect_uri"), redirectUri);
    EXPECT_EQ(formField(body, "client_secret"), FakeGoogleOAuth::kClientSecret);
    const QByteArray verifier = QByteArray::fromStdString(formField(body, "code_verifier"));
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                  .toStdString(),
              authorize.queryItem("code_challenge"));

    EXPECT_EQ(credentials.tokenType, "Bearer");
    EXPECT_EQ(credentials.expiresIn, FakeGoogleOAuth::kExpiresIn);
    const QString account = "ada@example.com";
    EXPECT_EQ(test::run(KeychainManager(world.keychain).loadToken(account)), credentials.refreshToken);
    const OAuthSession session =
        test::run(OAuthSessionStore(world.keychain).read(OAuthSessionStore::currentItemName(account)));
    EXPECT_EQ(session.refreshToken, credentials.refreshToken);
    EXPECT_EQ(session.accessToken, credentials.accessToken);
    EXPECT_EQ(GrantedScopeStore(world.defaults).scopes(account), credentials.scope);
    EXPECT_EQ(world.defaults->stringArray("accounts"), QStringList{account});
    EXPECT_EQ(service->registry().subjects.value(account), "108000000000000000001");
    EXPECT_EQ(service->displayName(account), "Ada Lovelace");

    // The loopback port is closed once the callback arrived.
    HttpRequest probe;
    probe.url = QUrl(QString::fromStdString(redirectUri));
    EXPECT_THROW(test::run(world.transport->send(probe)), HttpTransportError);
}

TEST_F(SignInTest, HostileOrBrokenCallbacksEndInTheirErrorOrKeepWaiting) {
    struct Case {
        ScriptedBrowser::Mode mode;
        std::size_t visits;    // requests the browser makes, the authorisation page included
        const char* expected;  // nullptr: the sign-in succeeds
    };
    const char* const timedOut = "Sign-in timed out. Please try again.";
    const Case cases[] = {
        {ScriptedBrowser::Mode::Deny, 2, "Failed to create token exchange request"},
        {ScriptedBrowser::Mode::TamperState, 2, timedOut},
        {ScriptedBrowser::Mode::DropState, 2, timedOut},
        {ScriptedBrowser::Mode::RepeatState, 2, timedOut},
        {ScriptedBrowser::Mode::Post, 2, timedOut},
        {ScriptedBrowser::Mode::Stop, 1, timedOut},
        {ScriptedBrowser::Mode::OtherPathFirst, 3, nullptr},
        {ScriptedBrowser::Mode::TamperThenFollow, 3, nullptr},
        {ScriptedBrowser::Mode::CallBackTwice, 3, nullptr},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseNumber++);
        test::GoogleAuthHarness fresh;
        fresh.browser.setMode(c.mode);
        auto signingIn = AuthenticationService::create(fresh.environment());
        auto task = signingIn->signIn();
        // The browser has done all it does; then a sign-in still waiting times out.
        ASSERT_TRUE(test::spinUntil([&] { return fresh.browser.visits().size() >= c.visits; }))
            << fresh.browser.visits().size();
        if (c.expected == timedOut) fresh.clock->advance(WebAuthenticator::kTimeout);
        std::exception_ptr failure;
        try {
            test::run(std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!c.expected) {
            EXPECT_FALSE(failure) << errorText(failure);
            EXPECT_EQ(signingIn->accounts(), QStringList{"ada@example.com"});
            EXPECT_EQ(fresh.oauth.server().requests("POST", "/token").size(), 1u);
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(errorText(failure), c.expected);
        EXPECT_EQ(fresh.keychain->itemCount(), 0u);
        EXPECT_FALSE(fresh.defaults->contains("accounts"));
        EXPECT_TRUE(fresh.oauth.server().requests("POST", "/token").empty());
    }
}

TEST_F(SignInTest, ReplayedAuthorisationCodeIsRefusedUnsent) {
    test::run(service->signIn());
    world.oauth.repeatLastCode();
    try {
        test::run(service->signIn());
        FAIL() << "expected the replayed code to be refused";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to create token exchange request");
    }
    EXPECT_EQ(world.oauth.server().requests("POST", "/token").size(), 1u);
}

TEST_F(SignInTest, MissingClientConfigurationFailsBeforeAnyPortOrBrowser) {
    auto environment = world.environment();
    environment.clients = OAuthClientSettings{};
    auto unconfigured = AuthenticationService::create(environment);
    try {
        test::run(unconfigured->signIn());
        FAIL() << "expected a configuration error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains("ORVU_GOOGLE_CLIENT_ID")) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(FakeGoogleOAuth::kClientSecret));
    }
    EXPECT_TRUE(world.browser.openedUrls().empty());
    EXPECT_FALSE(world.authenticator.isWaiting());
    EXPECT_TRUE(world.oauth.server().requests().empty());
}

TEST_F(SignInTest, SecondSignInCancelsTheFirstAndClosesItsPort) {
    world.browser.setMode(ScriptedBrowser::Mode::Stop);
    auto first = service->signIn();
    ASSERT_TRUE(test::spinUntil([&] { return world.browser.openedUrls().size() == 1; }));
    const QUrl firstRedirect(
        QUrlQuery(world.browser.openedUrls().front()).queryItemValue("redirect_uri", QUrl::FullyDecoded));

    world.browser.setMode(ScriptedBrowser::Mode::Follow);
    auto second = service->signIn();
    EXPECT_THROW(test::run(std::move(first)), AuthenticationFlowError);
    EXPECT_NO_THROW(test::run(std::move(second)));
    EXPECT_EQ(service->accounts(), QStringList{"ada@example.com"});

    HttpRequest probe;
    probe.url = firstRedirect;
    EXPECT_THROW(test::run(world.transport->send(probe)), HttpTransportError);
}

// The user's cancel ends a sign-in at once wherever it waits: for Google's
// discovery, in the browser, for the code exchange or for the profile. The
// request on its way is held by the fake until the case ends, so the sign-in
// can end only by the cancel; nothing of it is stored.
TEST_F(SignInTest, ACancelEndsTheSignInAtOnceWhereverItWaits) {
    struct Case {
        const char* step;
        const char* method;  // the held request's; none: the browser waits
        const char* path;
    };
    const Case cases[] = {
        {"discovery", "GET", "/\\.well-known/openid-configuration"},
        {"browser", nullptr, nullptr},
        {"code exchange", "POST", "/token"},
        {"profile", "GET", "/v1/userinfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        test::GoogleAuthHarness here;
        const auto signingIn = here.makeService();
        std::optional<test::HeldRoute> held;
        if (c.method) {
            held.emplace(here.oauth.server(), c.method, c.path);
        } else {
            here.browser.setMode(ScriptedBrowser::Mode::Stop);
        }
        auto running = signingIn->signIn();
        if (held) {
            ASSERT_TRUE(held->waitFor(1)) << "the sign-in never reached the held request";
        } else {
            ASSERT_TRUE(test::spinUntil([&] { return here.browser.openedUrls().size() == 1; }));
            ASSERT_TRUE(here.browser.waitUntilIdle());
        }
        signingIn->cancelSignIn();
        EXPECT_THROW(test::run(std::move(running)), AuthenticationFlowError);
        EXPECT_EQ(here.keychain->itemCount(), 0u);
        EXPECT_TRUE(signingIn->accounts().isEmpty());
        EXPECT_FALSE(here.authenticator.isWaiting());
    }
}

TEST_F(SignInTest, NewAccountsAreAppendedAndASecondSignInReplacesTheRefreshToken) {
    world.oauth.setUser(test::grace());
    test::run(service->signIn());
    world.oauth.setUser(test::ada());
    test::run(service->signIn());
    EXPECT_EQ(service->accounts(), (QStringList{"grace@example.com", "ada@example.com"}));
    EXPECT_EQ(service->registry().workspaceDomains.value("grace@example.com"), "navy.example");
    EXPECT_TRUE(service->isWorkspaceAccount("grace@example.com"));
    EXPECT_FALSE(service->isWorkspaceAccount("ada@example.com"));

    const Credentials again = test::run(service->signIn());
    EXPECT_EQ(service->accounts(), (QStringList{"grace@example.com", "ada@example.com"}));
    EXPECT_EQ(world.defaults->stringArray("accounts"), service->accounts());
    EXPECT_EQ(test::run(KeychainManager(world.keychain).loadToken("ada@example.com")), again.refreshToken);
}

TEST_F(SignInTest, TokenAnswerWithoutRefreshTokenStoresNothing) {
    world.oauth.tokenRoute().enqueue(
        test::Reply::json(200, R"({"access_token":"ya29.lonely","expires_in":3599,"token_type":"Bearer"})"));
    try {
        test::run(service->signIn());
        FAIL() << "expected a failure";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Missing OAuth tokens in authorization response");
    }
    expectNothingStored();
}

TEST_F(SignInTest, OlderUserinfoFormCompletesTheSignInWhenTheCurrentOneFails) {
    world.oauth.userInfoRoute().enqueue(test::Reply::json(500, R"({"error":"backendError"})"));
    test::run(service->signIn());
    EXPECT_EQ(service->accounts(), QStringList{"ada@example.com"});
    EXPECT_EQ(world.oauth.server().requests("GET", "/oauth2/v2/userinfo").size(), 1u);
}

TEST_F(SignInTest, UnavailableKeyringFailsTheSignInWithoutAPlaintextCopy) {
    world.keychain->failNext(InMemoryKeychain::Operation::Update, KeychainError::Kind::Unavailable);
    try {
        test::run(service->signIn());
        FAIL() << "expected the keychain error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to update token in Keychain (status: -25291)");
    }
    expectNothingStored();
    for (const auto& [key, value] : world.defaults->snapshot().toStdMap())
        EXPECT_FALSE(value.toString().contains("fake-refresh")) << key.toStdString();
}

TEST_F(SignInTest, SessionThatCannotBeSavedTwiceFailsTheSignInButKeepsTheRefreshToken) {
    test::run(KeychainManager(world.keychain).saveToken("earlier-refresh", "ada@example.com"));
    // The refresh token is updated in place; both adds of the session are refused.
    world.keychain->failNext(InMemoryKeychain::Operation::Add, KeychainError::Kind::AccessDenied);
    world.keychain->failNext(InMemoryKeychain::Operation::Add, KeychainError::Kind::AccessDenied);
    try {
        test::run(service->signIn());
        FAIL() << "expected the session store's error";
    } catch (const KeychainSessionError& error) {
        EXPECT_EQ(error.kind(), KeychainSessionError::Kind::writeFailed);
    }
    EXPECT_NE(test::run(KeychainManager(world.keychain).loadToken("ada@example.com")), "earlier-refresh");
    EXPECT_TRUE(GrantedScopeStore(world.defaults).scopes("ada@example.com").has_value());
    EXPECT_TRUE(service->accounts().isEmpty());
}

}  // namespace
}  // namespace orvu
