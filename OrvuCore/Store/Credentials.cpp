/*
 * Converts a token set to and from its JSON form. The arrival time is not written, so the caller
 * of decode supplies it, and the expiry instant is computed from what it passes.
 */
#include "OrvuCore/Store/Credentials.h"

#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

// Indexed by CodingKey, so the order must follow the enum: index 2 is both expiresIn and
// "expires_in". encode and decode spell the keys out themselves and need the same change if one is
// renamed.
constexpr const char* kKeys[] = {"access_token", "refresh_token", "expires_in", "token_type", "scope"};

json::Value parseObject(const QByteArray& text) {
    json::Value object = json::parse(text);
    // Refuses valid JSON of another kind, such as an array, before members are looked up.
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    return object;
}

}  // namespace

QString Credentials::codingKeyText(CodingKey key) {
    return QString::fromLatin1(kKeys[static_cast<int>(key)]);
}

std::optional<Credentials::CodingKey> Credentials::codingKey(const QString& text) {
    // The bound is the length of kKeys and must grow with it.
    for (int i = 0; i < 5; ++i)
        if (text == QLatin1String(kKeys[i])) return static_cast<CodingKey>(i);
    return std::nullopt;
}

Credentials::Credentials(QString accessToken, QString refreshToken, qint64 expiresIn, QString tokenType,
                         QString scope, Date receivedAt)
    : accessToken(std::move(accessToken)),
      refreshToken(std::move(refreshToken)),
      expiresIn(expiresIn),
      tokenType(std::move(tokenType)),
      scope(std::move(scope)),
      receivedAt(receivedAt) {}

QByteArray Credentials::encode() const {
    json::Value object = json::Value::object();
    object["access_token"] = json::fromString(accessToken);
    object["refresh_token"] = json::fromString(refreshToken);
    object["expires_in"] = expiresIn;
    object["token_type"] = json::fromString(tokenType);
    object["scope"] = json::fromString(scope);
    return json::encode(object);
}

Credentials Credentials::decode(const QByteArray& text, Date receivedAt) {
    const json::Value object = parseObject(text);
    // C++ leaves the evaluation order of these arguments open, so with several bad keys it is not
    // fixed which one the error reports.
    return Credentials(
        json::requiredString(object, "access_token"), json::requiredString(object, "refresh_token"),
        json::requiredInteger(object, "expires_in"), json::requiredString(object, "token_type"),
        json::requiredString(object, "scope"), receivedAt);
}

}  // namespace orvu
