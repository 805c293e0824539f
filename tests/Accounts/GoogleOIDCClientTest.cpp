#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/AccountKey.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"
#include "orvu_Calendar/Accounts/OAuthSession.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

TEST(GoogleOpenIDProfile, DecodesBothUserinfoFormsAndRefusesMissingIdentity) {
    struct Case {
        const char* json;
        const char* subject;  // nullptr: decoding fails
        std::optional<bool> verified;
    };
    const Case cases[] = {
        {R"({"sub":"1","email":"a@x","email_verified":true})", "1", true},
        {R"({"id":"1","email":"a@x","verified_email":true})", "1", true},
        {R"({"sub":"1","id":"2","email":"a@x"})", "1", std::nullopt},
        {R"({"sub":null,"id":"2","email":"a@x"})", "2", std::nullopt},
        {R"({"sub":"1","email":"a@x","email_verified":false,"verified_email":true})", "1", false},
        {R"({"email":"a@x"})", nullptr, std::nullopt},
        {R"({"sub":"1"})", nullptr, std::nullopt},
        {R"({"sub":"1","email":"a@x","email_verified":"yes"})", nullptr, std::nullopt},
        {R"([1,2])", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        if (!c.subject) {
            EXPECT_THROW(GoogleOpenIDProfile::decode(c.json), json::DecodeError);
            continue;
        }
        const GoogleOpenIDProfile profile = GoogleOpenIDProfile::decode(c.json);
        EXPECT_EQ(profile.subject, c.subject);
        EXPECT_EQ(profile.emailVerified, c.verified);
    }
    const GoogleOpenIDProfile empty = GoogleOpenIDProfile::decode(R"({"sub":"1","email":""})");
    EXPECT_TRUE(empty.email.isEmpty());  // refused later by the caller
}

TEST(AccountKey, PrefersTheOlderKeyOfAnIdentityThenTheStoredSpelling) {
    struct Case {
        const char* name;
        QStringList accounts;
        QMap<QString, QString> subjects;
        QString expected;
    };
    const Case cases[] = {
        {"older address first keeps its key", {"old@x", "new@x"}, {{"old@x", "s"}, {"new@x", "s"}}, "old@x"},
        {"case-only difference keeps the stored spelling", {"New@X"}, {{"New@X", "s"}}, "New@X"},
        {"no subject match, address equal ignoring case", {"NEW@x", "b@x"}, {}, "NEW@x"},
        {"another subject only", {"b@x"}, {{"b@x", "t"}}, "new@x"},
        {"no accounts", {}, {}, "new@x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accountKey("s", "new@x", c.accounts, c.subjects), c.expected) << c.name;
}

TEST(GoogleOIDCClient, CallbackGivesItsCodeOnlyForTheExactStateWithoutError) {
    test::GoogleAuthHarness world;
    GoogleOIDCClient client(world.endpoints(), world.transport, world.clock);
    AuthorizationRequest request = client.makeAuthorizationRequest("openid", true);
    request.redirectUri = QUrl("http://127.0.0.1:4000/oauth2redirect");
    EXPECT_EQ(request.state.size(), 43);
    EXPECT_EQ(request.codeVerifier.size(), 43);
    EXPECT_NE(request.state, client.makeAuthorizationRequest("openid", true).state);

    const QString base = "http://127.0.0.1:4000/oauth2redirect?";
    const QString state = "state=" + request.state;
    struct Case {
        QString query;
        QString code;  // empty: refused
    };
    const Case cases[] = {
        {state + "&code=abc&scope=openid", "abc"},
        {"code=first&" + state + "&code=second", "second"},
        {"code=abc&state=" + request.state.left(42), ""},
        {"code=abc&state=" + request.state.toUpper(), ""},
        {"code=abc", ""},
        {state + "&error=access_denied", ""},
        {state + "&code=abc&error=access_denied", ""},
        {state + "&code=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        if (c.code.isEmpty()) {
            try {
                GoogleOIDCClient::authorizationCode(QUrl(base + c.query), request);
                ADD_FAILURE() << "expected a refusal";
            } catch (const AppError& error) {
                EXPECT_EQ(error.message(), "Failed to create token exchange request");
            }
        } else {
            EXPECT_EQ(GoogleOIDCClient::authorizationCode(QUrl(base + c.query), request), c.code);
        }
    }
}

TEST(GoogleOIDCClient, EndpointsMustBeHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://oauth2.googleapis.com/token", true},
        {"http://127.0.0.1:8080/token", true},
        {"http://[::1]:8080/token", true},
        {"http://localhost:8080/token", true},
        {"http://oauth2.googleapis.com/token", false},
        {"http://10.0.0.1/token", false},
        {"https://user:pw@oauth2.googleapis.com", false},
        {"ftp://oauth2.googleapis.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoogleOAuthSettings::isAllowedEndpoint(QUrl(c.url)), c.allowed) << c.url;

    test::GoogleAuthHarness world;
    GoogleOAuthSettings settings = world.endpoints();
    settings.tokenURL = QUrl("http://oauth2.example/token");
    GoogleOIDCClient client(settings, world.transport, world.clock);
    EXPECT_THROW(test::run(client.refresh("1//secret")), AppError);
    EXPECT_TRUE(world.oauth.server().requests().empty());
}

TEST(OAuthSession, RoundTripsAndRefusesRecordsWithoutRefreshToken) {
    OAuthSession session;
    session.refreshToken = "1//r";
    session.accessToken = "ya29.a";
    session.accessTokenExpiresAt = Date(800000000.5);
    session.scope = "openid email";
    session.needsTokenRefresh = true;
    EXPECT_EQ(OAuthSession::decode(session.encode()), session);
    for (const char* broken :
         {"", "{not json", "[]", R"({"access_token":"ya29.a"})", R"({"refresh_token":7})"}) {
        try {
            OAuthSession::decode(broken);
            ADD_FAILURE() << broken;
        } catch (const KeychainSessionError& error) {
            EXPECT_EQ(error.kind(), KeychainSessionError::Kind::malformed);
            EXPECT_TRUE(isKeychainSessionError(std::current_exception()));
        }
    }
    EXPECT_TRUE(isKeychainSessionError(std::make_exception_ptr(
        AppError::authentication(QLatin1String(KeychainSessionError::kDomain) + " unreadable"))));
    EXPECT_FALSE(isKeychainSessionError(std::make_exception_ptr(AppError::authentication("other"))));
}

}  // namespace
}  // namespace orvu
