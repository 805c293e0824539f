/*
 * Wraps a JSON object of generated properties and hands out its values with their kinds checked.
 * Lookups run through find, then an optional accessor that checks the kind, and the required
 * accessors add an error for absence on top of that. A value of the wrong kind therefore throws
 * from both forms, while a missing one throws only from the required form. Equality covers the
 * generation id as well as the properties.
 */
#include "OrvuCore/Event/GeneratedContent.h"

namespace orvu {

namespace {

QByteArray describe(GeneratedContentError::Kind kind, const QString& property, const QString& expected) {
    switch (kind) {
        case GeneratedContentError::Kind::missingProperty:
            return "Generated content lacks the required property \"" + property.toUtf8() + "\".";
        case GeneratedContentError::Kind::wrongKind:
            return "Generated property \"" + property.toUtf8() + "\" is not " + expected.toUtf8() + ".";
        case GeneratedContentError::Kind::notAnObject:
            return "Generated content is not a JSON object.";
    }
    return "Generated content cannot be read.";
}

// An empty array passes, so an empty list is a valid value and not a missing one.
bool isTextList(const json::Value& value) {
    if (!value.is_array()) return false;
    for (const auto& element : value)
        if (!element.is_string()) return false;
    return true;
}

// Expects an array that isTextList has already accepted.
QStringList textList(const json::Value& array) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(array.size()));
    for (const auto& element : array) list.append(json::toQString(element));
    return list;
}

}  // namespace

// The message is built from m_property because the parameter has been moved from by then. This
// needs m_property to be declared before m_what in the class, as members are initialised in
// declaration order.
GeneratedContentError::GeneratedContentError(Kind kind, QString property, QString expected)
    : m_kind(kind), m_property(std::move(property)), m_what(describe(kind, m_property, expected)) {}

GeneratedContent::GeneratedContent(const std::vector<Property>& properties, std::optional<GenerationID> id)
    : m_id(std::move(id)) {
    // When a name occurs twice, the later value replaces the earlier one.
    for (const auto& [name, value] : properties) m_object[name.toStdString()] = value;
}

GeneratedContent GeneratedContent::fromJSON(const QByteArray& utf8, std::optional<GenerationID> id) {
    json::Value value = json::parse(utf8);
    if (!value.is_object()) throw GeneratedContentError(GeneratedContentError::Kind::notAnObject, {});
    GeneratedContent content;
    content.m_object = std::move(value);
    content.m_id = std::move(id);
    return content;
}

QStringList GeneratedContent::propertyNames() const {
    QStringList names;
    for (const auto& item : m_object.items()) names.append(QString::fromStdString(item.key()));
    return names;
}

// Tells whether the key exists, so a property holding null counts as present here although the
// accessors treat it as absent.
bool GeneratedContent::contains(const QString& name) const {
    return m_object.contains(name.toStdString());
}

QByteArray GeneratedContent::jsonText() const {
    return json::encode(m_object);
}

// Maps both a missing key and an explicit null to nullptr. The pointer refers into m_object and
// stays valid only while that object is alive and unchanged.
const json::Value* GeneratedContent::find(const QString& name) const {
    const auto it = m_object.find(name.toStdString());
    if (it == m_object.end() || it->is_null()) return nullptr;
    return &*it;
}

// For {"title": null} this throws missingProperty; for {"title": 5} the wrongKind error from
// optionalText passes through.
QString GeneratedContent::requiredText(const QString& name) const {
    if (auto text = optionalText(name)) return *text;
    throw GeneratedContentError(GeneratedContentError::Kind::missingProperty, name);
}

std::optional<QString> GeneratedContent::optionalText(const QString& name) const {
    const json::Value* value = find(name);
    if (!value) return std::nullopt;
    if (!value->is_string())
        throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, name, "text");
    return json::toQString(*value);
}

bool GeneratedContent::requiredBool(const QString& name) const {
    // The condition tests whether a value is present, not what it is, so a stored false is
    // returned and does not count as missing.
    if (auto flag = optionalBool(name)) return *flag;
    throw GeneratedContentError(GeneratedContentError::Kind::missingProperty, name);
}

std::optional<bool> GeneratedContent::optionalBool(const QString& name) const {
    const json::Value* value = find(name);
    if (!value) return std::nullopt;
    if (!value->is_boolean())
        throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, name, "a Boolean");
    return value->get<bool>();
}

QStringList GeneratedContent::requiredTextList(const QString& name) const {
    if (auto list = optionalTextList(name)) return *list;
    throw GeneratedContentError(GeneratedContentError::Kind::missingProperty, name);
}

std::optional<QStringList> GeneratedContent::optionalTextList(const QString& name) const {
    const json::Value* value = find(name);
    if (!value) return std::nullopt;
    // The whole list is checked before any of it is converted, so one element that is not text
    // rejects the property instead of shortening the list.
    if (!isTextList(*value))
        throw GeneratedContentError(GeneratedContentError::Kind::wrongKind, name, "a list of texts");
    return textList(*value);
}

bool GeneratedContent::operator==(const GeneratedContent& other) const {
    return m_id == other.m_id && m_object == other.m_object;
}

}  // namespace orvu
