#pragma once

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuDesktop/StoreLock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppBootstrapStore.h"

class QApplication;
class QCoreApplication;

namespace orvu {

class AppNotifications;
class AutomationService;
class CalendarRepository;
class DesktopDoNotDisturb;
class DesktopMotionSetting;
class DesktopReduceMotion;
class FocusHooksRunner;
class FocusPresenceSink;
class FocusSyncRunner;
class FocusWidgetExporter;
class GregorianCalendar;
class MenuBarMenu;
class ModelContext;
class PomodoroNotificationAlerts;
class PomodoroServiceControl;
class RaycastFocusBridge;
class SceneBackgroundMonitor;
class ScrolledFormWheel;
class SettingsScene;
class SettingsSyncLaunch;
class ShortcutKeyMonitor;
class SingleInstance;
class StatusItemPolicy;
class SystemClockWatcher;
class SystemFocusBlockNotificationCenter;
class SystemFocusSwitch;
class SystemTimeZoneWatcher;
class SystemWakeMonitor;
class TaskChipActions;
class TrayStatusIcon;
class UnixSignalQuitter;
class WindowScreenFit;

// One run of the program as its steps, for runApplication(): the command
// line, the store's lock, the application object, the one Orvu of this user,
// the launch set-up, the delegate, the sync manager, the store, every
// service, the tray, the windows and the event loop. Each step keeps what the
// later ones use in the members below, declared in the order the steps make
// them. A step that can end the run gives its exit status. The end of the
// run is a sequence of steps too (the destructor's): each part goes before
// the parts it was made over, and while a part goes it is already null to
// every reader. Main thread only; made and run once.
class ApplicationLaunch {
public:
    ApplicationLaunch(const QStringList& arguments, const WindowFactory& windowFactory,
                      ApplicationServices services);
    ~ApplicationLaunch();
    ApplicationLaunch(const ApplicationLaunch&) = delete;
    ApplicationLaunch& operator=(const ApplicationLaunch&) = delete;

    // Every step in order, then the event loop; the exit status.
    int run();

private:
    // The exit status of a step that ended the run (none: the run goes on).
    using Ending = std::optional<int>;

    Ending readCommandLine();
    Ending lockStore();
    void makeApplicationObject();
    Ending becomeTheOneOrvu();
    void makeSharedBasics();
    void fillDefaultParts();
    void runLaunchSetUp();
    void makeColorSchemeAndSettings();
    void makeDelegate();
    void makeSyncManager();
    void watchTheComputer();
    void makeStore();
    void makeNotifications();
    void makeMenuBarModel();
    void makeFocusWidgetsAndSync();
    void makeSystemFocus();
    void makePomodoro();
    void makeFocusBlocks();
    void makeAutomation();
    void makeSettingsSync();
    void makeServiceStartup();
    void makeTray();
    void makeTrayIcon(const GregorianCalendar& trayCalendar);
    void makeTrayPanel(const GregorianCalendar& calendar);
    void followStore();
    void makeResponsivenessRecorder();
    void makeWindowsContext();
    void makeSettingsPanes();
    void connectIntentHosts();
    void makeWindows();
    int runEventLoop();

    // The end of the run, in order.
    void closeWindows();
    void closeTray();
    void endServices();
    void closeStore();
    void endSyncManager();
    void closeSettingsAndDelegate();
    void endLaunchSetUp();
    void letGoOfSharedBasics();
    void closeApplicationObject();

    // What the default parts call.
    void installKeyMonitor();
    std::shared_ptr<ModelContainer> readyContainer() const;
    void refreshMaintenanceSnapshot();
    void configureFocusBlocks(ModelContext* context, const std::shared_ptr<CalendarRepository>& repository);
    void scheduleFocusWidgetExport();

    // What the caller gave, its empty parts filled by fillDefaultParts().
    const QStringList m_arguments;
    const WindowFactory& m_windowFactory;
    ApplicationServices m_services;

    // The command line and the store's lock.
    CommandLineOptions m_options;
    bool m_demo = false;
    std::optional<StoreLock> m_storeLock;
    bool m_storeHeldElsewhere = false;

    // The application object and the one Orvu of this user.
    std::unique_ptr<QApplication> m_ownApplication;
    QCoreApplication* m_application = nullptr;
    std::unique_ptr<UnixSignalQuitter> m_quitter;
    // Every window of the program opens inside its screen, frame included.
    std::unique_ptr<WindowScreenFit> m_screenFit;
    // The wheel over a scrolled form scrolls it, in every window.
    std::unique_ptr<ScrolledFormWheel> m_formWheel;
    std::unique_ptr<SingleInstance> m_instance;

    // What every part shares.
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<UserDefaults> m_defaults;
    NotificationCenter* m_center = nullptr;
    // Neither a demo nor a test run: the one that touches the desktop's
    // keyring, Focus, autostart and synced settings.
    bool m_ordinaryRun = false;

    // The launch set-up. It only asks for what follows the timer and the
    // sign-in (the Raycast bridge, the tray's updates, the intents' hosts),
    // which are made once those exist.
    bool m_pomodoroStateChangesWanted = false;
    bool m_raycastBridgeWanted = false;
    bool m_intentHostsWanted = false;
    PopoverRegistry m_popovers;
    std::unique_ptr<ShortcutKeyMonitor> m_keyMonitor;

    // The colour scheme, the reduce-motion choice, the settings window and the delegate.
    std::unique_ptr<DesktopColorScheme> m_ownColorScheme;
    DesktopColorScheme* m_desktopScheme = nullptr;
    std::unique_ptr<DesktopReduceMotion> m_desktopMotion;
    std::unique_ptr<DesktopMotionSetting> m_motion;
    std::unique_ptr<SettingsScene> m_settings;
    std::unique_ptr<AppDelegate> m_delegate;

    // The sync manager, the data operations and the computer's wake, zone and clock.
    std::unique_ptr<SyncManager> m_syncManager;
    std::unique_ptr<DataMaintenanceController> m_dataMaintenance;
    std::unique_ptr<SystemWakeMonitor> m_wakeMonitor;
    std::unique_ptr<SystemTimeZoneWatcher> m_zoneWatcher;
    std::unique_ptr<SystemClockWatcher> m_clockWatcher;

    // The store.
    StoreContainerSources m_sources;
    std::unique_ptr<AppBootstrap> m_bootstrap;

    // The services.
    std::unique_ptr<AppNotifications> m_notifications;
    std::unique_ptr<PomodoroNotificationAlerts> m_pomodoroAlerts;
    std::unique_ptr<MenuBarManager> m_menuBar;
    std::unique_ptr<FocusWidgetExporter> m_focusWidgetExporter;
    std::unique_ptr<FocusSyncRunner> m_focusSync;
    std::unique_ptr<FocusPresenceSink> m_focusPresenceSink;
    std::unique_ptr<FocusSessionLog> m_focusSessionLog;
    std::unique_ptr<FocusHooksRunner> m_focusHooks;
    std::unique_ptr<DesktopDoNotDisturb> m_doNotDisturb;
    std::unique_ptr<SystemFocusSwitch> m_systemFocus;
    std::unique_ptr<RaycastFocusBridge> m_raycastBridge;
    std::unique_ptr<PomodoroService> m_pomodoro;
    std::unique_ptr<SystemFocusBlockNotificationCenter> m_blockNotifications;
    std::unique_ptr<FocusBlockCoordinator> m_focusBlockCoordinator;
    std::unique_ptr<TaskChipActions> m_blockTaskActions;
    std::unique_ptr<OrvuScripting> m_scripting;
    IntentEventBuffer m_intentBuffer;
    std::unique_ptr<AutomationService> m_automation;
    std::unique_ptr<SettingsSyncLaunch> m_settingsSync;
    std::unique_ptr<ServiceStartup> m_startup;

    // The tray.
    std::unique_ptr<StatusItemPolicy> m_statusItemPolicy;
    std::unique_ptr<TrayStatusIcon> m_tray;
    DateIcon* m_datedIcon = nullptr;
    std::unique_ptr<PomodoroServiceControl> m_panelPomodoro;
    std::unique_ptr<MenuBarMenu> m_panel;

    // The windows.
    std::unique_ptr<ResponsivenessRecorder> m_responsivenessRecorder;
    std::unique_ptr<ApplicationContext> m_context;
    bool m_intentHostsConnected = false;
    std::unique_ptr<QObject> m_windows;
    NotificationCenter::Token m_windowsOnRequest;
    std::unique_ptr<SceneBackgroundMonitor> m_background;
};

}  // namespace orvu
