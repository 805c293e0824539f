#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Sends one queued "delete" row. Not sent yet: the row stays queued.
QCoro::Task<void> CalendarRepository::replayPendingDeletion(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

void CalendarRepository::deleteEvent(std::shared_ptr<Event> event, QString sendUpdates) {
    Q_UNUSED(event);
    Q_UNUSED(sendUpdates);
}

}  // namespace orvu
