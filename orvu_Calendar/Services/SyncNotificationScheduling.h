#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

namespace orvu {

class ModelContainer;

// What the application's sync delegate asks of the notification service
// after a sync or a local write. The delegate holds it weakly and skips the
// call when it is gone. Main thread only.
class SyncNotificationScheduling {
public:
    virtual ~SyncNotificationScheduling() = default;

    // The keys of the invitations waiting for an answer.
    virtual QCoro::Task<QSet<QString>> currentPendingInvitationKeys(std::shared_ptr<ModelContainer> container) = 0;
    // Notifies the invitations a sync brought in, except those of `excludedKeys`.
    virtual QCoro::Task<void> notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                                      QSet<QString> excludedKeys) = 0;
    // A full reschedule, through the service's coordinator; resumes once
    // the run covering it has finished.
    virtual QCoro::Task<void> rescheduleAfterSync(bool skipDeliveredCleanup, bool reconcileInvitations) = 0;
    // Withdraws the pending and shown notifications of removed events.
    virtual QCoro::Task<void> removeNotificationsAfterSync(QStringList eventIDs) = 0;
};

}  // namespace orvu
