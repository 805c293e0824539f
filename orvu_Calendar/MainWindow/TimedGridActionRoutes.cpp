/*
 * Connects the timed grid's gestures to the code that carries them out. A set of optional
 * callbacks and pointers is copied into closures, one for each grid action, and each closure looks
 * up the tile's task or event when it runs, then calls the matching callback or handler entry.
 * Clicks go either to the inspector or to a card in the shared popover presenter, depending on a
 * setting read at that moment. A missing callback generally makes its action do nothing, and event
 * drags that change nothing have their pending drop cleared.
 */
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTimeEdit>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Grid/GridResizeTarget.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Grids/WeekGridLogic.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

namespace {

// Grid elements for tasks carry this prefix in their id, while the task callbacks and the grid's
// task data use the bare id.
const QString kTaskPrefix = QStringLiteral("task:");

// Gives the bare id: "task:42" becomes "42". An id without the prefix gives nullopt, which callers
// take as "not a task".
std::optional<QString> taskIDOf(const QString& elementID) {
    if (!elementID.startsWith(kTaskPrefix)) return std::nullopt;
    return elementID.mid(kTaskPrefix.size());
}

// The pending drop shows a change the action did not make: end it.
void clearUnless(const QPointer<WeekTimedGridView>& view, const Event& event, Date oldStart, Date oldEnd) {
    // Works by comparing the event's dates after the handler ran with those saved before it, so it
    // relies on the handler changing the event before it returns. The view is a QPointer because
    // the handler's work may have destroyed it.
    if (view && event.startDate() == oldStart && event.endDate() == oldEnd) view->clearPendingDrop();
}

// What the inspector entries call: the routes' own, else the handler's as
// it holds them when called.
std::function<void(const QString&, bool)> taskInspector(const TimedGridActionRoutes& routes) {
    // The routes' own callback is copied into the result. In the other case, a missing handler or
    // an unset entry makes the call do nothing.
    if (routes.inspectTask) return routes.inspectTask;
    return [handler = routes.handler](const QString& taskID, bool edit) {
        if (handler && handler->inspectTask()) handler->inspectTask()(taskID, edit);
    };
}

std::function<void(Event&)> eventInspector(const TimedGridActionRoutes& routes) {
    if (routes.inspectEvent) return routes.inspectEvent;
    return [handler = routes.handler](Event& event) {
        if (handler && handler->inspectEvent()) handler->inspectEvent()(event);
    };
}

// The times of the event `eventID` as the grid's data shows it.
std::optional<std::pair<Date, Date>> shownTimes(const WeekTimedGridView& view, const QString& eventID) {
    // The first tile with this id decides, so an event shown on several days is not looked at
    // again.
    for (const GridTimedDay& day : view.data().inputs.days)
        for (const GridEventInput& event : day.events)
            if (event.presentation.id == eventID)
                return std::pair(event.presentation.startDate, event.presentation.endDate);
    return std::nullopt;
}

}  // namespace

// The closures hold copies of the routes, so they stay usable after this object is gone. In
// return, a callback set on this object later is not seen by actions already handed out; call
// actions() again after changing the routes.
WeekTimedGridActions TimedGridActionRoutes::actions() const {
    const TimedGridActionRoutes routes = *this;
    WeekTimedGridActions actions;
    // Tasks are handled first, then focus blocks that serve a task, and whatever is left is
    // treated as an event.
    actions.open = [routes](const GridElement& tile, int clickCount) {
        if (tile.kind == GridElementKind::taskBlock) {
            const auto taskID = taskIDOf(tile.id);
            const auto chip = taskID && routes.taskChip ? routes.taskChip(*taskID) : std::nullopt;
            if (!chip) return;
            // With the inspector on, a double click asks it for edit mode. With it off, a single
            // click shows the card and a double click goes to editTask(), which closes the card
            // before the editor opens.
            if (routes.inspects())
                taskInspector(routes)(chip->id, clickCount >= 2);
            else if (clickCount < 2)
                routes.showTaskChip(*chip, tile.frame);
            else
                routes.editTask(chip->id);
            if (routes.select) routes.select(GridTaskInput::selectionID(chip->id));
            return;
        }
        if (tile.kind == GridElementKind::focusTile) {
            // A focus block with a task acts the same for any click count. One without a task
            // falls through and is opened like an ordinary event.
            if (const auto item = routes.focusTask ? routes.focusTask(tile.id) : std::nullopt) {
                if (routes.inspects())
                    taskInspector(routes)(item->taskID, false);
                else
                    routes.showFocusTask(*item, tile);
                if (routes.select) routes.select(GridTaskInput::selectionID(item->taskID));
                return;
            }
        }
        // A single click on an event is the popover's (GridEventClickOpener);
        // a double click edits the event.
        if (clickCount < 2 || !routes.handler || !routes.resolveEvent) return;
        if (const auto event = routes.resolveEvent(tile.id); event && routes.handler->editEvent())
            routes.handler->editEvent()(*event);
    };
    actions.tick = [routes](const GridElement& tile) {
        // Toggling needs both the actions and the model context, so either one missing disables
        // the tick for tasks and focus blocks alike.
        if (!routes.taskActions || !routes.modelContext) return;
        if (tile.kind == GridElementKind::taskBlock) {
            const auto taskID = taskIDOf(tile.id);
            if (const auto chip = taskID && routes.taskChip ? routes.taskChip(*taskID) : std::nullopt)
                routes.taskActions->toggleTaskChipCompletion(*chip, *routes.modelContext);
        } else if (tile.kind == GridElementKind::focusTile) {
            if (const auto item = routes.focusTask ? routes.focusTask(tile.id) : std::nullopt)
                toggleFocusTask(*item, *routes.taskActions, *routes.modelContext);
        }
    };
    // A revealed focus block serving a task shows its task's card. The page
    // selects the block and consumes the request (handing the block's event
    // to the inspector when clicks go there); the window opens an event's card.
    actions.focusRequest = [routes](const GridElement& tile) {
        if (tile.kind != GridElementKind::focusTile || routes.inspects()) return;
        if (const auto item = routes.focusTask ? routes.focusTask(tile.id) : std::nullopt)
            routes.showFocusTask(*item, tile);
    };
    actions.clickEmptySlot = [routes](Date day, int hour) {
        // The slot is selected first, so the handler's entry already runs with the new selection
        // in place.
        if (routes.selectSlot) routes.selectSlot(day, hour);
        if (routes.handler && routes.handler->clickEmptySlot()) routes.handler->clickEmptySlot()();
    };
    actions.createInSlot = [routes](Date day, int hour, Date slotStart) {
        // The slot is offered before createEvent() runs, so whoever takes the offer knows the day
        // and hour by the time the event is created.
        if (routes.offerNewEventSlot) routes.offerNewEventSlot(day, hour);
        if (routes.handler && routes.handler->createEvent()) routes.handler->createEvent()(slotStart);
    };
    // The day argument is ignored because the range carries full start and end dates.
    actions.dragCreate = [routes](Date, const GridGeometry::DateRange& range) {
        if (routes.handler && routes.handler->createEventInRange())
            routes.handler->createEventInRange()(range.start, range.end);
    };
    actions.moveEvent = [routes](const QString& id, const GridDragTarget& target) {
        const auto event = routes.resolveEvent ? routes.resolveEvent(id) : nullptr;
        // The grid keeps showing the tile at its dropped place until told otherwise, so a move
        // that cannot be carried out has to clear the pending drop itself.
        if (!event || !routes.handler || !routes.handler->moveEventInTime()) {
            if (routes.view) routes.view->clearPendingDrop();
            return;
        }
        if (routes.recordAction) routes.recordAction(QStringLiteral("Event drag"));
        // Saved before the call because the handler is given the event itself and may change these
        // dates in place.
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        routes.handler->moveEventInTime()(*event, target.startDate, target.endDate);
        clearUnless(routes.view, *event, oldStart, oldEnd);
    };
    actions.resizeEvent = [routes](const QString& id, GridGeometry::ResizeEdge edge, double translation) {
        const auto event = routes.resolveEvent ? routes.resolveEvent(id) : nullptr;
        // The view is required here, unlike for a move, because turning the drag distance into a
        // time takes its hour height and calendar.
        if (!event || !routes.handler || !routes.view) {
            if (routes.view) routes.view->clearPendingDrop();
            return;
        }
        if (routes.recordAction) routes.recordAction(QStringLiteral("Event resize"));
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        const auto resize =
            WeekGridLogic::eventResize(edge, oldStart, oldEnd, translation,
                                       routes.view->data().inputs.hourHeight, routes.view->calendar());
        // Only the dragged edge is passed on, each to its own handler entry. If the drag gives no
        // resize, or the entry is unset, neither is called, the dates stay equal and clearUnless()
        // ends the pending drop.
        if (resize && resize->edge == WeekGridLogic::EventResize::Edge::newStart &&
            routes.handler->resizeEventStart())
            routes.handler->resizeEventStart()(*event, resize->date);
        else if (resize && resize->edge == WeekGridLogic::EventResize::Edge::newEnd &&
                 routes.handler->resizeEvent())
            routes.handler->resizeEvent()(*event, resize->date);
        clearUnless(routes.view, *event, oldStart, oldEnd);
    };
    actions.moveTask = [routes](const QString& id, const GridDragTarget& target) {
        const auto taskID = taskIDOf(id);
        if (!taskID || !routes.moveTask) return;
        // The day is passed only when the drag crossed into another one. A drag from 09:00 to
        // 11:00 on the same day has a dayShift of 0 and sends just the new start, with nullopt for
        // the day.
        routes.moveTask(*taskID, target.startDate,
                        target.dayShift != 0 ? std::optional<Date>(target.day) : std::nullopt);
    };
    actions.resizeTask = [routes](const QString& id, GridGeometry::ResizeEdge edge, double translation) {
        const auto taskID = taskIDOf(id);
        if (!taskID || !routes.resizeTask || !routes.view) return;
        const WeekTimedGridView& view = *routes.view;
        // The task's current start and end are read from the grid's own data, so the resize begins
        // from the times the user sees.
        for (const GridTimedDay& day : view.data().inputs.days) {
            for (const GridTaskInput& task : day.tasks) {
                if (task.id != *taskID) continue;
                const auto target = GridResizeTarget::resolve(edge, task.start, task.end, translation,
                                                              view.data().inputs.hourHeight, view.calendar());
                // A drag that leaves the times as they were does not call resizeTask.
                if (!target || !target->hasChange()) return;
                // The route takes a start and a length, not an end: a target of 09:30 to 11:00 is
                // sent as 09:30 and 90. Rounding comes before the integer cast because the cast
                // alone drops fractions, so 89.99 minutes would become 89.
                const double minutes = std::round(target->endDate.secondsSince(target->startDate) / 60);
                routes.resizeTask(*taskID, target->startDate, static_cast<qint64>(minutes));
                return;
            }
        }
    };
    actions.dropTask = [routes](const QString& taskID, Date start) {
        // Returns false when no callback is set, which tells the grid the drop was not accepted.
        return routes.dropTask && routes.dropTask(taskID, start);
    };
    actions.toolTip = [routes](const GridElement& tile, bool onTick) { return routes.toolTip(tile, onTick); };
    actions.menu = [routes](const WeekTimedGridMenuTarget& target) { return routes.menu(target); };
    // Focus may be drawn from the current instant on (the demo date in demo mode).
    actions.canStartFocus = [clock = routes.clock](Date start) { return !clock || start >= clock->now(); };
    // Runs last, so the link receives a set whose entries above are already filled in.
    FocusPlanGridLink::route(actions, routes.focusPlan);
    return actions;
}

// Away from the tick, only task blocks have a tip, their accessibility label. Over the tick, the
// text names what a click would do, so a completed task offers "Mark as not done". When no task is
// found, completed stays false and the tip reads "Mark completed".
std::optional<QString> TimedGridActionRoutes::toolTip(const GridElement& tile, bool onTick) const {
    if (!onTick) {
        if (tile.kind == GridElementKind::taskBlock) return tile.accessibilityLabel;
        return std::nullopt;
    }
    bool completed = false;
    if (tile.kind == GridElementKind::focusTile) {
        if (const auto item = focusTask ? focusTask(tile.id) : std::nullopt) completed = item->isCompleted;
    } else {
        const auto taskID = taskIDOf(tile.id);
        if (const auto chip = taskID && taskChip ? taskChip(*taskID) : std::nullopt)
            completed = chip->isCompleted;
    }
    return completed ? taskChipText("Mark as not done") : taskChipText("Mark completed");
}

// Builds the menu for a right-clicked tile or empty slot, with the view as parent. A null result
// means there is no menu to show, so callers have to check for it.
QMenu* TimedGridActionRoutes::menu(const WeekTimedGridMenuTarget& target) const {
    if (!view) return nullptr;
    QWidget* const parent = view;
    if (!target.element) {
        if (!menuFactory) return nullptr;
        // The injected clock wins, then the view's own current time, then the time stored with the
        // grid's data.
        const Date now = clock ? clock->now() : view->now().value_or(view->data().inputs.now);
        const Date start = WeekGridLogic::emptySlotStart(
            target.day, selectedSlot ? selectedSlot() : std::nullopt, now, view->calendar());
        return menuFactory().emptySlotMenu(start, false, parent);
    }
    const GridElement& tile = *target.element;
    switch (tile.kind) {
        case GridElementKind::focusTile:
            // The lookup happens as the menu is built, so the entries describe the task as it is
            // at that moment.
            if (const auto item = focusTask ? focusTask(tile.id) : std::nullopt) {
                FocusTaskMenuContent content{*item,
                                             taskActions,
                                             modelContext,
                                             taskInspector(*this),
                                             eventInspector(*this),
                                             FocusScheduling::blockRemover(handler, modelContext)};
                QMenu* menu = buildMenu(content.entries(), parent);
                menu->setObjectName(QStringLiteral("focusTaskContextMenu"));
                return menu;
            }
            // A focus block that serves no task gets the ordinary event menu.
            [[fallthrough]];
        case GridElementKind::timedTile:
            return menuFactory ? menuFactory().eventMenu(tile.id, parent) : nullptr;
        case GridElementKind::taskBlock: {
            const auto taskID = taskIDOf(tile.id);
            const auto chip = taskID && taskChip ? taskChip(*taskID) : std::nullopt;
            if (!chip) return nullptr;
            TaskChipMenuContent content{*chip, taskActions, modelContext, {}};
            // A setTaskTime callback takes the place of the built-in picker. Both closures copy
            // the chip and the tile's frame, because an entry is chosen after this function has
            // returned and its locals are gone.
            if (setTaskTime)
                content.onSetTime = [set = setTaskTime, shown = *chip, anchor = tile.frame] {
                    set(shown, anchor);
                };
            else
                content.onSetTime = [routes = *this, shown = *chip, anchor = tile.frame] {
                    routes.showTimePicker(shown, anchor);
                };
            QMenu* menu = buildMenu(content.entries(), parent);
            menu->setObjectName(QStringLiteral("taskChipContextMenu"));
            return menu;
        }
        default:
            return nullptr;
    }
}

// Asked on each click rather than stored in the closures, so switching the setting does not
// require building the actions again.
bool TimedGridActionRoutes::inspects() const {
    return InspectorEditorSetting::isOn(defaults.get());
}

namespace {

// A task card in the presenter, in place of what it showed, pointing at
// `anchor` in the view.
void presentCard(const TimedGridActionRoutes& routes, GridPopoverPresenter& shown,
                 TaskChipPopover::Inputs inputs, GridPopoverPresenter::Presented presented, QRectF anchor) {
    // Without an editor to open, the card's edit callback is left as the caller set it.
    if (routes.openTaskEditor)
        inputs.onEdit = [open = routes.openTaskEditor, id = inputs.chip.id] { open(id); };
    TaskChipPopover::Dependencies dependencies;
    dependencies.context = routes.modelContext;
    dependencies.actions = routes.taskActions;
    // The view is used without a check from here on, so callers have to make sure it exists first;
    // both card functions below return early when it does not.
    dependencies.calendar = routes.view->calendar();
    // The theme comes from the grid's style, or from the presenter's context while the grid has
    // none. The time mode has no such fallback and then keeps its default.
    if (const auto& style = routes.view->gridStyle()) {
        dependencies.theme = style->inputs().theme;
        dependencies.timeMode = style->timeMode();
    } else if (shown.context()) {
        dependencies.theme = shown.context()->theme;
    }
    auto* card = new TaskChipPopover(std::move(inputs), std::move(dependencies));
    // Set before presenting, so the card can close itself from the moment it is shown.
    card->setCloser(shown.closer());
    // toAlignedRect() rounds outwards, so the integer anchor always covers the whole tile: a tile
    // from x 10.4 to 60.4 becomes 10 to 61.
    shown.present(card, std::move(presented), anchor.toAlignedRect(), routes.view, PopoverEdge::leading);
}

}  // namespace

// Does nothing without a view or presenter. The presenter is fetched through a callback each time,
// so it may be created or replaced after the routes were set up.
void TimedGridActionRoutes::showTaskChip(const TaskChip& chip, QRectF anchor) const {
    GridPopoverPresenter* const shown = presenter ? presenter() : nullptr;
    if (!view || !shown) return;
    TaskChipPopover::Inputs inputs{chip, {}, {}, std::nullopt};
    // Opens the time picker in the same presenter and at the same anchor, so it takes the card's
    // place. The chip is copied because the closure outlives this call.
    inputs.onSetTime = [routes = *this, chip, anchor] { routes.showTimePicker(chip, anchor); };
    presentCard(*this, *shown, std::move(inputs), GridPopoverPresenter::Presented::task(chip.id), anchor);
}

void TimedGridActionRoutes::showFocusTask(const FocusTaskMerge::Item& item, const GridElement& tile) const {
    GridPopoverPresenter* const shown = presenter ? presenter() : nullptr;
    if (!view || !shown) return;
    // The block's times come from the grid's data, not from the task item. A tile no longer in the
    // data, or one whose end lies before its start, shows no card; equal times are accepted.
    const auto block = shownTimes(*view, tile.id);
    if (!block || block->second < block->first) return;
    // The card is registered under the tile's id, not the task's, so that id cannot be used to
    // look up the task.
    presentCard(*this, *shown, TaskChipPopover::Inputs{focusTaskChip(item), [] {}, {}, *block},
                GridPopoverPresenter::Presented::focusTask(tile.id), tile.frame);
}

// Shows the picker for a task's time, anchored to the tile. It shares the presenter with the cards
// and, like them, needs both a view and a presenter.
void TimedGridActionRoutes::showTimePicker(const TaskChip& chip, QRectF anchor) const {
    GridPopoverPresenter* const shown = presenter ? presenter() : nullptr;
    if (!view || !shown) return;
    TaskTimePicker::Dependencies dependencies;
    dependencies.context = modelContext;
    dependencies.clock = clock;
    dependencies.defaults = defaults;
    // Without a center of its own, the route uses the shared default one.
    dependencies.notificationCenter = notifications ? notifications : &NotificationCenter::defaultCenter();
    dependencies.actions = taskActions;
    dependencies.calendar = view->calendar();
    if (const auto& style = view->gridStyle())
        dependencies.theme = style->inputs().theme;
    else if (shown->context())
        dependencies.theme = shown->context()->theme;
    auto* picker = new TaskTimePicker(chip, std::move(dependencies));
    picker->setCloser(shown->closer());
    // The time field gets the focus only after present() reports success, so the user can type a
    // time at once and a picker that was not shown is left alone.
    if (shown->present(picker, GridPopoverPresenter::Presented::other(), anchor.toAlignedRect(), view,
                       PopoverEdge::leading))
        picker->timeField()->setFocus();
}

// Acts on the card now showing, and only if it is a task's card, since the presented id is then
// used as a task id. With no card, or another kind of popover, it does nothing.
void TimedGridActionRoutes::editPresentedTask() const {
    GridPopoverPresenter* const shown = presenter ? presenter() : nullptr;
    if (!shown || !shown->isShown() || !shown->presented() ||
        shown->presented()->kind != GridPopoverPresenter::Presented::Kind::task)
        return;
    // Copied, not referenced, because editTask() dismisses the card and the presenter's record may
    // change with it.
    const QString taskID = shown->presented()->id;
    if (inspects())
        taskInspector (*this)(taskID, true);
    else
        editTask(taskID);
}

// Without an editor callback it returns before touching the presenter, so an open card stays open.
void TimedGridActionRoutes::editTask(const QString& taskID) const {
    if (!openTaskEditor) return;
    GridPopoverPresenter* const shown = presenter ? presenter() : nullptr;
    // With no presenter there is no card to wait for, so the editor opens at once.
    if (!shown) {
        openTaskEditor(taskID);
        return;
    }
    // The editor follows the card's closing; by then the grid may be gone,
    // and then nothing opens.
    shown->dismiss([grid = view, open = openTaskEditor, taskID] {
        if (grid) open(taskID);
    });
}

}  // namespace orvu
