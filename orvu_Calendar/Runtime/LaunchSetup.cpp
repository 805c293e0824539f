/*
 * Runs the launch steps in a fixed sequence, naming each to the trace before its work starts, so
 * the last name traced is the step that was reached. Renamed preferences move first, ahead of the
 * steps that read or register preferences, and the push switch waits for the consent migration and
 * the authentication hook. startManualFocus() is separate from that sequence and works only on the
 * pomodoro it is given.
 */
#include "orvu_Calendar/Runtime/LaunchSetup.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/RenamedPreferenceKeys.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {

std::optional<int> startManualFocus(PomodoroControl& pomodoro) {
    if (!pomodoro.isRunning() && pomodoro.timeRemainingSeconds() == pomodoro.phaseDurationSeconds())
        pomodoro.reset();
    // Asked again because reset() may just have started it. One that was already running skips the
    // reset; with 1499 seconds left it answers 24.
    if (!pomodoro.isRunning()) return std::nullopt;
    return pomodoro.timeRemainingSeconds() / 60;
}

QStringList defaultSplitViewFrames() {
    return {QStringLiteral("0.000000, 0.000000, 300.000000, 800.000000, NO, NO"),
            QStringLiteral("300.000000, 0.000000, 1140.000000, 800.000000, NO, NO")};
}

void runLaunchSetup(const LaunchSetupEnvironment& environment) {
    // Steps without a hook only trace here, and their work follows the call.
    const auto step = [&](const char* name, const std::function<void()>& hook = {}) {
        if (environment.trace) environment.trace(QString::fromLatin1(name));
        if (hook) hook();
    };
    const LaunchSetupHooks& hooks = environment.hooks;
    // `defaults` must be set; the trace, the push channel and the demo backup may be absent.
    UserDefaults& defaults = *environment.defaults;

    step("renamedPreferences");
    moveRenamedPreferences(defaults);
    step("splitViewFrames");
    defaults.registerDefaults({{QString::fromLatin1(kSplitViewFramesKey), defaultSplitViewFrames()}});
    step("demoMode");
    DemoMode::configureAtLaunch(environment.demoModeEnabled, environment.defaults,
                                environment.demoBackup ? environment.demoBackup : environment.defaults,
                                environment.applicationId, environment.onQuit, environment.demoSharedFiles);
    step("liveUpdatesConsent");
    migrateLiveUpdatesConsent(defaults);
    step("usageCounters", hooks.startUsageCounters);
    step("crashReporting", hooks.startCrashReporting);
    step("intents", hooks.connectIntents);
    step("raycastBridge", hooks.primeRaycastBridge);
    step("pomodoroStateChanges", hooks.connectPomodoroStateChanges);
    step("authentication", hooks.injectAuthentication);
    step("pushChannel");
    // Calls setEnabled() with false as well, so the channel is switched off explicitly in demo
    // mode or without consent.
    if (environment.push)
        environment.push->setEnabled(!environment.demoModeEnabled &&
                                     pushConsentStatus(defaults) == ConsentStatus::granted);
    step("keyMonitor", hooks.installKeyMonitor);
}

}  // namespace orvu
