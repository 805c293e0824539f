/*
 * Holds the shared behaviour of a task chip: the title and length it shows, and the translated
 * texts of the controls that set its time. Chips enter through from(), which make() also uses once
 * the sync layer has built one, and leave through calendarChip().
 */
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

// QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in taskLengthText(),
// which must name the same "InspectorLengthPopup" context.
const std::array<TaskLengthChoice, 5> kTaskLengthChoices = {{
    {15, QT_TRANSLATE_NOOP("InspectorLengthPopup", "15 min")},
    {30, QT_TRANSLATE_NOOP("InspectorLengthPopup", "30 min")},
    {45, QT_TRANSLATE_NOOP("InspectorLengthPopup", "45 min")},
    {60, QT_TRANSLATE_NOOP("InspectorLengthPopup", "1 hour")},
    {120, QT_TRANSLATE_NOOP("InspectorLengthPopup", "2 hours")},
}};

QString taskLengthText(qint64 minutes) {
    for (const TaskLengthChoice& choice : kTaskLengthChoices)
        if (choice.minutes == minutes)
            return localized("InspectorLengthPopup", QString::fromUtf8(choice.text));
    // The number goes in after the lookup, so that one entry, "%1 min", serves every other length:
    // 60 gives "1 hour", 50 gives "50 min".
    return localized("InspectorLengthPopup", QStringLiteral("%1 min")).arg(minutes);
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
    // The cap of 366 days, 527040 minutes, comes before the cast, since a double too large for
    // qint64 has no defined conversion. A placement of 50 minutes 30 seconds gives 50, one of 3
    // minutes gives 5.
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
