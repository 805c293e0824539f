#include "OrvuCore/Preferences/CalendarDates.h"

#include <algorithm>

namespace orvu {

std::optional<WeekStartDay> CalendarDates::weekStartDay(qint64 rawValue) {
    switch (rawValue) {
        case 0:
            return WeekStartDay::system;
        case 1:
            return WeekStartDay::sunday;
        case 2:
            return WeekStartDay::monday;
        default:
            return std::nullopt;
    }
}

int CalendarDates::resolvedFirstWeekday(qint64 stored) {
    return resolvedFirstWeekday(stored, GregorianCalendar::current());
}

int CalendarDates::resolvedFirstWeekday(qint64 stored, const GregorianCalendar& calendar) {
    if (stored == 0) return calendar.firstWeekday();
    return static_cast<int>(std::clamp<qint64>(stored, 1, 7));
}

Date CalendarDates::startOfMonth(const GregorianCalendar& calendar, Date date) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Year | CalendarComponent::Month, date);
    return calendar.date(parts).value_or(date);
}

Date CalendarDates::endOfMonth(const GregorianCalendar& calendar, Date date) {
    return calendar.adding(CalendarComponent::Month, 1, startOfMonth(calendar, date)).value_or(date);
}

std::vector<Date> CalendarDates::daysInMonth(const GregorianCalendar& calendar, Date date) {
    const auto range = calendar.range(CalendarComponent::Day, CalendarComponent::Month, date);
    if (!range) return {};
    const Date start = startOfMonth(calendar, date);
    std::vector<Date> days;
    for (int i = 0; i < range->count(); ++i) {
        if (const auto day = calendar.adding(CalendarComponent::Day, i, start)) days.push_back(*day);
    }
    return days;
}

int CalendarDates::numberOfWeeksInMonth(const GregorianCalendar& calendar, Date date) {
    const auto range = calendar.range(CalendarComponent::Day, CalendarComponent::Month, date);
    if (!range) return 5;
    const int weekday = calendar.component(CalendarComponent::Weekday, startOfMonth(calendar, date));
    return ((weekday - 1) + range->count() + 6) / 7;
}

Date CalendarDates::startOfWeek(const GregorianCalendar& calendar, Date date, int firstWeekday) {
    GregorianCalendar weeks = calendar;
    weeks.setFirstWeekday(firstWeekday);
    const DateComponents parts =
        weeks.components(CalendarComponent::YearForWeekOfYear | CalendarComponent::WeekOfYear, date);
    return weeks.date(parts).value_or(date);
}

std::vector<Date> CalendarDates::monthGridDates(const GregorianCalendar& calendar, Date date,
                                                int firstWeekday) {
    const Date start = startOfMonth(calendar, date);
    const int weekday = calendar.component(CalendarComponent::Weekday, start);
    const int offset = (weekday - firstWeekday + 7) % 7;
    const auto gridStart = calendar.adding(CalendarComponent::Day, -offset, start);
    if (!gridStart) return {};
    std::vector<Date> grid;
    for (int i = 0; i < 42; ++i) {
        if (const auto day = calendar.adding(CalendarComponent::Day, i, *gridStart)) grid.push_back(*day);
    }
    return grid;
}

QStringList CalendarDates::rotatedWeekdaySymbols(const QStringList& symbols, int firstWeekday) {
    if (symbols.size() != 7) return symbols;
    const int shift = std::clamp(firstWeekday - 1, 0, 6);
    return symbols.mid(shift) + symbols.mid(0, shift);
}

QStringList CalendarDates::shortWeekdaySymbols(const GregorianCalendar& calendar, int firstWeekday) {
    return rotatedWeekdaySymbols(calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short),
                                 firstWeekday);
}

QStringList CalendarDates::veryShortWeekdaySymbols(const GregorianCalendar& calendar, int firstWeekday) {
    return rotatedWeekdaySymbols(calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::VeryShort),
                                 firstWeekday);
}

bool CalendarDates::isToday(Date date, Date now) {
    return isSameDay(date, now);
}

bool CalendarDates::isSameMonth(Date a, Date b) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const auto which = CalendarComponent::Year | CalendarComponent::Month;
    return calendar.components(which, a) == calendar.components(which, b);
}

bool CalendarDates::isSameDay(Date a, Date b) {
    return GregorianCalendar::current().isDateInSameDay(a, b);
}

}  // namespace orvu
