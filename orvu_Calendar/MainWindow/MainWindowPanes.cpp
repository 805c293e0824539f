// What the main window hands the panes and cards it makes: the event card's
// environment and its map preview, the invitations pane, the agenda and tasks
// widgets with the task editor they open, the people section's extras, and
// the availability search's sources with the directory's rooms and the
// free/busy service. The window itself is in MainWindow.cpp.

#include <algorithm>

#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/GoogleDirectoryService.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowAvailability.h"
#include "orvu_Calendar/MainWindow/MainWindowCommands.h"
#include "orvu_Calendar/MainWindow/MainWindowDelegate.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/TravelLocationAccess.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

// Gathers what an event card needs from the window. Plain values are taken as they are now, while
// the theme and map preview functions go back to the window through a guarded pointer, so a card
// that outlasts it gets the fallback theme and no map.
EventDetailCardEnvironment MainWindow::detailCardEnvironment() {
    EventDetailCardEnvironment card;
    card.context = m_store.mainContext.get();
    card.container = m_store.container;
    card.clock = m_env.clock;
    card.center = m_notifications;
    card.actions = &m_model->actions();
    card.defaults = m_env.defaults;
    card.eventClipboard = m_env.clipboard;
    // Ctrl+V on a card is Edit › Paste of this window, once the card has closed.
    if (MainWindowDelegate* delegate = m_env.delegate) card.paste = [delegate] { delegate->paste(); };
    card.accounts = m_env.accounts;
    card.accountDisplayName = m_env.accountDisplayName;
    card.photoSources = m_photos;
    card.theme = [self = QPointer<MainWindow>(this)] {
        return self ? self->m_theme->theme() : AppTheme::fallback();
    };
    // The place card shows only with a geocoding server the user configured;
    // the setting is read for every card, so a change needs no restart.
    card.makeMapPreview = [self = QPointer<MainWindow>(this)](const QString& location,
                                                              QWidget* parent) -> QWidget* {
        return self ? self->makeLocationPreview(location, parent) : nullptr;
    };
    return card;
}

// The search and its transport are made on first need and then shared by the place cards and the
// people section. A transport already set in m_placeTransport is used instead of a new one.
std::shared_ptr<ConfiguredMapService> MainWindow::placeSearch() {
    if (!m_placeSearch) {
        if (!m_placeTransport) m_placeTransport = makeNetworkTransport(nullptr, m_env.clock);
        m_placeSearch = std::make_shared<ConfiguredMapService>(m_env.defaults, m_placeTransport);
    }
    return m_placeSearch;
}

// Returns null when there are no defaults or the search is not available, so the caller must be
// ready to leave the map out. Availability is asked for each preview, although the service itself
// is kept between them.
EventLocationMapPreview* MainWindow::makeLocationPreview(const QString& location, QWidget* parent) {
    if (!m_env.defaults) return nullptr;
    std::shared_ptr<PlaceSearch> search = placeSearch();
    if (!search->isAvailable()) return nullptr;
    return new EventLocationMapPreview(location, std::move(search),
                                       MapPreviewSettings::fromDefaults(*m_env.defaults), m_theme->theme(),
                                       parent);
}

std::function<void(const std::shared_ptr<Event>&)> MainWindow::travelTimeFollowUp() {
    // An empty function is returned when any of the three is missing, so callers must test the
    // result before calling it.
    if (!m_env.travelTime || !m_env.notificationService || !m_env.defaults) return {};
    // The travel, notification and defaults objects are captured now and kept alive by the
    // function. The repository is looked up at each call, as it may have been replaced between
    // making the function and writing an event.
    return [travel = m_env.travelTime, notifications = m_env.notificationService, defaults = m_env.defaults,
            repository = currentRepository()](const std::shared_ptr<Event>& event) {
        const std::shared_ptr<CalendarRepository> current = repository();
        if (!current || !event) return;
        // This shared pointer points at the context but shares ownership of the repository.
        // Whoever holds it keeps the repository, and with it the context it refers to, from being
        // destroyed in the middle of the refresh.
        std::shared_ptr<ModelContext> context(current, &current->modelContext());
        TravelLocationAccess::refreshTravelOfWrittenEvent(travel, notifications, defaults, event,
                                                          std::move(context));
    };
}

// The common way for panes to reach the repository without holding on to one. It gives null when
// the window, its model or the repository is absent, so each caller has to check the result.
std::function<std::shared_ptr<CalendarRepository>()> MainWindow::currentRepository() {
    return [self = QPointer<MainWindow>(this)]() -> std::shared_ptr<CalendarRepository> {
        return self && self->m_model ? self->m_model->repository() : nullptr;
    };
}

// The shared pointer is released on return, so the actor's address is good only while something
// else keeps the repository. Ask again for each use.
std::function<SyncActor*()> MainWindow::currentSyncActor() {
    return [repository = currentRepository()]() -> SyncActor* {
        const auto current = repository();
        return current ? &current->syncActor() : nullptr;
    };
}

InvitationsPane* MainWindow::makeInvitationsPane() {
    const QPointer<MainWindow> self(this);
    InvitationsPane::Environment invitations;
    InvitationsModel::Dependencies& model = invitations.model;
    model.container = m_store.container;
    model.mainContext = m_store.mainContext;
    model.clock = m_env.clock;
    model.center = m_notifications;
    model.defaults = m_env.defaults;
    // The same answered set as the toolbar's count, so list and badge agree.
    model.responded = RespondedInvitationsStore::over(m_env.defaults);
    model.accounts = m_env.accounts;
    model.syncActor = currentSyncActor();
    model.repository = [repository = currentRepository()] { return repository().get(); };
    // An answered or ignored invitation takes its notification away; an
    // unignored one asks for a new plan, which may announce it again.
    if (const std::shared_ptr<NotificationService> service = m_env.notificationService)
        model.withdrawNotifications = [service](const QStringList& eventIDs) {
            // An empty list is a signal, not a no-op: it stands for an unignored invitation and
            // asks for a new plan. A list such as "a", "b" clears the notifications of those two,
            // with duplicates folded by the set.
            if (eventIDs.isEmpty())
                service->requestReschedule(true);
            else
                service->clearInvitationNotifications(QSet<QString>(eventIDs.cbegin(), eventIDs.cend()));
        };
    invitations.calendar = m_env.calendar;
    invitations.popovers = m_env.popovers;
    // The factory is looked up when a card is wanted, not captured, so one set after the pane was
    // made is still used. Without a factory there is no card.
    invitations.makeDetailCard = [self](const EventPopoverContentInputs& inputs) -> QWidget* {
        return self && self->m_cardFactory ? self->m_cardFactory(inputs) : nullptr;
    };
    invitations.onEventSelect = [self](const std::shared_ptr<Event>& event) {
        // The commands object is checked at each selection, so a click does nothing while the
        // window has none.
        if (self && self->m_commands) self->m_commands->chooseSidebarEvent(event);
    };
    // No parent is passed, so the caller has to place the pane in a parent or delete it.
    auto* pane = new InvitationsPane(std::move(invitations));
    pane->setTheme(m_theme->theme());
    return pane;
}

QWidget* MainWindow::makeAgendaWidget(QWidget* parent) {
    const QPointer<MainWindow> self(this);
    AgendaWidget::Dependencies agenda;
    agenda.container = m_store.container;
    agenda.modelContext = m_store.mainContext;
    agenda.clock = m_env.clock;
    agenda.defaults = m_env.defaults;
    agenda.notifications = m_notifications;
    agenda.popovers = m_env.popovers;
    agenda.actions = &m_model->actions();
    agenda.eventCard = [self](const EventPopoverContentInputs& inputs) -> QWidget* {
        return self && self->m_cardFactory ? self->m_cardFactory(inputs) : nullptr;
    };
    agenda.accounts = m_env.accounts;
    // Given as a function, so the agenda can read the window's current calendar, unlike the
    // invitations pane, which was handed the calendar itself.
    agenda.calendar = [self] { return self ? self->m_env.calendar : GregorianCalendar::current(); };
    // Outside demo mode the reference date stays unset.
    if (m_env.demoModeActive) agenda.demoReferenceDate = DemoMode::referenceDate();
    agenda.hasMeetingApplication = hasMeetingApplication;
    agenda.pomodoro = m_env.pomodoro;
    agenda.theme = m_theme->theme();
    agenda.recorders = {m_env.hooks.recordQuery, m_env.hooks.recordAction};
    // The first widget to ask creates the presentation; the tasks widget takes its presenter from
    // the same one.
    agenda.scheduleFocus = focusSchedule()->agendaPresenter();
    return new AgendaWidget(std::move(agenda), parent);
}

std::function<void(const QString& taskID)> MainWindow::taskEditorOpener() {
    return TaskEditorSheet::opener(
        [this] {
            // The dependencies are gathered inside the function, so the sheet gets the repository
            // and theme of the moment the function runs, not those of when the opener was made.
            TaskEditorSheet::Dependencies sheet;
            sheet.context = m_store.mainContext.get();
            sheet.clock = m_env.clock;
            sheet.notificationCenter = m_notifications;
            // Without a repository the sender keeps its default and the sheet is still set up.
            if (const auto repository = m_model->repository()) sheet.sender = repository->taskChanges();
            sheet.theme = m_theme->theme();
            sheet.postBlockPrompt = taskBlockPromptPoster();
            sheet.demoMode = m_env.demoModeActive;
            return sheet;
        },
        this);
}

QWidget* MainWindow::makeTasksWidget(QWidget* parent) {
    TasksWidget::Dependencies tasks;
    tasks.modelContext = m_store.mainContext;
    tasks.clock = m_env.clock;
    tasks.defaults = m_env.defaults;
    tasks.notifications = m_notifications;
    tasks.calendar = m_env.calendar;
    tasks.connectedAccounts = [accounts = m_env.accounts] {
        // A missing accounts function counts as no accounts. The set folds repeats: "a", "a", "b"
        // becomes two entries.
        const QStringList list = accounts ? accounts() : QStringList();
        return QSet<QString>(list.begin(), list.end());
    };
    // Read once, as the widget is made, unlike the lookups that go through currentRepository on
    // each call.
    if (const auto repository = m_model->repository()) tasks.taskChanges = repository->taskChanges();
    tasks.openTaskEditor = taskEditorOpener();
    tasks.presentSchedule = focusSchedule()->presenter();
    tasks.popovers = m_env.popovers;
    tasks.demoMode = m_env.demoModeActive;
    tasks.pomodoro = m_env.pomodoro;
    tasks.isWorkspaceAccount = m_env.isWorkspaceAccount;
    if (FocusBlockCoordinator* blocks = m_env.focusBlocks) {
        // The coordinator is captured as a plain pointer, so it must outlive the widget. With no
        // coordinator, startFocusBlock is left unset.
        tasks.startFocusBlock = [blocks](const Event& block, const std::optional<QString>& taskGoogleID,
                                         const std::optional<QString>& taskListGoogleID) {
            blocks->startBlock(block, taskGoogleID, taskListGoogleID);
        };
    }
    return new TasksWidget(std::move(tasks), parent);
}

void MainWindow::setEventCardFactory(EventCardFactory factory) {
    m_cardFactory = std::move(factory);
    // The member is passed on because `factory` has been moved from by now. Panes need no such
    // call, since their functions read m_cardFactory whenever a card is wanted.
    if (m_popovers) m_popovers->setEventCardFactory(m_cardFactory);
}

// What the inspector's guests and video rows need of the window: free/busy
// for Find a Time, the meeting opener and the linked Zoom and Microsoft
// accounts.
PeopleSectionExtras MainWindow::peopleSectionExtras() {
    PeopleSectionExtras extras;
    extras.availabilityLoader = MainWindowAvailability::popoverLoader(availabilitySources());
    // The location field's suggestions and the place card use the geocoder the user named.
    extras.placeSearch = placeSearch();
    if (m_env.defaults) extras.mapSettings = MapPreviewSettings::fromDefaults(*m_env.defaults);
    extras.joinMeeting = [](const QUrl& meeting, const QString& account) {
        openMeetingLink(conferenceOpenURL(meeting, account, {}));
    };
    // Without defaults there are no account maps to read, and hasMeetingSession stays unset.
    if (m_env.defaults) {
        auto maps = std::make_shared<MeetingAccountLinks::DefaultsMaps>(m_env.defaults);
        extras.hasMeetingSession = [maps](EventEditorConferenceOption provider, const QString& account) {
            // Only Zoom and Teams have a map of linked accounts. Any other provider answers false
            // here, which also leaves the choice below with just two cases: zoom reads
            // zoomAccounts, and teams reads microsoftAccounts.
            if (provider != EventEditorConferenceOption::zoom &&
                provider != EventEditorConferenceOption::teams)
                return false;
            const auto map = provider == EventEditorConferenceOption::zoom
                                 ? MeetingAccountLinks::Map::zoomAccounts
                                 : MeetingAccountLinks::Map::microsoftAccounts;
            // An entry for the account is enough; its content is not looked at.
            return maps->value(map, account).has_value();
        };
    }
    return extras;
}

MainWindowAvailability::Sources MainWindow::availabilitySources() {
    MainWindowAvailability::Sources availability;
    availability.model = m_model.get();
    availability.context = m_store.mainContext;
    availability.accounts = m_env.accounts;
    // The service is asked from the window at each call, so a search follows a change of
    // repository through freeBusyService.
    availability.freeBusy = [self = QPointer<MainWindow>(this)]() -> std::shared_ptr<const FreeBusyService> {
        return self ? self->freeBusyService() : nullptr;
    };
    availability.clock = m_env.clock;
    availability.demo = m_env.demoModeActive;
    return availability;
}

std::shared_ptr<DirectoryRoomCache> MainWindow::roomCache() {
    // Returns the existing cache, or null when there are no defaults to build one on. Nothing is
    // stored in that second case, so a later call can still create it.
    if (m_rooms || !m_env.defaults) return m_rooms;
    // Each account's directory client goes over the repository of the moment.
    // The demo's rooms are in its store: no directory is asked for them.
    auto directory = [self = QPointer<MainWindow>(this)](
                         const QString& account) -> std::shared_ptr<GoogleDirectoryService> {
        // The window and its model are tested first, so a null window also gives a null
        // repository. The next line tests the repository before touching `self`, which is what
        // makes that access valid; keep the order.
        const auto repository = self && self->m_model ? self->m_model->repository() : nullptr;
        if (!repository || self->m_env.demoModeActive) return nullptr;
        // A factory supplied in the environment takes precedence over the network client built
        // below, and gets the same account and repository.
        if (self->m_env.makeDirectoryService) return self->m_env.makeDirectoryService(account, repository);
        GoogleRestRequester::Environment google;
        google.clock = self->m_env.clock;
        // Each request of the cache for a client makes a new one with the current repository's
        // token provider, so no client is kept here past a change of repository.
        return std::make_shared<GoogleDirectoryService>(account, repository->tokenProvider(),
                                                        makeNetworkTransport(nullptr, self->m_env.clock),
                                                        GoogleRequestTimeoutPolicy::foreground, google);
    };
    m_rooms = std::make_shared<DirectoryRoomCache>(m_env.defaults, m_env.clock, std::move(directory));
    return m_rooms;
}

// Keeps one free/busy service per repository and replaces it when the model's repository changes.
// Null means there is no repository yet, and callers have to take that as no service.
std::shared_ptr<const FreeBusyService> MainWindow::freeBusyService() {
    const std::shared_ptr<CalendarRepository> repository = m_model->repository();
    if (!repository) return nullptr;
    // The repository is remembered weakly, so the cache does not keep a replaced one alive.
    // Comparing through lock() also avoids mistaking a new repository at a reused address for the
    // old one, because the expired pointer locks to null.
    if (m_freeBusy && m_freeBusyRepository.lock() == repository) return m_freeBusy;
    // Recorded together with the service made below. The two must change as a pair, or the check
    // above would return a service that belongs to another repository.
    m_freeBusyRepository = repository;
    if (m_env.makeFreeBusy) {
        m_freeBusy = m_env.makeFreeBusy(repository);
    } else {
        GoogleRestRequester::Environment google;
        google.clock = m_env.clock;
        // The token provider comes from this repository, which is why the service cannot simply be
        // carried over to the next one.
        m_freeBusy = std::make_shared<FreeBusyService>(repository->tokenProvider(),
                                                       makeNetworkTransport(nullptr, m_env.clock),
                                                       GoogleRequestTimeoutPolicy::foreground, google);
    }
    return m_freeBusy;
}

}  // namespace orvu
