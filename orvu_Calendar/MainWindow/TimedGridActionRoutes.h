#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Grids/WeekTimedGridActions.h"

namespace orvu {

class Event;
class EventActionHandler;
class WeekTimedGridView;

// Turns the timed grid's callbacks into the window's event actions, for the
// day and week pages. A moved event goes to the handler's move-in-time
// action with the new times as values, a dragged edge to its resize
// actions, a drawn range or a double-clicked slot to a new event; task
// blocks go to the page's chip moves. The grid's pending drop is ended at
// once when the action left the event at its old times (refused, or nowhere
// to save), so the tile never shows a change that did not happen.
//
// Main thread only. The view and the handler are held weakly.
struct TimedGridActionRoutes {
    QPointer<WeekTimedGridView> view;
    QPointer<EventActionHandler> handler;
    // The stored event of a rendered identifier; null when gone.
    std::function<std::shared_ptr<Event>(const QString& eventID)> resolveEvent;
    // An empty slot was clicked: the page selects it.
    std::function<void(Date day, int hour)> selectSlot;
    // A task block moved to `start` (on `day` when that changed) or resized
    // to `start` for `minutes`; a task dropped from elsewhere.
    std::function<void(const QString& taskID, Date start, std::optional<Date> day)> moveTask;
    std::function<void(const QString& taskID, Date start, qint64 minutes)> resizeTask;
    std::function<void(const QString& taskID, Date start)> dropTask;

    WeekTimedGridActions actions() const;
};

}  // namespace orvu
