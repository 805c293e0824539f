#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Sends one queued "rsvp" row. Not sent yet: the row stays queued.
QCoro::Task<void> CalendarRepository::replayPendingResponse(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

}  // namespace orvu
