#pragma once

#include <optional>
#include <vector>

#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

// How long a focus block is: the lengths offered, the one chosen first, and
// the block a task's placement gives. Pure, on the caller's thread.
namespace FocusScheduling {

// 15, 30, 60 and 120 minutes, with `currentMinutes` added in order when it
// is another length. With a window: the lengths that fit it, or its whole
// minutes (at least 1) alone when none does.
std::vector<int> durationOptions(const std::optional<FocusTimeRange>& window,
                                 std::optional<int> currentMinutes);

// The longest offered length not above `currentMinutes` (60 when absent), or
// the shortest offered one when all are longer.
int defaultMinutes(const std::optional<FocusTimeRange>& window, std::optional<int> currentMinutes);

// The placement's interval, lengthened to at least ten minutes.
FocusTimeRange blockRange(const TaskScheduleStore::Placement& placement);

}  // namespace FocusScheduling

}  // namespace orvu
