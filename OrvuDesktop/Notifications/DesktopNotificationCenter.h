#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtDBus/QDBusConnection>
#include <memory>
#include <optional>

#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"

class QDBusMessage;
class QDBusServiceWatcher;

namespace orvu {

class TimeZone;
class WallClockTimer;

// The local notification centre of the Linux desktop. Pending requests live
// in a SQLite file and fire on the injected clock: one timer waits for the
// earliest trigger, and a minute timer re-reads the triggers every minute, on
// wake, on a change of the time zone and when the wall clock is set. A calendar trigger fires at the
// instant it keeps; one without (see NotificationTrigger) at its wall-clock
// minute in the zone then in force. A fired request goes to the desktop's
// notification server (org.freedesktop.Notifications) as a Notify call,
// shaped by the server's capabilities; while no server runs, fired requests
// wait for one. A request found due 15 minutes late or more (the process was
// not running, the machine slept, no server answered) is dropped.
//
// What the server shows is kept in the same file, with the server's ids, so
// that a restart of the process still answers its buttons and can close it.
// Only the current owner of the server's name is heard, and only about ids
// it gave us; a new owner (another server, or the same one started again)
// starts with nothing shown. The launcher badge goes out as
// com.canonical.Unity.LauncherEntry's Update signal.
//
// Servers such as dunst send a notification's ActionInvoked and
// NotificationClosed to the connection that posted it alone, and an earlier
// run's connection is gone. So once the server answers and the buttons of a
// notification kept from an earlier run are known again (its category is
// registered and a response handler is set), it is posted again in place
// (Notify replacing its id, the same text and buttons, no sound), which
// makes this run's connection its poster. dunst replaces a notification it
// still shows without a new banner and starts its timeout again; one it has
// already closed it would show anew, so the kept ones found in its history
// of closed notifications (org.dunstproject.cmd0) are forgotten instead. A
// server that answers the re-post with another id showed it anew: that one
// is kept, or closed when it was withdrawn meanwhile.
//
// A notification whose button (or body) the user chose is closed once the
// response handler has returned: servers such as dunst keep it on screen
// otherwise. A request naming the one it takes the place of
// (NotificationRequest::inPlaceOf, a snoozed copy) is posted replacing that
// one's id, kept with the request from the moment it is added, so a copy
// that fires after its original was closed, or after a restart, still
// stands in its place rather than beside it. While a notification kept from
// an earlier run is being taken back (the server's history is read, or its
// re-post is unanswered), a request that would replace it waits: it goes
// once the server's answer says which id it replaces, so the re-post never
// lands over it. A request already on its way in the place of a kept one
// takes that one over; the kept one is not posted again over it.
//
// Due requests are looked for at each trigger, every minute, on wake
// (WallClockTimer::kSystemDidWake), on a change of the time zone and when
// the wall clock is set (WallClockTimer::kSystemClockDidChange), so a clock
// set past a trigger fires it at once.
//
//   DesktopNotificationCenter center(QDBusConnection::sessionBus(),
//                                    DesktopNotificationCenter::defaultDatabasePath(), clock, &defaults);
//   center.setResponseHandler([](const NotificationResponse& r) { ... });
//   center.start();
class DesktopNotificationCenter : public QObject, public LocalNotificationCenter {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kDesktopEntry = "app.quillet.orvu";
    static constexpr const char* kLauncherEntryPath = "/app/quillet/orvu";
    static constexpr const char* kLauncherEntryInterface = "com.canonical.Unity.LauncherEntry";
    static constexpr const char* kLauncherAppUri = "application://app.quillet.orvu.desktop";
    static constexpr const char* kSoundName = "alarm-clock-elapsed";
    static constexpr const char* kTimeZoneDidChange = TimeZone::kSystemTimeZoneDidChange;
    // A request found due later than this is dropped rather than shown.
    static constexpr double kLatestDelivery = 15 * 60;

    // Throws NotificationRequestError when the file cannot be opened.
    DesktopNotificationCenter(QDBusConnection bus, const QString& databasePath, std::shared_ptr<Clock> clock,
                              NotificationCenter* defaults, QObject* parent = nullptr);
    ~DesktopNotificationCenter() override;

    // $XDG_DATA_HOME/orvu/notifications.db
    static QString defaultDatabasePath();

    // Loads the stored requests, looks for the server and arms the timers.
    // Requests added before the start are among the stored ones, once.
    void start();

    void setCategories(const QList<NotificationCategory>& categories) override;
    QList<NotificationCategory> categories() const override { return m_categories; }
    void add(const NotificationRequest& request) override;
    QList<NotificationRequest> pendingRequests() const override;
    void removePendingRequests(const QStringList& identifiers) override;
    QList<DeliveredNotification> deliveredNotifications() const override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void setBadgeCount(int count) override;
    void setResponseHandler(ResponseHandler handler) override;

    // Whether a server answers and its capabilities are known.
    bool hasServer() const { return m_capabilities.has_value(); }
    // The unique bus name of the server heard from; empty without one.
    QString serverOwner() const { return m_owner; }

    // The instant a calendar trigger's fields name in `zone`; a wall-clock
    // time skipped by a daylight-saving change takes the first minute after
    // the gap. nullopt when the fields name no time.
    static std::optional<Date> resolveWallClock(const DateComponents& components, const TimeZone& zone);

    // The Notify arguments of a request under the given server capabilities.
    static QVariantList notifyArguments(const NotificationRequest& request,
                                        const NotificationCategory* category, const QStringList& capabilities,
                                        uint replacesId);

private:
    struct Pending {
        StoredNotificationRequest stored;
        bool waitingForServer = false;  // came due while no server answered
        bool sending = false;           // Notify sent, no id yet
        uint replacing = 0;             // while sending: the id its Notify replaces
    };
    struct Shown {
        NotificationRequest request;
        Date date;
        QString server;  // serverKey() of the server that gave the id
        // Posted by an earlier run's connection and not yet posted again from this one.
        bool postedByEarlierRun = false;
        bool postingAgain = false;  // posted again from this run, no answer yet
    };

    std::optional<Date> fireDate(const Pending& pending) const;
    void scheduleRun();
    void run();
    void arm();
    void deliver(const QString& identifier);
    void delivered(const QString& identifier, uint id);
    void notDelivered(const QString& identifier);
    int pendingIndex(const QString& identifier) const;
    std::optional<uint> shownId(const QString& identifier) const;
    // The server's id a pending request replaces when it is shown: its own
    // notification's, else that of the one it takes the place of; 0: none.
    uint replacedId(const StoredNotificationRequest& stored) const;
    // Whether shown notification `id` is still being taken back from an
    // earlier run, so what replaces it has to wait for the server's answer.
    bool takingBack(uint id) const;
    // Closes these shown notifications at their server (or once it is known) and forgets them.
    void closeShown(const QList<uint>& ids);
    void forgetShown(const QList<uint>& ids);
    // The server now answering: drops what other servers showed, and closes
    // what was withdrawn while it was not known yet.
    void adoptServer();
    // Names the current server instance: the bus's id and the owner's unique name.
    QString serverKey() const;
    const NotificationCategory* categoryNamed(const QString& identifier) const;

    // The notifications an earlier run showed through this server: those the
    // server's history says it closed are forgotten, then the rest are posted
    // again as their buttons become known.
    void checkKept();
    void postKeptAgain();
    void postedAgain(uint id, uint newId);

    void lookForServer();
    void ownerChanged(const QString& newOwner);
    // Whether a signal comes from the server's current owner.
    bool fromServer(const QDBusMessage& message) const;

private Q_SLOTS:
    void onActionInvoked(const QDBusMessage& message);
    void onNotificationClosed(const QDBusMessage& message);

private:
    QDBusConnection m_bus;
    PendingNotificationStore m_store;
    std::shared_ptr<Clock> m_clock;
    NotificationCenter* m_defaults;
    std::unique_ptr<WallClockTimer> m_minutes;
    NotificationCenter::Token m_zoneChange;
    QDBusServiceWatcher* m_watcher = nullptr;
    ResponseHandler m_onResponse;

    QList<NotificationCategory> m_categories;
    QList<Pending> m_pending;
    QHash<uint, Shown> m_shown;  // by the server's id
    QList<uint> m_shownOrder;
    // Withdrawn before the server was known: closed once it is, if it gave the ids.
    QList<std::pair<QString, uint>> m_closeWhenFound;
    QString m_busId;
    QString m_owner;
    std::optional<QStringList> m_capabilities;
    quint64 m_serverGeneration = 0;  // drops answers of a server that has gone since
    std::optional<int> m_badge;
    Clock::TimerId m_timer = 0;
    bool m_started = false;
    bool m_runQueued = false;
    bool m_looking = false;
    bool m_checkingKept = false;
    bool m_keptChecked = false;  // the server's history was read (or it has none)
};

}  // namespace orvu
