#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Grids/GridMenuFactory.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/Grids/WeekGridLogic.h"
#include "orvu_Calendar/Grids/WeekTimedGridActions.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class Event;
class Clock;
class EventActionHandler;
class FocusPlanModel;
class GridPopoverPresenter;
class NotificationCenter;
class UserDefaults;
class ModelContext;
class TaskChipActions;
class WeekTimedGridView;

// Turns the timed grid's callbacks into the window's event actions, for the
// day and week pages. A moved event goes to the handler's move-in-time
// action with the new times as values, a dragged edge to its resize
// actions, a drawn range or a double-clicked slot to a new event; task
// blocks go to the page's chip moves. The grid's pending drop is ended at
// once when the action left the event at its old times (refused, or nowhere
// to save), so the tile never shows a change that did not happen.
//
// A context click opens, parented to the view: over an event tile its event
// menu; over a focus block serving a task that task's menu, else the block's
// event menu; over a task block the chip's menu; over empty time the slot's
// menu at the start WeekGridLogic::emptySlotStart suggests for the day (the
// selected slot's hour, the next full hour today, else 09:00). An item the
// page no longer knows has no menu.
//
// A task block and a focus block serving a task act as the task: a click
// selects the task ("task:" and its id) and shows its card pointing at the
// block (for a focus block the card of its task, with the block's times),
// or, with "rightSidebar.inspectorEditor" on (read at each click), hands the
// task to the inspector; a double click on a task block opens the task's
// editor, 0.3 s after closing the open card when one was shown, else at
// once; the tick completes or reopens the task. Every card and time picker
// goes through the page's GridPopoverPresenter, one at a time. A focus
// block's task card also opens when the page revealed the block on request.
// Tooltips over a tick name the command it runs, over a task block its label.
// Cards and pickers take the grid style's theme (and the card its clock
// format).
//
// Main thread only. The view and the handler are held weakly.
struct TimedGridActionRoutes {
    QPointer<WeekTimedGridView> view;
    QPointer<EventActionHandler> handler;
    // The stored event of a rendered identifier; null when gone.
    std::function<std::shared_ptr<Event>(const QString& eventID)> resolveEvent;
    // An empty slot was clicked: the page selects that slot (and its day on
    // the week page) and drops the selected event.
    std::function<void(Date day, int hour)> selectSlot;
    // An empty slot was double-clicked: the page selects it and marks it as
    // the new event's hour for a moment (DayWeekPageHost::offerNewEventSlot).
    std::function<void(Date day, int hour)> offerNewEventSlot;
    // The page's selected slot, none when none is selected.
    std::function<std::optional<WeekGridLogic::SelectedSlot>()> selectedSlot;
    // A task block moved to `start` (on `day` when that changed) or resized
    // to `start` for `minutes`; a task dropped from elsewhere.
    std::function<void(const QString& taskID, Date start, std::optional<Date> day)> moveTask;
    std::function<void(const QString& taskID, Date start, qint64 minutes)> resizeTask;
    // True when a known task took the time.
    std::function<bool(const QString& taskID, Date start)> dropTask;

    // The menus: a factory filled from the page's inputs as a menu opens,
    // the chip of a task id, the task a focus block's event serves (none for
    // a plain block), and what the chip and focus-task menus act through.
    std::function<GridMenuFactory()> menuFactory;
    std::function<std::optional<TaskChip>(const QString& taskID)> taskChip;
    std::function<std::optional<FocusTaskMerge::Item>(const QString& eventID)> focusTask;
    TaskChipActions* taskActions = nullptr;
    ModelContext* modelContext = nullptr;
    // "Set time…" or "Change time…" of a chip, anchored at its block's frame
    // in the view.
    std::function<void(const TaskChip& chip, QRectF anchor)> setTaskTime;
    // What the chip card and the time picker read and write through, and
    // the now of the empty slot's suggestion (the view's without one).
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    NotificationCenter* notifications = nullptr;  // the default centre when null
    // The inspector's entries for a task and an event; absent: the
    // handler's, read when used.
    std::function<void(const QString& taskID, bool edit)> inspectTask;
    std::function<void(Event&)> inspectEvent;
    // The page's presenter of cards and pickers (none: nothing is shown).
    std::function<GridPopoverPresenter*()> presenter;
    // Selects an item of the page: an event id or a task's "task:" key.
    std::function<void(const QString& key)> select;
    // Opens the task editor for a task id.
    TaskEditorOpener openTaskEditor;
    // Told "Event drag" and "Event resize" when a gesture moves or resizes an
    // event (absent: nothing is told).
    std::function<void(const QString& action)> recordAction;
    // The window's planning mode the focus gestures drive (none: they are refused).
    std::weak_ptr<FocusPlanModel> focusPlan;

    WeekTimedGridActions actions() const;
    // The tooltip of a tile: over a tick the command it runs, "Mark as not
    // done" for a task (or a focus block's task) that is done, else "Mark
    // completed" (also for one the page no longer knows); elsewhere on a task
    // block its spoken label; none for other tiles.
    std::optional<QString> toolTip(const GridElement& tile, bool onTick) const;
    // The menu of a context-click target, parented to the view; null for
    // none (no view, or an item the page does not know).
    QMenu* menu(const WeekTimedGridMenuTarget& target) const;
    // The chip's card or time picker pointing at `anchor` in the view, in
    // place of what the presenter showed; nothing without a view or presenter.
    void showTaskChip(const TaskChip& chip, QRectF anchor) const;
    void showTimePicker(const TaskChip& chip, QRectF anchor) const;
    // The card of the task a focus block serves, with the block's times,
    // pointing at the block's tile.
    void showFocusTask(const FocusTaskMerge::Item& item, const GridElement& tile) const;
    // Opens the task's editor once the presenter's popover is gone.
    void editTask(const QString& taskID) const;
    // "orvu.editSelectedEvent": while a task's card shows, as a double click
    // on its block; with any other popover, or none, nothing.
    void editPresentedTask() const;
    // Whether clicks go to the inspector now.
    bool inspects() const;
};

}  // namespace orvu
