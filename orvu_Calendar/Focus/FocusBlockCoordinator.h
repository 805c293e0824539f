#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/FocusBlockActions.h"
#include "orvu_Calendar/Focus/FocusBlockAutoStart.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"
#include "orvu_Calendar/Focus/FocusBlockSession.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace QCoro {
template <typename T>
class Task;
}

namespace orvu {

class CalendarRepository;
class Event;
class FocusBlockNotificationCenter;
class FocusSessionLog;
class ModelContainer;
class ModelContext;
class PomodoroService;
class SerialQueue;
class UserDefaults;
class WallClockDeadline;

// What the store holds about the focus blocks of a span: the blocks (every
// focus event overlapping it, by start) and the titles of their linked tasks
// by TaskItem id. Plain values, made on the reader's thread.
struct FocusBlockReading {
    std::vector<FocusBlockSnapshot> snapshots;
    QHash<QString, QString> taskTitles;
    bool operator==(const FocusBlockReading&) const = default;
};

// Keeps the pomodoro timer in step with the focus blocks on the calendar.
// Whenever something may have changed (configuration, the application
// becoming active, a resume, a store change, a block boundary, a change of
// the auto-start preference) it reads the blocks of the next 24 hours (and
// the running block's past part) on its reader, then on the GUI thread
// reconciles a running block session with its event, clears a stale switch
// question, starts the block that is on or asks to switch to it, re-arms its
// one wake timer for the next boundary (at most 6 h ahead) and makes the
// pending focus-block notifications exactly the plan. It also carries out
// every command on one block (notification buttons, prompt answers, ending
// early, extending, starting from a task).
//
// A store change alone never starts or offers a block; only configuration,
// activation, resume, a boundary or the timer closing a block session can.
// Several evaluations may be in flight; only the latest one's result is
// applied (a generation counter), with the strongest trigger still pending.
// Everything runs on the GUI thread except the store reads, which run on the
// reader on a context of their own and hand plain values back. Commands that
// arrive before configure() are queued and replayed in order after it. The
// coordinator shows no error: a failing read applies as no blocks.
//
//   FocusBlockCoordinator coordinator(environment, pomodoro);
//   coordinator.configure({context, repository, accounts, true, true, completeTask});
class FocusBlockCoordinator : public QObject, public FocusBlockActions {
    Q_OBJECT

public:
    using Trigger = FocusBlockAutoStart::Trigger;

    // The three notification buttons; any other identifier is ignored.
    static constexpr const char* kActionStart = "FOCUS_BLOCK_START";
    static constexpr const char* kActionMarkDone = "FOCUS_BLOCK_MARK_DONE";
    static constexpr const char* kActionExtend = "FOCUS_BLOCK_EXTEND";
    static bool isFocusBlockAction(const QString& identifier);

    // The read window's length ahead of now, the wake timer's longest wait,
    // the wake timer's margin after a boundary, the debounce of store
    // changes, how far around now a notification's block is looked for, and
    // the extension a notification button asks for (elapsed seconds).
    static constexpr double kWindowSeconds = 86400;
    static constexpr double kWakeHorizonSeconds = 21600;
    static constexpr double kWakeMarginSeconds = 0.25;
    static constexpr Clock::Duration kDebounce = std::chrono::milliseconds(400);
    static constexpr double kLookupSpanSeconds = 86400;
    static constexpr int kNotificationExtendMinutes = 15;

    struct Environment {
        // Every "now" and every timer (the debounce, the wake deadline).
        std::shared_ptr<Clock> clock;
        // The auto-start preference ("focus.startPomodoroAutomatically").
        std::shared_ptr<UserDefaults> defaults;
        // Where store changes (CalendarRepository::kCalendarDidMutate) and the
        // system-did-wake post (WallClockTimer::kSystemDidWake) arrive.
        NotificationCenter* center = nullptr;
        // Receives the notification plan; none: no plan is kept.
        FocusBlockNotificationCenter* notifications = nullptr;
        // The calendar the plan's texts are written in; none: the user's.
        std::function<GregorianCalendar()> calendar;
        // The store reads' worker; none: one of its own.
        std::shared_ptr<SerialQueue> reader;
        // For tests: told on the reader's thread before each read.
        std::function<void()> readerJobHook;
        // The focus log the timer feeds (the app's one log); markTaskDone
        // counts a completed task on its recorder. None: not counted.
        FocusSessionLog* focusLog = nullptr;
    };

    struct Configuration {
        // The GUI thread's context; the reads use contexts of its container.
        ModelContext* context = nullptr;
        // Moves block events (extension, freeing the rest).
        std::shared_ptr<CalendarRepository> repository;
        // The accounts whose calendars count; asked once per read.
        std::function<QSet<QString>()> connectedAccounts;
        // Re-plan the notifications on every applied evaluation; the timer
        // then leaves block-end alerts to them.
        bool schedulesNotifications = true;
        // False: never start or offer a block session (a running one is still
        // reconciled, the wake timer armed and the notifications planned).
        bool runsSessions = true;
        // Completes the Google task linked to a block.
        std::function<void(const FocusBlockSnapshot&)> completeTask;
    };

    FocusBlockCoordinator(Environment environment, PomodoroService& pomodoro, QObject* parent = nullptr);
    ~FocusBlockCoordinator() override;

    // Stores the configuration, installs the timer's hooks, registers the
    // observers (the first time only), replays the queued commands in order
    // and evaluates with `launch`. A later call replaces the configuration
    // and evaluates again.
    void configure(Configuration configuration);
    bool isConfigured() const { return m_configuration.context != nullptr; }

    // The preference, read now: a stored boolean, true when missing or of
    // another type.
    bool autoStartEnabled() const;

    // Evaluation.
    // Reads the blocks of [min(running block's start, now), now + 24 h) and
    // applies the result if no newer evaluation started meanwhile. Nothing
    // before configure().
    void evaluate(Trigger trigger);
    // evaluate() 0.4 s after the last of a burst of calls.
    void scheduleEvaluation(Trigger trigger);
    // The GUI thread's half of an evaluation: reconcile, prompt upkeep,
    // decision, wake timer, notification plan.
    void apply(const FocusBlockReading& reading, const FocusTimeRange& window, Trigger trigger, Date now);

    // The session of a block under the timer's current mode, titled by its
    // task when that is known and not empty, else by the block.
    FocusBlockSession makeSession(const FocusBlockSnapshot& block,
                                  const QHash<QString, QString>& taskTitles) const;

    // Store reads, callable on any thread with a context of that thread.
    // The focus blocks overlapping [start, end) of `accounts` with their task
    // titles; a failing read gives an empty reading.
    static FocusBlockReading read(ModelContext& context, Date start, Date end, const QSet<QString>& accounts);
    // TaskItem id → title of the blocks' linked tasks (the first title wins);
    // a failing fetch gives an empty map.
    static QHash<QString, QString> taskTitles(const std::vector<FocusBlockSnapshot>& snapshots,
                                              ModelContext& context);

    // Commands (also reached through FocusBlockActions). GUI thread.
    // A notification button: "FOCUS_BLOCK_START", "FOCUS_BLOCK_MARK_DONE",
    // "FOCUS_BLOCK_EXTEND" for the block of `eventID`; queued before
    // configure(); other identifiers do nothing.
    void handle(const QString& actionIdentifier, const QString& eventID);
    // Moves the block's event end to `newEnd` (through FocusBlockEvents::
    // extend); true only when the event now ends there. The timer's
    // extendBlockEvent hook.
    bool extendBlockEvent(const FocusBlockSession& block, Date newEnd);
    // Stops the timer; a running block ended early offers its rest back to
    // the calendar when ten minutes or more would be freed.
    void endBlockEarly();
    // Completes the running block's task, then ends the block early; a
    // session without a task is left alone.
    void markRunningBlockDone();
    void confirmSwitch();
    void declineSwitch();
    void acceptFreeRest();
    void dismissFreeRest();
    // Counts a completed task in the focus log and completes the block's task.
    void markTaskDone(const FocusBlockSnapshot& block);
    // "Start Now" of a task with a booked block: runs the block's session.
    void startBlock(const Event& event, const std::optional<QString>& taskGoogleID,
                    const std::optional<QString>& taskListGoogleID);
    // The first busy event that extending the running block by `minutes`
    // would run into; nullopt without a block or a store.
    QCoro::Task<std::optional<FocusBlockEvents::Conflict>> extensionConflict(int minutes);

    // FocusBlockActions.
    void endSession() override { endBlockEarly(); }
    void markBlockTaskDone() override { markRunningBlockDone(); }
    void confirmSwitchToBlock() override { confirmSwitch(); }
    void declineSwitchToBlock() override { declineSwitch(); }
    void confirmFreeRest() override { acceptFreeRest(); }
    void declineFreeRest() override { dismissFreeRest(); }
    void extensionConflict(int minutes, std::function<void(std::optional<PomodoroNextEvent>)> done) override;

public Q_SLOTS:
    // The application became the active one: evaluates with `activation`.
    void applicationDidBecomeActive() { evaluate(Trigger::activation); }

public:
    // For tests and the wiring.
    PomodoroService& pomodoro() const { return m_pomodoro; }
    const Configuration& configuration() const { return m_configuration; }
    std::optional<Date> wakeInstant() const;
    std::int64_t generation() const { return m_generation; }
    std::optional<Trigger> unappliedTrigger() const { return m_unappliedTrigger; }
    std::optional<bool> lastAutoStart() const { return m_lastAutoStart; }
    qsizetype pendingActionCount() const { return static_cast<qsizetype>(m_pendingActions.size()); }

private:
    Date now() const;
    QSet<QString> accounts() const;
    GregorianCalendar calendar() const;
    std::shared_ptr<ModelContainer> container() const;
    void registerObservers();
    void installPomodoroHooks();
    void reconcilePrompt(const std::vector<FocusBlockSnapshot>& snapshots, Date now);
    void scheduleWakeTimer(const std::vector<FocusBlockSnapshot>& snapshots, Date now);
    void planNotifications(const FocusBlockReading& reading, bool autoStart, Date now);

    // Off the GUI thread: the reading of [start, end) on a context of the
    // container, handed back on the GUI thread. A failing read gives an
    // empty reading.
    QCoro::Task<FocusBlockReading> readOnReader(Date start, Date end);
    // The block `eventID` among those within kLookupSpanSeconds of now, with
    // its task titles; nullopt when it is not found.
    QCoro::Task<std::optional<std::pair<FocusBlockSnapshot, QHash<QString, QString>>>> snapshot(
        QString eventID);
    // The session of a block, its task titles read off the GUI thread.
    QCoro::Task<FocusBlockSession> session(FocusBlockSnapshot block);
    // The stored event of that local id in the GUI thread's context, or null.
    std::shared_ptr<Event> event(const QString& eventID) const;

    Environment m_environment;
    PomodoroService& m_pomodoro;
    Configuration m_configuration;
    std::shared_ptr<SerialQueue> m_reader;
    std::unique_ptr<WallClockDeadline> m_wakeTimer;
    quint64 m_debounceTimer = 0;  // the clock's timer id; 0: none pending
    std::optional<Trigger> m_debouncedTrigger;
    std::int64_t m_generation = 0;
    std::optional<Trigger> m_unappliedTrigger;
    std::vector<NotificationCenter::Token> m_observers;
    QMetaObject::Connection m_defaultsObserver;
    bool m_observersRegistered = false;
    std::optional<bool> m_lastAutoStart;
    std::vector<std::function<void()>> m_pendingActions;
    // Bumped by every extensionConflict(): an older answer is dropped.
    std::uint64_t m_conflictRequest = 0;
    // Cancelled when the coordinator goes: ends the waits for the reader.
    Lifetime m_lifetime;  // what its reads take and check; ended first in the destructor
};

}  // namespace orvu
