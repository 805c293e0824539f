// The coordinator's commands on one block: the notification buttons, the
// prompt answers, ending early, completing the block's task, starting from a
// task and extending. GUI thread; every "now" is taken when the command
// arrives, before any wait for the reader.
#include <qcoro/qcorotask.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("FocusBlockCoordinator");
}

// The whole minute at or after `instant` (seconds since 1970 rounded up).
Date wholeMinuteAtOrAfter(Date instant) {
    return Date::fromUnixSeconds(std::ceil(instant.unixSeconds() / 60.0) * 60.0);
}

QStringList accountList(const QSet<QString>& accounts) {
    QStringList list = accounts.values();
    list.sort();
    return list;
}

using Guard = QPointer<FocusBlockCoordinator>;

}  // namespace

void FocusBlockCoordinator::handle(const QString& actionIdentifier, const QString& eventID) {
    if (!isFocusBlockAction(actionIdentifier)) return;
    if (!isConfigured()) {
        const Guard self(this);
        m_pendingActions.push_back([self, actionIdentifier, eventID] {
            if (self) self->handle(actionIdentifier, eventID);
        });
        return;
    }
    const Date at = now();

    if (actionIdentifier == QLatin1String(kActionStart)) {
        // Whatever the engine runs is replaced; the preference and the ended
        // blocks are not asked: the user chose this block.
        [](Guard self, QString eventID, Date at) -> QCoro::Task<void> {
            try {
                const auto found = co_await self->snapshot(eventID);
                if (!self || !found || !(at < found->first.end)) co_return;
                self->m_pomodoro.startBlock(self->makeSession(found->first, found->second), at);
            } catch (const CancelledError&) {
            }
        }(Guard(this), eventID, at);
        return;
    }

    if (actionIdentifier == QLatin1String(kActionMarkDone)) {
        [](Guard self, QString eventID) -> QCoro::Task<void> {
            try {
                const auto found = co_await self->snapshot(eventID);
                if (!self || !found) co_return;
                const FocusBlockSnapshot block = found->first;
                if (!block.taskGoogleID || !block.taskListGoogleID) co_return;
                self->markTaskDone(block);
                if (!self) co_return;
                const auto& running = self->m_pomodoro.clock().block;
                if (running && running->eventID == eventID) self->m_pomodoro.stop();
            } catch (const CancelledError&) {
            }
        }(Guard(this), eventID);
        return;
    }

    // Extend: the running block through the engine, which moves the event
    // first and lengthens its phase only when that worked; any other block
    // by moving its event alone.
    if (const auto& running = m_pomodoro.clock().block; running && running->eventID == eventID) {
        m_pomodoro.extend(kNotificationExtendMinutes);
        return;
    }
    [](Guard self, QString eventID, Date at) -> QCoro::Task<void> {
        try {
            const auto found = co_await self->snapshot(eventID);
            if (!self || !found) co_return;
            const FocusBlockSnapshot& block = found->first;
            const Date base = std::max(at, block.end);
            const Date newEnd = std::max(
                wholeMinuteAtOrAfter(base.addingSeconds(kNotificationExtendMinutes * 60.0)), block.end);
            self->extendBlockEvent(self->makeSession(block, found->second), newEnd);
        } catch (const CancelledError&) {
        }
    }(Guard(this), eventID, at);
}

bool FocusBlockCoordinator::extendBlockEvent(const FocusBlockSession& block, Date newEnd) {
    if (!m_configuration.context || !m_configuration.repository) return false;
    const FocusBlockEvents::ExtendResult result =
        FocusBlockEvents::extend(block.eventID, newEnd, *m_configuration.context, *m_configuration.repository,
                                 accountList(accounts()));
    return result.kind() == FocusBlockEvents::ExtendResult::Kind::extended;
}

void FocusBlockCoordinator::endBlockEarly() {
    const Date at = now();
    std::optional<PomodoroPrompt> offer;
    if (const auto& block = m_pomodoro.clock().block)
        offer = FocusBlockAutoStart::freeRest(block->eventID, block->start, block->end, at);
    // The engine records a stopped block as ended, so it is not started again.
    m_pomodoro.stop();
    if (offer) m_pomodoro.setPrompt(offer);
}

void FocusBlockCoordinator::markRunningBlockDone() {
    const auto& running = m_pomodoro.clock().block;
    if (!running || !running->taskGoogleID || !running->taskListGoogleID) return;
    const FocusBlockSnapshot block{running->eventID,
                                   running->accountEmail.value_or(QString()),
                                   running->title,
                                   running->start,
                                   running->end,
                                   running->taskGoogleID,
                                   running->taskListGoogleID};
    markTaskDone(block);
    endBlockEarly();
}

void FocusBlockCoordinator::confirmSwitch() {
    const auto& prompt = m_pomodoro.prompt();
    if (!prompt || !prompt->asSwitchToBlock()) return;
    // The switch goes ahead only if the question still stands once the
    // session is made: an evaluation meanwhile may have withdrawn it.
    [](Guard self, PomodoroPrompt asked, Date at) -> QCoro::Task<void> {
        try {
            const FocusBlockSession session = co_await self->session(asked.asSwitchToBlock()->block);
            if (!self || self->m_pomodoro.prompt() != asked) co_return;
            self->m_pomodoro.startBlock(session, at);
        } catch (const CancelledError&) {
        }
    }(Guard(this), *prompt, now());
}

void FocusBlockCoordinator::declineSwitch() {
    const auto& prompt = m_pomodoro.prompt();
    if (!prompt || !prompt->asSwitchToBlock()) return;
    const FocusBlockSnapshot block = prompt->asSwitchToBlock()->block;
    if (m_environment.defaults)
        FocusBlockEndedStore(m_environment.defaults).record(block.eventID, block.start, block.end, now());
    m_pomodoro.setPrompt(std::nullopt);
}

void FocusBlockCoordinator::acceptFreeRest() {
    const auto& prompt = m_pomodoro.prompt();
    if (!prompt || !prompt->asFreeRest()) return;
    const PomodoroPrompt::FreeRest offer = *prompt->asFreeRest();
    if (m_configuration.context && m_configuration.repository) {
        try {
            const std::shared_ptr<Event> stored = event(offer.eventID);
            if (stored && !stored->isDeleted() && offer.freeFrom < stored->endDate()) {
                const Date oldStart = stored->startDate();
                const Date oldEnd = stored->endDate();
                stored->setStartDate(oldStart);
                stored->setEndDate(offer.freeFrom);
                m_configuration.repository->moveEvent(stored, oldStart, oldEnd, QStringLiteral("none"));
            }
        } catch (const std::exception& error) {
            qCWarning(category()) << "The block could not be read to free its rest:" << error.what();
        }
    }
    // The answer is taken whatever came of it: the question never stays.
    m_pomodoro.setPrompt(std::nullopt);
}

void FocusBlockCoordinator::dismissFreeRest() {
    const auto& prompt = m_pomodoro.prompt();
    if (prompt && prompt->asFreeRest()) m_pomodoro.setPrompt(std::nullopt);
}

void FocusBlockCoordinator::markTaskDone(const FocusBlockSnapshot& block) {
    if (FocusSessionLog* log = m_environment.focusLog) log->commit(log->recorder().taskCompleted(now()));
    if (m_configuration.completeTask) m_configuration.completeTask(block);
}

void FocusBlockCoordinator::startBlock(const Event& event, const std::optional<QString>& taskGoogleID,
                                       const std::optional<QString>& taskListGoogleID) {
    const std::shared_ptr<Calendar> owner = event.calendar();
    FocusBlockSnapshot block{event.id(),      owner ? owner->accountEmail() : QString(),
                             event.title(),   event.startDate(),
                             event.endDate(), taskGoogleID,
                             taskListGoogleID};
    [](Guard self, FocusBlockSnapshot block, Date at) -> QCoro::Task<void> {
        try {
            const FocusBlockSession session = co_await self->session(std::move(block));
            if (self) self->m_pomodoro.startBlock(session, at);
        } catch (const CancelledError&) {
        }
    }(Guard(this), std::move(block), now());
}

QCoro::Task<std::optional<FocusBlockEvents::Conflict>> FocusBlockCoordinator::extensionConflict(int minutes) {
    const PomodoroClock& clock = m_pomodoro.clock();
    if (!m_configuration.context || !clock.block) co_return std::nullopt;
    const Date at = now();
    const QString eventID = clock.block->eventID;
    const Date end = clock.block->end;
    const std::optional<Date> candidate = clock.extendedEnd(minutes, at);
    if (!candidate || !(end < *candidate)) co_return std::nullopt;
    const Date target = std::max(wholeMinuteAtOrAfter(*candidate), end);
    const std::shared_ptr<ModelContainer> store = container();
    auto job = m_reader->run(
        [store, eventID, end, target,
         accounts = accountList(accounts())]() -> std::optional<FocusBlockEvents::Conflict> {
            try {
                const auto context = store->makeContext();
                const FocusScheduling::PlanningData data =
                    FocusScheduling::planningData(*context, end, eventID, accounts);
                return FocusBlockEvents::firstConflict(FocusScheduling::candidates(data.events), end, target,
                                                       data.visibleCalendarIDs);
            } catch (const std::exception& error) {
                qCWarning(category()) << "The events after the block could not be read:" << error.what();
                return std::nullopt;
            }
        },
        m_lifetime.watch().token());
    co_return co_await std::move(job);
}

void FocusBlockCoordinator::extensionConflict(int minutes,
                                              std::function<void(std::optional<PomodoroNextEvent>)> done) {
    const std::uint64_t request = ++m_conflictRequest;
    [](Guard self, int minutes, std::uint64_t request,
       std::function<void(std::optional<PomodoroNextEvent>)> done) -> QCoro::Task<void> {
        try {
            const auto conflict = co_await self->extensionConflict(minutes);
            // A newer question overtook this one: its answer is the one shown.
            if (!self || self->m_conflictRequest != request || !done) co_return;
            if (conflict)
                done(PomodoroNextEvent{conflict->title, conflict->start});
            else
                done(std::nullopt);
        } catch (const CancelledError&) {
        }
    }(Guard(this), minutes, request, std::move(done));
}

}  // namespace orvu
