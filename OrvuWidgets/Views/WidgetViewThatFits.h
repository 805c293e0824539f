#pragma once

#include <span>
#include <utility>

#include "OrvuWidgets/Views/WidgetScene.h"

namespace orvu {

// A candidate layout and the height its content takes.
struct WidgetFittedScene {
    WidgetScene scene;
    double contentHeight = 0;
};

// The first candidate, in the order of `counts`, whose content height fits
// `height`; the last one when none does. `build(count)` gives a
// WidgetFittedScene. `counts` is never empty.
template <typename Build>
WidgetScene widgetViewThatFits(std::span<const int> counts, double height, Build&& build) {
    WidgetFittedScene candidate;
    for (const int count : counts) {
        candidate = build(count);
        if (candidate.contentHeight <= height + 0.001) break;
    }
    return std::move(candidate.scene);
}

}  // namespace orvu
