#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The token set of an OAuth 2.0 sign-in, coded as the standard token response
// ("access_token", "refresh_token", "expires_in", "token_type", "scope").
// `expiresAt` is fixed when the value is made: the moment the token arrived
// plus `expiresIn`, so reading it later gives the same instant.
class Credentials {
public:
    enum class CodingKey { accessToken, refreshToken, expiresIn, tokenType, scope };
    static QString codingKeyText(CodingKey key);
    // Exact, case-sensitive match of a JSON key; there is no integer form.
    static std::optional<CodingKey> codingKey(const QString& text);

    Credentials(QString accessToken, QString refreshToken, qint64 expiresIn, QString tokenType, QString scope,
                Date receivedAt);

    QString accessToken;
    QString refreshToken;
    qint64 expiresIn = 0;  // seconds, counted from receivedAt
    QString tokenType;
    QString scope;
    Date receivedAt;

    Date expiresAt() const { return receivedAt.addingSeconds(static_cast<double>(expiresIn)); }

    // The five keys in field order; nothing else (the arrival time stays local).
    QByteArray encode() const;
    // Every key required with its JSON type ("expires_in" a number readable as
    // a 64-bit integer); unknown keys ignored. Throws json::DecodeError.
    static Credentials decode(const QByteArray& json, Date receivedAt);
};

}  // namespace orvu
