#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <map>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

// The content of one month day behind its drawn cell: what clicks, drops,
// menus and the overflow list of that day act on. `focusTasks` holds the
// day's focus blocks that carry a task, by the block's event id;
// `timingEditableIDs` the events whose day a drag may change.
struct MonthDayRefs {
    Date date;
    bool isCurrentMonth = true;
    std::vector<CalendarRenderEvent> events;
    std::map<QString, FocusTaskMerge::Item> focusTasks;
    QList<TaskChip> taskChips;
    std::optional<CalendarRenderEvent> workingLocation;
    QSet<QString> timingEditableIDs;
};

}  // namespace orvu
