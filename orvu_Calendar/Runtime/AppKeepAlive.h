#pragma once

#include <QtCore/QString>
#include <functional>

namespace orvu {

class UserDefaults;

// The desktop's switch that lets it end an idle application without windows.
// Linux desktops have no such policy, so the default does nothing; the calls
// always come in pairs.
class AutomaticTerminationSwitch {
public:
    virtual ~AutomaticTerminationSwitch() = default;
    virtual void disableAutomaticTermination(const QString& reason) = 0;
    virtual void enableAutomaticTermination(const QString& reason) = 0;
};

// Keeps the process from being ended automatically while the tray item, live
// updates or a running pomodoro need it. Main thread only.
class AppKeepAlive {
public:
    struct Inputs {
        bool demoModeActive = false;
        bool pomodoroRunning = false;
    };

    static constexpr const char* kReason = "Orvu keeps user-enabled tray and timer services alive";

    AppKeepAlive(AutomaticTerminationSwitch& terminationSwitch, const UserDefaults& defaults,
                 std::function<Inputs()> inputs);

    // True while the tray item is shown ("showMenuBarExtra", on unless false),
    // or live updates are on (no demo mode and the push consent granted), or
    // the pomodoro runs.
    bool shouldKeepAlive() const;

    // Tells the switch when the outcome changed since the last call.
    void update();

private:
    AutomaticTerminationSwitch& m_switch;
    const UserDefaults& m_defaults;
    std::function<Inputs()> m_inputs;
    bool m_keepingAlive = false;
};

// The stored live-updates consent: 0 not asked (also when absent), 1 granted, 2 declined.
enum class ConsentStatus { notAsked = 0, granted = 1, declined = 2 };
inline constexpr const char* kPushConsentStatusKey = "mervikPushConsentStatus";
ConsentStatus pushConsentStatus(const UserDefaults& defaults);
// A consent stored as an integer under `key`: 1 granted, 2 declined, anything else not asked.
ConsentStatus consentStatus(const UserDefaults& defaults, const char* key);

// Grants live updates once to people who used Orvu before the question
// existed: accounts or a finished onboarding, no first-run question pending
// and no answer stored yet.
void migrateLiveUpdatesConsent(UserDefaults& defaults);

}  // namespace orvu
