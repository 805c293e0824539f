#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// The shape of a structured answer asked of a language model: a named object
// type with an ordered list of properties, each with a value type, whether it
// may be left out, and a description that instructs the model. Renders as a
// JSON Schema object for model back ends that take one. A plain value; usable
// on any thread.
class GenerationSchema {
public:
    enum class ValueType { text, boolean, integer, number, textList };

    struct Property {
        QString name;
        std::optional<QString> description;
        ValueType type = ValueType::text;
        bool isOptional = false;

        bool operator==(const Property&) const = default;
    };

    GenerationSchema(QString typeName, std::optional<QString> description, std::vector<Property> properties);

    const QString& typeName() const { return m_typeName; }
    const std::optional<QString>& description() const { return m_description; }
    const std::vector<Property>& properties() const { return m_properties; }

    // {"title": type name, "description" (when present), "type": "object",
    //  "properties": {name: {"type", "items" for lists, "description"}, ...}
    //  in property order, "required": the names that are not optional, in
    //  order, "additionalProperties": false}.
    json::Value jsonSchema() const;
    // The same, as compact JSON text.
    QByteArray jsonSchemaText() const;

    bool operator==(const GenerationSchema&) const = default;

private:
    QString m_typeName;
    std::optional<QString> m_description;
    std::vector<Property> m_properties;
};

}  // namespace orvu
