#pragma once

#include <QtCore/QList>

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// The outline of a shape. A width of 0 or less draws no outline; an empty
// dash list draws a solid line. With `inside` the outline lies wholly inside
// the shape (its path inset by half the width); otherwise it straddles the
// edge. Dash lengths are in points.
struct GridStroke {
    GridColor color;
    double width = 0;
    QList<double> dash;
    double dashPhase = 0;
    bool inside = true;

    bool operator==(const GridStroke&) const = default;
};

}  // namespace orvu
