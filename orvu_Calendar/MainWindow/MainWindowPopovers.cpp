/*
 * Turns clicks on calendar tiles into event cards, context menus and the popover for finding a
 * free time. Pages are hooked up through watchPage; the click opener then reports a tile's id and
 * place, and the event is looked up in the store at each use. A card hangs on a hidden widget,
 * m_cardAnchor, and deleting that widget takes the controller and the card with it. The
 * find-a-time popover takes its position from the same anchor and then closes the card. One
 * popover registry is shared by the card, the presenter and the pages' own presenters.
 */
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Grids/GridMenuFactory.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"
#include "orvu_Calendar/MainWindow/LocalRepeatRefusal.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("MainWindowPopovers", text);
}

// Hosts hold their registry by address until they are deleted, which may be
// after the window: the fallback lives as long as the process.
PopoverRegistry& fallbackRegistry() {
    // The object sits behind a static pointer and is not deleted, so no destructor runs at process
    // exit while a host might still refer to it.
    static PopoverRegistry* registry = new PopoverRegistry;
    return *registry;
}

}  // namespace

// The registry is chosen from m_env, because the parameter has been moved from by then; m_env must
// therefore be declared before m_registry in the class. The opener and the presenter are children
// of this object and need no delete of their own.
MainWindowPopovers::MainWindowPopovers(Environment environment, QWidget* window)
    : QObject(window),
      m_env(std::move(environment)),
      m_window(window),
      m_registry(m_env.popovers ? m_env.popovers : &fallbackRegistry()) {
    using Hit = GridEventClickOpener::Hit;
    m_opener = new GridEventClickOpener(
        [this](const Hit& hit) { openEventCard(hit.eventID, hit.anchor, hit.view, hit.pressTimestamp); },
        [this](const Hit& hit) { openContextMenu(hit.eventID, hit.globalPosition, hit.view); }, this);
    // A click's card waits until it is known not to begin a double click,
    // which opens the editor with no card drawn on the way; its event is
    // selected at once. A click that goes to the inspector shows no card and
    // goes at once.
    m_opener->setDoubleClickWait(
        m_env.clock, [defaults = m_env.defaults] { return !InspectorEditorSetting::isOn(defaults.get()); },
        [this](const Hit& hit) {
            const QString tileID = hit.eventID;
            // The lookup needs the id of a stored event, so a repeat's tile id is turned into its
            // series' id, and other ids pass through unchanged. The selection below still gets the
            // tile's own id.
            const QString eventID = LocalSeriesOccurrences::masterID(tileID).value_or(tileID);
            if (const std::shared_ptr<Event> event = resolve(eventID)) selectTile(hit.view, tileID, *event);
        });
    m_presenter = new GridPopoverPresenter(m_env.clock, m_registry, this);
    m_presenter->setAnchorView(window);
    // Gives the presenter its first context, not only its colours, so it has to come after the
    // presenter is created.
    setTheme(m_theme);
}

// Both popovers are closed here, while the members and child objects they use still exist; the
// children go later, in the QObject destructor.
MainWindowPopovers::~MainWindowPopovers() {
    if (m_availability) m_availability->closeAs(PopoverCloseReason::program);
    delete m_cardAnchor.data();  // its controller closes the card
}

// The factory is read each time a card's content is built, so a new one applies from the next card
// on and does not rebuild the one on screen.
void MainWindowPopovers::setEventCardFactory(ContentFactory factory) {
    m_cardFactory = std::move(factory);
}

// The presenter takes its theme only as part of a whole context, so the actions and the model
// context are passed again with each change. Without a model the presenter is left without one.
void MainWindowPopovers::setTheme(const AppTheme& theme) {
    m_theme = theme;
    if (m_cardController) m_cardController->setTheme(theme);
    if (m_env.model)
        m_presenter->setContext(
            GridPopoverPresenter::Context{&m_env.model->actions(), m_env.context.get(), theme});
}

// Week and day pages are wired alike: click opener, registry, all-day band and timed grid. A month
// page only gets its card factory, and leaves at the check for a grid.
void MainWindowPopovers::watchPage(QWidget* page) {
    WeekTimedGridView* grid = nullptr;
    AllDayBandRoutes* band = nullptr;
    // The page's own popovers are the window's too for the Escape key.
    if (auto* week = qobject_cast<WeekView*>(page)) {
        m_opener->watch(week->timedGrid());
        m_opener->watch(week->allDayRow());
        week->popoverPresenter().setRegistry(m_registry);
        band = week->bandRoutes();
        grid = week->timedGrid();
    } else if (auto* day = qobject_cast<DayView*>(page)) {
        m_opener->watch(day->timedGrid());
        m_opener->watch(day->allDayRow());
        day->popoverPresenter().setRegistry(m_registry);
        band = day->bandRoutes();
        grid = day->timedGrid();
    }
    if (auto* month = qobject_cast<MonthView*>(page)) {
        // A month event's card is the window's card too.
        const QPointer<MainWindowPopovers> self(this);
        month->controller().presenter().setEventDetailFactory(
            [self](const EventPopoverContentInputs& inputs) -> QWidget* {
                if (self && self->m_cardFactory) return self->m_cardFactory(inputs);
                // Used when this object is gone or no factory is set. The empty callback leaves
                // the card without its button for finding a time.
                return defaultEventCard(inputs, {});
            });
    }
    if (band) {
        band->presenter().setRegistry(m_registry);
        // The band's event cards (a location chip's, the overflow list's)
        // are the window's card, with the factory in place when one opens.
        const QPointer<MainWindowPopovers> self(this);
        band->setEventCardFactory([self](const EventPopoverContentInputs& inputs) -> QWidget* {
            if (self && self->m_cardFactory) return self->m_cardFactory(inputs);
            return defaultEventCard(inputs, {});
        });
    }
    if (!grid) return;
    // Allows a page to be watched more than once: without this, each further call would add a
    // connection and a single focusRequested would open the card several times.
    disconnect(grid, &WeekTimedGridView::focusRequested, this, nullptr);
    connect(grid, &WeekTimedGridView::focusRequested, this,
            [this, view = QPointer<WeekTimedGridView>(grid)](const QString& eventID) {
                if (view) openRevealedEvent(eventID, *view);
            });
}

// Opens the card for an event the grid was asked to reveal. The first event tile with the id
// serves as the anchor, and an id with no tile in the current scene opens nothing.
void MainWindowPopovers::openRevealedEvent(const QString& eventID, WeekTimedGridView& grid) {
    if (InspectorEditorSetting::isOn(m_env.defaults.get())) return;  // the page hands it to the inspector
    for (const GridElement& element : grid.scene().elements) {
        if (element.id != eventID || !GridEventClickOpener::isEventTile(element.kind)) continue;
        // Rounds outwards so that the anchor covers the whole tile: a left edge at 10.4 and a
        // right edge at 20.2 become 10 and 21.
        const QRect frame = grid.shownRect(element.frame).toAlignedRect();
        openEventCard(eventID, QRect(grid.mapToGlobal(frame.topLeft()), frame.size()), &grid);
        return;
    }
}

// Gives null without a model context or when the id has no stored event; callers have to check for
// it.
std::shared_ptr<Event> MainWindowPopovers::resolve(const QString& eventID) const {
    return m_env.context ? CalendarEventSource(eventID).resolve(*m_env.context) : nullptr;
}

// Matches on the calendar's Google id and returns the first hit. With null, a card keeps its
// default colour and the find-a-time popover gets no organizer account.
std::shared_ptr<Calendar> MainWindowPopovers::calendarOf(const Event& event) const {
    if (m_env.model)
        for (const std::shared_ptr<Calendar>& calendar : m_env.model->allCalendars())
            if (calendar && calendar->googleID() == event.calendarID()) return calendar;
    return nullptr;
}

// The plain card used when no factory is set. It is returned without a parent, so whoever shows it
// has to take ownership.
QWidget* MainWindowPopovers::defaultEventCard(const EventPopoverContentInputs& inputs,
                                              std::function<void()> findATime) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("eventCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    auto* title = new QLabel(inputs.event ? inputs.event->title() : QString(), card);
    title->setObjectName(QStringLiteral("eventCardTitle"));
    // By default QLabel guesses the format from the content and would render a title that contains
    // tags as rich text.
    title->setTextFormat(Qt::PlainText);  // other people's text
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* time = new QLabel(inputs.event ? eventTimeRangeText(*inputs.event) : QString(), card);
    time->setObjectName(QStringLiteral("eventCardTime"));
    time->setTextFormat(Qt::PlainText);
    column->addWidget(time);
    // The button needs both guests to compare and a callback to run; an event without attendees
    // does not offer it.
    if (inputs.event && !inputs.event->attendees().isEmpty() && findATime) {
        auto* find = new QPushButton(uiText("Find a Time"), card);
        find->setObjectName(QStringLiteral("eventCardFindATime"));
        QObject::connect(find, &QPushButton::clicked, card, [findATime] { findATime(); });
        column->addWidget(find, 0, Qt::AlignLeft);
    }
    card->setMinimumWidth(240);
    return card;
}

void MainWindowPopovers::openEventCard(const QString& tileID, const QRect& anchor, QWidget* tileView,
                                       std::optional<quint64> pressTimestamp) {
    if (!tileView || !m_env.model) return;
    // A repeat drawn from its series' own rule is not stored: its card shows
    // the series, and a change to it alone waits for Google's copy of it.
    const std::optional<QString> seriesID = LocalSeriesOccurrences::masterID(tileID);
    const QString eventID = seriesID.value_or(tileID);
    const std::shared_ptr<Event> event = resolve(eventID);
    if (!event) return;
    // Done only after the lookup has succeeded, so a click on a tile whose event is gone leaves
    // the open card alone.
    delete m_cardAnchor.data();  // the open card closes with its controller

    // A hidden stand-in for the tile: the controller anchors at it and the
    // tile's grid takes it along when it scrolls.
    auto* stand = new QWidget(tileView);
    stand->setObjectName(QStringLiteral("eventCardAnchor"));
    stand->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Child geometry is relative to the parent: with the view at (200, 100) on screen, an anchor
    // at (260, 340) goes to (60, 240) and keeps its size.
    stand->setGeometry(QRect(tileView->mapFromGlobal(anchor.topLeft()), anchor.size()));
    stand->hide();
    m_cardAnchor = stand;

    EventActionHandler& actions = m_env.model->actions();
    EventPopoverController::Environment environment;
    environment.context = m_env.context.get();
    environment.defaults = m_env.defaults;
    environment.clock = m_env.clock;
    environment.center = m_env.center;
    environment.actions = &actions;
    environment.popovers = m_registry;
    environment.theme = m_theme;
    environment.recordAction = m_env.recordAction;
    const QPointer<MainWindowPopovers> self(this);
    // The controller may ask for content later, so the closure holds a guarded pointer and the
    // event's id instead of relying on this object or the event to be still there.
    environment.content = [self, eventID](const EventPopoverContentInputs& inputs) -> QWidget* {
        if (!self) return nullptr;
        if (self->m_cardFactory) return self->m_cardFactory(inputs);
        return defaultEventCard(inputs, [self, eventID] {
            if (!self || !self->m_cardAnchor) return;
            // The position is read at the click, not when the card opened, so after a scroll the
            // new popover appears where the tile is now.
            const QWidget* stand = self->m_cardAnchor;
            self->openFindATime(eventID, QRect(stand->mapToGlobal(QPoint(0, 0)), stand->size()));
        });
    };

    EventPopoverController::Options options;
    if (const std::shared_ptr<Calendar> calendar = calendarOf(*event))
        options.calendarColor = calendar->color();
    options.arrowEdge = PopoverEdge::leading;
    const QPointer<EventActionHandler> handler(&actions);
    // The handler's callback is fetched when the user acts, so one installed after the card opened
    // is used too. With none installed, the action does nothing.
    options.onEdit = [handler](Event& edited) {
        if (handler && handler->editEvent()) handler->editEvent()(edited);
    };
    options.onDelete = [handler](Event& deleted) {
        if (handler && handler->deleteEvent()) handler->deleteEvent()(deleted);
    };
    options.repository = m_env.model->repository();
    // Must follow the assignments above, because it replaces them. The card of a computed repeat
    // holds the series' event, so the normal callbacks would edit or delete the series instead of
    // the one repeat.
    if (seriesID) {
        const auto refuse = [center = m_env.center](Event& series) {
            LocalRepeatRefusal::tell(series.title(), center);
        };
        options.onEdit = refuse;
        options.onDelete = refuse;
    }
    // The controller passes the event it resolved, which for a repeat is the series, so the tile's
    // own id is captured here to keep the right tile selected.
    options.onSelect = [page = QPointer<QWidget>(tileView), tileID](Event& selected) {
        selectTile(page, tileID, selected);
    };
    m_cardController = new EventPopoverController(stand, CalendarEventSource(eventID), std::move(environment),
                                                  std::move(options));
    // Told first, so that the controller already knows the press when handleClick runs.
    if (pressTimestamp) m_cardController->notePress(*pressTimestamp);
    m_cardController->handleClick();
}

void MainWindowPopovers::selectTile(QWidget* tileView, const QString& tileID, const Event& event) {
    // A local repeat stays selected by its own id, which no command resolves
    // to a stored event, so no key acts on the series' first event for it.
    const QString selectedID = LocalSeriesOccurrences::masterID(tileID) ? tileID : event.id();
    // Climbs from the tile's grid to the page that owns the selection. A null view, as when the
    // page was destroyed while its card was open, or a view outside a week or day page selects
    // nothing.
    for (QWidget* widget = tileView; widget; widget = widget->parentWidget()) {
        if (auto* week = qobject_cast<WeekView*>(widget)) return week->host().setSelectedEventID(selectedID);
        if (auto* day = qobject_cast<DayView*>(widget)) return day->host().setSelectedEventID(selectedID);
    }
}

QMenu* MainWindowPopovers::openContextMenu(const QString& eventID, const QPoint& globalPosition,
                                           QWidget* parent) {
    if (!m_env.model) return nullptr;
    // Looks up the tile's id as it is, without going through masterID as openEventCard does, so a
    // repeat that is not stored gets no menu.
    const std::shared_ptr<Event> event = resolve(eventID);
    if (!event) return nullptr;
    // Comes after the lookup, so a failed request leaves the earlier menu open.
    if (m_menu) m_menu->close();
    GridMenuFactory factory;
    factory.actions = &m_env.model->actions();
    factory.modelContext = m_env.context.get();
    factory.appTheme = m_theme;
    for (const std::shared_ptr<Calendar>& calendar : m_env.model->allCalendars())
        if (calendar) factory.calendars.append(calendar);
    // Only the clicked event is checked for block copies, since the menu is built for that event
    // alone. Without a repository it is treated as having none.
    if (const std::shared_ptr<CalendarRepository> repository = m_env.model->repository();
        repository && !repository->blockCopies(*event).isEmpty())
        factory.blockedEventIDs.insert(eventID);
    factory.clipboard = m_env.clipboard;
    factory.defaults = m_env.defaults;
    factory.accountDisplayName = m_env.accountDisplayName;
    QMenu* menu = factory.eventMenu(eventID, parent ? parent : m_window.data());
    if (!menu) return nullptr;
    m_menu = menu;
    // Unlike exec, popup returns at once, so the menu is still open when this method ends; m_menu
    // keeps track of it so that the next request can close it.
    menu->popup(globalPosition);
    return menu;
}

void MainWindowPopovers::openFindATime(const QString& eventID, const QRect& anchor) {
    const std::shared_ptr<Event> event = resolve(eventID);
    if (!event || !m_window) return;
    // The anchor was already worked out as a plain rectangle, so closing the card it came from
    // does not disturb the position used below.
    if (PopoverHost* card = eventCard()) card->closeAs(PopoverCloseReason::program);
    if (m_availability) m_availability->closeAs(PopoverCloseReason::program);

    AvailabilityPopover::Inputs inputs;
    inputs.attendees = event->attendees();
    if (const std::shared_ptr<Calendar> calendar = calendarOf(*event))
        inputs.organizerAccount = calendar->accountEmail();
    inputs.eventStart = event->startDate();
    inputs.eventEnd = event->endDate();
    // An event without a zone, or with a name TimeZone does not know, keeps the default zone of
    // the inputs.
    if (const std::optional<QString> zone = event->startTimeZone())
        if (const std::optional<TimeZone> named = TimeZone::named(*zone)) inputs.timeZone = *named;
    inputs.loader = m_env.availabilityLoader;
    // The popover the pick closes, known once it is shown.
    const auto closing = std::make_shared<QPointer<PopoverHost>>();
    const QPointer<EventActionHandler> actions(m_env.model ? &m_env.model->actions() : nullptr);
    const std::shared_ptr<ModelContext> context = m_env.context;
    // A picked slot moves the event, looked up again, through the window's
    // handler, which asks about guests and series as for a drag.
    inputs.onPick = [closing, actions, context, eventID](Date start, Date end) {
        // The popover closes on a pick even if the move then cannot be made, because the handler,
        // its callback or the context is missing.
        if (*closing) (*closing)->closeAs(PopoverCloseReason::program);
        if (!actions || !actions->moveEventInTime() || !context) return;
        // If the event was deleted while the popover was open, the lookup gives null and nothing
        // is moved.
        if (const std::shared_ptr<Event> live = CalendarEventSource(eventID).resolve(*context))
            actions->moveEventInTime()(*live, start, end);
    };
    auto* popover = new AvailabilityPopover(std::move(inputs));
    popover->setTheme(m_theme);
    // Through the presenter, which closes whatever grid popover is open.
    QWidget* view = m_window->window();
    // The presenter wants the anchor in the coordinates of the view it is given, here the
    // top-level window, so the global corner is mapped into it.
    m_presenter->present(popover, GridPopoverPresenter::Presented::other(),
                         QRect(view->mapFromGlobal(anchor.topLeft()), anchor.size()), view,
                         PopoverEdge::leading);
    // The host is made by the presenter and read back from it; the check below covers the case
    // that there is none.
    m_availability = m_presenter->popover();
    *closing = m_availability;
    if (m_availability) {
        m_availability->setObjectName(QStringLiteral("availabilityPopoverHost"));
        m_availability->setTheme(m_theme);
    }
}

// Gives the host only while it is open, so a controller whose card has been closed counts as no
// card.
PopoverHost* MainWindowPopovers::eventCard() const {
    PopoverHost* host = m_cardController ? m_cardController->popover() : nullptr;
    return host && host->isOpen() ? host : nullptr;
}

// Can return a controller whose card is already closed; eventCard is the one that tells whether a
// card is open.
EventPopoverController* MainWindowPopovers::eventCardController() const {
    return m_cardController;
}

}  // namespace orvu
