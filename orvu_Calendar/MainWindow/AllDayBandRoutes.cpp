/*
 * Connects the all-day row and the working-location row to the event handler, the task actions,
 * the popovers and the menus. Data comes in through update, which stores the inputs and gives the
 * rows view data together with action closures; gestures come back through those closures as ids
 * or grid elements. The routes for events and task chips look the id up in the stored inputs and,
 * where the live event is needed, resolve it in the model context, so an item gone since drawing
 * is ignored. Single clicks lead to a popover of m_presenter, or to the inspector when that
 * setting is on.
 */
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"

#include <QtWidgets/QMenu>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"
#include "orvu_Calendar/Grids/AllDayOverflowList.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/GridMenuFactory.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"
#include "orvu_Calendar/ViewData/WeekBandInputs.h"

namespace orvu {

namespace {

const QString kTaskPrefix = QStringLiteral("task:");

// Gives the task's own id from a grid element's id: "task:abc" yields "abc". An id without the
// prefix, or the bare "task:" with nothing after it, yields nothing, so callers never look up an
// empty id.
std::optional<QString> taskIDOf(const QString& elementID) {
    if (!elementID.startsWith(kTaskPrefix) || elementID.size() == kTaskPrefix.size()) return std::nullopt;
    return elementID.mid(kTaskPrefix.size());
}

}  // namespace

// Either row may be null; later uses test for it. The order matters: the notification centre gets
// its default before the rows and the observer receive it, and the presenter must exist before
// setEventCardFactory, which writes to it.
AllDayBandRoutes::AllDayBandRoutes(Environment environment, WeekLocationView* locationRow,
                                   WeekAllDayView* allDayRow, QObject* parent)
    : QObject(parent), m_env(std::move(environment)), m_locationRow(locationRow), m_allDayRow(allDayRow) {
    if (!m_env.notifications) m_env.notifications = &NotificationCenter::defaultCenter();
    m_presenter = new GridPopoverPresenter(m_env.clock, m_env.popovers, this);
    m_presenter->setAnchorView(allDayRow);
    setEventCardFactory(m_env.eventCard);
    if (m_allDayRow) {
        m_allDayRow->setClock(m_env.clock);
        m_allDayRow->setNotificationCenter(m_env.notifications);
    }
    if (m_locationRow) {
        m_locationRow->setClock(m_env.clock);
        m_locationRow->setNotificationCenter(m_env.notifications);
    }
    // A new all-day ghost adds its line at once.
    if (m_env.handler)
        connect(m_env.handler, &EventActionHandler::draftGhostChanged, this, [this] {
            // A style in the stored inputs is the sign that update has run with real data. Before
            // that there is nothing to redraw. update takes its argument by value, so passing
            // m_inputs back in works on a copy.
            if (m_inputs.style) update(m_inputs);
        });
    QPointer<AllDayBandRoutes> self(this);
    // The observer's closure holds a guarded pointer, so a notification that arrives after this
    // object is gone does nothing.
    m_editObserver = m_env.notifications->addObserver(
        QString::fromLatin1(kEditSelectedEvent),
        [self](const Notification&) {
            if (self) self->editSelected();
        },
        thread());
}

AllDayBandRoutes::~AllDayBandRoutes() = default;

void AllDayBandRoutes::setEventCardFactory(
    std::function<QWidget*(const EventPopoverContentInputs&)> factory) {
    // An empty factory is replaced here, so the code further down can count on a callable one.
    if (!factory)
        factory = [](const EventPopoverContentInputs& in) {
            return MainWindowPopovers::defaultEventCard(in, {});
        };
    // Kept in two places because event cards have two ways in: the presenter uses its own copy for
    // showEventDetail, while openEventCard reads m_env.eventCard for the rows of the overflow
    // list.
    m_env.eventCard = factory;
    m_presenter->setEventDetailFactory(std::move(factory));
}

// MARK: updates

void AllDayBandRoutes::Inputs::addDay(Date day, const CalendarRenderData::Day* entry,
                                      const QList<TaskChip>* chips) {
    // Days, all-day events, locations and tasks are parallel lists read by the same index, so each
    // call must append exactly one element to all four. A day without an entry or chips still gets
    // empty lists: if the second of three days has no data, index 2 is still the third day
    // everywhere.
    days.append(day);
    allDayByDay.append(entry ? QList<CalendarRenderEvent>(entry->allDay.begin(), entry->allDay.end())
                             : QList<CalendarRenderEvent>());
    locationsByDay.append(entry ? QList<CalendarRenderEvent>(entry->locations.begin(), entry->locations.end())
                                : QList<CalendarRenderEvent>());
    // Chips with a placement are left out, so this list holds just the tasks without one. taskChip
    // searches the same list and therefore does not find a placed task.
    QList<TaskChip>& unplaced = tasksByDay.emplace_back();
    if (chips)
        for (const TaskChip& chip : *chips)
            if (!chip.placement) unplaced.append(chip);
}

// Stores the inputs before anything else, because the closures, the lookups and applyLocation all
// read m_inputs rather than the argument. Both rows get new action closures on each call. The
// presenter's context is renewed too, so later popovers use the current theme.
void AllDayBandRoutes::update(Inputs inputs) {
    m_inputs = std::move(inputs);
    m_presenter->setContext(GridPopoverPresenter::Context{m_env.handler, m_env.modelContext, m_inputs.theme});
    if (m_allDayRow) {
        WeekBandInputs::AllDaySource source;
        source.days = m_inputs.days;
        source.allDayByDay = m_inputs.allDayByDay;
        source.tasksByDay = m_inputs.tasksByDay;
        source.calendars = m_inputs.calendars;
        source.accountEmails = m_inputs.accountEmails;
        source.accent = m_inputs.theme.palette.accent;
        source.timeColumnWidth = m_inputs.timeColumnWidth;
        // A timed draft is not this row's concern: an outline is passed on only while the handler
        // has a draft ghost that is all-day.
        if (m_env.handler && m_env.handler->draftGhost() && m_env.handler->draftGhost()->isAllDay)
            source.ghost = WeekBandInputs::Ghost{m_env.handler->draftGhost()->start,
                                                 m_env.handler->draftGhost()->calendarID};
        // The closure shares ownership of the defaults, so they stay alive as long as the row's
        // data does. The tint is looked up when the closure is called, not now.
        if (const std::shared_ptr<UserDefaults> defaults = m_env.defaults)
            source.taskTint = [defaults](const TaskChip& chip) {
                return TaskListTint::brand(chip.listGoogleID, *defaults);
            };
        m_allDayRow->hostUpdate(allDayActions(), m_inputs.style,
                                WeekBandInputs::allDay(source, m_inputs.calendar));
        // Measured after hostUpdate, so the height follows the data just handed over and not the
        // previous content.
        m_allDayRow->setFixedHeight(m_allDayRow->sizeHint().height());
    }
    applyLocation();
}

// The strip is thin only while no shown day has a location and the pointer is not over it. One
// location on one day keeps the whole row at full height.
bool AllDayBandRoutes::isLocationCollapsed() const {
    const bool any = std::any_of(m_inputs.locationsByDay.begin(), m_inputs.locationsByDay.end(),
                                 [](const QList<CalendarRenderEvent>& day) { return !day.isEmpty(); });
    return !any && !m_stripHovered;
}

// Separate from update so that a hover change can lay out this row again from the stored inputs
// without touching the all-day row. A hidden row gets no new data; it catches up on the first
// update that shows it.
void AllDayBandRoutes::applyLocation() {
    if (!m_locationRow) return;
    m_locationRow->setVisible(m_inputs.showsLocationRow);
    if (!m_inputs.showsLocationRow) return;
    const bool collapsed = isLocationCollapsed();
    m_locationRow->hostUpdate(
        locationActions(), m_inputs.style,
        WeekLocationData{
            WeekBandInputs::locationDays(m_inputs.days, m_inputs.locationsByDay, m_inputs.calendars),
            m_inputs.timeColumnWidth, collapsed, true});
    const double full = m_inputs.style ? m_inputs.style->metrics().locationRowHeight : 24;
    // Rounded up because widget heights are whole pixels: a metric of 24.5 gives 25, where a plain
    // cast would cut the row to 24.
    m_locationRow->setFixedHeight(static_cast<int>(std::ceil(collapsed ? kCollapsedLocationHeight : full)));
}

// Each closure holds a guarded pointer instead of this, since the row keeps the closures and may
// call them after this object is gone. Those that return something then give null or nothing, the
// same result as for an item that is no longer listed.
WeekAllDayActions AllDayBandRoutes::allDayActions() {
    const QPointer<AllDayBandRoutes> self(this);
    WeekAllDayActions actions;
    actions.open = [self](const GridElement& element, int clickCount) {
        if (self) self->open(element, clickCount);
    };
    actions.tickTask = [self](const GridElement& element) {
        if (self) self->tickTask(element);
    };
    actions.showOverflow = [self](int column, const QRectF& frame) {
        if (self) self->showOverflow(column, frame);
    };
    actions.createAllDay = [self](const GridAllDayDay& day) {
        if (self) self->createAllDay(day);
    };
    actions.moveEvent = [self](const QString& id, int column, int fromColumn) {
        if (self) self->moveEvent(id, column, fromColumn);
    };
    actions.menu = [self](const WeekAllDayMenuTarget& target) { return self ? self->menu(target) : nullptr; };
    actions.toolTip = [self](const GridElement& element) {
        return self ? self->toolTip(element) : std::nullopt;
    };
    actions.focusRequest = [self](const GridElement& pill) {
        if (self) self->focusEvent(pill);
    };
    return actions;
}

WeekLocationActions AllDayBandRoutes::locationActions() {
    const QPointer<AllDayBandRoutes> self(this);
    WeekLocationActions actions;
    actions.open = [self](const GridElement& element, int clickCount) {
        if (self) self->openLocation(element, clickCount);
    };
    actions.addLocation = [self](const GridLocationDay& day) {
        if (self) self->addLocation(day);
    };
    // Hover comes back from the row itself: the strip reports the pointer, and setStripHovered
    // answers with a new height for the same row.
    actions.stripHover = [self](bool hovered) {
        if (self) self->setStripHovered(hovered);
    };
    actions.menu = [self](const QString& id) { return self ? self->locationMenu(id) : nullptr; };
    return actions;
}

// MARK: lookups

std::optional<CalendarRenderEvent> AllDayBandRoutes::event(const QString& eventID) const {
    // The first match wins, so an id listed under several days gives the entry of the lowest day
    // index.
    for (const auto& day : m_inputs.allDayByDay)
        for (const CalendarRenderEvent& event : day)
            if (event.id == eventID) return event;
    return std::nullopt;
}

std::optional<CalendarRenderEvent> AllDayBandRoutes::location(const QString& eventID) const {
    for (const auto& day : m_inputs.locationsByDay)
        for (const CalendarRenderEvent& event : day)
            if (event.id == eventID) return event;
    return std::nullopt;
}

std::optional<TaskChip> AllDayBandRoutes::taskChip(const QString& taskID) const {
    for (const auto& day : m_inputs.tasksByDay)
        for (const TaskChip& chip : day)
            if (chip.id == taskID) return chip;
    return std::nullopt;
}

// Goes from a drawn event's id to the stored Event. Null means no model context, an empty id or an
// event that cannot be found, and callers treat all three alike by doing nothing.
std::shared_ptr<Event> AllDayBandRoutes::resolve(const QString& eventID) const {
    if (!m_env.modelContext || eventID.isEmpty()) return nullptr;
    return CalendarEventSource(eventID).resolve(*m_env.modelContext);
}

// Asked again on each gesture instead of being stored, so a changed setting takes effect with the
// next click.
bool AllDayBandRoutes::inspectorMode() const {
    return InspectorEditorSetting::isOn(m_env.defaults.get());
}

QColor AllDayBandRoutes::calendarColor(const QString& calendarID) const {
    return WeekBandInputs::calendarColor(calendarID, m_inputs.calendars);
}

// MARK: the all-day row

void AllDayBandRoutes::open(const GridElement& element, int clickCount) {
    // A task pill ends here whatever the lookup gives, so it never reaches the event branch below.
    if (element.kind == GridElementKind::taskPill) {
        const auto taskID = taskIDOf(element.id);
        if (const auto chip = taskID ? taskChip(*taskID) : std::nullopt)
            openTask(*chip, clickCount, element.frame);
        return;
    }
    // A single click on an event pill is the window's event card (it
    // watches the row); a double click edits.
    if (element.kind == GridElementKind::allDayPill && clickCount >= 2 && event(element.id))
        editEvent(element.id);
}

// Chooses between three outcomes. In inspector mode, or for a single click with no place to put a
// card, the inspector opens, with its second argument true for a double click. Otherwise a double
// click goes to the editor, and a single click shows the task card at the anchor.
void AllDayBandRoutes::openTask(const TaskChip& chip, int clickCount, std::optional<QRectF> anchor) {
    const QPointer<EventActionHandler> handler = m_env.handler;
    const QString taskID = chip.id;
    if (inspectorMode() || (clickCount < 2 && !anchor)) {
        if (handler && handler->inspectTask()) handler->inspectTask()(taskID, clickCount >= 2);
        return;
    }
    const QPointer<AllDayBandRoutes> self(this);
    // Runs later, from the card or after a popover has closed, so it holds the id and checks that
    // the chip is still listed. Without a task editor it falls back to the inspector with the edit
    // argument set.
    auto openEditor = [self, taskID] {
        if (!self || !self->taskChip(taskID)) return;
        if (self->m_env.openTaskEditor)
            self->m_env.openTaskEditor(taskID);
        else if (self->m_env.handler && self->m_env.handler->inspectTask())
            self->m_env.handler->inspectTask()(taskID, true);
    };
    if (clickCount >= 2) {
        m_presenter->dismiss(openEditor);
        return;
    }
    // The anchor is set by now: a single click without one went to the inspector, and a double
    // click has returned.
    const QRectF at = *anchor;
    TaskChipPopover::Inputs inputs{chip, {}, {}, std::nullopt};
    // Looks the chip up again so that the picker starts from the task's present values and not
    // from those the card was built with.
    inputs.onSetTime = [self, taskID, at] {
        if (!self) return;
        if (const auto live = self->taskChip(taskID)) self->showTimePicker(*live, at);
    };
    inputs.onEdit = openEditor;
    presentTaskCard(std::move(inputs), GridPopoverPresenter::Presented::task(taskID), at);
}

// The common end of openTask and openFocusTask. The anchor must be in the all-day row's
// coordinates, because the card is placed against that row. The presented value records what is on
// show, which editSelected reads later.
void AllDayBandRoutes::presentTaskCard(TaskChipPopover::Inputs inputs,
                                       GridPopoverPresenter::Presented presented, const QRectF& anchor) {
    TaskChipPopover::Dependencies dependencies;
    dependencies.context = m_env.modelContext;
    dependencies.actions = m_env.taskActions;
    dependencies.calendar = m_inputs.calendar;
    dependencies.theme = m_inputs.theme;
    if (m_inputs.style) dependencies.timeMode = m_inputs.style->timeMode();
    auto* card = new TaskChipPopover(std::move(inputs), std::move(dependencies));
    card->setCloser(m_presenter->closer());
    m_presenter->present(card, std::move(presented), anchor.toAlignedRect(), m_allDayRow, PopoverEdge::top);
}

// Serves both rows, so the id may belong to an all-day event or a location. It is checked before
// the dismissal, so an id that leads nowhere leaves an open popover alone.
void AllDayBandRoutes::editEvent(const QString& eventID) {
    if (!event(eventID) && !location(eventID)) return;
    if (!resolve(eventID)) return;
    const QPointer<AllDayBandRoutes> self(this);
    // The id is copied into the closure. editSelected passes a reference to the id held by the
    // presenter's presented item, which may not last beyond the dismissal.
    m_presenter->dismiss([self, eventID] {
        if (!self || !self->m_env.handler || !self->m_env.handler->editEvent()) return;
        // Looked up again: an event deleted while the popover closed does nothing.
        if (const std::shared_ptr<Event> live = self->resolve(eventID))
            self->m_env.handler->editEvent()(*live);
    });
}

// Shows the card for a pill that asked for focus, or the inspector when that is the setting. The
// card's edit callback ignores the event it is given and goes through editEvent by id, so the
// popover closes before the editor opens.
void AllDayBandRoutes::focusEvent(const GridElement& pill) {
    const auto shown = event(pill.id);
    const std::shared_ptr<Event> live = shown ? resolve(shown->id) : nullptr;
    if (!live) return;
    if (inspectorMode()) {
        if (m_env.handler && m_env.handler->inspectEvent()) m_env.handler->inspectEvent()(*live);
        return;
    }
    const QPointer<AllDayBandRoutes> self(this);
    m_presenter->showEventDetail(shown->id, calendarColor(shown->calendarID), pill.frame.toAlignedRect(),
                                 m_allDayRow, [self, id = shown->id](Event&) {
                                     if (self) self->editEvent(id);
                                 });
}

void AllDayBandRoutes::tickTask(const GridElement& element) {
    const auto taskID = taskIDOf(element.id);
    const auto chip = taskID ? taskChip(*taskID) : std::nullopt;
    if (chip && m_env.taskActions && m_env.modelContext)
        m_env.taskActions->toggleTaskChipCompletion(*chip, *m_env.modelContext);
}

void AllDayBandRoutes::showOverflow(int dayIndex, const QRectF& anchor) {
    if (dayIndex < 0 || dayIndex >= m_inputs.allDayByDay.size() || dayIndex >= m_inputs.days.size()) return;
    // The row shows out-of-office events first; the list holds the rest of
    // that order past the visible limit.
    QList<CalendarRenderEvent> ordered = m_inputs.allDayByDay[dayIndex];
    // Stable, so the events keep their order within each of the two groups. With a limit of 4 and
    // events A to F where F is out of office, the order becomes F A B C D E: the row shows F A B C
    // and the list holds D and E.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const CalendarRenderEvent& event) { return event.isOutOfOffice; });
    const int limit = m_inputs.style ? m_inputs.style->metrics().allDayVisibleLimit : 4;
    AllDayOverflowList::Inputs inputs;
    // With 3 events and a limit of 4 the start is held at 3, which gives an empty list.
    inputs.events = ordered.mid(std::min<qsizetype>(limit, ordered.size()));
    inputs.calendars = m_inputs.calendars;
    inputs.accountEmails = m_inputs.accountEmails;
    inputs.style = m_inputs.style;
    inputs.focusTasks = m_inputs.focusTasks;
    // Unlike the events, the day's task chips are passed whole, with no cut at the visible limit.
    if (dayIndex < m_inputs.tasksByDay.size()) inputs.taskChips = m_inputs.tasksByDay[dayIndex];
    inputs.defaults = m_env.defaults;
    inputs.theme = m_inputs.theme;
    if (m_inputs.style) inputs.timeMode = m_inputs.style->timeMode();
    inputs.calendar = m_inputs.calendar;
    const QPointer<AllDayBandRoutes> self(this);
    AllDayOverflowList::Hooks hooks;
    // Called with a row of the list and its event; openEventCard then builds a popover controller
    // on that row.
    hooks.attachRow = [self](QWidget* row, const CalendarRenderEvent& event) {
        if (self) self->openEventCard(event, row);
    };
    hooks.menu = [self](const CalendarRenderEvent& event, QWidget* row) {
        return self ? self->eventMenu(event, row) : nullptr;
    };
    // Task rows look their chip up again: one gone since the list opened does nothing.
    hooks.toggleTask = [self](const TaskChip& chip) {
        if (!self || !self->m_env.taskActions || !self->m_env.modelContext) return;
        if (const auto live = self->taskChip(chip.id))
            self->m_env.taskActions->toggleTaskChipCompletion(*live, *self->m_env.modelContext);
    };
    hooks.openTask = [self](const TaskChip& chip, QWidget* row) {
        if (!self) return;
        // Counts as a single click. The row's rectangle is converted first, because openTask
        // anchors its card to the all-day row and not to the list.
        if (const auto live = self->taskChip(chip.id)) self->openTask(*live, 1, self->inAllDayRow(row));
    };
    hooks.taskMenu = [self](const TaskChip& chip, QWidget* row) -> QMenu* {
        if (!self) return nullptr;
        const auto live = self->taskChip(chip.id);
        return live ? self->taskMenu(*live, self->inAllDayRow(row), row) : nullptr;
    };
    hooks.toggleFocusTask = [self](const FocusTaskMerge::Item& item) {
        if (self && self->m_env.taskActions && self->m_env.modelContext)
            toggleFocusTask(item, *self->m_env.taskActions, *self->m_env.modelContext);
    };
    hooks.openFocusTask = [self](const FocusTaskMerge::Item& item, const CalendarRenderEvent& block,
                                 QWidget* row) {
        if (self) self->openFocusTask(item, block, self->inAllDayRow(row));
    };
    hooks.focusMenu = [self](const FocusTaskMerge::Item& item, QWidget* row) {
        return self ? self->focusMenu(item, row) : nullptr;
    };
    auto* list = new AllDayOverflowList(std::move(inputs), std::move(hooks));
    // Remembered only if the presenter reports that it presented the list.
    if (m_presenter->present(list, GridPopoverPresenter::Presented::other(), anchor.toAlignedRect(),
                             m_allDayRow, PopoverEdge::top))
        m_overflow = list;
}

// The list's rows can sit in another window than the all-day row, so the position goes through
// global coordinates. A row at global (300, 200), with the all-day row's corner at (100, 150),
// lands at (200, 50) and keeps its size. Without a row or an all-day row the rectangle is empty.
QRectF AllDayBandRoutes::inAllDayRow(const QWidget* row) const {
    if (!row || !m_allDayRow) return {};
    return QRectF(m_allDayRow->mapFromGlobal(row->mapToGlobal(QPoint(0, 0))), row->size());
}

// Works from the merged item instead of a listed chip, so there is no lookup in tasksByDay. The
// card is recorded under the block's id, not the task's.
void AllDayBandRoutes::openFocusTask(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block,
                                     const QRectF& anchor) {
    const QPointer<EventActionHandler> handler = m_env.handler;
    const QString taskID = item.taskID;
    if (inspectorMode()) {
        if (handler && handler->inspectTask()) handler->inspectTask()(taskID, false);
        return;
    }
    TaskChipPopover::Inputs inputs{focusTaskChip(item), [] {}, {}, std::nullopt};
    // The block's times are passed on only when they form a proper range; one that ends before it
    // starts leaves the card without a block. Equal start and end still count.
    if (block.endDate >= block.startDate) inputs.focusBlock = std::pair(block.startDate, block.endDate);
    // Copies the editor callback and the guarded handler, so it does not depend on this object
    // still being there.
    inputs.onEdit = [open = m_env.openTaskEditor, handler, taskID] {
        if (open)
            open(taskID);
        else if (handler && handler->inspectTask())
            handler->inspectTask()(taskID, true);
    };
    presentTaskCard(std::move(inputs), GridPopoverPresenter::Presented::focusTask(block.id), anchor);
}

// The closures hold the guarded handler instead of this, so the menu's inspector entries do
// nothing once the handler is gone.
QMenu* AllDayBandRoutes::focusMenu(const FocusTaskMerge::Item& item, QWidget* parent) const {
    const QPointer<EventActionHandler> handler = m_env.handler;
    FocusTaskMenuContent content;
    content.item = item;
    content.actions = m_env.taskActions;
    content.context = m_env.modelContext;
    content.inspectTask = [handler](const QString& taskID, bool edit) {
        if (handler && handler->inspectTask()) handler->inspectTask()(taskID, edit);
    };
    content.inspectEvent = [handler](Event& event) {
        if (handler && handler->inspectEvent()) handler->inspectEvent()(event);
    };
    content.removeBlocks = FocusScheduling::blockRemover(handler, m_env.modelContext);
    QMenu* built = buildMenu(content.entries(), parent);
    built->setObjectName(QStringLiteral("focusTaskContextMenu"));
    return built;
}

QMenu* AllDayBandRoutes::taskMenu(const TaskChip& chip, const QRectF& anchor, QWidget* parent) {
    TaskChipMenuContent content{chip, m_env.taskActions, m_env.modelContext, {}};
    const QPointer<AllDayBandRoutes> self(this);
    // The menu can stay open while the data changes, so the chip is looked up when the entry is
    // chosen. The anchor is the one from when the menu was built.
    content.onSetTime = [self, taskID = chip.id, anchor] {
        if (!self) return;
        if (const auto live = self->taskChip(taskID)) self->showTimePicker(*live, anchor);
    };
    QMenu* built = buildMenu(content.entries(), parent);
    built->setObjectName(QStringLiteral("taskChipContextMenu"));
    return built;
}

// Builds a controller for one row of the overflow list instead of using m_presenter, which holds
// the list itself. The edit and delete callbacks take the live event from the controller and pass
// it to the handler, if the handler has a matching callback.
void AllDayBandRoutes::openEventCard(const CalendarRenderEvent& event, QWidget* row) {
    EventPopoverController::Environment environment;
    environment.context = m_env.modelContext;
    environment.defaults = m_env.defaults;
    environment.clock = m_env.clock;
    environment.center = m_env.notifications;
    environment.actions = m_env.handler;
    environment.popovers = m_env.popovers;
    environment.theme = m_inputs.theme;
    environment.content = m_env.eventCard;
    EventPopoverController::Options options;
    options.calendarColor = calendarColor(event.calendarID);
    options.arrowEdge = PopoverEdge::trailing;
    options.handlesFocusRequests = true;
    const QPointer<EventActionHandler> handler = m_env.handler;
    options.onEdit = [handler](Event& live) {
        if (handler && handler->editEvent()) handler->editEvent()(live);
    };
    options.onDelete = [handler](Event& live) {
        if (handler && handler->deleteEvent()) handler->deleteEvent()(live);
    };
    if (handler) options.repository = handler->repository();
    new EventPopoverController(row, CalendarEventSource(event.id), std::move(environment),
                               std::move(options));
}

// Shared by the all-day row, the location row and the overflow list. The factory gets the event's
// id, not the drawn copy. Null calendars are dropped on the way.
QMenu* AllDayBandRoutes::eventMenu(const CalendarRenderEvent& event, QWidget* parent) const {
    GridMenuFactory factory;
    factory.actions = m_env.handler;
    factory.modelContext = m_env.modelContext;
    factory.appTheme = m_inputs.theme;
    for (const std::shared_ptr<Calendar>& calendar : m_inputs.calendars)
        if (calendar) factory.calendars.append(calendar);
    factory.blockedEventIDs = m_inputs.blockedEventIDs;
    factory.clipboard = m_env.clipboard;
    factory.defaults = m_env.defaults;
    factory.accountDisplayName = m_env.accountDisplayName;
    return factory.eventMenu(event.id, parent);
}

void AllDayBandRoutes::showTimePicker(const TaskChip& chip, const QRectF& anchor) {
    TaskTimePicker::Dependencies dependencies;
    dependencies.context = m_env.modelContext;
    dependencies.clock = m_env.clock;
    dependencies.defaults = m_env.defaults;
    dependencies.notificationCenter = m_env.notifications;
    dependencies.actions = m_env.taskActions;
    dependencies.calendar = m_inputs.calendar;
    dependencies.theme = m_inputs.theme;
    auto* picker = new TaskTimePicker(chip, std::move(dependencies));
    picker->setCloser(m_presenter->closer());
    // Presented as other(), not as a task, so the edit notification does not act on the task
    // behind an open picker.
    m_presenter->present(picker, GridPopoverPresenter::Presented::other(), anchor.toAlignedRect(),
                         m_allDayRow, PopoverEdge::top);
}

void AllDayBandRoutes::createAllDay(const GridAllDayDay& day) {
    if (m_env.handler && m_env.handler->createAllDayEvent()) m_env.handler->createAllDayEvent()(day.day);
}

// The row holds a dropped pill where it was let go until endPendingDrop is called. So each way out
// that leaves the event's start unchanged must call it, or the pill would stay on a day the data
// does not have.
void AllDayBandRoutes::moveEvent(const QString& eventID, int dayIndex, int fromIndex) {
    const auto endDrop = [this] {
        if (m_allDayRow) m_allDayRow->endPendingDrop();
    };
    const auto shownDays = m_inputs.days.size();
    if (dayIndex < 0 || dayIndex >= shownDays || fromIndex < 0 || fromIndex >= shownDays) return endDrop();
    const auto shown = event(eventID);
    if (!shown || !WeekBandInputs::canMoveEvent(*shown, m_inputs.calendars)) return endDrop();
    const std::shared_ptr<Event> live = resolve(eventID);
    if (!live || !m_env.handler || !m_env.handler->moveEvent()) return endDrop();
    // The event moves as far as the pressed day travelled, so a pill that
    // began before the pressed day keeps its days around it.
    const int days = m_inputs.calendar.dayDifference(m_inputs.days[fromIndex], m_inputs.days[dayIndex]);
    // No days travelled changes nothing: no write, no question.
    if (days == 0) return endDrop();
    // The target is counted from the event's own first day. If it begins on the 3rd, is pressed on
    // the 5th and dropped on the 7th, it travels 2 days and the new start is the 5th, not the 7th.
    const std::optional<Date> target = m_inputs.calendar.adding(
        CalendarComponent::Day, days, m_inputs.calendar.startOfDay(live->startDate()));
    if (!target) return endDrop();
    // Read before the call because the handler may change this same event. At least one day was
    // travelled, so an equal start afterwards means that the move has not been made.
    const Date oldStart = live->startDate();
    m_env.handler->moveEvent()(*live, *target);
    // Refused, or waiting for an answer: the pill goes back to where the data has it.
    if (live->startDate() == oldStart) endDrop();
}

// A null menu means there is nothing to show: the event or task has gone since the row was drawn.
// An empty place needs no lookup, as its menu is built from the day alone.
QMenu* AllDayBandRoutes::menu(const WeekAllDayMenuTarget& target) {
    QWidget* parent = m_allDayRow;
    switch (target.kind) {
        case WeekAllDayMenuTarget::Kind::event: {
            const auto shown = event(target.id);
            return shown ? eventMenu(*shown, parent) : nullptr;
        }
        case WeekAllDayMenuTarget::Kind::task: {
            const auto chip = taskChip(target.id);
            if (!chip) return nullptr;  // gone since the row was drawn
            return taskMenu(*chip, target.frame, parent);
        }
        case WeekAllDayMenuTarget::Kind::empty: {
            GridMenuFactory factory;
            factory.actions = m_env.handler;
            factory.modelContext = m_env.modelContext;
            factory.appTheme = m_inputs.theme;
            factory.clipboard = m_env.clipboard;
            factory.defaults = m_env.defaults;
            return factory.emptySlotMenu(target.day, true, parent);
        }
    }
    return nullptr;
}

std::optional<QString> AllDayBandRoutes::toolTip(const GridElement& element) const {
    // Event pills get no tooltip from here; a task pill reuses its accessibility label.
    if (element.kind == GridElementKind::taskPill) return element.accessibilityLabel;
    return std::nullopt;
}

// MARK: the working-location row

void AllDayBandRoutes::openLocation(const GridElement& element, int clickCount) {
    const auto shown = location(element.id);
    if (!shown) return;
    const std::shared_ptr<Event> live = resolve(shown->id);
    if (!live) return;
    // Tested before the inspector setting, so a double click on a location goes to the handler's
    // edit callback in both modes. A double-clicked task differs: in inspector mode it goes to the
    // inspector.
    if (clickCount >= 2) return editEvent(shown->id);
    if (inspectorMode()) {
        if (m_env.handler && m_env.handler->inspectEvent()) m_env.handler->inspectEvent()(*live);
        return;
    }
    const QPointer<AllDayBandRoutes> self(this);
    // Anchored to the location row, because the element's frame is in that row's coordinates.
    m_presenter->showEventDetail(shown->id, calendarColor(shown->calendarID), element.frame.toAlignedRect(),
                                 m_locationRow, [self, id = shown->id](Event&) {
                                     if (self) self->editEvent(id);
                                 });
}

void AllDayBandRoutes::addLocation(const GridLocationDay& day) {
    if (m_env.handler && m_env.handler->createWorkingLocation())
        m_env.handler->createWorkingLocation()(day.day);
}

void AllDayBandRoutes::setStripHovered(bool hovered) {
    // An unchanged state stops here, so repeated hover reports do not lay the row out again.
    if (hovered == m_stripHovered) return;
    m_stripHovered = hovered;
    applyLocation();
}

QMenu* AllDayBandRoutes::locationMenu(const QString& elementID) {
    const auto shown = location(elementID);
    return shown ? eventMenu(*shown, m_locationRow) : nullptr;
}

// Edits whatever the popover shows now; with no popover nothing happens. A task goes through
// openTask as a double click, which needs no anchor, so the inspector setting still decides where
// it opens. Content presented as other(), such as the overflow list or the time picker, is
// ignored.
void AllDayBandRoutes::editSelected() {
    const auto& presented = m_presenter->presented();
    if (!presented) return;
    using Kind = GridPopoverPresenter::Presented::Kind;
    if (presented->kind == Kind::task) {
        if (const auto chip = taskChip(presented->id)) openTask(*chip, 2, std::nullopt);
    } else if (presented->kind == Kind::event) {
        editEvent(presented->id);
    }
}

}  // namespace orvu
