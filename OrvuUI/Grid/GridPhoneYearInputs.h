#pragma once

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// What the phone's year page depends on. A plain value: any thread.
struct GridPhoneYearInputs {
    int year = 0;          // the year shown, in the builder's calendar
    int firstWeekday = 1;  // starts each week row; 1 is Sunday
    Date today;            // marked in its month

    bool operator==(const GridPhoneYearInputs&) const = default;
};

}  // namespace orvu
