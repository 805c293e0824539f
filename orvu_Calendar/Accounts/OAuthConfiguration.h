#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

// Every endpoint, scope list and redirect address of the Google, Microsoft
// and Zoom OAuth flows, and the check that recognises an automated test run.
// No instances; every member is pure and thread-safe.
//
// Each provider origin is a setting that defaults to the provider's public
// host and may be pointed elsewhere (a staging host, a fake server in tests)
// through its environment variable. Every address read from the environment
// counts only when it is an https URL, or an http URL on a loopback host
// (127.0.0.0/8, ::1, "localhost"), without user info, query or fragment; any
// other value is ignored with a warning (logged once per variable and value)
// and the default applies. A value that is blank after trimming counts as
// missing. Values are read anew on every call, from `environment` (the
// process environment unless a test passes its own).
//
//   const QUrl token = OAuthConfiguration::googleTokenURL();
//   const auto result = OAuthConfiguration::zoomResultURL(settings.brokerOrigin);
//   if (!result) ... Zoom is not configured ...
//
// Redirects of the Google flow and of the default Microsoft flow are not
// settings: they are the loopback redirect of the listener that waits for
// the callback (http://127.0.0.1:<port>/oauth2redirect, see
// WebAuthenticator); no custom URL scheme is registered.
class OAuthConfiguration {
public:
    OAuthConfiguration() = delete;

    using Environment = QProcessEnvironment;
    static Environment systemEnvironment() { return QProcessEnvironment::systemEnvironment(); }

    // Environment variables of the overridable origins and addresses.
    static constexpr const char* kGoogleAccountsOriginVariable = "ORVU_GOOGLE_ACCOUNTS_ORIGIN";
    static constexpr const char* kGoogleOAuth2OriginVariable = "ORVU_GOOGLE_OAUTH2_ORIGIN";
    static constexpr const char* kGoogleOpenIDConnectOriginVariable = "ORVU_GOOGLE_OPENIDCONNECT_ORIGIN";
    static constexpr const char* kGoogleUserInfoOriginVariable = "ORVU_GOOGLE_USERINFO_ORIGIN";
    static constexpr const char* kMicrosoftLoginOriginVariable = "ORVU_MICROSOFT_LOGIN_ORIGIN";
    static constexpr const char* kMicrosoftGraphOriginVariable = "ORVU_MICROSOFT_GRAPH_ORIGIN";
    static constexpr const char* kZoomOriginVariable = "ORVU_ZOOM_ORIGIN";
    static constexpr const char* kZoomAPIOriginVariable = "ORVU_ZOOM_API_ORIGIN";
    static constexpr const char* kZoomRedirectVariable = "ZOOM_REDIRECT_URI";
    static constexpr const char* kZoomResultVariable = "ZOOM_OAUTH_RESULT_URL";
    static constexpr const char* kMicrosoftRedirectVariable = "MICROSOFT_REDIRECT_URI";
    static constexpr const char* kMicrosoftResultVariable = "MICROSOFT_OAUTH_RESULT_URL";

    // The path of the loopback redirect.
    static constexpr const char* kLoopbackRedirectPath = "/oauth2redirect";

    // --- Origins (scheme, host, port and an optional path prefix; no trailing "/")
    static QUrl googleAccountsOrigin(
        const Environment& environment = systemEnvironment());  // accounts.google.com
    static QUrl googleOAuth2Origin(
        const Environment& environment = systemEnvironment());  // oauth2.googleapis.com
    static QUrl googleOpenIDConnectOrigin(
        const Environment& environment = systemEnvironment());  // openidconnect.googleapis.com
    static QUrl googleUserInfoOrigin(
        const Environment& environment = systemEnvironment());  // www.googleapis.com
    static QUrl microsoftLoginOrigin(
        const Environment& environment = systemEnvironment());  // login.microsoftonline.com
    static QUrl microsoftGraphOrigin(
        const Environment& environment = systemEnvironment());                        // graph.microsoft.com
    static QUrl zoomOrigin(const Environment& environment = systemEnvironment());     // zoom.us
    static QUrl zoomAPIOrigin(const Environment& environment = systemEnvironment());  // api.zoom.us

    // --- Google
    // "openid", the seven Google API scopes, "email", "profile", joined by single spaces.
    static QString googleScope();
    static QStringList googleScopes();  // googleScope() split at the spaces
    // The OpenID Connect issuer; discovery lives at <issuer>/.well-known/openid-configuration.
    static QUrl googleIssuerURL(const Environment& environment = systemEnvironment());
    static QUrl googleDiscoveryURL(const Environment& environment = systemEnvironment());
    static QUrl googleTokenURL(const Environment& environment = systemEnvironment());   // <oauth2>/token
    static QUrl googleRevokeURL(const Environment& environment = systemEnvironment());  // <oauth2>/revoke
    static QUrl googleUserInfoURL(
        const Environment& environment = systemEnvironment());  // <openidconnect>/v1/userinfo
    static QUrl googleLegacyUserInfoURL(
        const Environment& environment = systemEnvironment());  // <userinfo>/oauth2/v2/userinfo (the older OAuth 2 form)

    // --- Zoom
    static QUrl zoomAuthorizeURL(
        const Environment& environment = systemEnvironment());  // <zoom>/oauth/authorize
    static QUrl zoomCurrentUserURL(
        const Environment& environment = systemEnvironment());  // <api>/v2/users/me
    // ZOOM_REDIRECT_URI, else <broker>/oauth/zoom/callback; nothing when neither
    // is configured (the Zoom flows are then disabled).
    static std::optional<QUrl> zoomRedirectURI(const QUrl& brokerOrigin,
                                               const Environment& environment = systemEnvironment());
    // ZOOM_OAUTH_RESULT_URL, else <broker>/api/oauth/zoom/result; nothing when neither is configured.
    static std::optional<QUrl> zoomResultURL(const QUrl& brokerOrigin,
                                             const Environment& environment = systemEnvironment());
    // zoomResultURL() with its path replaced by `path` and no query
    // ("/api/oauth/zoom/token", "/api/oauth/zoom/refresh").
    static std::optional<QUrl> zoomHostedURL(const QString& path, const QUrl& brokerOrigin,
                                             const Environment& environment = systemEnvironment());

    // --- Microsoft (work and school accounts)
    static QUrl microsoftAuthorizeURL(
        const Environment& environment = systemEnvironment());  // <login>/organizations/oauth2/v2.0/authorize
    static QUrl microsoftTokenURL(
        const Environment& environment = systemEnvironment());  // <login>/organizations/oauth2/v2.0/token
    static QUrl microsoftGraphMeURL(const Environment& environment = systemEnvironment());  // <graph>/v1.0/me
    // "offline_access User.Read OnlineMeetings.ReadWrite".
    static QString microsoftScope();
    // MICROSOFT_REDIRECT_URI when set and acceptable: the redirect page of
    // the hosted sign-in, whose result the flow polls at microsoftResultURL().
    // Nothing: the flow uses the loopback redirect of its WebAuthenticator.
    static std::optional<QUrl> microsoftRedirectURI(const Environment& environment = systemEnvironment());
    // MICROSOFT_OAUTH_RESULT_URL, else <broker>/api/oauth/microsoft/result; nothing when neither is
    // configured.
    static std::optional<QUrl> microsoftResultURL(const QUrl& brokerOrigin,
                                                  const Environment& environment = systemEnvironment());

    // --- Overrides
    // The variable's value trimmed of white space and line breaks at both
    // ends, or nothing when it is missing or blank.
    static std::optional<QString> environmentOverride(const QString& name,
                                                      const Environment& environment = systemEnvironment());
    // An https URL, or http on a loopback host; a host is required and user
    // info, query and fragment are refused.
    static bool isAcceptableEndpoint(const QUrl& url);
    // The variable's value as an acceptable URL; nothing when missing, blank
    // or not acceptable (then a warning names the variable, never the value's query).
    static std::optional<QUrl> endpointOverride(const QString& name,
                                                const Environment& environment = systemEnvironment());

    // --- Test-run detection
    // True when ORVU_UNIT_TESTING is exactly "1"; or the environment has
    // XCTestConfigurationFilePath, XCTestBundlePath or XCInjectBundleInto (any
    // value); or an argument is exactly "-uiTesting", "--uitesting" or
    // "--disable-telemetry-for-testing". The first form reads the process's
    // arguments (QCoreApplication, when one exists) and environment.
    static bool isTelemetryDisabledForTesting();
    static bool isTelemetryDisabledForTesting(const QStringList& arguments, const Environment& environment);
};

}  // namespace orvu
