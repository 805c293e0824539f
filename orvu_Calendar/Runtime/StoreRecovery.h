#pragma once

#include <QtCore/QString>
#include <exception>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The way out of a damaged store, as the launch error offers it: restore the
// newest complete snapshot of the store, or start afresh with an empty store
// (the calendars come back from Google with the next sync). Either way the
// damaged file and its "-wal" and "-shm" companions are first moved aside in
// the store's folder, as "<store name>.damaged-<unix seconds>-<8 hex digits>"
// (the companions keep their suffix after that name, so the set-aside store
// still opens with its log); nothing is ever deleted and snapshots are only
// read. Stateless, blocks on the disk: call it off the main thread and only
// while no container has the store open.
class StoreRecovery {
public:
    enum class Action { restoreSnapshot, startAfresh };

    // Whether `error` is a store that opened damaged or was found damaged
    // while it ran (OrvuStoreOpenError of kind `damaged`).
    static bool isDamagedStore(std::exception_ptr error);
    // Whether opening the same store again may end `error`: not for a
    // damaged store, nor for one a newer Orvu wrote (only an update opens it).
    static bool canRetryOpening(std::exception_ptr error);

    // The newest complete snapshot directory of the store (by its manifest's
    // creation time), none when there is none.
    static std::optional<QString> newestSnapshot(const QString& storePath);

    // Moves the store's files aside; returns the set-aside path of the store
    // file (empty when there was no file). When one move fails, the files
    // moved before it are put back and StoreFileError is thrown.
    static QString moveAside(const QString& storePath, Date now);

    // Moves the damaged files aside, then copies the snapshot's files into
    // the store's place (each through a temporary file renamed into place).
    // Throws StoreFileError, or std::runtime_error for a snapshot that is not
    // complete; on a failed copy the damaged files are put back.
    static void restoreSnapshot(const QString& storePath, const QString& snapshotDirectory, Date now);
};

}  // namespace orvu
