#pragma once

#include "orvu_Calendar/Accounts/MeetingProviderOAuth.h"
#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"

namespace orvu {

// The token answer the broker gives for a Zoom sign-in or refresh.
// decode() throws json::DecodeError without access_token, refresh_token or
// an integer expires_in.
struct ZoomTokenResponse {
    QString accessToken;
    std::optional<QString> tokenType;
    QString refreshToken;
    qint64 expiresIn = 0;
    std::optional<QString> scope;

    static ZoomTokenResponse decode(const QByteArray& body);
};

// Zoom's current user; decode() throws json::DecodeError without "id".
struct ZoomUserResponse {
    QString id;
    std::optional<QString> email;
    std::optional<QString> displayName;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> picURL;

    static ZoomUserResponse decode(const QByteArray& body);
};

struct ZoomConnection {
    QString label;                     // what the account rows show
    std::optional<QString> avatarURL;  // pic_url as Zoom gave it
};

// Connects a Zoom account to a Google account through the OAuth broker and
// keeps its session valid. The browser shows Zoom's authorise page, whose
// redirect is the broker's page; the broker exchanges the code and the
// application polls it with the state and the PKCE verifier (S256). Tokens
// are refreshed through the broker too, since the client holds no secret.
//
// The session lives in the keyring (MeetingProviderSessionStore); this object
// keeps only the refreshes in flight, at most one per account, which callers
// of validAccessToken share. Failures are AppError::authentication with the
// fixed messages below; transport, decoding and cancellation errors pass
// through. Tokens, codes and verifiers are never logged.
//
// Use from the main thread; the object may go away while calls run (they
// hold what they need).
class ZoomOAuth {
public:
    using Services = MeetingOAuthServices;

    ZoomOAuth(ZoomOAuthSettings settings, Services services);

    // The whole sign-in; stores the session (a failed save fails the connect
    // and leaves any earlier session as it was). "Zoom integration is
    // disabled. Set Zoom OAuth secrets first." without a client id.
    // Cancelling `cancellation` ends the wait for the broker with
    // CancelledError (the user gave up on the browser).
    QCoro::Task<ZoomConnection> connect(QString account, CancellationToken cancellation = {}) const;
    // The stored access token, refreshed first when it expires within 30 s.
    // "Zoom account is not connected for <account>" without a session. A
    // refresh whose save fails still returns the new token (logged once).
    QCoro::Task<QString> validAccessToken(QString account) const;
    QCoro::Task<std::optional<ZoomSession>> loadSession(QString account) const;
    QCoro::Task<ZoomTokenResponse> refreshToken(QString refreshToken) const;
    // Asks the broker to revoke the grant of the account's stored session at
    // Zoom (the broker holds the client secret Zoom's revocation needs); the
    // session itself stays stored. Nothing is sent without a session.
    // Failures: AppError::authentication "Zoom token revocation failed: ...".
    QCoro::Task<void> revokeSession(QString account) const;
    QCoro::Task<ZoomUserResponse> fetchUser(QString accessToken) const;

    const ZoomOAuthSettings& settings() const;

    struct State;

private:
    std::shared_ptr<const State> m_state;
};

}  // namespace orvu
