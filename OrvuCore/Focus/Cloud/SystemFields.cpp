/*
 * Turns a record's system fields into a compact JSON archive and back. Writing assembles the text
 * by hand, with the JSON helper escaping keys and values; reading uses the general parser and
 * turns each decoding failure into nullopt, so both sides must agree on the four member names.
 */
#include "OrvuCore/Focus/Cloud/SystemFields.h"

#include <string>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Json/JsonPieces.h"
#include "OrvuFoundation/Text/Base64.h"

namespace orvu {

namespace {

void appendMember(std::string& out, const char* key, const QByteArray& utf8) {
    json::appendEncodedString(out, key);
    out.push_back(':');
    json::appendEncodedString(out, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

QByteArray SystemFields::archived() const {
    // Put together from pieces: the sync state archives one per record and
    // a fetch of many records archives them all.
    std::string out;
    // The four keys with their quotes, colons, commas and braces take exactly 64 characters, and
    // Base64 makes 4 characters of 3 bytes. Padding, escapes and non-ASCII names can exceed the
    // estimate; the string then grows by itself.
    out.reserve(static_cast<size_t>(64 + recordType.size() + recordName.size() + zoneName.size() +
                                    backendData.size() * 4 / 3));
    out.push_back('{');
    appendMember(out, "recordType", recordType.toUtf8());
    out.push_back(',');
    appendMember(out, "recordName", recordName.toUtf8());
    out.push_back(',');
    appendMember(out, "zoneName", zoneName.toUtf8());
    out.push_back(',');
    appendMember(out, "backendData", backendData.toBase64());
    out.push_back('}');
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::optional<SystemFields> SystemFields::fromArchive(const QByteArray& bytes) {
    const std::optional<json::Value> object = json::tryParse(bytes);
    if (!object || !object->is_object()) return std::nullopt;
    try {
        SystemFields fields;
        fields.recordType = json::requiredString(*object, "recordType");
        fields.recordName = json::requiredString(*object, "recordName");
        fields.zoneName = json::requiredString(*object, "zoneName");
        const std::optional<QByteArray> data =
            text::base64Decode(json::requiredString(*object, "backendData"));
        // Bad Base64 is reported by an empty optional, not by the exception caught below, so it
        // needs its own check.
        if (!data) return std::nullopt;
        fields.backendData = *data;
        return fields;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace orvu
