#include "orvu_Calendar/Notifications/NotificationService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Links/AttendeeMailtoBuilder.h"
#include "orvu_Calendar/Notifications/AnnouncedNotifications.h"
#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"
#include "orvu_Calendar/Notifications/Travel/TravelBlocks.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"
#include "orvu_Calendar/Runtime/AppEventRequest.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

using S = ScheduledNotification;

const QLoggingCategory& lcNotifications() {
    return log::category("Notifications");
}

QString localized(const char* text) {
    return QCoreApplication::translate("NotificationService", text);
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// The prefixes a plan manages; invitation notifications are not among them.
bool isScheduledIdentifier(const QString& identifier) {
    for (const char* prefix : {S::kEventPrefix, S::kCallPrefix, S::kEndingPrefix, S::kAllDayPrefix,
                               S::kConflictPrefix, S::kTravelPrefix})
        if (identifier.startsWith(QLatin1String(prefix))) return true;
    return false;
}

bool isSnoozedCopy(const QString& identifier) {
    return identifier.contains(QLatin1String(S::kSnoozeMarker));
}

// Shown once, as soon as it is applied: a schedule conflict.
bool isOneShot(const NotificationRequest& request) {
    return request.trigger.kind == NotificationTrigger::Kind::interval &&
           request.identifier.startsWith(QLatin1String(S::kConflictPrefix));
}

std::shared_ptr<Event> findEvent(ModelContext& context, const QString& eventID) {
    if (eventID.isEmpty()) return nullptr;
    try {
        return context.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(eventID));
    } catch (const std::exception& error) {
        qCWarning(lcNotifications()) << "Reading an event failed:" << error.what();
        return nullptr;
    }
}

NotificationCategory category(const char* identifier, QList<NotificationAction> actions,
                              const QString& placeholder) {
    return NotificationCategory{latin(identifier), std::move(actions), placeholder};
}

NotificationAction action(const char* identifier, const QString& title, bool foreground = false,
                          bool destructive = false) {
    return NotificationAction{latin(identifier), title, foreground, destructive};
}

// The user-info text under `key`, or nothing.
std::optional<QString> info(const NotificationRequest& request, const char* key) {
    const auto it = request.userInfo.constFind(latin(key));
    if (it == request.userInfo.cend() || it->isEmpty()) return std::nullopt;
    return *it;
}

}  // namespace

NotificationService::NotificationService() : NotificationService(Environment{}) {}

NotificationService::NotificationService(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    if (!m_environment.clock) m_environment.clock = makeSystemClock();
    if (!m_environment.defaults) m_environment.defaults = UserDefaults::standard();
    if (!m_environment.notifications) m_environment.notifications = &NotificationCenter::defaultCenter();
    if (!m_environment.calendar) m_environment.calendar = [] { return GregorianCalendar::current(); };
    if (!m_environment.openLink)
        m_environment.openLink = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!m_environment.hasMeetingApplication)
        m_environment.hasMeetingApplication = orvu::hasMeetingApplication;
    if (!m_environment.reader)
        m_environment.reader = std::make_shared<SerialQueue>(QStringLiteral("orvu.notifications.planner"));
    if (!m_environment.responded) m_environment.responded = RespondedInvitationsStore::shared();
    m_announced = std::make_shared<AnnouncedNotifications>(m_environment.defaults);
    LocalNotificationCenter* const center = m_environment.center;
    const auto currentCenter = [center] { return center; };
    m_travel = std::make_unique<TravelBlocks>(TravelBlocks::Dependencies{
        m_environment.clock, m_environment.defaults, m_environment.travelTime, currentCenter,
        m_environment.calendar,
        m_environment.notifications ? m_environment.notifications : &NotificationCenter::defaultCenter()});
    InvitationAlerts::Dependencies invitations;
    invitations.clock = m_environment.clock;
    invitations.defaults = m_environment.defaults;
    invitations.responded = m_environment.responded;
    invitations.accounts =
        m_environment.accountEmails ? m_environment.accountEmails : [] { return QStringList(); };
    invitations.center = currentCenter;
    const std::shared_ptr<AnnouncedNotifications> announced = m_announced;
    invitations.wasAnnounced = [announced](const QString& id, Date start) {
        return announced->wasAnnounced(id, start);
    };
    invitations.markAnnounced = [announced](const QString& id, Date start, Date now) {
        announced->markAnnounced(id, start, now);
    };
    invitations.reader = m_environment.reader;
    invitations.syncActor = m_environment.syncActor;
    invitations.calendar = m_environment.calendar;
    const QString storePath = m_environment.storePath;
    invitations.isLargeDebugStore = [storePath] {
        return QFileInfo(storePath).fileName() == QLatin1String(kLargeDebugStoreName);
    };
    m_invitations = std::make_unique<InvitationAlerts>(std::move(invitations));
    QPointer<NotificationService> self(this);
    m_coordinator = new NotificationPreferenceRescheduleCoordinator(
        [self](NotificationPreferenceRescheduleCoordinator::Request merged) {
            return runMerged(self, merged);
        },
        this);
}

QCoro::Task<void> NotificationService::runMerged(
    QPointer<NotificationService> self, NotificationPreferenceRescheduleCoordinator::Request merged) {
    auto planning = runReschedule(self, merged.skipDeliveredCleanup);
    co_await std::move(planning);
    if (!merged.reconcileInvitations) co_return;
    auto reconciling = runReconcile(self);
    co_await std::move(reconciling);
}

NotificationService::~NotificationService() = default;

QList<NotificationCategory> NotificationService::categories() {
    const NotificationAction snooze5 = action(kSnooze5, localized("Snooze 5 min"));
    const NotificationAction snooze15 = action(kSnooze15, localized("Snooze 15 min"));
    const NotificationAction late = action(kRunningLate5, localized("Running late (5 min)"), true);
    const NotificationAction mail = action(kEmailAttendees, localized("Email attendees"), true);
    return {
        category(S::kEventCategory, {snooze5, snooze15, late, mail}, localized("Upcoming event")),
        category(S::kCallCategory, {action(kJoinCall, localized("Join Call"), true), snooze5, late, mail},
                 localized("Upcoming call")),
        category(S::kInvitationCategory,
                 {action(kAcceptInvitation, localized("Accept")),
                  action(kDeclineInvitation, localized("Decline"), false, true),
                  action(kMaybeInvitation, localized("Maybe"))},
                 localized("New invitation")),
        category(S::kTravelCategory, {snooze5, snooze15}, localized("Time to leave")),
    };
}

bool NotificationService::isLargeDebugStore() const {
    return QFileInfo(m_environment.storePath).fileName() == QLatin1String(kLargeDebugStoreName);
}

bool NotificationService::alertsEnabled() const {
    return m_environment.defaults->boolean(latin(kAlertsEnabledKey)).value_or(true);
}

void NotificationService::configure() {
    LocalNotificationCenter* center = m_environment.center;
    if (!center || isLargeDebugStore()) return;
    // Categories others registered (the pomodoro's) stay; ours replace their
    // earlier copies, so configuring again adds nothing.
    center->mergeCategories(categories());
    // A service that has gone answers nothing; a later one takes over.
    center->setResponseHandler(
        [self = QPointer<NotificationService>(this)](const NotificationResponse& response) {
            if (self) self->handleResponse(response);
        });
}

void NotificationService::setContainer(const std::shared_ptr<ModelContainer>& container) {
    m_container = container;
}

// MARK: - Rescheduling

void NotificationService::requestReschedule(bool reconcileInvitations, bool skipDeliveredCleanup) {
    m_coordinator->request({reconcileInvitations, skipDeliveredCleanup});
}

QCoro::Task<void> NotificationService::reschedule(bool reconcileInvitations, bool skipDeliveredCleanup) {
    QPointer<NotificationPreferenceRescheduleCoordinator> coordinator(m_coordinator);
    const qint64 generation = coordinator->request({reconcileInvitations, skipDeliveredCleanup});
    auto waiting = coordinator->waitFor(generation);
    co_await std::move(waiting);
}

QCoro::Task<void> NotificationService::rescheduleAll(bool skipDeliveredCleanup) {
    auto run = runReschedule(QPointer<NotificationService>(this), skipDeliveredCleanup);
    co_await std::move(run);
}

QCoro::Task<void> NotificationService::runReschedule(QPointer<NotificationService> self,
                                                     bool skipDeliveredCleanup) {
    if (!self || !self->m_environment.center || self->isLargeDebugStore()) co_return;
    const std::shared_ptr<ModelContainer> container = self->m_container.lock();
    if (!container) co_return;
    const Date now = self->m_environment.clock->now();
    UpcomingNotifications::Input input;
    input.now = now;
    input.accountEmails =
        self->m_environment.accountEmails ? self->m_environment.accountEmails() : QStringList();
    input.preferences = NotificationPreferenceSnapshot::load(*self->m_environment.defaults);
    input.calendar = self->m_environment.calendar();
    ScheduledNotificationPlan plan;
    try {
        auto planning = UpcomingNotifications::plan(self->m_environment.reader, container, std::move(input));
        plan = co_await std::move(planning);
    } catch (const std::exception& error) {
        // The pending requests stay as they are; the next run corrects them.
        qCWarning(lcNotifications()) << "Planning the notifications failed:" << error.what();
        co_return;
    }
    if (!self) co_return;

    auto context = std::make_shared<ModelContext>(container);
    QList<NotificationRequest> requests;
    requests.reserve(qsizetype(plan.requests.size()));
    for (const ScheduledNotification& record : plan.requests) requests.append(record.makeRequest());
    {
        auto travel = self->m_travel->travelPass(plan, context, now, self->m_environment.calendar());
        const std::vector<ScheduledNotification> travelRecords = co_await std::move(travel);
        if (!self) co_return;
        for (const ScheduledNotification& record : travelRecords) requests.append(record.makeRequest());
    }
    if (!self->alertsEnabled()) requests.clear();

    LocalNotificationCenter& center = *self->m_environment.center;
    requests = self->withoutRepeats(requests, *context);
    applyRequests(requests, center, self->m_environment.clock->now());
    for (const NotificationRequest& request : requests) {
        if (!isOneShot(request)) continue;
        if (const auto event = findEvent(*context, request.userInfo.value(latin(S::kEventIDKey))))
            self->m_announced->markAnnounced(request.identifier, event->startDate(), now);
    }

    auto counting = self->m_invitations->currentPendingInvitationKeys(container);
    const QSet<QString> pendingKeys = co_await std::move(counting);
    if (!self) co_return;
    if (!skipDeliveredCleanup)
        self->cleanUpDeliveredNotifications(*context, plan.activeCalendarIDs, pendingKeys);
    self->setBadgeCount(int(pendingKeys.size()));
    qCInfo(lcNotifications()) << "Rescheduled" << requests.size() << "notifications";
    Q_EMIT self->rescheduled();
}

QCoro::Task<void> NotificationService::runReconcile(QPointer<NotificationService> self) {
    if (!self || !self->m_environment.center) co_return;
    const std::shared_ptr<ModelContainer> container = self->m_container.lock();
    if (!container) co_return;
    auto reconciling = self->m_invitations->reconcileInvitationNotifications(container);
    co_await std::move(reconciling);
}

QList<NotificationRequest> NotificationService::withoutRepeats(const QList<NotificationRequest>& requests,
                                                               ModelContext& context) {
    QSet<QString> pending;
    for (const NotificationRequest& request : m_environment.center->pendingRequests())
        pending.insert(request.identifier);
    QList<NotificationRequest> kept;
    kept.reserve(requests.size());
    for (const NotificationRequest& request : requests) {
        if (isOneShot(request) && !pending.contains(request.identifier)) {
            const auto event = findEvent(context, request.userInfo.value(latin(S::kEventIDKey)));
            if (event && m_announced->wasAnnounced(request.identifier, event->startDate())) continue;
        }
        kept.append(request);
    }
    return kept;
}

void NotificationService::applyRequests(const QList<NotificationRequest>& requests,
                                        LocalNotificationCenter& center, Date appliedAt) {
    QSet<QString> planned;
    for (const NotificationRequest& request : requests) planned.insert(request.identifier);
    QSet<QString> pending;
    for (const NotificationRequest& request : center.pendingRequests())
        if (isScheduledIdentifier(request.identifier) && !isSnoozedCopy(request.identifier))
            pending.insert(request.identifier);

    QStringList stale;
    for (const QString& identifier : pending)
        if (!planned.contains(identifier)) stale.append(identifier);
    if (!stale.isEmpty()) center.removePendingRequests(stale);

    const auto add = [&center](const NotificationRequest& request) {
        try {
            center.add(request);
            return true;
        } catch (const NotificationRequestError& error) {
            qCWarning(lcNotifications()) << "A notification was refused:" << error.what();
            return false;
        }
    };
    // A plan is made a moment before it is applied: a request that came due
    // since is the centre's to show (or has been shown), never added again.
    const auto cameDue = [appliedAt](const NotificationRequest& request) {
        const NotificationTrigger& trigger = request.trigger;
        return trigger.kind == NotificationTrigger::Kind::calendar && trigger.date &&
               !(*trigger.date > appliedAt);
    };
    for (const NotificationRequest& request : requests)
        if (!pending.contains(request.identifier) && !cameDue(request)) add(request);
    // Kept requests are replaced, so a changed text or trigger takes effect.
    // The centre's add replaces in one write; a refused replacement leaves
    // no stale request behind.
    for (const NotificationRequest& request : requests) {
        if (!pending.contains(request.identifier) || cameDue(request)) continue;
        if (!add(request)) center.removePendingRequests({request.identifier});
    }
}

void NotificationService::cleanUpDeliveredNotifications(ModelContext& context,
                                                        const QSet<QString>& activeCalendarIDs,
                                                        const QSet<QString>& pendingInvitationKeys) {
    LocalNotificationCenter* center = m_environment.center;
    if (!center) return;
    const Date now = m_environment.clock->now();
    QStringList stale;
    for (const DeliveredNotification& delivered : center->deliveredNotifications()) {
        const QString& identifier = delivered.request.identifier;
        if (!S::isOwnIdentifier(identifier)) continue;
        const auto event = findEvent(context, info(delivered.request, S::kEventIDKey).value_or(QString()));
        bool stays = false;
        if (event && identifier.startsWith(QLatin1String(S::kInvitationPrefix))) {
            stays = pendingInvitationKeys.contains(event->id()) ||
                    pendingInvitationKeys.contains(event->recurringEventID().value_or(event->id()));
        } else if (event) {
            stays = activeCalendarIDs.contains(event->calendarID()) && !(event->endDate() < now);
        }
        if (!stays) stale.append(identifier);
    }
    if (stale.isEmpty()) return;
    center->removeDeliveredNotifications(stale);
    qCInfo(lcNotifications()) << "Cleaned" << stale.size() << "delivered notifications";
}

void NotificationService::removeNotifications(const QSet<QString>& eventIDs) {
    LocalNotificationCenter* center = m_environment.center;
    if (!center || eventIDs.isEmpty()) return;
    const auto belongs = [&eventIDs](const NotificationRequest& request) {
        return S::isOwnIdentifier(request.identifier) &&
               eventIDs.contains(request.userInfo.value(latin(S::kEventIDKey)));
    };
    QStringList pending;
    for (const NotificationRequest& request : center->pendingRequests())
        if (belongs(request)) pending.append(request.identifier);
    if (!pending.isEmpty()) center->removePendingRequests(pending);
    QStringList delivered;
    for (const DeliveredNotification& notification : center->deliveredNotifications())
        if (belongs(notification.request)) delivered.append(notification.request.identifier);
    if (!delivered.isEmpty()) center->removeDeliveredNotifications(delivered);
}

void NotificationService::clearInvitationNotifications(const QSet<QString>& eventIDs) {
    LocalNotificationCenter* center = m_environment.center;
    if (!center || isLargeDebugStore()) return;
    QStringList identifiers;
    for (const QString& id : eventIDs) identifiers.append(latin(S::kInvitationPrefix) + id);
    if (!identifiers.isEmpty()) {
        center->removePendingRequests(identifiers);
        center->removeDeliveredNotifications(identifiers);
    }
    const std::shared_ptr<ModelContainer> container = m_container.lock();
    if (!container) {
        setBadgeCount(0);
        return;
    }
    refreshBadge(QPointer<NotificationService>(this), container);
}

QCoro::Task<void> NotificationService::refreshBadge(QPointer<NotificationService> self,
                                                    std::shared_ptr<ModelContainer> container) {
    if (!self) co_return;
    auto counting = self->m_invitations->currentPendingInvitationKeys(container);
    const QSet<QString> keys = co_await std::move(counting);
    if (self) self->setBadgeCount(int(keys.size()));
}

void NotificationService::setBadgeCount(int count) {
    if (m_environment.center) m_environment.center->setBadgeCount(count);
}

void NotificationService::clearBadge() {
    setBadgeCount(0);
    qCInfo(lcNotifications()) << "Cleared the launcher badge without removing notifications";
}

// MARK: - Responses

QString NotificationService::appLinkKey(const QString& actionIdentifier) {
    return QStringLiteral("appLink.") + actionIdentifier;
}

void NotificationService::handleResponse(const NotificationResponse& response) {
    const QString& action = response.actionIdentifier;
    const NotificationRequest& request = response.request;
    Q_EMIT responseReceived(action);
    QPointer<NotificationService> self(this);
    // The work runs on a later turn of the event loop, never inside the
    // bus's signal delivery.
    const auto later = [this](std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); };

    const QString appLink = request.userInfo.value(appLinkKey(action));
    if (!appLink.isEmpty()) {
        if (m_environment.openAppLink)
            later([this, link = QUrl(appLink)] {
                if (m_environment.openAppLink) m_environment.openAppLink(link);
            });
        return;
    }

    if (action == QLatin1String(kJoinCall)) {
        const auto link = info(request, S::kConferenceLinkKey);
        if (!link) return;
        const QString account = info(request, S::kAccountEmailKey).value_or(QString());
        later([this, link = *link, account] { joinCall(link, account); });
        return;
    }
    const struct {
        const char* identifier;
        int minutes;
    } snoozes[] = {{kSnooze5, 5}, {kSnooze10, 10}, {kSnooze15, 15}, {kSnooze30, 30}};
    for (const auto& s : snoozes) {
        if (action != QLatin1String(s.identifier)) continue;
        snooze(request, s.minutes);
        return;
    }
    if (action == QLatin1String(kRunningLate5) || action == QLatin1String(kEmailAttendees)) {
        const auto eventID = info(request, S::kEventIDKey);
        if (!eventID) return;
        const bool everyone = action == QLatin1String(kEmailAttendees);
        later([this, id = *eventID, everyone] { openAttendeeMail(id, everyone); });
        return;
    }
    const struct {
        const char* identifier;
        const char* status;
    } answers[] = {
        {kAcceptInvitation, "accepted"}, {kDeclineInvitation, "declined"}, {kMaybeInvitation, "tentative"}};
    for (const auto& answer : answers) {
        if (action != QLatin1String(answer.identifier)) continue;
        const auto eventID = info(request, S::kEventIDKey);
        if (!eventID || !info(request, S::kCalendarIDKey)) return;
        later([this, id = *eventID, status = latin(answer.status)] { answerInvitation(id, status); });
        return;
    }
    if (action.startsWith(QLatin1String("POMODORO_"))) {
        if (m_environment.pomodoroAction) later([this, action] { m_environment.pomodoroAction(action); });
        return;
    }
    if (action.startsWith(QLatin1String("FOCUS_BLOCK_"))) {
        const auto eventID = info(request, kFocusBlockEventIDKey);
        if (!eventID || !m_environment.focusBlockAction) return;
        later([this, action, id = *eventID] { m_environment.focusBlockAction(action, id); });
        return;
    }
    if (action == QLatin1String(NotificationResponse::kDefaultActionIdentifier)) {
        const auto eventID = info(request, S::kEventIDKey);
        if (!eventID) return;
        later([self, id = *eventID] { openEvent(self, id); });
    }
}

void NotificationService::snooze(const NotificationRequest& request, int minutes) {
    if (!m_environment.center) return;
    NotificationRequest copy = request;
    copy.identifier = request.identifier + latin(S::kSnoozeMarker) + QString::number(minutes);
    copy.hasSound = true;
    copy.interruptionLevel = S::kActive;
    copy.trigger = NotificationTrigger::after(minutes * 60.0);
    // Shown where the snoozed one was, never beside it.
    copy.inPlaceOf = request.identifier;
    try {
        m_environment.center->add(copy);
    } catch (const NotificationRequestError& error) {
        qCWarning(lcNotifications()) << "A snoozed notification was refused:" << error.what();
    }
}

void NotificationService::joinCall(const QString& link, const QString& accountEmail) {
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) return;
    const QUrl target = conferenceOpenURL(url, accountEmail, m_environment.hasMeetingApplication);
    // Only an https address or a meeting application's own link opens.
    openMeetingLink(target, m_environment.openLink);
}

void NotificationService::openAttendeeMail(const QString& eventID, bool emailAttendees) {
    const std::shared_ptr<ModelContainer> container = m_container.lock();
    if (!container) return;
    ModelContext context(container);
    const auto event = findEvent(context, eventID);
    if (!event) return;
    std::optional<QString> account;
    try {
        if (const auto calendar = context.fetchFirst<Calendar>(Predicate::field(QStringLiteral("googleID")) ==
                                                               Value(event->calendarID())))
            account = calendar->accountEmail();
    } catch (const std::exception&) {
        // Without its calendar the mail goes out without an account address.
    }
    const std::optional<QUrl> url = emailAttendees
                                        ? AttendeeMailtoBuilder::emailAttendeesURL(*event, account)
                                        : AttendeeMailtoBuilder::runningLateURL(*event, account, 5);
    if (url && isOpenableLink(*url)) m_environment.openLink(*url);
}

void NotificationService::answerInvitation(const QString& eventID, const QString& status) {
    const std::shared_ptr<ModelContainer> container = m_container.lock();
    if (!container) return;
    ModelContext context(container);
    const auto event = findEvent(context, eventID);
    if (!event) return;
    // Recorded and withdrawn first: the answer shows at once, whatever the
    // repository then does with it.
    m_environment.responded->markResponded(event->id());
    clearInvitationNotifications({event->id()});
    if (m_environment.respondToInvitation) m_environment.respondToInvitation(event->id(), status);
}

QCoro::Task<void> NotificationService::openEvent(QPointer<NotificationService> self, QString eventID) {
    if (!self) co_return;
    if (self->m_environment.bringMainWindowToFront) self->m_environment.bringMainWindowToFront();
    const std::shared_ptr<Clock> clock = self->m_environment.clock;
    try {
        auto waiting = clock->sleep(kOpenEventDelay);
        co_await std::move(waiting);
    } catch (const CancelledError&) {
        // A cancelled wait counts as finished.
    }
    if (!self) co_return;
    const std::shared_ptr<ModelContainer> container = self->m_container.lock();
    if (!container) co_return;
    ModelContext context(container);
    const auto event = findEvent(context, eventID);
    if (!event) co_return;
    self->m_environment.notifications->post(latin(kOpenEventInApp),
                                            AppEventRequest{event->id(), event->startDate()}.userInfo());
}

// MARK: - Sync delegate

QCoro::Task<QSet<QString>> NotificationService::currentPendingInvitationKeys(
    std::shared_ptr<ModelContainer> container) {
    if (!container) co_return QSet<QString>();
    auto counting = m_invitations->currentPendingInvitationKeys(std::move(container));
    co_return co_await std::move(counting);
}

QCoro::Task<void> NotificationService::notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                                               QSet<QString> excludedKeys) {
    if (!m_environment.center || !container || isLargeDebugStore()) co_return;
    auto notifying = m_invitations->notifySyncedInvitations(std::move(container), std::move(excludedKeys));
    co_await std::move(notifying);
}

QCoro::Task<void> NotificationService::rescheduleAfterSync(bool skipDeliveredCleanup,
                                                           bool reconcileInvitations) {
    auto run = reschedule(reconcileInvitations, skipDeliveredCleanup);
    co_await std::move(run);
}

QCoro::Task<void> NotificationService::removeNotificationsAfterSync(QStringList eventIDs) {
    removeNotifications(QSet<QString>(eventIDs.begin(), eventIDs.end()));
    co_return;
}

QCoro::Task<void> NotificationService::refreshTravel(std::shared_ptr<Event> event,
                                                     std::shared_ptr<ModelContext> context) {
    if (!m_environment.center || !event || !context) co_return;
    auto refreshing = m_travel->refreshTravel(std::move(event), std::move(context));
    co_await std::move(refreshing);
}

}  // namespace orvu
