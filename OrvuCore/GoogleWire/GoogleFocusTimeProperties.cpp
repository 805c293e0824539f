/*
 * Decodes the focus-time details of an event into optional texts, with unknown mode or status
 * words kept as they are.
 */
#include "OrvuCore/GoogleWire/GoogleFocusTimeProperties.h"

namespace orvu {

namespace {
// Must keep the order of kFields; swapping two constants would store one text under another's
// member without any error.
enum Field : std::size_t { kAutoDeclineMode, kChatStatus, kDeclineMessage };
constexpr wire::FieldTable<3> kFields({"autoDeclineMode", "chatStatus", "declineMessage"});
}  // namespace

GoogleFocusTimeProperties GoogleFocusTimeProperties::decode(const json::Value& value,
                                                            const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleFocusTimeProperties result;
    result.autoDeclineMode = fields.optionalText(kAutoDeclineMode);
    result.chatStatus = fields.optionalText(kChatStatus);
    result.declineMessage = fields.optionalText(kDeclineMessage);
    return result;
}

}  // namespace orvu
