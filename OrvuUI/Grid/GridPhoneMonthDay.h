#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One day cell of the phone's compact month: its marker state and what its
// indicator row shows. A plain value: any thread.
struct GridPhoneMonthDay {
    Date date;
    bool isCurrentMonth = false;  // the day belongs to the month shown
    bool isToday = false;
    bool isSelected = false;
    QList<QColor> barColors;  // one indicator bar per colour, left to right
    int taskCount = 0;        // above 0 shows the checklist symbol

    bool operator==(const GridPhoneMonthDay&) const = default;
};

}  // namespace orvu
