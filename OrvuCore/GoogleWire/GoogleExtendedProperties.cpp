/*
 * Reads and writes the map of private texts held under the JSON key "private".
 */
#include "OrvuCore/GoogleWire/GoogleExtendedProperties.h"

namespace orvu {

namespace {
enum Field : std::size_t { kPrivate };
constexpr wire::FieldTable<1> kFields({"private"});
}  // namespace

GoogleExtendedProperties GoogleExtendedProperties::decode(const json::Value& value,
                                                          const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleExtendedProperties result;
    result.privateProperties = fields.optionalTextMap(kPrivate);
    return result;
}

json::Value GoogleExtendedProperties::encode() const {
    json::Value object = json::Value::object();
    // Tests whether the map exists, not whether it has entries, so an empty map survives a round
    // trip as an empty map.
    if (privateProperties) {
        json::Value map = json::Value::object();
        // QMap iterates in key order, and toStdString() turns the keys and values into UTF-8.
        for (auto it = privateProperties->cbegin(); it != privateProperties->cend(); ++it)
            map[it.key().toStdString()] = it.value().toStdString();
        object["private"] = std::move(map);
    }
    return object;
}

}  // namespace orvu
