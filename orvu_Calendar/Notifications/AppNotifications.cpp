#include "orvu_Calendar/Notifications/AppNotifications.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtDBus/QDBusConnection>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {

namespace {

constexpr int kQuitGraceMs = 2000;

// A change of one of these plans the notifications again.
bool changesThePlan(const QString& key) {
    using P = NotificationPreferenceSnapshot;
    for (const char* planned :
         {P::kMeetingEndingAlertKey, P::kMeetingEndingMinutesKey, P::kConflictNotificationsKey,
          P::kRemindOnlyRespondedEventsKey, P::kAllDayAlertMinutesBeforeKey, NotificationService::kAlertsEnabledKey,
          ReminderPreferences::kTimedEventMinutesKey, TravelTimePreferences::enabledDefaultsKey})
        if (key == QLatin1String(planned)) return true;
    return false;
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
        m_center = std::make_unique<DesktopNotificationCenter>(QDBusConnection::sessionBus(),
                                                               DesktopNotificationCenter::defaultDatabasePath(),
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
    // This desktop's estimator answers nothing yet: no blocks until a provider does.
    m_travelTime = std::make_unique<TravelTimeService>(m_environment.clock);
    service.travelTime = m_travelTime.get();
    service.bringMainWindowToFront = m_environment.bringMainWindowToFront;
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
        const auto event =
            services->mainContext()->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(eventID));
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
    // Until the store is handed over, a run finds no container and plans nothing.
    connect(m_environment.defaults.get(), &UserDefaults::changed, service, [service](const QString& key) {
        if (!service->container()) return;
        if (changesThePlan(key)) service->requestReschedule();
        if (changesInvitations(key)) service->requestReschedule(true);
    });
    if (!hooks.connectNotificationScheduler) {
        const std::weak_ptr<NotificationService> weakService = m_service;
        hooks.connectNotificationScheduler = [weakService, syncDelegate] {
            if (const auto delegate = std::dynamic_pointer_cast<OrvuSyncDelegate>(syncDelegate.lock()))
                delegate->setNotificationScheduler(weakService);
        };
    }
}

}  // namespace orvu
