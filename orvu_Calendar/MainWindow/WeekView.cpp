/*
 * Shows a run of days as one page: day header, pinned band for locations and all-day items, and a
 * scrolling timed grid. Every change of date, data, settings, selection or task chips ends in
 * rebuild(), which computes the shown days anew and hands fresh inputs to the header, band, grid
 * and today flash in that order. The page host holds the selection, focus request and visible
 * range, and its signals lead back to rebuild(). Task chips arrive through callbacks guarded by a
 * generation number. Horizontal swipes change the date and slide the page on the injected clock.
 */
#include "orvu_Calendar/MainWindow/WeekView.h"

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekDayHeader.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/LocalRepeatRefusal.h"
#include "orvu_Calendar/MainWindow/MagnificationBridge.h"
#include "orvu_Calendar/MainWindow/ScrollWheelBridge.h"
#include "orvu_Calendar/MainWindow/SelectedEventCommands.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "orvu_Calendar/MainWindow/TimedGridFocusTasks.h"
#include "orvu_Calendar/MainWindow/TimelineScrollerConfigurator.h"
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"
#include "orvu_Calendar/MainWindow/WeekDayList.h"
#include "orvu_Calendar/MainWindow/WeekSwipePager.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {
namespace {

// This key and the next decide which days are shown, so a change to either reloads the task chips
// as well as rebuilding the page.
const QString kWeekViewDaysKey = QStringLiteral("weekViewDays");
const QString kWeekStartDayKey = QStringLiteral("weekStartDay");
// The settings the day page reads as well are named once, by the page host.
const QString kAutoScrollKey = QString::fromLatin1(DayWeekPageHost::kAutoScrollKey);
const QString kLocationRowKey = QString::fromLatin1(DayWeekPageHost::kWorkingLocationRowKey);
const QString kHourHeightKey = QString::fromLatin1(DayWeekPageHost::kHourHeightKey);
const QString kVisibleHoursKey = QString::fromLatin1(DayWeekPageHost::kVisibleHoursKey);
const QString kTimeFormatKey = QStringLiteral("timeFormat");
const char* const kShowWeekNumbersKey = "showWeekNumbers";

// Sets how often the slide is redrawn, not how fast it runs: stepSlide() works from elapsed time,
// so a late tick skips ahead instead of stretching the slide.
constexpr std::chrono::milliseconds kSlideFrame{16};

// A one pixel line owned by `parent`. The color goes into the Window role, which is painted
// because the frame fills its own background.
QFrame* rule(QWidget* parent, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

// One clock label per local hour of `day` for each extra zone.
QList<QList<std::optional<QString>>> zoneLabels(const QStringList& zones, Date day,
                                                const GregorianCalendar& calendar, TimeDisplayMode mode) {
    // Each hour is set in `calendar` first, and that instant is then read in the other zone. With
    // the calendar at UTC+1 and a zone at UTC+5:30, hour 9 is 08:00 UTC, or 13:30 over there, so
    // the label is made from 13; the half hour is not part of it.
    QList<QList<std::optional<QString>>> result;
    for (const QString& name : zones) {
        const std::optional<TimeZone> zone = TimeZone::named(name);
        QList<std::optional<QString>> labels;
        for (int hour = 0; hour < 24; ++hour) {
            const std::optional<Date> local = calendar.dateBySettingHour(hour, 0, 0, day);
            // An unknown zone, or an hour that can't be set on this day, still takes its place in
            // the list. Each zone therefore has 24 entries, and an entry's index is its hour.
            if (!zone || !local) {
                labels.append(std::nullopt);
                continue;
            }
            labels.append(TimeFormat::clockHour(
                GregorianCalendar(*zone).component(CalendarComponent::Hour, *local), mode));
        }
        result.append(labels);
    }
    return result;
}

}  // namespace

// Builds the child views first, then the connections, and calls rebuild() last, because rebuild()
// uses the header, band, grid, flash and band routes without checking them for null. The
// initializer of the page host also puts an in-memory settings store into the environment when
// none was given, so the code below shares one store with the host.
WeekView::WeekView(Environment environment, GregorianCalendar calendar, Date selectedDate, QWidget* parent)
    : QWidget(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()),
      m_calendar(std::move(calendar)),
      m_selectedDate(selectedDate),
      m_host(m_env.defaults ? m_env.defaults : (m_env.defaults = UserDefaults::inMemory()), m_calendar),
      m_pager(std::make_unique<WeekSwipePager>(m_env.clock)) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, m_env.theme.palette.canvas);
    setPalette(background);

    // The page sits in no layout of this widget; placeContent() sets its geometry, which lets the
    // slide move header, band and grid sideways as one piece.
    m_page = new QWidget(this);
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new WeekStaticSceneView(m_page);
    // A child of the header but not part of its layout: rebuild() places it by hand over the
    // header's blank gutter.
    m_gutter = new TimeZoneGutterHeader(m_header);
    m_gutter->setEnvironment({m_env.defaults, m_env.clock, m_env.theme});
    column->addWidget(m_header);
    column->addWidget(rule(m_page, m_env.theme.palette.border));

    // Locations, all-day items and the line below them share one container, so that its height can
    // serve as the single pinned height in the hour height calculations.
    m_band = new QWidget(m_page);
    m_band->setAutoFillBackground(true);
    m_band->setPalette(background);
    auto* band = new QVBoxLayout(m_band);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    m_location = new WeekLocationView(m_band);
    m_allDay = new WeekAllDayView(m_band);
    band->addWidget(m_location);
    band->addWidget(m_allDay);
    band->addWidget(rule(m_band, m_env.theme.palette.border));
    column->addWidget(m_band);

    m_scrollArea = new QScrollArea(m_page);
    // The grid follows the viewport's width, while its height is fixed by rebuild() to 24 hours
    // and so gives the scroll bar its range.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() on the next line makes the scroll area its
    // owner.
    m_timed = new WeekTimedGridView;
    m_scrollArea->setWidget(m_timed);
    TimelineScrollerConfigurator::configureScrollArea(*m_scrollArea);
    column->addWidget(m_scrollArea, 1);

    m_flash = new TodayColumnFlash(m_env.clock, this);
    m_flash->setAccentColor(m_env.theme.palette.accent);

    // Serves as an easing curve and is not started here: slidePage() sets the start value, and
    // stepSlide() sets the time by the injected clock. The end value of 0 is the page's resting
    // place.
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(static_cast<int>(kSlideDuration.count()));
    m_slide->setEndValue(0.0);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);

    m_wheelBridge =
        new ScrollWheelBridge(this, [this](const ScrollWheelDelta& delta) { handleScrollWheel(delta); });
    m_magnificationBridge = new MagnificationBridge(this, [this](double m) { applyMagnification(m); });
    m_publisher = new SelectedEventMenuPublisher(
        QString::fromLatin1(kMenuSource), this,
        m_env.menuRegistry ? *m_env.menuRegistry : CalendarSelectionMenuState::shared());

    if (m_env.defaults)
        m_defaultsConnection = connect(m_env.defaults.get(), &UserDefaults::changed, this,
                                       [this](const QString& key) { settingChanged(key); });
    // The range changes after the grid or the viewport gets a new height, which is when a scroll
    // asked for earlier can first land correctly. A requested event takes precedence over the
    // current time.
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (requestedFocusID())
            scrollToRequestedFocus();
        else
            applyScrollToCurrentTime();
    });
    // Scrolling passes the new band to the host. When the host reports a changed range, the
    // connection below rebuilds, which brings in the timed items that were left out while out of
    // view.
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updateVisibleBand(); });
    connect(&m_host, &DayWeekPageHost::visibleTimedYRangeChanged, this, [this] { rebuild(); });
    // The menu state gets the new selection and the page is redrawn before the signal goes out, so
    // listeners find both up to date.
    connect(&m_host, &DayWeekPageHost::selectionChanged, this, [this] {
        m_publisher->setSelectedEventID(m_host.selectedEventID());
        rebuild();
        Q_EMIT selectedEventIDChanged();
    });
    connect(&m_host, &DayWeekPageHost::newEventSlotChanged, this, [this] { rebuild(); });
    m_presenter = new GridPopoverPresenter(m_env.clock, nullptr, this);
    m_presenter->setContext(
        GridPopoverPresenter::Context{m_env.actions, m_env.modelContext.get(), m_env.theme});
    m_presenter->setAnchorView(m_timed);
    // The filter watches for the grid's first paint, which ends the pending scroll to the current
    // time.
    m_timed->installEventFilter(this);
    m_timed->setClock(m_env.clock);
    m_timed->keepOwnNow(!m_env.demoMode);
    m_timed->setActions(timedGridRoutes().actions());
    if (m_env.focusPlan) {
        FocusPlanGridLink::Inputs focus;
        focus.plan = m_env.focusPlan;
        focus.view = m_timed;
        focus.presenter = m_presenter;
        focus.clock = m_env.clock;
        focus.defaults = m_env.defaults;
        focus.theme = m_env.theme;
        focus.makeForm = m_env.makeFocusPlanForm;
        // These callbacks read the page's data and content when called, so the link sees later
        // updates without being set up again.
        focus.candidates = [this] {
            return m_data ? FocusScheduling::candidates(m_data->events, m_content.accountEmails)
                          : std::vector<FocusTimeCandidate>{};
        };
        focus.visibleCalendarIDs = [this] {
            return FocusScheduling::visibleCalendarIDs(m_content.calendars);
        };
        focus.rebuild = [this] { rebuild(); };
        focus.selection = &m_host;
        m_focusLink = new FocusPlanGridLink(std::move(focus), this);
    }
    AllDayBandRoutes::Environment bandEnv;
    bandEnv.clock = m_env.clock;
    bandEnv.defaults = m_env.defaults;
    bandEnv.notifications = m_notifications;
    bandEnv.handler = m_env.actions;
    bandEnv.modelContext = m_env.modelContext.get();
    bandEnv.taskActions = m_env.taskActions.get();
    bandEnv.clipboard = m_env.clipboard;
    bandEnv.accountDisplayName = m_env.accountDisplayName;
    // Must exist before the rebuild() at the end of the constructor, which passes it the band's
    // inputs.
    m_bandRoutes = new AllDayBandRoutes(std::move(bandEnv), m_location, m_allDay, this);
    // The request may have changed by the time the grid answers, so an answer for another event's
    // ID is dropped.
    connect(m_timed, &WeekTimedGridView::focusRequested, this, [this](const QString& eventID) {
        if (requestedFocusID() != eventID) return;
        m_host.openRequestedEvent(eventID, resolveEvent(eventID), m_env.actions);
    });
    // Rebuilding comes first: it gives the grid the pending event and its items, and sets the hour
    // height that the scroll position is computed from.
    connect(&m_host, &DayWeekPageHost::requestedFocusChanged, this, [this] {
        rebuild();
        scrollToRequestedFocus();
    });
    rebuild();
}

// Gathers what the timed grid's actions need. The callbacks look up page state when they run, so
// the routes set in the constructor stay current as data and selection change; the edit command
// builds a fresh set for itself.
TimedGridActionRoutes WeekView::timedGridRoutes() {
    TimedGridActionRoutes routes;
    routes.view = m_timed;
    routes.handler = m_env.actions;
    routes.recordAction = m_env.recordAction;
    // A repeat drawn from its series' rule is not stored: a double click,
    // move or resize of it is refused in words.
    routes.resolveEvent = [this](const QString& eventID) -> std::shared_ptr<Event> {
        if (LocalRepeatRefusal::refuse(eventID, m_env.modelContext.get(), m_notifications)) return nullptr;
        return resolveEvent(eventID);
    };
    routes.selectSlot = [this](Date day, int hour) {
        m_host.selectEmptySlot(day, hour);
        setSelectedDate(day);
    };
    routes.offerNewEventSlot = [this](Date day, int hour) {
        m_host.offerNewEventSlot(day, hour, m_host.effectiveHourHeight(), m_env.clock);
    };
    routes.selectedSlot = [this]() -> std::optional<WeekGridLogic::SelectedSlot> {
        // A click on a day header selects a day without an hour. That is no grid slot, so both
        // parts must be present.
        if (!m_host.selectedSlotDay() || !m_host.selectedSlotHour()) return std::nullopt;
        return WeekGridLogic::SelectedSlot{*m_host.selectedSlotDay(), *m_host.selectedSlotHour()};
    };
    // Finds a chip by ID among the loaded days, or gives null. The pointer leads into
    // m_taskChipsByDay and holds only until that map is replaced.
    auto chip = [this](const QString& taskID) -> const TaskChip* {
        for (const auto& [day, chips] : m_taskChipsByDay)
            for (const TaskChip& chip : chips)
                if (chip.id == taskID) return &chip;
        return nullptr;
    };
    routes.moveTask = [this, chip](const QString& taskID, Date start, std::optional<Date> day) {
        // The chip is copied because the move ends in reloadTaskChips(), which can replace the map
        // that `found` points into while the chip is still in use.
        if (const TaskChip* found = chip(taskID)) moveTaskChip(TaskChip(*found), start, day);
    };
    routes.resizeTask = [this, chip](const QString& taskID, Date start, qint64 minutes) {
        if (const TaskChip* found = chip(taskID)) resizeTaskChip(TaskChip(*found), start, minutes);
    };
    routes.dropTask = [this](const QString& taskID, Date start) { return dropTask(taskID, start); };
    routes.menuFactory = [this] {
        GridMenuFactory factory{
            m_env.actions,  m_env.modelContext.get(), m_env.theme, {}, {}, m_env.clipboard,
            m_env.defaults, m_env.accountDisplayName};
        // Null entries are skipped, so the menu's calendar list can be shorter than the content's.
        for (const std::shared_ptr<Calendar>& calendar : m_content.calendars)
            if (calendar) factory.calendars.append(calendar);
        return factory;
    };
    routes.taskChip = [chip](const QString& taskID) -> std::optional<TaskChip> {
        if (const TaskChip* found = chip(taskID)) return *found;
        return std::nullopt;
    };
    routes.focusTask = [this](const QString& eventID) {
        return TimedGridFocusTasks::item(m_focusTasks, eventID);
    };
    routes.taskActions = m_env.taskActions.get();
    routes.modelContext = m_env.modelContext.get();
    routes.clock = m_env.clock;
    routes.defaults = m_env.defaults;
    routes.notifications = m_env.notifications;
    routes.presenter = [this] { return m_presenter; };
    routes.select = [this](const QString& key) {
        // The slot is cleared before the item is selected, so an earlier slot does not stay
        // selected beside it.
        m_host.setSelectedSlot(std::nullopt, std::nullopt);
        m_host.setSelectedEventID(key);
    };
    routes.openTaskEditor = m_env.openTaskEditor;
    routes.focusPlan = m_env.focusPlan;
    return routes;
}

// The command handlers and the slide timer's callback hold a bare pointer to this page, so both
// are let go before its members are destroyed.
WeekView::~WeekView() {
    m_commandTokens.clear();
    if (m_slideTimer) m_env.clock->cancelTimer(*m_slideTimer);
}

WeekPageModel::Settings WeekView::settings() const {
    return storedSettings(m_env.defaults.get());
}

// Starts from the model's defaults and replaces a value where the store has one, so a null store
// or a missing key yields the default.
WeekPageModel::Settings WeekView::storedSettings(const UserDefaults* defaults) {
    WeekPageModel::Settings result;
    if (!defaults) return result;
    const UserDefaults& d = *defaults;
    result.weekViewDays = static_cast<int>(d.integer(kWeekViewDaysKey).value_or(result.weekViewDays));
    result.weekStartDay = static_cast<int>(d.integer(kWeekStartDayKey).value_or(result.weekStartDay));
    result.keepsTimelinePosition = d.boolean(kAutoScrollKey).value_or(result.keepsTimelinePosition);
    result.showsWorkingLocationRow = d.boolean(kLocationRowKey).value_or(result.showsWorkingLocationRow);
    const double height = d.dbl(kHourHeightKey).value_or(result.calendarHourHeight);
    // A stored height of 0, -40 or NaN keeps the default. The height later multiplies into the
    // grid's size and scroll positions, which need a positive, finite number.
    if (std::isfinite(height) && height > 0) result.calendarHourHeight = height;
    result.visibleHours = static_cast<int>(d.integer(kVisibleHoursKey).value_or(result.visibleHours));
    return result;
}

std::vector<Date> WeekView::weekDays() const {
    return WeekPageModel::weekDays(m_selectedDate, settings(), m_calendar);
}

Date WeekView::now() const {
    return m_env.clock->now();
}

// Setting the date already shown does nothing, so a listener that writes the same date back causes
// no loop. The new days are drawn before their chips are requested, and the signal goes out last,
// once the page has settled.
void WeekView::setSelectedDate(Date date) {
    if (date == m_selectedDate) return;
    m_selectedDate = date;
    rebuild();
    reloadTaskChips();
    // Without a kept position the new week starts at the top. A requested event is handled
    // afterwards, so its hour replaces that position.
    if (!settings().keepsTimelinePosition) scrollToHour(0);
    if (requestedFocusID()) scrollToRequestedFocus();
    Q_EMIT selectedDateChanged(date);
}

// Replaces the data and the set of drawn IDs together. That set limits which events resolveEvent()
// looks up and which the grid treats as editable, so it must match the data. Null data leaves both
// empty.
void WeekView::setRenderData(std::shared_ptr<const CalendarRenderData> data) {
    m_data = std::move(data);
    m_renderedIDs.clear();
    if (m_data)
        for (const CalendarRenderEvent& event : m_data->events) m_renderedIDs.insert(event.id);
    publishContent();
    if (m_focusLink) m_focusLink->refreshPlan();
    rebuild();
    if (requestedFocusID()) scrollToRequestedFocus();
}

void WeekView::setContent(Content content) {
    // Compared before the move on the next line, which overwrites the old accounts.
    const bool accountsChanged = content.accountEmails != m_content.accountEmails;
    m_content = std::move(content);
    // Worked out once per content change and reused by rebuild() and the neighbouring pages.
    m_calendarLooks = WeekSceneInputs::calendarLooks(m_content.calendars);
    publishContent();
    rebuild();
    // The focus blocks the chips load with are those of the accounts.
    if (accountsChanged) reloadTaskChips();
}

// Sends the menu state the events and calendars of the page. Without data the event list is empty,
// which clears out events published earlier.
void WeekView::publishContent() {
    std::vector<SelectableEvent> events;
    if (m_data) {
        events.reserve(m_data->events.size());
        for (const CalendarRenderEvent& event : m_data->events)
            events.push_back({event.id, event.calendarID, event.canCopy, event.canCut});
    }
    m_publisher->setContent(m_content.revision, std::move(events), m_content.calendars);
}

void WeekView::setTodayFlashToken(const std::optional<QUuid>& token) {
    m_todayFlashToken = token;
    m_flash->setToken(token);
}

// The selection lives in the host. Its selectionChanged signal does the rest: menu state, rebuild
// and the page's own signal.
void WeekView::setSelectedEventID(const std::optional<QString>& id) {
    m_host.setSelectedEventID(id);
}

// Uses the height the grid was built with, since the scroll value counts pixels of that grid: at
// 48 pixels per hour a value of 480 is hour 10, whatever height the settings would give now.
void WeekView::updateVisibleBand() {
    m_host.applyVisibleTimedYRange(DayWeekPageHost::computeVisibleTimedYRange(
        m_scrollArea->verticalScrollBar()->value(), m_scrollArea->viewport()->height(), m_builtHourHeight,
        false));
}

// Null when nothing is requested or the event is not in the current data. The pointer leads into
// m_data, so it must not be kept across setRenderData().
const CalendarRenderEvent* WeekView::requestedFocusEvent() const {
    const std::optional<QString>& id = requestedFocusID();
    if (!id || !m_data) return nullptr;
    for (const CalendarRenderEvent& event : m_data->events)
        if (event.id == *id) return &event;
    return nullptr;
}

// Empty also when the event is loaded but falls on none of the shown days; rebuild() relies on
// this before giving the request to the grid.
std::optional<Date> WeekView::requestedFocusDay() const {
    const CalendarRenderEvent* event = requestedFocusEvent();
    if (!event) return std::nullopt;
    return WeekPageModel::shownDayOf(event->startDate, event->endDate, weekDays(), m_calendar);
}

// Measures the widgets as they are laid out now, so resizeEvent() can compare the result with the
// built height. The viewport includes the pinned band: with a band of 80 and a scroll viewport of
// 620, the model gets 700 and 80.
double WeekView::effectiveHourHeight() const {
    const double pinned = m_band->height();
    const double viewport = pinned + m_scrollArea->viewport()->height();
    return WeekPageModel::effectiveHourHeight(settings(), viewport, pinned);
}

// Read from the settings on each call, so a changed zone list shows at the next rebuild. The
// number of zones also sets the time column's width.
QStringList WeekView::extraZones() const {
    if (!m_env.defaults) return {};
    const UserDefaults& d = *m_env.defaults;
    return AdditionalTimeZones(
               d.string(QString::fromLatin1(AdditionalTimeZones::storageKey)).value_or(QString()),
               d.string(QString::fromLatin1(AdditionalTimeZones::legacyKey)).value_or(QString()),
               TimeZone::current())
        .ids();
}

double WeekView::timeColumnWidth() const {
    return WeekPageModel::timeColumnWidth(static_cast<int>(extraZones().size()),
                                          TimeZoneGutterHeader::gutterWidth());
}

// Fills `shown` with one entry per day, in the order of `days`, and builds the scene inputs from
// them. Callers pass an empty vector, because entries are appended and matched to days by index.
WeekSceneInputs WeekView::weekInputs(Date selected, const std::vector<Date>& days,
                                     std::vector<CalendarRenderData::Day>& shown) const {
    WeekSceneInputs::RenderSource source;
    shown.reserve(days.size());
    for (const Date day : days) {
        const Date start = m_calendar.startOfDay(day);
        source.days.append(start);
        CalendarRenderData::Day& entry = shown.emplace_back();
        // A day without data keeps its empty entry, so the days and entries still line up.
        if (!m_data) continue;
        const auto found = m_data->days.find(start);
        if (found == m_data->days.end()) continue;
        const CalendarRenderData::Day& full = found->second;
        entry.labels = full.labels;
        entry.allDay = full.allDay;
        entry.locations = full.locations;
        entry.outOfOffice = full.outOfOffice;
        // All-day items, locations and labels are copied whole, but a timed item is copied only if
        // the host counts it as drawn. This keeps long days cheap, and is why a new visible range
        // needs a rebuild.
        const DayWeekPageHost::DrawnTimedItems drawn = m_host.drawnTimedItems(start);
        for (const auto& item : full.columns)
            if (drawn.contains(item.item.id, item.item.startDate, item.item.endDate))
                entry.columns.push_back(item);
    }
    // The pointers are taken in a second pass, once `shown` has its final size, so growth of the
    // vector can't leave them dangling.
    for (const CalendarRenderData::Day& entry : shown) source.entries.append(&entry);
    source.calendars = m_calendarLooks;
    source.taskChips = m_taskChipsByDay;
    source.accountEmails = m_content.accountEmails;
    source.now = now();
    source.selectedDate = selected;
    source.month = selected;
    source.taskTint = m_env.theme.palette.accent;
    if (m_env.defaults)
        source.taskListTint = [defaults = m_env.defaults](const QString& list) {
            return TaskListTint::brand(list, *defaults);
        };
    source.fallbackColor = QColor(66, 133, 244);
    return WeekSceneInputs::build(source, m_calendar);
}

// Makes the grid's data for the current page and for its neighbours alike, hence `selected` as a
// parameter instead of m_selectedDate. The hour height comes from the host, so rebuild() updates
// the host's heights before calling this.
WeekTimedGridData WeekView::timedData(const WeekSceneInputs& week, Date selected, const GridStyle& style,
                                      double width, double gutter) const {
    WeekTimedGridData timed;
    timed.inputs = week.timed(width, gutter, m_host.effectiveHourHeight());
    timed.inputs.zoneLabels = zoneLabels(extraZones(), selected, m_calendar, style.timeMode());
    timed.inputs.selectedEventID = m_host.selectedEventID();
    timed.inputs.selectedSlot = m_host.selectedSlot();
    timed.inputs.newEventSlot = m_host.newEventSlot();
    timed.editableEventIDs = m_renderedIDs;
    // Focus marks are applied to the filled inputs, and the focus plan then to the whole grid
    // data, so both come after the assignments above.
    TimedGridFocusTasks::mark(timed.inputs, m_focusTasks, m_env.defaults.get());
    FocusPlanGridLink::apply(timed, m_env.focusPlan.get(), m_calendar);
    return timed;
}

// The neighbouring pages' timed grids, prepared off the GUI thread for a
// switch to them (used only while their data stays as it is now), and their
// task chips read ahead.
void WeekView::prepareNeighbours() {
    const std::shared_ptr<const GridStyle>& style = m_timed->gridStyle();
    // Before the first rebuild there is no style to prepare with, and a hidden page has no swipe
    // to get ready for.
    if (!style || !isVisible()) return;
    const WeekPageModel::Settings current = settings();
    for (const int page : {1, -1}) {
        const Date date = WeekPageModel::pagedDate(m_selectedDate, page, current, m_calendar);
        if (m_env.prepareTaskChips)
            if (auto request = taskChipRequest(WeekPageModel::weekDays(date, current, m_calendar), m_calendar,
                                               m_content.accountEmails, now()))
                m_env.prepareTaskChips(std::move(*request));
        std::vector<CalendarRenderData::Day> shown;
        const WeekSceneInputs week =
            weekInputs(date, WeekPageModel::weekDays(date, current, m_calendar), shown);
        // Width and gutter are computed as in rebuild(), so the prepared grids have the size a
        // switch to them will ask for. `shown` stays alive until this call is done.
        m_timed->prepare(timedData(week, date, *style, std::max(1, m_page->width()), timeColumnWidth()));
    }
}

// Draws the whole page again from current state, so callers change their fields first and then
// call this. The order matters: the host's heights come before the timed items are chosen, the
// band before the final hour height, and the hour height before the grid's data and size.
void WeekView::rebuild() {
    const WeekPageModel::Settings current = settings();
    const std::vector<Date> days = WeekPageModel::weekDays(m_selectedDate, current, m_calendar);
    const QString timeFormat =
        m_env.defaults ? m_env.defaults->string(kTimeFormatKey).value_or(QString()) : QString();
    const auto style = WeekGridStyle::style(m_env.theme, m_env.theme.scheme, timeFormat, m_env.displayScale);

    // Each shown day's entry, its timed items kept only near the visible
    // band of the lane (the selected and the requested event always).
    m_host.setPinnedHeaderHeight(m_band->sizeHint().height());
    m_host.setTimelineViewportHeight(m_band->sizeHint().height() + m_scrollArea->viewport()->height());
    std::vector<CalendarRenderData::Day> shown;
    const WeekSceneInputs week = weekInputs(m_selectedDate, days, shown);

    // Kept until the grid has its new data, since refresh() below needs to know whether the style
    // changed too.
    const bool styleChanged = m_timed->setStyle(style);
    const double gutter = timeColumnWidth();
    // A page that has not been laid out can have a width of 0; the scenes are built for at least 1
    // pixel.
    const double width = std::max(1, m_page->width());

    // Header: the chips' scene, and the zone gutter's head over its blank gutter.
    const QList<Date> headerDays = week.days;
    // The scene function below outlives this call, so it captures copies of the calendar, clock
    // and days, and reads the time when it runs.
    const GregorianCalendar calendar = m_calendar;
    const std::shared_ptr<Clock> clock = m_env.clock;
    m_header->configure(
        style, WeekDayHeader::Inputs{headerDays, m_selectedDate, gutter},
        [headerDays, selected = m_selectedDate, gutter, clock, calendar](const GridStyle& s, double w) {
            return GridHeaderBuilder::weekHeader(
                {headerDays, selected, clock->now(), w, gutter, std::nullopt}, s, calendar);
        },
        [this, days](const GridElement& element) {
            // Elements other than day chips have no index, and clicks on them do nothing.
            const auto index = WeekDayHeader::chipIndex(element.id, static_cast<qsizetype>(days.size()));
            if (!index) return;
            // Selecting rebuilds the header, which replaces this handler:
            // nothing captured is read after the first write.
            WeekView* const page = this;
            const Date day = days[static_cast<std::size_t>(*index)];
            page->setSelectedDate(day);
            page->m_host.setSelectedSlot(day, std::nullopt);
            page->setSelectedEventID(std::nullopt);
        });
    // The strip's own scene when it was built at the page's width.
    const double headerHeight =
        m_header->builtWidth() == width
            ? m_header->scene().size.height()
            : GridHeaderBuilder::weekHeader(week.header(width, gutter, std::nullopt), *style, m_calendar)
                  .size.height();
    // Rounded up so that a fraction of a pixel is not cut off: 63.2 becomes 64.
    m_header->setPreferredHeight(static_cast<int>(std::ceil(headerHeight)));
    QList<TimeZoneOffsetTable> tables;
    for (const QString& zone : extraZones())
        tables.append(TimeZoneOffsetTable(m_selectedDate, TimeZone::current(), zone));
    // Mirrors the gutter for right-to-left layouts. With a width of 1000 and a gutter of 60 it
    // starts at x = 0, or at x = 940 when mirrored. Only x is affected, so the outer rectangle's
    // height of 1 has no influence.
    m_gutter->setGeometry(QStyle::visualRect(
        layoutDirection(), QRect(0, 0, static_cast<int>(std::ceil(width)), 1),
        QRect(0, 0, static_cast<int>(std::ceil(gutter)), static_cast<int>(std::ceil(headerHeight)))));
    m_gutter->configure(style, tables, m_calendar.component(CalendarComponent::WeekOfYear, m_selectedDate));

    // Pinned band.
    const bool hasLocations =
        std::any_of(shown.begin(), shown.end(),
                    [](const CalendarRenderData::Day& entry) { return !entry.locations.empty(); });
    // Depends on the days shown now, so paging to a week without locations can change the row and
    // with it the band's height.
    m_showsLocations = m_host.showsWorkingLocationRow(hasLocations, m_content.hasWorkspaceAccount);
    AllDayBandRoutes::Inputs band;
    // The band gets pointers to the local entries and to the loaded chips; both stay in place
    // through the update() call below.
    for (std::size_t i = 0; i < days.size() && i < shown.size(); ++i) {
        const Date start = m_calendar.startOfDay(days[i]);
        // Chips are looked up by the start of the day. A day without chips is passed as null.
        const auto chips = m_taskChipsByDay.find(start);
        band.addDay(start, &shown[i], chips == m_taskChipsByDay.end() ? nullptr : &chips->second);
    }
    band.calendars = m_content.calendars;
    band.accountEmails = m_content.accountEmails;
    band.timeColumnWidth = gutter;
    band.theme = m_env.theme;
    band.style = style;
    band.showsLocationRow = m_showsLocations;
    band.calendar = m_calendar;
    band.focusTasks = m_focusTasks.itemsByEventID;
    m_bandRoutes->update(std::move(band));

    // Timed grid.
    m_host.setPinnedHeaderHeight(m_band->sizeHint().height());
    // Measured a second time because update() may have changed the band. If its height hint grows
    // from 90 to 120 over a viewport of 610, the timeline height goes from 700 to 730, and the
    // hour height must be worked out from the new pair.
    m_host.setTimelineViewportHeight(m_band->sizeHint().height() + m_scrollArea->viewport()->height());
    const double hourHeight = m_host.effectiveHourHeight();
    // Remembers the height this grid is drawn with. Scrolling, the visible band and the resize
    // check use it in place of a newly computed one.
    m_builtHourHeight = hourHeight;
    WeekTimedGridData timed = timedData(week, m_selectedDate, *style, width, gutter);
    // The grid learns of a requested event only when one of the shown days holds it.
    if (requestedFocusDay()) timed.pendingFocusEventID = requestedFocusID();
    m_timed->setData(std::move(timed));
    m_timed->refresh(styleChanged);
    // At 48.4 pixels per hour, 24 hours make 1161.6, rounded up to 1162.
    // applyScrollToCurrentTime() compares against the same formula, so the two must change
    // together.
    m_timed->setFixedHeight(static_cast<int>(std::ceil(24 * hourHeight)));
    // Queued so that this page is finished before work on its neighbours begins. The page may be
    // deleted in the meantime, hence the guarded pointer.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<WeekView>(this)] {
            if (self) self->prepareNeighbours();
        },
        Qt::QueuedConnection);

    // Today flash.
    m_flash->setColumns(WeekDayList::todayIndex(days, now(), m_calendar), static_cast<int>(days.size()),
                        gutter);
}

// Reacts to the settings that change what is drawn. The auto scroll setting is not among them,
// because it is read at the moment a date change or a scroll to the current time needs it.
void WeekView::settingChanged(const QString& key) {
    static const QStringList watched = {kWeekViewDaysKey,
                                        kWeekStartDayKey,
                                        kLocationRowKey,
                                        kHourHeightKey,
                                        kVisibleHoursKey,
                                        kTimeFormatKey,
                                        QString::fromLatin1(kShowWeekNumbersKey),
                                        QString::fromLatin1(AdditionalTimeZones::storageKey),
                                        QString::fromLatin1(AdditionalTimeZones::legacyKey)};
    if (!watched.contains(key)) return;
    rebuild();
    // These two change the shown days and so the range chips are loaded for. The other settings
    // leave the loaded chips valid.
    if (key == kWeekViewDaysKey || key == kWeekStartDayKey) reloadTaskChips();
    // A new number of visible hours can change the hour height, and the old scroll value would
    // then point at another hour.
    if (key == kVisibleHoursKey) scheduleScrollToCurrentTime();
}

// Page and flash get the same shifted rectangle, so the flash stays over its column during a
// slide. It is raised because it has to lie above the page. An offset of -12.6 is rounded to -13.
void WeekView::placeContent() {
    const QRect area = rect().translated(static_cast<int>(std::lround(m_slideOffset)), 0);
    m_page->setGeometry(area);
    m_flash->setGeometry(area);
    m_flash->raise();
}

// The children are placed first, as the hour height is read from their sizes. A resize that leaves
// the hour height unchanged needs no rebuild, but a pending scroll may still fit the new range.
void WeekView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeContent();
    if (effectiveHourHeight() != m_builtHourHeight) rebuild();
    applyScrollToCurrentTime();
}

bool WeekView::eventFilter(QObject* watched, QEvent* event) {
    // Once the grid has been seen, the page no longer jumps to now.
    if (watched == m_timed && event->type() == QEvent::Paint) m_scrollToNowPending = false;
    // The event is passed on, so the grid still paints as usual.
    return QWidget::eventFilter(watched, event);
}

// Commands are observed while the page is shown, and hideEvent() drops them again. Changes made
// while hidden sent no notice here, so the page is rebuilt and the chips are loaded anew.
void WeekView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeContent();
    observeCommands();
    rebuild();
    reloadTaskChips();
    scheduleScrollToCurrentTime();
}

void WeekView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_commandTokens.clear();
}

// Clears the old tokens first, so a second show event doesn't leave two handlers for one command.
void WeekView::observeCommands() {
    m_commandTokens.clear();
    auto observe = [this](const QString& name, std::function<void(const Notification&)> handler) {
        m_commandTokens.push_back(m_notifications->addObserver(name, std::move(handler)));
    };
    observe(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
            [this](const Notification&) { reloadTaskChips(); });
    observe(QStringLiteral("app.quillet.orvu.calendarDidMutate"),
            [this](const Notification&) { reloadTaskChips(); });
    observe(AppCommandNames::deselectCalendarEvent, [this](const Notification& note) {
        m_host.setSelection(note.userInfo.value(AppCommandNames::objectKey));
    });
    observe(AppCommandNames::focusEventInCalendar,
            [this](const Notification& note) { m_host.handleFocusRequest(note.userInfo); });
    observe(QString::fromLatin1(TaskChipOpening::kEditSelectedEventNotification),
            [this](const Notification&) { timedGridRoutes().editPresentedTask(); });
    // The selection and paste target are passed as functions, so a command acts on what is
    // selected when it arrives.
    SelectedEventCommands commands;
    commands.selectedEvent = [this] { return resolveSelectedEvent(); };
    commands.pasteTarget = [this] { return pasteTarget(); };
    commands.clearSelection = [this] { setSelectedEventID(std::nullopt); };
    commands.actions = m_env.actions;
    commands.clipboard = m_env.clipboard;
    // These tokens join the page's own list, so hiding the page ends all of its observers
    // together.
    for (NotificationCenter::Token& token : commands.observe(*m_notifications))
        m_commandTokens.push_back(std::move(token));
}

std::shared_ptr<Event> WeekView::resolveSelectedEvent() const {
    const std::optional<QString>& selected = selectedEventID();
    return selected ? resolveEvent(*selected) : nullptr;
}

// Looks an event up in the store, provided it is among the rendered ones. A missing store, an
// unknown ID and a failed fetch all give null, so callers have one case to handle.
std::shared_ptr<Event> WeekView::resolveEvent(const QString& eventID) const {
    if (!m_env.modelContext || !m_renderedIDs.contains(eventID)) return nullptr;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
        descriptor.fetchLimit = 1;
        const auto found = m_env.modelContext->fetch<Event>(descriptor);
        return found.empty() ? nullptr : found.front();
    } catch (const std::exception&) {
        return nullptr;
    }
}

Date WeekView::pasteTarget() const {
    return DayWeekPageHost::pasteTarget(m_host.selectedSlotDay(), m_host.selectedSlotHour(), m_selectedDate,
                                        now(), m_calendar);
}

// Used for the current page and for reading ahead, so both ask in the same form. Empty when the
// days give no range.
std::optional<TaskChipLoader::Request> WeekView::taskChipRequest(const std::vector<Date>& days,
                                                                 const GregorianCalendar& calendar,
                                                                 const QStringList& accounts, Date now) {
    const auto range = WeekPageModel::taskChipRange(days, calendar);
    if (!range) return std::nullopt;
    return TaskChipLoader::Request{range->first, range->second,
                                   QSet<QString>(accounts.begin(), accounts.end()), calendar, now};
}

// Each call takes a new number, and an answer counts only while its number is the latest. If the
// user pages during load 5, load 6 starts and the late answer to 5 is dropped. The number goes up
// before the early returns, so they void pending answers as well.
void WeekView::reloadTaskChips() {
    const quint64 generation = ++m_taskChipsGeneration;
    if (!m_env.loadTaskChips) return;
    std::optional<TaskChipLoader::Request> request =
        taskChipRequest(weekDays(), m_calendar, m_content.accountEmails, now());
    if (!request) {
        // Without a range there is nothing to load, and the previous days' chips must not linger.
        m_taskChipsByDay.clear();
        m_focusTasks = FocusTaskMerge::empty();
        rebuild();
        return;
    }
    // Chips kept from before are shown at once while the load runs. This has to come before the
    // load, which moves the request away.
    if (m_env.keptTaskChips)
        if (std::optional<TaskChipLoad> kept = m_env.keptTaskChips(*request))
            applyTaskChips(std::move(*kept));
    QPointer<WeekView> self(this);
    m_env.loadTaskChips(std::move(*request), [self, generation](TaskChipLoad load) {
        // The pointer is tested first, since the generation is read through it.
        if (!self || generation != self->m_taskChipsGeneration) return;
        self->applyTaskChips(std::move(load));
    });
}

void WeekView::applyTaskChips(TaskChipLoad load) {
    // A load that matches the kept chips changes nothing and costs no rebuild.
    if (load.chipsByDay == m_taskChipsByDay && load.merge == m_focusTasks) return;
    m_taskChipsByDay = std::move(load.chipsByDay);
    m_focusTasks = std::move(load.merge);
    rebuild();
}

// The one place where moves, resizes and drops of chips are carried out. Without task actions or a
// store nothing happens; otherwise the chips are reloaded, so the page shows what the store then
// holds.
void WeekView::applyGridTime(const TaskChip& chip, const TaskChipActions::GridTime& to,
                             const TaskChipActions::GridTime& from) {
    if (!m_env.taskActions || !m_env.modelContext) return;
    m_env.taskActions->move(chip, to, from, *m_env.modelContext, m_env.undoManager, m_calendar);
    reloadTaskChips();
}

void WeekView::moveTaskChip(const TaskChip& chip, Date start, std::optional<Date> day) {
    // An empty result means there is nothing to change, and the chip stays where it is.
    if (const auto change = DayWeekPageHost::moveTaskChip(chip.placement, start, day))
        applyGridTime(chip, change->next, change->previous);
}

void WeekView::resizeTaskChip(const TaskChip& chip, Date start, qint64 minutes) {
    if (const auto change = DayWeekPageHost::resizeTaskChip(chip.placement, start, minutes))
        applyGridTime(chip, change->next, change->previous);
}

// Gives a time to a task that is shown without one. The search covers the shown days, and false
// means that no such chip was found.
bool WeekView::dropTask(const QString& taskID, Date start) {
    for (const Date day : weekDays()) {
        const auto chips = m_taskChipsByDay.find(day);
        if (chips == m_taskChipsByDay.end()) continue;
        for (const TaskChip& chip : chips->second) {
            // A chip with a placement already sits in the timed grid and is moved through
            // moveTaskChip() instead.
            if (chip.placement || chip.id != taskID) continue;
            const qint64 defaultMinutes =
                m_env.defaults ? TaskDisplayPreferences::blockMinutes(*m_env.defaults) : 0;
            const DayWeekPageHost::ChipChange change =
                DayWeekPageHost::dropTask(chip.placement, day, start, defaultMinutes, m_calendar);
            applyGridTime(chip, change.next, change.previous);
            // Returning here is required: applyGridTime() ends in a reload that can replace the
            // map these loops run over.
            return true;
        }
    }
    return false;
}

// The pager turns many deltas into at most one step per gesture, so most calls end at the first
// check. If the step leads to the same date, there is no slide either.
void WeekView::handleScrollWheel(const ScrollWheelDelta& delta) {
    const std::optional<int> step = m_pager->handle(delta);
    if (!step) return;
    const Date target = WeekPageModel::pagedDate(m_selectedDate, *step, settings(), m_calendar);
    if (target == m_selectedDate) return;
    // The page is put at its starting offset before the new week is drawn, so the new week appears
    // where the slide begins.
    slidePage(*step >= 0);
    setSelectedDate(target);
}

// A slide still running is cancelled first, so a second swipe starts over from the full distance
// and two timers don't compete.
void WeekView::slidePage(bool forward) {
    if (m_slideTimer) m_env.clock->cancelTimer(*m_slideTimer);
    m_slideTimer.reset();
    // With the desktop's reduce motion on, the new week simply shows.
    if (ReduceMotionSetting::desktop().isReduceMotionOn()) {
        m_slideOffset = 0.0;
        placeContent();
        return;
    }
    // Paging forward brings the week in from the right, paging back from the left; both end at 0.
    m_slide->setStartValue(forward ? kSlideDistance : -kSlideDistance);
    // Puts the animation at its start, so the value read below is the full distance.
    m_slide->setCurrentTime(0);
    m_slideStart = m_env.clock->monotonicNow();
    m_slideOffset = m_slide->currentValue().toDouble();
    placeContent();
    // The timer repeats until stepSlide() cancels it, another slide begins or the page is
    // destroyed.
    m_slideTimer = m_env.clock->startTimer(kSlideFrame, true, [this] { stepSlide(); });
}

// Position follows elapsed time, capped at the duration. With the OutCubic curve, half the time
// covers 1 - 0.5³ = 87.5 % of the way, which leaves an offset of one eighth of the distance.
void WeekView::stepSlide() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_env.clock->monotonicNow() - m_slideStart);
    const int time = static_cast<int>(std::min<qint64>(elapsed.count(), kSlideDuration.count()));
    m_slide->setCurrentTime(time);
    // The end is written as exactly 0, so the page comes to rest aligned.
    m_slideOffset = time >= kSlideDuration.count() ? 0.0 : m_slide->currentValue().toDouble();
    placeContent();
    if (time >= kSlideDuration.count() && m_slideTimer) {
        m_env.clock->cancelTimer(*m_slideTimer);
        m_slideTimer.reset();
    }
}

void WeekView::applyMagnification(double magnification) {
    m_host.handleMagnification(magnification);
}

// Converts the hour with the built height, and passes the bar's maximum so the model can take the
// end of the range into account.
void WeekView::scrollToHour(int hour) {
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    bar->setValue(WeekPageModel::scrollValueForHour(hour, m_builtHourHeight,
                                                    m_scrollArea->viewport()->height(), bar->maximum()));
}

// Asks for a scroll to the current time, if the setting is on and today is shown. The request
// stays pending until the grid has painted or a requested event takes over, because the first
// attempt often comes before the layout is ready; resizes and range changes try again.
void WeekView::scheduleScrollToCurrentTime() {
    if (!settings().keepsTimelinePosition) return;
    if (!WeekDayList::todayIndex(weekDays(), now(), m_calendar)) return;
    m_scrollToNowPending = true;
    applyScrollToCurrentTime();
}

void WeekView::applyScrollToCurrentTime() {
    if (!m_scrollToNowPending || requestedFocusID()) return;
    // The range the scroll bar has once the grid of the built height sits in
    // the viewport; before that a value would be clamped to a stale range.
    const QScrollBar* bar = m_scrollArea->verticalScrollBar();
    // At 48 pixels per hour the grid is 1152 high, so over a viewport of 600 the bar's maximum has
    // to be 552 before the scroll goes ahead.
    const int gridHeight = static_cast<int>(std::ceil(24 * m_builtHourHeight));
    if (m_timed->height() != gridHeight ||
        bar->maximum() != std::max(0, gridHeight - m_scrollArea->viewport()->height()))
        return;
    // The pending flag stays set, so a later range change before the first paint repeats the
    // scroll with the new sizes. Minutes don't count: 14:35 scrolls to hour 14.
    scrollToHour(m_calendar.component(CalendarComponent::Hour, now()));
}

// Does nothing while the event is not loaded. The request remains with the host, and
// setRenderData() tries again when data arrives.
void WeekView::scrollToRequestedFocus() {
    const CalendarRenderEvent* event = requestedFocusEvent();
    if (!event) return;
    m_scrollToNowPending = false;  // the requested event's hour wins
    // From the day the event is shown on, so an event on a shown day before
    // the selected one still scrolls to its own hour.
    const auto shownDay = WeekPageModel::shownDayOf(event->startDate, event->endDate, weekDays(), m_calendar);
    scrollToHour(
        DayWeekPageHost::revealHour(event->startDate, shownDay.value_or(m_selectedDate), m_calendar));
}

}  // namespace orvu
