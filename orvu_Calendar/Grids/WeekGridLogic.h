#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridGeometry.h"

namespace orvu {

// The pure geometry the week strips share for resizing a timed event: which
// edge of a tile a point grabs, and the new start or end a dragged edge
// proposes; and the time an empty slot's menu suggests. Any thread.
namespace WeekGridLogic {

// A resize of a timed event: either a new start (the end stays) or a new
// end (the start stays).
struct EventResize {
    enum class Edge { newStart, newEnd };
    Edge edge = Edge::newEnd;
    Date date;

    static EventResize newStart(Date date) { return {Edge::newStart, date}; }
    static EventResize newEnd(Date date) { return {Edge::newEnd, date}; }

    bool operator==(const EventResize&) const = default;
};

// The edge of `tile` whose handle band, `handle` points deep, holds the
// point. The left and right edges count as inside; a point on the bottom
// line is still on the bottom edge; where the two bands overlap (a tile
// shorter than twice the handle) the bottom edge wins.
std::optional<GridGeometry::ResizeEdge> resizeEdge(QPointF point, const QRectF& tile, double handle);

// The resize that a vertical travel of `translation` points of the given
// edge proposes, in whole quarter hours (nearest, halves away from zero) of
// the wall clock of the start's day in `calendar` (GridResizeTarget), so the
// edge lands on the row it is released on whatever the clock does between.
// None for a travel of zero quarter hours, an event that would last 15
// minutes or less, or measures that are not usable.
std::optional<EventResize> eventResize(GridGeometry::ResizeEdge edge, Date start, Date end,
                                       double translation, double hourHeight,
                                       const GregorianCalendar& calendar);

// A selected empty slot: its day and hour (0 to 23).
struct SelectedSlot {
    Date day;
    int hour = 0;
};

// The start an empty slot's menu of `day` suggests, as a wall time of the
// day in `calendar`: the selected slot's hour when the slot lies on that
// day; else, on the day of `now`, the next full hour (after 23:00 the next
// day's start); else 09:00. A time the day skips gives the next existing
// one; the start of the day when the calendar cannot form the time.
Date emptySlotStart(Date day, std::optional<SelectedSlot> selected, Date now,
                    const GregorianCalendar& calendar);

}  // namespace WeekGridLogic

}  // namespace orvu
