#include "OrvuCore/Preferences/MonthCellRowBudget.h"

#include <algorithm>

namespace orvu {

MonthCellRowBudget::Split MonthCellRowBudget::split(int rows, int events, int tasks) {
    rows = std::max(rows, 0);
    int taskRows = 0;
    if (tasks > 0) {
        const int free = rows - events;
        taskRows = free >= 1 ? std::min(free, tasks) : 1;
    }
    const int eventRows = std::min(std::max(rows - taskRows, 0), events);
    return Split{eventRows, taskRows, (events - eventRows) + (tasks - taskRows)};
}

}  // namespace orvu
