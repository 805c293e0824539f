#pragma once

#include <QtCore/QPointer>
#include <functional>
#include <memory>

#include "OrvuSync/SyncDelegate.h"
#include "orvu_Calendar/AppServices/Maintenance/SyncMaintenanceScheduler.h"

namespace orvu {

class NotificationCenter;
class SyncNotificationScheduling;

// The application's side of each sync cycle: it announces the start and the
// end of a sync with "orvu.syncStarted" and "orvu.syncFinished" (no object,
// no user info), which the toolbar's invitation count and the invitations
// list answer. The reminder work the engine asks of it goes to the
// notification service, held weakly: every reschedule becomes a request to
// the service's coordinator (awaited until its run is done), the invitation
// snapshot is the pending invitation keys before the fetch, and the
// invitations the sync brought in are notified less those. Without a
// service the calls return at once (an empty snapshot). Every completed sync
// asks the maintenance scheduler, when one is set, for its run. Main thread
// only, like every call of the engine.
class OrvuSyncDelegate : public SyncDelegate {
public:
    static constexpr const char* kSyncStarted = "orvu.syncStarted";
    static constexpr const char* kSyncFinished = "orvu.syncFinished";

    // `center` must outlive the delegate; none: the default center.
    explicit OrvuSyncDelegate(NotificationCenter* center = nullptr);

    void syncDidStart() override;
    void syncDidFinish() override;
    void syncDidComplete(std::shared_ptr<ModelContainer> container,
                         const CalendarRepositorySyncSummary& summary) override;
    QCoro::Task<QSet<QString>> invitationSnapshot(std::shared_ptr<ModelContainer> container) override;
    QCoro::Task<void> processInvitations(std::shared_ptr<ModelContainer> container,
                                         QSet<QString> previous) override;
    QCoro::Task<void> rescheduleNotifications(ModelContext* context) override;
    QCoro::Task<void> rescheduleNotifications(ModelContext* context, bool reconcileInvitations) override;
    QCoro::Task<void> removeNotifications(QStringList eventIDs) override;

    void setNotificationScheduler(std::weak_ptr<SyncNotificationScheduling> scheduler);
    // Held weakly: none, or one gone, and completions start nothing.
    void setMaintenanceScheduler(SyncMaintenanceScheduler* scheduler);

    // One sync cycle's performance trace, from the first start to the next
    // finish: the starter gives what ends it (with true when a sync of the
    // cycle completed), or nothing when no trace runs (the crash-reporting
    // client is off). A start inside a running cycle starts no second trace.
    using CycleTraceEnd = std::function<void(bool completed)>;
    using CycleTraceStarter = std::function<CycleTraceEnd()>;
    static constexpr const char* kCycleTraceName = "calendar.sync";
    void setCycleTraceStarter(CycleTraceStarter starter) { m_startTrace = std::move(starter); }

private:
    NotificationCenter& m_center;
    CycleTraceStarter m_startTrace;
    bool m_cycleRunning = false;
    bool m_cycleCompleted = false;
    CycleTraceEnd m_endTrace;
    std::weak_ptr<SyncNotificationScheduling> m_scheduler;
    QPointer<SyncMaintenanceScheduler> m_maintenance;
};

}  // namespace orvu
