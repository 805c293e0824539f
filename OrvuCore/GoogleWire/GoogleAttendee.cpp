/*
 * Decodes one guest object into a GoogleAttendee, with an enum naming the position of each key in
 * a table.
 */
#include "OrvuCore/GoogleWire/GoogleAttendee.h"

namespace orvu {

namespace {
// Each enumerator is the index of its key in kFields, so both lists keep one order; swapping two
// entries in just one would still build but fill a member from the wrong key.
enum Field : std::size_t {
    kId,
    kEmail,
    kDisplayName,
    kResponseStatus,
    kOrganizer,
    kOptional,
    kResource,
    kSelf
};
constexpr wire::FieldTable<8> kFields({"id", "email", "displayName", "responseStatus", "organizer",
                                       "optional", "resource", "self"});
}  // namespace

GoogleAttendee GoogleAttendee::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleAttendee result;
    result.id = fields.optionalText(kId);
    result.email = fields.requiredText(kEmail);
    result.displayName = fields.optionalText(kDisplayName);
    result.responseStatus = fields.optionalText(kResponseStatus);
    result.organizer = fields.optionalBool(kOrganizer);
    result.optional = fields.optionalBool(kOptional);
    result.resource = fields.optionalBool(kResource);
    result.selfValue = fields.optionalBool(kSelf);
    return result;
}

}  // namespace orvu
