#pragma once

#include <QtCore/QRectF>

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// Diagonal hatching clipped to a rounded rectangle; the painter owns line
// width, spacing and direction.
struct GridStripes {
    QRectF rect;
    double cornerRadius = 0;
    GridColor color;

    bool operator==(const GridStripes&) const = default;
};

}  // namespace orvu
