#pragma once

#include <memory>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Core/AgendaConfiguration.h"
#include "OrvuWidgets/Core/WidgetDataState.h"

namespace orvu {

// One moment of an agenda widget. The views take `date` as now and derive
// today and tomorrow from it; `events` is not cut to that day. Every entry of
// one timeline shares the same list. A plain value; cheap to copy.
struct AgendaEntry {
    Date date;
    std::shared_ptr<const std::vector<WidgetEvent>> events =  // never null
        std::make_shared<const std::vector<WidgetEvent>>();
    AgendaConfiguration configuration;
    WidgetAppearanceSnapshot appearance;
    WidgetDataState dataState = WidgetDataState::missing();

    const std::vector<WidgetEvent>& eventList() const { return *events; }
};

}  // namespace orvu
