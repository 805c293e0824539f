/*
 * Decodes a person attached to an event from optional JSON keys, so an empty object gives a record
 * with nothing set.
 */
#include "OrvuCore/GoogleWire/GoogleEventPerson.h"

namespace orvu {

namespace {
// Positions in kFields, so kSelf (2) must stay paired with "self".
enum Field : std::size_t { kEmail, kDisplayName, kSelf };
constexpr wire::FieldTable<3> kFields({"email", "displayName", "self"});
}  // namespace

GoogleEventPerson GoogleEventPerson::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleEventPerson result;
    result.email = fields.optionalText(kEmail);
    result.displayName = fields.optionalText(kDisplayName);
    result.selfValue = fields.optionalBool(kSelf);
    return result;
}

}  // namespace orvu
