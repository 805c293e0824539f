/*
 * Places a due date relative to today by subtracting whole day numbers, then picks a section or an
 * overdue label from the difference. Due dates are read by their UTC day and the current time by
 * its day in the given calendar, so the two are not compared as moments.
 */
#include "orvu_Calendar/Services/TaskSections.h"

#include <QtCore/QCoreApplication>
#include <cmath>

#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuFoundation/Time/CivilDays.h"
#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {

namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

std::optional<TaskGroup> taskGroup(int rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<int>(kAllTaskGroups.size())) return std::nullopt;
    return static_cast<TaskGroup>(rawValue);
}

qint64 localDayNumber(Date date, const GregorianCalendar& calendar) {
    const DateComponents parts = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
    return daysFromCivil(parts.year.value_or(1970), parts.month.value_or(1), parts.day.value_or(1));
}

qint64 dueDayNumber(Date due) {
    // Floor keeps times before 1970 on their own day: -1 second gives day -1, where a plain cast
    // would give 0.
    return static_cast<qint64>(std::floor(due.unixSeconds() / kSecondsPerDay));
}

int taskDayOffset(Date due, Date now, const GregorianCalendar& calendar) {
    // A due date of 259200 seconds is day 3; with today on 3 January 1970, day 2, the offset is 1.
    return static_cast<int>(dueDayNumber(due) - localDayNumber(now, calendar));
}

TaskGroup taskGroup(std::optional<qint64> dayOffset) {
    if (!dayOffset) return TaskGroup::noDate;
    if (*dayOffset < 0) return TaskGroup::catchUp;
    if (*dayOffset == 0) return TaskGroup::today;
    if (*dayOffset == 1) return TaskGroup::tomorrow;
    return TaskGroup::later;
}

QString overdueSinceLabel(Date due, Date now, const GregorianCalendar& calendar, const QString& locale) {
    const int days = taskDayOffset(due, now, calendar);
    if (days >= 0) return QCoreApplication::translate("Tasks", "since today");
    if (days == -1) return QCoreApplication::translate("Tasks", "since yesterday");
    // Seven days back has the same weekday name as today, so from -7 on the date is shown instead.
    const QString skeleton = days <= -7 ? QStringLiteral("dMMM") : QStringLiteral("EEE");
    // West of UTC, formatting a due date of midnight UTC directly would name the day before.
    const QString day = DateFormat::fromTemplate(skeleton, locale, calendar.timeZone())
                            .format(TaskDueLabel::localDay(due, calendar));
    return QCoreApplication::translate("Tasks", "since %1").arg(day);
}

}  // namespace orvu
