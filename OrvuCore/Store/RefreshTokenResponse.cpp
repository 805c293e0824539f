#include "OrvuCore/Store/RefreshTokenResponse.h"

#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

constexpr const char* kKeys[] = {"access_token", "expires_in", "token_type", "scope"};

}  // namespace

QString RefreshTokenResponse::codingKeyText(CodingKey key) {
    return QString::fromLatin1(kKeys[static_cast<int>(key)]);
}

std::optional<RefreshTokenResponse::CodingKey> RefreshTokenResponse::codingKey(const QString& text) {
    for (int i = 0; i < 4; ++i)
        if (text == QLatin1String(kKeys[i])) return static_cast<CodingKey>(i);
    return std::nullopt;
}

RefreshTokenResponse::RefreshTokenResponse(QString accessToken, qint64 expiresIn, QString tokenType,
                                           QString scope, Date receivedAt)
    : accessToken(std::move(accessToken)),
      expiresIn(expiresIn),
      tokenType(std::move(tokenType)),
      scope(std::move(scope)),
      receivedAt(receivedAt) {}

QByteArray RefreshTokenResponse::encode() const {
    json::Value object = json::Value::object();
    object["access_token"] = json::fromString(accessToken);
    object["expires_in"] = expiresIn;
    object["token_type"] = json::fromString(tokenType);
    object["scope"] = json::fromString(scope);
    return json::encode(object);
}

RefreshTokenResponse RefreshTokenResponse::decode(const QByteArray& text, Date receivedAt) {
    const json::Value object = json::parse(text);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    return RefreshTokenResponse(
        json::requiredString(object, "access_token"), json::requiredInteger(object, "expires_in"),
        json::requiredString(object, "token_type"), json::requiredString(object, "scope"), receivedAt);
}

}  // namespace orvu
