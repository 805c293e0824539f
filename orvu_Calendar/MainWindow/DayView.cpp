/*
 * Shows one day as a header, a pinned band of gutter, location and all-day rows, and a scrolling
 * timed grid. Render data, page content, style, preferences and host signals are stored in members
 * first and then drawn by rebuild, which hands fresh inputs to the child views. The selected day's
 * entry is copied into m_dayCache, and updateDayCaches renews the copy when its key or day no
 * longer fits. Task chips arrive through callbacks numbered by generation. User actions travel
 * back from the grid and the band through route objects to the handlers in m_deps.
 */
#include "orvu_Calendar/MainWindow/DayView.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/TaskChipCompletion.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/LocalRepeatRefusal.h"
#include "orvu_Calendar/MainWindow/MagnificationBridge.h"
#include "orvu_Calendar/MainWindow/ScrollWheelBridge.h"
#include "orvu_Calendar/MainWindow/SelectedEventCommands.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "orvu_Calendar/MainWindow/TimedGridFocusTasks.h"
#include "orvu_Calendar/MainWindow/TimelineScrollerConfigurator.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

const char* const kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";
// The colour of an event whose calendar is not among the page's calendars.
const QColor kFallbackCalendarColor(66, 133, 244);
// Space after the date controls, as the week page's header leaves, and
// above them, which centres them on the day header's first row.
constexpr int kDateControlsTrailing = 12;
constexpr int kDateControlsTop = 12;

// The comparable part of what the day header shows: the same three values that the builder lambda
// in rebuild captures. A new value shown in the header belongs in both places, or two different
// headers would compare equal.
struct DayHeaderInputs {
    Date date;
    bool isToday = false;
    bool showsWeekNumber = true;
    bool operator==(const DayHeaderInputs&) const = default;
};

struct GutterRowInputs {
    GridHeaderBuilder::GutterInputs cell;
    double hairline = 1;
    bool operator==(const GutterRowInputs&) const = default;
};

}  // namespace

DayView::DayView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent),
      m_deps(std::move(dependencies)),
      m_host(m_deps.defaults, m_deps.calendar),
      m_model(m_deps.clock, m_deps.calendar),
      m_selectedDate(m_deps.clock->now()) {
    // Settled before anything else in the body, because the band routes, the grid routes and
    // observe all take the centre from m_deps.
    if (m_deps.center == nullptr) m_deps.center = &NotificationCenter::defaultCenter();

    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerRow = new QHBoxLayout();
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    m_header = new WeekStaticSceneView(m_content);
    headerRow->addWidget(m_header, 1);
    m_dateControls = new DateStepControls(m_content);
    auto* controlsColumn = new QVBoxLayout();
    controlsColumn->setContentsMargins(0, kDateControlsTop, 0, 0);
    controlsColumn->addWidget(m_dateControls);
    controlsColumn->addStretch(1);
    headerRow->addLayout(controlsColumn);
    headerRow->addSpacing(kDateControlsTrailing);
    column->addLayout(headerRow);
    connect(m_dateControls, &DateStepControls::step, this, &DayView::stepDay);
    connect(m_dateControls, &DateStepControls::today, this, [this] {
        if (m_deps.goToToday)
            m_deps.goToToday();
        else
            setSelectedDate(now());
    });

    m_band = new QWidget(m_content);
    auto* band = new QVBoxLayout(m_band);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    m_gutterRow = new WeekStaticSceneView(m_band);
    m_gutterHeader = new TimeZoneGutterHeader(m_gutterRow);
    m_locationRow = new WeekLocationView(m_band);
    m_allDayRow = new WeekAllDayView(m_band);
    band->addWidget(m_gutterRow);
    band->addWidget(m_locationRow);
    band->addWidget(m_allDayRow);
    column->addWidget(m_band);
    m_band->setAutoFillBackground(true);
    // A child of the band but not of its layout, so it takes no row of its own; eventFilter places
    // it over the band's last pixel line.
    m_bandRule = new QWidget(m_band);
    m_bandRule->setAutoFillBackground(true);

    m_scrollArea = new QScrollArea(m_content);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    // Created without a parent, since setWidget hands ownership to the scroll area. The area is
    // resizable, so the grid's width follows the viewport, while rebuild fixes its height to 24
    // hours.
    m_timedGrid = new WeekTimedGridView;
    m_scrollArea->setWidget(m_timedGrid);
    TimelineScrollerConfigurator::configureScrollArea(*m_scrollArea);
    column->addWidget(m_scrollArea, 1);

    // The heights of the band and the viewport come out of the layout, not out of this widget's
    // own resize. Both are watched so that eventFilter can report them to the host.
    m_band->installEventFilter(this);
    m_scrollArea->viewport()->installEventFilter(this);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updateVisibleBand(); });

    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(kSlideMilliseconds);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // The end is fixed at the resting position; slidePage sets the start for the direction of the
    // step.
    m_slide->setEndValue(0.0);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_slideOffset = value.toDouble();
        layoutContent();
    });

    new ScrollWheelBridge(this, [this](const ScrollWheelDelta& delta) { handleDaySwipe(delta); });
    new MagnificationBridge(this, [this](double magnification) { handleMagnification(magnification); });

    connect(&m_host, &DayWeekPageHost::hourHeightChanged, this, [this] { rebuild(); });
    connect(&m_host, &DayWeekPageHost::visibleTimedYRangeChanged, this, [this] { rebuild(); });
    m_menuPublisher = new SelectedEventMenuPublisher(
        QString::fromLatin1(DayPageModel::kMenuSource), this,
        m_deps.menuRegistry ? *m_deps.menuRegistry : CalendarSelectionMenuState::shared());
    connect(&m_host, &DayWeekPageHost::selectionChanged, this, [this] {
        m_menuPublisher->setSelectedEventID(m_host.selectedEventID());
        rebuild();
    });
    connect(&m_host, &DayWeekPageHost::taskChipsChanged, this, [this] { rebuild(); });
    connect(&m_host, &DayWeekPageHost::newEventSlotChanged, this, [this] { rebuild(); });
    m_presenter = new GridPopoverPresenter(m_deps.clock, nullptr, this);
    m_presenter->setContext(GridPopoverPresenter::Context{m_deps.actions, m_deps.modelContext});
    m_presenter->setAnchorView(m_timedGrid);
    m_timedGrid->setClock(m_deps.clock);
    m_timedGrid->keepOwnNow(!m_deps.demoMode);
    // Installed once. The lambdas behind these actions look up chips, slots and calendars through
    // this page when they run, so content that arrives later is seen without installing them
    // again.
    m_timedGrid->setActions(timedGridRoutes().actions());
    if (m_deps.focusPlan) {
        FocusPlanGridLink::Inputs focus;
        focus.plan = m_deps.focusPlan;
        focus.view = m_timedGrid;
        focus.presenter = m_presenter;
        focus.clock = m_deps.clock;
        focus.defaults = m_deps.defaults;
        focus.makeForm = m_deps.makeFocusPlanForm;
        // The link asks for candidates when it needs them, so it works on the current data. Before
        // the first setRenderData there is no data and the list is empty.
        focus.candidates = [this] {
            return m_data ? FocusScheduling::candidates(m_data->events, m_pageContent.accountEmails)
                          : std::vector<FocusTimeCandidate>{};
        };
        focus.visibleCalendarIDs = [this] {
            return FocusScheduling::visibleCalendarIDs(m_pageContent.calendars);
        };
        focus.rebuild = [this] { rebuild(); };
        focus.selection = &m_host;
        m_focusLink = new FocusPlanGridLink(std::move(focus), this);
    }
    AllDayBandRoutes::Environment bandEnv;
    bandEnv.clock = m_deps.clock;
    bandEnv.defaults = m_deps.defaults;
    bandEnv.notifications = m_deps.center;
    bandEnv.handler = m_deps.actions;
    bandEnv.modelContext = m_deps.modelContext;
    bandEnv.taskActions = m_deps.taskActions;
    bandEnv.clipboard = m_deps.clipboard;
    bandEnv.accountDisplayName = m_deps.accountDisplayName;
    m_bandRoutes = new AllDayBandRoutes(std::move(bandEnv), m_locationRow, m_allDayRow, this);
    connect(m_timedGrid, &WeekTimedGridView::focusRequested, this, [this](const QString& eventID) {
        // The signal carries the ID the grid was given. If another event has been requested
        // meanwhile, or the request is gone, the IDs differ and nothing is opened.
        if (m_host.requestedFocusID() != eventID) return;
        m_host.openRequestedEvent(eventID, m_deps.resolveEvent ? m_deps.resolveEvent(eventID) : nullptr,
                                  m_deps.actions);
    });
    connect(&m_host, &DayWeekPageHost::requestedFocusChanged, this, [this] {
        scrollToRequestedFocus();
        rebuild();
    });

    // The Latin-1 buffer is a temporary that lives until the end of this statement. That is long
    // enough, because observe copies the name into a QString before it returns.
    observe(AppCommandNames::deselectCalendarEvent.toLatin1().constData(), [this](const Notification& note) {
        m_host.setSelection(note.userInfo.value(AppCommandNames::objectKey));
    });
    observe(AppCommandNames::focusEventInCalendar.toLatin1().constData(),
            [this](const Notification& note) { m_host.handleFocusRequest(note.userInfo); });
    observe(TaskChipOpening::kEditSelectedEventNotification,
            [this](const Notification&) { timedGridRoutes().editPresentedTask(); });
    // The commands get callbacks instead of values, so a menu command acts on the event selected
    // and the time shown by the clock when it runs. The tokens join the page's own in m_observers.
    SelectedEventCommands commands;
    commands.selectedEvent = [this] { return selectedLiveEvent(); };
    commands.pasteTarget = [this] { return m_host.pasteTarget(m_selectedDate, m_selectedDate, now()); };
    commands.clearSelection = [this] { m_host.setSelectedEventID(std::nullopt); };
    commands.actions = m_deps.actions;
    commands.clipboard = m_deps.clipboard;
    for (NotificationCenter::Token& token : commands.observe(*m_deps.center))
        m_observers.push_back(std::move(token));
    connect(m_deps.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(AdditionalTimeZones::storageKey) ||
            key == QLatin1String(AdditionalTimeZones::legacyKey))
            refreshTimeZoneTables();
        else if (key == QLatin1String(DayWeekPageHost::kHourHeightKey) ||
                 key == QLatin1String(DayWeekPageHost::kWorkingLocationRowKey) ||
                 key == QLatin1String(kShowWeekNumbersKey) ||
                 key == QLatin1String(TravelTimePreferences::showsBlocksDefaultsKey))
            rebuild();
        else if (key == QLatin1String(DayWeekPageHost::kVisibleHoursKey)) {
            // Rebuilding first gives the grid its new height; scrollToHour then works with the new
            // hour height and scroll range. In the other order the target would be computed for
            // the old grid.
            rebuild();
            if (const std::optional<int> hour = m_host.currentHourToReveal({m_selectedDate}, now()))
                scrollToHour(*hour);
        }
    });
    // Run once the parts it may touch exist. With no style set yet, the rebuild it can cause stops
    // after filling the day's caches.
    refreshTimeZoneTables();
    observe(TaskChipCompletion::kTasksDidChangeNotification,
            [this](const Notification&) { refreshTaskChips(); });
    observe(kCalendarDidMutate, [this](const Notification&) { refreshTaskChips(); });
}

DayView::~DayView() = default;

// Callers pass lambdas that capture a raw this. The QPointer is tested before such a handler runs,
// so a notification delivered after the view is destroyed does not reach it.
void DayView::observe(const char* name, std::function<void(const Notification&)> handler) {
    QPointer<DayView> self(this);
    m_observers.push_back(m_deps.center->addObserver(
        QString::fromLatin1(name), [self, handler = std::move(handler)](const Notification& note) {
            if (self) handler(note);
        }));
}

// Compares the exact instant, not the day: 09:00 and 10:00 of one day count as a change. The new
// date is stored before the other steps because the zone tables, the chip range and the day's
// caches are derived from it. The signal comes last, so a listener that reads the page finds the
// new day in place.
void DayView::setSelectedDate(Date date) {
    if (date == m_selectedDate) return;
    m_selectedDate = date;
    refreshTimeZoneTables();
    if (m_host.scrollsToTopOnDateChange()) m_scrollArea->verticalScrollBar()->setValue(0);
    refreshTaskChips();
    rebuild();
    Q_EMIT selectedDateChanged(date);
}

void DayView::setRenderData(std::shared_ptr<const CalendarRenderData> data) {
    m_data = std::move(data);
    // A read of another range can carry as many events at the same revision
    // as the one before: the copies are made again when the selected day's
    // entry differs from them, not only when the refresh key changes.
    if (m_cacheKey && m_cachedDay && !cachedDayMatches()) m_cacheKey.reset();
    publishMenuContent();
    // The plan draws its candidates from m_data, so it is refreshed after the data is stored and
    // before rebuild, which lays the plan over the timed grid.
    if (m_focusLink) m_focusLink->refreshPlan();
    rebuild();
    scrollToRequestedFocus();
}

void DayView::setContent(DayWeekPageContent content) {
    // The focus blocks the chips load with are those of the accounts.
    const bool accountsChanged = content.accountEmails != m_pageContent.accountEmails;
    // The comparison above needs the old addresses, while a reload takes the new ones from
    // m_pageContent, so the assignment stands between them.
    m_pageContent = std::move(content);
    // The plain loader receives just a date range, so an account change alone gives it nothing new
    // to load.
    if (accountsChanged && m_deps.loadTaskChipsAndMerge) refreshTaskChips();
    refreshCalendarLooks();
    publishMenuContent();
    rebuild();
}

// The menu needs both the events and the calendars, which arrive through different setters, so
// both setters call this. Without render data an empty event list is published along with the
// calendars.
void DayView::publishMenuContent() {
    std::vector<SelectableEvent> events;
    if (m_data) {
        events.reserve(m_data->events.size());
        for (const CalendarRenderEvent& event : m_data->events)
            events.push_back({event.id, event.calendarID, event.canCopy, event.canCut});
    }
    m_menuPublisher->setContent(m_pageContent.revision, std::move(events), m_pageContent.calendars);
}

void DayView::refreshCalendarLooks() {
    // The looks are derived again on each call, so a new colour shows at the next rebuild even if
    // the IDs stay the same. The list of IDs is compared in order: going from a, b to b, a drops
    // the cache key, while a changed colour for a does not. Null calendars are left out of the
    // list.
    m_calendarLooks = WeekSceneInputs::calendarLooks(m_pageContent.calendars);
    QStringList ids;
    for (const auto& calendar : m_pageContent.calendars)
        if (calendar) ids.append(calendar->googleID());
    if (ids == m_cachedCalendarIDs) return;
    m_cachedCalendarIDs = ids;
    m_cacheKey.reset();  // the day's copies follow the calendars
}

// The revision comes from the page content and the count from the render data, so either setter
// can change the key. Without data the count is 0, and an unset travel preference counts as shown,
// matching the key's default.
CalendarEventCacheRefreshKey DayView::refreshKey() const {
    return {m_data ? static_cast<qint64>(m_data->events.size()) : 0, m_pageContent.revision,
            m_deps.defaults->boolean(QString::fromLatin1(TravelTimePreferences::showsBlocksDefaultsKey))
                .value_or(true)};
}

void DayView::refreshDayCaches() {
    const Date day = m_deps.calendar.startOfDay(m_selectedDate);
    const CalendarRenderData::Day* entry = selectedDayEntry();
    const auto interval =
        CalendarPerformanceProbe::begin(QStringLiteral("day.prepare"), QStringLiteral("calendar"), true);
    m_cachedBlockedIDs = m_data ? m_data->blockedIDs : QSet<QString>();
    // Emptied before copying, so that a day without an entry ends up blank instead of keeping the
    // items of the day shown before.
    m_dayCache = CalendarRenderData::Day();
    if (entry) {
        m_dayCache.columns = entry->columns;
        m_dayCache.labels = entry->labels;
        m_dayCache.allDay = entry->allDay;
        m_dayCache.locations = entry->locations;
        m_dayCache.outOfOffice = entry->outOfOffice;
    }
    CalendarPerformanceProbe::end(interval, m_data ? static_cast<qint64>(m_data->events.size()) : 0);
    // Key and day are recorded even when there was no entry. An empty day is therefore cached like
    // a full one and is not prepared again at each rebuild.
    m_cacheKey = refreshKey();
    m_cachedDay = day;
}

// Entries are keyed by the start of the day, so a selected date of 14:30 is looked up as that
// day's first instant. The pointer leads into m_data and must not be kept across setRenderData;
// null means no data or no entry.
const CalendarRenderData::Day* DayView::selectedDayEntry() const {
    if (!m_data) return nullptr;
    const auto found = m_data->days.find(m_deps.calendar.startOfDay(m_selectedDate));
    return found == m_data->days.end() ? nullptr : &found->second;
}

// Compares contents, treating a missing entry as an empty one, so a blank cache matches a day the
// data does not mention. The blocked IDs are compared as well because they were copied along with
// the entry.
bool DayView::cachedDayMatches() const {
    const CalendarRenderData::Day* entry = selectedDayEntry();
    const CalendarRenderData::Day empty;
    const CalendarRenderData::Day& day = entry ? *entry : empty;
    return day.columns == m_dayCache.columns && day.labels == m_dayCache.labels &&
           day.allDay == m_dayCache.allDay && day.locations == m_dayCache.locations &&
           day.outOfOffice == m_dayCache.outOfOffice &&
           (m_data ? m_data->blockedIDs : QSet<QString>()) == m_cachedBlockedIDs;
}

void DayView::updateDayCaches() {
    // An emptied m_cacheKey compares unequal to every real key, so resetting it is enough to force
    // a refresh here. The day is tested separately because the key holds no date.
    if (m_cacheKey != refreshKey() || m_cachedDay != m_deps.calendar.startOfDay(m_selectedDate))
        refreshDayCaches();
}

// Looks for the requested event among the day's timed items and scrolls once when it is found. If
// e1 is requested before its data is there, nothing is found and nothing moves; when the data
// brings e1, the page scrolls and remembers it. Later data with e1 still requested leaves the
// scroll position alone. A call that finds no event clears the memory, so e1 can be revealed
// again.
void DayView::scrollToRequestedFocus() {
    updateDayCaches();
    std::optional<QString> foundID;
    std::optional<Date> foundStart;
    if (const auto& id = m_host.requestedFocusID()) {
        for (const auto& item : m_dayCache.columns)
            if (item.item.id == *id) {
                foundID = item.item.id;
                foundStart = item.item.startDate;
                break;
            }
    }
    // Scrolls when the requested event's identity changes: on the request,
    // or when data holding a pending request's event arrives.
    if (foundID == m_revealedFocusID) return;
    // Stored before scrolling, because moving the scroll bar can lead back into this class through
    // valueChanged.
    m_revealedFocusID = foundID;
    if (foundStart) scrollToHour(m_host.revealHour(*foundStart, m_selectedDate));
}

void DayView::setGridStyle(std::shared_ptr<const GridStyle> style) {
    m_style = std::move(style);
    if (m_style)
        m_presenter->setContext(
            GridPopoverPresenter::Context{m_deps.actions, m_deps.modelContext, m_style->inputs().theme});
    rebuild();
}

void DayView::refreshTimeZoneTables() {
    const TimeZone local = TimeZone::current();
    const AdditionalTimeZones zones(
        m_deps.defaults->string(QString::fromLatin1(AdditionalTimeZones::storageKey)).value_or(QString()),
        m_deps.defaults->string(QString::fromLatin1(AdditionalTimeZones::legacyKey)).value_or(QString()),
        local);
    QList<QList<std::optional<QString>>> labels;
    QList<GridHeaderBuilder::GutterZone> heads;
    std::optional<QString> localAbbreviation;
    QList<TimeZoneOffsetTable> tables;
    // Labels, heads and tables get one entry per zone in the same order, so an index means the
    // same zone in the three lists. The table reference is used within its own pass, as the next
    // emplaceBack may move the elements.
    for (const QString& id : zones.ids()) {
        const TimeZoneOffsetTable& table = tables.emplaceBack(m_selectedDate, local, id);
        labels.append(
            QList<std::optional<QString>>(table.secondaryLabels().begin(), table.secondaryLabels().end()));
        heads.append(DayWeekPageHost::gutterZone(table));
        // The first zone's table supplies the local abbreviation. With no additional zones it
        // stays empty.
        if (!localAbbreviation) localAbbreviation = table.primaryAbbreviation();
    }
    // A new date often gives the same offsets and so the same texts. Comparing them saves a
    // rebuild when, for example, the page moves one day and no clock changes.
    if (labels == m_zoneLabels && heads == m_gutterZones && localAbbreviation == m_localZoneAbbreviation)
        return;
    m_zoneLabels = std::move(labels);
    m_zoneTables = std::move(tables);
    m_gutterZones = std::move(heads);
    m_localZoneAbbreviation = std::move(localAbbreviation);
    rebuild();
}

Date DayView::now() const {
    return m_deps.clock->now();
}

std::shared_ptr<Event> DayView::selectedLiveEvent() const {
    const std::optional<QString>& id = m_host.selectedEventID();
    if (!id || !m_deps.resolveEvent) return nullptr;
    return m_deps.resolveEvent(*id);
}

void DayView::handleDaySwipe(const ScrollWheelDelta& delta) {
    // Most deltas complete no step and end here; the model holds the gathered distance between
    // calls.
    if (const std::optional<int> step = m_model.handleDaySwipe(delta)) stepDay(*step);
}

void DayView::stepDay(int step) {
    const std::optional<Date> target = m_model.steppedDate(m_selectedDate, step);
    if (!target) return;
    // The content is put at the slide's starting offset before the new day is filled in, so the
    // new day comes in from the side instead of appearing at rest and then jumping. When no date
    // can be formed, the return above leaves page and position untouched.
    slidePage(step > 0);
    setSelectedDate(*target);
}

void DayView::handleMagnification(double magnification) {
    m_host.handleMagnification(magnification);
}

void DayView::slidePage(bool forward) {
    m_slide->stop();
    // With the desktop's reduce motion on, the new day simply shows.
    if (ReduceMotionSetting::desktop().isReduceMotionOn()) {
        // The stop above may have caught an earlier slide halfway, for instance with the content
        // 10 pixels to the right, so the offset is cleared and applied by hand.
        m_slideOffset = 0.0;
        layoutContent();
        return;
    }
    m_slide->setStartValue(forward ? kSlideDistance : -kSlideDistance);
    // Going forward starts at +kSlideDistance and eases to 0, going back starts at the negative
    // distance. The offset is applied here as well, so the content stands at the start without
    // waiting for the animation's first value.
    m_slideOffset = forward ? kSlideDistance : -kSlideDistance;
    layoutContent();
    m_slide->start();
}

void DayView::scrollToHour(int hour) {
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    // The bar takes whole pixels, hence the rounding, and QScrollBar limits the value to its
    // range. A changed value runs updateVisibleBand through the connection made in the
    // constructor.
    bar->setValue(static_cast<int>(std::lround(DayWeekPageHost::anchoredScrollValue(
        hour, DayWeekPageHost::kRevealAnchorY, m_host.effectiveHourHeight(),
        m_scrollArea->viewport()->height(), bar->maximum()))));
}

void DayView::refreshTaskChips() {
    // Each reload takes a new generation, and an answer carries the one it was started with. If
    // Monday's load is still running when Tuesday's begins, Monday's late answer has an old number
    // and cannot replace Tuesday's chips.
    const quint64 generation = m_host.beginTaskChipReload();
    const auto [from, to] = m_model.chipRange(m_selectedDate);
    QPointer<DayView> self(this);
    // The merging loader goes first and returns, so a page that has both loaders starts one load,
    // not two.
    if (m_deps.loadTaskChipsAndMerge) {
        orvu::TaskChipLoader::Request request{
            from, to, QSet<QString>(m_pageContent.accountEmails.begin(), m_pageContent.accountEmails.end()),
            m_deps.calendar, now()};
        m_deps.loadTaskChipsAndMerge(std::move(request), [self, generation](TaskChipLoad load) {
            if (!self) return;
            TaskChipsByDay chips;
            for (const auto& [day, shown] : load.chipsByDay) {
                QList<TaskCalendarChip>& into = chips[day];
                for (const TaskChip& chip : shown) into.append(chip.calendarChip());
            }
            if (generation != self->m_host.taskChipsGeneration()) return;  // a later load counts
            // New chips rebuild the page (with the new merge); a new merge alone too.
            const bool mergeOnly = load.merge != self->m_focusTasks && chips == self->m_host.taskChipsByDay();
            // The merge is stored before the chips are applied, since taskChipsChanged runs
            // rebuild, which reads m_focusTasks. The test for a merge-only change has to come
            // earlier still: it needs the old merge and the chips, and both are overwritten or
            // moved from in these two lines.
            self->m_focusTasks = std::move(load.merge);
            self->m_host.applyTaskChipLoad(generation, std::move(chips));
            if (mergeOnly) self->rebuild();
        });
        return;
    }
    if (!m_deps.loadTaskChips) return;
    // The generation goes along with the chips, and the host receives both together.
    m_deps.loadTaskChips(from, to, [self, generation](TaskChipsByDay chips) {
        if (self) self->m_host.applyTaskChipLoad(generation, std::move(chips));
    });
}

// The shared end of moving, resizing and dropping a chip. An empty change means there is nothing
// to write, and without task actions or a model context the call does nothing. After a write the
// chips are loaded again instead of being edited in place.
void DayView::applyChipChange(const TaskCalendarChip& chip,
                              const std::optional<DayWeekPageHost::ChipChange>& change) {
    if (!change || !m_deps.taskActions || !m_deps.modelContext) return;
    DayWeekPageHost::applyTaskChipChange(*m_deps.taskActions, chip, *change, *m_deps.modelContext,
                                         m_deps.undoManager, m_deps.calendar);
    refreshTaskChips();
}

TimedGridActionRoutes DayView::timedGridRoutes() {
    TimedGridActionRoutes routes;
    routes.view = m_timedGrid;
    routes.handler = m_deps.actions;
    routes.recordAction = m_deps.recordAction;
    // A repeat drawn from its series' rule is not stored: a double click,
    // move or resize of it is refused in words.
    routes.resolveEvent = [resolve = m_deps.resolveEvent, context = m_deps.modelContext,
                           center = m_deps.center](const QString& eventID) -> std::shared_ptr<Event> {
        if (LocalRepeatRefusal::refuse(eventID, context, center) || !resolve) return nullptr;
        return resolve(eventID);
    };
    // The clicked day is the page's selected date already.
    routes.selectSlot = [this](Date day, int hour) { m_host.selectEmptySlot(day, hour); };
    routes.offerNewEventSlot = [this](Date day, int hour) {
        m_host.offerNewEventSlot(day, hour, m_host.effectiveHourHeight(), m_deps.clock);
    };
    // A slot counts as selected when both its day and its hour are set; one without the other is
    // reported as none.
    routes.selectedSlot = [this]() -> std::optional<WeekGridLogic::SelectedSlot> {
        if (!m_host.selectedSlotDay() || !m_host.selectedSlotHour()) return std::nullopt;
        return WeekGridLogic::SelectedSlot{*m_host.selectedSlotDay(), *m_host.selectedSlotHour()};
    };
    // Searches the chips of every loaded day and returns a copy of the first match. The routes
    // below capture this lambda by value, because it is local and would be gone when they run. A
    // task that has since left the loaded chips gives none, and moving or resizing it then does
    // nothing.
    auto chip = [this](const QString& taskID) -> std::optional<TaskCalendarChip> {
        for (const auto& [day, chips] : m_host.taskChipsByDay())
            for (const TaskCalendarChip& chip : chips)
                if (chip.id == taskID) return chip;
        return std::nullopt;
    };
    routes.moveTask = [this, chip](const QString& taskID, Date start, std::optional<Date> day) {
        if (const auto found = chip(taskID)) moveTaskChip(*found, start, day);
    };
    routes.resizeTask = [this, chip](const QString& taskID, Date start, qint64 minutes) {
        if (const auto found = chip(taskID)) resizeTaskChip(*found, start, minutes);
    };
    routes.dropTask = [this](const QString& taskID, Date start) { return dropTask(taskID, start); };
    // Runs when a menu is wanted, so the menu lists the calendars the page has at that moment,
    // with null entries skipped.
    routes.menuFactory = [this] {
        GridMenuFactory factory{m_deps.actions,   m_deps.modelContext, AppTheme::fallback(),     {}, {},
                                m_deps.clipboard, m_deps.defaults,     m_deps.accountDisplayName};
        for (const std::shared_ptr<Calendar>& calendar : m_pageContent.calendars)
            if (calendar) factory.calendars.append(calendar);
        return factory;
    };
    routes.taskChip = [chip](const QString& taskID) -> std::optional<TaskChip> {
        if (const auto found = chip(taskID)) return TaskChip::from(*found);
        return std::nullopt;
    };
    routes.focusTask = [this](const QString& eventID) {
        return TimedGridFocusTasks::item(m_focusTasks, eventID);
    };
    routes.taskActions = m_deps.taskActions;
    routes.modelContext = m_deps.modelContext;
    routes.clock = m_deps.clock;
    routes.defaults = m_deps.defaults;
    routes.notifications = m_deps.center;
    routes.presenter = [this] { return m_presenter; };
    routes.select = [this](const QString& key) {
        // The slot is cleared before the event is selected, so a click on an event does not leave
        // an empty slot marked beside it.
        m_host.setSelectedSlot(std::nullopt, std::nullopt);
        m_host.setSelectedEventID(key);
    };
    routes.openTaskEditor = m_deps.openTaskEditor;
    routes.focusPlan = m_deps.focusPlan;
    return routes;
}

void DayView::moveTaskChip(const TaskCalendarChip& chip, Date newStart, std::optional<Date> day) {
    applyChipChange(chip, DayWeekPageHost::moveTaskChip(chip, newStart, day));
}

void DayView::resizeTaskChip(const TaskCalendarChip& chip, Date start, qint64 minutes) {
    applyChipChange(chip, DayWeekPageHost::resizeTaskChip(chip, start, minutes));
}

// Accepts tasks that are all-day chips of the selected day and gives them a time. False means the
// ID is not among those chips; true means it was found, also when the host returns no change for
// it. The length of the new block comes from the task preferences.
bool DayView::dropTask(const QString& taskID, Date dropTime) {
    const QList<TaskCalendarChip> chips = m_host.allDayTaskChips(m_selectedDate);
    const auto found = std::find_if(chips.begin(), chips.end(),
                                    [&](const TaskCalendarChip& chip) { return chip.id == taskID; });
    if (found == chips.end()) return false;
    applyChipChange(*found, m_host.dropTask(*found, m_selectedDate, dropTime,
                                            TaskDisplayPreferences::blockMinutes(*m_deps.defaults)));
    return true;
}

// Starts no reload itself; the page loads its chips again when the tasks-changed notification
// arrives.
void DayView::toggleTaskChip(const TaskCalendarChip& chip) {
    if (m_deps.taskActions && m_deps.modelContext)
        m_deps.taskActions->toggleTaskChipCompletion(TaskChip::from(chip), *m_deps.modelContext);
}

void DayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The content gets its new width first, because rebuild lays out the header and the grid from
    // m_content->width().
    layoutContent();
    rebuild();
}

void DayView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layoutContent();
    rebuild();
    // The current hour is revealed on the first show alone. Hiding the page and showing it again
    // keeps the position the user scrolled to.
    if (!m_revealedOnShow) {
        m_revealedOnShow = true;
        refreshTaskChips();
        if (const std::optional<int> hour = m_host.currentHourToReveal({m_selectedDate}, now()))
            scrollToHour(*hour);
    }
}

bool DayView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == m_band) {
            // The last pixel line of the band: at a height of 80 the rule sits at y 79. It is
            // raised because the rows share the same parent and could cover it.
            m_bandRule->setGeometry(0, m_band->height() - 1, m_band->width(), 1);
            m_bandRule->raise();
            m_host.setPinnedHeaderHeight(m_band->height());
        } else if (watched == m_scrollArea->viewport()) {
            // Band and viewport share one column, so the sum stays steady when the band grows: 80
            // and 600 become 100 and 580, still 680. The band's own share is reported separately
            // as the pinned header height.
            m_host.setTimelineViewportHeight(m_scrollArea->viewport()->height() + m_band->height());
            updateVisibleBand();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DayView::layoutContent() {
    // The content is placed by hand instead of by a layout on this widget, since a layout would
    // pull it back to x 0 during a slide. Its size stays that of the page; just the x position
    // follows the offset.
    m_content->setGeometry(static_cast<int>(std::lround(m_slideOffset)), 0, width(), height());
}

// Tells the host which vertical stretch of the grid is in view. When the host reports a changed
// range, rebuild runs and picks the timed items for the new stretch, so scrolling can bring in
// items that were left out before.
void DayView::updateVisibleBand() {
    const bool liveResize = false;
    m_host.applyVisibleTimedYRange(DayWeekPageHost::computeVisibleTimedYRange(
        m_scrollArea->verticalScrollBar()->value(), m_scrollArea->viewport()->height(),
        m_host.effectiveHourHeight(), liveResize));
}

void DayView::rebuild() {
    // Comes before the style test, so the caches are current even while nothing can be drawn. It
    // also guarantees that m_cachedDay holds a value, which is dereferenced further down.
    updateDayCaches();
    if (!m_style) return;
    // Before the first layout the content can have no width; 1 keeps the scene calculations above
    // zero.
    const double width = std::max(1, m_content->width());
    const double hourHeight = m_host.effectiveHourHeight();
    const double gutter = DayWeekPageHost::gutterWidth(TimeZoneGutterHeader::gutterWidth(),
                                                       static_cast<int>(m_zoneLabels.size()));
    const bool isToday = m_model.showsNowIndicator(m_selectedDate, now());
    const std::shared_ptr<const GridStyle> style = m_style;
    const GregorianCalendar calendar = m_deps.calendar;
    const bool showsWeekNumbers =
        m_deps.defaults->boolean(QString::fromLatin1(kShowWeekNumbersKey)).value_or(true);

    // The builder captures its values by copy, so it does not depend on the locals of this call.
    // The scene's height is read after configure, since it belongs to the scene made from these
    // inputs.
    m_header->configure(
        style, DayHeaderInputs{m_selectedDate, isToday, showsWeekNumbers},
        [date = m_selectedDate, isToday, showsWeekNumbers, calendar](const GridStyle& s, double w) {
            return GridHeaderBuilder::dayHeader(date, isToday, showsWeekNumbers, w, s, calendar);
        },
        {});
    m_header->setPreferredHeight(static_cast<int>(std::ceil(m_header->scene().size.height())));

    GridHeaderBuilder::GutterInputs gutterHead;
    gutterHead.zones = m_gutterZones;
    gutterHead.localAbbreviation = m_localZoneAbbreviation;
    if (showsWeekNumbers)
        gutterHead.weekLabel =
            tr("W%1").arg(calendar.component(CalendarComponent::WeekOfYear, m_selectedDate));
    gutterHead.width = gutter;
    // One device pixel in logical units: 0.5 at a display scale of 2. Scales below 1 count as 1,
    // which also rules out a division by zero.
    const double hairline = 1.0 / std::max(1.0, style->inputs().displayScale);
    // The row keeps its hairlines; the zone gutter's head, laid over it, draws the cell.
    m_gutterRow->configure(
        style, GutterRowInputs{gutterHead, hairline},
        [gutterHead, hairline](const GridStyle& s, double w) {
            GridScene row = GridHeaderBuilder::gutterRow(gutterHead, w, kGutterRowPadding, hairline, s);
            // Elements whose ID starts with gutter- stay. The others would be drawn a second time
            // underneath the zone header that lies over the cell.
            row.elements.removeIf(
                [](const GridElement& element) { return !element.id.startsWith(QLatin1String("gutter-")); });
            return row;
        },
        {});
    const double rowHeight = m_gutterRow->scene().size.height();
    m_gutterRow->setPreferredHeight(static_cast<int>(std::ceil(rowHeight)));
    m_gutterHeader->setEnvironment({m_deps.defaults, m_deps.clock, style->inputs().theme});
    // The rectangle is worked out from the left and mirrored for right-to-left: with a row 800
    // wide and a gutter of 60, x becomes 740. The height is rounded down after taking off the
    // hairline, so a row of 30 with a hairline of 0.5 gives 29 and the line below stays uncovered.
    m_gutterHeader->setGeometry(
        QStyle::visualRect(layoutDirection(), m_gutterRow->rect(),
                           QRect(0, 0, static_cast<int>(std::ceil(gutter)),
                                 std::max(0, static_cast<int>(std::floor(rowHeight - hairline))))));
    m_gutterHeader->configure(style, m_zoneTables,
                              calendar.component(CalendarComponent::WeekOfYear, m_selectedDate));

    m_dateControls->setTheme(style->inputs().theme);

    QPalette canvas = palette();
    canvas.setColor(QPalette::Window, style->colors().canvas.qt);
    setPalette(canvas);
    setAutoFillBackground(true);
    m_band->setPalette(canvas);
    QPalette rule = palette();
    rule.setColor(QPalette::Window, style->colors().separator.qt);
    // Child widgets inherit the page's palette, so without one of its own the rule would be filled
    // with the canvas colour and vanish.
    m_bandRule->setPalette(rule);

    // The day's inputs: the cached entry with only the timed items the
    // visible band needs, and the loaded chips.
    const Date day = *m_cachedDay;
    CalendarRenderData::Day shown;
    shown.labels = m_dayCache.labels;
    shown.allDay = m_dayCache.allDay;
    shown.locations = m_dayCache.locations;
    shown.outOfOffice = m_dayCache.outOfOffice;
    // Items outside the visible band are not passed on, which keeps the scene small on a full day.
    // Labels, all-day items, locations and out-of-office entries are taken whole.
    for (const auto& item : m_dayCache.columns)
        if (m_host.isTimedItemDrawn(item.item.id, item.item.startDate, item.item.endDate, day))
            shown.columns.push_back(item);
    WeekSceneInputs::RenderSource source;
    source.days = {day};
    // Points at a local, as the band's inputs do further down. These pointers hold until rebuild
    // returns, so a receiver must not keep them for later.
    source.entries = {&shown};
    source.calendars = m_calendarLooks;
    // A reference into source, filled in the loop below and shared with the band, so that the grid
    // and the all-day row work from the same chips.
    QList<TaskChip>& chips = source.taskChips[day];
    for (const TaskCalendarChip& chip : m_host.taskChips(day)) chips.append(TaskChip::from(chip));
    source.accountEmails = m_pageContent.accountEmails;
    source.now = now();
    source.selectedDate = m_selectedDate;
    source.month = m_selectedDate;
    source.taskTint = style->inputs().theme.palette.accent;
    if (m_deps.defaults)
        source.taskListTint = [defaults = m_deps.defaults](const QString& list) {
            return TaskListTint::brand(list, *defaults);
        };
    source.fallbackColor = kFallbackCalendarColor;
    const WeekSceneInputs inputs = WeekSceneInputs::build(source, calendar);

    AllDayBandRoutes::Inputs band;
    band.addDay(day, &shown, &chips);
    band.calendars = m_pageContent.calendars;
    band.accountEmails = m_pageContent.accountEmails;
    band.timeColumnWidth = gutter;
    band.theme = style->inputs().theme;
    band.style = style;
    band.showsLocationRow =
        m_host.showsWorkingLocationRow(!m_dayCache.locations.empty(), m_pageContent.hasWorkspaceAccount);
    band.calendar = calendar;
    band.focusTasks = m_focusTasks.itemsByEventID;
    m_bandRoutes->update(std::move(band));

    // These are the basic inputs for the grid. Zone labels, selection, slots and focus-task marks
    // are added on top, and this has to happen before the inputs are moved into data.
    GridTimedInputs timed = inputs.timed(width, gutter, hourHeight);
    timed.zoneLabels = m_zoneLabels;
    timed.showsNowIndicator = isToday;
    timed.selectedEventID = m_host.selectedEventID();
    timed.selectedSlot = m_host.selectedSlot();
    timed.newEventSlot = m_host.newEventSlot();
    TimedGridFocusTasks::mark(timed, m_focusTasks, m_deps.defaults.get());
    WeekTimedGridData data;
    data.inputs = std::move(timed);
    // Passed on with each rebuild while a request is pending. The grid's focusRequested signal
    // comes back to the constructor's handler, which checks the ID again before opening the event.
    data.pendingFocusEventID = m_host.requestedFocusID();
    FocusPlanGridLink::apply(data, m_deps.focusPlan.get(), calendar);
    // The style goes in before the data, and its result is kept so that refresh, called last,
    // learns whether the style changed as well.
    const bool timedStyle = m_timedGrid->setStyle(style);
    m_timedGrid->setData(std::move(data));
    // Rounded up so the last hour is not cut: at 47.3 pixels an hour the day needs 1135.2 and gets
    // 1136. This height also sets how far the page can scroll.
    m_timedGrid->setFixedHeight(static_cast<int>(std::ceil(24 * hourHeight)));
    m_timedGrid->refresh(timedStyle);
}

}  // namespace orvu
