#pragma once

#include <QtCore/QSizeF>

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// A drop shadow cast by a shape's fill (never by its stroke). The blur is
// twice the radius.
struct GridShadow {
    GridColor color;
    double radius = 0;
    QSizeF offset;

    bool operator==(const GridShadow&) const = default;
};

}  // namespace orvu
