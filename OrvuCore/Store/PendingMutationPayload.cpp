#include "OrvuCore/Store/PendingMutationPayload.h"

#include <algorithm>
#include <iterator>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

void requireExactText(const char* member, const std::optional<QString>& text) {
    if (text && !text->isValidUtf16())
        throw json::EncodeError(QStringLiteral("%1 is not valid UTF-16").arg(QLatin1String(member)));
}

// Reads the text as encodedJsonText() writes it for plain values: no
// whitespace, "version" first as a plain non-negative integer, then known
// members once each, every text printable ASCII without escapes. Nothing
// when the text is anything else: the general reader takes it then, and
// for every text read here it gives the same payload.
class PlainPayloadReader {
public:
    explicit PlainPayloadReader(QStringView text) : m_text(text) {}

    std::optional<PendingMutationPayload> read() {
        PendingMutationPayload payload;
        if (!take(u'{') || !takeKey(u"version") || !readVersion(payload.version)) return std::nullopt;
        std::optional<QString>* members[] = {&payload.sendUpdates,         &payload.responseStatus,
                                             &payload.responseEmail,       &payload.remoteEventID,
                                             &payload.targetCalendarRowID, &payload.organizerCalendarID,
                                             &payload.splitMasterEventID,  &payload.splitStart,
                                             &payload.trimSeriesEventID,   &payload.trimFrom};
        static constexpr QStringView kMembers[] = {u"sendUpdates",         u"responseStatus",
                                                   u"responseEmail",       u"remoteEventID",
                                                   u"targetCalendarRowID", u"organizerCalendarID",
                                                   u"splitMasterEventID",  u"splitStart",
                                                   u"trimSeriesEventID",   u"trimFrom"};
        while (take(u',')) {
            QStringView key;
            if (!readText(key) || !take(u':')) return std::nullopt;
            if (key == u"privateProperties") {
                if (payload.privateProperties || !readProperties(payload.privateProperties))
                    return std::nullopt;
                continue;
            }
            const auto known = std::find(std::begin(kMembers), std::end(kMembers), key);
            if (known == std::end(kMembers)) return std::nullopt;
            std::optional<QString>& member = *members[known - std::begin(kMembers)];
            QStringView value;
            if (member || !readText(value)) return std::nullopt;
            member = value.toString();
        }
        if (!take(u'}') || m_at != m_text.size()) return std::nullopt;
        return payload;
    }

private:
    bool take(char16_t c) {
        if (m_at >= m_text.size() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }
    bool takeKey(QStringView key) {
        QStringView text;
        return readText(text) && text == key && take(u':');
    }
    // A quoted text of printable ASCII other than quotes and backslashes.
    bool readText(QStringView& text) {
        if (!take(u'"')) return false;
        const qsizetype from = m_at;
        while (m_at < m_text.size()) {
            const char16_t c = m_text[m_at].unicode();
            if (c == u'"') {
                text = m_text.sliced(from, m_at - from);
                ++m_at;
                return true;
            }
            if (c < 0x20 || c > 0x7e || c == u'\\') return false;
            ++m_at;
        }
        return false;
    }
    // 0, or up to 18 digits without a leading zero.
    bool readVersion(qint64& version) {
        const qsizetype from = m_at;
        qint64 value = 0;
        while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            if (m_at - from == 18) return false;
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++m_at;
        }
        const qsizetype digits = m_at - from;
        if (digits == 0 || (digits > 1 && m_text[from] == u'0')) return false;
        version = value;
        return true;
    }
    bool readProperties(std::optional<QMap<QString, QString>>& properties) {
        if (!take(u'{')) return false;
        QMap<QString, QString> map;
        if (!take(u'}')) {
            do {
                QStringView key, value;
                if (!readText(key) || !take(u':') || !readText(value)) return false;
                const QString name = key.toString();
                if (map.contains(name)) return false;
                map.insert(name, value.toString());
            } while (take(u','));
            if (!take(u'}')) return false;
        }
        properties = std::move(map);
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

}  // namespace

QString PendingMutationPayload::encodedJsonText() const {
    requireExactText("sendUpdates", sendUpdates);
    requireExactText("responseStatus", responseStatus);
    requireExactText("responseEmail", responseEmail);
    requireExactText("remoteEventID", remoteEventID);
    requireExactText("targetCalendarRowID", targetCalendarRowID);
    requireExactText("organizerCalendarID", organizerCalendarID);
    requireExactText("splitMasterEventID", splitMasterEventID);
    requireExactText("splitStart", splitStart);
    requireExactText("trimSeriesEventID", trimSeriesEventID);
    requireExactText("trimFrom", trimFrom);
    if (privateProperties) {
        for (auto it = privateProperties->cbegin(); it != privateProperties->cend(); ++it) {
            requireExactText("privateProperties", it.key());
            requireExactText("privateProperties", it.value());
        }
    }
    json::Value object = json::Value::object();
    object["version"] = version;
    json::putIfPresent(object, "sendUpdates", sendUpdates);
    json::putIfPresent(object, "responseStatus", responseStatus);
    json::putIfPresent(object, "responseEmail", responseEmail);
    json::putIfPresent(object, "remoteEventID", remoteEventID);
    json::putIfPresent(object, "targetCalendarRowID", targetCalendarRowID);
    if (privateProperties) {
        json::Value properties = json::Value::object();
        for (auto it = privateProperties->cbegin(); it != privateProperties->cend(); ++it)
            properties[it.key().toStdString()] = json::fromString(it.value());
        object["privateProperties"] = std::move(properties);
    }
    json::putIfPresent(object, "organizerCalendarID", organizerCalendarID);
    json::putIfPresent(object, "splitMasterEventID", splitMasterEventID);
    json::putIfPresent(object, "splitStart", splitStart);
    json::putIfPresent(object, "trimSeriesEventID", trimSeriesEventID);
    json::putIfPresent(object, "trimFrom", trimFrom);
    return QString::fromUtf8(json::encode(object));
}

QString PendingMutationPayload::jsonText() const {
    try {
        return encodedJsonText();
    } catch (const std::exception&) {
        return QStringLiteral("{}");
    }
}

PendingMutationPayload PendingMutationPayload::fromJsonText(const QString& text) {
    if (auto plain = PlainPayloadReader(text).read()) return std::move(*plain);
    const std::optional<json::Value> object = json::tryParse(text.toUtf8());
    if (!object || !object->is_object()) return {};
    try {
        PendingMutationPayload payload;
        payload.version = json::requiredInteger(*object, "version");
        payload.sendUpdates = json::optionalString(*object, "sendUpdates");
        payload.responseStatus = json::optionalString(*object, "responseStatus");
        payload.responseEmail = json::optionalString(*object, "responseEmail");
        payload.remoteEventID = json::optionalString(*object, "remoteEventID");
        payload.targetCalendarRowID = json::optionalString(*object, "targetCalendarRowID");
        const auto properties = object->find("privateProperties");
        if (properties != object->end() && !properties->is_null()) {
            if (!properties->is_object()) return {};
            QMap<QString, QString> map;
            for (auto it = properties->begin(); it != properties->end(); ++it) {
                if (!it.value().is_string()) return {};
                map.insert(QString::fromStdString(it.key()), json::toQString(it.value()));
            }
            payload.privateProperties = std::move(map);
        }
        payload.organizerCalendarID = json::optionalString(*object, "organizerCalendarID");
        payload.splitMasterEventID = json::optionalString(*object, "splitMasterEventID");
        payload.splitStart = json::optionalString(*object, "splitStart");
        payload.trimSeriesEventID = json::optionalString(*object, "trimSeriesEventID");
        payload.trimFrom = json::optionalString(*object, "trimFrom");
        return payload;
    } catch (const json::DecodeError&) {
        return {};
    }
}

}  // namespace orvu
