#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <map>

#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

// One built day column of a timed grid: its elements in drawing order, the
// tile input of every timed event keyed by event id (task blocks are not
// entered) and the context its tiles were built with, which together let a
// host rebuild one tile (while dragging) with GridTileBuilder::tile.
struct GridColumnScene {
    QList<GridElement> elements;
    std::map<QString, GridTileInput> tiles;
    GridTimedContext context;

    bool operator==(const GridColumnScene&) const = default;
};

}  // namespace orvu
