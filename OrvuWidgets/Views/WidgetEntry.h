#pragma once

#include <variant>

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Core/FocusEntry.h"

namespace orvu {

// The entry a placed widget shows: agenda kinds take an AgendaEntry, focus
// kinds a FocusEntry.
using WidgetEntry = std::variant<AgendaEntry, FocusEntry>;

inline Date widgetEntryDate(const WidgetEntry& entry) {
    return std::visit([](const auto& value) { return value.date; }, entry);
}

inline const WidgetAppearanceSnapshot& widgetEntryAppearance(const WidgetEntry& entry) {
    return std::visit([](const auto& value) -> const WidgetAppearanceSnapshot& { return value.appearance; },
                      entry);
}

}  // namespace orvu
