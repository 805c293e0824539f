/*
 * Finds an event's alert lead times by trying the event's own list, then its calendar, then the
 * application defaults, and returning the first that is set.
 */
#include "OrvuCore/EventHelpers/EventReminders.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"

namespace orvu {

QList<qint64> EventReminders::calendarDefaultMinutes(const Calendar* calendar,
                                                     const QList<qint64>& applicationDefaults) {
    if (calendar) {
        if (const auto own = calendar->notificationMinutesBefore(); own && *own >= 1) return {*own};
        // Tests whether the list is present, not whether it has entries: an empty list ends the
        // search here and keeps the application defaults out.
        if (const auto google = calendar->defaultReminderMinutes())
            return ReminderPreferences::normalized(*google);
    }
    return applicationDefaults;
}

QList<qint64> EventReminders::effectiveMinutes(const Event& event, const Calendar* calendar,
                                               const QList<qint64>& applicationDefaults) {
    if (const auto own = event.reminderMinutes()) {
        QList<qint64> minutes;
        for (const int m : *own) minutes.append(m);
        return ReminderPreferences::normalized(minutes);
    }
    return calendarDefaultMinutes(calendar, applicationDefaults);
}

}  // namespace orvu
