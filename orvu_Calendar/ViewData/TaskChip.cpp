#include "orvu_Calendar/ViewData/TaskChip.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/TaskChipCompletion.h"

namespace orvu {

QString taskChipText(const char* english) {
    return localized("TaskChip", QString::fromUtf8(english));
}

QString TaskChip::displayTitle() const {
    return title.isEmpty() ? localized("TaskChip", QStringLiteral("(No title)")) : title;
}

qint64 TaskChip::currentLengthMinutes(const UserDefaults& defaults) const {
    if (!placement) return TaskDisplayPreferences::blockMinutes(defaults);
    const double minutes = std::trunc(placement->end.secondsSince(placement->start) / 60.0);
    // A placement whose length is no finite number (a damaged date) carries
    // the shortest length rather than an undefined conversion.
    if (!std::isfinite(minutes)) return kShortestCarriedLengthMinutes;
    constexpr double kLongest = 366.0 * 24 * 60;
    return std::max(kShortestCarriedLengthMinutes, static_cast<qint64>(std::min(minutes, kLongest)));
}

TaskChip TaskChip::make(const TaskItem& task, ModelContext& context, const GregorianCalendar& calendar) {
    return from(TaskChipCompletion::makeChip(task, context, calendar));
}

TaskChip TaskChip::from(const TaskCalendarChip& chip) {
    return TaskChip{chip.id,    chip.googleID,    chip.listGoogleID, chip.accountEmail,
                    chip.title, chip.isCompleted, chip.placement};
}

TaskCalendarChip TaskChip::calendarChip() const {
    return TaskCalendarChip{id, googleID, listGoogleID, accountEmail, title, isCompleted, placement};
}

}  // namespace orvu
