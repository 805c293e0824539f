#pragma once

#include <QtCore/QString>
#include <optional>

#include "orvu_Calendar/ViewData/FocusTaskMerge.h"

namespace orvu {

struct GridTimedInputs;
class UserDefaults;

// What the day and week pages take from the focus-task merge of their last
// chip load for the timed grid. Plain values, main thread.
struct TimedGridFocusTasks {
    // Every event of the columns that is a focus block serving a task the
    // merge knows becomes that task's focus tile: it names the task ("(No
    // title)" for an empty title), shows whether the task is done, takes the
    // colour of the task's list (from `defaults`; none without them), and is
    // selected together with the task ("task:" and its id).
    static void mark(GridTimedInputs& inputs, const FocusTaskMerge& merge, const UserDefaults* defaults);

    // The item of the focus block `eventID`; none for a plain block or any
    // other event.
    static std::optional<FocusTaskMerge::Item> item(const FocusTaskMerge& merge, const QString& eventID);
};

}  // namespace orvu
