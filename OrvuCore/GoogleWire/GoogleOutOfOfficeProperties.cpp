/*
 * Decodes the out-of-office details of an event into optional texts, which stay unset when their
 * keys are absent.
 */
#include "OrvuCore/GoogleWire/GoogleOutOfOfficeProperties.h"

namespace orvu {

namespace {
// Positions in this file's own kFields: kDeclineMessage is 1 here, not 2 as for focus time.
enum Field : std::size_t { kAutoDeclineMode, kDeclineMessage };
constexpr wire::FieldTable<2> kFields({"autoDeclineMode", "declineMessage"});
}  // namespace

GoogleOutOfOfficeProperties GoogleOutOfOfficeProperties::decode(const json::Value& value,
                                                                const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleOutOfOfficeProperties result;
    result.autoDeclineMode = fields.optionalText(kAutoDeclineMode);
    result.declineMessage = fields.optionalText(kDeclineMessage);
    return result;
}

}  // namespace orvu
