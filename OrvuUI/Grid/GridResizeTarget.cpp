#include "OrvuUI/Grid/GridResizeTarget.h"

#include <algorithm>
#include <cmath>

namespace orvu {

std::optional<GridResizeTarget> GridResizeTarget::resolve(GridGeometry::ResizeEdge edge, Date eventStart,
                                                          Date eventEnd, double translationHeight,
                                                          double hourHeight,
                                                          const GregorianCalendar& calendar) {
    if (!std::isfinite(translationHeight) || !(hourHeight > 0)) return std::nullopt;
    const Date dayStart = calendar.startOfDay(eventStart);
    const auto nextDay = calendar.adding(CalendarComponent::Day, 1, dayStart);
    if (!nextDay) return std::nullopt;

    const int duration = GridGeometry::nearestMinutes(eventEnd.secondsSince(eventStart));
    const int delta = GridGeometry::nearestSnappedMinutes(translationHeight, hourHeight);

    if (edge == GridGeometry::ResizeEdge::bottom) {
        const int lowest = std::min(minimumMinutes - duration, 0);
        const int highest = std::max(0, GridGeometry::nearestMinutes(nextDay->secondsSince(eventEnd)));
        const int moved = std::min(highest, std::max(delta, lowest));
        const auto newEnd = calendar.adding(CalendarComponent::Minute, moved, eventEnd);
        if (!newEnd) return std::nullopt;
        return GridResizeTarget{eventStart, *newEnd, moved};
    }
    const int lowest = std::min(GridGeometry::nearestMinutes(dayStart.secondsSince(eventStart)), 0);
    const int highest = std::max(duration - minimumMinutes, 0);
    const int moved = std::min(highest, std::max(delta, lowest));
    const auto newStart = calendar.adding(CalendarComponent::Minute, moved, eventStart);
    if (!newStart) return std::nullopt;
    return GridResizeTarget{*newStart, eventEnd, moved};
}

}  // namespace orvu
