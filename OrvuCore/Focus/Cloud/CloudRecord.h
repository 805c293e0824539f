#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "OrvuCore/Focus/Cloud/SystemFields.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One record as the focus sync exchanges it with a backend: its identity
// (type, name, zone), the backend's opaque bytes for it, and its values, each
// a date, a 64-bit integer or a text, kept in the order they were first
// written. A key without a value is absent. Every value is secret: a backend
// stores them only encrypted, and nothing here logs them. Plain data: may be
// passed between threads.
//
//   CloudRecord record(FocusCloud::kPresenceType, name, FocusCloud::kZoneName);
//   record.setValue(QStringLiteral("isActive"), qint64{1});
//   std::optional<qint64> active = record.integer(QStringLiteral("isActive"));
class CloudRecord {
public:
    using Value = std::variant<Date, qint64, QString>;
    using Values = std::vector<std::pair<QString, Value>>;

    CloudRecord(QString recordType, QString recordName, QString zoneName);
    // A record with the archived identity and backend bytes and no values.
    explicit CloudRecord(SystemFields fields);

    const QString& recordType() const { return m_fields.recordType; }
    const QString& recordName() const { return m_fields.recordName; }
    const QString& zoneName() const { return m_fields.zoneName; }
    const QByteArray& backendData() const { return m_fields.backendData; }
    // Set by a backend when it confirms a save or hands out a fetched record.
    void setBackendData(QByteArray data) { m_fields.backendData = std::move(data); }

    // The identity and backend bytes, without values.
    const SystemFields& systemFields() const { return m_fields; }
    QByteArray encodedSystemFields() const { return m_fields.archived(); }
    // A record carrying only the archived fields, or nullopt for bytes that
    // are not an archive (the caller then builds a fresh record).
    static std::optional<CloudRecord> fromSystemFields(const QByteArray& archive);

    // Writes the value in place of an earlier one of the key, or after the
    // values already written.
    void setValue(const QString& key, Value value);
    // Removes the key's value, if any.
    void removeValue(const QString& key);
    const Value* value(const QString& key) const;
    // The value when present and of that type; nullopt otherwise.
    std::optional<Date> date(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    const Values& values() const { return m_values; }

    // The form a backend stores or carries: {"systemFields": {…the archive's
    // members…}, "values": {key: {"date": seconds since 2001} | {"integer": n}
    // | {"text": "…"}, …}} with the values in their order. json::encode()
    // of it throws json::EncodeError for a date that is not finite.
    json::Value toJson() const;
    // Throws json::DecodeError on a missing member, a wrong type, backend
    // bytes that are not Base64, or a value that does not hold exactly one of
    // "date", "integer" and "text".
    static CloudRecord fromJson(const json::Value& object);

    bool operator==(const CloudRecord&) const = default;

private:
    SystemFields m_fields;
    Values m_values;
};

}  // namespace orvu
