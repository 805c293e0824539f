#pragma once

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// The resolved colours of a grid style (see GridStyle for where each comes
// from).
struct GridColors {
    GridColor canvas;
    GridColor border;
    GridColor textPrimary;
    GridColor textSecondary;
    GridColor accent;
    GridColor selection;
    GridColor today;  // system red under the system theme, else the accent
    GridColor red;
    GridColor white;
    GridColor black;
    GridColor separator;
    GridColor tertiaryLabel;
    GridColor secondaryLabel;
    GridColor label;        // white in dark schemes, black in light ones
    GridColor weekendTint;  // the separator at WeekendTint::kOpacity of its alpha

    bool operator==(const GridColors&) const = default;
};

}  // namespace orvu
