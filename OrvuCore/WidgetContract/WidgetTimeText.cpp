/*
 * Formats an event's time by resolving the stored setting to a clock mode once and then using that
 * mode and the same calendar for both ends.
 */
#include "OrvuCore/WidgetContract/WidgetTimeText.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Preferences/TimeFormat.h"

namespace orvu {

TimeDisplayMode WidgetTimeText::mode(const QString& timeFormatRaw) {
    if (timeFormatRaw == QLatin1String("24h")) return TimeDisplayMode::twentyFourHour;
    if (timeFormatRaw == QLatin1String("12h")) return TimeDisplayMode::twelveHour;
    return TimeDisplayMode::system;
}

QString WidgetTimeText::clockTime(Date date, TimeDisplayMode mode, const GregorianCalendar& calendar) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    // A part the calendar does not supply counts as 0.
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), mode);
}

QString WidgetTimeText::text(const WidgetEvent& event, const QString& timeFormatRaw,
                             const GregorianCalendar& calendar) {
    if (event.isAllDay) return QCoreApplication::translate("WidgetTimeText", "All day");
    const TimeDisplayMode clock = mode(timeFormatRaw);
    // Only clock times appear, so an event ending on a later day shows no sign of the day change.
    return clockTime(event.startDate, clock, calendar) + QStringLiteral(" \u2013 ") +
           clockTime(event.endDate, clock, calendar);
}

}  // namespace orvu
