/*
 * Joins the grid's event inputs with the focus-task merge by event id, so that a block serving a
 * task is shown and selected as that task. The marking rewrites the inputs in place, while the
 * lookup answers for a single block.
 */
#include "orvu_Calendar/MainWindow/TimedGridFocusTasks.h"

#include "OrvuUI/Grid/GridTimedInputs.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

void TimedGridFocusTasks::mark(GridTimedInputs& inputs, const FocusTaskMerge& merge,
                               const UserDefaults* defaults) {
    if (merge.itemsByEventID.empty()) return;
    for (GridTimedDay& day : inputs.days) {
        for (GridEventInput& event : day.events) {
            const auto found = merge.itemsByEventID.find(event.presentation.id);
            // An event without an entry is skipped, not reset: a focusTask or alsoSelectedAs it
            // already carries stays.
            if (found == merge.itemsByEventID.end()) continue;
            const FocusTaskMerge::Item& item = found->second;
            std::optional<QColor> tint;
            if (defaults) tint = TaskListTint::brand(item.listGoogleID, *defaults);
            event.presentation.focusTask =
                CalendarEventTilePresentation::FocusTask{item.displayTitle(), item.isCompleted, tint};
            event.alsoSelectedAs = GridTaskInput::selectionID(item.taskID);
        }
    }
}

std::optional<FocusTaskMerge::Item> TimedGridFocusTasks::item(const FocusTaskMerge& merge,
                                                              const QString& eventID) {
    const auto found = merge.itemsByEventID.find(eventID);
    if (found == merge.itemsByEventID.end()) return std::nullopt;
    // Returned as a copy, so it does not depend on the merge living on.
    return found->second;
}

}  // namespace orvu
