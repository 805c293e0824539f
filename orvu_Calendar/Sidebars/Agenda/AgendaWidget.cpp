/*
 * Gathers the agenda's inputs from several sources and turns them into one day model for the
 * current layout. The widgets are nested: the calendar snapshot holds the event query, the query
 * holds the height reader, and that holds the notice and the layout. Each source stores its value
 * in a member and calls refresh(), which rebuilds the model and hands it to the layout. Focus
 * links are read separately by readFocusLinks(), so its callers refresh afterwards. Callbacks may
 * already run during construction, which makes the order there matter.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Shared/CalendarSnapshotView.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPomodoroSource.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarHeightReader.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

namespace orvu {

namespace {

// Gives `owner` a layout without margins or spacing; the owner must not have a layout yet.
// placeLayout() relies on the host's layout being this QVBoxLayout.
QVBoxLayout* fill(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

AgendaWidget::AgendaWidget(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("agendaWidget"));
    // Both defaults are filled in before anything else: makeServices() copies them, and
    // hiddenCalendarIDs() and the observers below dereference them.
    if (!m_deps.defaults) m_deps.defaults = UserDefaults::standard();
    if (!m_deps.notifications) m_deps.notifications = &NotificationCenter::defaultCenter();
    // Held in a QPointer, which turns null when the service is destroyed; refresh() then leaves
    // the pomodoro input unset.
    m_pomodoro = m_deps.pomodoro;
    // Must exist before the query is made, because the query's callback calls readFocusLinks(),
    // which reads through it.
    m_reads = std::make_unique<SidebarStoreRead>("AgendaWidget", m_deps.clock, [this] {
        readFocusLinks();
        refresh();
    });
    makeServices();
    // The query below starts from this day, so it is set first.
    m_today = currentCalendar().startOfDay(present());

    CalendarSnapshotView::Environment snapshotEnvironment{m_deps.container, m_deps.modelContext,
                                                          m_deps.notifications};
    m_snapshot = new CalendarSnapshotView(
        snapshotEnvironment,
        [this](const CalendarSnapshotView::Calendars& calendars) {
            m_calendars = calendars;
            refresh();
        },
        this);
    fill(this)->addWidget(m_snapshot);

    EventQueryView::Environment queryEnvironment;
    queryEnvironment.container = m_deps.container;
    queryEnvironment.defaults = m_deps.defaults;
    queryEnvironment.notifications = m_deps.notifications;
    queryEnvironment.accounts = m_deps.accounts;
    queryEnvironment.isApplicationActive = m_deps.isApplicationActive;
    queryEnvironment.calendar = m_deps.calendar;
    queryEnvironment.recorders = m_deps.recorders;
    m_query = new EventQueryView(std::move(queryEnvironment),
                                 QueryWindow::Shape::sidebarAgenda(hiddenCalendarIDs()), m_today,
                                 [this](std::shared_ptr<const CalendarRenderData> data, quint64) {
                                     m_data = std::move(data);
                                     readFocusLinks();
                                     refresh();
                                 });
    m_snapshot->setContentWidget(m_query);

    // Made after the query on purpose of order: while m_host is null, refresh() returns early, so
    // a result that arrives during construction is stored and not laid out.
    m_host = new SidebarHeightReader([this](double height) { heightChanged(height); });
    m_host->setObjectName(QStringLiteral("agendaHost"));
    m_readNotice = new QLabel(readFailedText(), m_host);
    m_readNotice->setObjectName(QStringLiteral("agendaReadNotice"));
    m_readNotice->setTextFormat(Qt::PlainText);
    m_readNotice->setWordWrap(true);
    m_readNotice->hide();
    fill(m_host)->addWidget(m_readNotice);
    m_query->setContentWidget(m_host);

    // Only made here; showEvent() starts it and hideEvent() stops it.
    m_minutes = std::make_unique<WallClockTimer>(m_deps.clock, m_deps.notifications, [this] { refresh(); });
    m_observers.push_back(
        m_deps.notifications->addObserver(QString::fromLatin1(CalendarDayChangeNotifier::kNotification),
                                          [this](const Notification&) { moveToToday(); }));
    // A changed hidden list alters what is queried, so it goes to the query as a new shape. The
    // time format only alters how the same data are shown, so a refresh is enough.
    connect(m_deps.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(kHiddenCalendarsKey))
            m_query->setShape(QueryWindow::Shape::sidebarAgenda(hiddenCalendarIDs()));
        else if (key == QLatin1String(TimeDisplayModes::storageKey))
            refresh();
    });
    if (m_pomodoro) connect(m_pomodoro, &PomodoroService::clockChanged, this, &AgendaWidget::refresh);
}

// The callbacks of all three capture `this`, so they are released before the other members and
// before the base class deletes the child widgets.
AgendaWidget::~AgendaWidget() {
    m_reads.reset();
    m_minutes.reset();
    m_observers.clear();
}

// Makes a new set from m_deps instead of changing the current one: rows that were already built
// keep the set they were given. A caller that changes m_deps later must therefore replace the
// layout too, as setEnvironment() does.
void AgendaWidget::makeServices() {
    auto services = std::make_shared<AgendaServices>();
    services->modelContext = m_deps.modelContext;
    services->defaults = m_deps.defaults;
    services->clock = m_deps.clock;
    services->notifications = m_deps.notifications;
    services->actions = m_deps.actions;
    services->popovers = m_deps.popovers;
    services->eventCard = m_deps.eventCard;
    services->clipboard = m_deps.clipboard;
    services->openLink = m_deps.openLink;
    services->hasMeetingApplication = m_deps.hasMeetingApplication;
    services->scheduleFocus = m_deps.scheduleFocus;
    m_services = std::move(services);
}

void AgendaWidget::setEnvironment(const RightSidebarEnvironment& environment) {
    // Compared before m_deps is overwritten below. A missing model context counts as no change and
    // keeps the present one, while missing actions are adopted as they are.
    const bool servicesChange = environment.actions != m_deps.actions ||
                                (environment.modelContext && environment.modelContext != m_deps.modelContext);
    const bool themeChanges = !(environment.theme == m_deps.theme);
    m_deps.actions = environment.actions;
    if (environment.modelContext) m_deps.modelContext = environment.modelContext;
    m_deps.theme = environment.theme;
    if (servicesChange) makeServices();
    if (servicesChange || themeChanges) {
        // The rows hold the services and the theme: a new layout makes new rows.
        delete m_layout;
        // The delete has cleared m_layout, a QPointer, so refresh() finds no layout and places a
        // new one.
        refresh();
    }
}

double AgendaWidget::rowsMinimumHeight() const {
    return AgendaTexts::mediumThreshold(m_deps.theme.typography.textScale);
}

GregorianCalendar AgendaWidget::currentCalendar() const {
    return m_deps.calendar ? m_deps.calendar() : GregorianCalendar::current();
}

// The exact present, not cut to the minute as in refresh(); it serves to find the start of today.
Date AgendaWidget::present() const {
    return m_deps.demoReferenceDate ? *m_deps.demoReferenceDate : m_deps.clock->now();
}

QSet<QString> AgendaWidget::hiddenCalendarIDs() const {
    QSet<QString> ids;
    const QString stored =
        m_deps.defaults->string(QString::fromLatin1(kHiddenCalendarsKey)).value_or(QString());
    // The ids are stored one to a line. Empty lines are skipped, so "a\n\nb\n" gives a and b, and
    // a missing key hides nothing.
    for (const QString& id : stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) ids.insert(id);
    return ids;
}

QString AgendaWidget::readFailedText() {
    return QCoreApplication::translate("Agenda",
                                       "Focus blocks could not be read just now. Orvu will try again.");
}

// Replaces the marks as a whole and updates the notice, but does not rebuild the model.
void AgendaWidget::readFocusLinks() {
    if (!m_deps.modelContext) {
        m_focusLinks.clear();
        return;
    }
    // Collected in a local table, so a read that fails halfway leaves m_focusLinks untouched.
    QHash<QString, bool> links;
    // A failed read keeps the marks read before.
    if (m_reads->attempt("Focus links", [&] {
            for (const std::shared_ptr<FocusLink>& link : m_deps.modelContext->fetch<FocusLink>()) {
                // An event may have several links, and it counts as linked to a task once one of
                // them names a task. The entry starts as false; links without, with and without a
                // task give false, true, true.
                bool& namesTask = links[link->eventID()];
                namesTask = namesTask || link->taskGoogleID().has_value();
            }
        }))
        m_focusLinks = std::move(links);
    if (!m_readNotice) return;  // the query's first result comes while the widget is being made
    // Styled at each failed read, so the notice takes the theme in force at that time.
    if (m_reads->failed()) {
        m_readNotice->setFont(m_deps.theme.typography.font(12, QFont::Normal));
        QPalette palette = m_readNotice->palette();
        palette.setColor(QPalette::WindowText, m_deps.theme.palette.textSecondary);
        m_readNotice->setPalette(palette);
    }
    m_readNotice->setVisible(m_reads->failed());
}

void AgendaWidget::moveToToday() {
    // Set even when it has not changed: the query and the model follow at once.
    m_today = currentCalendar().startOfDay(present());
    // m_today is already the new day here, so a query result that leads to refresh() is not laid
    // out against the old one.
    m_query->setDate(m_today);
    readFocusLinks();
    refresh();
}

// Keeps each height but refreshes only when the layout's kind changes. At the standard text scale,
// going from 320 to 305 stays large and does nothing, while going on to 290 calls for medium and
// refreshes.
void AgendaWidget::heightChanged(double height) {
    m_height = height;
    if (!m_layout || m_layout->kind() != AgendaTexts::layoutFor(height, m_deps.theme.typography.textScale))
        refresh();
}

AgendaLayoutKind AgendaWidget::layoutKind() const {
    // Before a layout is placed this answers from the last height, which starts at 0 and so gives
    // collapsed.
    return m_layout ? m_layout->kind() : AgendaTexts::layoutFor(m_height, m_deps.theme.typography.textScale);
}

// Replaces the layout with an empty one of `kind`. The caller must have set m_builtTimeMode, which
// the large layout takes, and must call setModel() afterwards.
void AgendaWidget::placeLayout(AgendaLayoutKind kind) {
    delete m_layout;
    const AgendaRowItems rows{m_services, m_deps.theme};
    switch (kind) {
        case AgendaLayoutKind::large:
            m_layout = new AgendaLargeLayout(rows, m_builtTimeMode, m_host);
            break;
        case AgendaLayoutKind::medium:
            m_layout = new AgendaMediumLayout(rows, m_host);
            break;
        case AgendaLayoutKind::collapsed:
            m_layout = new AgendaCollapsedLayout(rows, m_host);
            break;
    }
    // The collapsed line gets no stretch, while the other kinds take the height left under the
    // notice.
    static_cast<QVBoxLayout*>(m_host->layout())
        ->addWidget(m_layout, kind == AgendaLayoutKind::collapsed ? 0 : 1, Qt::AlignTop);
    // A child made under a parent that is already visible starts out hidden.
    m_layout->show();
}

void AgendaWidget::refresh() {
    // The query hands over its first (empty) result while it is being made.
    if (!m_host) return;
    const GregorianCalendar calendar = currentCalendar();
    // Cut to the whole minute, so refreshes within one minute agree: at 10:04:37 the model is
    // built for 10:04:00. The demo date is used as it stands.
    const Date now = m_deps.demoReferenceDate ? *m_deps.demoReferenceDate
                                              : WallClockTimer::startOfMinute(m_deps.clock->now());
    const TimeDisplayMode timeMode =
        TimeDisplayModes::explicitMode(TimeDisplayModes::current(*m_deps.defaults));
    AgendaDayModel::Inputs inputs;
    inputs.data = m_data;
    inputs.calendars = m_calendars;
    inputs.today = m_today;
    inputs.now = now;
    inputs.timeMode = timeMode;
    inputs.accountEmails = m_deps.accounts ? m_deps.accounts() : QStringList();
    if (m_pomodoro) inputs.pomodoro = AgendaPomodoroClock::of(m_pomodoro->clock());
    inputs.focusLinks = m_focusLinks;
    m_model = AgendaDayModel::make(inputs, calendar);
    ++m_refreshCount;

    const AgendaLayoutKind kind = AgendaTexts::layoutFor(m_height, m_deps.theme.typography.textScale);
    // The time column's width follows the clock form: rows of another form are made anew.
    if (!m_layout || m_layout->kind() != kind || timeMode != m_builtTimeMode) {
        // Set before placeLayout(), which reads it.
        m_builtTimeMode = timeMode;
        placeLayout(kind);
    }
    // Runs on each refresh, so a layout that is kept receives just the new values.
    m_layout->setModel(m_model, calendar);
}

// The minute timer rests while the widget is hidden, so the model may be out of date and is
// rebuilt here. A failed read of the focus links is also tried again.
void AgendaWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_minutes->start();
    if (m_reads->failed()) readFocusLinks();
    refresh();
}

void AgendaWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_minutes->stop();
}

}  // namespace orvu
