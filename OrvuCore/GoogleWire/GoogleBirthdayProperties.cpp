/*
 * Decodes a birthday record of three independent texts, none of them required.
 */
#include "OrvuCore/GoogleWire/GoogleBirthdayProperties.h"

namespace orvu {

namespace {
// The order here must match the key order in kFields, since decode looks keys up by these
// positions; a new key goes into both and raises the table size.
enum Field : std::size_t { kContact, kType, kCustomTypeName };
constexpr wire::FieldTable<3> kFields({"contact", "type", "customTypeName"});
}  // namespace

GoogleBirthdayProperties GoogleBirthdayProperties::decode(const json::Value& value,
                                                          const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleBirthdayProperties result;
    result.contact = fields.optionalText(kContact);
    result.type = fields.optionalText(kType);
    result.customTypeName = fields.optionalText(kCustomTypeName);
    return result;
}

}  // namespace orvu
