#include "OrvuCore/GoogleWire/GoogleCalendar.h"

namespace orvu {

namespace {
enum Field : std::size_t {
    kId,
    kSummary,
    kSummaryOverride,
    kDataOwner,
    kBackgroundColor,
    kForegroundColor,
    kColorId,
    kAccessRole,
    kPrimary,
    kSelected,
    kHidden,
    kFieldCount
};
constexpr wire::FieldTable<kFieldCount> kFields({"id", "summary", "summaryOverride", "dataOwner",
                                                 "backgroundColor", "foregroundColor", "colorId",
                                                 "accessRole", "primary", "selected", "hidden"});
}  // namespace

GoogleCalendar GoogleCalendar::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleCalendar calendar;
    calendar.id = fields.requiredText(kId);
    calendar.summary = fields.requiredText(kSummary);
    calendar.summaryOverride = fields.optionalText(kSummaryOverride);
    calendar.dataOwner = fields.optionalText(kDataOwner);
    calendar.backgroundColor = fields.optionalText(kBackgroundColor);
    calendar.foregroundColor = fields.optionalText(kForegroundColor);
    calendar.colorId = fields.optionalText(kColorId);
    if (auto accessRole = fields.optionalText(kAccessRole)) calendar.accessRole = std::move(*accessRole);
    calendar.primary = fields.optionalBool(kPrimary);
    calendar.selected = fields.optionalBool(kSelected);
    calendar.hidden = fields.optionalBool(kHidden);
    return calendar;
}

QString GoogleCalendar::displayName() const {
    if (summaryOverride) {
        QString trimmed = wire::trimmedText(*summaryOverride);
        if (!trimmed.isEmpty()) return trimmed;
    }
    return summary;
}

bool GoogleCalendar::defaultShowEvents() const {
    if (primary.value_or(false)) return true;
    if (selected.value_or(false)) return !hidden.value_or(false);
    return false;
}

}  // namespace orvu
