#pragma once

#include <cstddef>
#include <vector>

#include "OrvuWidgets/Core/AgendaEntry.h"

namespace orvu {

// The entries of one agenda timeline, ascending by date (at most
// kMaximumEntries, the last one at `reloadAfter`), and the instant after
// which the host asks the provider again.
struct AgendaTimeline {
    static constexpr std::size_t kMaximumEntries = 96;

    std::vector<AgendaEntry> entries;
    Date reloadAfter;
};

}  // namespace orvu
