/*
 * Keeps a record's identity next to a list of typed values, and converts both to and from JSON.
 * The values sit in a vector searched from the front, which preserves their order; setValue keeps
 * each key unique, and reading JSON goes through it too. toJson and fromJson mirror each other, so
 * a member name or value type changed in one must change in the other.
 */
#include "OrvuCore/Focus/Cloud/CloudRecord.h"

#include <algorithm>

#include "OrvuFoundation/Text/Base64.h"

namespace orvu {

namespace {

// These paths only tell a decode error where it happened. The member lookups spell the names out
// themselves, so a rename has to touch both.
const QString kSystemFieldsPath = QStringLiteral("systemFields");
const QString kValuesPath = QStringLiteral("values");

}  // namespace

CloudRecord::CloudRecord(QString recordType, QString recordName, QString zoneName)
    : m_fields{std::move(recordType), std::move(recordName), std::move(zoneName), {}} {}

CloudRecord::CloudRecord(SystemFields fields) : m_fields(std::move(fields)) {}

std::optional<CloudRecord> CloudRecord::fromSystemFields(const QByteArray& archive) {
    std::optional<SystemFields> fields = SystemFields::fromArchive(archive);
    if (!fields) return std::nullopt;
    return CloudRecord(std::move(*fields));
}

// Overwriting keeps the key's position, while a key removed and set again moves to the end. Order
// matters for equality, as the vectors compare element by element: the same values written in a
// different order make unequal records.
void CloudRecord::setValue(const QString& key, Value value) {
    const auto existing =
        std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) { return entry.first == key; });
    if (existing != m_values.end())
        existing->second = std::move(value);
    else
        m_values.emplace_back(key, std::move(value));
}

void CloudRecord::removeValue(const QString& key) {
    std::erase_if(m_values, [&](const auto& entry) { return entry.first == key; });
}

// The pointer refers into the vector, so it must not be kept across a later setValue or
// removeValue, either of which can move or destroy the entry.
const CloudRecord::Value* CloudRecord::value(const QString& key) const {
    const auto found =
        std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) { return entry.first == key; });
    return found == m_values.end() ? nullptr : &found->second;
}

// A missing key and a value of another type both give nullopt, with no conversion between types;
// value() tells the two cases apart. The integer and text readers work the same way.
std::optional<Date> CloudRecord::date(const QString& key) const {
    const Value* found = value(key);
    if (const Date* date = found ? std::get_if<Date>(found) : nullptr) return *date;
    return std::nullopt;
}

std::optional<qint64> CloudRecord::integer(const QString& key) const {
    const Value* found = value(key);
    if (const qint64* number = found ? std::get_if<qint64>(found) : nullptr) return *number;
    return std::nullopt;
}

std::optional<QString> CloudRecord::text(const QString& key) const {
    const Value* found = value(key);
    if (const QString* text = found ? std::get_if<QString>(found) : nullptr) return *text;
    return std::nullopt;
}

json::Value CloudRecord::toJson() const {
    json::Value fields = json::Value::object();
    fields["recordType"] = json::fromString(m_fields.recordType);
    fields["recordName"] = json::fromString(m_fields.recordName);
    fields["zoneName"] = json::fromString(m_fields.zoneName);
    // The backend bytes are arbitrary and JSON strings hold text, hence Base64.
    fields["backendData"] = m_fields.backendData.toBase64().toStdString();

    json::Value values = json::Value::object();
    for (const auto& [key, value] : m_values) {
        // Each value is wrapped in an object with one member that names its type, because a date
        // and an integer are both plain numbers in JSON. An integer 1 becomes {"integer": 1},
        // which cannot be read back as a date.
        json::Value typed = json::Value::object();
        if (const Date* date = std::get_if<Date>(&value)) {
            typed["date"] = json::fromDate(*date);
        } else if (const qint64* number = std::get_if<qint64>(&value)) {
            typed["integer"] = *number;
        } else {
            // Only the text alternative is left here. If the variant gained a fourth type without
            // a branch of its own, std::get would throw std::bad_variant_access.
            typed["text"] = json::fromString(std::get<QString>(value));
        }
        values[key.toStdString()] = std::move(typed);
    }

    json::Value object = json::Value::object();
    object["systemFields"] = std::move(fields);
    object["values"] = std::move(values);
    return object;
}

// Any failure throws before the record is returned, so a caller never receives a partly filled
// one.
CloudRecord CloudRecord::fromJson(const json::Value& object) {
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    const json::Value& fields = json::requiredObject(object, "systemFields");
    SystemFields systemFields;
    systemFields.recordType = json::requiredString(fields, "recordType", kSystemFieldsPath);
    systemFields.recordName = json::requiredString(fields, "recordName", kSystemFieldsPath);
    systemFields.zoneName = json::requiredString(fields, "zoneName", kSystemFieldsPath);
    // Two different failures are possible: requiredString reports a missing or non-string member,
    // while text that does not decode comes back empty and is turned into an error below.
    const std::optional<QByteArray> data =
        text::base64Decode(json::requiredString(fields, "backendData", kSystemFieldsPath));
    if (!data)
        throw json::DecodeError(json::childPath(kSystemFieldsPath, "backendData"),
                                QStringLiteral("expected Base64 text"));
    systemFields.backendData = *data;

    CloudRecord record(std::move(systemFields));
    const json::Value& values = json::requiredObject(object, "values");
    for (const auto& [key, typed] : values.items()) {
        // Keys are the record's own value names; the path does not repeat
        // them, so no value name reaches an error message.
        if (!typed.is_object() || typed.size() != 1)
            throw json::DecodeError(kValuesPath, QStringLiteral("expected one typed value"));
        const QString name = QString::fromStdString(key);
        // The size check above leaves exactly one member, so the order of these tests cannot
        // change the result.
        if (typed.contains("date"))
            record.setValue(name, json::requiredDate(typed, "date", kValuesPath));
        else if (typed.contains("integer"))
            record.setValue(name, json::requiredInteger(typed, "integer", kValuesPath));
        else if (typed.contains("text"))
            record.setValue(name, json::requiredString(typed, "text", kValuesPath));
        else
            throw json::DecodeError(kValuesPath, QStringLiteral("expected a date, an integer or a text"));
    }
    return record;
}

}  // namespace orvu
