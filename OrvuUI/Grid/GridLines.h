#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// Straight segments: points 0-1, 2-3, ... are the ends of one segment; an
// odd last point is ignored.
struct GridLines {
    QList<QPointF> segments;
    GridColor color;
    double width = 0;

    bool operator==(const GridLines&) const = default;
};

}  // namespace orvu
