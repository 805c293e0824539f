#pragma once

#include <QtCore/QString>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu::test {

// A wall-clock time in `calendar`'s zone.
inline Date wallTime(const GregorianCalendar& calendar, int year, int month, int day, int hour,
                     int minute = 0, int second = 0) {
    DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    components.minute = minute;
    components.second = second;
    return *calendar.date(components);
}

// "HH:mm" of `date` on `calendar`'s wall clock.
inline QString wallText(const GregorianCalendar& calendar, Date date) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return QString::asprintf("%02d:%02d", *parts.hour, *parts.minute);
}

// A timed (or all-day) event of the "work" calendar, titled by its id.
inline WidgetEvent widgetTestEvent(const QString& id, Date start, Date end, bool allDay = false,
                                   const QString& hex = QStringLiteral("#4285F4")) {
    WidgetEvent event;
    event.id = id;
    event.title = id;
    event.startDate = start;
    event.endDate = end;
    event.isAllDay = allDay;
    event.calendarID = QStringLiteral("work");
    event.calendarColorHex = hex;
    event.calendarName = QStringLiteral("Work");
    event.accountEmail = QStringLiteral("ada@example.com");
    return event;
}

// Europe/Warsaw in en_US (Sunday weeks), the widget tests' usual zone.
struct WarsawTime {
    GregorianCalendar calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};

    Date at(int year, int month, int day, int hour, int minute, int second = 0) const {
        return wallTime(calendar, year, month, day, hour, minute, second);
    }
    QString wallText(Date date) const { return test::wallText(calendar, date); }
};

}  // namespace orvu::test
