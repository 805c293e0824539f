#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The stored Zoom session of one Google account: the tokens the broker
// issued and the Zoom user they belong to. Kept as compact JSON in the
// keyring under zoomSessionKey(account); never logged.
struct ZoomSession {
    QString accessToken;
    QString refreshToken;
    QString tokenType;  // "Bearer" when the token answer named none
    Date expiresAt;     // answer time plus expires_in
    std::optional<QString> scope;
    QString zoomUserID;
    std::optional<QString> zoomEmail;

    bool operator==(const ZoomSession&) const = default;
};

// The stored Microsoft work or school session of one Google account; kept
// like the Zoom session under microsoftSessionKey(account).
struct MicrosoftSession {
    QString accessToken;
    QString refreshToken;
    QString tokenType;
    Date expiresAt;
    std::optional<QString> scope;
    QString userID;                   // Graph user id
    std::optional<QString> email;     // Graph mail, else userPrincipalName
    std::optional<QString> tenantID;  // tid claim of the access token

    bool operator==(const MicrosoftSession&) const = default;
};

namespace meetingsession {

inline constexpr const char* kZoomKeyPrefix = "com.kestrowan.orvu.zoom.oauth.";
inline constexpr const char* kMicrosoftKeyPrefix = "com.kestrowan.orvu.microsoft.oauth.";

// Keyring item names: the prefix followed by the Google account key exactly
// as given.
QString zoomSessionKey(const QString& account);
QString microsoftSessionKey(const QString& account);

// Compact JSON with one key per field, absent optionals left out and
// expiresAt as seconds since 2001-01-01. Throws json::EncodeError for a
// non-finite expiry.
QByteArray encode(const ZoomSession& session);
QByteArray encode(const MicrosoftSession& session);
// nullopt for text that is not JSON, lacks a required key or holds a value
// of the wrong type: such an item counts as no session.
std::optional<ZoomSession> decodeZoomSession(const QByteArray& json);
std::optional<MicrosoftSession> decodeMicrosoftSession(const QByteArray& json);

// "name=value" pairs joined by "&", every byte of the UTF-8 names and values
// percent-encoded except letters, digits and "-._~": a query or an
// application/x-www-form-urlencoded body.
QString formEncoded(const QList<QPair<QString, QString>>& fields);

// A server's answer body made fit for an error message (serverMessageText:
// control characters become spaces, `secrets` are redacted, at most 300
// characters); nullopt when the body is not valid UTF-8.
std::optional<QString> serverText(const QByteArray& body, const QStringList& secrets = {});
// The same for a text taken from a decoded answer.
QString boundedServerText(const QString& text);

}  // namespace meetingsession
}  // namespace orvu
