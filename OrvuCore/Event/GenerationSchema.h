#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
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
    // `objectList` is a list of objects, each shaped by the property's `items`.
    enum class ValueType { text, boolean, integer, number, textList, objectList };

    struct Property {
        QString name;
        std::optional<QString> description;
        ValueType type = ValueType::text;
        bool isOptional = false;
        // The shape of each entry of an `objectList`; none for other types.
        std::shared_ptr<const GenerationSchema> items;

        // Compares `items` by the schemas they hold.
        bool operator==(const Property& other) const;
    };

    GenerationSchema(QString typeName, std::optional<QString> description, std::vector<Property> properties);

    const QString& typeName() const { return m_typeName; }
    const std::optional<QString>& description() const { return m_description; }
    const std::vector<Property>& properties() const { return m_properties; }

    // {"title": type name, "description" (when present), "type": "object",
    //  "properties": {name: {"type", "items" for lists (an object list's
    //  items rendered the same way), "description"}, ...}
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
