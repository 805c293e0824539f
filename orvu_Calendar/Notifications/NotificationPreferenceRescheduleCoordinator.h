#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

namespace orvu {

// Folds reschedule requests into as few runs as possible. Requests are
// counted as generations; one drain loop, started on the next turn of the
// event loop after the first request, runs the operation until the count of
// finished runs catches up with the requests. However many requests arrive
// during a run, exactly one more run follows and covers them all.
//
// Each request says whether it wants the invitation notifications rebuilt
// and whether the clean-up of delivered notifications may be skipped; a run
// merges every request it covers: it reconciles when any of them asked, and
// skips the clean-up only when all of them asked to skip it.
//
//   coordinator.request({.reconcileInvitations = true});
//   co_await coordinator.waitFor(coordinator.requestedGeneration());
//
// Main thread only; the operation runs there too (it may suspend).
class NotificationPreferenceRescheduleCoordinator : public QObject {
    Q_OBJECT
public:
    struct Request {
        bool reconcileInvitations = false;
        bool skipDeliveredCleanup = false;
    };
    // The work of one run, with the merged wishes of the requests it covers.
    using Operation = std::function<QCoro::Task<void>(Request merged)>;

    explicit NotificationPreferenceRescheduleCoordinator(Operation operation, QObject* parent = nullptr);
    ~NotificationPreferenceRescheduleCoordinator() override;

    // Counts one more request and starts a drain when none is running.
    // Returns the request's generation.
    qint64 request(Request request);
    // Resumes once the run covering `generation` has finished (at once when
    // it already has). Ends early, without error, when the coordinator goes.
    QCoro::Task<void> waitFor(qint64 generation);

    qint64 requestedGeneration() const { return m_requested; }
    qint64 completedGeneration() const { return m_completed; }
    bool isIdle() const { return !m_draining && m_requested == m_completed; }
    // Runs started so far.
    qint64 runCount() const { return m_runs; }

Q_SIGNALS:
    // A request was counted (before any run covers it), with its wishes.
    void requested(qint64 generation, bool reconcileInvitations, bool skipDeliveredCleanup);

private:
    struct GenerationAwaiter;
    static QCoro::Task<void> drain(QPointer<NotificationPreferenceRescheduleCoordinator> self);
    void startDrain();
    void resumeWaiters();

    std::vector<std::pair<qint64, std::coroutine_handle<>>> m_waiters;

    Operation m_operation;
    qint64 m_requested = 0;
    qint64 m_completed = 0;
    qint64 m_runs = 0;
    bool m_reconcile = false;
    bool m_cleanUp = false;  // some request since the last run began wants the clean-up
    bool m_draining = false;
};

}  // namespace orvu
