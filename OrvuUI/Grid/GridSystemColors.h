#pragma once

#include <optional>

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// The desktop's own colours a grid style takes; without `secondaryLabel`
// the theme's secondary text colour stands in.
struct GridSystemColors {
    GridColor separator;
    GridColor tertiaryLabel;
    std::optional<GridColor> secondaryLabel;

    bool operator==(const GridSystemColors&) const = default;
};

}  // namespace orvu
