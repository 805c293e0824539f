#pragma once

#include <QtCore/QString>

#include "OrvuSync/AccountLocalDataRemovalSummary.h"

namespace orvu {

class ModelContext;

// Removes everything the store holds for one disconnected account, except what
// another account still needs: the account's calendars with their events, sync
// states, checkpoints and pending changes, and its tasks, task lists, task
// schedules, task checkpoints, directory rooms and focus links.
//
// A Google calendar that another account also holds is shared: its events
// stay (those attached to the removed account's calendar record are attached
// to the other account's record, the first one in store order), and so do its
// sync state and the focus links of its events. The removed account's own
// checkpoints and pending changes go, shared or not. Nothing of another
// account is touched.
//
// Works in the context it is given, on that context's thread (the sync actor's
// worker), inside one write transaction of its own (so it must not be called
// inside another): it reads everything it needs before its first deletion,
// and the whole removal commits at once or not at all (nothing is written when
// nothing matched). The account reaches the store only as a bound predicate
// value. A fetch or save error is thrown unchanged after the context is rolled
// back, so nothing of the removal is written, now or by a later save.
class AccountDataRemoval {
public:
    AccountDataRemoval() = delete;

    static AccountLocalDataRemovalSummary removeLocalData(ModelContext& context, const QString& accountEmail);
};

}  // namespace orvu
