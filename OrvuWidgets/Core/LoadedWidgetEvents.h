#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Core/WidgetDataState.h"

namespace orvu {

// The events an agenda request loaded, filtered and ordered by start, with
// whether the events file was there at all. An empty available list (nothing
// matches) differs from missing (nothing exported yet).
struct LoadedWidgetEvents {
    std::vector<WidgetEvent> events;
    WidgetDataState state = WidgetDataState::missing();
};

}  // namespace orvu
