/*
 * Decodes an event's reminder settings, running each entry of the override list through its own
 * record decoder.
 */
#include "OrvuCore/GoogleWire/GoogleReminders.h"

namespace orvu {

namespace {
// Both enums count from 0, so kMethod and kUseDefault are equal; use each enum only with its own
// table.
enum OverrideField : std::size_t { kMethod, kMinutes };
constexpr wire::FieldTable<2> kOverrideFields({"method", "minutes"});

enum Field : std::size_t { kUseDefault, kOverrides };
constexpr wire::FieldTable<2> kFields({"useDefault", "overrides"});
}  // namespace

GoogleReminderOverride GoogleReminderOverride::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kOverrideFields, path);
    GoogleReminderOverride result;
    result.method = fields.requiredText(kMethod);
    result.minutes = fields.requiredInteger(kMinutes);
    return result;
}

GoogleReminders GoogleReminders::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleReminders result;
    result.useDefault = fields.optionalBool(kUseDefault);
    // An absent list stays unset, which keeps it apart from a present list with no overrides.
    result.overrides = fields.optionalRecordList<GoogleReminderOverride>(kOverrides);
    return result;
}

}  // namespace orvu
