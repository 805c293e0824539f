#pragma once

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <optional>

#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

// The flat, retained description of what one grid shows: elements in
// painting order (later over earlier). Builders return it; hosts keep it for
// painting, hit testing and accessibility. A plain value: any thread.
struct GridScene {
    QSizeF size;
    QList<GridElement> elements;

    // The topmost element with this id (scanning from the last), or nullopt.
    std::optional<GridElement> element(const QString& id) const;
    // Every element of a kind, in scene order.
    QList<GridElement> elementsOf(GridElementKind kind) const;

    bool operator==(const GridScene&) const = default;
};

}  // namespace orvu
