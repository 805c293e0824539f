#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"

#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"

namespace orvu {

namespace {

constexpr CalendarComponents kDayAndTime = CalendarComponent::Year | CalendarComponent::Month |
                                           CalendarComponent::Day | CalendarComponent::Hour |
                                           CalendarComponent::Minute | CalendarComponent::Second;

}  // namespace

InspectorGridRow* scheduleRow(const QString& label, QWidget* control, QWidget* parent) {
    return new InspectorGridRow(label, control, Qt::AlignVCenter, std::nullopt, InspectorGridRow::kLabelWidth,
                                parent);
}

QDate scheduleDay(Date date, const GregorianCalendar& calendar) {
    const DateComponents parts = calendar.components(kDayAndTime, date);
    return QDate(parts.year.value_or(2001), parts.month.value_or(1), parts.day.value_or(1));
}

Date schedulePickedDay(Date current, const QDate& day, const GregorianCalendar& calendar) {
    if (!day.isValid()) return current;
    DateComponents parts = calendar.components(kDayAndTime, current);
    parts.year = day.year();
    parts.month = day.month();
    parts.day = day.day();
    return calendar.date(parts).value_or(current);
}

}  // namespace orvu
