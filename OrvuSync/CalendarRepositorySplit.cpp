#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// Not finished yet: the journal stays queued.
QCoro::Task<void> CalendarRepository::replaySplitJournal(PendingChange change) {
    Q_UNUSED(change);
    co_return;
}

}  // namespace orvu
