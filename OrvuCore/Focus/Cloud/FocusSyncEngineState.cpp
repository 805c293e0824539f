#include "OrvuCore/Focus/Cloud/FocusSyncEngineState.h"

#include "OrvuFoundation/Text/Base64.h"

namespace orvu {

json::Value FocusSyncEngineState::toJson() const {
    json::Value object = json::Value::object();
    if (changeToken) object["changeToken"] = changeToken->toBase64().toStdString();
    json::Value changes = json::Value::array();
    for (const FocusPendingChange& change : pendingChanges) changes.push_back(change.toJson());
    object["pendingChanges"] = std::move(changes);
    return object;
}

FocusSyncEngineState FocusSyncEngineState::fromJson(const json::Value& object, const QString& path) {
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    FocusSyncEngineState state;
    if (const std::optional<QString> token = json::optionalString(object, "changeToken", path)) {
        state.changeToken = text::base64Decode(*token);
        if (!state.changeToken)
            throw json::DecodeError(json::childPath(path, "changeToken"),
                                    QStringLiteral("expected Base64 text"));
    }
    const QString changesPath = json::childPath(path, "pendingChanges");
    const json::Value& changes = json::requiredArray(object, "pendingChanges", path);
    state.pendingChanges.reserve(changes.size());
    for (size_t i = 0; i < changes.size(); ++i)
        state.pendingChanges.push_back(FocusPendingChange::fromJson(
            changes[i], json::indexPath(changesPath, static_cast<qsizetype>(i))));
    return state;
}

}  // namespace orvu
