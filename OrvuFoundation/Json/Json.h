#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuFoundation/Json/JsonEventReader.h"
#include "OrvuFoundation/Time/Date.h"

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

// A value that has no JSON text: a non-finite double (NaN, infinity), binary
// data or a discarded value. Nothing is written when it is thrown.
class EncodeError : public std::exception {
public:
    explicit EncodeError(QString reason);
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_reason;
    QByteArray m_what;
};

// Parses UTF-8 JSON text (one value, white space around it allowed); throws
// DecodeError with the line and column on malformed text, invalid UTF-8,
// trailing text or nesting deeper than kMaxNestingDepth. Duplicate keys keep
// the last value.
Value parse(const QByteArray& utf8);
// Same, nullopt instead of an error.
std::optional<Value> tryParse(const QByteArray& utf8);

// The platform encoder's conventions: compact (no white space), keys in the
// Value's own order, "/" written as "\/", '"' and '\' escaped, control
// characters as \b \f \n \r \t or \u00xx, other characters as UTF-8;
// integers as integers; doubles in the shortest form that reads back to the
// same double, with no ".0" on integral values (12.0 -> "12", 0.1 -> "0.1",
// -0.0 -> "-0"), decimal from 1e-4 up to 2^54 and exponential outside
// ("1e-05", "1.5e+20", "5e-324"). Throws EncodeError (see above).
QByteArray encode(const Value& value);
// Same, with object keys sorted by their UTF-8 bytes at every level.
QByteArray encodeSortedKeys(const Value& value);
// The choices of encode(Value, EncodeOptions); the defaults are encode()'s.
struct EncodeOptions {
    bool sortedKeys = false;    // object keys sorted by their UTF-8 bytes at every level
    bool escapeSlashes = true;  // "/" as "\/"; false writes it plain
};
QByteArray encode(const Value& value, const EncodeOptions& options);
// Non-throwing forms: nullopt where encode() would throw.
std::optional<QByteArray> tryEncode(const Value& value);
std::optional<QByteArray> tryEncodeSortedKeys(const Value& value);

// Paths for DecodeError: childPath("items[3]", "start") == "items[3].start",
// childPath("", "items") == "items", indexPath("items", 3) == "items[3]".
QString childPath(const QString& path, const char* key);
QString indexPath(const QString& path, qsizetype index);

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

// Containers: optional* gives nullptr when the key is missing or null,
// required* throws DecodeError; a value of another type always throws.
const Value* optionalObject(const Value& object, const char* key, const QString& path = {});
const Value* optionalArray(const Value& object, const char* key, const QString& path = {});
const Value& requiredObject(const Value& object, const char* key, const QString& path = {});
const Value& requiredArray(const Value& object, const char* key, const QString& path = {});
// An array of texts; any element that is not a string is a DecodeError.
std::optional<QStringList> optionalStringArray(const Value& object, const char* key,
                                               const QString& path = {});

// Lenient readers: a wrong type reads as nullopt instead of throwing.
std::optional<QString> lenientString(const Value& object, const char* key);
std::optional<qint64> lenientInteger(const Value& object, const char* key);
std::optional<bool> lenientBool(const Value& object, const char* key);

// Writes `value` under `key` only when it is present (an absent optional is
// left out, never written as null).
template <typename T>
void putIfPresent(Value& object, const char* key, const std::optional<T>& value);
void putIfPresent(Value& object, const char* key, const std::optional<QString>& value);
void putIfPresent(Value& object, const char* key, const std::optional<Date>& value);

// QString <-> Value text.
Value fromString(const QString& text);
QString toQString(const Value& stringValue);  // DecodeError unless a string

// Dates as seconds since 2001-01-01 (the platform's default date coding):
// a JSON number, read with the rules of optionalDouble.
Value fromDate(Date date);
std::optional<Date> optionalDate(const Value& object, const char* key, const QString& path = {});
Date requiredDate(const Value& object, const char* key, const QString& path = {});

}  // namespace orvu::json

#include "OrvuFoundation/Json/JsonImpl.h"
