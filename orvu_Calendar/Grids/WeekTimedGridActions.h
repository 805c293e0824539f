#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <functional>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridDragTarget.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridGeometry.h"

class QMenu;

namespace orvu {

// What a context click in the timed grid is over: a tile, or an empty slot
// of a day at a time.
struct WeekTimedGridMenuTarget {
    std::optional<GridElement> element;
    Date day;
    Date time;
    QPointF point;
};

// Everything the timed grid reports, as one record of callbacks the host
// replaces whole on every update. Each callback runs on the main thread,
// synchronously inside the mouse or drop handler. A callback left empty
// does nothing; those that answer give their default then (no menu, focus
// refused by `focusBegan`, allowed by `canStartFocus`, no tooltip).
//
// The grid never changes data itself: a move or resize reports the new
// times as values, and the host decides whether they are stored.
struct WeekTimedGridActions {
    using DateRange = GridGeometry::DateRange;
    using ResizeEdge = GridGeometry::ResizeEdge;

    // A click on a tile without a gesture, with the click count.
    std::function<void(const GridElement& tile, int clickCount)> open;
    // A click on a focus tile's or task block's completion tick.
    std::function<void(const GridElement& tile)> tick;
    // A single click on empty time: the column's day and the hour 0 ... 23.
    std::function<void(Date day, int hour)> clickEmptySlot;
    // A double click on empty time: day, hour and the slot's start.
    std::function<void(Date day, int hour, Date slotStart)> createInSlot;
    // A drag over empty time drew a new event.
    std::function<void(Date day, const DateRange& range)> dragCreate;
    // An event or focus tile was moved (the target has a change).
    std::function<void(const QString& elementID, const GridDragTarget& target)> moveEvent;
    // A task block ("task:" + id) was moved.
    std::function<void(const QString& elementID, const GridDragTarget& target)> moveTask;
    // An edge of an event or focus tile was dragged by `translation` points
    // (unsnapped); called at the end of every resize.
    std::function<void(const QString& elementID, ResizeEdge edge, double translation)> resizeEvent;
    // The same for a task block.
    std::function<void(const QString& elementID, ResizeEdge edge, double translation)> resizeTask;
    // A task dragged in from another view, by task id, to start at `start`;
    // true when a known task took the time (else the drop is refused).
    std::function<bool(const QString& taskID, Date start)> dropTask;
    // The context menu of a target; null for none. The grid owns and
    // deletes the menu once it closed.
    std::function<QMenu*(const WeekTimedGridMenuTarget& target)> menu;
    // A focus gesture's drag event: whether focus may start where it began;
    // answers whether the gesture takes this drag event.
    std::function<bool(bool mayStart)> focusBegan;
    // The focus ranges drawn so far, in column order (possibly none).
    std::function<void(const QList<DateRange>& ranges)> focusRanges;
    std::function<void()> focusEnded;
    // Pointer movement (a point) and exit (none) in focus-selection mode.
    std::function<void(std::optional<QPointF> point, bool blocked)> focusHover;
    std::function<bool(Date start)> canStartFocus;
    // A tooltip for a tile; `onTick` when the point is on its tick.
    std::function<std::optional<QString>(const GridElement& tile, bool onTick)> toolTip;
    // The pending focus event's tile is in the scene.
    std::function<void(const GridElement& tile)> focusRequest;

    // The defaulting calls.
    bool askFocusBegan(bool mayStart) const { return focusBegan ? focusBegan(mayStart) : false; }
    bool askCanStartFocus(Date start) const { return canStartFocus ? canStartFocus(start) : true; }
};

}  // namespace orvu
