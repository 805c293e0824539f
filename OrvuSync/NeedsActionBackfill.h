#pragma once

#include <QCoro/QCoroTask>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class SyncActor;

// The fill of the index of guests still to answer (needsActionAttendeeEmailsJSON)
// for the events of [from, to] that have a guest list and no index yet: "[]"
// when nobody awaits a reply. It runs on the sync actor, the store's one
// background writer, kBatch events per job, each batch saved before the next
// is read, so other callers run between two batches. The invitations list
// and the toolbar's count await it before they read; they never write. A
// failed batch is rolled back and throws; earlier batches stay saved.
//
// `actor` must outlive the call. A cancelled `cancellation` ends the wait at
// once with CancelledError (a batch under way finishes and is saved on the
// actor; no further batch starts), so an owner that cancels as it goes away
// leaves nothing waiting for its event loop.
//
//   co_await NeedsActionBackfill::run(&repository.syncActor(), now, horizon, m_load);
class NeedsActionBackfill {
public:
    static constexpr int kBatch = 500;

    struct Outcome {
        int events = 0;   // events given an index
        int batches = 0;  // saved batches
    };

    static QCoro::Task<Outcome> run(SyncActor* actor, Date from, Date to,
                                    CancellationToken cancellation = {});
};

}  // namespace orvu
