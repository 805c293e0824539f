#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QUrl>

#include "OrvuFoundation/Json/Json.h"
#include "orvu_Calendar/Accounts/ServerMessageText.h"

namespace orvu::meetingsession {

namespace {

// The fields every provider's session has.
template <class Session>
json::Value commonFields(const Session& session) {
    json::Value object = json::Value::object();
    object["accessToken"] = json::fromString(session.accessToken);
    object["refreshToken"] = json::fromString(session.refreshToken);
    object["tokenType"] = json::fromString(session.tokenType);
    object["expiresAt"] = json::fromDate(session.expiresAt);
    json::putIfPresent(object, "scope", session.scope);
    return object;
}

// Strict reads: a present key of the wrong type, or a missing required one,
// makes the record unreadable. `readOwn` reads the provider's own fields and
// throws json::DecodeError like the common ones.
template <class Session, class ReadOwn>
std::optional<Session> decodeSession(const QByteArray& text, ReadOwn readOwn) {
    const std::optional<json::Value> object = json::tryParse(text);
    if (!object || !object->is_object()) return std::nullopt;
    try {
        Session session;
        session.accessToken = json::requiredString(*object, "accessToken");
        session.refreshToken = json::requiredString(*object, "refreshToken");
        session.tokenType = json::requiredString(*object, "tokenType");
        session.expiresAt = json::requiredDate(*object, "expiresAt");
        session.scope = json::optionalString(*object, "scope");
        readOwn(*object, session);
        return session;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

QString zoomSessionKey(const QString& account) {
    return QLatin1String(kZoomKeyPrefix) + account;
}

QString microsoftSessionKey(const QString& account) {
    return QLatin1String(kMicrosoftKeyPrefix) + account;
}

QByteArray encode(const ZoomSession& session) {
    json::Value object = commonFields(session);
    object["zoomUserID"] = json::fromString(session.zoomUserID);
    json::putIfPresent(object, "zoomEmail", session.zoomEmail);
    return json::encode(object);
}

QByteArray encode(const MicrosoftSession& session) {
    json::Value object = commonFields(session);
    object["userID"] = json::fromString(session.userID);
    json::putIfPresent(object, "email", session.email);
    json::putIfPresent(object, "tenantID", session.tenantID);
    return json::encode(object);
}

std::optional<ZoomSession> decodeZoomSession(const QByteArray& text) {
    return decodeSession<ZoomSession>(text, [](const json::Value& object, ZoomSession& session) {
        session.zoomUserID = json::requiredString(object, "zoomUserID");
        session.zoomEmail = json::optionalString(object, "zoomEmail");
    });
}

std::optional<MicrosoftSession> decodeMicrosoftSession(const QByteArray& text) {
    return decodeSession<MicrosoftSession>(text, [](const json::Value& object, MicrosoftSession& session) {
        session.userID = json::requiredString(object, "userID");
        session.email = json::optionalString(object, "email");
        session.tenantID = json::optionalString(object, "tenantID");
    });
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
