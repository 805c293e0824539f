#pragma once

#include <QtCore/QList>

#include "OrvuUI/Grid/GridAllDayDay.h"

namespace orvu::GridPhoneBuilder {

// The phone's all-day row: one cell per day column, left to right, showing
// at most `limit` of each day's events (a `limit` below 0 counts as 0). Of
// each day only `day` and `events` are read. Equality is memberwise. A
// plain value: any thread.
struct AllDayInputs {
    QList<GridAllDayDay> days;
    double columnWidth = 0;
    int limit = 0;

    bool operator==(const AllDayInputs&) const = default;
};

}  // namespace orvu::GridPhoneBuilder
