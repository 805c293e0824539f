#pragma once

#include <memory>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgetsExtensionDirect/Core/AgendaConfiguration.h"
#include "OrvuWidgetsExtensionDirect/Core/WidgetDataState.h"

namespace orvu {

// One moment of an agenda widget. The views take `date` as now and derive
// today and tomorrow from it; `events` is not cut to that day. Every entry of
// one timeline shares the same list. A plain value; cheap to copy.
struct AgendaEntry {
    Date date;
    std::shared_ptr<const std::vector<WidgetEvent>> events;  // never null
    AgendaConfiguration configuration;
    WidgetAppearanceSnapshot appearance;
    WidgetDataState dataState = WidgetDataState::missing();

    const std::vector<WidgetEvent>& eventList() const { return *events; }
};

// The entries of one agenda timeline, ascending by date (at most
// kMaximumEntries, the last one at `reloadAfter`), and the instant after
// which the host asks the provider again.
struct AgendaTimeline {
    static constexpr std::size_t kMaximumEntries = 96;

    std::vector<AgendaEntry> entries;
    Date reloadAfter;
};

}  // namespace orvu
