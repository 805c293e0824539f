/*
 * Converts a session to and from its JSON record. encode() writes every field except an unknown
 * expiry, and decode() reads the same keys back through textMember() and its own type checks. Only
 * the refresh token is required; other members may be missing and then keep the struct's defaults.
 */
#include "orvu_Calendar/Accounts/OAuthSession.h"

#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"

namespace orvu {

namespace {

// A missing member and a null one both give an empty string, so callers cannot tell them apart; a
// value of another type makes the whole record malformed.
QString textMember(const json::Value& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string())
        throw KeychainSessionError(KeychainSessionError::Kind::malformed,
                                   QStringLiteral("\"%1\" is not text").arg(QLatin1String(key)));
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace

QByteArray OAuthSession::encode() const {
    json::Value object = json::Value::object();
    object["version"] = 1;
    object["refresh_token"] = refreshToken.toStdString();
    object["access_token"] = accessToken.toStdString();
    if (accessTokenExpiresAt) object["expires_at"] = accessTokenExpiresAt->secondsSinceReferenceDate();
    object["token_type"] = tokenType.toStdString();
    object["scope"] = scope.toStdString();
    object["needs_token_refresh"] = needsTokenRefresh;
    return json::encode(object);
}

OAuthSession OAuthSession::decode(const QByteArray& text) {
    const std::optional<json::Value> parsed = json::tryParse(text);
    if (!parsed || !parsed->is_object())
        throw KeychainSessionError(KeychainSessionError::Kind::malformed,
                                   QStringLiteral("not a JSON object"));
    const json::Value& object = *parsed;
    OAuthSession session;
    session.refreshToken = textMember(object, "refresh_token");
    // Missing, null and empty tokens all arrive here as an empty string, so one test covers the
    // three.
    if (session.refreshToken.isEmpty())
        throw KeychainSessionError(KeychainSessionError::Kind::malformed, QStringLiteral("no refresh token"));
    session.accessToken = textMember(object, "access_token");
    const auto expiry = object.find("expires_at");
    if (expiry != object.end() && !expiry->is_null()) {
        if (!expiry->is_number())
            throw KeychainSessionError(KeychainSessionError::Kind::malformed,
                                       QStringLiteral("\"expires_at\" is not a number"));
        session.accessTokenExpiresAt = Date(expiry->get<double>());
    }
    const QString tokenType = textMember(object, "token_type");
    // An empty value must not overwrite the default, so a session encoded with an empty token type
    // comes back as "Bearer".
    if (!tokenType.isEmpty()) session.tokenType = tokenType;
    session.scope = textMember(object, "scope");
    const auto needsRefresh = object.find("needs_token_refresh");
    // The type is tested before get<bool>(), so a value such as 1 or "true" counts as false and
    // does not reject the record.
    session.needsTokenRefresh =
        needsRefresh != object.end() && needsRefresh->is_boolean() && needsRefresh->get<bool>();
    return session;
}

}  // namespace orvu
