/*
 * Decodes a calendar entry and answers what the user sees of it: its name, its popup lead times
 * and whether its events show by default. The three queries compute from the decoded members on
 * each call and store nothing, so they follow any later change to those members.
 */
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
    kDefaultReminders,
    // Not a key: its value, 12, sizes kFields. A new field goes above it, with its key at the same
    // position in the table.
    kFieldCount
};
constexpr wire::FieldTable<kFieldCount> kFields({"id", "summary", "summaryOverride", "dataOwner",
                                                 "backgroundColor", "foregroundColor", "colorId",
                                                 "accessRole", "primary", "selected", "hidden",
                                                 "defaultReminders"});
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
    // Assigned only when the key is present, so that the member's initial "reader" survives an
    // answer without it.
    if (auto accessRole = fields.optionalText(kAccessRole)) calendar.accessRole = std::move(*accessRole);
    calendar.primary = fields.optionalBool(kPrimary);
    calendar.selected = fields.optionalBool(kSelected);
    calendar.hidden = fields.optionalBool(kHidden);
    calendar.defaultReminders = fields.optionalRecordList<GoogleReminderOverride>(kDefaultReminders);
    return calendar;
}

QString GoogleCalendar::displayName() const {
    if (summaryOverride) {
        // An override of "  Work  " shows as "Work"; one of spaces only falls through to summary.
        QString trimmed = wire::trimmedText(*summaryOverride);
        if (!trimmed.isEmpty()) return trimmed;
    }
    return summary;
}

QList<qint64> GoogleCalendar::defaultPopupReminderMinutes() const {
    QList<qint64> minutes;
    // Absent reminders and a list without popups both give an empty result, so callers can't tell
    // them apart here.
    if (!defaultReminders) return minutes;
    for (const GoogleReminderOverride& reminder : *defaultReminders)
        if (reminder.method == QLatin1String("popup")) minutes.append(reminder.minutes);
    // Popup 10, email 30, popup 10 gives 10, 10: repeats are kept and nothing is sorted.
    return minutes;
}

bool GoogleCalendar::defaultShowEvents() const {
    // Tested first, so a primary calendar shows even when it is hidden or not selected. For the
    // others an absent flag counts as false: selected without "hidden" shows, neither flag present
    // doesn't.
    if (primary.value_or(false)) return true;
    if (selected.value_or(false)) return !hidden.value_or(false);
    return false;
}

}  // namespace orvu
