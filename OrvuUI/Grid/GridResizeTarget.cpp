#include "OrvuUI/Grid/GridResizeTarget.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"

namespace orvu {

std::optional<GridResizeTarget> GridResizeTarget::resolve(GridGeometry::ResizeEdge edge, Date eventStart,
                                                          Date eventEnd, double translationHeight,
                                                          double hourHeight,
                                                          const GregorianCalendar& calendar) {
    if (!std::isfinite(translationHeight) || !(hourHeight > 0)) return std::nullopt;
    // The dragged edge moves on the wall clock of the event's start day, so
    // it lands on the row it is dropped on whatever the clock does between.
    const DayClock clock(eventStart, calendar);
    if (clock.nextDayStart() == clock.dayStart()) return std::nullopt;
    const double startMinutes = clock.minutes(eventStart);
    const double endMinutes = clock.minutes(eventEnd);
    const double shortest = minimumMinutes * 60;

    const int duration = GridGeometry::nearestMinutes((endMinutes - startMinutes) * 60);
    const int delta = GridGeometry::nearestSnappedMinutes(translationHeight, hourHeight);

    if (edge == GridGeometry::ResizeEdge::bottom) {
        const int lowest = std::min(minimumMinutes - duration, 0);
        const int highest =
            std::max(0, GridGeometry::nearestMinutes((DayClock::kMinutesPerDay - endMinutes) * 60));
        const int moved = std::min(highest, std::max(delta, lowest));
        if (moved == 0) return GridResizeTarget{eventStart, eventEnd, 0};
        // Within the repeated hour of an autumn day a wall time can name an
        // instant before the start; the event still keeps its shortest length.
        const Date newEnd = std::max(clock.date(endMinutes + moved), eventStart.addingSeconds(shortest));
        return GridResizeTarget{eventStart, newEnd, moved};
    }
    const int lowest = std::min(GridGeometry::nearestMinutes(-startMinutes * 60), 0);
    const int highest = std::max(duration - minimumMinutes, 0);
    const int moved = std::min(highest, std::max(delta, lowest));
    if (moved == 0) return GridResizeTarget{eventStart, eventEnd, 0};
    const Date newStart = std::min(clock.date(startMinutes + moved), eventEnd.addingSeconds(-shortest));
    return GridResizeTarget{newStart, eventEnd, moved};
}

}  // namespace orvu
