#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QUrl>

#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/ServerMessageText.h"

namespace orvu::meetingsession {

namespace {

json::Value commonFields(const QString& accessToken, const QString& refreshToken, const QString& tokenType,
                         Date expiresAt, const std::optional<QString>& scope) {
    json::Value object = json::Value::object();
    object["accessToken"] = json::fromString(accessToken);
    object["refreshToken"] = json::fromString(refreshToken);
    object["tokenType"] = json::fromString(tokenType);
    object["expiresAt"] = json::fromDate(expiresAt);
    json::putIfPresent(object, "scope", scope);
    return object;
}

// Strict reads: a present key of the wrong type makes the record unreadable.
std::optional<json::Value> parseObject(const QByteArray& text) {
    std::optional<json::Value> value = json::tryParse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

}  // namespace

QString zoomSessionKey(const QString& account) {
    return QLatin1String(kZoomKeyPrefix) + account;
}

QString microsoftSessionKey(const QString& account) {
    return QLatin1String(kMicrosoftKeyPrefix) + account;
}

QByteArray encode(const ZoomSession& session) {
    json::Value object = commonFields(session.accessToken, session.refreshToken, session.tokenType,
                                      session.expiresAt, session.scope);
    object["zoomUserID"] = json::fromString(session.zoomUserID);
    json::putIfPresent(object, "zoomEmail", session.zoomEmail);
    return json::encode(object);
}

QByteArray encode(const MicrosoftSession& session) {
    json::Value object = commonFields(session.accessToken, session.refreshToken, session.tokenType,
                                      session.expiresAt, session.scope);
    object["userID"] = json::fromString(session.userID);
    json::putIfPresent(object, "email", session.email);
    json::putIfPresent(object, "tenantID", session.tenantID);
    return json::encode(object);
}

std::optional<ZoomSession> decodeZoomSession(const QByteArray& text) {
    const std::optional<json::Value> object = parseObject(text);
    if (!object) return std::nullopt;
    try {
        ZoomSession session;
        session.accessToken = json::requiredString(*object, "accessToken");
        session.refreshToken = json::requiredString(*object, "refreshToken");
        session.tokenType = json::requiredString(*object, "tokenType");
        session.expiresAt = json::requiredDate(*object, "expiresAt");
        session.scope = json::optionalString(*object, "scope");
        session.zoomUserID = json::requiredString(*object, "zoomUserID");
        session.zoomEmail = json::optionalString(*object, "zoomEmail");
        return session;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

std::optional<MicrosoftSession> decodeMicrosoftSession(const QByteArray& text) {
    const std::optional<json::Value> object = parseObject(text);
    if (!object) return std::nullopt;
    try {
        MicrosoftSession session;
        session.accessToken = json::requiredString(*object, "accessToken");
        session.refreshToken = json::requiredString(*object, "refreshToken");
        session.tokenType = json::requiredString(*object, "tokenType");
        session.expiresAt = json::requiredDate(*object, "expiresAt");
        session.scope = json::optionalString(*object, "scope");
        session.userID = json::requiredString(*object, "userID");
        session.email = json::optionalString(*object, "email");
        session.tenantID = json::optionalString(*object, "tenantID");
        return session;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

QString formEncoded(const QList<QPair<QString, QString>>& fields) {
    QStringList pairs;
    pairs.reserve(fields.size());
    for (const auto& [name, value] : fields)
        pairs.append(
            QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
    return pairs.join(QLatin1Char('&'));
}

std::optional<QString> serverText(const QByteArray& body, const QStringList& secrets) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    if (decoder.hasError()) return std::nullopt;
    return serverMessageText(body, secrets);
}

QString boundedServerText(const QString& text) {
    return serverMessageText(text.toUtf8());
}

}  // namespace orvu::meetingsession
