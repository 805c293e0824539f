#pragma once

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuUI/Grid/GridIdiom.h"
#include "OrvuUI/Grid/GridSystemColors.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// What a grid style is made from. `timeMode` is always explicit: the
// constructor replaces `system` by the locale's choice. `sizeScale` is the
// host's size factor for the tile thresholds; the style derives nothing
// from it. A plain value: any thread.
struct GridStyleInputs {
    AppTheme theme;
    TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
    double displayScale = 1;
    GridIdiom idiom = GridIdiom::desktop;
    double sizeScale = 1;
    GridSystemColors system;

    GridStyleInputs() = default;
    GridStyleInputs(AppTheme theme, TimeDisplayMode timeMode, double displayScale, GridIdiom idiom,
                    double sizeScale, GridSystemColors system)
        : theme(std::move(theme)),
          timeMode(TimeDisplayModes::explicitMode(timeMode)),
          displayScale(displayScale),
          idiom(idiom),
          sizeScale(sizeScale),
          system(std::move(system)) {}

    bool operator==(const GridStyleInputs&) const = default;
};

}  // namespace orvu
