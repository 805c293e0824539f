/*
 * Renders a schema as a JSON Schema tree by mutual recursion: jsonSchema() writes one object level
 * and asks typeSchema() for each property's type, and typeSchema() calls jsonSchema() again for
 * the entries of an object list. A fresh tree is built on every call, and the text form encodes
 * that tree. Equality of properties follows the same nesting.
 */
#include "OrvuCore/Event/GenerationSchema.h"

namespace orvu {

namespace {

json::Value typeSchema(const GenerationSchema::Property& property) {
    json::Value schema = json::Value::object();
    switch (property.type) {
        case GenerationSchema::ValueType::text:
            schema["type"] = "string";
            break;
        case GenerationSchema::ValueType::boolean:
            schema["type"] = "boolean";
            break;
        case GenerationSchema::ValueType::integer:
            schema["type"] = "integer";
            break;
        case GenerationSchema::ValueType::number:
            schema["type"] = "number";
            break;
        case GenerationSchema::ValueType::textList:
            schema["type"] = "array";
            schema["items"] = json::Value{{"type", "string"}};
            break;
        case GenerationSchema::ValueType::objectList:
            schema["type"] = "array";
            // An object list without a shape still renders: its items become an empty object,
            // which in JSON Schema accepts any entry.
            schema["items"] = property.items ? property.items->jsonSchema() : json::Value::object();
            break;
    }
    return schema;
}

}  // namespace

bool GenerationSchema::Property::operator==(const Property& other) const {
    if (name != other.name || description != other.description || type != other.type ||
        isOptional != other.isOptional)
        return false;
    // Past this line both pointers are set. Comparing the shared pointers themselves would compare
    // addresses, so two equal shapes built separately would count as different.
    if (!items || !other.items) return !items && !other.items;
    return *items == *other.items;
}

GenerationSchema::GenerationSchema(QString typeName, std::optional<QString> description,
                                   std::vector<Property> properties)
    : m_typeName(std::move(typeName)),
      m_description(std::move(description)),
      m_properties(std::move(properties)) {}

json::Value GenerationSchema::jsonSchema() const {
    json::Value schema = json::Value::object();
    schema["title"] = json::fromString(m_typeName);
    json::putIfPresent(schema, "description", m_description);
    schema["type"] = "object";
    // Both containers are created before the loop, so a schema without properties renders {} and
    // [], and one whose properties are all optional still has an empty "required".
    json::Value properties = json::Value::object();
    json::Value required = json::Value::array();
    for (const Property& property : m_properties) {
        json::Value entry = typeSchema(property);
        // The description goes on the property's own entry; for an object list, the nested
        // schema's description stays inside "items".
        json::putIfPresent(entry, "description", property.description);
        properties[property.name.toStdString()] = std::move(entry);
        if (!property.isOptional) required.push_back(json::fromString(property.name));
    }
    schema["properties"] = std::move(properties);
    schema["required"] = std::move(required);
    schema["additionalProperties"] = false;
    return schema;
}

QByteArray GenerationSchema::jsonSchemaText() const {
    return json::encode(jsonSchema());
}

}  // namespace orvu
