#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "Support/FakeOAuth/FakeMicrosoft.h"
#include "Support/FakeOAuth/ScriptedBrowser.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/OAuthPkce.h"
#include "orvu_Calendar/Accounts/WebAuthenticator.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeMicrosoft;
using test::Reply;

const QString kAccount = QStringLiteral("ada@example.com");
using test::browserOnLoopback;
using test::kLoopbackRedirect;

// Splits a form body into decoded fields. For a repeated name emplace keeps the first value. The
// loop runs over a list returned by value, which outlives the temporary QUrlQuery.
std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : QUrlQuery(QString::fromStdString(body)).queryItems(QUrl::FullyDecoded))
        fields.emplace(name.toStdString(), value.toStdString());
    return fields;
}

// Stands in for a user who closes the page: the authorisation address is built as in a real
// sign-in, then the wait ends with an error and no callback.
QCoro::Task<QUrl> closedBrowser(std::function<QUrl(const QUrl&)> authorizationURL) {
    authorizationURL(kLoopbackRedirect);
    throw AppError::authentication(QStringLiteral("Sign-in was canceled."));
    // Not reached, but the co_return makes this function a coroutine. Without it the error would
    // leave the call itself instead of travelling through the task.
    co_return QUrl();
}

// Encodes as the parts of a JWT are written: the URL alphabet and no trailing "=".
std::string base64Url(const std::string& text) {
    return QByteArray::fromStdString(text)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// Each test gets its own fake and rig, but cases looped over inside one test share them, along
// with stored sessions and recorded requests.
class MicrosoftOAuthTest : public ::testing::Test {
protected:
    // The custom-scheme redirect selects the loopback sign-in. The result address is filled in as
    // well, so a hosted test has to change nothing but redirectURI.
    MicrosoftOAuthSettings settings() const {
        MicrosoftOAuthSettings settings = test::fakeMicrosoftSettings(microsoft);
        settings.redirectURI = QStringLiteral("msauth.kestrowan.Orvu://auth");
        settings.resultURL = microsoft.url(FakeMicrosoft::kResultPath);
        return settings;
    }
    // Builds a new flow over the shared rig, so a session saved by one object is seen by the next.
    // The defaults suit the loopback sign-in, with no browser opener; hosted tests pass a null web
    // authentication and an opener instead.
    MicrosoftOAuth oauth(MicrosoftOAuthSettings settings, LoopbackWebAuthentication web = browserOnLoopback,
                         OpenInBrowser browser = nullptr) const {
        return MicrosoftOAuth(
            std::move(settings),
            MicrosoftOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, browser, web});
    }
    MicrosoftOAuth oauth() const { return oauth(settings()); }

    // Reads through the session store, not from a flow object, so it shows what was really saved.
    std::optional<MicrosoftSession> stored() const {
        return test::run(rig.sessions->loadMicrosoftSession(kAccount));
    }
    // Puts a session in place without a sign-in. The expiry counts from the manual clock, and the
    // default tenant differs from the fake's, so a kept tenant can be told from a replaced one.
    void storeSession(const std::string& access, const std::string& refresh, double secondsLeft,
                      std::optional<QString> tenant = QStringLiteral("stored-tenant")) {
        // The fake has to know the pair too, since a later refresh presents this refresh token to
        // it.
        microsoft.seedTokens(access, refresh);
        MicrosoftSession session{QString::fromStdString(access),
                                 QString::fromStdString(refresh),
                                 QStringLiteral("Bearer"),
                                 rig.clock->now().addingSeconds(secondsLeft),
                                 QStringLiteral("User.Read"),
                                 QStringLiteral("user-1"),
                                 QStringLiteral("grace@contoso.example"),
                                 tenant};
        test::run(rig.sessions->saveMicrosoftSession(session, kAccount));
    }

    // Declared before the rig, so it is destroyed after it: the server outlasts the transport that
    // talks to it.
    FakeMicrosoft microsoft;
    test::MeetingRig rig;
};

TEST_F(MicrosoftOAuthTest, ConnectSendsNoClientSecretAndReadsTheTenant) {
    EXPECT_EQ(test::run(oauth().connect(kAccount)), QStringLiteral("Grace Hopper"));

    const std::vector<FakeMicrosoft::Authorization> authorizations = microsoft.authorizations();
    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(authorizations.size(), 1u);
    const FakeMicrosoft::Authorization& authorization = authorizations.front();
    test::expectS256AndState(authorization);
    EXPECT_EQ(authorization.scope, "offline_access User.Read OnlineMeetings.ReadWrite");
    // The custom-scheme redirect became the loopback one, at the page and at the token endpoint.
    EXPECT_EQ(authorization.redirectURI, kLoopbackRedirect.toString().toStdString());
    const auto exchanges = microsoft.server().requests("POST", FakeMicrosoft::kTokenPath);
    ASSERT_EQ(exchanges.size(), 1u);
    const std::map<std::string, std::string> form = formFields(exchanges.front().body);
    // A public client has no secret to send, and the scope was already named at the authorisation
    // page, so neither belongs in the exchange.
    EXPECT_EQ(form.count("client_secret"), 0u);
    EXPECT_EQ(form.count("scope"), 0u);
    EXPECT_EQ(form.at("grant_type"), "authorization_code");
    EXPECT_EQ(form.at("redirect_uri"), authorization.redirectURI);
    // Hashing the verifier again must give the challenge sent earlier. This proves that both came
    // from the same sign-in, which checking their lengths would not.
    EXPECT_EQ(pkce::codeChallenge(QString::fromStdString(form.at("code_verifier"))).toStdString(),
              authorization.challenge);
    EXPECT_EQ(exchanges.front().header("Content-Type"), "application/x-www-form-urlencoded");

    const std::optional<MicrosoftSession> session = stored();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->tenantID, QString::fromLatin1(FakeMicrosoft::kTenantID));
    EXPECT_EQ(session->userID, QStringLiteral("87d349ed-44d7-43e1-9a83-5f2406dee5bd"));
    EXPECT_EQ(session->email, QStringLiteral("grace@contoso.example"));
    EXPECT_EQ(session->tokenType, QStringLiteral("Bearer"));
    // The expiry is counted from the manual clock, which this test does not advance, so it can be
    // compared exactly and without a tolerance.
    EXPECT_EQ(session->expiresAt, rig.clock->now().addingSeconds(3599));
    EXPECT_FALSE(session->refreshToken.isEmpty());
}

TEST_F(MicrosoftOAuthTest, SignInThroughTheLoopbackWebAuthenticator) {
    struct Case {
        test::ScriptedBrowser::Mode mode;
        std::optional<QString> failure;  // nullopt: connected
    };
    const std::vector<Case> cases = {
        {test::ScriptedBrowser::Mode::Follow, std::nullopt},
        {test::ScriptedBrowser::Mode::Deny, QStringLiteral("Microsoft OAuth failed: access_denied")},
        // A forged state never ends the wait; the sign-in times out.
        {test::ScriptedBrowser::Mode::TamperState, QStringLiteral("Sign-in timed out. Please try again.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Clears the session left by the successful first case. Otherwise the check that nothing
        // is stored would fail in the cases after it.
        test::run(rig.keychainManager->deleteToken(meetingsession::microsoftSessionKey(kAccount)));
        test::ScriptedBrowser browser(c.mode);
        auto authenticator = std::make_shared<WebAuthenticator>(browser, *rig.clock);
        // The lambda holds the authenticator by shared pointer, so it stays alive as long as the
        // flow can still call it.
        const LoopbackWebAuthentication web = [authenticator](std::function<QUrl(const QUrl&)> makeURL) {
            return authenticator->performWebAuthentication(std::move(makeURL));
        };
        // QCoro tasks start when called, so the sign-in is already under way before the task is
        // handed to a runner below.
        auto connecting = oauth(settings(), web).connect(kAccount);
        if (!c.failure) {
            EXPECT_EQ(test::runAdvancing(std::move(connecting), *rig.clock), QStringLiteral("Grace Hopper"));
            EXPECT_TRUE(stored());
        } else {
            if (c.mode == test::ScriptedBrowser::Mode::TamperState) {
                // The forged callback has to arrive before the clock moves. If the time-out came
                // first, the case would pass without showing that a wrong state is ignored.
                ASSERT_TRUE(browser.waitUntilIdle());
                rig.clock->advance(WebAuthenticator::kTimeout);
            }
            const AppError error =
                test::errorOf<AppError>([&] { test::runAdvancing(std::move(connecting), *rig.clock); });
            EXPECT_EQ(error.message(), *c.failure);
            EXPECT_FALSE(stored());
        }
        // Lets the browser finish its last request before it goes out of scope at the end of the
        // loop body.
        browser.waitUntilIdle();
        // The fake's list grows over the cases, so the last entry belongs to this one.
        const std::string redirect = microsoft.authorizations().back().redirectURI;
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test. The port is left open because the listener's port is not known here.
        EXPECT_EQ(redirect.rfind("http://127.0.0.1:", 0), 0u) << redirect;
    }
}

TEST_F(MicrosoftOAuthTest, APublicClientThatSendsASecretIsRefusedByTheFake) {
    // The fake holds Microsoft's rule the client relies on.
    test::TestHttpServer& server = microsoft.server();
    // Sent straight through the transport, since the flow itself sends no secret. The token x was
    // not seeded either, so the error code in the body is checked to show that the secret caused
    // the refusal.
    const HttpResponse answer = test::run(rig.transport->send(HttpRequest{
        "POST",
        server.url(QString::fromLatin1(FakeMicrosoft::kTokenPath)),
        {{"Content-Type", "application/x-www-form-urlencoded"}},
        "client_id=" + QByteArray(FakeMicrosoft::kClientID) +
            "&grant_type=refresh_token&refresh_token=x&client_secret=s",
    }));
    EXPECT_EQ(answer.status, 401);
    EXPECT_NE(answer.body.indexOf("AADSTS700025"), -1);
}

TEST_F(MicrosoftOAuthTest, CallbacksAreReadStrictly) {
    struct Case {
        const char* callback;
        std::optional<QString> failure;
    };
    // An error wins over a code in the same callback. The state must match in full: "s" differs in
    // case and "S2" merely begins with the expected "S", and both are mismatches.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:1/oauth2redirect?code=c1&state=S", std::nullopt},
        {"http://127.0.0.1:1/oauth2redirect?error=access_denied&code=c1&state=S",
         QStringLiteral("Microsoft OAuth failed: access_denied")},
        {"http://127.0.0.1:1/oauth2redirect?code=c1", QStringLiteral("Missing Microsoft OAuth code/state")},
        {"http://127.0.0.1:1/oauth2redirect?state=S", QStringLiteral("Missing Microsoft OAuth code/state")},
        {"http://127.0.0.1:1/oauth2redirect?code=c1&state=s",
         QStringLiteral("Microsoft OAuth state mismatch")},
        {"http://127.0.0.1:1/oauth2redirect?code=c1&state=S2",
         QStringLiteral("Microsoft OAuth state mismatch")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        const QUrl callback(QString::fromLatin1(c.callback));
        if (!c.failure) {
            EXPECT_EQ(
                MicrosoftOAuth::authorizationCode(callback, QStringLiteral("S"), QStringLiteral("Microsoft")),
                QStringLiteral("c1"));
            continue;
        }
        const AppError error = test::errorOf<AppError>([&] {
            MicrosoftOAuth::authorizationCode(callback, QStringLiteral("S"), QStringLiteral("Microsoft"));
        });
        EXPECT_EQ(error.message(), *c.failure);
    }
}

TEST_F(MicrosoftOAuthTest, TenantComesFromTheTokenPayloadOrNowhere) {
    struct Case {
        const char* name;
        std::string token;
        std::optional<QString> tenant;
    };
    const std::string header = base64Url(R"({"alg":"none"})");
    // The tenant is read from the second piece, and whatever cannot be decoded gives none instead
    // of an error. In the last case splitting at the dots yields empty, empty, header, empty,
    // payload; without the empty pieces the payload is second again, so t-2 is found.
    const std::vector<Case> cases = {
        {"tid", header + "." + base64Url(R"({"tid":"t-1"})") + ".sig", QStringLiteral("t-1")},
        {"no signature piece", header + "." + base64Url(R"({"tid":"t-1"})"), QStringLiteral("t-1")},
        // 22 characters of base64url: two "=" are added before decoding.
        {"padding", header + "." + base64Url(R"({"tid":"t-1234"})") + ".s", QStringLiteral("t-1234")},
        {"one piece", "opaque", std::nullopt},
        {"not base64", header + ".@@@.sig", std::nullopt},
        {"not JSON", header + "." + base64Url("tid") + ".sig", std::nullopt},
        {"no tid", header + "." + base64Url(R"({"oid":"o"})") + ".sig", std::nullopt},
        {"empty pieces dropped", ".." + header + ".." + base64Url(R"({"tid":"t-2"})"), QStringLiteral("t-2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MicrosoftOAuth::tenantID(QString::fromStdString(c.token)), c.tenant);
    }
    // Guards the padding case above: its 16 bytes of JSON encode to 22 characters, and 22 % 4 = 2.
    // A tenant of another length could need no padding and the case would test nothing.
    EXPECT_EQ(base64Url(R"({"tid":"t-1234"})").size() % 4, 2u);
}

TEST_F(MicrosoftOAuthTest, ConnectFailuresStoreNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        LoopbackWebAuthentication web;
        QString failure;
    };
    // Each arrange step runs just before its sign-in and prepares one failure. The replies it
    // queues must be used up by that sign-in, or they would leak into the next case.
    const std::vector<Case> cases = {
        {"user declines", [this] { microsoft.denyNext(); }, browserOnLoopback,
         QStringLiteral("Microsoft OAuth failed: access_denied")},
        {"browser closed", [] {}, closedBrowser, QStringLiteral("Sign-in was canceled.")},
        {"empty refresh token",
         [this] {
             // The access token is made known to the fake, so a user fetch with it could succeed.
             // What ends the sign-in is thus the empty refresh token, which counts as a missing
             // one.
             microsoft.seedTokens("ms-access-x", "unused");
             microsoft.server()
                 .route("POST", FakeMicrosoft::kTokenPath)
                 .enqueue(Reply::json(
                     200,
                     R"({"access_token":"ms-access-x","token_type":"Bearer","expires_in":60,"refresh_token":""})"));
         },
         browserOnLoopback, QStringLiteral("Microsoft token response did not include refresh token")},
        {"exchange refused",
         [this] {
             // With a JSON body the message carries the HTTP status and the error field, unlike
             // the plain text of the next case, which is quoted as it is.
             microsoft.server()
                 .route("POST", FakeMicrosoft::kTokenPath)
                 .enqueue(Reply::json(400, R"({"error":"invalid_grant"})"));
         },
         browserOnLoopback, QStringLiteral("Microsoft token exchange failed (HTTP 400): invalid_grant")},
        {"user fetch refused",
         [this] {
             // The exchange has succeeded by this point, so the case shows that tokens are not
             // left in the keyring when the user cannot be read.
             microsoft.server().route("GET", FakeMicrosoft::kMePath).enqueue(Reply::text(503, "busy"));
         },
         browserOnLoopback, QStringLiteral("Microsoft user fetch failed: busy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const AppError error =
            test::errorOf<AppError>([&] { test::run(oauth(settings(), c.web).connect(kAccount)); });
        EXPECT_EQ(error.message(), c.failure);
        EXPECT_FALSE(stored());
    }
    MicrosoftOAuthSettings disabled = settings();
    disabled.clientID.clear();
    // The cases above left requests on record. They are dropped so that the empty list below
    // speaks for the disabled flow alone.
    microsoft.server().clearRequests();
    const AppError error = test::errorOf<AppError>([&] { test::run(oauth(disabled).connect(kAccount)); });
    EXPECT_EQ(error.message(),
              QStringLiteral("Microsoft Teams integration is disabled. Set Microsoft OAuth secrets first."));
    EXPECT_TRUE(microsoft.server().requests().empty());
}

TEST_F(MicrosoftOAuthTest, LabelAndEmailFollowGraphsUser) {
    struct Case {
        std::string user;
        QString label;
        std::optional<QString> email;
    };
    // The label is the trimmed display name, then the principal name, then the id. A name of
    // blanks counts as missing. The email is the mail address, then the principal name, and stays
    // empty when both are absent, as the id is no address.
    const std::vector<Case> cases = {
        {R"({"id":"u","displayName":" Grace ","mail":"g@c.example","userPrincipalName":"g@upn.example"})",
         QStringLiteral("Grace"), QStringLiteral("g@c.example")},
        {R"({"id":"u","displayName":"   ","userPrincipalName":"g@upn.example"})",
         QStringLiteral("g@upn.example"), QStringLiteral("g@upn.example")},
        {R"({"id":"u"})", QStringLiteral("u"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        microsoft.setUser(c.user);
        EXPECT_EQ(test::run(oauth().connect(kAccount)), c.label);
        // No clearing is needed between cases, as each connect replaces the session saved before
        // it.
        EXPECT_EQ(stored()->email, c.email);
    }
}

TEST_F(MicrosoftOAuthTest, HostedSignInPollsTheBrokerForTheCode) {
    MicrosoftOAuthSettings hosted = settings();
    // A redirect with an https scheme, here in capitals, is what switches the flow from the
    // loopback listener to polling.
    hosted.redirectURI = QStringLiteral("HTTPS://broker.example/oauth/microsoft/callback");
    std::string state;
    // The user approves; the broker's page then holds the code for the state.
    const OpenInBrowser browser = [this, &state](const QUrl& page) {
        // The redirect is not followed, because it leads to broker.example, which the fake does
        // not serve. The code and state are read from its Location instead.
        const test::BrowserAnswer answer = test::browserGet(page, false);
        const QUrlQuery query(QUrl(QString::fromStdString(answer.location)));
        state = query.queryItemValue(QStringLiteral("state")).toStdString();
        // Queued while the page is being opened, as the code is not known earlier. The first poll
        // gets a 204 and the second a pending status, and both mean ask again; the third brings
        // the code.
        microsoft.server()
            .route("GET", FakeMicrosoft::kResultPath)
            .enqueue(
                {Reply::empty(204), Reply::json(200, R"({"status":"pending"})"),
                 Reply::json(
                     200, nlohmann::json{{"status", "approved"},
                                         {"code", query.queryItemValue(QStringLiteral("code")).toStdString()}}
                              .dump())});
        return true;
    };
    // The pauses between polls are sleeps on the manual clock, so the runner has to advance it or
    // the task would not finish.
    EXPECT_EQ(test::runAdvancing(oauth(hosted, nullptr, browser).connect(kAccount), *rig.clock),
              QStringLiteral("Grace Hopper"));
    const auto polls = microsoft.server().requests("GET", FakeMicrosoft::kResultPath);
    ASSERT_EQ(polls.size(), 3u);
    EXPECT_EQ(polls.front().query, "state=" + state);
    const auto form = formFields(microsoft.server().requests("POST", FakeMicrosoft::kTokenPath).front().body);
    // The redirect goes into the exchange exactly as configured, capitals included, since it has
    // to match the one the code was issued for.
    EXPECT_EQ(form.at("redirect_uri"), hosted.redirectURI.toStdString());
    EXPECT_TRUE(stored());

    // An approval without a code fails.
    microsoft.server()
        .route("GET", FakeMicrosoft::kResultPath)
        .enqueue(Reply::json(200, R"({"status":"approved"})"));
    // This opener does nothing but report success, so the sole queued answer decides the outcome.
    const AppError error = test::errorOf<AppError>([&] {
        test::runAdvancing(oauth(hosted, nullptr, [](const QUrl&) { return true; }).connect(kAccount),
                           *rig.clock);
    });
    EXPECT_EQ(error.message(), QStringLiteral("Hosted Microsoft OAuth missing authorization code"));
}

TEST_F(MicrosoftOAuthTest, RefreshReplacesTheRefreshTokenAndKeepsWhatTheAnswerLacks) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;  // nullopt: the fake's own refresh
        bool newRefreshToken;
        std::optional<QString> tenant;
        std::optional<QString> scope;
    };
    // An opaque access token names no tenant, so the stored one stays, as does the old refresh
    // token when none is sent. The scope is not carried over: the stored User.Read gives way to an
    // empty value.
    const std::vector<Case> cases = {
        {"the fake rotates the refresh token and names the tenant", std::nullopt, true,
         QString::fromLatin1(FakeMicrosoft::kTenantID),
         QStringLiteral("OnlineMeetings.ReadWrite User.Read profile openid email")},
        {"no refresh token, opaque access token, no scope",
         R"({"access_token":"ms-opaque","token_type":"Bearer","expires_in":60})", false,
         QStringLiteral("stored-tenant"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Thirty seconds left already counts as expired, while the 31 seconds at the end of this
        // test do not, so the two together mark the boundary. Storing afresh also undoes what the
        // previous case refreshed.
        storeSession("ms-access-old", "ms-refresh-old", 30);
        if (c.answer)
            microsoft.server().route("POST", FakeMicrosoft::kTokenPath).enqueue(Reply::json(200, *c.answer));
        const QString token = test::run(oauth().validAccessToken(kAccount));
        const MicrosoftSession session = *stored();
        EXPECT_EQ(session.accessToken, token);
        EXPECT_NE(token, QStringLiteral("ms-access-old"));
        // Compares two booleans: whether the refresh token changed, and whether this case expects
        // it to.
        EXPECT_EQ(session.refreshToken != QStringLiteral("ms-refresh-old"), c.newRefreshToken);
        EXPECT_EQ(session.tenantID, c.tenant);
        EXPECT_EQ(session.scope, c.scope);
        EXPECT_EQ(session.userID, QStringLiteral("user-1"));
        // Takes the latest request, since those of earlier cases are still on record.
        const auto form =
            formFields(microsoft.server().requests("POST", FakeMicrosoft::kTokenPath).back().body);
        EXPECT_EQ(form.at("grant_type"), "refresh_token");
        EXPECT_EQ(form.at("refresh_token"), "ms-refresh-old");
        EXPECT_EQ(form.count("client_secret"), 0u);
        // The loopback sign-in's redirect, without the port of the listener long gone.
        EXPECT_EQ(form.at("redirect_uri"), "http://127.0.0.1/oauth2redirect");
    }
    // 31 s ahead: the stored token as it is.
    storeSession("ms-access-fresh", "ms-refresh-fresh", 31);
    EXPECT_EQ(test::run(oauth().validAccessToken(kAccount)), QStringLiteral("ms-access-fresh"));
}

TEST_F(MicrosoftOAuthTest, RefreshFailuresAndMissingSessions) {
    const AppError missing = test::errorOf<AppError>([&] { test::run(oauth().validAccessToken(kAccount)); });
    EXPECT_EQ(missing.message(),
              QStringLiteral("Work/school Microsoft account is not connected for ada@example.com"));
    storeSession("ms-access-old", "ms-refresh-old", 0);
    const MicrosoftSession before = *stored();
    // The control byte between the two words must come out as a space in the message. The escape
    // ends at the r, which is no hex digit; a word beginning with a to f would be partly read into
    // it.
    microsoft.server().route("POST", FakeMicrosoft::kTokenPath).enqueue(Reply::text(400, "bad\x01request"));
    const AppError refused = test::errorOf<AppError>([&] { test::run(oauth().validAccessToken(kAccount)); });
    EXPECT_EQ(refused.message(), QStringLiteral("Microsoft token refresh failed: bad request"));
    // The whole session is compared, so a refused refresh may change neither the tokens nor the
    // expiry, and a later call can try again with the same refresh token.
    EXPECT_EQ(*stored(), before);
}

TEST_F(MicrosoftOAuthTest, ParallelCallersShareOneRefresh) {
    storeSession("ms-access-old", "ms-refresh-old", 10);
    const MicrosoftOAuth flow = oauth();
    std::vector<QCoro::Task<QString>> calls;
    // The tasks start as they are created, so all four calls are under way before the first is
    // awaited. Run one after another, the later ones would find the new token stored and prove
    // nothing about sharing.
    for (int index = 0; index < 4; ++index) calls.push_back(flow.validAccessToken(kAccount));
    std::set<QString> tokens;
    // A set folds equal tokens together, so a size of one means that the four callers got the same
    // token.
    for (QCoro::Task<QString>& call : calls) tokens.insert(test::run(std::move(call)));
    EXPECT_EQ(microsoft.refreshCount(), 1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(*tokens.begin(), stored()->accessToken);
}

}  // namespace
}  // namespace orvu
