#pragma once

#include "OrvuWidgets/Core/FocusEntry.h"

namespace orvu {

// A focus widget's timeline: its single entry and the instant after which
// the host asks the provider again.
struct FocusTimeline {
    FocusEntry entry;
    Date reloadAfter;
};

}  // namespace orvu
