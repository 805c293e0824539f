/*
 * Builds the page for the model's view mode, hands it the newest query result and replaces it when
 * the mode, the theme, the time zone or the week renderer changes. Data takes one path: setData()
 * stores it, and pushData() gives it to whichever page is shown, together with calendars and
 * accounts taken fresh from the model. Dates run both ways for the day, week and month pages,
 * whose own selections are written back to the model. The pages share one task chip loader and one
 * set of task actions, which the host creates before its first page.
 */
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/CalendarLabWeekCanvas.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/DayWeekPageContent.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"

namespace orvu {

namespace {

// Texts are looked up under the "MainWindow" translation context, so the same context must be used
// when they are extracted.
QString uiText(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

}  // namespace

CalendarContentHost::CalendarContentHost(Environment environment, MainWindowModel& model, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)), m_model(model) {
    setObjectName(QStringLiteral("calendarContent"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // Task chips need both the store and the preferences. Without either the loader stays null,
    // and each use of it has to check for that.
    if (m_env.container && m_env.defaults)
        m_chipLoader = std::make_unique<TaskChipLoader>(m_env.container, m_env.defaults);
    m_taskActions = std::make_shared<TaskChipActions>(TaskChipActions::Dependencies{
        .clock = m_env.clock,
        .notificationCenter = m_env.notifications,
        .defaults = m_env.defaults,
        .taskChanges = m_env.taskChanges,
        .postBlockPrompt =
            [self = QPointer<CalendarContentHost>(this)](
                TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                const std::optional<QString>& excludingEventID, ModelContext& context, Date now) {
                // The task actions are shared with the pages, so this callback may run after the
                // host is gone; it then posts nothing.
                if (!self) return;
                NotificationCenter& center = self->m_env.notifications ? *self->m_env.notifications
                                                                       : NotificationCenter::defaultCenter();
                TaskBlockPrompts::post(kind == TaskChipActions::BlockPromptKind::completed
                                           ? TaskBlockPrompts::Kind::completed
                                           : TaskBlockPrompts::Kind::deleted,
                                       chip.googleID, chip.listGoogleID, chip.title, excludingEventID,
                                       context, now, self->accountEmails(), center);
            },
        // "Open in Google Tasks": only an https page on a Google host.
        .openUrl = openGoogleTasksPage,
        .demoMode = m_env.demoMode});

    connect(&m_model, &MainWindowModel::selectedDateChanged, this, [this] { selectedDateChanged(); });
    // Changed calendars or accounts refresh the shown page in place; it is not rebuilt.
    connect(&m_model, &MainWindowModel::allCalendarsChanged, this, [this] { pushData(); });
    connect(&m_model, &MainWindowModel::editablePrimaryAccountsChanged, this, [this] { pushData(); });
    // Only the standard week is served here. The month page connects itself to the token when it
    // is made, and the other pages do not take it.
    connect(&m_model, &MainWindowModel::todayFlashTokenChanged, this, [this] {
        if (WeekView* week = weekView()) week->setTodayFlashToken(m_model.todayFlashToken());
    });
    if (ResponsivenessRecorder* recorder = m_env.responsivenessRecorder)
        connect(recorder, &ResponsivenessRecorder::rendererChanged, this, [this] {
            // The renderer matters to week mode alone. In another mode nothing happens now, and
            // the next switch to the week reads the choice in showPage().
            if (m_shownMode == CalendarViewMode::week) showPage();
        });
    NotificationCenter& center =
        m_env.notifications ? *m_env.notifications : NotificationCenter::defaultCenter();
    m_zoneObserver = center.addObserver(
        QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange),
        [self = QPointer<CalendarContentHost>(this)](const Notification&) {
            if (self) self->timeZoneChanged();
        },
        thread());
    // Before any page's own observers: a page reloading its chips after a
    // change finds nothing of what was read before it.
    if (m_chipLoader)
        for (const QString& name : {QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
                                    QStringLiteral("app.quillet.orvu.calendarDidMutate")})
            m_changeObservers.push_back(center.addObserver(
                name,
                [self = QPointer<CalendarContentHost>(this)](const Notification&) {
                    if (self && self->m_chipLoader) self->m_chipLoader->forget();
                },
                thread()));
    // Comes last because making a page uses the chip loader and the task actions, and because the
    // page's own observers must register after those above.
    showPage();
}

// Pages copy the calendar when they are made, so the zone is set first and the page rebuilt after
// it. A notification that leaves the zone as it was costs no rebuild.
void CalendarContentHost::timeZoneChanged() {
    const TimeZone zone = TimeZone::current();
    if (m_env.calendar.timeZone() == zone) return;
    m_env.calendar.setTimeZone(zone);
    showPage();
}

CalendarContentHost::~CalendarContentHost() = default;

QString CalendarContentHost::monthPlaceholderText() {
    return uiText("The month view is not part of this build yet. Switch to Day or Week to see your events.");
}

// Null whenever another kind of page is shown. The same goes for the two getters below, so
// weekView() is null in week mode while the experimental week is up.
DayView* CalendarContentHost::dayView() const {
    return qobject_cast<DayView*>(m_page.data());
}

WeekView* CalendarContentHost::weekView() const {
    return qobject_cast<WeekView*>(m_page.data());
}

CalendarLabAppKitWeek* CalendarContentHost::labWeek() const {
    return qobject_cast<CalendarLabAppKitWeek*>(m_page.data());
}

void CalendarContentHost::setData(std::shared_ptr<const CalendarRenderData> data, quint64 revision) {
    // Stored before the mode is compared, so nothing is lost. When the model turns from week to
    // month, the month's data may arrive while the week page is still up; it is kept here, and
    // showPage() hands it to the month page.
    m_data = std::move(data);
    m_revision = revision;
    // Read for a mode whose page is not shown yet: it starts from them.
    if (m_model.viewMode() != m_shownMode) return;
    pushData();
}

void CalendarContentHost::followViewMode() {
    if (m_model.viewMode() != m_shownMode) showPage();
}

void CalendarContentHost::setTheme(const AppTheme& theme) {
    // An equal theme returns early, since a rebuild would throw away the page and whatever state
    // it holds.
    if (theme == m_theme) return;
    m_theme = theme;
    showPage();
}

// Replaces the page unconditionally, even by one of the same mode; callers decide whether that is
// needed. The model's mode is recorded first, as setData() and prepareOtherPages() go by it.
void CalendarContentHost::showPage() {
    m_shownMode = m_model.viewMode();
    QWidget* next = nullptr;
    switch (m_shownMode) {
        case CalendarViewMode::day:
            next = makeDayPage();
            break;
        case CalendarViewMode::week:
            // The choice of renderer is read anew each time a week page is made; without a
            // recorder it is the standard week.
            next = m_env.responsivenessRecorder && CalendarLabWeekCanvas::shows(*m_env.responsivenessRecorder)
                       ? makeLabWeekPage()
                       : makeWeekPage();
            break;
        case CalendarViewMode::month:
            next = makeMonthPage();
            break;
    }
    QWidget* previous = m_page;
    // Set before pushData(), which finds its target by casting `m_page`; otherwise the data would
    // go to the old page.
    m_page = next;
    // Filled before it is shown: the first frame is the page at rest.
    pushData();
    m_stack->addWidget(next);
    m_stack->setCurrentWidget(next);
    // The old page leaves the stack now but is deleted from the event loop, so any of its code
    // still on the call stack can return first.
    if (previous) {
        m_stack->removeWidget(previous);
        previous->deleteLater();
    }
    prepareOtherPages();
    // Emitted last, so a listener already finds the new page through page() and shownMode().
    Q_EMIT pageShown(next);
}

// Gathers the services a DayView works with. It takes its own dependency type, so
// fillPageEnvironment() does not serve it, and a service added there must be added here too if the
// day needs it.
QWidget* CalendarContentHost::makeDayPage() {
    DayView::Dependencies deps;
    deps.defaults = m_env.defaults;
    deps.clock = m_env.clock;
    deps.calendar = m_env.calendar;
    deps.center = m_env.notifications;
    deps.actions = &m_model.actions();
    deps.clipboard = m_env.clipboard;
    deps.menuRegistry = m_env.menuRegistry;
    deps.modelContext = m_env.modelContext.get();
    deps.taskActions = m_taskActions.get();
    // Undo is offered only when the model has a repository; otherwise the page keeps its default.
    if (const auto& repository = m_model.repository()) deps.undoManager = &repository->undoManager();
    deps.goToToday = [this] { m_model.goToToday(); };
    deps.demoMode = m_env.demoMode;
    deps.openTaskEditor = m_env.openTaskEditor;
    deps.recordAction = m_env.recordAction;
    deps.focusPlan = m_env.focusPlan;
    deps.makeFocusPlanForm = m_env.makeFocusPlanForm;
    deps.loadTaskChipsAndMerge = chipLoads();
    // A shared pointer, so the two callbacks below keep the context alive for as long as the page
    // holds them.
    const std::shared_ptr<ModelContext> context = m_env.modelContext;
    // Looks up the live event for an id. An unknown id and a failed fetch both come back as null,
    // so the page cannot tell them apart and no exception reaches it.
    deps.resolveEvent = [context](const QString& id) -> std::shared_ptr<Event> {
        if (!context) return nullptr;
        try {
            FetchDescriptor descriptor;
            descriptor.predicate = Predicate::field(QStringLiteral("id")) == id;
            descriptor.fetchLimit = 1;
            const auto found = context->fetch<Event>(descriptor);
            return found.empty() ? nullptr : found.front();
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    if (context && m_env.defaults) {
        const GregorianCalendar calendar = m_env.calendar;
        const std::shared_ptr<Clock> clock = m_env.clock;
        const std::shared_ptr<UserDefaults> defaults = m_env.defaults;
        // Calls `done` before it returns, unlike a load a caller may expect to finish later.
        // Without a clock the start of the range counts as now. The copied calendar stays right
        // because a zone change builds a new page.
        deps.loadTaskChips = [context, calendar, clock, defaults](Date from, Date to,
                                                                  std::function<void(TaskChipsByDay)> done) {
            done(TaskCalendarQuery::chipsByDay(from, to, *context, calendar, *defaults,
                                               clock ? clock->now() : from));
        };
    }
    auto* page = new DayView(std::move(deps), this);
    // An unset preference gives an empty format string, which is passed to the style as it is.
    const QString timeFormat =
        m_env.defaults ? m_env.defaults->string(QStringLiteral("timeFormat")).value_or(QString()) : QString();
    page->setGridStyle(WeekGridStyle::style(m_theme, m_theme.scheme, timeFormat, devicePixelRatioF()));
    // Set before the connection below, so the starting date is not written back to the model.
    // Later changes from the model arrive through selectedDateChanged().
    page->setSelectedDate(m_model.selectedDate());
    connect(page, &DayView::selectedDateChanged, this, [this](Date date) { m_model.setSelectedDate(date); });
    return page;
}

// Works on any environment type with these field names. It is used for the week and the month, so
// a field assigned here must exist in both.
template <class PageEnvironment>
void CalendarContentHost::fillPageEnvironment(PageEnvironment& environment) {
    environment.clock = m_env.clock;
    environment.defaults = m_env.defaults;
    environment.notifications = m_env.notifications;
    environment.actions = &m_model.actions();
    environment.clipboard = m_env.clipboard;
    environment.modelContext = m_env.modelContext;
    environment.menuRegistry = m_env.menuRegistry;
    environment.taskActions = m_taskActions;
    environment.theme = m_theme;
    environment.displayScale = devicePixelRatioF();
    if (m_chipLoader) {
        TaskChipLoader* loader = m_chipLoader.get();
        // Answers at once with what the loader has kept for the request, which lets a new page
        // draw chips without waiting for a load.
        environment.keptTaskChips = [loader](const TaskChipLoader::Request& request) {
            return loader->kept(request);
        };
    }
}

// Beyond the shared services the week also gets undo, the task editor, the action log and focus
// planning, plus a way to have chips read ahead through the loader.
QWidget* CalendarContentHost::makeWeekPage() {
    WeekView::Environment environment;
    fillPageEnvironment(environment);
    environment.loadTaskChips = chipLoads();
    if (m_chipLoader) {
        TaskChipLoader* loader = m_chipLoader.get();
        environment.prepareTaskChips = [loader](TaskChipLoader::Request request) {
            loader->prepare(std::move(request));
        };
    }
    if (const auto& repository = m_model.repository()) environment.undoManager = &repository->undoManager();
    environment.demoMode = m_env.demoMode;
    environment.openTaskEditor = m_env.openTaskEditor;
    environment.recordAction = m_env.recordAction;
    environment.focusPlan = m_env.focusPlan;
    environment.makeFocusPlanForm = m_env.makeFocusPlanForm;
    auto* page = new WeekView(std::move(environment), m_env.calendar, m_model.selectedDate(), this);
    // The signal tells of later changes only, so a new page is given the current token by hand.
    page->setTodayFlashToken(m_model.todayFlashToken());
    connect(page, &WeekView::selectedDateChanged, this, [this](Date date) { m_model.setSelectedDate(date); });
    return page;
}

// Takes only the preferences and the theme here. The date, events and calendars reach it through
// pushData(), and no signal leads back to the model.
QWidget* CalendarContentHost::makeLabWeekPage() {
    auto* page = new CalendarLabAppKitWeek(m_env.defaults, this);
    page->setTheme(m_theme);
    return page;
}

QWidget* CalendarContentHost::makeMonthPage() {
    MonthView::Environment environment;
    fillPageEnvironment(environment);
    if (m_chipLoader) {
        TaskChipLoader* loader = m_chipLoader.get();
        environment.loadTaskChips = [loader](TaskChipLoader::Request request,
                                             std::function<void(TaskChipLoad)> done) {
            loader->load(std::move(request), std::move(done));
        };
    }
    environment.calendar = m_env.calendar;
    auto* page = new MonthView(std::move(environment), m_model.selectedDate(), this);
    page->setTodayFlashToken(m_model.todayFlashToken());
    connect(page, &MonthView::selectedDateChanged, this,
            [this](Date date) { m_model.setSelectedDate(date); });
    // The window's month query follows the month in view.
    const QPointer<MainWindowModel> model(&m_model);
    connect(page, &MonthView::scrollMonthChanged, this, [model](Date month) {
        if (model) model->setMonthScrollDate(month);
    });
    // Once the grid is gone the other pages' queries follow the selected date again.
    connect(page, &MonthView::scrollMonthCleared, this, [model] {
        if (model) model->setMonthScrollDate(std::nullopt);
    });
    // The page is the context object of these connections, so they end with it and a rebuilt month
    // page does not leave its predecessor listening. This is also why the host's
    // selectedDateChanged() does not mention the month.
    connect(&m_model, &MainWindowModel::selectedDateChanged, page,
            [this, page] { page->setSelectedDate(m_model.selectedDate()); });
    connect(&m_model, &MainWindowModel::todayFlashTokenChanged, page,
            [this, page] { page->setTodayFlashToken(m_model.todayFlashToken()); });
    // The window's paging asks the grid through the model's scroll target,
    // which the grid consumes: each request scrolls once.
    connect(&m_model, &MainWindowModel::monthScrollTargetChanged, page, [this, page] {
        const std::optional<Date> target = m_model.monthScrollTarget();
        if (!target) return;
        // Cleared before scrolling. If clearing makes the model signal again, the nested call
        // finds no target and returns, so the grid still scrolls once.
        m_model.setMonthScrollTarget(std::nullopt);
        page->scrollToMonth(*target);
    });
    return page;
}

std::function<void(TaskChipLoader::Request, std::function<void(TaskChipLoad)>)>
CalendarContentHost::chipLoads() const {
    // An empty function, not one that does nothing, so a page can test whether chips can be loaded
    // at all.
    if (!m_chipLoader) return {};
    TaskChipLoader* loader = m_chipLoader.get();
    return [loader](TaskChipLoader::Request request, std::function<void(TaskChipLoad)> done) {
        loader->load(std::move(request), std::move(done));
    };
}

QSet<QString> CalendarContentHost::accountEmails() const {
    QSet<QString> accounts;
    // Null entries are skipped and order is lost. The focus block prompts take this set; pages get
    // accountList() instead.
    for (const auto& calendar : m_model.allCalendars())
        if (calendar) accounts.insert(calendar->accountEmail());
    return accounts;
}

bool CalendarContentHost::hasWorkspaceAccount() const {
    if (!m_env.isWorkspaceAccount) return false;
    // Looks at the editable primary accounts, not at all calendars, so a calendar that is merely
    // shared from a Workspace account does not count by itself.
    const QSet<QString>& accounts = m_model.editablePrimaryAccounts();
    return std::any_of(accounts.begin(), accounts.end(),
                       [this](const QString& account) { return m_env.isWorkspaceAccount(account); });
}

// The first calendar of an account fixes its place: calendars of accounts A, B, A give A, B.
QStringList CalendarContentHost::accountList() const {
    QStringList accounts;
    for (const auto& calendar : m_model.allCalendars())
        if (calendar && !accounts.contains(calendar->accountEmail()))
            accounts.append(calendar->accountEmail());
    return accounts;
}

// Day mode reads ahead for both other pages, week mode for the month and month mode for the week.
// The requests come from the pages' own static functions, so they are formed the way those pages
// form theirs.
void CalendarContentHost::prepareOtherPages() {
    if (!m_chipLoader) return;
    const Date selected = m_model.selectedDate();
    // Without a clock the selected date stands in for the present.
    const Date now = m_env.clock ? m_env.clock->now() : selected;
    const QStringList accounts = accountList();
    // The request starts from the month's first day: with 15 May selected, it is made for 1 May.
    if (m_shownMode != CalendarViewMode::month)
        m_chipLoader->prepare(MonthView::taskChipRequest(
            CalendarDates::startOfMonth(m_env.calendar, selected), m_env.calendar, accounts, now));
    if (m_shownMode != CalendarViewMode::week) {
        // The days follow the stored week settings, as no WeekView need exist at this point. When
        // they yield no request, nothing is read.
        const auto days =
            WeekPageModel::weekDays(selected, WeekView::storedSettings(m_env.defaults.get()), m_env.calendar);
        if (auto request = WeekView::taskChipRequest(days, m_env.calendar, accounts, now))
            m_chipLoader->prepare(std::move(*request));
    }
}

// Builds the content afresh on each call, so it can be called after any change. Before the first
// query result the day, week and month pages get calendars and accounts only, and keep whatever
// render data they have.
void CalendarContentHost::pushData() {
    DayWeekPageContent content;
    content.calendars = m_model.allCalendars();
    content.accountEmails = accountList();
    content.revision = m_revision;
    content.hasWorkspaceAccount = hasWorkspaceAccount();
    if (DayView* day = dayView()) {
        day->setContent(std::move(content));
        if (m_data) day->setRenderData(m_data);
    } else if (WeekView* week = weekView()) {
        week->setContent(std::move(content));
        if (m_data) week->setRenderData(m_data);
    } else if (auto* month = qobject_cast<MonthView*>(m_page.data())) {
        // The month takes the two lists separately and its revision with the data; the day and the
        // week get the revision inside the content.
        month->setCalendars(content.calendars, content.accountEmails);
        if (m_data) month->setRenderData(m_data, m_revision);
    } else if (CalendarLabAppKitWeek* lab = labWeek()) {
        // This page has a single update call, so it gets everything at once, with an empty event
        // list while no data has come.
        lab->update(m_model.selectedDate(), m_data ? m_data->events : std::vector<CalendarRenderEvent>{},
                    content.calendars, m_revision);
    }
}

void CalendarContentHost::selectedDateChanged() {
    const Date date = m_model.selectedDate();
    if (DayView* day = dayView()) day->setSelectedDate(date);
    if (WeekView* week = weekView()) week->setSelectedDate(date);
    // The experimental week has no date setter of its own in use here, so a new date goes through
    // a full update.
    if (labWeek()) pushData();
    // The new date may lie in another week or month, so the chips read ahead for the old one may
    // no longer fit.
    prepareOtherPages();
}

}  // namespace orvu
