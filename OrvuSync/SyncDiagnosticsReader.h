#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

class ModelContext;

// Builds the sync diagnostics rows of one account from the store: one row per
// stored calendar of the account, in the order the store returns them.
//
// Runs in the context it is given, on that context's thread (the sync
// actor's worker), and only reads: a missing checkpoint is not created and
// nothing is inserted, changed or saved. A fetch error is thrown unchanged
// and no partial list is returned. Ids reach the store only as bound
// predicate values.
class SyncDiagnosticsReader {
public:
    SyncDiagnosticsReader() = delete;

    // `connectedAccounts` are the addresses of every connected account; they
    // recognise the user's own guest entry in each event. Event counts cover
    // every stored event with the calendar's Google id, of any account, and
    // consult no display preference.
    static QList<SyncDiagnosticsRow> rows(ModelContext& context, const QString& accountEmail,
                                          const QSet<QString>& connectedAccounts);
};

}  // namespace orvu
