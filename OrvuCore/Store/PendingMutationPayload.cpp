#include "OrvuCore/Store/PendingMutationPayload.h"

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

void requireExactText(const char* member, const std::optional<QString>& text) {
    if (text && !text->isValidUtf16())
        throw json::EncodeError(QStringLiteral("%1 is not valid UTF-16").arg(QLatin1String(member)));
}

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
