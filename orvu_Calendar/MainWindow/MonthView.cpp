/*
 * Shows a scrolling month grid under a weekday header and keeps it in step with render data,
 * settings, task chips and the clock. Setters store their input and call refresh(), which updates
 * the header and asks the grid to refresh its rows; the grid calls back into fillRow(), where the
 * cells are built from the stored sources. The grid reports its top week in return, and a new top
 * month starts a chip load for that month. Event commands are observed from a show event until the
 * next hide event.
 */
#include "orvu_Calendar/MainWindow/MonthView.h"

#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthOutlineView.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/MonthWeekdayHeaderView.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/SelectedEventCommands.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

namespace orvu {

namespace {

// Each tick reads now() again, so the current day and the dimming of past events trail the clock
// by about a minute at most.
constexpr auto kTick = std::chrono::seconds(60);
const char* const kWeekStartKey = "weekStartDay";
const char* const kShowWeekNumbersKey = "showWeekNumbers";
const char* const kDimPastEventsKey = "dimPastEvents";
const char* const kTimeFormatKey = "timeFormat";

// Presence is checked first, so a stored false is told apart from a key that was never set; the
// latter, or null defaults, gives the fallback.
bool flag(const UserDefaults* defaults, const char* key, bool fallback) {
    const QString name = QString::fromLatin1(key);
    return defaults && defaults->object(name).isValid() ? defaults->boolValue(name) : fallback;
}

}  // namespace

// Order matters here: makeGrid() ends in refresh(), which uses m_controller and m_header, and it
// adds the grid to the layout, so all three must exist before it runs. The publisher must likewise
// exist before any setter is called.
MonthView::MonthView(Environment environment, Date selectedDate, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)), m_selectedDate(selectedDate) {
    setObjectName(QStringLiteral("monthView"));
    if (!m_env.defaults) m_env.defaults = UserDefaults::standard();
    m_notifications = m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter();

    MonthGridController::Dependencies deps;
    deps.clock = m_env.clock;
    deps.popovers = m_env.popovers;
    deps.defaults = m_env.defaults;
    deps.center = m_notifications;
    deps.clipboard = m_env.clipboard;
    deps.accountDisplayName = m_env.accountDisplayName;
    deps.taskActions = m_env.taskActions.get();
    deps.calendar = m_env.calendar;
    deps.eventDetailFactory = [](const EventPopoverContentInputs& inputs) {
        return MainWindowPopovers::defaultEventCard(inputs, {});
    };
    m_controller = new MonthGridController(std::move(deps), this);
    m_publisher = new SelectedEventMenuPublisher(
        QStringLiteral("month"), this,
        m_env.menuRegistry ? *m_env.menuRegistry : CalendarSelectionMenuState::shared());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new MonthWeekdayHeaderView(this);
    column->addWidget(m_header);
    makeGrid();

    connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        // Compared with the week start the grid was built on, so a write that resolves to the same
        // first day does not throw away the grid and its scroll position.
        if (key == QLatin1String(kWeekStartKey)) {
            if (weekStart() != m_gridWeekStart) makeGrid();
        } else if (key == QLatin1String(kShowWeekNumbersKey) || key == QLatin1String(kDimPastEventsKey) ||
                   key == QLatin1String(kTimeFormatKey)) {
            refresh();
        }
    });
    if (m_env.actions)
        connect(m_env.actions, &EventActionHandler::draftGhostChanged, this, [this] { refresh(); });
    if (m_env.clock) {
        const QPointer<MonthView> self(this);
        const Clock::TimerId tick = m_env.clock->startTimer(kTick, true, [self] {
            if (self) self->refresh();
        });
        // The destroyed signal comes from the QObject base, when m_env is already gone, so the
        // handler carries its own copies of the clock and the timer id. The weak pointer keeps
        // this connection from prolonging the clock's life.
        const std::weak_ptr<Clock> clock = m_env.clock;
        connect(this, &QObject::destroyed, [clock, tick] {
            if (const auto alive = clock.lock()) alive->cancelTimer(tick);
        });
    }
    // These callbacks have no receiver object that would disconnect them, so each tests the
    // guarded pointer before touching the view.
    const QPointer<MonthView> self(this);
    const auto reload = [self](const Notification&) {
        if (self) self->reloadTaskChips();
    };
    m_observers.push_back(m_notifications->addObserver(
        QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification), reload));
    m_observers.push_back(
        m_notifications->addObserver(QStringLiteral("app.quillet.orvu.calendarDidMutate"), reload));
    m_observers.push_back(
        m_notifications->addObserver(QStringLiteral("orvu.navigateToday"), [self](const Notification&) {
            if (self) self->scrollToToday();
        }));
    // No accounts have been set at this point; setCalendars() loads again when it brings a
    // different list.
    reloadTaskChips();
}

// The loop goes over the direct children and not just m_grid, because a replaced grid remains a
// child until its deferred deletion runs.
MonthView::~MonthView() {
    // The grids go with this widget after this class's part of it has ended:
    // what they say on their way out (a hide clears the scroll month) must
    // reach nothing of it.
    for (ContinuousMonthGrid* grid : findChildren<ContinuousMonthGrid*>(Qt::FindDirectChildrenOnly))
        grid->disconnect(this);
}

// An unset preference is passed on as 0, and the builder settles the first weekday together with
// the calendar. The result counts from 1 for Sunday, as weekdaySymbols() expects.
int MonthView::weekStart() const {
    const qint64 stored = m_env.defaults->integer(QString::fromLatin1(kWeekStartKey)).value_or(0);
    return MonthCellBuilder::weekStart(stored, m_env.calendar);
}

// Without a clock the selected date stands in for the present, so "today" and the dimming of past
// events then follow the selection.
Date MonthView::now() const {
    return m_env.clock ? m_env.clock->now() : m_selectedDate;
}

QStringList MonthView::weekdaySymbols() const {
    const QStringList sundayFirst = m_env.calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    QStringList symbols;
    const int first = weekStart();
    // Rotates the Sunday-first list to the week start: a first day of 2 picks indices 1, 2, 3, 4,
    // 5, 6, 0, which is Monday to Sunday.
    for (int i = 0; i < 7; ++i) symbols.append(sundayFirst.value((first - 1 + i) % 7));
    return symbols;
}

// Makes the first grid and also its replacement when the week start changes, since the week index
// is handed over at construction. A replacement opens on the month last seen at the top; before
// any was reported, the selected date's month is used.
void MonthView::makeGrid() {
    m_gridWeekStart = weekStart();
    const Date initial = m_topMonth.value_or(CalendarDates::startOfMonth(m_env.calendar, m_selectedDate));
    auto* grid = new ContinuousMonthGrid(
        MonthWeekIndex(m_env.calendar, m_gridWeekStart), initial, m_env.clock,
        [this](MonthWeekRowView& row, const ContinuousMonthGrid::RowRequest& r) { fillRow(row, r); }, this);
    QColor outline = m_env.theme.palette.textSecondary;
    outline.setAlphaF(0.7f);
    grid->setOutlineColor(outline);
    connect(grid, &ContinuousMonthGrid::topWeekChanged, this, [this, grid](int week) {
        m_topWeek = week;
        const Date month = grid->weeks().month(week);
        // The top week is stored on each report, but chips are loaded by month, so scrolling
        // within one month starts no load.
        if (m_topMonth == month) return;
        m_topMonth = month;
        reloadTaskChips();
    });
    connect(grid, &ContinuousMonthGrid::scrollMonthChanged, this,
            [this](Date month) { Q_EMIT scrollMonthChanged(month); });
    // A grid replaced by a new one says nothing: the new one reports.
    connect(grid, &ContinuousMonthGrid::scrollMonthCleared, this, [this, grid] {
        if (grid == m_grid) Q_EMIT scrollMonthCleared();
    });
    if (m_grid) {
        delete layout()->replaceWidget(m_grid, grid);  // the old grid's layout item
        // Deletion waits for the event loop, so the old grid outlives the switch of m_grid below,
        // and a cleared signal it sends later fails the test against m_grid.
        m_grid->deleteLater();
    } else {
        layout()->addWidget(grid);
    }
    m_grid = grid;
    // A week number depends on the week start, so one from the old grid could mean another week.
    // Until a top week is reported again, revealSelectedDate() does nothing.
    m_topWeek.reset();
    refresh();
}

// Built anew for each row filled, so a changed setting, draft ghost or time needs only a refresh()
// to reach the cells.
MonthCellBuilder::CellContext MonthView::cellContext() const {
    MonthCellBuilder::CellContext context;
    context.timeMode = TimeDisplayModes::explicitMode(TimeDisplayModes::current(*m_env.defaults));
    context.accountEmails = m_accountEmails;
    context.ownAddresses = OrvuTileStateResolver::ownAddresses(m_accountEmails);
    context.now = now();
    context.today = m_env.calendar.startOfDay(context.now);
    // Dimming and week numbers both count as on until the user stores a value.
    context.dimsPastEvents = flag(m_env.defaults.get(), kDimPastEventsKey, true);
    context.showWeekNumbers = flag(m_env.defaults.get(), kShowWeekNumbersKey, true);
    context.selectedDate = m_selectedDate;
    if (m_env.actions)
        if (const auto& ghost = m_env.actions->draftGhost())
            context.ghost = std::pair(ghost->start, ghost->calendarID);
    context.accent = m_env.theme.palette.accent;
    return context;
}

MonthGridContext MonthView::gridContext() const {
    MonthGridContext context;
    context.actions = m_env.actions;
    context.modelContext = m_env.modelContext.get();
    context.theme = m_env.theme;
    context.calendars = m_calendars;
    context.calendarColors = m_sources.calendarColors;
    if (m_sources.data) context.blockedEventIDs = m_sources.data->blockedIDs;
    context.timeMode = TimeDisplayModes::explicitMode(TimeDisplayModes::current(*m_env.defaults));
    context.accountEmails = m_accountEmails;
    // The method is const but the callbacks change the view, hence the cast. The guarded pointer
    // turns a callback that arrives after the view's end into a no-op.
    const QPointer<MonthView> self(const_cast<MonthView*>(this));
    // A click on a day's empty part selects the day and drops the selected
    // event, so the event commands no longer act on one clicked before.
    context.onDayTap = [self](Date day) {
        if (!self) return;
        self->setSelectedEventID(std::nullopt);
        // Set directly and not through setSelectedDate(), so a click neither scrolls the grid nor
        // reloads chips. The date is stored before the signal goes out, so an owner that answers
        // with setSelectedDate(day) meets the equality test and returns at once.
        self->m_selectedDate = day;
        Q_EMIT self->selectedDateChanged(day);
        self->refresh();
    };
    context.onEventSelect = [self](const QString& eventID) {
        if (self) self->setSelectedEventID(eventID);
    };
    return context;
}

void MonthView::fillRow(MonthWeekRowView& row, const ContinuousMonthGrid::RowRequest& request) {
    // A row is handed to the controller the first time it comes by; when the same row is filled
    // again it is not added twice.
    if (row.controller() != m_controller) {
        row.setController(m_controller);
        m_controller->addRow(&row);
    }
    // Passed on with each fill, so the controller works with the same calendars, accounts and
    // theme as the cells built below.
    m_controller->setContext(gridContext());
    const MonthCellBuilder::CellContext context = cellContext();
    const auto monthOf = [this](Date date) {
        const DateComponents parts =
            m_env.calendar.components(CalendarComponent::Year | CalendarComponent::Month, date);
        return std::pair(parts.year.value_or(0), parts.month.value_or(0));
    };
    // Year and month are compared as a pair. With January 2025 as the header month, 31 December
    // 2024 gives (2024, 12) against (2025, 1) and is built as a day outside the month.
    const std::pair<int, int> shownMonth = monthOf(request.headerMonth);
    GridMonthWeekInputs inputs;
    inputs.width = request.width;
    inputs.rowHeight = request.rowHeight;
    inputs.maxVisibleEvents = MonthCellBuilder::maxVisibleEvents(request.rowHeight);
    QList<MonthDayRefs> refs;
    for (int column = 0; column < 7; ++column) {
        const Date date = request.days[static_cast<std::size_t>(column)];
        const bool current = monthOf(date) == shownMonth;
        auto [cell, day] =
            MonthCellBuilder::makeDay(date, column, current, context, m_sources, m_env.calendar);
        inputs.days.append(std::move(cell));
        refs.append(std::move(day));
    }
    const auto pair = m_controller->gridStyle(m_env.theme, context.timeMode, m_env.displayScale);
    row.setWeekIndex(request.week);
    // Cells and refs were appended in the same loop, so an index names the same day in both lists.
    // The refs go in before the focus IDs are rebuilt, and the cells follow last.
    row.setRefs(std::move(refs));
    row.rebuildFocusIDs();
    row.updateRow(std::move(inputs), pair.style, pair.painter);
}

// Works from stored state only, so a caller must store its new values first. The header is updated
// here because it is a separate widget that the grid's row refresh does not cover.
void MonthView::refresh() {
    const auto pair = m_controller->gridStyle(
        m_env.theme, TimeDisplayModes::explicitMode(TimeDisplayModes::current(*m_env.defaults)),
        m_env.displayScale);
    m_header->updateHeader(weekdaySymbols(), pair.style, pair.painter);
    if (m_grid) m_grid->refreshRows();
}

void MonthView::setRenderData(std::shared_ptr<const CalendarRenderData> data, quint64 revision) {
    m_sources.data = std::move(data);
    m_revision = revision;
    // Publishing reads both the data and the revision, so the two must be stored by now.
    publishContent();
    refresh();
}

// Null render data publishes an empty event list. Calendars travel with the events, which is why
// setCalendars() publishes as well, under the unchanged revision.
void MonthView::publishContent() {
    std::vector<SelectableEvent> events;
    if (m_sources.data) {
        events.reserve(m_sources.data->events.size());
        for (const CalendarRenderEvent& event : m_sources.data->events)
            events.push_back({event.id, event.calendarID, event.canCopy, event.canCut});
    }
    m_publisher->setContent(m_revision, std::move(events), m_calendars);
}

// An unchanged id returns early, so no signal repeats. The publisher is told before the signal
// goes out, so listeners run with the menu selection already updated.
void MonthView::setSelectedEventID(std::optional<QString> eventID) {
    if (eventID == m_selectedEventID) return;
    m_selectedEventID = std::move(eventID);
    m_publisher->setSelectedEventID(m_selectedEventID);
    Q_EMIT selectedEventIDChanged();
}

void MonthView::setCalendars(std::vector<std::shared_ptr<Calendar>> calendars, QStringList accountEmails) {
    m_calendars = std::move(calendars);
    // Must be compared before the next line overwrites the old list. Order counts: the same
    // addresses in another order also reload the chips.
    const bool accountsChanged = accountEmails != m_accountEmails;
    m_accountEmails = std::move(accountEmails);
    // Both maps are derived from m_calendars and have to be rebuilt whenever it is replaced, or
    // cells would use colours of the former list.
    m_sources.calendarColors = MonthCellBuilder::colorMap(m_calendars);
    m_sources.calendarsByGoogleID = MonthCellBuilder::calendarMap(m_calendars);
    m_sources.defaults = m_env.defaults;
    publishContent();
    // The focus blocks the chips load with are those of the accounts (a
    // result already read for them refreshes the rows).
    if (accountsChanged) reloadTaskChips();
    refresh();
}

void MonthView::setSelectedDate(Date date) {
    if (date == m_selectedDate) return;
    // Worked out while m_selectedDate still holds the old day. Going from 31 March to 1 April
    // counts as another month, although the days are neighbours; 1 to 31 March does not.
    const bool otherMonth = CalendarDates::startOfMonth(m_env.calendar, date) !=
                            CalendarDates::startOfMonth(m_env.calendar, m_selectedDate);
    m_selectedDate = date;
    revealSelectedDate();
    if (otherMonth) reloadTaskChips();
    refresh();
}

void MonthView::revealSelectedDate() {
    // With no top week reported yet there is nothing to compare the date with, so the grid is left
    // where it is.
    if (!m_topWeek || !m_grid) return;
    const int row = MonthWeekIndex(m_env.calendar, weekStart()).week(m_selectedDate);
    // Six weeks from the top count as in view: with top week 10, a date in weeks 10 to 15 leaves
    // the grid still, and week 16 scrolls it.
    if (row >= *m_topWeek && row <= *m_topWeek + 5) return;
    m_grid->scrollToDate(m_selectedDate);
}

// The first token received while the stored one is null only sets the baseline and does not
// scroll. Each later token that differs from the last one does.
void MonthView::setTodayFlashToken(const QUuid& token) {
    if (token == m_todayToken) return;
    const bool first = m_todayToken.isNull();
    m_todayToken = token;
    if (!first) scrollToToday();
}

void MonthView::scrollToToday() {
    if (m_grid) m_grid->scrollToDate(now());
}

void MonthView::scrollToMonth(Date date) {
    if (m_grid) m_grid->scrollToDate(date);
}

// Depends on its arguments alone, so equal inputs describe the same load. Accounts become a set,
// which drops their order and any duplicates.
TaskChipLoader::Request MonthView::taskChipRequest(Date month, const GregorianCalendar& calendar,
                                                   const QStringList& accounts, Date now) {
    const auto window = QueryWindow::continuousMonthWindow(calendar, month);
    return TaskChipLoader::Request{window.lower, window.upper,
                                   QSet<QString>(accounts.begin(), accounts.end()), calendar, now};
}

void MonthView::reloadTaskChips() {
    // Numbers the request so that only the newest answer counts: if load 4 answers after load 5
    // was started, its number no longer matches and it is dropped.
    const quint64 generation = ++m_taskChipsGeneration;
    if (!m_env.loadTaskChips) {
        // With no loader no answer will come, so the generation counts as applied straight away.
        m_appliedGeneration = generation;
        return;
    }
    const Date anchor = m_topMonth.value_or(CalendarDates::startOfMonth(m_env.calendar, m_selectedDate));
    TaskChipLoader::Request request = taskChipRequest(anchor, m_env.calendar, m_accountEmails, now());
    // A kept result shows at once while the real load still runs. It leaves m_appliedGeneration
    // alone, so the request stays open until its own answer, and it must be looked up before the
    // request is moved away below.
    if (m_env.keptTaskChips)
        if (std::optional<TaskChipLoad> kept = m_env.keptTaskChips(request)) applyTaskChips(std::move(*kept));
    const QPointer<MonthView> self(this);
    m_env.loadTaskChips(std::move(request), [self, generation](TaskChipLoad load) {
        if (!self || generation != self->m_taskChipsGeneration) return;
        self->m_appliedGeneration = generation;
        self->applyTaskChips(std::move(load));
    });
}

void MonthView::applyTaskChips(TaskChipLoad load) {
    const bool sameMerge = load.merge.itemsByEventID == m_sources.focusMerge.itemsByEventID &&
                           load.merge.blockDays == m_sources.focusMerge.blockDays;
    // An identical result, such as a load that confirms the kept chips, ends here without
    // rebuilding the rows.
    if (sameMerge && load.chipsByDay == m_sources.taskChips) return;
    m_sources.taskChips = std::move(load.chipsByDay);
    if (!sameMerge) m_sources.focusMerge = std::move(load.merge);
    refresh();
}

void MonthView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    observeCommands();
}

void MonthView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only the command observers go, so a hidden month view does not act on event commands. Those
    // in m_observers stay, and chips keep reloading while it is hidden.
    m_commandTokens.clear();
}

// Looks the id up in the current render data at the time of asking. An event that has dropped out
// of that data gives null, even though its id is still selected.
std::shared_ptr<Event> MonthView::resolveSelectedEvent() const {
    if (!m_selectedEventID || !m_env.modelContext || !m_sources.data) return nullptr;
    const auto& events = m_sources.data->events;
    const auto shown = std::find_if(events.begin(), events.end(),
                                    [&](const CalendarRenderEvent& e) { return e.id == *m_selectedEventID; });
    if (shown == events.end()) return nullptr;
    return shown->resolveModel(*m_env.modelContext);
}

void MonthView::observeCommands() {
    // Starting from an empty list keeps a repeated show event from leaving two sets of observers
    // that would each run the same command.
    m_commandTokens.clear();
    SelectedEventCommands commands;
    // The selection is read when a command runs and not when it is registered, so a new selection
    // needs no new observers.
    commands.selectedEvent = [this] { return resolveSelectedEvent(); };
    commands.pasteTarget = [this] { return m_env.calendar.startOfDay(m_selectedDate); };
    // On the day's wall clock at the copied event's time, as the day's own "Paste event".
    commands.pasteKeepsTimeOfDay = true;
    commands.clearSelection = [this] { setSelectedEventID(std::nullopt); };
    commands.actions = m_env.actions;
    commands.clipboard = m_env.clipboard;
    for (NotificationCenter::Token& token : commands.observe(*m_notifications))
        m_commandTokens.push_back(std::move(token));
    const QPointer<MonthView> self(this);
    m_commandTokens.push_back(m_notifications->addObserver(AppCommandNames::focusEventInCalendar,
                                                           [self](const Notification& notification) {
                                                               if (self)
                                                                   self->inspectFocusBlock(notification);
                                                           }));
}

void MonthView::inspectFocusBlock(const Notification& notification) {
    const QVariant value = notification.userInfo.value(QStringLiteral("eventID"));
    // A missing key gives an invalid variant and fails this test too; values of other types are
    // ignored, not converted.
    if (value.typeId() != QMetaType::QString) return;
    const QString eventID = value.toString();
    // Only ids in the current focus merge are answered, so a notification about another event has
    // no effect here.
    if (!m_sources.focusMerge.itemsByEventID.contains(eventID)) return;
    if (!InspectorEditorSetting::isOn(m_env.defaults.get())) return;
    // The inspect hook may itself be empty, so it is tested before the store is read for an event
    // nobody could show.
    if (!m_env.actions || !m_env.actions->inspectEvent() || !m_env.modelContext) return;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
        descriptor.fetchLimit = 1;
        const auto found = m_env.modelContext->fetch<Event>(descriptor);
        // An id with no stored event, for example one deleted since the merge was loaded, inspects
        // nothing.
        if (!found.empty()) m_env.actions->inspectEvent()(*found.front());
    } catch (const std::exception&) {
        // A failed read inspects nothing.
    }
}

}  // namespace orvu
