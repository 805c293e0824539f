#pragma once

#include <QtCore/QList>
#include <functional>

#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridLocationDay.h"

class QMenu;

namespace orvu {

// What the host of the working-location row hands it on every update: one
// location day per column, the width of the time gutter at the left,
// whether the row is collapsed (day tints and column rules only), and
// whether a day without a location may offer to add one. A plain value.
struct WeekLocationData {
    QList<GridLocationDay> inputs;
    double timeColumnWidth = 0;
    bool isCollapsed = false;
    bool canAdd = false;

    bool operator==(const WeekLocationData&) const = default;
};

// Everything the working-location row reports, replaced whole on every
// update; main thread; an empty callback does nothing (no menu).
struct WeekLocationActions {
    // A click on a location chip with the click count; a focus request
    // opens with count 1.
    std::function<void(const GridElement& chip, int clickCount)> open;
    // The add chip of a day without a location was clicked.
    std::function<void(const GridLocationDay& day)> addLocation;
    // The pointer rests on the row (true) or left it (false), debounced.
    std::function<void(bool hovered)> stripHover;
    // The menu of a location chip by its id, null for none; the row deletes
    // it once closed.
    std::function<QMenu*(const QString& elementID)> menu;
};

}  // namespace orvu
