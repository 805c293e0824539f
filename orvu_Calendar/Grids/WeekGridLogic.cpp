#include "orvu_Calendar/Grids/WeekGridLogic.h"

namespace orvu::WeekGridLogic {

namespace {
constexpr double kShortestSeconds = 15 * 60;
}

std::optional<GridGeometry::ResizeEdge> resizeEdge(QPointF point, const QRectF& tile, double handle) {
    if (point.x() < tile.left() || point.x() > tile.right()) return std::nullopt;
    if (point.y() <= tile.bottom() && point.y() > tile.bottom() - handle)
        return GridGeometry::ResizeEdge::bottom;
    if (point.y() < tile.top()) return std::nullopt;
    if (point.y() < tile.top() + handle) return GridGeometry::ResizeEdge::top;
    return std::nullopt;
}

std::optional<EventResize> eventResize(GridGeometry::ResizeEdge edge, Date start, Date end,
                                       double translation, double hourHeight) {
    const int minutes = GridGeometry::nearestSnappedMinutes(translation, hourHeight);
    if (minutes == 0) return std::nullopt;
    if (edge == GridGeometry::ResizeEdge::top) {
        const Date newStart = start.addingSeconds(minutes * 60.0);
        if (end.secondsSince(newStart) <= kShortestSeconds) return std::nullopt;
        return EventResize::newStart(newStart);
    }
    const Date newEnd = end.addingSeconds(minutes * 60.0);
    if (newEnd.secondsSince(start) <= kShortestSeconds) return std::nullopt;
    return EventResize::newEnd(newEnd);
}

Date emptySlotStart(Date day, std::optional<SelectedSlot> selected, Date now,
                    const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(day);
    int hours = 9;
    if (selected && calendar.isDateInSameDay(selected->day, day) && selected->hour >= 0 &&
        selected->hour < 24)
        hours = selected->hour;
    else if (calendar.isDateInSameDay(now, day))
        hours = calendar.component(CalendarComponent::Hour, now) + 1;
    return calendar.adding(CalendarComponent::Hour, hours, dayStart).value_or(dayStart);
}

}  // namespace orvu::WeekGridLogic
