#include "orvu_Calendar/Services/TaskSections.h"

#include <QtCore/QCoreApplication>
#include <cmath>

#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {

namespace {

constexpr double kSecondsPerDay = 86400;

// Days from 1970-01-01 to a Gregorian year, month and day (civil calendar
// arithmetic, exact for every year).
qint64 daysFromCivil(qint64 year, qint64 month, qint64 day) {
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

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
    return static_cast<qint64>(std::floor(due.unixSeconds() / kSecondsPerDay));
}

int taskDayOffset(Date due, Date now, const GregorianCalendar& calendar) {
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
    const QString skeleton = days <= -7 ? QStringLiteral("dMMM") : QStringLiteral("EEE");
    const QString day = DateFormat::fromTemplate(skeleton, locale, calendar.timeZone())
                            .format(TaskDueLabel::localDay(due, calendar));
    return QCoreApplication::translate("Tasks", "since %1").arg(day);
}

}  // namespace orvu
