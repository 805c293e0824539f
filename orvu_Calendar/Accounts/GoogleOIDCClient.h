#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Clock;
class HttpTransport;
class OAuthClientSettings;

// Where Google's OAuth 2.0 / OpenID Connect services are and who the client
// is. The client id and secret come from the user's configuration, never
// from the source tree; the secret goes only to the token endpoint and is
// never logged.
struct GoogleOAuthSettings {
    QString clientId;
    QString clientSecret;
    QUrl issuer{QStringLiteral("https://accounts.google.com")};
    QUrl tokenURL{QStringLiteral("https://oauth2.googleapis.com/token")};
    QUrl revocationURL{QStringLiteral("https://oauth2.googleapis.com/revoke")};
    QUrl userInfoURL{QStringLiteral("https://openidconnect.googleapis.com/v1/userinfo")};
    QUrl legacyUserInfoURL{QStringLiteral("https://www.googleapis.com/oauth2/v2/userinfo")};

    // The endpoints of OAuthConfiguration for `environment`, the older
    // userinfo form at <userinfo origin>/oauth2/v2/userinfo, and the
    // client id and secret of `clients`.
    static GoogleOAuthSettings fromConfiguration(const OAuthClientSettings& clients,
                                                 const QProcessEnvironment& environment);
    // Whether `url` may carry OAuth traffic: https, or http to a loopback
    // address (127.0.0.1, ::1, localhost) for local test servers.
    static bool isAllowedEndpoint(const QUrl& url);
};

// The parts of Google's discovery document the sign-in uses.
struct OIDCConfiguration {
    QString issuer;
    QUrl authorizationEndpoint;
};

// One authorisation-code request: fresh 256-bit `state` and PKCE verifier
// per request, challenge S256(verifier).
struct AuthorizationRequest {
    QString clientId;
    QString scope;
    QUrl redirectUri;
    QString state;          // 43 base64url characters
    QString codeVerifier;   // 43 base64url characters
    QString codeChallenge;  // base64url(SHA-256(verifier)), 43 characters
    bool includeGrantedScopes = true;

    // The browser URL below `authorizationEndpoint` with response_type=code,
    // client_id, redirect_uri, scope, state, code_challenge,
    // code_challenge_method=S256, access_type=offline, prompt=consent and
    // include_granted_scopes.
    QUrl url(const QUrl& authorizationEndpoint) const;
};

// The standard fields of a token endpoint answer.
struct OAuthTokenResponse {
    QString accessToken;
    QString refreshToken;
    std::optional<qint64> expiresIn;
    QString tokenType;
    QString scope;
    QString idToken;
};

// Google's userinfo answer, in the OpenID Connect form ("sub",
// "email_verified") or the older OAuth 2 form ("id", "verified_email").
struct GoogleOpenIDProfile {
    QString subject;
    QString email;
    std::optional<bool> emailVerified;
    std::optional<QString> picture;
    std::optional<QString> name;
    std::optional<QString> givenName;
    std::optional<QString> familyName;
    std::optional<QString> hostedDomain;

    // Throws json::DecodeError: missing subject or e-mail, or a wrong type.
    static GoogleOpenIDProfile decode(const QByteArray& json);
    bool operator==(const GoogleOpenIDProfile&) const = default;
};

// Our OpenID Connect client for Google: discovery, the authorisation URL,
// the code exchange, the refresh-token grant, userinfo and revocation.
// Errors are AppError (messages name no token, code, verifier or secret;
// server text is reduced to a short OAuth error code); transport errors
// pass through unchanged, so does the CancelledError of a request whose
// token was cancelled (discovery, the code exchange and userinfo take one).
// Endpoints that are neither https nor loopback http are refused unsent.
// Runs on the transport's thread; the client may be dropped while calls run.
class GoogleOIDCClient {
public:
    GoogleOIDCClient(GoogleOAuthSettings settings, std::shared_ptr<HttpTransport> transport,
                     std::shared_ptr<Clock> clock);

    const GoogleOAuthSettings& settings() const;

    // GET <issuer>/.well-known/openid-configuration. Failures:
    // AppError::authentication with the reason.
    QCoro::Task<OIDCConfiguration> discover(CancellationToken cancellation = {}) const;

    AuthorizationRequest makeAuthorizationRequest(QString scope, bool includeGrantedScopes) const;

    // The code of a callback URL for `request`: its query items with a value
    // (a later item of a name replaces an earlier one). Throws
    // AppError::authentication "Failed to create token exchange request"
    // unless the callback's `state` equals the request's exactly, it carries
    // no `error` and it carries a code.
    static QString authorizationCode(const QUrl& callback, const AuthorizationRequest& request);

    // The authorisation-code grant with the request's redirect URI and
    // verifier and the client's id and secret. Failures: the token
    // endpoint's status and OAuth error code (AppError::tokenEndpointFailure
    // with "Google token exchange failed").
    QCoro::Task<OAuthTokenResponse> exchangeCode(AuthorizationRequest request, QString code,
                                                 CancellationToken cancellation = {}) const;

    // The refresh-token grant. Failures: AppError::tokenEndpointFailure with
    // "Google refresh token exchange failed", AppError::authentication
    // "Invalid refresh token response" for an answer without access token.
    // The expiry is now plus "expires_in", or one hour without it.
    struct RefreshResult {
        QString accessToken;
        Date expiresAt;
        OAuthTokenResponse response;
    };
    QCoro::Task<RefreshResult> refresh(QString refreshToken) const;

    // One userinfo GET with the bearer token. Failures:
    // AppError::authentication "Failed to fetch Google OpenID profile" for a
    // status outside 2xx, json::DecodeError for an undecodable body,
    // AppError::authentication "Google OpenID profile is missing sub or
    // email" for an empty subject or address.
    QCoro::Task<GoogleOpenIDProfile> fetchProfile(QString accessToken, QUrl endpoint,
                                                  CancellationToken cancellation = {}) const;

    // POST token=<token> to the revocation endpoint, 10 s timeout, no other
    // field. A status outside 2xx fails with AppError::network code -1011
    // (bad server response).
    QCoro::Task<void> revoke(QString token) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
