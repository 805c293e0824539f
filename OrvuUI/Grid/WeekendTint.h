#pragma once

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class GregorianCalendar;

// The tint of weekend columns: Saturday and Sunday, whatever day the week
// starts on.
struct WeekendTint {
    static constexpr double kOpacity = 0.08;

    static bool covers(Date date, const GregorianCalendar& calendar);
};

}  // namespace orvu
