#pragma once

#include "OrvuFoundation/Time/Date.h"

#include <nlohmann/json.hpp>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace orvu::json {

// Objects keep their keys in insertion (declaration) order.
using Value = nlohmann::ordered_json;

// A value that is missing, null or of the wrong type where the reader needs
// it, or text that is not JSON. `path` names where ("items[3].start.dateTime").
class DecodeError : public std::exception {
public:
    DecodeError(QString path, QString reason);
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_reason;
    QByteArray m_what;
};

// Parses UTF-8 JSON text; throws DecodeError on malformed text.
Value parse(const QByteArray& utf8);
std::optional<Value> tryParse(const QByteArray& utf8);

// The platform encoder's conventions: compact, "/" written as "\/", keys in
// the Value's own order, integers as integers and doubles in the shortest form
// that reads back to the same double (1.5, 0.1, 1e+100 as "1e+100").
QByteArray encode(const Value& value);
// Same, with object keys sorted by their UTF-8 bytes at every level.
QByteArray encodeSortedKeys(const Value& value);

// Strict readers over an object. For each: the key missing or null gives
// nullopt (optional*) or DecodeError (required*); a wrong type is always a
// DecodeError. Integers accept 12 and 12.0 but never 12.5 or "12"; doubles
// accept any number; flags accept only true/false.
std::optional<QString> optionalString(const Value& object, const char* key, const QString& path = {});
std::optional<qint64> optionalInteger(const Value& object, const char* key, const QString& path = {});
std::optional<double> optionalDouble(const Value& object, const char* key, const QString& path = {});
std::optional<bool> optionalBool(const Value& object, const char* key, const QString& path = {});
QString requiredString(const Value& object, const char* key, const QString& path = {});
qint64 requiredInteger(const Value& object, const char* key, const QString& path = {});
double requiredDouble(const Value& object, const char* key, const QString& path = {});
bool requiredBool(const Value& object, const char* key, const QString& path = {});

// Lenient readers: a wrong type reads as nullopt instead of throwing.
std::optional<QString> lenientString(const Value& object, const char* key);
std::optional<qint64> lenientInteger(const Value& object, const char* key);
std::optional<bool> lenientBool(const Value& object, const char* key);

// Writes `value` under `key` only when it is present.
template <typename T>
void putIfPresent(Value& object, const char* key, const std::optional<T>& value);
void putIfPresent(Value& object, const char* key, const std::optional<QString>& value);

// QString <-> Value text.
Value fromString(const QString& text);
QString toQString(const Value& stringValue);  // DecodeError unless a string

// Dates as seconds since 2001-01-01 (the platform's default date coding).
Value fromDate(Date date);
std::optional<Date> optionalDate(const Value& object, const char* key, const QString& path = {});

}  // namespace orvu::json

#include "OrvuFoundation/Json/JsonImpl.h"
