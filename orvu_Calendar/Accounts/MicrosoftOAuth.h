#pragma once

#include "orvu_Calendar/Accounts/MeetingProviderOAuth.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"

namespace orvu {

// The token endpoint's answer; decode() throws json::DecodeError without
// access_token, token_type or an integer expires_in.
struct MicrosoftTokenResponse {
    QString accessToken;
    QString tokenType;
    std::optional<QString> refreshToken;
    qint64 expiresIn = 0;
    std::optional<QString> scope;

    static MicrosoftTokenResponse decode(const QByteArray& body);
};

// Graph's current user; decode() throws json::DecodeError without "id".
struct MicrosoftUserResponse {
    QString id;
    std::optional<QString> displayName;
    std::optional<QString> mail;
    std::optional<QString> userPrincipalName;

    static MicrosoftUserResponse decode(const QByteArray& body);
};

// Runs a browser sign-in on the loopback redirect: binds the listener, asks
// `authorizationURL` for the page to open given the redirect address, and
// returns the callback address the browser brought back (or throws, for
// example AuthenticationFlowError::canceled).
using LoopbackWebAuthentication =
    std::function<QCoro::Task<QUrl>(std::function<QUrl(const QUrl& redirectURI)> authorizationURL)>;

// Connects a Microsoft work or school account ("organizations" authority) to
// a Google account as a public client: authorisation code with PKCE (S256)
// and a 256-bit state compared exactly, no client secret. The page is shown
// by the loopback browser sign-in, or, for an https redirect, in the browser
// with the result polled from the broker. Graph's current user names the
// account; the tenant is the access token's `tid` claim.
//
// Sessions live in the keyring; this object keeps only the refreshes in
// flight, at most one per account (Microsoft replaces its refresh token on
// every refresh). Failures are AppError::authentication with fixed
// messages; transport, decoding and cancellation errors pass through.
// Tokens, codes and verifiers are never logged. Main thread only; the
// object may go away while calls run.
class MicrosoftOAuth {
public:
    // The shared services (openInBrowser serves the hosted sign-in) and the
    // loopback sign-in.
    struct Services : MeetingOAuthServices {
        LoopbackWebAuthentication webAuthentication;
    };

    MicrosoftOAuth(MicrosoftOAuthSettings settings, Services services);

    // The whole sign-in; returns the account's display label and stores the
    // session (a failed save fails the connect; an earlier session stays).
    // Cancelling `cancellation` ends the wait for the broker of a hosted
    // sign-in with CancelledError (the loopback sign-in is cancelled through
    // its web authenticator).
    QCoro::Task<QString> connect(QString account, CancellationToken cancellation = {}) const;
    // The stored access token, refreshed first when it expires within 30 s.
    QCoro::Task<QString> validAccessToken(QString account) const;
    QCoro::Task<std::optional<MicrosoftSession>> loadSession(QString account) const;

    // The code of a callback address whose state equals `expectedState`.
    static QString authorizationCode(const QUrl& callback, const QString& expectedState,
                                     const QString& provider);
    // The `tid` claim of a JWT access token's payload (unverified); nullopt
    // when the token has no readable payload or no tid.
    static std::optional<QString> tenantID(const QString& accessToken);

    struct State;

private:
    std::shared_ptr<const State> m_state;
};

}  // namespace orvu
