/*
 * Draws a goal bar as two capsules in one element, the track first so that the fill lies over it.
 */
#include "OrvuWidgets/Views/FocusGoalBar.h"

#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/FocusElements.h"

namespace orvu {

GridElement FocusGoalBar::element(const GoalBar& bar, const QRectF& frame, const GridColor& track,
                                  const GridColor& fill) {
    GridElement element =
        FocusElements::empty(QStringLiteral("focus.goal.bar"), frame, bar.accessibleValue());
    const QRectF whole(0, 0, frame.width(), frame.height());
    element.parts.append(GridShape::filled(GridShape::Capsule{}, whole, track));
    // The fraction scales only the width: 0.25 of a 120 wide frame fills 30 from the left at full
    // height.
    element.parts.append(GridShape::filled(
        GridShape::Capsule{}, QRectF(0, 0, frame.width() * bar.fillFraction(), frame.height()), fill));
    return element;
}

}  // namespace orvu
