#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Sends one queued "update" row. Not sent yet: the row stays queued.
QCoro::Task<void> CalendarRepository::replayPendingUpdate(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

}  // namespace orvu
