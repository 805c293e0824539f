#pragma once

#include <QtCore/QString>
#include <utility>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The recurrence line and the all-day range that a birthday written to Google
// must have.
class GoogleBirthdayEventRules {
public:
    static constexpr const char* kYearlyRecurrenceRule = "RRULE:FREQ=YEARLY";
    // The last day of February each year.
    static constexpr const char* kLeapDayRecurrenceRule = "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1";

    // The leap-day rule when `birthday` is 29 February in the calendar's zone,
    // else the yearly rule.
    static QString recurrenceRule(Date birthday, const GregorianCalendar& calendar);
    // The start of the start date's day and one calendar day later (23 or 25
    // hours across a daylight-saving change); start + 86400 s should the
    // calendar be unable to add a day.
    static std::pair<Date, Date> normalizedRange(Date startDate, const GregorianCalendar& calendar);
};

}  // namespace orvu
