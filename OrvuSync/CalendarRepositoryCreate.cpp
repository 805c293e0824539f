#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Sends one queued "create" row. Not sent yet: the row stays queued.
QCoro::Task<void> CalendarRepository::replayPendingCreate(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

void CalendarRepository::createEvent(std::shared_ptr<Event> event, std::optional<CreateTaskLink> taskLink) {
    Q_UNUSED(event);
    Q_UNUSED(taskLink);
}

}  // namespace orvu
