/*
 * Chooses the recurrence line for a birthday and widens its date to a whole day, both by the
 * calendar passed in.
 */
#include "OrvuCore/Store/GoogleBirthdayEventRules.h"

namespace orvu {

QString GoogleBirthdayEventRules::recurrenceRule(Date birthday, const GregorianCalendar& calendar) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Month | CalendarComponent::Day, birthday);
    if (parts.month == 2 && parts.day == 29) return QString::fromLatin1(kLeapDayRecurrenceRule);
    return QString::fromLatin1(kYearlyRecurrenceRule);
}

std::pair<Date, Date> GoogleBirthdayEventRules::normalizedRange(Date startDate,
                                                                const GregorianCalendar& calendar) {
    // The time of day is dropped first, so 15:30 still gives a range from the start of that day to
    // the start of the next.
    const Date start = calendar.startOfDay(startDate);
    const std::optional<Date> end = calendar.adding(CalendarComponent::Day, 1, start);
    return {start, end.value_or(start.addingSeconds(86400))};
}

}  // namespace orvu
