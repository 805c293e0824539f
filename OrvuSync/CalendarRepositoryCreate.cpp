#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Sends one queued "create" row. Not sent yet: the row stays queued.
QCoro::Task<void> CalendarRepository::replayPendingCreate(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

}  // namespace orvu
