#pragma once

#include "OrvuSync/SyncDelegate.h"

namespace orvu {

class NotificationCenter;

// The application's side of each sync cycle: it announces the start and the
// end of a sync with "orvu.syncStarted" and "orvu.syncFinished" (no object,
// no user info), which the toolbar's invitation count and the invitations
// list answer. The reminder work the engine also asks of it has no service
// to go to yet: those calls return at once (an empty invitation snapshot).
// Main thread only, like every call of the engine.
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

private:
    NotificationCenter& m_center;
};

}  // namespace orvu
