#pragma once

#include <memory>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu::test {

// A timed grid in December 2026 in UTC (see utcCalendar()).
inline std::shared_ptr<GridStyle> timedStyle(GridIdiom idiom = GridIdiom::desktop,
                                             ColorScheme scheme = ColorScheme::light,
                                             double displayScale = 1) {
    return sharedFakeStyle({.idiom = idiom, .displayScale = displayScale, .scheme = scheme});
}

// `count` days from December `firstDay` (each at noon), 700 points wide with
// a 56-point gutter (92-point columns for seven days), 60 points an hour,
// now on Thursday the 17th at 12:00.
inline GridTimedInputs timedWeek(int firstDay = 14, int count = 7) {
    GridTimedInputs inputs;
    for (int i = 0; i < count; ++i)
        inputs.days.append(GridTimedDay{december(firstDay + i, 12), {}, {}, {}, {}, {}});
    inputs.width = 700;
    inputs.gutterWidth = 56;
    inputs.hourHeight = 60;
    inputs.now = december(17, 12);
    inputs.accountEmails = {QStringLiteral("me@example.com")};
    inputs.selectedDate = december(17, 12);
    return inputs;
}

inline GridEventInput timedEvent(const QString& id, Date start, Date end) {
    return GridEventInput{
        CalendarEventTilePresentation(id, id, id, std::nullopt, start, end, false, false, false, std::nullopt,
                                      std::nullopt, false, {}, false, false),
        QColor(30, 100, 200), std::nullopt, std::nullopt};
}

inline GridTaskInput timedTask(const QString& id, Date start, Date end) {
    return GridTaskInput{id, id, false, QColor(0, 160, 60), start, end};
}

}  // namespace orvu::test
