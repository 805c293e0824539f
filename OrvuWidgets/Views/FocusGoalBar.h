#pragma once

#include <QtCore/QRectF>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuWidgets/Core/GoalBar.h"

namespace orvu {

// The goal bar drawn: a capsule track the full width of `frame` and over
// it, from the leading edge, a capsule in the focus colour covering the
// bar's fill fraction. One element ("focus.goal.bar") read out as the
// bar's percent text.
struct FocusGoalBar {
    static constexpr double kHeight = 6;

    static GridElement element(const GoalBar& bar, const QRectF& frame, const GridColor& track,
                               const GridColor& fill);
};

}  // namespace orvu
