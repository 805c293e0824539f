#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Notifications/NotificationPreferenceRescheduleCoordinator.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"
#include "orvu_Calendar/Services/SyncNotificationScheduling.h"

namespace orvu {

class AnnouncedNotifications;
class Clock;
class InvitationAlerts;
class SyncActor;
class TravelBlocks;
class TravelTimeService;
class Event;
class ModelContainer;
class ModelContext;
class NotificationCenter;
class RespondedInvitationsStore;
class SerialQueue;
class UserDefaults;

// The application's local notifications, over the desktop's notification
// centre: the categories and their buttons, the whole-plan reschedule (plan
// on the reader queue, then make the centre's pending requests equal to the
// plan), the clean-up of delivered notifications, the launcher badge, and
// what each response of the user does.
//
// Every reschedule goes through the coordinator, so runs never interleave:
// requestReschedule() from the settings and the sidebar, reschedule() (which
// also waits for the run) from the sync delegate. One-shot announcements (a
// schedule conflict) go out once per event and start: the set of what was
// announced is kept in the defaults, so later runs, and later launches, do
// not repeat them.
//
// Each run also updates the travel blocks of the planned events (and adds
// their "Time to leave" reminders), and, when a request asked, rebuilds the
// invitation notifications; the launcher badge shows the pending invitations.
//
// The store's container is held weakly; without it, or with the large debug
// store open, nothing is planned. A service without a centre (the default
// constructor) does nothing at all. Main thread only.
//
//   NotificationService service(environment);
//   service.configure();
//   service.setContainer(container);
//   service.requestReschedule();
class NotificationService : public QObject, public SyncNotificationScheduling {
    Q_OBJECT
public:
    static constexpr const char* kOpenEventInApp = "orvu.openEventInApp";
    static constexpr const char* kAlertsEnabledKey = "alertsEnabledOnThisDevice";
    static constexpr const char* kIgnoredInvitationsKey = "ignoredInvitationIDs";
    static constexpr const char* kInvitationNotificationsKey = "invitationNotifications";
    static constexpr const char* kLargeDebugStoreName = "large-debug.store";
    // The user-info key of a focus block's request that names its event; its
    // buttons reach Environment::focusBlockAction with that id.
    static constexpr const char* kFocusBlockEventIDKey = "focusBlockEventID";
    // A click on a notification raises the window, then opens the event this much later.
    static constexpr std::chrono::milliseconds kOpenEventDelay{300};

    // The buttons' identifiers.
    static constexpr const char* kSnooze5 = "SNOOZE_5";
    static constexpr const char* kSnooze10 = "SNOOZE_10";
    static constexpr const char* kSnooze15 = "SNOOZE_15";
    static constexpr const char* kSnooze30 = "SNOOZE_30";
    static constexpr const char* kJoinCall = "JOIN_CALL";
    static constexpr const char* kAcceptInvitation = "ACCEPT_INVITATION";
    static constexpr const char* kDeclineInvitation = "DECLINE_INVITATION";
    static constexpr const char* kMaybeInvitation = "MAYBE_INVITATION";
    static constexpr const char* kRunningLate5 = "RUNNING_LATE_5";
    static constexpr const char* kEmailAttendees = "EMAIL_ATTENDEES";
    // The user-info key under which a request names the application's own
    // link (today, focus start, a meeting to join) that the response
    // `actionIdentifier` (a button, or the body: "default") opens through
    // Environment::openAppLink. Such a response does nothing else.
    static QString appLinkKey(const QString& actionIdentifier);

    struct Environment {
        LocalNotificationCenter* center = nullptr;    // outlives the service; none: inert
        std::shared_ptr<Clock> clock;                 // absent: the system clock
        std::shared_ptr<UserDefaults> defaults;       // absent: the standard suite
        NotificationCenter* notifications = nullptr;  // posts; absent: the default centre
        std::shared_ptr<SerialQueue> reader;          // the planner's queue; absent: one of its own
        // The signed-in accounts' e-mail addresses.
        std::function<QStringList()> accountEmails;
        // The user's calendar for date steps; absent: the current one.
        std::function<GregorianCalendar()> calendar;
        QString storePath;  // its file name "large-debug.store" switches everything off
        std::shared_ptr<RespondedInvitationsStore> responded;  // absent: the shared one
        // Hands an address to the desktop (default: QDesktopServices); only
        // ever called with an https, mailto or meeting application's link.
        std::function<bool(const QUrl&)> openLink;
        // Whether a meeting application is installed (conferenceOpenURL's lookup).
        std::function<bool(const QUrl&)> hasMeetingApplication;
        std::function<void()> bringMainWindowToFront;
        // Routes one of the application's own links (see appLinkKey).
        std::function<void(const QUrl&)> openAppLink;
        // Sends an answer to an invitation ("accepted", "declined",
        // "tentative") for one occurrence, through the repository.
        std::function<void(const QString& eventID, const QString& status)> respondToInvitation;
        // The pomodoro's and the focus blocks' buttons.
        std::function<void(const QString& action)> pomodoroAction;
        std::function<void(const QString& action, const QString& eventID)> focusBlockAction;
        // Travel estimates for the travel blocks (none: no blocks, no "Time to leave").
        QPointer<TravelTimeService> travelTime;
        // The sync actor whose index of guests still to answer the invitation
        // count fills first (none: no fill).
        std::function<SyncActor*()> syncActor;
    };

    NotificationService();  // inert: no centre, every operation does nothing
    explicit NotificationService(Environment environment, QObject* parent = nullptr);
    ~NotificationService() override;

    // The four categories with their buttons, in order.
    static QList<NotificationCategory> categories();
    // Registers the categories (keeping others' categories) and takes the
    // centre's responses. Nothing with the large debug store.
    void configure();

    void setContainer(const std::shared_ptr<ModelContainer>& container);
    std::shared_ptr<ModelContainer> container() const { return m_container.lock(); }

    // --- Rescheduling ---

    // Asks for one more coalesced run (the settings, the calendar list).
    void requestReschedule(bool reconcileInvitations = false, bool skipDeliveredCleanup = false);
    // The same, resuming once the run that covers it has finished.
    QCoro::Task<void> reschedule(bool reconcileInvitations, bool skipDeliveredCleanup);
    NotificationPreferenceRescheduleCoordinator& coordinator() { return *m_coordinator; }

    // One run: plan, travel, apply, clean-up, badge. Callers go through the
    // coordinator; never throws.
    QCoro::Task<void> rescheduleAll(bool skipDeliveredCleanup);

    // Makes the centre's scheduled pending requests (the six scheduled
    // prefixes, snoozed copies aside) equal to `requests`: stale ones go,
    // new ones are added, kept ones are replaced by the new request. A
    // request whose trigger's instant is not after `appliedAt` came due
    // while the plan was made: it is neither added nor replaced (a pending
    // one stays the centre's to fire). A request the centre refuses is
    // skipped.
    static void applyRequests(const QList<NotificationRequest>& requests, LocalNotificationCenter& center,
                              Date appliedAt);
    // Closes delivered notifications whose event is gone, has ended, lost its
    // active calendar or (invitations) no longer waits for an answer.
    void cleanUpDeliveredNotifications(ModelContext& context, const QSet<QString>& activeCalendarIDs,
                                       const QSet<QString>& pendingInvitationKeys);
    // Pending and delivered notifications of these events, all seven prefixes.
    void removeNotifications(const QSet<QString>& eventIDs);
    // Their invitation notifications, then the badge from a fresh count.
    void clearInvitationNotifications(const QSet<QString>& eventIDs);
    void setBadgeCount(int count);
    void clearBadge();

    // --- Responses ---

    // What a click does; `response.request` is the notification's own request.
    void handleResponse(const NotificationResponse& response);
    // Adds a copy that fires `minutes` later, with the default sound, shown
    // in the place of the snoozed notification.
    void snooze(const NotificationRequest& request, int minutes);

    // --- SyncNotificationScheduling ---
    QCoro::Task<QSet<QString>> currentPendingInvitationKeys(
        std::shared_ptr<ModelContainer> container) override;
    QCoro::Task<void> notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                              QSet<QString> excludedKeys) override;
    QCoro::Task<void> rescheduleAfterSync(bool skipDeliveredCleanup, bool reconcileInvitations) override;
    QCoro::Task<void> removeNotificationsAfterSync(QStringList eventIDs) override;

    // Brings the travel block and travel reminder of `event` (a record of
    // `context`) up to date right after an edit. Never throws.
    virtual QCoro::Task<void> refreshTravel(std::shared_ptr<Event> event,
                                            std::shared_ptr<ModelContext> context);

Q_SIGNALS:
    // A run finished applying its plan (tests and the diagnostics read it).
    void rescheduled();
    // A response reached the service; its work runs on a later turn.
    void responseReceived(const QString& actionIdentifier);

private:
    static QCoro::Task<void> runMerged(QPointer<NotificationService> self,
                                       NotificationPreferenceRescheduleCoordinator::Request merged);
    static QCoro::Task<void> runReschedule(QPointer<NotificationService> self, bool skipDeliveredCleanup);
    static QCoro::Task<void> runReconcile(QPointer<NotificationService> self);
    static QCoro::Task<void> refreshBadge(QPointer<NotificationService> self,
                                          std::shared_ptr<ModelContainer> container);
    static QCoro::Task<void> openEvent(QPointer<NotificationService> self, QString eventID);
    bool isLargeDebugStore() const;
    bool alertsEnabled() const;
    void joinCall(const QString& link, const QString& accountEmail);
    void openAttendeeMail(const QString& eventID, bool emailAttendees);
    void answerInvitation(const QString& eventID, const QString& status);
    // Drops one-shot announcements already made for the same event start.
    QList<NotificationRequest> withoutRepeats(const QList<NotificationRequest>& requests,
                                              ModelContext& context);

    Environment m_environment;
    std::weak_ptr<ModelContainer> m_container;
    NotificationPreferenceRescheduleCoordinator* m_coordinator = nullptr;
    std::shared_ptr<AnnouncedNotifications> m_announced;
    std::unique_ptr<TravelBlocks> m_travel;
    std::unique_ptr<InvitationAlerts> m_invitations;
};

}  // namespace orvu
