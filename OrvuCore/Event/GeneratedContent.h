#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuCore/Event/GenerationID.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// Why a value could not be read from generated content. Thrown by the
// required and optional readers of GeneratedContent and passed on unchanged
// by the types built from it.
class GeneratedContentError : public std::exception {
public:
    enum class Kind {
        missingProperty,  // a required property is not there (or is null)
        wrongKind,        // the property holds another kind of value
        notAnObject,      // the content itself is not a JSON object
    };

    GeneratedContentError(Kind kind, QString property, QString expected = {});
    Kind kind() const { return m_kind; }
    const QString& property() const { return m_property; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_property;
    QByteArray m_what;
};

// What the language model produced for one structured answer: a JSON object
// whose properties keep the order in which they were written, and the
// generation identifier of the answer when it has one. A plain value; usable
// on any thread.
//
//   GeneratedContent content({{"title", json::fromString("Lunch")}, {"isAllDay", false}});
//   QString title = content.requiredText("title");
//   std::optional<QString> place = content.optionalText("location");  // absent
class GeneratedContent {
public:
    using Property = std::pair<QString, json::Value>;

    // The object of the pairs in order. A name given twice keeps its first
    // position and takes the later value.
    explicit GeneratedContent(const std::vector<Property>& properties,
                              std::optional<GenerationID> id = std::nullopt);
    // The model's JSON text. Throws json::DecodeError for text that is not
    // JSON and GeneratedContentError(notAnObject) for JSON that is not an object.
    static GeneratedContent fromJSON(const QByteArray& utf8, std::optional<GenerationID> id = std::nullopt);

    const std::optional<GenerationID>& id() const { return m_id; }
    const json::Value& jsonValue() const { return m_object; }
    QStringList propertyNames() const;
    bool contains(const QString& name) const;
    // Compact JSON text of the object, properties in order.
    QByteArray jsonText() const;

    // Required readers throw GeneratedContentError when the property is
    // missing, null or of another kind. Optional readers give absent for a
    // missing or null property and throw only for another kind of value.
    QString requiredText(const QString& name) const;
    std::optional<QString> optionalText(const QString& name) const;
    bool requiredBool(const QString& name) const;
    std::optional<bool> optionalBool(const QString& name) const;
    QStringList requiredTextList(const QString& name) const;
    std::optional<QStringList> optionalTextList(const QString& name) const;

    bool operator==(const GeneratedContent& other) const;

private:
    GeneratedContent() = default;
    const json::Value* find(const QString& name) const;

    json::Value m_object = json::Value::object();
    std::optional<GenerationID> m_id;
};

}  // namespace orvu
