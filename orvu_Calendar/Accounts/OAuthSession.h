#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The signed-in session of one Google account: the authorisation state that
// later refreshes its access token. Stored as JSON in the keyring (never
// anywhere else, never logged):
//   {"version":1,"refresh_token":..,"access_token":..,"expires_at":<seconds
//    since 2001>,"token_type":..,"scope":..,"needs_token_refresh":bool}
// "expires_at" is absent when the token's expiry is unknown.
struct OAuthSession {
    QString refreshToken;
    QString accessToken;
    std::optional<Date> accessTokenExpiresAt;
    QString tokenType = QStringLiteral("Bearer");
    QString scope;
    // Set when the next authorisation must refresh whatever the expiry says.
    bool needsTokenRefresh = false;

    QByteArray encode() const;
    // Throws KeychainSessionError(malformed) for anything but a session
    // record with a non-empty refresh token.
    static OAuthSession decode(const QByteArray& json);

    bool operator==(const OAuthSession&) const = default;
};

}  // namespace orvu
