#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"

#include <QtWidgets/QMenu>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Grid/GridResizeTarget.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Grids/WeekGridLogic.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/EventActionHandler.h"

namespace orvu {

namespace {

const QString kTaskPrefix = QStringLiteral("task:");

std::optional<QString> taskIDOf(const QString& elementID) {
    if (!elementID.startsWith(kTaskPrefix)) return std::nullopt;
    return elementID.mid(kTaskPrefix.size());
}

// The pending drop shows a change the action did not make: end it.
void clearUnless(const QPointer<WeekTimedGridView>& view, const Event& event, Date oldStart, Date oldEnd) {
    if (view && event.startDate() == oldStart && event.endDate() == oldEnd) view->clearPendingDrop();
}

// A transparent child of the view over a tile, for the popovers that point
// at a widget; it goes with the popover.
QWidget* tileAnchor(WeekTimedGridView& view, QRectF frame) {
    auto* anchor = new QWidget(&view);
    anchor->setObjectName(QStringLiteral("taskBlockAnchor"));
    anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    anchor->setGeometry(frame.toAlignedRect());
    anchor->show();
    return anchor;
}

void keep(const std::shared_ptr<QPointer<PopoverHost>>& shown, PopoverHost* host, QWidget* anchor) {
    if (!host) {
        delete anchor;
        return;
    }
    QObject::connect(host, &QObject::destroyed, anchor, &QObject::deleteLater);
    *shown = host;
}

void closeShown(const std::shared_ptr<QPointer<PopoverHost>>& shown) {
    if (shown && *shown) (*shown)->closeAs(PopoverCloseReason::program);
}

}  // namespace

WeekTimedGridActions TimedGridActionRoutes::actions() const {
    const TimedGridActionRoutes routes = *this;
    WeekTimedGridActions actions;
    actions.open = [routes](const GridElement& tile, int clickCount) {
        // A single click is the popover's (GridEventClickOpener); a double
        // click edits the event.
        if (tile.kind == GridElementKind::taskBlock) {
            const auto taskID = taskIDOf(tile.id);
            const auto chip = taskID && routes.taskChip ? routes.taskChip(*taskID) : std::nullopt;
            if (chip && clickCount == 1) routes.showTaskChip(*chip, tile.frame);
            return;
        }
        if (clickCount < 2 || !routes.handler || !routes.resolveEvent) return;
        if (const auto event = routes.resolveEvent(tile.id); event && routes.handler->editEvent())
            routes.handler->editEvent()(*event);
    };
    actions.clickEmptySlot = [routes](Date day, int hour) {
        if (routes.selectSlot) routes.selectSlot(day, hour);
        if (routes.handler && routes.handler->clickEmptySlot()) routes.handler->clickEmptySlot()();
    };
    actions.createInSlot = [routes](Date, int, Date slotStart) {
        if (routes.handler && routes.handler->createEvent()) routes.handler->createEvent()(slotStart);
    };
    actions.dragCreate = [routes](Date, const GridGeometry::DateRange& range) {
        if (routes.handler && routes.handler->createEventInRange())
            routes.handler->createEventInRange()(range.start, range.end);
    };
    actions.moveEvent = [routes](const QString& id, const GridDragTarget& target) {
        const auto event = routes.resolveEvent ? routes.resolveEvent(id) : nullptr;
        if (!event || !routes.handler || !routes.handler->moveEventInTime()) {
            if (routes.view) routes.view->clearPendingDrop();
            return;
        }
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        routes.handler->moveEventInTime()(*event, target.startDate, target.endDate);
        clearUnless(routes.view, *event, oldStart, oldEnd);
    };
    actions.resizeEvent = [routes](const QString& id, GridGeometry::ResizeEdge edge, double translation) {
        const auto event = routes.resolveEvent ? routes.resolveEvent(id) : nullptr;
        if (!event || !routes.handler || !routes.view) {
            if (routes.view) routes.view->clearPendingDrop();
            return;
        }
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        const auto resize = WeekGridLogic::eventResize(edge, oldStart, oldEnd, translation,
                                                       routes.view->data().inputs.hourHeight);
        if (resize && resize->edge == WeekGridLogic::EventResize::Edge::newStart &&
            routes.handler->resizeEventStart())
            routes.handler->resizeEventStart()(*event, resize->date);
        else if (resize && resize->edge == WeekGridLogic::EventResize::Edge::newEnd && routes.handler->resizeEvent())
            routes.handler->resizeEvent()(*event, resize->date);
        clearUnless(routes.view, *event, oldStart, oldEnd);
    };
    actions.moveTask = [routes](const QString& id, const GridDragTarget& target) {
        const auto taskID = taskIDOf(id);
        if (!taskID || !routes.moveTask) return;
        routes.moveTask(*taskID, target.startDate,
                        target.dayShift != 0 ? std::optional<Date>(target.day) : std::nullopt);
    };
    actions.resizeTask = [routes](const QString& id, GridGeometry::ResizeEdge edge, double translation) {
        const auto taskID = taskIDOf(id);
        if (!taskID || !routes.resizeTask || !routes.view) return;
        const WeekTimedGridView& view = *routes.view;
        for (const GridTimedDay& day : view.data().inputs.days) {
            for (const GridTaskInput& task : day.tasks) {
                if (task.id != *taskID) continue;
                const auto target = GridResizeTarget::resolve(edge, task.start, task.end, translation,
                                                              view.data().inputs.hourHeight, view.calendar());
                if (!target || !target->hasChange()) return;
                const double minutes = std::round(target->endDate.secondsSince(target->startDate) / 60);
                routes.resizeTask(*taskID, target->startDate, static_cast<qint64>(minutes));
                return;
            }
        }
    };
    actions.dropTask = [routes](const QString& taskID, Date start) {
        if (routes.dropTask) routes.dropTask(taskID, start);
    };
    actions.toolTip = [routes](const GridElement& tile, bool onTick) { return routes.toolTip(tile, onTick); };
    actions.menu = [routes](const WeekTimedGridMenuTarget& target) { return routes.menu(target); };
    return actions;
}

std::optional<QString> TimedGridActionRoutes::toolTip(const GridElement& tile, bool onTick) const {
    std::optional<bool> completed;
    if (tile.kind == GridElementKind::taskBlock) {
        const auto taskID = taskIDOf(tile.id);
        if (const auto chip = taskID && taskChip ? taskChip(*taskID) : std::nullopt) completed = chip->isCompleted;
    } else if (tile.kind == GridElementKind::focusTile) {
        if (const auto item = focusTask ? focusTask(tile.id) : std::nullopt) completed = item->isCompleted;
    }
    if (onTick && completed) return *completed ? taskChipText("Mark as not done") : taskChipText("Mark completed");
    if (tile.kind == GridElementKind::taskBlock) return tile.accessibilityLabel;
    return std::nullopt;
}

QMenu* TimedGridActionRoutes::menu(const WeekTimedGridMenuTarget& target) const {
    if (!view) return nullptr;
    QWidget* const parent = view;
    if (!target.element) {
        if (!menuFactory) return nullptr;
        const Date now = clock ? clock->now() : view->now().value_or(view->data().inputs.now);
        const Date start = WeekGridLogic::emptySlotStart(target.day, selectedSlot ? selectedSlot() : std::nullopt,
                                                         now, view->calendar());
        return menuFactory().emptySlotMenu(start, false, parent);
    }
    const GridElement& tile = *target.element;
    switch (tile.kind) {
    case GridElementKind::focusTile:
        if (const auto item = focusTask ? focusTask(tile.id) : std::nullopt) {
            FocusTaskMenuContent content{*item, taskActions, modelContext, inspectTask, inspectEvent, {}};
            QMenu* menu = buildMenu(content.entries(), parent);
            menu->setObjectName(QStringLiteral("focusTaskContextMenu"));
            return menu;
        }
        [[fallthrough]];
    case GridElementKind::timedTile:
        return menuFactory ? menuFactory().eventMenu(tile.id, parent) : nullptr;
    case GridElementKind::taskBlock: {
        const auto taskID = taskIDOf(tile.id);
        const auto chip = taskID && taskChip ? taskChip(*taskID) : std::nullopt;
        if (!chip) return nullptr;
        TaskChipMenuContent content{*chip, taskActions, modelContext, {}};
        if (setTaskTime)
            content.onSetTime = [set = setTaskTime, shown = *chip, anchor = tile.frame] { set(shown, anchor); };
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

void TimedGridActionRoutes::showTaskChip(const TaskChip& chip, QRectF anchor) const {
    if (!view) return;
    closeShown(shownTaskPopover);
    TaskChipPopover::Inputs inputs{chip, {}, {}, std::nullopt};
    inputs.onSetTime = [routes = *this, chip, anchor] { routes.showTimePicker(chip, anchor); };
    TaskChipPopover::Dependencies dependencies;
    dependencies.context = modelContext;
    dependencies.actions = taskActions;
    dependencies.calendar = view->calendar();
    if (const auto& style = view->gridStyle()) {
        dependencies.theme = style->inputs().theme;
        dependencies.timeMode = style->timeMode();
    }
    QWidget* const at = tileAnchor(*view, anchor);
    keep(shownTaskPopover, TaskChipPopover::present(std::move(inputs), dependencies, at, PopoverEdge::leading), at);
}

void TimedGridActionRoutes::showTimePicker(const TaskChip& chip, QRectF anchor) const {
    if (!view) return;
    closeShown(shownTaskPopover);
    TaskTimePicker::Dependencies dependencies;
    dependencies.context = modelContext;
    dependencies.clock = clock;
    dependencies.defaults = defaults;
    dependencies.notificationCenter = notifications ? notifications : &NotificationCenter::defaultCenter();
    dependencies.actions = taskActions;
    dependencies.calendar = view->calendar();
    if (const auto& style = view->gridStyle()) dependencies.theme = style->inputs().theme;
    QWidget* const at = tileAnchor(*view, anchor);
    keep(shownTaskPopover, TaskTimePicker::present(chip, dependencies, at), at);
}

}  // namespace orvu
