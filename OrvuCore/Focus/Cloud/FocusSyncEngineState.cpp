/*
 * Converts the engine's saved state to JSON and back, and derives the account fingerprint it
 * carries. Writing checks nothing, while reading validates the members it takes, so the caller
 * gets a whole state or an exception, never a partial one. The path passed down through the reads
 * locates the offending member in the error.
 */
#include "OrvuCore/Focus/Cloud/FocusSyncEngineState.h"

#include "OrvuFoundation/Text/Base64.h"
#include "OrvuFoundation/Text/Hashing.h"

namespace orvu {

namespace {

// Part of the hashed input: with another prefix the same id gives another fingerprint, and those
// already stored would stop matching.
constexpr char kAccountPrefix[] = "app.quillet.orvu.focus.account.v1:";

// Upper-case digits are refused because fingerprints compare as text, where "AB" and "ab" would
// differ.
bool isFingerprint(const QString& text) {
    if (text.size() != 64) return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

}  // namespace

QString FocusSyncEngineState::accountFingerprint(const QString& accountID) {
    return text::sha256Hex(QString::fromLatin1(kAccountPrefix) + accountID);
}

json::Value FocusSyncEngineState::toJson() const {
    json::Value object = json::Value::object();
    if (changeToken) object["changeToken"] = changeToken->toBase64().toStdString();
    // Written even when empty, as [], because fromJson() requires the member.
    json::Value changes = json::Value::array();
    for (const FocusPendingChange& change : pendingChanges) changes.push_back(change.toJson());
    object["pendingChanges"] = std::move(changes);
    if (account) object["account"] = json::fromString(*account);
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
    // File order is kept, since it is the sending order; one bad change fails the whole read.
    for (size_t i = 0; i < changes.size(); ++i)
        state.pendingChanges.push_back(FocusPendingChange::fromJson(
            changes[i], json::indexPath(changesPath, static_cast<qsizetype>(i))));
    state.account = json::optionalString(object, "account", path);
    if (state.account && !isFingerprint(*state.account))
        throw json::DecodeError(json::childPath(path, "account"),
                                QStringLiteral("expected 64 lower-case hexadecimal digits"));
    return state;
}

}  // namespace orvu
