/*
 * Converts between JSON text and Value trees and reads typed fields out of those trees. Parsing
 * feeds reader events to a ValueBuilder; encoding walks the tree recursively and appends to one
 * string, with escaping and number layout done here. The strict readers share one route: member()
 * looks up the key and treats null as absent, a read function checks the type, and Where spells
 * out the location if the check fails. The lenient readers bypass that route and answer a missing
 * or mismatched value with an empty optional.
 */
#include "OrvuFoundation/Json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "OrvuFoundation/Json/JsonPieces.h"
#include "OrvuFoundation/Json/ValueBuilder.h"

namespace orvu::json {

DecodeError::DecodeError(QString path, QString reason)
    : m_path(std::move(path)), m_reason(std::move(reason)) {
    // An error about the document as a whole has no path, so the text is then the reason alone,
    // without a leading colon.
    m_what = (m_path.isEmpty() ? m_reason : m_path + QStringLiteral(": ") + m_reason).toUtf8();
}

EncodeError::EncodeError(QString reason) : m_reason(std::move(reason)), m_what(m_reason.toUtf8()) {}

namespace {

// ---- parsing -------------------------------------------------------------

// Reads a whole document; the error when the text is not JSON.
std::optional<SyntaxError> parseInto(const QByteArray& utf8, Value& document) {
    // The builder writes straight into `document`, which may be partly filled when an error is
    // returned; both callers discard it in that case.
    ValueBuilder builder;
    builder.begin(&document);
    return readEvents(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), builder);
}

// ---- encoding ------------------------------------------------------------

bool needsEscape(unsigned char c, bool escapeSlashes) {
    return c < 0x20 || c == '"' || c == '\\' || (c == '/' && escapeSlashes);
}

// Copies stretches that need no escape in one append and breaks the run only at a character that
// does. Bytes from 0x80 up are passed through as they are, so multi-byte UTF-8 stays intact, and
// nothing here checks that it is valid.
void appendEscaped(std::string& out, std::string_view text, bool escapeSlashes = true) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    const char* const end = text.data() + text.size();
    const char* run = text.data();
    for (const char* at = run; at != end; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (!needsEscape(c, escapeSlashes)) continue;
        out.append(run, at);
        run = at + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '/':
                out += "\\/";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
        }
    }
    out.append(run, end);
    out.push_back('"');
}

// Lays out the shortest digits that read back as the same double, choosing between plain and
// exponent notation by magnitude. Throws before appending anything when the value is infinite or
// NaN.
void appendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) throw EncodeError(QStringLiteral("a non-finite number has no JSON form"));
    // Zero is handled apart so that its sign survives: -0.0 is written "-0".
    if (value == 0.0) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }
    // Shortest round-trip digits, as "d.ddde±XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t ePos = text.find('e');
    std::string_view mantissa = text.substr(0, ePos);
    // atoi accepts the sign and leading zero that to_chars writes, so "e+02" gives 2 and "e-05"
    // gives -5.
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());

    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    // The digits without their point: 12.5 arrives as "1.25e+01" and leaves "125" with exponent 1.
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits.push_back(c);

    if (negative) out.push_back('-');
    // value = 0.<digits> x 10^decimalExponent
    const int decimalExponent = exponent + 1;
    // Plain notation covers magnitudes from 0.0001 up to 2^54. 0.00012 has decimalExponent -3 and
    // stays plain; 0.000012 has -4 and becomes "1.2e-05", and 1e17 becomes "1e+17".
    if (decimalExponent < -3 || std::fabs(value) > 0x1.0p54) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('e');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        // The exponent is padded to at least two digits, as in "1e-07".
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
        return;
    }
    // For 0.00012 the digits are "12" and decimalExponent is -3, so three zeros go between "0."
    // and the digits.
    if (decimalExponent <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-decimalExponent), '0');
        out += digits;
    } else if (static_cast<size_t>(decimalExponent) >= digits.size()) {
        // Whole doubles get no fraction: 120.0 has digits "12" and decimalExponent 3, giving
        // "120". Such a number can therefore come back from parsing as an integer, which
        // readDouble() accepts.
        out += digits;
        out.append(static_cast<size_t>(decimalExponent) - digits.size(), '0');
    } else {
        // The point falls inside the digits: "125" with decimalExponent 2 gives "12.5".
        out.append(digits, 0, static_cast<size_t>(decimalExponent));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(decimalExponent), std::string::npos);
    }
}

template <typename Integer>
void appendInteger(std::string& out, Integer value) {
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Appends one value and recurses into arrays and objects, so stack use grows with nesting depth.
// An EncodeError can come from deep inside the tree, after part of the text has already been
// appended to `out`.
void appendValue(std::string& out, const Value& value, const EncodeOptions& options) {
    const bool sortedKeys = options.sortedKeys;
    switch (value.type()) {
        case Value::value_t::null:
            out += "null";
            return;
        case Value::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Value::value_t::number_integer:
            appendInteger(out, value.get<std::int64_t>());
            return;
        case Value::value_t::number_unsigned:
            appendInteger(out, value.get<std::uint64_t>());
            return;
        case Value::value_t::number_float:
            appendDouble(out, value.get<double>());
            return;
        case Value::value_t::string:
            appendEscaped(out, value.get_ref<const std::string&>(), options.escapeSlashes);
            return;
        case Value::value_t::array: {
            out.push_back('[');
            bool first = true;
            for (const Value& element : value) {
                if (!first) out.push_back(',');
                first = false;
                appendValue(out, element, options);
            }
            out.push_back(']');
            return;
        }
        case Value::value_t::object: {
            out.push_back('{');
            const auto& members = value.get_ref<const Value::object_t&>();
            // Without sorting, members are written in the order the object iterates them.
            if (!sortedKeys) {
                bool first = true;
                for (const auto& member : members) {
                    if (!first) out.push_back(',');
                    first = false;
                    appendEscaped(out, member.first, options.escapeSlashes);
                    out.push_back(':');
                    appendValue(out, member.second, options);
                }
                out.push_back('}');
                return;
            }
            // Sorts pointers, so neither keys nor values are copied and the const tree keeps its
            // own order. Keys compare byte by byte, which puts "B" ahead of "a". The pointers stay
            // valid because nothing changes `members` meanwhile.
            std::vector<const Value::object_t::value_type*> order;
            order.reserve(members.size());
            for (const auto& member : members) order.push_back(&member);
            if (sortedKeys)
                std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first < b->first; });
            bool first = true;
            for (const auto* member : order) {
                if (!first) out.push_back(',');
                first = false;
                appendEscaped(out, member->first, options.escapeSlashes);
                out.push_back(':');
                appendValue(out, member->second, options);
            }
            out.push_back('}');
            return;
        }
        case Value::value_t::binary:
            throw EncodeError(QStringLiteral("binary data has no JSON form"));
        case Value::value_t::discarded:
            throw EncodeError(QStringLiteral("a discarded value has no JSON form"));
    }
    throw EncodeError(QStringLiteral("unknown value type"));
}

// The text is built in a local string and converted at the end, so an EncodeError leaves the
// caller with no partial result.
QByteArray encodeWith(const Value& value, const EncodeOptions& options) {
    std::string out;
    out.reserve(256);
    appendValue(out, value, options);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

// ---- reading -------------------------------------------------------------

QString typeName(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return QStringLiteral("null");
        case Value::value_t::boolean:
            return QStringLiteral("a boolean");
        // Signed and unsigned storage is a detail of the Value, so both read the same in error
        // messages.
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
            return QStringLiteral("an integer");
        case Value::value_t::number_float:
            return QStringLiteral("a number");
        case Value::value_t::string:
            return QStringLiteral("a string");
        case Value::value_t::array:
            return QStringLiteral("an array");
        case Value::value_t::object:
            return QStringLiteral("an object");
        default:
            return QStringLiteral("an unknown value");
    }
}

DecodeError wrongType(const QString& path, const char* expected, const Value& found) {
    return DecodeError(path, QStringLiteral("expected ") + QLatin1String(expected) +
                                 QStringLiteral(", found ") + typeName(found));
}

// The member of an object named `key`, or nullptr. Compared as views, so a
// look-up makes no string of the key.
const Value* memberNamed(const Value& object, const char* key) {
    // A linear scan that returns the first match. `object` must already be known to be an object,
    // since get_ref throws on another type; member() and lenientMember() check that beforehand.
    const std::string_view name(key);
    for (const auto& entry : object.get_ref<const Value::object_t&>())
        if (entry.first == name) return &entry.second;
    return nullptr;
}

// The member under `key`, or nullptr when it is missing or null. A container
// that is not an object is itself a decoding error.
const Value* member(const Value& object, const char* key, const QString& path) {
    if (!object.is_object()) throw wrongType(path, "an object", object);
    const Value* value = memberNamed(object, key);
    // Folding null into "missing" here is what makes {"a": null} and {} equivalent for the
    // optional readers, and an error for the required ones.
    return value && !value->is_null() ? value : nullptr;
}

DecodeError missing(const QString& path, const char* key) {
    return DecodeError(childPath(path, key), QStringLiteral("required value is missing or null"));
}

// Integer rules: 12 and 12.0 are integers; 12.5, "12", true and values
// outside the 64-bit range are not.
std::optional<qint64> integerOf(const Value& value) {
    // is_number_integer() is also true for unsigned values, so they are excluded here and reach
    // the range check below; otherwise 2^63 would be converted without one.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(unsignedValue);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^63 is exactly representable; anything at or above it overflows.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -0x1.0p63 || d >= 0x1.0p63) return std::nullopt;
        // The checks above make this cast well defined, since converting an out-of-range double to
        // an integer is not. The lower bound -2^63 itself is allowed, because qint64 can hold it.
        return static_cast<qint64>(d);
    }
    return std::nullopt;
}

// Where a value sits: its container's path and, for a member, its key. The
// text is put together only when an error names it, so that reads that
// succeed build no path.
struct Where {
    // A reference, so a Where must not outlive the path it was made from; it is meant to be built
    // in the call to a reader.
    const QString& parent;
    const char* key = nullptr;  // nullptr: `parent` is the value's own path

    QString text() const { return key ? childPath(parent, key) : parent; }
};

qint64 readInteger(const Value& value, const Where& where) {
    if (const auto integer = integerOf(value)) return *integer;
    // A number that breaks the integer rules is quoted in the message ("found 12.5"), which says
    // more than its type would.
    if (value.is_number())
        throw DecodeError(where.text(), QStringLiteral("expected an integer, found ") +
                                            QString::fromStdString(value.dump()));
    throw wrongType(where.text(), "an integer", value);
}

double readDouble(const Value& value, const Where& where) {
    // Integers are accepted as doubles too; those beyond 2^53 may be rounded.
    if (!value.is_number()) throw wrongType(where.text(), "a number", value);
    return value.get<double>();
}

QString readString(const Value& value, const Where& where) {
    if (!value.is_string()) throw wrongType(where.text(), "a string", value);
    // The length is passed along, so a string with an embedded NUL character is not cut short.
    const auto& text = value.get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool readBool(const Value& value, const Where& where) {
    if (!value.is_boolean()) throw wrongType(where.text(), "a boolean", value);
    return value.get<bool>();
}

template <typename Reader>
auto optionalWith(const Value& object, const char* key, const QString& path, Reader reader)
    -> std::optional<decltype(reader(object, Where{path}))> {
    const Value* value = member(object, key, path);
    if (!value) return std::nullopt;
    return reader(*value, Where{path, key});
}

template <typename Reader>
auto requiredWith(const Value& object, const char* key, const QString& path, Reader reader) {
    // Differs from optionalWith() just in throwing for a missing or null member. A value of the
    // wrong type throws from `reader` in both.
    const Value* value = member(object, key, path);
    if (!value) throw missing(path, key);
    return reader(*value, Where{path, key});
}

const Value* lenientMember(const Value& object, const char* key) {
    // Unlike member(), this does not filter out null; the lenient readers reject it through their
    // own type checks.
    return object.is_object() ? memberNamed(object, key) : nullptr;
}

}  // namespace

Value parse(const QByteArray& utf8) {
    Value document;
    if (const std::optional<SyntaxError> error = parseInto(utf8, document))
        throw DecodeError(QString(), QStringLiteral("malformed JSON: ") + error->describe());
    return document;
}

std::optional<Value> tryParse(const QByteArray& utf8) {
    Value document;
    // parseInto() returns the error, so a filled optional means failure here.
    if (parseInto(utf8, document)) return std::nullopt;
    return document;
}

QByteArray encode(const Value& value) {
    return encodeWith(value, EncodeOptions{});
}

QByteArray encodeSortedKeys(const Value& value) {
    return encodeWith(value, EncodeOptions{.sortedKeys = true});
}

QByteArray encode(const Value& value, const EncodeOptions& options) {
    return encodeWith(value, options);
}

std::optional<QByteArray> tryEncode(const Value& value) {
    // Turns just EncodeError into nullopt; other exceptions, such as a failed allocation, still
    // pass through.
    try {
        return encodeWith(value, EncodeOptions{});
    } catch (const EncodeError&) {
        return std::nullopt;
    }
}

void appendEncoded(std::string& out, const Value& value) {
    // Writes directly into the caller's string: if this throws, `out` keeps its earlier content
    // plus whatever was encoded before the failure.
    appendValue(out, value, EncodeOptions{});
}

void appendEncodedString(std::string& out, std::string_view utf8) {
    // Relies on the default argument, so "a/b" is written with its slash escaped, quotes included.
    appendEscaped(out, utf8);
}

std::optional<QByteArray> tryEncodeSortedKeys(const Value& value) {
    try {
        return encodeWith(value, EncodeOptions{.sortedKeys = true});
    } catch (const EncodeError&) {
        return std::nullopt;
    }
}

// Joins with a dot, except at the top level: "user" and "name" give "user.name", while an empty
// path gives "name".
QString childPath(const QString& path, const char* key) {
    const QString name = QString::fromUtf8(key);
    return path.isEmpty() ? name : path + QLatin1Char('.') + name;
}

QString indexPath(const QString& path, qsizetype index) {
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

std::optional<QString> optionalString(const Value& object, const char* key, const QString& path) {
    return optionalWith(object, key, path, readString);
}

std::optional<qint64> optionalInteger(const Value& object, const char* key, const QString& path) {
    return optionalWith(object, key, path, readInteger);
}

std::optional<double> optionalDouble(const Value& object, const char* key, const QString& path) {
    return optionalWith(object, key, path, readDouble);
}

std::optional<bool> optionalBool(const Value& object, const char* key, const QString& path) {
    return optionalWith(object, key, path, readBool);
}

QString requiredString(const Value& object, const char* key, const QString& path) {
    return requiredWith(object, key, path, readString);
}

qint64 requiredInteger(const Value& object, const char* key, const QString& path) {
    return requiredWith(object, key, path, readInteger);
}

double requiredDouble(const Value& object, const char* key, const QString& path) {
    return requiredWith(object, key, path, readDouble);
}

bool requiredBool(const Value& object, const char* key, const QString& path) {
    return requiredWith(object, key, path, readBool);
}

const Value* optionalObject(const Value& object, const char* key, const QString& path) {
    // The returned pointer refers into `object`, so it is valid for as long as that Value lives
    // and is not modified. nullptr stands for missing or null; a value of another type throws.
    const Value* value = member(object, key, path);
    if (value && !value->is_object()) throw wrongType(childPath(path, key), "an object", *value);
    return value;
}

const Value* optionalArray(const Value& object, const char* key, const QString& path) {
    const Value* value = member(object, key, path);
    if (value && !value->is_array()) throw wrongType(childPath(path, key), "an array", *value);
    return value;
}

const Value& requiredObject(const Value& object, const char* key, const QString& path) {
    // The optional form has already rejected other types, so reaching the throw below means the
    // member is missing or null. The reference has the lifetime of `object`.
    if (const Value* value = optionalObject(object, key, path)) return *value;
    throw missing(path, key);
}

const Value& requiredArray(const Value& object, const char* key, const QString& path) {
    if (const Value* value = optionalArray(object, key, path)) return *value;
    throw missing(path, key);
}

std::optional<QStringList> optionalStringArray(const Value& object, const char* key, const QString& path) {
    const Value* array = optionalArray(object, key, path);
    if (!array) return std::nullopt;
    QStringList result;
    result.reserve(static_cast<qsizetype>(array->size()));
    qsizetype index = 0;
    for (const Value& element : *array) {
        // One bad element fails the whole list, and null counts as bad here although a null member
        // is merely absent. Checked before readString() so the error can carry the index: the
        // second element of "tags" is reported as "tags[1]".
        if (!element.is_string())
            throw wrongType(indexPath(childPath(path, key), index), "a string", element);
        result.append(readString(element, Where{path}));
        ++index;
    }
    return result;
}

std::optional<QString> lenientString(const Value& object, const char* key) {
    const Value* value = lenientMember(object, key);
    // A wrong type gives the same empty answer as a missing key, so callers cannot tell the two
    // apart.
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get_ref<const std::string&>());
}

std::optional<qint64> lenientInteger(const Value& object, const char* key) {
    const Value* value = lenientMember(object, key);
    // Shares integerOf() with the strict reader: 12.0 gives 12, while 12.5 or "12" gives nullopt.
    return value ? integerOf(*value) : std::nullopt;
}

std::optional<bool> lenientBool(const Value& object, const char* key) {
    const Value* value = lenientMember(object, key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

void putIfPresent(Value& object, const char* key, const std::optional<QString>& value) {
    // An empty optional leaves the object as it is: no null is written, and a value already under
    // `key` stays.
    if (value.has_value()) object[key] = value->toStdString();
}

void putIfPresent(Value& object, const char* key, const std::optional<Date>& value) {
    if (value.has_value()) object[key] = fromDate(*value);
}

Value fromString(const QString& text) {
    return Value(text.toStdString());
}

QString toQString(const Value& stringValue) {
    // Throws DecodeError with an empty path when the value is not a string.
    return readString(stringValue, Where{QString()});
}

Value fromDate(Date date) {
    // A date is stored as a plain number of seconds, the form the date readers below expect. A
    // whole number of seconds is encoded without a fraction, which works because those readers go
    // through readDouble().
    return Value(date.secondsSinceReferenceDate());
}

std::optional<Date> optionalDate(const Value& object, const char* key, const QString& path) {
    const auto seconds = optionalDouble(object, key, path);
    return seconds ? std::optional<Date>(Date(*seconds)) : std::nullopt;
}

Date requiredDate(const Value& object, const char* key, const QString& path) {
    return Date(requiredDouble(object, key, path));
}

}  // namespace orvu::json
