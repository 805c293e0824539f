#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"

namespace orvu {

class TimeZone;
struct GoogleCalendarPaletteColor;

// The editor's words for event options, shared with the inspector and the
// calendar colour menus. Texts are localised ("Editor" context, English as
// key). Pure; main thread (translation tables).

// The collapsed date row's repeat summary: "Does not repeat", "Every Day",
// "Every Week", "Every Month", "Every Year" or "Custom..."; for a timed event
// prefixed with the zone named as the inspector names it at `date`
// (eventTimeZoneText: "Warsaw (GMT+2)") and " · ".
QString repeatSummaryLabel(EventEditorRecurrenceMode mode, bool isAllDay, const TimeZone& zone, Date date);

// "Public" for exactly "public", "Private" for exactly "private", else
// "Default visibility".
QString visibilityLabel(const QString& visibility);

// "Busy · Default visibility · Calendar default notifications" and its kin:
// "Free" only for exactly "transparent"; the notification part from the
// default-reminder flag, else the first minute entry ("Notify 30 minutes
// before", "Notify at event time"), else "No notification".
QString eventOptionsSummary(const QString& transparency, const QString& visibility, bool useDefaultReminder,
                            const QList<qint64>& reminderMinutes);

// The palette colour with exactly this name ("tomato", case-sensitive);
// nothing for any other text.
std::optional<GoogleCalendarPaletteColor> googleCalendarPaletteColor(const QString& rawValue);

}  // namespace orvu
