/*
 * Turns clicks, context menus, drops and notifications on the month grid's week rows into
 * popovers, menus and event actions. `handleClick` and `menu` read the day's data from the row
 * under the target, and cards, lists and pickers then go through one `GridPopoverPresenter`, so
 * they replace each other. What the controller may do comes from `m_context`, which the host can
 * replace or clear at any time; closures that run later therefore hold ids and weak pointers and
 * look the context and the event up again. In inspector mode events and tasks go to the inspector
 * instead of a card.
 */
#include "orvu_Calendar/Grids/MonthGridController.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/GridMenuFactory.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

namespace {

// Drop text longer than any render id is not looked up.
constexpr qsizetype kLongestEventID = 2048;

QRect anchorRect(QRectF rect) {
    return rect.toAlignedRect();
}

}  // namespace

// The wait takes its clock from `m_deps`, since the parameter has been moved from by then.
MonthGridController::MonthGridController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_cardWait(m_deps.clock) {
    // Filled in before anything else uses them: the observers below register with `center`
    // straight away, and later code reads `defaults` without a fallback of its own.
    if (!m_deps.defaults) m_deps.defaults = UserDefaults::standard();
    if (!m_deps.center) m_deps.center = &NotificationCenter::defaultCenter();
    m_presenter = new GridPopoverPresenter(m_deps.clock, m_deps.popovers, this);
    if (m_deps.eventDetailFactory) m_presenter->setEventDetailFactory(m_deps.eventDetailFactory);
    // Observers capture a weak pointer, so a notification that arrives after the controller is
    // gone does nothing.
    const QPointer<MonthGridController> self(this);
    m_observers.push_back(m_deps.center->addObserver(
        QString::fromLatin1(kFocusEventNotification),
        [self](const Notification& notification) {
            if (self) self->focusEvent(notification);
        },
        thread()));
    m_observers.push_back(m_deps.center->addObserver(
        QString::fromLatin1(kEditSelectedNotification),
        [self](const Notification&) {
            if (self) self->editPresentedEvent();
        },
        thread()));
}

MonthGridController::~MonthGridController() = default;

const CalendarRenderEvent* MonthGridController::clickedEvent(const MonthTarget& target,
                                                             MonthWeekRowView& row) const {
    // The row's data may have changed since the target was made, so the column is checked again
    // before it is used as an index.
    if (target.column < 0 || target.column >= row.refs().size()) return nullptr;
    if (target.kind == MonthTarget::Kind::location) {
        const MonthDayRefs& day = row.refs()[target.column];
        // Points into the row's own data. Use it at once and do not keep it across an update of
        // the row; delayed code calls this method again instead.
        return day.workingLocation ? &*day.workingLocation : nullptr;
    }
    return row.event(target.column, target.id);
}

// A single click on an event cannot know yet whether a second one follows. The card is held back
// by `m_cardWait`, and the next call of `handleClick` or `menu` withdraws it, so a double click
// opens the editor without the card flashing up first.
void MonthGridController::showEventAfterDoubleClickWait(const MonthTarget& target, MonthWeekRowView& row,
                                                        std::optional<quint64> pressTimestamp,
                                                        quint64 heldMs) {
    const CalendarRenderEvent* event = clickedEvent(target, row);
    if (!event) return;
    // Without a press time or a clock there is nothing to measure the wait by, and the inspector
    // is no popup that could swallow the second press, so these cases show the event at once.
    if (!pressTimestamp || !m_cardWait.hasClock() || inspectorMode()) {
        if (const std::optional<QRectF> rect = row.rect(target))
            showEvent(*event, row, *rect, pressTimestamp);
        return;
    }
    // Selected at once, so keys and the Edit menu act on it meanwhile.
    if (const std::shared_ptr<Event> live = resolve(event->id); live && m_context->onEventSelect)
        m_context->onEventSelect(live->id());
    const QPointer<MonthGridController> self(this);
    const QPointer<MonthWeekRowView> shownIn(&row);
    // The wait gets the times of press and release: a press at 1000 held for 120 ms passes 1000
    // and 1120. The target is captured rather than the event pointer, which a row update during
    // the wait could leave dangling.
    m_cardWait.start(*pressTimestamp, *pressTimestamp + heldMs, [self, shownIn, target, pressTimestamp] {
        if (!self || !shownIn || !self->m_context) return;
        // Event and rectangle are both looked up afresh; if either is gone by now, no card opens.
        const CalendarRenderEvent* again = self->clickedEvent(target, *shownIn);
        const std::optional<QRectF> rect = shownIn->rect(target);
        if (again && rect) self->showEvent(*again, *shownIn, *rect, pressTimestamp);
    });
}

// Has to run at every host update, because the presenter keeps its own copy of the actions, model
// context and theme. Clearing the context does not close an open popover, but its closures then
// find no context and do nothing.
void MonthGridController::setContext(std::optional<MonthGridContext> context) {
    m_context = std::move(context);
    if (!m_context) {
        m_presenter->setContext(std::nullopt);
        return;
    }
    m_presenter->setContext(
        GridPopoverPresenter::Context{m_context->actions, m_context->modelContext, m_context->theme});
}

MonthGridController::StylePair MonthGridController::gridStyle(const AppTheme& theme, TimeDisplayMode timeMode,
                                                              double displayScale) {
    // Resolved before the comparison, so the cache is keyed by the mode actually drawn and a
    // setting that resolves to another mode misses it.
    const TimeDisplayMode mode = TimeDisplayModes::explicitMode(timeMode);
    // One entry is kept. All rows asking with the same theme, mode and scale share one style and
    // painter; a different request replaces the entry, while callers still holding the old pair
    // keep it alive.
    if (m_styleCache && m_styleCache->theme == theme && m_styleCache->timeMode == mode &&
        m_styleCache->scale == displayScale)
        return m_styleCache->pair;
    auto style = WeekGridStyle::style(theme, theme.scheme, mode, displayScale);
    StylePair pair{style, std::make_shared<GridPainter>(style)};
    m_styleCache = CachedStyle{theme, mode, displayScale, pair};
    return pair;
}

void MonthGridController::addRow(MonthWeekRowView* row) {
    // Rows are held weakly and leave null entries behind when destroyed; these are swept here so
    // the list does not grow as rows come and go.
    m_rows.removeAll(nullptr);
    if (row && !m_rows.contains(row)) m_rows.append(row);
}

QList<MonthWeekRowView*> MonthGridController::rows() const {
    QList<MonthWeekRowView*> result;
    for (const auto& row : m_rows)
        if (row) result.append(row);
    return result;
}

bool MonthGridController::inspectorMode() const {
    return InspectorEditorSetting::isOn(m_deps.defaults.get());
}

std::shared_ptr<Event> MonthGridController::resolve(const QString& eventID) const {
    // The id may be text from a drop, so empty or overlong strings are turned away before they
    // reach the store. A non-null result also implies that `m_context` is set, which callers rely
    // on when they use it straight after.
    if (!m_context || !m_context->modelContext || eventID.isEmpty() || eventID.size() > kLongestEventID)
        return nullptr;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
        descriptor.fetchLimit = 1;
        const auto found = m_context->modelContext->fetch<Event>(descriptor);
        return found.empty() ? nullptr : found.front();
    } catch (const std::exception&) {
        // A failed fetch counts as an event that is gone, so callers have one null case to handle.
        return nullptr;
    }
}

QColor MonthGridController::calendarColor(const QString& calendarID) const {
    if (m_context)
        if (const auto found = m_context->calendarColors.constFind(calendarID);
            found != m_context->calendarColors.constEnd())
            return *found;
    // Fallback for a calendar without an entry in the colour map, and for calls without a context.
    return QColor(66, 133, 244);
}

Date MonthGridController::newEventStart(Date day) const {
    // Nine in the morning on the clicked day; if the calendar cannot form that time, the day's own
    // date is used as it came.
    return m_deps.calendar.dateBySettingHour(9, 0, 0, day).value_or(day);
}

void MonthGridController::createEvent(Date day) {
    if (!m_context || !m_context->actions) return;
    if (const auto& create = m_context->actions->createEvent()) create(newEventStart(day));
}

void MonthGridController::handleClick(const MonthTarget& target, MonthWeekRowView& row, int clickCount,
                                      std::optional<quint64> pressTimestamp, quint64 heldMs) {
    // Comes before every check, so any new click cancels a card still waiting from the one before.
    // Without it the second click of a pair would open the editor and the delayed card would
    // follow.
    m_cardWait.withdraw();
    if (!m_context || target.column < 0 || target.column >= row.refs().size()) return;
    const MonthDayRefs& day = row.refs()[target.column];
    // A third or later click in a row is neither, so it opens nothing on days, events, tasks or
    // locations.
    const bool single = clickCount == 1;
    const bool twice = clickCount == 2;
    switch (target.kind) {
        case MonthTarget::Kind::day:
            if (single) {
                if (m_context->onDayTap) m_context->onDayTap(day.date);
            } else if (twice && !target.flag) {
                createEvent(day.date);
            }
            return;
        case MonthTarget::Kind::event: {
            const CalendarRenderEvent* event = row.event(target.column, target.id);
            if (!event) return;
            const std::optional<QRectF> rect = row.rect(target);
            if (!rect) return;
            // An event block that stands for a focus task is handled as that task and never
            // reaches the event card or editor. A set flag toggles the task whatever the click
            // count; otherwise only a single click acts.
            if (const auto item = day.focusTasks.find(target.id); item != day.focusTasks.end()) {
                if (target.flag)
                    toggleFocus(item->second);
                else if (single)
                    showFocusTask(item->second, *event, row, *rect);
                return;
            }
            if (twice)
                openEditor(*event);
            else if (single)
                showEventAfterDoubleClickWait(target, row, pressTimestamp, heldMs);
            return;
        }
        case MonthTarget::Kind::task: {
            const auto chip = std::find_if(day.taskChips.begin(), day.taskChips.end(),
                                           [&](const TaskChip& c) { return c.id == target.id; });
            if (chip == day.taskChips.end()) return;
            const std::optional<QRectF> rect = row.rect(target);
            if (!rect) return;
            // The flag is tested first, so a click that toggles completion does not open the chip
            // as well.
            if (target.flag)
                toggleCompletion(*chip);
            else if (single || twice)
                showTaskChip(*chip, twice, row, *rect);
            return;
        }
        case MonthTarget::Kind::more:
            if (const std::optional<QRectF> rect = row.rect(target)) showMoreList(day, row, *rect);
            return;
        case MonthTarget::Kind::location:
            // The location's event is kept apart from the day's other events, so it is opened from
            // `workingLocation` rather than looked up through `row.event`.
            if (!day.workingLocation) return;
            if (const std::optional<QRectF> rect = row.rect(target)) {
                if (twice)
                    openEditor(*day.workingLocation);
                else if (single)
                    showEventAfterDoubleClickWait(target, row, pressTimestamp, heldMs);
            }
            return;
    }
}

void MonthGridController::showEvent(const CalendarRenderEvent& event, MonthWeekRowView& row, QRectF rect,
                                    std::optional<quint64> pressTimestamp) {
    const std::shared_ptr<Event> live = resolve(event.id);
    if (!live) return;
    // Runs for the inspector and the card alike, so the host's selection follows whichever one
    // opens.
    if (m_context->onEventSelect) m_context->onEventSelect(live->id());
    if (inspectorMode()) {
        if (m_context->actions && m_context->actions->inspectEvent())
            m_context->actions->inspectEvent()(*live);
        return;
    }
    const QPointer<MonthGridController> self(this);
    const QString eventID = event.id;
    // The row passes itself as the view, so the rectangle stays in row coordinates and the
    // presenter does the mirroring and the mapping to the screen.
    m_presenter->showEventDetail(eventID, calendarColor(event.calendarID), anchorRect(rect), &row,
                                 [self, eventID](Event&) {
                                     if (!self) return;
                                     // The editor opens only after the card has closed. Context,
                                     // actions and event are fetched again because all of them can
                                     // change during that delay.
                                     self->m_presenter->dismiss([self, eventID] {
                                         if (!self || !self->m_context || !self->m_context->actions) return;
                                         const auto again = self->resolve(eventID);
                                         if (again && self->m_context->actions->editEvent())
                                             self->m_context->actions->editEvent()(*again);
                                     });
                                 });
    // Kept for `editPresentedEvent`. It is not cleared when the card closes, so it means something
    // only while the presenter reports an event on show.
    m_presentedEventID = eventID;
    // The card is a popup: it takes the second press of a double click.
    PopoverHost* card = m_presenter->popover();
    if (!card || !pressTimestamp) return;
    // The second press is compared in screen coordinates, so the tile is first mirrored as the row
    // draws it and then moved to its global position.
    const QRectF shown = row.shownRect(rect);
    const QRect tile(row.mapToGlobal(shown.topLeft().toPoint()), shown.size().toSize());
    // Bound to this one card: the closure carries the tile and the first press time that belong to
    // it, and the connection ends with the card. The event is copied, as the row's data may be
    // replaced while the card is open.
    connect(card, &PopoverHost::pressedOutside, this,
            [self, card = QPointer<PopoverHost>(card), tile, first = *pressTimestamp, event](
                QPoint global, quint64 timestamp) {
                if (!self || !card || !EventPopoverController::isSecondPress(tile, first, global, timestamp))
                    return;
                // Qt normally replays the press that closes a popup to the widget below it. Here
                // that press has already been used to open the editor, so the row must not receive
                // it as another click.
                card->setAttribute(Qt::WA_NoMouseReplay);
                self->openEditor(event);
            });
}

// Selects the event at once, then leaves the editor to `dismiss`, so an open popover is gone
// before the editor appears. With none open the editor still waits for the next turn of the event
// loop.
void MonthGridController::openEditor(const CalendarRenderEvent& event) {
    const std::shared_ptr<Event> live = resolve(event.id);
    if (!live) return;
    if (m_context->onEventSelect) m_context->onEventSelect(live->id());
    const QPointer<MonthGridController> self(this);
    const QString eventID = event.id;
    m_presenter->dismiss([self, eventID] {
        if (!self || !self->m_context || !self->m_context->actions) return;
        const auto again = self->resolve(eventID);
        if (again && self->m_context->actions->editEvent()) self->m_context->actions->editEvent()(*again);
    });
}

void MonthGridController::showFocusTask(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block,
                                        MonthWeekRowView& row, QRectF rect) {
    if (inspectorMode()) {
        // The second argument asks for editing: a click only inspects, while the card's edit
        // button below passes true.
        if (m_context->actions && m_context->actions->inspectTask())
            m_context->actions->inspectTask()(item.taskID, false);
        return;
    }
    TaskChipPopover::Inputs inputs;
    inputs.chip = focusTaskChip(item);
    const QPointer<MonthGridController> self(this);
    const QString taskID = item.taskID;
    inputs.onEdit = [self, taskID] {
        if (self && self->m_context && self->m_context->actions && self->m_context->actions->inspectTask())
            self->m_context->actions->inspectTask()(taskID, true);
    };
    // A block that ends before it starts is left out; one of zero length is still passed on.
    if (block.endDate >= block.startDate) inputs.focusBlock = std::pair(block.startDate, block.endDate);
    TaskChipPopover::Dependencies deps{m_context->modelContext, m_deps.taskActions, m_deps.calendar,
                                       m_context->timeMode, m_context->theme};
    auto* card = new TaskChipPopover(std::move(inputs), std::move(deps));
    card->setCloser(m_presenter->closer());
    // Recorded under the block's id, not the task's, so two blocks serving one task count as
    // different items.
    m_presenter->present(card, GridPopoverPresenter::Presented::focusTask(block.id), anchorRect(rect), &row,
                         PopoverEdge::trailing);
}

void MonthGridController::showTaskChip(const TaskChip& chip, bool doubleClick, MonthWeekRowView& row,
                                       QRectF rect) {
    // Three cases end here. In inspector mode a single click inspects and a double click edits,
    // both at once; outside it a double click closes any popover first and then edits. A single
    // click outside inspector mode goes on to the card.
    if (inspectorMode() || doubleClick) {
        const QPointer<MonthGridController> self(this);
        const QString taskID = chip.id;
        const auto inspect = [self, taskID, doubleClick] {
            if (self && self->m_context && self->m_context->actions &&
                self->m_context->actions->inspectTask())
                self->m_context->actions->inspectTask()(taskID, doubleClick);
        };
        if (doubleClick && !inspectorMode())
            m_presenter->dismiss(inspect);
        else
            inspect();
        return;
    }
    TaskChipPopover::Inputs inputs;
    inputs.chip = chip;
    // The picker is anchored at the same chip rectangle, and opening it replaces this card, since
    // both are shown by the one presenter.
    inputs.onSetTime = timePickerOpener(chip, row, rect);
    const QPointer<MonthGridController> self(this);
    const QString taskID = chip.id;
    inputs.onEdit = [self, taskID] {
        if (self && self->m_context && self->m_context->actions && self->m_context->actions->inspectTask())
            self->m_context->actions->inspectTask()(taskID, true);
    };
    TaskChipPopover::Dependencies deps{m_context->modelContext, m_deps.taskActions, m_deps.calendar,
                                       m_context->timeMode, m_context->theme};
    auto* card = new TaskChipPopover(std::move(inputs), std::move(deps));
    card->setCloser(m_presenter->closer());
    m_presenter->present(card, GridPopoverPresenter::Presented::task(chip.id), anchorRect(rect), &row,
                         PopoverEdge::bottom);
}

std::function<void()> MonthGridController::timePickerOpener(const TaskChip& chip, MonthWeekRowView& row,
                                                            QRectF rect) {
    const QPointer<MonthGridController> self(this);
    const QPointer<MonthWeekRowView> anchor(&row);
    // Chip and rectangle are copied because the opener runs later, from a card or menu, when the
    // row's data may have been replaced. If the row itself is gone, nothing opens.
    return [self, anchor, chip, rect] {
        if (self && anchor) self->showTimePicker(chip, *anchor, rect);
    };
}

void MonthGridController::showTimePicker(const TaskChip& chip, MonthWeekRowView& row, QRectF rect) {
    TaskTimePicker::Dependencies deps;
    // The context may have been cleared since the opener was made, so unlike the card methods this
    // one allows for having none.
    deps.context = m_context ? m_context->modelContext : nullptr;
    deps.clock = m_deps.clock;
    deps.defaults = m_deps.defaults;
    deps.notificationCenter = m_deps.center;
    deps.actions = m_deps.taskActions;
    deps.calendar = m_deps.calendar;
    if (const auto& shown = m_presenter->context()) deps.theme = shown->theme;
    auto* picker = new TaskTimePicker(chip, std::move(deps));
    picker->setCloser(m_presenter->closer());
    // Focus is set only after a successful show: on failure the presenter has already deleted the
    // picker, and the pointer must not be touched.
    if (m_presenter->present(picker, GridPopoverPresenter::Presented::other(), anchorRect(rect), &row,
                             PopoverEdge::trailing))
        picker->timeField()->setFocus();
}

void MonthGridController::toggleCompletion(const TaskChip& chip) {
    if (m_context && m_context->modelContext && m_deps.taskActions)
        m_deps.taskActions->toggleTaskChipCompletion(chip, *m_context->modelContext);
}

void MonthGridController::toggleFocus(const FocusTaskMerge::Item& item) {
    if (m_context && m_context->modelContext && m_deps.taskActions)
        toggleFocusTask(item, *m_deps.taskActions, *m_context->modelContext);
}

// The list works on a copy of the day taken now, while its callbacks go back to the row and the
// current context when used. An entry can therefore be listed that the row no longer has.
void MonthGridController::showMoreList(const MonthDayRefs& day, MonthWeekRowView& row, QRectF rect) {
    MonthMoreList::Inputs inputs;
    inputs.day = day;
    inputs.timeMode = m_context->timeMode;
    inputs.accountEmails = m_context->accountEmails;
    inputs.calendarColors = m_context->calendarColors;
    inputs.calendars = m_context->calendars;
    inputs.blockedEventIDs = m_context->blockedEventIDs;
    inputs.eventRowHeight = kMoreListRowHeight;
    // Without a clock the day itself stands in for the present moment.
    inputs.now = m_deps.clock ? m_deps.clock->now() : day.date;
    inputs.theme = m_context->theme;
    inputs.calendar = m_deps.calendar;
    const QPointer<MonthGridController> self(this);
    const QPointer<MonthWeekRowView> anchor(&row);
    MonthMoreList::Callbacks callbacks;
    const QRectF anchorArea = rect;
    callbacks.onOpenEvent = [self, anchor, anchorArea](const QString& eventID) {
        if (!self || !anchor || !self->m_context) return;
        // Searches every day of the row rather than the clicked one, and takes the first match.
        // The card points at the area the list was opened from, since a listed event may have no
        // tile of its own on show.
        for (const MonthDayRefs& refs : anchor->refs())
            for (const CalendarRenderEvent& event : refs.events)
                if (event.id == eventID) {
                    self->showEvent(event, *anchor, anchorArea);
                    return;
                }
    };
    callbacks.eventMenu = [self](const QString& eventID, QWidget* parent) -> QMenu* {
        if (!self || !self->m_context) return nullptr;
        // Built anew for each menu, so it carries the actions, calendars and blocked ids in force
        // when the menu opens, not those from when the list did.
        GridMenuFactory factory{self->m_context->actions,
                                self->m_context->modelContext,
                                self->m_context->theme,
                                QList<std::shared_ptr<Calendar>>(self->m_context->calendars.begin(),
                                                                 self->m_context->calendars.end()),
                                self->m_context->blockedEventIDs,
                                self->m_deps.clipboard,
                                self->m_deps.defaults,
                                self->m_deps.accountDisplayName};
        return factory.eventMenu(eventID, parent);
    };
    callbacks.onToggleTaskChip = [self](const TaskChip& chip) {
        if (self) self->toggleCompletion(chip);
    };
    callbacks.onToggleFocusTask = [self](const FocusTaskMerge::Item& item) {
        if (self) self->toggleFocus(item);
    };
    // The task rows and the focus blocks serving a task open their task in
    // place of the list and have their task's menu, as in the grid. A task
    // is looked up again in the row: one gone since the list opened does nothing.
    const auto liveChip = [anchor](const QString& chipID) -> std::optional<TaskChip> {
        if (anchor)
            for (const MonthDayRefs& refs : anchor->refs())
                for (const TaskChip& chip : refs.taskChips)
                    if (chip.id == chipID) return chip;
        return std::nullopt;
    };
    callbacks.openTask = [self, anchor, anchorArea, liveChip](const TaskChip& chip, QWidget*) {
        if (!self || !anchor || !self->m_context) return;
        if (const auto live = liveChip(chip.id)) self->showTaskChip(*live, false, *anchor, anchorArea);
    };
    callbacks.taskMenu = [self, anchor, anchorArea, liveChip](const TaskChip& chip, QWidget* row) -> QMenu* {
        if (!self || !anchor || !self->m_context) return nullptr;
        const auto live = liveChip(chip.id);
        return live ? self->taskChipMenu(*live, *anchor, anchorArea, row) : nullptr;
    };
    callbacks.openFocusTask = [self, anchor, anchorArea](const FocusTaskMerge::Item& item,
                                                         const CalendarRenderEvent& block, QWidget*) {
        // The list's own copies of item and block are used here, without the second lookup that
        // task chips get.
        if (self && anchor && self->m_context) self->showFocusTask(item, block, *anchor, anchorArea);
    };
    callbacks.focusTaskMenu = [self](const FocusTaskMerge::Item& item, QWidget* row) -> QMenu* {
        return self && self->m_context ? self->focusTaskMenu(item, row) : nullptr;
    };
    callbacks.defaults = m_deps.defaults;
    auto* list = new MonthMoreList(std::move(inputs), std::move(callbacks));
    m_presenter->present(list, GridPopoverPresenter::Presented::other(), anchorRect(rect), &row,
                         PopoverEdge::trailing);
}

QMenu* MonthGridController::menu(const std::optional<MonthTarget>& target, MonthWeekRowView& row) {
    // Keeps a card still waiting from an earlier click from opening over the menu.
    m_cardWait.withdraw();
    if (!target || !m_context || target->column < 0 || target->column >= row.refs().size()) return nullptr;
    const MonthDayRefs& day = row.refs()[target->column];
    GridMenuFactory factory{
        m_context->actions,
        m_context->modelContext,
        m_context->theme,
        QList<std::shared_ptr<Calendar>>(m_context->calendars.begin(), m_context->calendars.end()),
        m_context->blockedEventIDs,
        m_deps.clipboard,
        m_deps.defaults,
        m_deps.accountDisplayName};
    const QPointer<MonthGridController> self(this);
    switch (target->kind) {
        case MonthTarget::Kind::event: {
            const CalendarRenderEvent* event = row.event(target->column, target->id);
            if (!event) return nullptr;
            // As with clicks, a block that stands for a focus task gets the task's menu rather
            // than the event's.
            if (const auto item = day.focusTasks.find(target->id); item != day.focusTasks.end()) {
                QMenu* menu = focusTaskMenu(item->second, &row);
                // Set here and not in `focusTaskMenu`, which also serves the rows of the overflow
                // list.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                return menu;
            }
            return factory.eventMenu(event->id, &row);
        }
        case MonthTarget::Kind::task: {
            const auto chip = std::find_if(day.taskChips.begin(), day.taskChips.end(),
                                           [&](const TaskChip& c) { return c.id == target->id; });
            // A chip without a rectangle gets no menu, because its entry for setting a time needs
            // a place to anchor the picker.
            if (chip == day.taskChips.end() || !row.rect(*target)) return nullptr;
            QMenu* menu = taskChipMenu(*chip, row, *row.rect(*target), &row);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            return menu;
        }
        case MonthTarget::Kind::location:
            if (!day.workingLocation) return nullptr;
            return factory.eventMenu(day.workingLocation->id, &row);
        // The overflow line has no menu of its own and shares that of the empty day around it.
        case MonthTarget::Kind::day:
        case MonthTarget::Kind::more: {
            EmptySlotMenuContent content =
                factory.emptySlotMenuContent(m_deps.calendar.startOfDay(day.date), false);
            content.onCreateEvent = [self](Date date) {
                if (self) self->createEvent(date);
            };
            const QPointer<EventActionHandler> actions = m_context->actions;
            content.onPasteEvent = [actions](Date date) {
                if (actions && actions->pasteEvent()) actions->pasteEvent()(date, true);
            };
            QMenu* menu = buildMenu(content.entries(), &row);
            menu->setObjectName(QStringLiteral("emptySlotContextMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            return menu;
        }
    }
    return nullptr;
}

QMenu* MonthGridController::focusTaskMenu(const FocusTaskMerge::Item& item, QWidget* parent) const {
    FocusTaskMenuContent content;
    content.item = item;
    content.actions = m_deps.taskActions;
    content.context = m_context ? m_context->modelContext : nullptr;
    // Copied out as a weak pointer, so the entries use the actions the menu was built with even if
    // the host's context changes while it is open.
    const QPointer<EventActionHandler> actions = m_context ? m_context->actions : nullptr;
    content.inspectTask = [actions](const QString& taskID, bool edit) {
        if (actions && actions->inspectTask()) actions->inspectTask()(taskID, edit);
    };
    content.inspectEvent = [actions](Event& event) {
        if (actions && actions->inspectEvent()) actions->inspectEvent()(event);
    };
    content.removeBlocks = FocusScheduling::blockRemover(actions, content.context);
    QMenu* menu = buildMenu(content.entries(), parent);
    menu->setObjectName(QStringLiteral("focusTaskContextMenu"));
    return menu;
}

QMenu* MonthGridController::taskChipMenu(const TaskChip& chip, MonthWeekRowView& row, QRectF rect,
                                         QWidget* parent) {
    TaskChipMenuContent content;
    content.chip = chip;
    content.actions = m_deps.taskActions;
    content.context = m_context ? m_context->modelContext : nullptr;
    // Goes through the opener, so choosing the entry after the row is gone does nothing.
    content.onSetTime = timePickerOpener(chip, row, rect);
    QMenu* menu = buildMenu(content.entries(), parent);
    menu->setObjectName(QStringLiteral("taskChipContextMenu"));
    return menu;
}

// Decides whether dropped text names an event that may be moved. Text that matches no stored event
// ends at the lookup, so other drops are simply refused.
std::shared_ptr<Event> MonthGridController::movableEvent(const QString& text) const {
    if (!m_context) return nullptr;
    const std::shared_ptr<Event> event = resolve(text);
    if (!event) return nullptr;
    // Only an event of a visible calendar whose timing the user may change.
    const auto calendar = std::find_if(
        m_context->calendars.begin(), m_context->calendars.end(),
        [&](const std::shared_ptr<Calendar>& c) { return c && c->googleID() == event->calendarID(); });
    // An event whose calendar is not in the context, or is hidden, cannot be moved even if its id
    // is still found in the store.
    if (calendar == m_context->calendars.end() || !(*calendar)->isVisible() || !(*calendar)->showEvents())
        return nullptr;
    const CalendarRenderEvent snapshot(*event);
    // Two separate conditions: the event's timing must not be read-only, and the account's role in
    // the calendar must allow its details to be edited.
    if (snapshot.isReadOnlyTiming ||
        !snapshot.editAccess.canEditDetails((*calendar)->accountEmail(), (*calendar)->accessRole()))
        return nullptr;
    return event;
}

// Returns true only once the move has been handed to the host's action; every refusal before that
// leaves the event untouched.
bool MonthGridController::moveEvent(const QString& text, const MonthDayRefs& day,
                                    std::optional<Date> pressedDay) {
    if (!m_context || !m_context->actions) return false;
    const std::shared_ptr<Event> event = movableEvent(text);
    if (!event) return false;
    const auto& move = m_context->actions->moveEvent();
    if (!move) return false;
    const GregorianCalendar& calendar = m_deps.calendar;
    // The event moves as far as the pressed cell travelled; a drag without
    // one moves the start day onto the drop's day.
    const int days = calendar.dayDifference(pressedDay.value_or(event->startDate()), day.date);
    // No days travelled is no move.
    if (days == 0) return false;
    // Counted in calendar days from the start of the day, not in hours, so a day that is longer or
    // shorter through a clock change still counts as one. The action receives a day without the
    // event's time.
    const std::optional<Date> target =
        calendar.adding(CalendarComponent::Day, days, calendar.startOfDay(event->startDate()));
    if (!target) return false;
    move(*event, *target);
    return true;
}

void MonthGridController::focusEvent(const Notification& notification) {
    const QVariant value = notification.userInfo.value(QStringLiteral("eventID"));
    // Another type is ignored rather than converted, so a number in the payload is not taken for
    // an id.
    if (value.typeId() != QMetaType::QString) return;
    const QString eventID = value.toString();
    QList<MonthWeekRowView*> ordered;
    for (MonthWeekRowView* row : rows())
        if (row->window() && row->isVisible()) ordered.append(row);
    // Rows are registered in no particular week order. Sorting them makes an event that spans
    // several weeks open at its earliest visible one.
    std::sort(ordered.begin(), ordered.end(), [](const MonthWeekRowView* a, const MonthWeekRowView* b) {
        return a->weekIndex() < b->weekIndex();
    });
    for (MonthWeekRowView* row : ordered) {
        const std::optional<MonthTarget> target = row->target(eventID);
        if (!target) continue;
        const std::optional<QRectF> rect = row->rect(*target);
        // A row that knows the event but has no rectangle for it cannot anchor a card, so the
        // search goes on to the next week.
        if (!rect) continue;
        if (target->column < 0 || target->column >= row->refs().size()) return;
        const MonthDayRefs& day = row->refs()[target->column];
        if (target->kind == MonthTarget::Kind::event) {
            // Ends the search without a card, because blocks standing for a focus task are not
            // shown as events.
            if (day.focusTasks.contains(eventID)) return;
            if (const CalendarRenderEvent* event = row->event(target->column, eventID))
                showEvent(*event, *row, *rect);
        } else if (day.workingLocation) {
            showEvent(*day.workingLocation, *row, *rect);
        }
        return;
    }
}

void MonthGridController::editPresentedEvent() {
    // The stored id outlives its card, so the popover must still be open, and the kind check below
    // keeps an old id from being edited while a task card or the overflow list is showing.
    if (!m_presenter->popover() || !m_presenter->isShown() || !m_presentedEventID) return;
    const auto& presented = m_presenter->presented();
    if (!presented || presented->kind != GridPopoverPresenter::Presented::Kind::event) return;
    const QPointer<MonthGridController> self(this);
    // The closing card resets what the presenter reports as shown, so the id travels in the
    // closure and is looked up again once the card is gone.
    const QString eventID = *m_presentedEventID;
    m_presenter->dismiss([self, eventID] {
        if (!self || !self->m_context || !self->m_context->actions) return;
        const auto again = self->resolve(eventID);
        if (again && self->m_context->actions->editEvent()) self->m_context->actions->editEvent()(*again);
    });
}

}  // namespace orvu
