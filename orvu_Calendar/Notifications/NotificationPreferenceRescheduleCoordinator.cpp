#include "orvu_Calendar/Notifications/NotificationPreferenceRescheduleCoordinator.h"

#include <QtCore/QTimer>
#include <algorithm>
#include <exception>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

// Suspends a waiter until the run covering its generation has finished.
struct NotificationPreferenceRescheduleCoordinator::GenerationAwaiter {
    NotificationPreferenceRescheduleCoordinator* coordinator;
    qint64 generation;
    bool await_ready() const noexcept { return coordinator->m_completed >= generation; }
    void await_suspend(std::coroutine_handle<> waiter) { coordinator->m_waiters.emplace_back(generation, waiter); }
    void await_resume() const noexcept {}
};

NotificationPreferenceRescheduleCoordinator::NotificationPreferenceRescheduleCoordinator(Operation operation,
                                                                                       QObject* parent)
    : QObject(parent), m_operation(std::move(operation)) {}

NotificationPreferenceRescheduleCoordinator::~NotificationPreferenceRescheduleCoordinator() {
    // Whoever still waits is let go: nothing will run for them any more.
    m_completed = m_requested;
    resumeWaiters();
}

void NotificationPreferenceRescheduleCoordinator::resumeWaiters() {
    std::vector<std::coroutine_handle<>> ready;
    for (auto it = m_waiters.begin(); it != m_waiters.end();) {
        if (it->first > m_completed) {
            ++it;
            continue;
        }
        ready.push_back(it->second);
        it = m_waiters.erase(it);
    }
    for (const auto waiter : ready) waiter.resume();
}

qint64 NotificationPreferenceRescheduleCoordinator::request(Request request) {
    ++m_requested;
    m_reconcile = m_reconcile || request.reconcileInvitations;
    m_cleanUp = m_cleanUp || !request.skipDeliveredCleanup;
    if (!m_draining) startDrain();
    Q_EMIT requested(m_requested, request.reconcileInvitations, request.skipDeliveredCleanup);
    return m_requested;
}

void NotificationPreferenceRescheduleCoordinator::startDrain() {
    m_draining = true;
    // The drain begins on a later turn, so a burst of requests made in this
    // one is covered by its first run.
    QTimer::singleShot(0, this, [this] { drain(QPointer<NotificationPreferenceRescheduleCoordinator>(this)); });
}

QCoro::Task<void> NotificationPreferenceRescheduleCoordinator::drain(
    QPointer<NotificationPreferenceRescheduleCoordinator> self) {
    while (self && self->m_completed != self->m_requested) {
        const qint64 target = self->m_requested;
        const Request merged{self->m_reconcile, !self->m_cleanUp};
        self->m_reconcile = false;
        self->m_cleanUp = false;
        ++self->m_runs;
        const Operation operation = self->m_operation;
        try {
            auto run = operation(merged);
            co_await std::move(run);
        } catch (const std::exception& error) {
            qCWarning(log::category("Notifications")) << "A reschedule failed:" << error.what();
        }
        if (!self) co_return;
        self->m_completed = std::max(self->m_completed, target);
        self->resumeWaiters();
    }
    if (self) self->m_draining = false;
}

QCoro::Task<void> NotificationPreferenceRescheduleCoordinator::waitFor(qint64 generation) {
    // Nothing of the coordinator is touched after the wait: it may be gone.
    co_await GenerationAwaiter{this, generation};
}

}  // namespace orvu
