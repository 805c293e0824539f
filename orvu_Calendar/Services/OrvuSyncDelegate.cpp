/*
 * Receives the sync engine's callbacks and turns them into notifications, an optional performance
 * trace, maintenance runs and reminder work. A cycle runs from the first start to the next finish,
 * and a completion in between decides the result the trace ends with. The reminder calls are
 * coroutines that lock the weakly held scheduler, finish without work when it is gone and
 * otherwise wait for its task.
 */
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

#include <utility>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Services/SyncNotificationScheduling.h"

namespace orvu {

OrvuSyncDelegate::OrvuSyncDelegate(NotificationCenter* center)
    : m_center(center ? *center : NotificationCenter::defaultCenter()) {}

void OrvuSyncDelegate::syncDidStart() {
    // A start inside a running cycle keeps the trace and any completion already recorded, but is
    // still announced below.
    if (!m_cycleRunning) {
        m_cycleRunning = true;
        m_cycleCompleted = false;
        m_endTrace = m_startTrace ? m_startTrace() : CycleTraceEnd();
    }
    m_center.post(QString::fromLatin1(kSyncStarted));
}

void OrvuSyncDelegate::syncDidFinish() {
    // The member is emptied before the callable runs, so a second finish, or one that arrives from
    // inside the callable, cannot end the same trace twice.
    if (m_endTrace) std::exchange(m_endTrace, CycleTraceEnd())(m_cycleCompleted);
    m_cycleRunning = false;
    m_center.post(QString::fromLatin1(kSyncFinished));
}

void OrvuSyncDelegate::syncDidComplete(std::shared_ptr<ModelContainer> container,
                                       const CalendarRepositorySyncSummary&) {
    m_cycleCompleted = true;
    // The pointer reads null once the scheduler is destroyed, and the completion then only sets
    // the flag.
    if (m_maintenance) m_maintenance->schedule(std::move(container));
}

void OrvuSyncDelegate::setMaintenanceScheduler(SyncMaintenanceScheduler* scheduler) {
    m_maintenance = scheduler;
}

void OrvuSyncDelegate::setNotificationScheduler(std::weak_ptr<SyncNotificationScheduling> scheduler) {
    m_scheduler = std::move(scheduler);
}

QCoro::Task<QSet<QString>> OrvuSyncDelegate::invitationSnapshot(std::shared_ptr<ModelContainer> container) {
    // The locked pointer lives in the coroutine's frame, so the service stays alive until the
    // awaited task is done.
    const auto scheduler = m_scheduler.lock();
    if (!scheduler) co_return QSet<QString>();
    auto keys = scheduler->currentPendingInvitationKeys(std::move(container));
    co_return co_await std::move(keys);
}

QCoro::Task<void> OrvuSyncDelegate::processInvitations(std::shared_ptr<ModelContainer> container,
                                                       QSet<QString> previous) {
    const auto scheduler = m_scheduler.lock();
    if (!scheduler) co_return;
    // What was already waiting before the sync was announced then.
    auto notifying = scheduler->notifySyncedInvitations(std::move(container), std::move(previous));
    co_await std::move(notifying);
}

QCoro::Task<void> OrvuSyncDelegate::rescheduleNotifications(ModelContext*) {
    const auto scheduler = m_scheduler.lock();
    if (!scheduler) co_return;
    auto run = scheduler->rescheduleAfterSync(false, false);
    co_await std::move(run);
}

QCoro::Task<void> OrvuSyncDelegate::rescheduleNotifications(ModelContext*, bool reconcileInvitations) {
    const auto scheduler = m_scheduler.lock();
    if (!scheduler) co_return;
    auto run = scheduler->rescheduleAfterSync(false, reconcileInvitations);
    co_await std::move(run);
}

QCoro::Task<void> OrvuSyncDelegate::removeNotifications(QStringList eventIDs) {
    const auto scheduler = m_scheduler.lock();
    if (!scheduler) co_return;
    auto removal = scheduler->removeNotificationsAfterSync(std::move(eventIDs));
    co_await std::move(removal);
}

}  // namespace orvu
