/*
 * Pins the stored form of Zoom and Microsoft sessions, the reading of a hosted sign-in's status,
 * and the way configuration switches the two providers on. The first two tests work on plain JSON
 * text and need no fakes. The third builds settings again and again from one client record and one
 * environment that it changes as it goes, so its blocks depend on their order. It uses the rig of
 * fakes once, to show that a disabled Zoom flow fails without opening a browser.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/MeetingProviderSession.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionPolling.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"
#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

// Zoom's encoding is compared as exact text, so a new space, key or key order fails here.
// Microsoft's is parsed first, so there just two keys and the round trip count.
TEST(MeetingProviderSession, SessionsAreCompactJSONWithSecondsSince2001AndNoAbsentKeys) {
    // The two empty optionals must leave no key at all, not a null, and the half second in the
    // date must survive encoding.
    const ZoomSession zoom{QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Bearer"),
                           Date(789296400.5),   std::nullopt,        QStringLiteral("u"),
                           std::nullopt};
    EXPECT_EQ(
        meetingsession::encode(zoom).toStdString(),
        R"({"accessToken":"a","refreshToken":"r","tokenType":"Bearer","expiresAt":789296400.5,"zoomUserID":"u"})");
    EXPECT_EQ(meetingsession::decodeZoomSession(meetingsession::encode(zoom)), zoom);
    const MicrosoftSession microsoft{
        QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Bearer"), Date(1.0),
        QStringLiteral("s"), QStringLiteral("u"), QStringLiteral("e@x"),    QStringLiteral("tenant-1")};
    const nlohmann::json encoded = nlohmann::json::parse(meetingsession::encode(microsoft).toStdString());
    EXPECT_EQ(encoded.at("tenantID"), "tenant-1");
    EXPECT_EQ(encoded.at("email"), "e@x");
    EXPECT_EQ(meetingsession::decodeMicrosoftSession(meetingsession::encode(microsoft)), microsoft);
    // Key order carries no meaning; a wrong type or a missing key is no session.
    EXPECT_TRUE(meetingsession::decodeZoomSession(
        R"({"zoomUserID":"u","expiresAt":1,"tokenType":"t","refreshToken":"r","accessToken":"a"})"));
    // Here userID is a number. The decoder must give no session instead of turning 7 into text or
    // passing over the field.
    EXPECT_FALSE(meetingsession::decodeMicrosoftSession(
        R"({"accessToken":"a","refreshToken":"r","tokenType":"t","expiresAt":1,"userID":7})"));
    // Valid JSON that is not an object must also come back as an empty optional. An exception
    // would fail this line too.
    EXPECT_FALSE(meetingsession::decodeMicrosoftSession("[]"));
    // The account goes into the key as given, capitals included. Another prefix or a change of
    // case would leave sessions already in the keyring unfound.
    EXPECT_EQ(meetingsession::zoomSessionKey(QStringLiteral("Ada@Example.com")),
              QStringLiteral("com.kestrowan.orvu.zoom.oauth.Ada@Example.com"));
    EXPECT_EQ(meetingsession::microsoftSessionKey(QStringLiteral("ada@example.com")),
              QStringLiteral("com.kestrowan.orvu.microsoft.oauth.ada@example.com"));
}

TEST(MeetingProviderSession, HostedResultStatusesAreReadExactly) {
    using Case = HostedOAuthStatus::Case;
    // Booleans and strings are both accepted. Strings are matched with their case, so "Approved"
    // is unknown and does not count as an approval.
    const std::vector<std::pair<std::string, Case>> cases = {
        {R"({"status":true})", Case::approved},       {R"({"status":false})", Case::failed},
        {R"({"status":"approved"})", Case::approved}, {R"({"status":"pending"})", Case::pending},
        {R"({"status":"failed"})", Case::failed},     {R"({"status":"error"})", Case::failed},
        {R"({"status":"denied"})", Case::failed},     {R"({"status":"Approved"})", Case::unknown},
        {R"({"status":"PENDING"})", Case::unknown},
    };
    for (const auto& [body, kind] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(HostedOAuthResult::decode(QByteArray::fromStdString(body)).status.kind, kind);
    }
    // An unfamiliar string decodes to unknown, but a status of another type, a missing one or a
    // body that is not JSON throws. The bare word pending has no quotes, so it is not JSON.
    for (const char* body : {R"({"status":1})", R"({"status":null})", R"({})", "pending", R"({"status":[]})"})
        EXPECT_THROW(HostedOAuthResult::decode(body), json::DecodeError) << body;
}

TEST(MeetingProviderSettings, ConfigurationDecidesWhetherZoomAndTeamsAreEnabled) {
    // A default-constructed environment is empty, so variables set on the machine running the test
    // cannot change the results.
    QProcessEnvironment environment;
    OAuthClientSettings clients;
    // Nothing configured: both flows disabled, with the fixed messages and nothing sent.
    const ZoomOAuthSettings noZoom = ZoomOAuthSettings::fromConfiguration(clients, environment);
    EXPECT_TRUE(noZoom.clientID.isEmpty());
    EXPECT_TRUE(MicrosoftOAuthSettings::fromConfiguration(clients, environment).clientID.isEmpty());
    test::MeetingRig rig;
    // The last service is the browser opener. Reaching it records a failure, which proves that
    // connect stops earlier.
    const ZoomOAuth zoom(
        noZoom, ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, [](const QUrl&) {
                                        ADD_FAILURE() << "no browser without configuration";
                                        return false;
                                    }});
    const AppError error = test::errorOf<AppError>([&] { test::run(zoom.connect(QStringLiteral("a@b.c"))); });
    EXPECT_EQ(error.message(), QStringLiteral("Zoom integration is disabled. Set Zoom OAuth secrets first."));

    // A client id without a broker is still disabled; with one, the broker serves the hosted paths.
    clients.zoomClientID = QStringLiteral("zoom-client");
    EXPECT_TRUE(ZoomOAuthSettings::fromConfiguration(clients, environment).clientID.isEmpty());
    clients.brokerOrigin = QUrl(QStringLiteral("https://broker.example"));
    const ZoomOAuthSettings zoomSettings = ZoomOAuthSettings::fromConfiguration(clients, environment);
    EXPECT_EQ(zoomSettings.clientID, QStringLiteral("zoom-client"));
    EXPECT_EQ(zoomSettings.redirectURI, QStringLiteral("https://broker.example/oauth/zoom/callback"));
    EXPECT_EQ(zoomSettings.hostedURL(QStringLiteral("/api/oauth/zoom/token")),
              QUrl(QStringLiteral("https://broker.example/api/oauth/zoom/token")));
    EXPECT_EQ(zoomSettings.apiBaseURL, QUrl(QStringLiteral("https://api.zoom.us/v2/")));
    // The bearer scope limits which addresses may get the Zoom token: the API host is covered, the
    // broker's host is not, although both belong to one configuration.
    EXPECT_TRUE(zoomSettings.bearerScope.covers(QUrl(QStringLiteral("https://api.zoom.us/v2/users/me"))));
    EXPECT_FALSE(zoomSettings.bearerScope.covers(QUrl(QStringLiteral("https://broker.example/p.png"))));

    // A loopback Zoom API origin (a test setup) admits exactly that origin.
    environment.insert(QStringLiteral("ORVU_ZOOM_API_ORIGIN"), QStringLiteral("http://127.0.0.1:8123"));
    const ZoomOAuthSettings local = ZoomOAuthSettings::fromConfiguration(clients, environment);
    EXPECT_TRUE(local.bearerScope.covers(QUrl(QStringLiteral("http://127.0.0.1:8123/v2/users/me"))));
    // The port is part of the origin, so 8124 is refused where 8123 is admitted.
    EXPECT_FALSE(local.bearerScope.covers(QUrl(QStringLiteral("http://127.0.0.1:8124/v2/users/me"))));

    // Microsoft: loopback sign-in by default, hosted with a redirect override.
    clients.microsoftClientID = QStringLiteral("ms-client");
    MicrosoftOAuthSettings microsoft = MicrosoftOAuthSettings::fromConfiguration(clients, environment);
    EXPECT_EQ(microsoft.clientID, QStringLiteral("ms-client"));
    // The broker origin set for Zoom above is still in place, so it does not make Microsoft hosted
    // by itself. The redirect override below does.
    EXPECT_FALSE(microsoft.isHosted());
    EXPECT_EQ(microsoft.graphBaseURL, QUrl(QStringLiteral("https://graph.microsoft.com/v1.0/")));
    environment.insert(QStringLiteral("MICROSOFT_REDIRECT_URI"), QStringLiteral("https://broker.example/ms"));
    microsoft = MicrosoftOAuthSettings::fromConfiguration(clients, environment);
    EXPECT_TRUE(microsoft.isHosted());
    EXPECT_EQ(microsoft.resultURL, QUrl(QStringLiteral("https://broker.example/api/oauth/microsoft/result")));
    // Hosted sign-in needs an https redirect: a custom scheme, an empty string and plain http all
    // fall back to loopback. Assigning the field is enough, as isHosted follows its current value.
    for (const char* redirect : {"msauth.kestrowan.Orvu://auth", "", "http://broker.example/ms"}) {
        microsoft.redirectURI = QString::fromLatin1(redirect);
        EXPECT_FALSE(microsoft.isHosted()) << redirect;
    }
    // The scheme is compared without regard to case.
    microsoft.redirectURI = QStringLiteral("HTTPS://broker.example/ms");
    EXPECT_TRUE(microsoft.isHosted());
}

}  // namespace
}  // namespace orvu
