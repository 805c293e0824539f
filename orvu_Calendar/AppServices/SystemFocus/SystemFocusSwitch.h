#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QQueue>
#include <QtCore/QString>
#include <chrono>
#include <memory>

#include "OrvuFoundation/Async/Lifetime.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusShortcutRunning.h"

namespace orvu {

class DesktopDoNotDisturb;
class UserDefaults;

// Switches the desktop's Focus on while a focus session runs, when the user
// asked for it (off by default): runs the "orvu Focus On" hook and turns the
// desktop's do-not-disturb on, and undoes both when the session ends, the
// user switches off or the application quits. Do-not-disturb follows the
// session even when a hook is missing or fails. It tracks the state it asked
// for, never the desktop's own. Runs are chained: each waits for the one
// before it, so they happen in the order asked and never overlap. Without a
// runner every operation does nothing. Main thread only.
class SystemFocusSwitch : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kEnabledKey = "orvu.focus.systemFocus.enabled";
    static constexpr std::chrono::milliseconds kTerminationTimeout{3000};

    struct Environment {
        // Where the user's choice is kept (the standard suite in the app).
        std::shared_ptr<UserDefaults> defaults;
        // Follows the Focus state; none: the hooks alone.
        DesktopDoNotDisturb* doNotDisturb = nullptr;
        // How long quitting waits for "orvu Focus Off".
        std::chrono::milliseconds terminationTimeout = kTerminationTimeout;
    };

    explicit SystemFocusSwitch(Environment environment, QObject* parent = nullptr);
    ~SystemFocusSwitch() override;

    // Not owned; must outlive the switch. Setting it does not apply (reconcile() does).
    void setRunner(SystemFocusShortcutRunning* runner) {
        if (m_runner == runner) return;
        m_runner = runner;
        Q_EMIT runnerChanged();
    }
    SystemFocusShortcutRunning* runner() const { return m_runner; }

    bool isEnabled() const { return m_isEnabled; }
    // A change is stored, applied, and when enabling checks the hooks.
    void setEnabled(bool enabled);
    SystemFocusStatus status() const { return m_status; }
    bool isFocusOn() const { return m_isFocusOn; }
    bool sessionIsActive() const { return m_sessionIsActive; }
    // True while a run is queued or running.
    bool isRunning() const { return m_chainRunning; }

    // The pomodoro's "a session holds focus" report; applies on a change only.
    void sessionIsActiveChanged(bool active);
    // Brings the hooks and do-not-disturb in line with the choice and the session.
    void apply();
    // Checks which hooks exist and may run.
    QCoro::Task<void> refreshStatus();
    // At start, once the runner is set: mends what a killed run left and applies.
    void reconcile();
    // Before quitting: when Focus is on, runs "orvu Focus Off" waiting at most
    // the termination time-out and switches do-not-disturb off.
    void applicationWillTerminate();

Q_SIGNALS:
    // The runner was set or taken away.
    void runnerChanged();
    void isEnabledChanged(bool enabled);
    void statusChanged(SystemFocusStatus status);
    void isFocusOnChanged(bool on);
    // The last queued run has ended.
    void runsFinished();

private:
    void setStatus(SystemFocusStatus status);
    void setFocusOn(bool on);
    void applyDoNotDisturb();
    QCoro::Task<void> runChain();

    std::shared_ptr<UserDefaults> m_defaults;
    DesktopDoNotDisturb* m_doNotDisturb;
    std::chrono::milliseconds m_terminationTimeout;
    SystemFocusShortcutRunning* m_runner = nullptr;
    bool m_isEnabled = false;
    SystemFocusStatus m_status = SystemFocusStatus::unknown;
    bool m_isFocusOn = false;
    bool m_sessionIsActive = false;
    QQueue<QString> m_pending;  // the chain's runs not yet started
    bool m_chainRunning = false;
    Lifetime m_lifetime;  // what its queued work checks; the last member, so it ends first
};

}  // namespace orvu
