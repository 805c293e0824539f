#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"

namespace orvu {

class Clock;
class Event;
class LocalNotificationCenter;
class ModelContainer;
class ModelContext;
class OwnReplies;
class PendingInvitationRule;
class RespondedInvitationsStore;
class SerialQueue;
class SyncActor;
class UserDefaults;

// "New Invitation" notifications and the launcher badge's count. Both follow
// the invitations list's one rule of what waits for the user's reply
// (PendingInvitationRule::includes): the badge is the number of pending
// invitation keys (a series once), exactly the left sidebar's count; each
// pending instance of the signed-in accounts' calendars ending within the
// next 90 days is announced once, under "orvu-invitation-" + its id: the
// notification service's announced set (AnnouncedNotifications, persisted)
// says which (identifier, event start) pairs were shown, so a rebuild or a
// sync announces only what is new (a moved event again).
//
// Store reads run on the reader queue, each on a context of its own, and
// return plain values; the centre is used on the main thread. The ignored
// and answered ids and the accounts are read fresh on every call. Main
// thread only; the object may go away while a call waits on the reader.
//
//   InvitationAlerts invitations(std::move(dependencies));
//   co_await invitations.notifySyncedInvitations(container, excludedKeys);  // after a sync run
//   co_await invitations.reconcileInvitationNotifications(container);       // after a rebuild
//   const int badge = co_await invitations.refreshBadge(container);
class InvitationAlerts {
public:
    static constexpr double kLookAheadSeconds = 7776000;  // 90 days
    static constexpr double kNotificationDelaySeconds = 1;
    static constexpr const char* kNotificationsEnabledKey = "invitationNotifications";

    struct Dependencies {
        std::shared_ptr<Clock> clock;
        // Ignored invitations, aliases, "invitationNotifications",
        // "alertsEnabledOnThisDevice".
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<RespondedInvitationsStore> responded;  // none: nothing answered
        std::function<QStringList()> accounts;                 // the signed-in accounts
        std::function<LocalNotificationCenter*()> center;      // none, or null: nothing shown
        // The announced set: whether (identifier, event start) was shown,
        // and recording that it was. None: a set of this object's own, in
        // memory only (a restart announces again).
        std::function<bool(const QString& identifier, Date eventStart)> wasAnnounced;
        std::function<void(const QString& identifier, Date eventStart, Date now)> markAnnounced;
        std::shared_ptr<SerialQueue> reader;  // none: one of its own
        // Fills the index of guests still to answer first, as the sidebar's
        // count does; none: no fill.
        std::function<SyncActor*()> syncActor;
        // The user's calendar for the body's date; none: GregorianCalendar::current().
        std::function<GregorianCalendar()> calendar;
        // The open store is the large debug store: nothing is done.
        std::function<bool()> isLargeDebugStore;
    };

    // What one call reads before it goes to the store.
    struct Inputs {
        Date now;
        QStringList accounts;
        QSet<QString> ignoredIDs;
        QSet<QString> respondedIDs;
        // The clock form of the bodies' times ("timeFormat").
        TimeDisplayMode timeMode = TimeDisplayMode::system;
    };

    explicit InvitationAlerts(Dependencies dependencies);
    ~InvitationAlerts();

    // After a sync run: announces the pending invitations not announced yet,
    // except those whose key is in `excludedKeys`; with invitation
    // notifications off, withdraws every pending invitation notification
    // (shown ones stay). Never throws.
    QCoro::Task<void> notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                              QSet<QString> excludedKeys);
    // After a rebuild of the notifications: withdraws the pending invitation
    // notifications whose invitation no longer waits, then announces what is
    // new, as above. Never throws.
    QCoro::Task<void> reconcileInvitationNotifications(std::shared_ptr<ModelContainer> container);

    // The pending invitation keys now (the badge's set). A failed read gives none.
    QCoro::Task<QSet<QString>> currentPendingInvitationKeys(std::shared_ptr<ModelContainer> container);
    // Sets the launcher badge to the number of pending keys and returns it.
    QCoro::Task<int> refreshBadge(std::shared_ptr<ModelContainer> container);

    Inputs readInputs() const;

    // ---- Plain reads (any thread, the caller's own context) ----

    // The keys of the events `rule` finds pending: the series id, else the id.
    // Store errors throw.
    static QSet<QString> pendingInvitationKeys(ModelContext& context, const PendingInvitationRule& rule,
                                               const OwnReplies& replies);
    // The notifications of the pending instances of the accounts' calendars
    // that end before now + 90 days, leaving out `excludedKeys`, by start.
    // Store errors throw.
    static std::vector<ScheduledNotification> newInvitationRequests(ModelContext& context,
                                                                    const Inputs& inputs,
                                                                    const QSet<QString>& excludedKeys,
                                                                    const GregorianCalendar& calendar);
    // The notification of one invitation: "<organizer> invited you to
    // <title> — <start>", the organizer the first guest flagged as one (the
    // name, else the address), else "Someone"; the start's date in the
    // calendar's locale with its time in the clock form `timeMode`.
    static ScheduledNotification invitationRequest(const Event& event, const GregorianCalendar& calendar,
                                                   TimeDisplayMode timeMode);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
