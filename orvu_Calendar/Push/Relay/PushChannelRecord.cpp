/*
 * Turns lists of channel records into JSON text and back, and makes random channel tokens.
 * encodeList and decodeList have to agree on the key names and on which key may be missing, so a
 * change to one needs the same change in the other.
 */
#include "orvu_Calendar/Push/Relay/PushChannelRecord.h"

#include <QtCore/QRandomGenerator>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

QByteArray PushChannelRecord::encodeList(const QList<PushChannelRecord>& records) {
    json::Value array = json::Value::array();
    for (const PushChannelRecord& record : records) {
        json::Value object = json::Value::object();
        object["channelId"] = record.channelId.toStdString();
        object["accountEmail"] = record.accountEmail.toStdString();
        object["calendarId"] = record.calendarId.toStdString();
        object["resourceId"] = record.resourceId.toStdString();
        object["expirationMs"] = record.expirationMs;
        // Left out when unset; decodeList reads a missing key back as unset, so the three states
        // true, false and unset survive a round trip.
        if (record.perChannelToken) object["perChannelToken"] = *record.perChannelToken;
        array.push_back(std::move(object));
    }
    return json::encode(array);
}

std::optional<QList<PushChannelRecord>> PushChannelRecord::decodeList(const QByteArray& text) {
    const std::optional<json::Value> parsed = json::tryParse(text);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    QList<PushChannelRecord> records;
    records.reserve(qsizetype(parsed->size()));
    const auto requiredText = [](const json::Value& object, const char* key) -> std::optional<QString> {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string()) return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    for (const json::Value& object : *parsed) {
        if (!object.is_object()) return std::nullopt;
        PushChannelRecord record;
        const auto channelId = requiredText(object, "channelId");
        const auto account = requiredText(object, "accountEmail");
        const auto calendarId = requiredText(object, "calendarId");
        const auto resourceId = requiredText(object, "resourceId");
        const auto expiration = object.find("expirationMs");
        // The expiry must be a JSON integer; a value such as 1.5 or a quoted number fails the
        // list.
        if (!channelId || !account || !calendarId || !resourceId || expiration == object.end() ||
            !expiration->is_number_integer())
            return std::nullopt;
        record.channelId = *channelId;
        record.accountEmail = *account;
        record.calendarId = *calendarId;
        record.resourceId = *resourceId;
        // Checked before the signed read below: 9223372036854775808, one above INT64_MAX, would
        // otherwise come out as a negative expiry.
        if (expiration->is_number_unsigned() && expiration->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return std::nullopt;
        record.expirationMs = expiration->get<std::int64_t>();
        const auto flag = object.find("perChannelToken");
        if (flag != object.end() && !flag->is_null()) {
            if (!flag->is_boolean()) return std::nullopt;
            record.perChannelToken = flag->get<bool>();
        }
        records.append(std::move(record));
    }
    return records;
}

QString makeChannelToken() {
    // Left uninitialized because the loop below overwrites every byte.
    QByteArray bytes(32, Qt::Uninitialized);
    for (char& byte : bytes) byte = char(QRandomGenerator::system()->bounded(256));
    // Ten groups of 3 bytes give 40 characters and the 2 bytes left over give 3 more, hence 43
    // without padding.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace orvu
