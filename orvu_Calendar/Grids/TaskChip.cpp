/*
 * Converts between the grid's TaskChip and the TaskCalendarChip that TaskChipCompletion works
 * with, and supplies a chip's fallback title and length.
 */
#include "orvu_Calendar/Grids/TaskChip.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/TaskChipCompletion.h"

namespace orvu {

QString TaskChip::displayTitle() const {
    return title.isEmpty() ? localized("TaskChip", QStringLiteral("(No title)")) : title;
}

// Seconds are cut off, so 45 min 50 s gives 45. A very short or reversed placement is raised to
// the shortest carried length.
qint64 TaskChip::currentLengthMinutes(const UserDefaults& defaults) const {
    if (!placement) return TaskDisplayPreferences::blockMinutes(defaults);
    const double minutes = std::trunc(placement->end.secondsSince(placement->start) / 60.0);
    return std::max(kShortestCarriedLengthMinutes, static_cast<qint64>(minutes));
}

TaskChip TaskChip::make(const TaskItem& task, ModelContext& context, const GregorianCalendar& calendar) {
    return from(TaskChipCompletion::makeChip(task, context, calendar));
}

// Fields are matched by position, and several share a type, so a reordered member would still
// compile but land in the wrong place.
TaskChip TaskChip::from(const TaskCalendarChip& chip) {
    return TaskChip{chip.id,    chip.googleID,    chip.listGoogleID, chip.accountEmail,
                    chip.title, chip.isCompleted, chip.placement};
}

TaskCalendarChip TaskChip::calendarChip() const {
    return TaskCalendarChip{id, googleID, listGoogleID, accountEmail, title, isCompleted, placement};
}

}  // namespace orvu
