#include "OrvuCore/Focus/Cloud/FocusPendingChange.h"

namespace orvu {

namespace {

const char* kindName(FocusPendingChange::Kind kind) {
    switch (kind) {
        case FocusPendingChange::Kind::saveZone:
            return "saveZone";
        case FocusPendingChange::Kind::saveRecord:
            return "saveRecord";
        case FocusPendingChange::Kind::deleteRecord:
            return "deleteRecord";
    }
    return "saveZone";
}

}  // namespace

json::Value FocusPendingChange::toJson() const {
    json::Value object = json::Value::object();
    object["kind"] = kindName(kind);
    if (kind != Kind::saveZone) object["recordName"] = json::fromString(recordName);
    return object;
}

FocusPendingChange FocusPendingChange::fromJson(const json::Value& object, const QString& path) {
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    const QString kind = json::requiredString(object, "kind", path);
    if (kind == u"saveZone") return saveZone();
    const bool save = kind == u"saveRecord";
    if (!save && kind != u"deleteRecord")
        throw json::DecodeError(json::childPath(path, "kind"), QStringLiteral("unknown change"));
    QString name = json::requiredString(object, "recordName", path);
    if (name.isEmpty())
        throw json::DecodeError(json::childPath(path, "recordName"),
                                QStringLiteral("expected a record name"));
    return save ? saveRecord(std::move(name)) : deleteRecord(std::move(name));
}

}  // namespace orvu
