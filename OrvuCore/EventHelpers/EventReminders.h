#pragma once

#include <QtCore/QList>

namespace orvu {

class Calendar;
class Event;

// The lead times (minutes before the start) at which an event alerts: the
// one rule every reader of reminders uses, so the planned alerts, the
// editor's and the inspector's alert lists agree. Pure functions over the
// records given, on the thread of their context.
class EventReminders {
public:
    EventReminders() = delete;

    // What an event of `calendar` that uses its calendar's defaults alerts
    // at: the calendar's own lead time in this application when it is at
    // least 1; else Google's default reminders of the calendar once a
    // calendar list brought them (normalised; none when the calendar has
    // none); else `applicationDefaults`, as for an event without calendar.
    static QList<qint64> calendarDefaultMinutes(const Calendar* calendar,
                                                const QList<qint64>& applicationDefaults);

    // The event's own reminders when it has any list of its own (an empty
    // one: no alert), normalised; else calendarDefaultMinutes().
    static QList<qint64> effectiveMinutes(const Event& event, const Calendar* calendar,
                                          const QList<qint64>& applicationDefaults);
};

}  // namespace orvu
