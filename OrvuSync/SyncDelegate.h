#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

#include "OrvuSync/CalendarRepositorySyncSummary.h"

namespace orvu {

class ModelContainer;
class ModelContext;

// The application's side of a sync: told when a sync starts, finishes and
// succeeds, asked for an invitation snapshot before the fetch and to process
// invitations and reschedule reminders after it. Every call is made on the
// main thread; a caller with no delegate skips the call, so nothing fails
// for want of one.
class SyncDelegate {
public:
    virtual ~SyncDelegate() = default;

    virtual void syncDidStart() = 0;
    virtual void syncDidFinish() = 0;
    virtual void syncDidComplete(std::shared_ptr<ModelContainer> container,
                                 const CalendarRepositorySyncSummary& summary) = 0;
    virtual QCoro::Task<QSet<QString>> invitationSnapshot(std::shared_ptr<ModelContainer> container) = 0;
    virtual QCoro::Task<void> processInvitations(std::shared_ptr<ModelContainer> container,
                                                 QSet<QString> previous) = 0;
    virtual QCoro::Task<void> rescheduleNotifications(ModelContext* context) = 0;
    virtual QCoro::Task<void> rescheduleNotifications(ModelContext* context, bool reconcileInvitations) = 0;
    virtual QCoro::Task<void> removeNotifications(QStringList eventIDs) = 0;
};

}  // namespace orvu
