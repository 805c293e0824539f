#include "orvu_Calendar/Notifications/AppNotifications.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtDBus/QDBusConnection>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {

namespace {

constexpr int kQuitGraceMs = 2000;

// A change of one of these plans the notifications again.
bool changesThePlan(const QString& key) {
    using P = NotificationPreferenceSnapshot;
    for (const char* planned :
         {P::kMeetingEndingAlertKey, P::kMeetingEndingMinutesKey, P::kConflictNotificationsKey,
          P::kRemindOnlyRespondedEventsKey, P::kAllDayAlertMinutesBeforeKey,
          NotificationService::kAlertsEnabledKey, ReminderPreferences::kTimedEventMinutesKey,
          TravelTimePreferences::enabledDefaultsKey, TimeDisplayModes::storageKey})
        if (key == QLatin1String(planned)) return true;
    return false;
}

// A change of one of these may make travel time need the position.
bool changesTravelNeeds(const QString& key) {
    return key == QLatin1String(TravelTimePreferences::enabledDefaultsKey) ||
           key == PlaceSearch::kGeocodingServerURLKey || key == RouteProvider::kRoutingServerURLKey;
}

bool changesInvitations(const QString& key) {
    return key == QLatin1String(NotificationService::kInvitationNotificationsKey) ||
           key == QLatin1String(NotificationService::kIgnoredInvitationsKey);
}

}  // namespace

AppNotifications::AppNotifications(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    if (m_environment.demoModeEnabled) return;
    try {
        m_center = std::make_unique<DesktopNotificationCenter>(
            m_environment.bus.value_or(QDBusConnection::sessionBus()),
            m_environment.centerDatabasePath.isEmpty() ? DesktopNotificationCenter::defaultDatabasePath()
                                                       : m_environment.centerDatabasePath,
            m_environment.clock, m_environment.posts);
    } catch (const NotificationRequestError& error) {
        qCWarning(log::category("Notifications")) << "No local notifications:" << error.what();
        return;
    }
    NotificationService::Environment service;
    service.center = m_center.get();
    service.clock = m_environment.clock;
    service.defaults = m_environment.defaults;
    service.notifications = m_environment.posts;
    const std::shared_ptr<AccountProvider> accounts = m_environment.accounts;
    service.accountEmails = [accounts] { return accounts ? accounts->accounts() : QStringList(); };
    service.storePath = m_environment.storePath;
    // Without servers named the map service sends nothing, and nothing is estimated.
    m_maps = std::make_shared<ConfiguredMapService>(m_environment.defaults, m_environment.mapTransport);
    m_travelTime =
        std::make_shared<TravelTimeService>(m_environment.clock, m_environment.location, m_maps, m_maps);
    service.travelTime = m_travelTime.get();
    connect(&m_travelTime->locationProvider(), &LocationProvider::statusChanged, this,
            &AppNotifications::locationStatusChanged);
    service.bringMainWindowToFront = m_environment.bringMainWindowToFront;
    service.openAppLink = m_environment.openAppLink;
    service.pomodoroAction = m_environment.pomodoroAction;
    service.focusBlockAction = m_environment.focusBlockAction;
    const std::function<ServiceStartup*()> startup = m_environment.startup;
    // The pending-invitation reads fill the guests index on the sync actor
    // first, as the sidebar's count does, so badge and list agree.
    service.syncActor = [startup]() -> SyncActor* {
        ServiceStartup* services = startup ? startup() : nullptr;
        return services && services->repository() ? &services->repository()->syncActor() : nullptr;
    };
    service.respondToInvitation = [startup](const QString& eventID, const QString& status) {
        ServiceStartup* services = startup ? startup() : nullptr;
        if (!services || !services->repository() || !services->mainContext()) return;
        const auto event = services->mainContext()->fetchFirst<Event>(
            Predicate::field(QStringLiteral("id")) == Value(eventID));
        if (event) services->repository()->respondToEvent(event, status, RecurrentScope::thisEvent);
    };
    m_service = std::make_shared<NotificationService>(std::move(service));
}

AppNotifications::~AppNotifications() {
    // A run still planning when the event loop ended is let finish, so its
    // work on the reader queue comes back to a live service.
    if (m_service) {
        const QDeadlineTimer deadline(kQuitGraceMs);
        while (!m_service->coordinator().isIdle() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    m_service.reset();
    m_center.reset();
}

void AppNotifications::start() {
    if (m_center) m_center->start();
}

void AppNotifications::fillHooks(ServiceStartupHooks& hooks, std::weak_ptr<SyncDelegate> syncDelegate) {
    if (!m_service) return;
    NotificationService* service = m_service.get();
    if (!hooks.startNotificationService) {
        const std::function<ServiceStartup*()> startup = m_environment.startup;
        hooks.startNotificationService = [service, startup] {
            ServiceStartup* services = startup ? startup() : nullptr;
            if (!services) return;
            service->configure();
            service->setContainer(services->container());
            service->requestReschedule(true);
        };
    }
    // The position is wanted once the service has a store to plan from.
    const auto started = hooks.startNotificationService;
    hooks.startNotificationService = [this, started] {
        if (started) started();
        askForLocationIfWanted();
    };
    // Until the store is handed over, a run finds no container and plans nothing.
    connect(m_environment.defaults.get(), &UserDefaults::changed, service, [service](const QString& key) {
        if (!service->container()) return;
        if (changesThePlan(key)) service->requestReschedule();
        if (changesInvitations(key)) service->requestReschedule(true);
    });
    connect(m_environment.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (changesTravelNeeds(key)) askForLocationIfWanted();
    });
    if (!hooks.connectNotificationScheduler) {
        const std::weak_ptr<NotificationService> weakService = m_service;
        hooks.connectNotificationScheduler = [weakService, syncDelegate] {
            if (const auto delegate = std::dynamic_pointer_cast<OrvuSyncDelegate>(syncDelegate.lock()))
                delegate->setNotificationScheduler(weakService);
        };
    }
}

void AppNotifications::askForLocationIfWanted() {
    if (!m_travelTime || !m_service || !m_service->container() || !m_environment.defaults) return;
    if (!TravelTimePreferences::isEnabled(*m_environment.defaults) || !m_maps->canEstimateTravel()) return;
    // Asks only while nothing was answered; the answer comes as a status change.
    m_travelTime->requestAuthorizationIfNeeded();
}

void AppNotifications::locationStatusChanged() {
    if (!m_service || !m_travelTime) return;
    switch (m_travelTime->authorizationStatus()) {
        case LocationAuthorization::authorizedAlways:
            m_service->requestReschedule();
            break;
        case LocationAuthorization::denied:
        case LocationAuthorization::restricted: {
            if (std::exchange(m_refusalSaid, true) || !m_center) break;
            NotificationRequest request;
            request.identifier = QString::fromLatin1(kLocationRefusedIdentifier);
            request.title = tr("Travel time is unavailable");
            request.body =
                tr("Orvu may not use your location, so it can't tell you when to leave for "
                   "your events. You can allow location access for Orvu in your system's "
                   "privacy settings.");
            request.thread = QStringLiteral("orvu-travel");
            request.hasSound = false;
            request.trigger = NotificationTrigger::after(1);
            m_center->add(request);
            break;
        }
        case LocationAuthorization::notDetermined:
        case LocationAuthorization::authorizedWhenInUse:
            break;
    }
}

}  // namespace orvu
