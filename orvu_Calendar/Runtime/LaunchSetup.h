#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

class PushChannel;
class UserDefaults;

// The pomodoro as the manual-focus hook sees it; the pomodoro service
// implements it. Main thread only.
class PomodoroControl {
public:
    virtual ~PomodoroControl() = default;
    virtual bool isRunning() const = 0;
    virtual int timeRemainingSeconds() const = 0;  // whole seconds
    virtual int phaseDurationSeconds() const = 0;
    // Starts a fresh focus phase of the default length.
    virtual void reset() = 0;
};

// The automation commands' "start focus": a pomodoro that is idle at the start
// of its phase is started; a running one answers its remaining whole minutes
// (truncated). One that was running already, or is paused part-way, is left
// alone and answers nothing; so does one that did not start.
std::optional<int> startManualFocus(PomodoroControl& pomodoro);

// The launch set-up's steps whose services live elsewhere; an empty hook is
// traced and skipped.
struct LaunchSetupHooks {
    std::function<void()> startUsageCounters;
    // Opens crash reporting's launch transaction.
    std::function<void()> startCrashReporting;
    // Gives the automation commands their authentication provider and the
    // manual-focus hook.
    std::function<void()> connectIntents;
    std::function<void()> primeRaycastBridge;
    std::function<void()> connectPomodoroStateChanges;
    // Hands the authentication service to the repository registry, the
    // contacts and the push channel.
    std::function<void()> injectAuthentication;
    // Installs the application-wide shortcut key monitor for the life of the process.
    std::function<void()> installKeyMonitor;
};

struct LaunchSetupEnvironment {
    std::shared_ptr<UserDefaults> defaults;
    // Where demo mode keeps the backup of the user's presentation values.
    std::shared_ptr<UserDefaults> demoBackup;
    bool demoModeEnabled = false;
    QString applicationId;
    // Receives the demo restore that must run when the application quits.
    DemoMode::QuitHook onQuit;
    // The widgets' files a demo run replaces while it runs (none: untouched).
    DemoMode::SharedFiles demoSharedFiles;
    PushChannel* push = nullptr;
    std::function<void(const QString&)> trace;
    LaunchSetupHooks hooks;
};

// The main-window sidebar frames registered as the default of
// kSplitViewFramesKey (a 300-point sidebar beside an 1,140-point detail).
inline constexpr const char* kSplitViewFramesKey =
    "NSSplitView Subview Frames main, SidebarNavigationSplitView";
QStringList defaultSplitViewFrames();

// The one-time launch set-up, on the main thread before any window exists, in
// this order: the move of renamed preferences, the default split-view frames, demo mode's preparation, the
// live-updates consent migration, usage counters, crash reporting, the
// automation hooks, the Raycast bridge and its pomodoro link, the
// authentication injection, the push channel switch (on only outside demo mode
// with the consent granted), the key monitor.
void runLaunchSetup(const LaunchSetupEnvironment& environment);

}  // namespace orvu
