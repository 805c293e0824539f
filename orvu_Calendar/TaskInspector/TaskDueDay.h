#pragma once

#include <QtCore/QDate>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class GregorianCalendar;

// The calendar day of an instant in `calendar`, as the date pickers of the
// task editors take it; 1 January 2001 for an instant the calendar cannot read.
QDate taskDay(Date instant, const GregorianCalendar& calendar);
// The start of a picked day in `calendar` (with the UTC calendar: the due
// date Google keeps for it); absent when the day cannot be formed.
std::optional<Date> startOfTaskDay(const QDate& day, const GregorianCalendar& calendar);

}  // namespace orvu
