#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/WallClockDeadline.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/FocusBlockSession.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"
#include "orvu_Calendar/Focus/PomodoroPrompt.h"
#include "orvu_Calendar/Runtime/LaunchSetup.h"

namespace orvu {
class ModelContext;
}
Q_DECLARE_OPAQUE_POINTER(orvu::ModelContext*)

namespace orvu {

class FocusSessionLog;
class UserDefaults;

// The engine of the pomodoro timer: owns the one live PomodoroClock (kept in
// the defaults under PomodoroSessionStore's key, so a running phase survives
// quit, crash and suspend), carries out the timer's commands, keeps the
// 1-second tick, the one-shot deadlines and the phase alert in step with the
// clock, feeds the focus log and tells the rest of the application after
// every change.
//
// Every change takes one path: the clock changes through one of its
// operations, is saved, checkpoint(now) mirrors it into the observable
// properties, re-arms the one-shots and feeds the focus log, the tick and the
// alert are adjusted, and publish() tells the keep-alive, the hooks, the
// widget export and the `published` listeners (the tray rebuilds on it). A
// command reads "now" from the clock once per step and never counts time: a
// running phase ends at its absolute deadline.
//
// The properties notify only when a write changes their value; a tick that
// does not end its phase changes timeRemaining only, so while a phase runs a
// listener hears remainingChanged at most once a second and nothing else.
//
// Minute counts reach the service from the automation entries (D-Bus, the
// command line): reset() clamps them to 1…1440 (0 and below give 60 s),
// extend() refuses 0 and below and above 1440. The request*() entries take
// 1…1440 minutes and the four raw modes and refuse anything else with a
// message for the user, publishing nothing.
//
// GUI thread only; app-owned, one instance. Work that arrives from the
// notification centre, the wake post or activation runs as a queued call
// that is dropped once the service is gone, so it runs after the current
// turn's work; the same queued command reached twice in one turn runs once.
// The ticks and the one-shots run on the injected clock's timers, which the
// service cancels when it is destroyed.
class PomodoroService : public QObject, public PomodoroControl {
    Q_OBJECT
    Q_PROPERTY(
        orvu::ModelContext* modelContext READ modelContext WRITE setModelContext NOTIFY modelContextChanged)
    Q_PROPERTY(orvu::PomodoroMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(int timeRemaining READ timeRemaining NOTIFY remainingChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool isBreak READ isBreak NOTIFY breakChanged)
    Q_PROPERTY(std::optional<orvu::PomodoroPrompt> prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(quint64 timer READ timer NOTIFY timerChanged)
    Q_PROPERTY(std::optional<orvu::Date> checkInTimer READ checkInTimer NOTIFY checkInTimerChanged)
    Q_PROPERTY(std::optional<orvu::Date> blockEndTimer READ blockEndTimer NOTIFY blockEndTimerChanged)
    Q_PROPERTY(orvu::PomodoroClock clock READ clock NOTIFY clockChanged)
    // Changes on every tick, so it announces nothing: the tick wakes the
    // listeners of remainingChanged only.
    Q_PROPERTY(int ticksSinceCheckpoint READ ticksSinceCheckpoint)
    Q_PROPERTY(bool activationObserver READ activationObserver NOTIFY activationObserverChanged)
    Q_PROPERTY(quint64 alertGeneration READ alertGeneration NOTIFY alertGenerationChanged)
    Q_PROPERTY(bool completionAlertIsScheduled READ completionAlertIsScheduled NOTIFY
                   completionAlertIsScheduledChanged)
    Q_PROPERTY(bool pomodoroRunning READ pomodoroRunning NOTIFY pomodoroRunningChanged)

public:
    static constexpr int kTickSeconds = 1;
    static constexpr int kTicksPerCheckpoint = 60;
    static constexpr double kNoteLifetimeSeconds = 10;
    // Minute counts of extend() and reset(): 1...PomodoroClock::kMaxMinutes.
    static constexpr qint64 kMinimumMinutes = 1;

    static constexpr const char* kActionBreak = "POMODORO_BREAK";
    static constexpr const char* kActionFocus = "POMODORO_FOCUS";
    static constexpr const char* kActionReset = "POMODORO_RESET";

    struct Environment {
        std::shared_ptr<Clock> clock;
        // The session store's and the ended blocks' suite.
        std::shared_ptr<UserDefaults> defaults;
        // The phase alert; none: no alerts.
        PomodoroAlerts* alerts = nullptr;
        // Where the system-did-wake post arrives (WallClockTimer::kSystemDidWake);
        // none: the one-shots still fire, re-checking every minute.
        NotificationCenter* center = nullptr;
        // The keep-alive reads pomodoroRunning(); called by every publish().
        std::function<void()> updateKeepAlive;
        // Asks the focus widget for a new export (it reads widgetRunning(at)).
        std::function<void()> requestWidgetExport;
        // The system Focus: called when a recorded session starts or stops
        // holding focus (a check-in holds none).
        std::function<void(bool active)> sessionIsActiveChanged;
    };

    // Restores the stored clock: a running phase whose deadline has passed is
    // finished without an alert of its own, a check-in 1800 s old becomes a
    // ready focus phase; a phase that still runs ticks on and has its alert
    // scheduled again. Publishes (queued) when the clock runs or was changed.
    // `focusLog` is the application's one log and must outlive the service.
    PomodoroService(Environment environment, FocusSessionLog& focusLog, QObject* parent = nullptr);
    ~PomodoroService() override;

    // Observable state.
    ModelContext* modelContext() const { return m_modelContext; }
    // Hands the store to the next-event lookup and the focus log (which then
    // writes what it staged) and schedules the running phase's alert again,
    // so it can name the next event. Notifies only for a different context.
    void setModelContext(ModelContext* context);
    PomodoroMode mode() const { return m_mode; }
    int timeRemaining() const { return m_timeRemaining; }
    bool isRunning() const override { return m_isRunning; }
    bool isBreak() const { return m_isBreak; }
    const std::optional<PomodoroPrompt>& prompt() const { return m_prompt; }
    void setPrompt(const std::optional<PomodoroPrompt>& prompt);
    // The 1-second tick's timer of the clock; 0 while none runs.
    quint64 timer() const { return m_timer; }
    // When the one-shots fire; absent while disarmed.
    std::optional<Date> checkInTimer() const;
    std::optional<Date> blockEndTimer() const;
    const PomodoroClock& clock() const { return m_clock; }
    int ticksSinceCheckpoint() const { return m_ticksSinceCheckpoint; }
    bool activationObserver() const { return m_activationObserver; }
    quint64 alertGeneration() const { return m_alertGeneration; }
    bool completionAlertIsScheduled() const { return m_completionAlertIsScheduled; }
    // What the last publish() told the keep-alive: a phase runs.
    bool pomodoroRunning() const { return m_pomodoroRunning; }

    // Derived values.
    // "%02d:%02d" of the whole minutes and seconds left ("100:00" for 6000 s).
    QString formattedRemaining() const;
    // The full length of the current phase by mode and kind.
    int phaseDuration() const;
    // The running part of the focus widget at `now` (absent while idle).
    std::optional<WidgetFocusPayload::Running> widgetRunning(Date now) const;

    // PomodoroControl.
    int timeRemainingSeconds() const override { return m_timeRemaining; }
    int phaseDurationSeconds() const override { return phaseDuration(); }
    // A fresh focus phase of the mode's length, started; nothing while a
    // phase runs or is paused.
    void reset() override { reset(std::nullopt); }

    // Commands.
    void start();
    void pause();
    // Adds minutes to the running, paused or ended phase; with a focus block
    // whose end it passes, the block's event is extended first (refused:
    // nothing changes). False when nothing changed (also for minutes outside
    // 1…1440, or a phase at rest), and then nothing is published.
    bool extend(qint64 minutes);
    void skip();
    void stop();
    // Only while the clock is at rest: the new mode's length of the current
    // phase kind (a resting break takes the new break length). False when
    // the clock was not at rest; then nothing is published.
    bool setMode(PomodoroMode mode);
    // A ready focus phase of the mode (or `minutes` of it, clamped to
    // 1…1440 and to the mode's length), then started; nothing while a phase
    // runs or is paused (false, nothing published).
    bool reset(std::optional<qint64> minutes);

    // The automation entries: refuse minutes outside 1…1440 and texts that
    // are none of the four raw modes with a message for the user (and change
    // nothing); nullopt when the command ran.
    std::optional<QString> requestExtend(qint64 minutes);
    std::optional<QString> requestReset(std::optional<qint64> minutes);
    std::optional<QString> requestMode(const QString& rawMode);

    // The notification buttons "POMODORO_BREAK", "POMODORO_FOCUS" and
    // "POMODORO_RESET", queued; other actions do nothing.
    void handleNotificationAction(const QString& action);

    // Focus blocks.
    // Clears the prompt, asks the focus log for a session boundary and runs
    // the block's phase of `now`.
    void startBlock(const FocusBlockSession& block, Date now);
    // The block's event changed (nullopt: it is gone): follows a new time,
    // or stops with the note "Block removed" / "Block moved".
    void blockEventDidChange(const std::optional<FocusBlockSnapshot>& event, Date now);
    // Shows a note prompt for kNoteLifetimeSeconds (a later prompt stays).
    void showNote(const QString& text);

    // The focus-block runtime's settings and callbacks.
    void setExternalBlockEndAlerts(bool external) { m_externalBlockEndAlerts = external; }
    bool externalBlockEndAlerts() const { return m_externalBlockEndAlerts; }
    // Asked to move the block's event end; true when it did.
    void setExtendBlockEvent(std::function<bool(const FocusBlockSession& block, Date newEnd)> hook) {
        m_extendBlockEvent = std::move(hook);
    }
    // A block session ended at or after the block's end.
    void setBlockWindowDidClose(std::function<void()> hook) { m_blockWindowDidClose = std::move(hook); }
    // Called by every publish().
    void setBlockSessionDidChange(std::function<void()> hook) { m_blockSessionDidChange = std::move(hook); }
    void setRunningStateDidChange(std::function<void()> hook) { m_runningStateDidChange = std::move(hook); }

    // The steps every change ends with.
    void checkpoint(Date now);
    void publish();
    // Evaluates the clock at `now` (activation, resume): a block that ended
    // while the clock stood still becomes a check-in, an old check-in
    // expires, a running phase that is over completes at once.
    void resync(Date now);

    // The next timed event starting strictly inside (from, to), one row of
    // the store; nullopt without a store, without one or on a read error.
    std::optional<PomodoroNextEvent> nextEvent(Date from, Date to) const;

Q_SIGNALS:
    void modelContextChanged();
    void modeChanged();
    void remainingChanged();
    void runningChanged();
    void breakChanged();
    void promptChanged();
    void timerChanged();
    void checkInTimerChanged();
    void blockEndTimerChanged();
    void clockChanged();
    void activationObserverChanged();
    void alertGenerationChanged();
    void completionAlertIsScheduledChanged();
    void pomodoroRunningChanged();
    // After every publish().
    void published();

private:
    void setClock(const PomodoroClock& clock);
    void save();
    void setTimeRemaining(int seconds);
    void setTimer(quint64 timer);
    void setCompletionAlertIsScheduled(bool scheduled);
    void newAlertGeneration();

    void startTicking();
    void stopTicking();
    void tick();
    void completePhase(Date now, bool alertNeeded);
    void expireStaleCheckIn(Date at);
    void armCheckInTimer();
    void armBlockEndTimer();

    PomodoroPhaseAlert phaseAlert(Date now) const;
    void schedulePhaseAlert(Date now);
    void cancelPendingPhaseAlert();
    void postPhaseAlert(Date now);
    void phaseAlertRefused(quint64 generation, const PomodoroPhaseAlert& alert);
    bool inLastBlockPhase() const;

    bool extendBlockEnd(qint64 minutes, Date now);
    void recordEndedBlock(Date now);
    void preparePhase(bool isBreak);
    void runQueuedOnce(const QString& key, std::function<void()> work);

    Environment m_env;
    FocusSessionLog& m_focusLog;
    PomodoroSessionStore m_sessionStore;

    ModelContext* m_modelContext = nullptr;
    PomodoroMode m_mode = PomodoroMode::standard;
    int m_timeRemaining = 1500;
    bool m_isRunning = false;
    bool m_isBreak = false;
    std::optional<PomodoroPrompt> m_prompt;
    quint64 m_timer = 0;
    std::unique_ptr<WallClockDeadline> m_checkInTimer;
    std::unique_ptr<WallClockDeadline> m_blockEndTimer;
    std::unique_ptr<WallClockDeadline> m_noteTimer;
    QString m_noteText;  // the note m_noteTimer clears
    PomodoroClock m_clock;
    int m_ticksSinceCheckpoint = 0;
    bool m_activationObserver = false;
    quint64 m_alertGeneration = 0;
    bool m_completionAlertIsScheduled = false;
    bool m_pomodoroRunning = false;
    bool m_sessionIsActive = false;

    bool m_externalBlockEndAlerts = false;
    std::function<bool(const FocusBlockSession&, Date)> m_extendBlockEvent;
    std::function<void()> m_blockWindowDidClose;
    std::function<void()> m_blockSessionDidChange;
    std::function<void()> m_runningStateDidChange;

    NotificationCenter::Token m_wake;
    QSet<QString> m_queued;  // queued commands not yet run
};

}  // namespace orvu
