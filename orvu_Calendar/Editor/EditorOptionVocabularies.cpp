/*
 * Words event options as short localised texts for the editor and looks up palette colours by
 * name. The helpers in the unnamed namespace word the single parts, and the summary functions join
 * them with one shared dot separator. No call changes any state, and a value that matches no case
 * falls back to a default wording, an empty text or an empty optional.
 */
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <climits>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"

namespace orvu {
namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("Editor", text);
}

const QString kSeparator = QStringLiteral(" \u00B7 ");

QString repeatLabel(EventEditorRecurrenceMode mode) {
    switch (mode) {
        case EventEditorRecurrenceMode::never:
            return translated("Does not repeat");
        case EventEditorRecurrenceMode::daily:
            return translated("Every Day");
        case EventEditorRecurrenceMode::weekly:
            return translated("Every Week");
        case EventEditorRecurrenceMode::monthly:
            return translated("Every Month");
        case EventEditorRecurrenceMode::yearly:
            return translated("Every Year");
        case EventEditorRecurrenceMode::custom:
            return translated("Custom...");
    }
    return {};
}

// The default flag wins over the minutes in the list, and only the first entry is worded: {30, 10}
// without the flag gives the text for 30 minutes.
QString notificationText(bool useDefaultReminder, const QList<qint64>& reminderMinutes) {
    if (useDefaultReminder) return translated("Calendar default notifications");
    if (reminderMinutes.isEmpty()) return translated("No notification");
    const qint64 first = reminderMinutes.first();
    if (first == 0) return translated("Notify at event time");
    // The plural count is an int, so a larger qint64 is capped at INT_MAX before the cast instead
    // of wrapping.
    return QCoreApplication::translate("Editor", "Notify %n minutes before", nullptr,
                                       int(std::min<qint64>(first, INT_MAX)));
}

}  // namespace

QString repeatSummaryLabel(EventEditorRecurrenceMode mode, bool isAllDay, const TimeZone& zone, Date date) {
    const QString label = repeatLabel(mode);
    // An all-day event gets no zone part, so zone and date go unread.
    if (isAllDay) return label;
    return eventTimeZoneText(zone.identifier(), date) + kSeparator + label;
}

QString visibilityLabel(const QString& visibility) {
    if (visibility == QLatin1String("public")) return translated("Public");
    if (visibility == QLatin1String("private")) return translated("Private");
    return translated("Default visibility");
}

QString eventOptionsSummary(const QString& transparency, const QString& visibility, bool useDefaultReminder,
                            const QList<qint64>& reminderMinutes) {
    const QString availability =
        transparency == QLatin1String("transparent") ? translated("Free") : translated("Busy");
    return availability + kSeparator + visibilityLabel(visibility) + kSeparator +
           notificationText(useDefaultReminder, reminderMinutes);
}

std::optional<GoogleCalendarPaletteColor> googleCalendarPaletteColor(const QString& rawValue) {
    for (const GoogleCalendarPaletteColor& color : GoogleCalendarPaletteColor::allCases())
        if (color.name == rawValue) return color;
    return std::nullopt;
}

}  // namespace orvu
