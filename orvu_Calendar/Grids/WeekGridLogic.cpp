/*
 * Stateless helpers for timed events: hit-testing a tile's resize bands, turning a drag into a new
 * start or end, and picking a start time for an empty slot. The wall-clock arithmetic is left to
 * GridResizeTarget and DayClock.
 */
#include "orvu_Calendar/Grids/WeekGridLogic.h"

#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridResizeTarget.h"

namespace orvu::WeekGridLogic {

namespace {
constexpr double kShortestSeconds = 15 * 60;
}

std::optional<GridGeometry::ResizeEdge> resizeEdge(QPointF point, const QRectF& tile, double handle) {
    if (point.x() < tile.left() || point.x() > tile.right()) return std::nullopt;
    // Tested first, so the bottom band wins an overlap: on a tile from 0 to 20 with a handle of
    // 15, y = 10 lies in both bands and gives bottom, while y = 5 gives top.
    if (point.y() <= tile.bottom() && point.y() > tile.bottom() - handle)
        return GridGeometry::ResizeEdge::bottom;
    if (point.y() < tile.top()) return std::nullopt;
    if (point.y() < tile.top() + handle) return GridGeometry::ResizeEdge::top;
    return std::nullopt;
}

std::optional<EventResize> eventResize(GridGeometry::ResizeEdge edge, Date start, Date end,
                                       double translation, double hourHeight,
                                       const GregorianCalendar& calendar) {
    const auto target = GridResizeTarget::resolve(edge, start, end, translation, hourHeight, calendar);
    if (!target || !target->hasChange()) return std::nullopt;
    if (target->endDate.secondsSince(target->startDate) <= kShortestSeconds) return std::nullopt;
    if (edge == GridGeometry::ResizeEdge::top) return EventResize::newStart(target->startDate);
    return EventResize::newEnd(target->endDate);
}

Date emptySlotStart(Date day, std::optional<SelectedSlot> selected, Date now,
                    const GregorianCalendar& calendar) {
    int hours = 9;
    if (selected && calendar.isDateInSameDay(selected->day, day) && selected->hour >= 0 &&
        selected->hour < 24)
        hours = selected->hour;
    else if (calendar.isDateInSameDay(now, day))
        hours = calendar.component(CalendarComponent::Hour, now) + 1;
    return DayClock(day, calendar).date(hours * 60.0);
}

}  // namespace orvu::WeekGridLogic
