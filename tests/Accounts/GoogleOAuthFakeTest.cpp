#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrlQuery>
#include <nlohmann/json.hpp>

#include "tests/Accounts/GoogleAuthHarness.h"

// Conformance of the fake Google OAuth endpoints with Google's documented
// behaviour for installed applications; the sign-in tests rely on each row.

namespace orvu {
namespace {

using test::FakeGoogleOAuth;

struct FakeOAuthTest : ::testing::Test {
    test::GoogleAuthHarness world;
    const QString verifier = QString(43, u'v');

    HttpResponse get(const QUrl& url, const QByteArray& bearer = {}) {
        HttpRequest request;
        request.url = url;
        if (!bearer.isEmpty()) request.headers = {{"Authorization", "Bearer " + bearer}};
        return test::run(world.transport->send(request));
    }
    HttpResponse post(const char* path, const QList<QPair<QString, QString>>& fields) {
        QUrlQuery form;
        for (const auto& [name, value] : fields)
            form.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        HttpRequest request;
        request.method = "POST";
        request.url = world.oauth.url(path);
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        request.body = form.toString(QUrl::FullyEncoded).toUtf8();
        return test::run(world.transport->send(request));
    }
    // Authorises with the loopback redirect; returns the redirect's query.
    QUrlQuery authorize(const QString& redirect, const QString& challengeMethod = "S256") {
        const QString challenge = QString::fromLatin1(
            QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        QUrl url = world.oauth.url("/o/oauth2/v2/auth");
        QUrlQuery query;
        query.addQueryItem("client_id", FakeGoogleOAuth::kClientId);
        query.addQueryItem("redirect_uri", redirect);
        query.addQueryItem("response_type", "code");
        query.addQueryItem("scope", "openid email");
        query.addQueryItem("state", "state-1");
        query.addQueryItem("code_challenge", challenge);
        query.addQueryItem("code_challenge_method", challengeMethod);
        url.setQuery(query);
        const HttpResponse response = get(url);
        lastStatus = response.status;
        return QUrlQuery(QUrl(QString::fromUtf8(response.header("Location").value_or(QByteArray()))));
    }
    HttpResponse exchange(const QString& code, const QString& redirect, const QString& codeVerifier,
                          const QString& secret = FakeGoogleOAuth::kClientSecret) {
        return post("/token", {{"grant_type", "authorization_code"},
                               {"code", code},
                               {"redirect_uri", redirect},
                               {"client_id", FakeGoogleOAuth::kClientId},
                               {"client_secret", secret},
                               {"code_verifier", codeVerifier}});
    }
    HttpResponse refreshGrant(const std::string& refreshToken) {
        return post("/token", {{"client_id", FakeGoogleOAuth::kClientId},
                               {"client_secret", FakeGoogleOAuth::kClientSecret},
                               {"refresh_token", QString::fromStdString(refreshToken)},
                               {"grant_type", "refresh_token"}});
    }
    static std::string error(const HttpResponse& response) {
        return nlohmann::json::parse(response.body.toStdString()).value("error", "");
    }
    int lastStatus = 0;
};

TEST_F(FakeOAuthTest, AuthoriseRedirectsOnlyToLoopbackWithCodeStateScopeAndAuthuser) {
    const QUrlQuery granted = authorize("http://127.0.0.1:49152/oauth2redirect");
    EXPECT_EQ(lastStatus, 302);
    EXPECT_FALSE(granted.queryItemValue("code").isEmpty());
    EXPECT_EQ(granted.queryItemValue("state"), "state-1");
    EXPECT_EQ(granted.queryItemValue("scope", QUrl::FullyDecoded), "openid email");
    EXPECT_EQ(granted.queryItemValue("authuser"), "0");

    world.oauth.denyNextConsent();
    const QUrlQuery denied = authorize("http://[::1]:8080/cb");
    EXPECT_EQ(denied.queryItemValue("error"), "access_denied");
    EXPECT_FALSE(denied.hasQueryItem("code"));

    for (const char* refused :
         {"https://app.example/cb", "http://192.168.1.2:80/cb", "com.example:/oauth2redirect"}) {
        authorize(refused);
        EXPECT_EQ(lastStatus, 400) << refused;
    }
    authorize("http://127.0.0.1:1/cb", "plain");
    EXPECT_EQ(lastStatus, 400);
}

TEST_F(FakeOAuthTest, CodeExchangeChecksClientRedirectVerifierAndSingleUse) {
    const QString redirect = "http://127.0.0.1:49152/oauth2redirect";
    struct Case {
        const char* name;
        QString redirect;
        QString verifier;
        QString secret;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"wrong secret", redirect, verifier, "nope", 401, "invalid_client"},
        {"other redirect", "http://127.0.0.1:49153/oauth2redirect", verifier, FakeGoogleOAuth::kClientSecret,
         400, "redirect_uri_mismatch"},
        {"wrong verifier", redirect, QString(43, u'w'), FakeGoogleOAuth::kClientSecret, 400, "invalid_grant"},
    };
    for (const Case& c : cases) {
        const QString code = authorize(redirect).queryItemValue("code", QUrl::FullyDecoded);
        const HttpResponse response = exchange(code, c.redirect, c.verifier, c.secret);
        EXPECT_EQ(response.status, c.status) << c.name;
        EXPECT_EQ(error(response), c.error) << c.name;
    }

    const QString code = authorize(redirect).queryItemValue("code", QUrl::FullyDecoded);
    const HttpResponse granted = exchange(code, redirect, verifier);
    ASSERT_EQ(granted.status, 200);
    const auto body = nlohmann::json::parse(granted.body.toStdString());
    for (const char* field :
         {"access_token", "expires_in", "refresh_token", "scope", "token_type", "id_token"})
        EXPECT_TRUE(body.contains(field)) << field;
    const HttpResponse again = exchange(code, redirect, verifier);
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(error(again), "invalid_grant");
}

TEST_F(FakeOAuthTest, RefreshRevokeAndUserinfoFollowGoogle) {
    const std::string refreshToken = world.oauth.issueRefreshToken(test::grace());
    const auto refresh = [&] { return refreshGrant(refreshToken); };
    const HttpResponse refreshed = refresh();
    ASSERT_EQ(refreshed.status, 200);
    const auto body = nlohmann::json::parse(refreshed.body.toStdString());
    EXPECT_FALSE(body.contains("refresh_token"));
    const QByteArray accessToken = QByteArray::fromStdString(body["access_token"].get<std::string>());
    EXPECT_TRUE(
        world.google.isAuthorized({.headers = {{"Authorization", "Bearer " + accessToken.toStdString()}}}));

    const auto current =
        nlohmann::json::parse(get(world.oauth.url("/v1/userinfo"), accessToken).body.toStdString());
    EXPECT_EQ(current["sub"], test::grace().subject);
    EXPECT_EQ(current["email_verified"], true);
    EXPECT_EQ(current["hd"], "navy.example");
    const auto legacy =
        nlohmann::json::parse(get(world.oauth.url("/oauth2/v2/userinfo"), accessToken).body.toStdString());
    EXPECT_EQ(legacy["id"], test::grace().subject);
    EXPECT_EQ(legacy["verified_email"], true);
    EXPECT_EQ(get(world.oauth.url("/v1/userinfo"), "ya29.unknown").status, 401);

    EXPECT_EQ(post("/revoke", {{"token", QString::fromStdString(refreshToken)}}).status, 200);
    EXPECT_EQ(post("/revoke", {{"token", QString::fromStdString(refreshToken)}}).status, 400);
    EXPECT_FALSE(
        world.google.isAuthorized({.headers = {{"Authorization", "Bearer " + accessToken.toStdString()}}}));
    const HttpResponse afterRevoke = refresh();
    EXPECT_EQ(afterRevoke.status, 400);
    EXPECT_EQ(error(afterRevoke), "invalid_grant");
}

TEST_F(FakeOAuthTest, RotatedRefreshTokensReplaceTheOldOneAndRevokeItOnlyWhenAsked) {
    using Rotation = FakeGoogleOAuth::Rotation;
    struct Case {
        const char* name;
        Rotation rotation;
        bool oldStaysLive;
    };
    const Case cases[] = {
        {"rotate", Rotation::Rotate, true},
        {"rotate and revoke the old one", Rotation::RotateAndRevokeOld, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.oauth.rotateRefreshTokens(c.rotation);
        const std::string old = world.oauth.issueRefreshToken(test::grace());
        const HttpResponse rotated = refreshGrant(old);
        ASSERT_EQ(rotated.status, 200);
        const auto body = nlohmann::json::parse(rotated.body.toStdString());
        ASSERT_TRUE(body.contains("refresh_token"));
        const std::string next = body["refresh_token"].get<std::string>();
        EXPECT_NE(next, old);
        EXPECT_TRUE(world.oauth.isRefreshTokenLive(next));
        EXPECT_EQ(world.oauth.isRefreshTokenLive(old), c.oldStaysLive);
        // The access token comes with the new grant.
        const std::string accessToken = body["access_token"].get<std::string>();
        EXPECT_EQ(get(world.oauth.url("/v1/userinfo"), QByteArray::fromStdString(accessToken)).status, 200);
        EXPECT_EQ(refreshGrant(next).status, 200);
        EXPECT_EQ(refreshGrant(old).status, c.oldStaysLive ? 200 : 400);
    }
    world.oauth.rotateRefreshTokens(Rotation::Keep);
    const std::string kept = world.oauth.issueRefreshToken(test::grace());
    const HttpResponse plain = refreshGrant(kept);
    EXPECT_FALSE(nlohmann::json::parse(plain.body.toStdString()).contains("refresh_token"));
}

}  // namespace
}  // namespace orvu
