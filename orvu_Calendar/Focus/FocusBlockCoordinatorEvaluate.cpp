// The coordinator's evaluation: the read of the blocks around now, the
// GUI thread's apply (reconcile, prompt upkeep, decision, wake timer,
// notification plan), the debounce of store changes and the wake timer.
#include <qcoro/qcorotask.h>

#include <QtCore/QList>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <algorithm>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/WallClockDeadline.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("FocusBlockCoordinator");
}

// The snapshot of the running block's event: the one with its id, else, for
// a block created here and not yet known to Google, the first one with
// exactly its window (the same block after it received its Google id).
std::optional<FocusBlockSnapshot> runningBlockEvent(const FocusBlockSession& session,
                                                    const std::vector<FocusBlockSnapshot>& snapshots) {
    for (const FocusBlockSnapshot& block : snapshots) {
        if (block.eventID == session.eventID) return block;
    }
    if (!FocusBlockEndedStore::isTemporaryEventID(session.eventID)) return std::nullopt;
    for (const FocusBlockSnapshot& block : snapshots) {
        if (block.start == session.start && block.end == session.end) return block;
    }
    return std::nullopt;
}

// A pending `launch`, `activation`, `wake` or `blockStart` is never weakened
// to `mutation`, which alone never starts or offers a block.
FocusBlockAutoStart::Trigger merged(std::optional<FocusBlockAutoStart::Trigger> pending,
                                    FocusBlockAutoStart::Trigger incoming) {
    if (incoming == FocusBlockAutoStart::Trigger::mutation && pending) return *pending;
    return incoming;
}

// The start of what an evaluation at `now` must read: the running block's
// past part belongs to it.
Date windowStart(const PomodoroClock& clock, Date now) {
    return clock.block ? std::min(clock.block->start, now) : now;
}

}  // namespace

void FocusBlockCoordinator::evaluate(Trigger trigger) {
    if (!isConfigured()) return;
    const Date at = now();
    const FocusTimeRange window{windowStart(m_pomodoro.clock(), at), at.addingSeconds(kWindowSeconds)};
    const Trigger effective = merged(m_unappliedTrigger, trigger);
    m_unappliedTrigger = effective;
    const std::int64_t generation = ++m_generation;

    // Detached: the read hands its values back on the GUI thread; the result
    // is applied only while no newer evaluation has started and the
    // coordinator still exists.
    auto run = [](QPointer<FocusBlockCoordinator> self, std::int64_t generation, FocusTimeRange window,
                  Trigger trigger, Date at) -> QCoro::Task<void> {
        FocusBlockReading reading;
        try {
            reading = co_await self->readOnReader(window.lower, window.upper);
        } catch (const CancelledError&) {
            co_return;
        } catch (const std::exception& error) {
            qCWarning(category()) << "The focus blocks could not be read:" << error.what();
            reading = {};
        }
        if (!self || self->m_generation != generation) co_return;
        self->m_unappliedTrigger.reset();
        self->apply(reading, window, trigger, at);
    };
    run(QPointer<FocusBlockCoordinator>(this), generation, window, effective, at);
}

void FocusBlockCoordinator::scheduleEvaluation(Trigger trigger) {
    m_debouncedTrigger = merged(m_debouncedTrigger, trigger);
    if (m_debounceTimer) m_environment.clock->cancelTimer(m_debounceTimer);
    const QPointer<FocusBlockCoordinator> self(this);
    m_debounceTimer = m_environment.clock->startTimer(kDebounce, false, [self] {
        if (!self) return;
        self->m_debounceTimer = 0;
        const auto pending = std::exchange(self->m_debouncedTrigger, std::nullopt);
        if (pending) self->evaluate(*pending);
    });
}

void FocusBlockCoordinator::apply(const FocusBlockReading& reading, const FocusTimeRange& window,
                                  Trigger trigger, Date now) {
    const bool autoStart = autoStartEnabled();
    m_lastAutoStart = autoStart;

    // A block that began before the window started running meanwhile: its
    // past part was not read.
    if (windowStart(m_pomodoro.clock(), now) < window.lower) {
        evaluate(trigger);
        return;
    }

    const std::vector<FocusBlockSnapshot>& snapshots = reading.snapshots;
    {
        const PomodoroClock& clock = m_pomodoro.clock();
        if (clock.block && !clock.checkIn)
            m_pomodoro.blockEventDidChange(runningBlockEvent(*clock.block, snapshots), now);
    }

    reconcilePrompt(snapshots, now);

    if (m_configuration.runsSessions) {
        const std::optional<FocusBlockSnapshot> current = FocusBlockAutoStart::currentBlock(now, snapshots);
        const bool ended = current && m_environment.defaults &&
                           FocusBlockEndedStore(m_environment.defaults).contains(*current);
        const auto decision = FocusBlockAutoStart::decide(
            trigger, autoStart, current, ended, PomodoroOccupancy::of(m_pomodoro.clock().blockStatus()));
        switch (decision.kind) {
            case FocusBlockAutoStart::Decision::Kind::start:
                m_pomodoro.startBlock(makeSession(*decision.block, reading.taskTitles), now);
                break;
            case FocusBlockAutoStart::Decision::Kind::askSwitch: {
                const PomodoroPrompt prompt = PomodoroPrompt::switchToBlock(*decision.block);
                if (m_pomodoro.prompt() != prompt) m_pomodoro.setPrompt(prompt);
                break;
            }
            case FocusBlockAutoStart::Decision::Kind::none:
                break;
        }
    }

    scheduleWakeTimer(snapshots, now);

    if (m_configuration.schedulesNotifications && m_environment.notifications)
        planNotifications(reading, autoStart, now);
}

void FocusBlockCoordinator::reconcilePrompt(const std::vector<FocusBlockSnapshot>& snapshots, Date now) {
    const auto current = FocusBlockAutoStart::currentBlock(now, snapshots);
    if (FocusBlockAutoStart::clearsPrompt(m_pomodoro.prompt(), current,
                                          PomodoroOccupancy::of(m_pomodoro.clock().blockStatus())))
        m_pomodoro.setPrompt(std::nullopt);
}

void FocusBlockCoordinator::scheduleWakeTimer(const std::vector<FocusBlockSnapshot>& snapshots, Date now) {
    m_wakeTimer->cancel();
    const Date horizon = now.addingSeconds(kWakeHorizonSeconds);
    const std::optional<Date> next = FocusBlockAutoStart::nextWake(now, snapshots);
    const Date wake = next ? std::min(*next, horizon) : horizon;
    m_wakeTimer->schedule(wake.addingSeconds(kWakeMarginSeconds));
}

void FocusBlockCoordinator::planNotifications(const FocusBlockReading& reading, bool autoStart, Date now) {
    const QList<FocusBlockSnapshot> blocks(reading.snapshots.begin(), reading.snapshots.end());
    const QList<FocusBlockNotificationRequest> plan = FocusBlockNotificationRequest::plan(
        blocks, autoStart, m_configuration.runsSessions, now, reading.taskTitles, calendar(),
        m_environment.defaults ? TimeDisplayModes::current(*m_environment.defaults)
                               : TimeDisplayMode::system);
    FocusBlockEvents::reconcileNotifications(plan, *m_environment.notifications);
}

std::optional<Date> FocusBlockCoordinator::wakeInstant() const {
    return m_wakeTimer->instant();
}

}  // namespace orvu
