#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

OrvuSyncDelegate::OrvuSyncDelegate(NotificationCenter* center)
    : m_center(center ? *center : NotificationCenter::defaultCenter()) {}

void OrvuSyncDelegate::syncDidStart() {
    m_center.post(QString::fromLatin1(kSyncStarted));
}

void OrvuSyncDelegate::syncDidFinish() {
    m_center.post(QString::fromLatin1(kSyncFinished));
}

void OrvuSyncDelegate::syncDidComplete(std::shared_ptr<ModelContainer>,
                                       const CalendarRepositorySyncSummary&) {}

QCoro::Task<QSet<QString>> OrvuSyncDelegate::invitationSnapshot(std::shared_ptr<ModelContainer>) {
    co_return QSet<QString>();
}

QCoro::Task<void> OrvuSyncDelegate::processInvitations(std::shared_ptr<ModelContainer>, QSet<QString>) {
    co_return;
}

QCoro::Task<void> OrvuSyncDelegate::rescheduleNotifications(ModelContext*) {
    co_return;
}

QCoro::Task<void> OrvuSyncDelegate::rescheduleNotifications(ModelContext*, bool) {
    co_return;
}

QCoro::Task<void> OrvuSyncDelegate::removeNotifications(QStringList) {
    co_return;
}

}  // namespace orvu
