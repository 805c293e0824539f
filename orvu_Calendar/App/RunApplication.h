#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/LaunchSetup.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

class QWidget;

namespace orvu {

class AccountProvider;
class AuthenticationService;
class Clock;
class DataMaintenanceController;
class ConsentWriters;
class DesktopColorScheme;
class Diagnostics;
class DateIcon;
class ModelContainer;
class NotificationCenter;
class NotificationService;
class TravelTimeService;
class OrvuScripting;
class PomodoroService;
class FocusBlockCoordinator;
class FocusSessionLog;
class IntentEventBuffer;
class PopoverRegistry;
class PresenceSink;
class ProductAnalytics;
class PushChannel;
class SessionPresenceSource;
class SyncDelegate;
class SyncManager;
class ResponsivenessRecorder;
class MeetingSignIns;
class MenuBarManager;
class TokenProvider;
class UserDefaults;

// What the onboarding's pages use besides the windows' context: the usage
// counts, crash reporting (the first sync's failures) and the consent
// switches. All three outlive the windows.
struct OnboardingServices {
    ProductAnalytics* analytics = nullptr;
    Diagnostics* diagnostics = nullptr;
    ConsentWriters* consents = nullptr;
};

// What the running application hands its windows: the objects that live as
// long as the event loop runs. Main thread only.
struct ApplicationContext {
    const CommandLineOptions& options;
    bool demoModeEnabled;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    NotificationCenter& notifications;
    AppBootstrap& bootstrap;
    SyncManager& syncManager;
    ServiceStartup& startup;
    AppDelegate& delegate;
    // The Google sign-in the windows offer (absent: none, as in demo mode).
    std::shared_ptr<AuthenticationService> authentication = nullptr;
    // The open popovers, which the shortcut key monitor asks first on Escape
    // (absent: the windows keep their own).
    PopoverRegistry* popovers = nullptr;
    // The Zoom and Microsoft sign-ins the editor offers (absent: none).
    std::shared_ptr<MeetingSignIns> meetingSignIns = nullptr;
    // The onboarding's services (absent: no onboarding; the calendar shows at once).
    const OnboardingServices* onboarding = nullptr;
    // The tray's model, bound to the store once it is open.
    MenuBarManager* menuBar = nullptr;
    // The desktop's light/dark preference the windows follow (absent: light).
    DesktopColorScheme* colorScheme = nullptr;
    // The application's icon, whose plain drawing the About window shows
    // (absent: the application's window icon).
    DateIcon* datedIcon = nullptr;
    // The data operations and the sync diagnostics switch (absent: none).
    DataMaintenanceController* dataMaintenance = nullptr;
    // Writes the controller's snapshots of the application's state.
    std::function<void()> refreshMaintenanceSnapshot;
    // Whether the tray icon is really shown, so closing the window only hides it.
    std::function<bool()> isTrayIconShown;
    // The desktop notifications' service, which an edited event's travel
    // block and reminders, a calendar shown or hidden and an invitation
    // answered or ignored in the sidebar follow (absent: none of them plans).
    std::shared_ptr<NotificationService> notificationService;
    // The application's one travel-time service (none: no location access).
    std::shared_ptr<TravelTimeService> travelTime;
    // The one pomodoro timer, which the agenda and the timer panel read and command.
    PomodoroService* pomodoro = nullptr;
    // The one focus session log, where the timer panel records a distraction.
    FocusSessionLog* focusLog = nullptr;
    // The focus blocks' commands of the timer panel (absent in demo mode and
    // runs without a store: the panel then offers no block commands).
    FocusBlockCoordinator* focusBlocks = nullptr;
    // Asks "Run in the background at login?" over the given main window,
    // unless it was answered before (absent: never asked, as in demo mode, a
    // background run and tests that do not ask for it). The windows call it
    // once the calendar shows with no onboarding over it.
    std::function<void(QWidget* mainWindow)> offerAutostart;
    // Whether the main window gets the "Developer" menu (the build's
    // ORVU_DEVELOPER_MENU); its recording items drive the recorder below.
    bool developerMenu = app_build::developerMenu;
    // The run's responsiveness recorder, which the windows log their actions
    // and presented queries to (absent: nothing is logged).
    ResponsivenessRecorder* responsivenessRecorder = nullptr;
    // The events the automation hands to the main window, for the life of
    // the process, so that a window made later drains them (absent: each
    // scene keeps its own).
    IntentEventBuffer* intentBuffer = nullptr;
    // The automation's operations, configured once the store is open.
    OrvuScripting* scripting = nullptr;
};

// Makes the application's windows once the services exist (nothing: a
// windowless run). What it returns lives until the event loop ends.
using WindowFactory = std::function<std::unique_ptr<QObject>(ApplicationContext&)>;

// The services that the application's other parts provide; everything absent
// keeps its step empty (see LaunchSetupHooks, ServiceStartupHooks and
// AppDelegateHooks for each).
struct ApplicationServices {
    // The connected accounts (absent: none, so the sync loop never starts) and
    // their tokens (absent: every token request fails as a sign-in error).
    std::shared_ptr<AccountProvider> accounts;
    std::shared_ptr<TokenProvider> tokens;
    // The service behind both, which the windows' connect button signs in
    // with; asked once, after the launch set-up.
    std::function<std::shared_ptr<AuthenticationService>()> authentication;
    // The Zoom and Microsoft sign-ins; asked once, with the authentication.
    std::function<std::shared_ptr<MeetingSignIns>()> meetingSignIns;
    PushChannel* push = nullptr;
    // Hands the delegate the push channels' receiver and the pushes the
    // relay's stream reads (absent: no push in this build).
    std::function<void(AppDelegate&)> connectRemoteNotifications;
    std::weak_ptr<SyncDelegate> syncDelegate;
    // The desktop's presence (logind), whose end of a suspend becomes the
    // system-did-wake notification and a wake of the sync loop (absent: no
    // wake is noticed); asked once, after the services exist.
    std::function<SessionPresenceSource*()> sessionPresence;
    // Starts the presence publisher over the sink the focus sync provides;
    // null stops it, before the sink goes (absent: no publisher runs).
    std::function<void(PresenceSink*)> presencePublisher;
    // Hands the keep-alive the timer's running state, read at each of its
    // updates; null once the timer has gone (absent: the timer never keeps
    // the process alive).
    std::function<void(std::function<bool()> pomodoroRunning)> watchPomodoroRunning;
    // The dated application icon, whose every new drawing the tray icon
    // takes (absent: the tray draws its own dated symbol); asked once, before
    // the launch finishes starts it.
    std::function<DateIcon*()> datedIcon;
    // The desktop's light/dark preference, which the dated icon reads too
    // (absent: the run reads one of its own); asked once, after the
    // application object exists.
    std::function<DesktopColorScheme*()> colorScheme;
    // The demo data set's container (absent: the demo fixtures on the demo clock).
    std::function<std::shared_ptr<ModelContainer>()> demoContainer;
    // The application went to the background (its windows hidden or
    // minimised), with the open store (absent: nothing follows it).
    std::function<void(const std::shared_ptr<ModelContainer>&)> movedToBackground;
    // The notification service receives the open store before it is ready.
    std::function<void(const std::shared_ptr<ModelContainer>&)> containerDidLoad;
    // Crash reporting's capture of handled errors and the end of its launch transaction.
    std::function<void(std::exception_ptr, const QString& area, const QVariantMap& tags)> capture;
    std::function<void(bool ok)> finishLaunch;
    // Start-up trace lines.
    std::function<void(const QString&)> trace;
    // The onboarding's services (absent: the windows show no onboarding).
    std::optional<OnboardingServices> onboarding;
    LaunchSetupHooks launch;
    ServiceStartupHooks startup;
    AppDelegateHooks delegate;
    // The settings window's panes (absent: empty panes) and its preferences
    // (absent: the standard ones); used when openSettingsWindow is left empty.
    SettingsWindow::Environment settings;
};

// The program: reads the command line (a bad one prints the usage on standard
// error and gives kUsageExitStatus; --has-accounts answers from the stored
// accounts without a bus or a window), creates the QApplication when none
// exists, becomes the one Orvu of this user on the session bus or hands its
// URLs and files to the running one and leaves with 0, turns SIGTERM, SIGINT
// and SIGHUP into a normal quit, runs the launch set-up, opens the store off
// the main thread, starts the services once it is open, makes the windows and
// runs the event loop. Returns the exit status.
int runApplication(const QStringList& arguments, const WindowFactory& windowFactory,
                   ApplicationServices services = {});

}  // namespace orvu
