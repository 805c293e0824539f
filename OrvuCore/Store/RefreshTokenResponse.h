#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The token set of an access-token refresh ("access_token", "expires_in",
// "token_type", "scope"); a "refresh_token" in the answer is ignored.
// `expiresAt` is fixed when the value is made, as for Credentials.
class RefreshTokenResponse {
public:
    enum class CodingKey { accessToken, expiresIn, tokenType, scope };
    static QString codingKeyText(CodingKey key);
    static std::optional<CodingKey> codingKey(const QString& text);

    RefreshTokenResponse(QString accessToken, qint64 expiresIn, QString tokenType, QString scope,
                         Date receivedAt);

    QString accessToken;
    qint64 expiresIn = 0;
    QString tokenType;
    QString scope;
    Date receivedAt;

    Date expiresAt() const { return receivedAt.addingSeconds(static_cast<double>(expiresIn)); }

    QByteArray encode() const;
    // Throws json::DecodeError on a missing key or a wrong type.
    static RefreshTokenResponse decode(const QByteArray& json, Date receivedAt);
};

}  // namespace orvu
