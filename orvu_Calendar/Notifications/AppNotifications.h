#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

class AccountProvider;
class Clock;
class ConfiguredMapService;
class DesktopNotificationCenter;
class HttpTransport;
class LocationProvider;
class ModelContainer;
class NotificationCenter;
class NotificationService;
class ServiceStartup;
class SyncDelegate;
class TravelTimeService;
class UserDefaults;
struct ServiceStartupHooks;

// The running application's notifications: the desktop centre (pending
// requests in $XDG_DATA_HOME/orvu/notifications.db, delivered on the clock)
// and the one NotificationService over it. The centre starts with the
// process, also in a windowless background run, so due reminders are shown;
// the service is configured, handed the store and rescheduled by the
// start-up's hooks, and reschedules again whenever a notification
// preference changes. Demo mode has neither: its made-up events remind no
// one. Main thread only; lives as long as the event loop.
//
// Travel times come from the geocoder and the routing server the user named
// (ConfiguredMapService) and the computer's position (`location`). The
// position is asked for only while travel time is on and both servers are
// named, once per run; the answer plans the notifications again. A refusal
// is said once, as a notification in plain words; the details are logged.
class AppNotifications : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* posts = nullptr;
        std::shared_ptr<AccountProvider> accounts;
        QString storePath;
        bool demoModeEnabled = false;
        std::function<void()> bringMainWindowToFront;
        // The start-up, once it exists: the open store, and the repository
        // that sends an invitation's answer.
        std::function<ServiceStartup*()> startup;
        // The computer's position for travel times (absent: none, so no estimate).
        std::shared_ptr<LocationProvider> location;
        // What reaches the user's map servers (absent: nothing does).
        std::shared_ptr<HttpTransport> mapTransport;
        // The centre's bus and file (absent: the session bus and
        // DesktopNotificationCenter::defaultDatabasePath()).
        std::optional<QDBusConnection> bus;
        QString centerDatabasePath;
        // What the pomodoro's buttons ("POMODORO_...") do.
        std::function<void(const QString& action)> pomodoroAction;
        // What the focus blocks' buttons ("FOCUS_BLOCK_...") do, with the
        // block's event id from the posted request.
        std::function<void(const QString& action, const QString& eventID)> focusBlockAction;
        // Where a button that names one of the application's own links
        // (NotificationService::appLinkKey) takes the user.
        std::function<void(const QUrl&)> openAppLink;
    };

    // The notification that says the position was refused.
    static constexpr const char* kLocationRefusedIdentifier = "orvu-location-refused";

    explicit AppNotifications(Environment environment, QObject* parent = nullptr);
    ~AppNotifications() override;

    // Starts the centre: it loads its requests and looks for the desktop's server.
    void start();

    // Fills the start-up's empty notification hooks; `syncDelegate` gets
    // the service as its scheduler.
    void fillHooks(ServiceStartupHooks& hooks, std::weak_ptr<SyncDelegate> syncDelegate);

    // Absent in demo mode or when the centre's file cannot be opened.
    const std::shared_ptr<NotificationService>& service() const { return m_service; }
    DesktopNotificationCenter* center() const { return m_center.get(); }

    TravelTimeService* travelTime() const { return m_travelTime.get(); }
    // The application's one travel-time service, for the windows' location
    // prompts, typed sentences' places and written events' travel blocks.
    const std::shared_ptr<TravelTimeService>& sharedTravelTime() const { return m_travelTime; }
    // The map servers the user named, which that service estimates over.
    const std::shared_ptr<ConfiguredMapService>& maps() const { return m_maps; }

private:
    // Asks for the position when travel time needs it and nothing was asked yet.
    void askForLocationIfWanted();
    void locationStatusChanged();

    Environment m_environment;
    std::shared_ptr<ConfiguredMapService> m_maps;
    std::shared_ptr<TravelTimeService> m_travelTime;
    bool m_refusalSaid = false;
    std::unique_ptr<DesktopNotificationCenter> m_center;
    std::shared_ptr<NotificationService> m_service;
};

}  // namespace orvu
