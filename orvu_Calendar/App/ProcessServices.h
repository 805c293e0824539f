#pragma once

#include <QtCore/QObject>
#include <functional>
#include <memory>

#include "orvu_Calendar/App/RunApplication.h"

namespace orvu {

class AppKeepAlive;
class AuthenticationService;
class Clock;
class ConsentWriters;
class DesktopColorScheme;
class Diagnostics;
class DateIcon;
class MeetingSignIns;
class OrvuSyncDelegate;
class PostSyncMaintenance;
class PresencePublisher;
class ProductAnalytics;
class PushServices;
class PresenceSink;
class SessionPresenceSource;
class UserDefaults;

// The services the `orvu` program gives runApplication(): crash reporting
// (Diagnostics over the platform's crash-reporting client, which on Linux
// never comes up, and the consent writers that switch it), the usage counts
// (which the onboarding and the consent switches use), the Google
// accounts (AuthenticationService::shared(), made at the launch set-up's
// authentication step so its keychain restore starts before the store
// opens), the Zoom and Microsoft sign-ins over the same pieces
// (MeetingSignIns, made with the windows), the keep-alive guard, the dated
// icon and the desktop's colour scheme it and the windows read, the
// software-update check, the sync delegate that announces each
// sync's start and end, the post-sync maintenance (the widgets' calendar
// files and the desktop search's index) and, once a presence sink exists,
// the presence publisher. Demo mode has no real accounts: its service holds
// the three demo accounts in memory (AuthenticationService::demoEnvironment),
// and its Google calls fail at once as offline.
//
// Lives for the whole run, created before runApplication() and destroyed
// after it returns; the hooks it hands out refer to it. Main thread only.
//
//   ProcessServices process(DemoMode::isEnabled());
//   return runApplication(arguments, MainWindowScene::factory(), process.applicationServices());
class ProcessServices : public QObject {
    Q_OBJECT
public:
    struct Environment {
        bool demoModeEnabled = false;
        std::shared_ptr<UserDefaults> defaults;  // absent: the standard suite
        // The account service (absent outside demo mode: the process's shared one).
        std::shared_ptr<AuthenticationService> authentication;
        // Where presence leases go (absent: no publisher runs until the
        // launch hands over the focus sync's sink through
        // ApplicationServices::presencePublisher).
        PresenceSink* presenceSink = nullptr;
    };

    explicit ProcessServices(Environment environment, QObject* parent = nullptr);
    ~ProcessServices() override;

    // What runApplication() takes; call once.
    ApplicationServices applicationServices();

    Diagnostics& diagnostics() const { return *m_diagnostics; }
    ConsentWriters& consentWriters() const { return *m_consents; }
    ProductAnalytics& analytics() const { return *m_analytics; }
    const std::shared_ptr<AuthenticationService>& authentication() const { return m_authentication; }
    // Whether the keep-alive guard now wants the process kept alive.
    bool keepsAlive() const;

private:
    class NoAutomaticTermination;
    void startPresencePublisher();
    void startDatedIcon();
    DateIcon& datedIcon();
    SessionPresenceSource& presenceSource();
    DesktopColorScheme& colorScheme();

    Environment m_environment;
    // The run's clock: the demo's frozen one in demo mode, for everything here that reads "now".
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Diagnostics> m_diagnostics;
    std::unique_ptr<ProductAnalytics> m_analytics;
    std::unique_ptr<PushServices> m_push;  // none in demo mode
    std::unique_ptr<ConsentWriters> m_consents;
    std::shared_ptr<AuthenticationService> m_authentication;
    std::shared_ptr<MeetingSignIns> m_meetingSignIns;
    std::shared_ptr<OrvuSyncDelegate> m_syncDelegate;
    std::unique_ptr<PostSyncMaintenance> m_maintenance;
    std::unique_ptr<NoAutomaticTermination> m_terminationSwitch;
    std::unique_ptr<AppKeepAlive> m_keepAlive;
    // The timer's running state while the application runs one.
    std::function<bool()> m_pomodoroRunning;
    std::unique_ptr<SessionPresenceSource> m_presenceSource;
    std::unique_ptr<PresencePublisher> m_presence;
    std::unique_ptr<DesktopColorScheme> m_colorScheme;
    std::unique_ptr<DateIcon> m_datedIcon;
};

}  // namespace orvu
