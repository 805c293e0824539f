#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridMonthRowInput.h"
#include "OrvuUI/Grid/GridMonthWorkingLocation.h"
#include "OrvuUI/Grid/GridTaskPillInput.h"

namespace orvu {

// One day cell of a month week row. Days of the neighbouring months
// (`isCurrentMonth` false) get a dimmer number; `weekNumber` is shown in
// the top-left corner when present; `events` are listed in display order;
// `tasks` follow them in display order; `ghostColor` is present while the user draws a new event on the day;
// `isDropTarget` while something is dragged over it; `isPast` dims the
// day's contents. Equality is memberwise.
struct GridMonthDay {
    Date date;
    bool isCurrentMonth = true;
    bool isToday = false;
    bool isSelected = false;
    std::optional<int> weekNumber;
    QList<GridMonthRowInput> events;
    QList<GridTaskPillInput> tasks;
    std::optional<GridMonthWorkingLocation> workingLocation;
    std::optional<QColor> ghostColor;
    bool isDropTarget = false;
    bool isPast = false;

    bool operator==(const GridMonthDay&) const = default;
};

}  // namespace orvu
