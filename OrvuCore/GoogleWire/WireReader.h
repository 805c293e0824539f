#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "OrvuFoundation/Json/Json.h"

// Strict readers shared by the Google wire records.
//
// Every reader follows one rule set: an optional value is absent when its key
// is missing or null; a required value that is missing or null fails; a value
// of the wrong JSON type fails, optional or not; nothing is converted. A
// failure throws json::DecodeError naming the JSON path of the value and, when
// the value lies inside an element of a page, that element's identifier, so a
// page that cannot be read can be traced to the Google record that broke it.
//
// The happy path throws nothing and builds no path text: a WirePath is a chain
// of stack nodes that is turned into text only when a read fails.
namespace orvu::wire {

// The location of a value inside a decoded document, as a chain of nodes on
// the caller's stack. A node must not outlive its parent.
class WirePath {
public:
    WirePath() = default;
    // The member `key` of the object at `parent`.
    WirePath(const WirePath& parent, std::string_view key) : m_parent(&parent), m_key(key) {}
    // Element `index` of the list at `parent`. When `identityKey` is given, the
    // element is a record of a page whose text member `identityKey` names it in
    // errors raised anywhere inside it.
    WirePath(const WirePath& parent, qsizetype index, const json::Value* element = nullptr,
             const char* identityKey = nullptr)
        : m_parent(&parent), m_index(index), m_element(element), m_identityKey(identityKey) {}

    // "items[3].start.dateTime"; the empty text at the root.
    QString toString() const;
    // For the outermost identified element on the chain: `items[3] (id "abc")`,
    // or `items[3] (no readable id)`; the empty text when there is none.
    QString identity() const;

private:
    const WirePath* m_parent = nullptr;
    std::string_view m_key;
    qsizetype m_index = -1;
    const json::Value* m_element = nullptr;
    const char* m_identityKey = nullptr;
};

// Failures. `path` is the path of the offending value itself.
[[noreturn]] void failMissingKey(const WirePath& path);
[[noreturn]] void failNullValue(const WirePath& path);
[[noreturn]] void failTypeMismatch(const WirePath& path, const char* expected, const json::Value& found);
[[noreturn]] void failInvalidNumber(const WirePath& path, const char* reason);

// The members of one JSON object looked up by a fixed list of keys, in one
// pass over the object. Keys are matched exactly (case-sensitive); members
// that are not listed are ignored.
template <std::size_t N>
class FieldTable {
public:
    static constexpr std::size_t kBuckets = 256;
    static_assert(N < kBuckets / 2, "a field table must stay sparse");

    constexpr explicit FieldTable(const std::array<std::string_view, N>& keys) : m_keys(keys) {
        for (auto& bucket : m_buckets) bucket = -1;
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = hash(keys[i]);
            while (m_buckets[slot] != -1) slot = (slot + 1) % kBuckets;
            m_buckets[slot] = static_cast<short>(i);
        }
    }

    constexpr std::string_view key(std::size_t index) const { return m_keys[index]; }

    // The index of `key` in the table, or -1.
    constexpr int find(std::string_view key) const {
        std::size_t slot = hash(key);
        while (m_buckets[slot] != -1) {
            if (m_keys[static_cast<std::size_t>(m_buckets[slot])] == key) return m_buckets[slot];
            slot = (slot + 1) % kBuckets;
        }
        return -1;
    }

private:
    static constexpr std::size_t hash(std::string_view key) {
        if (key.empty()) return 0;
        const auto at = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<unsigned char>(key[i]));
        };
        return (key.size() * 31 + at(0) * 7 + at(key.size() / 2) * 3 + at(key.size() - 1)) % kBuckets;
    }

    std::array<std::string_view, N> m_keys;
    std::array<short, kBuckets> m_buckets{};
};

// Value readers. `value` is the member found under the key (nullptr when the
// key is missing); `path` is the member's own path.
inline bool isAbsent(const json::Value* value) {
    return value == nullptr || value->is_null();
}

QString textValue(const json::Value& value, const WirePath& path);
bool boolValue(const json::Value& value, const WirePath& path);
// Integral numbers in the signed 64-bit range: 12 and 12.0 read as 12; 12.5,
// 1e300 and "12" fail.
qint64 integerValue(const json::Value& value, const WirePath& path);
QStringList textListValue(const json::Value& value, const WirePath& path);
QMap<QString, QString> textMapValue(const json::Value& value, const WirePath& path);

inline std::optional<QString> optionalText(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return textValue(*value, path);
}

inline QString requiredText(const json::Value* value, const WirePath& path) {
    if (value == nullptr) failMissingKey(path);
    if (value->is_null()) failNullValue(path);
    return textValue(*value, path);
}

inline std::optional<bool> optionalBool(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return boolValue(*value, path);
}

inline std::optional<qint64> optionalInteger(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return integerValue(*value, path);
}

inline qint64 requiredInteger(const json::Value* value, const WirePath& path) {
    if (value == nullptr) failMissingKey(path);
    if (value->is_null()) failNullValue(path);
    return integerValue(*value, path);
}

inline std::optional<QStringList> optionalTextList(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return textListValue(*value, path);
}

inline std::optional<QMap<QString, QString>> optionalTextMap(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return textMapValue(*value, path);
}

// A nested record: T::decode(const json::Value&, const WirePath&).
template <typename T>
std::optional<T> optionalRecord(const json::Value* value, const WirePath& path) {
    if (isAbsent(value)) return std::nullopt;
    return T::decode(*value, path);
}

template <typename T>
T requiredRecord(const json::Value* value, const WirePath& path) {
    if (value == nullptr) failMissingKey(path);
    if (value->is_null()) failNullValue(path);
    return T::decode(*value, path);
}

// A list of records in JSON order; any element that fails fails the list.
// With `identityKey`, each element is a page record named by that member in
// errors raised inside it.
template <typename T>
QList<T> recordListValue(const json::Value& value, const WirePath& path, const char* identityKey = nullptr) {
    if (!value.is_array()) failTypeMismatch(path, "a list", value);
    QList<T> records;
    records.reserve(static_cast<qsizetype>(value.size()));
    qsizetype index = 0;
    for (const auto& element : value) {
        const WirePath elementPath(path, index++, &element, identityKey);
        records.append(T::decode(element, elementPath));
    }
    return records;
}

template <typename T>
std::optional<QList<T>> optionalRecordList(const json::Value* value, const WirePath& path,
                                           const char* identityKey = nullptr) {
    if (isAbsent(value)) return std::nullopt;
    return recordListValue<T>(*value, path, identityKey);
}

template <typename T>
QList<T> requiredRecordList(const json::Value* value, const WirePath& path,
                            const char* identityKey = nullptr) {
    if (value == nullptr) failMissingKey(path);
    if (value->is_null()) failNullValue(path);
    return recordListValue<T>(*value, path, identityKey);
}

// A map from member name to record; any member that fails fails the map.
template <typename T>
QMap<QString, T> recordMapValue(const json::Value& value, const WirePath& path) {
    if (!value.is_object()) failTypeMismatch(path, "an object", value);
    QMap<QString, T> records;
    for (const auto& [key, member] : value.get_ref<const json::Value::object_t&>()) {
        const WirePath memberPath(path, key);
        records.insert(QString::fromStdString(key), T::decode(member, memberPath));
    }
    return records;
}

template <typename T>
QMap<QString, T> requiredRecordMap(const json::Value* value, const WirePath& path) {
    if (value == nullptr) failMissingKey(path);
    if (value->is_null()) failNullValue(path);
    return recordMapValue<T>(*value, path);
}

// An object's members located by a FieldTable: `value(i)` is the member under
// the table's key i, or nullptr when the object has none. Fails with a type
// mismatch at `path` when `object` is not an object.
template <std::size_t N>
class ObjectFields {
public:
    ObjectFields(const json::Value& object, const FieldTable<N>& table, const WirePath& path)
        : m_table(table), m_path(path) {
        if (!object.is_object()) failTypeMismatch(path, "an object", object);
        for (const auto& [key, value] : object.get_ref<const json::Value::object_t&>()) {
            const int index = table.find(key);
            if (index >= 0) m_values[static_cast<std::size_t>(index)] = &value;
        }
    }
    // Members already located: `values[i]` is the member under the table's
    // key i, or nullptr.
    ObjectFields(const std::array<const json::Value*, N>& values, const FieldTable<N>& table,
                 const WirePath& path)
        : m_table(table), m_path(path), m_values(values) {}

    const json::Value* value(std::size_t index) const { return m_values[index]; }
    // The path of the member under key `index`.
    WirePath at(std::size_t index) const { return WirePath(m_path, m_table.key(index)); }
    const WirePath& path() const { return m_path; }

    std::optional<QString> optionalText(std::size_t i) const { return wire::optionalText(value(i), at(i)); }
    QString requiredText(std::size_t i) const { return wire::requiredText(value(i), at(i)); }
    std::optional<bool> optionalBool(std::size_t i) const { return wire::optionalBool(value(i), at(i)); }
    std::optional<qint64> optionalInteger(std::size_t i) const {
        return wire::optionalInteger(value(i), at(i));
    }
    qint64 requiredInteger(std::size_t i) const { return wire::requiredInteger(value(i), at(i)); }
    std::optional<QStringList> optionalTextList(std::size_t i) const {
        return wire::optionalTextList(value(i), at(i));
    }
    std::optional<QMap<QString, QString>> optionalTextMap(std::size_t i) const {
        return wire::optionalTextMap(value(i), at(i));
    }
    template <typename T>
    std::optional<T> optionalRecord(std::size_t i) const {
        return wire::optionalRecord<T>(value(i), at(i));
    }
    template <typename T>
    std::optional<QList<T>> optionalRecordList(std::size_t i, const char* identityKey = nullptr) const {
        return wire::optionalRecordList<T>(value(i), at(i), identityKey);
    }
    template <typename T>
    QList<T> requiredRecordList(std::size_t i, const char* identityKey = nullptr) const {
        return wire::requiredRecordList<T>(value(i), at(i), identityKey);
    }
    template <typename T>
    QMap<QString, T> requiredRecordMap(std::size_t i) const {
        return wire::requiredRecordMap<T>(value(i), at(i));
    }

private:
    const FieldTable<N>& m_table;
    const WirePath& m_path;
    std::array<const json::Value*, N> m_values{};
};

// Parses UTF-8 JSON text, throwing json::DecodeError on malformed text.
json::Value parseDocument(const QByteArray& utf8);

// Parses `utf8` and decodes one record of type T from the whole document.
template <typename T>
T decodeDocument(const QByteArray& utf8) {
    const json::Value document = parseDocument(utf8);
    return T::decode(document, WirePath());
}

namespace detail {

// The slot that the top-level member `key` is built into, or nullptr for a
// member that is read and dropped.
using MemberSlot = json::Value* (*)(void* context, std::string_view key);

// Reads `utf8` as a stream and builds each member of its top-level object
// into the slot `slot` gives for its name (a repeated name is built again,
// so the last one stays). False, with nothing built, when the document is
// not an object; json::DecodeError on malformed text, as parseDocument.
bool readTopLevelMembers(const QByteArray& utf8, MemberSlot slot, void* context);

}  // namespace detail

// The members of a document's top-level object that a FieldTable names, read
// without building the document: each named member is built as a value of
// its own and every other member is dropped as it is read. A repeated name
// keeps its last value, as in a parsed document.
template <std::size_t N>
class DocumentMembers {
public:
    explicit DocumentMembers(const FieldTable<N>& table) : m_table(table) {}
    DocumentMembers(const DocumentMembers&) = delete;
    DocumentMembers& operator=(const DocumentMembers&) = delete;

    // False when the document is not an object; json::DecodeError on
    // malformed text.
    bool read(const QByteArray& utf8) { return detail::readTopLevelMembers(utf8, &slotFor, this); }

    // The members read, located for a record's decoder at `path`.
    ObjectFields<N> fields(const WirePath& path) const { return ObjectFields<N>(m_found, m_table, path); }

private:
    static json::Value* slotFor(void* context, std::string_view key) {
        auto& self = *static_cast<DocumentMembers*>(context);
        const int index = self.m_table.find(key);
        if (index < 0) return nullptr;
        const auto at = static_cast<std::size_t>(index);
        self.m_found[at] = &self.m_values[at];
        return &self.m_values[at];
    }

    const FieldTable<N>& m_table;
    std::array<json::Value, N> m_values;
    std::array<const json::Value*, N> m_found{};
};

// What decodeDocument<T> gives, the same record or the same failure, for a
// record whose decoder reads the members `table` names through
// `decodeFields` (T::decode(value, path) being decodeFields(ObjectFields(value,
// table, path))), without building the whole document.
template <typename T, std::size_t N>
T decodeObjectDocument(const QByteArray& utf8, const FieldTable<N>& table,
                       T (*decodeFields)(const ObjectFields<N>&)) {
    DocumentMembers<N> members(table);
    if (!members.read(utf8)) return decodeDocument<T>(utf8);
    const WirePath root;
    return decodeFields(members.fields(root));
}

// Trims Unicode white space and line breaks from both ends.
QString trimmedText(const QString& text);

}  // namespace orvu::wire
