/*
 * Moves a due date from UTC into the user's calendar as the same year, month and day, then
 * compares it with the start of today. Both the label and the overdue test rest on that converted
 * day, so they agree about when a day begins.
 */
#include "OrvuCore/Store/TaskDueLabel.h"

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

Date TaskDueLabel::localDay(Date due, const GregorianCalendar& calendar) {
    return localDay(due, calendar, GregorianCalendar(TimeZone::utc(), calendar.locale()));
}

Date TaskDueLabel::localDay(Date due, const GregorianCalendar& calendar, const GregorianCalendar& utc) {
    // Taking the day directly in the user's zone would shift it: 00:00 UTC on 5 March is still 4
    // March in a zone five hours behind. Reading the parts in UTC keeps 5 March.
    const DateComponents parts =
        utc.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, due);
    DateComponents local;
    local.year = parts.year;
    local.month = parts.month;
    local.day = parts.day;
    if (const std::optional<Date> day = calendar.date(local)) return *day;
    return calendar.startOfDay(due);
}

QString TaskDueLabel::text(Date due, Date now, const GregorianCalendar& calendar) {
    const Date today = calendar.startOfDay(now);
    const Date dueDay = localDay(due, calendar);
    const std::optional<int> days = calendar.difference(CalendarComponent::Day, today, dueDay);
    // A difference that cannot be computed also reads as "Today".
    if (!days || *days == 0) return OrvuCoreResources::text(QStringLiteral("Today"));
    if (*days == -1) return OrvuCoreResources::text(QStringLiteral("Yesterday"));
    if (*days == 1) return OrvuCoreResources::text(QStringLiteral("Tomorrow"));
    if (*days <= -2) return OrvuCoreResources::count(QStringLiteral("%n days ago"), -*days);
    // Weekday names stop at 6 days because a date 7 days ahead has the same weekday as today.
    const QString skeleton = *days <= 6 ? QStringLiteral("EEEE") : QStringLiteral("dMMM");
    return DateFormat::fromTemplate(skeleton, QString(), calendar.timeZone()).format(dueDay);
}

bool TaskDueLabel::isOverdue(Date due, bool isCompleted, Date now, const GregorianCalendar& calendar) {
    if (isCompleted) return false;
    return localDay(due, calendar) < calendar.startOfDay(now);
}

}  // namespace orvu
