#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridFontWeight.h"

namespace orvu {

// A platform symbol name drawn as a silhouette in one colour, its bitmap's
// top-left corner at `origin` (element-relative).
struct GridSymbol {
    QString name;
    double pointSize = 0;
    GridFontWeight weight = GridFontWeight::regular;
    GridColor color;
    QPointF origin;

    bool operator==(const GridSymbol&) const = default;
};

}  // namespace orvu
