#pragma once

#include <QtCore/QString>
#include <exception>
#include <memory>

#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/ModelContainer.h"

namespace orvu {

// Opens the local store on disk: snapshots it before any migration, opens it
// with the current schema and its migration plan, proves it readable, and when
// that fails tries once more with an in-place upgrade (after taking a fresh
// snapshot of the store as it is then, under "<version>.in-place-..."; see
// OrvuStoreSnapshot). It never deletes, moves or replaces the store
// file or its "-wal"/"-shm" companions. A store that records a schema version
// this build does not know (a later release's) is refused as `newer` before
// any snapshot or attempt, so nothing of this build writes into it; the
// in-place attempt upgrades only a store without a version record (or one
// at its own old version). Either open then gives FocusSession's names their
// UNIQUE index where the file lacks it, keeping of the rows of one name the
// one modified last (see OrvuSchemaV8). Stateless; runs on the caller's thread
// and may block on file copies and the migration: call it off the main thread.
//
// Damage of the file found while opening, by either attempt, gives the kind
// `damaged`, and neither attempt writes to the file. The open reads only the pages it needs, not the
// whole file (a full check costs time in proportion to the file's size): damage
// elsewhere surfaces as StoreDamagedError at the first fetch, count or save
// that reads it, and from then on the container writes nothing more to the
// file while its intact rows stay readable.
class OrvuModelContainerFactory {
public:
    // The text form of the current schema version; snapshots are taken under it.
    static constexpr const char* kCurrentMigrationIdentifier = "8.0.0";
    static QString currentMigrationIdentifier() { return QString::fromLatin1(kCurrentMigrationIdentifier); }

    // "$XDG_DATA_HOME/orvu/default.store".
    static QString defaultStorePath();

    // Throws OrvuStoreOpenError and nothing else. `now` stamps a snapshot.
    static std::shared_ptr<ModelContainer> makePersistentContainer(const QString& storePath, Date now);

    // True exactly when a store file exists that the current schema cannot open
    // without a migration, or whose metadata cannot be read. Never writes.
    static bool needsSnapshot(const QString& storePath);

    // A failure seen by the factory, in the terms it classifies.
    struct FailureInfo {
        QString domain;
        qint64 code = 0;
        QString description;
        int systemErrno = 0;      // the operating system's error behind it, when known
        qint64 extendedCode = 0;  // SQLite's extended result code, when known
    };
    static FailureInfo describe(const std::exception_ptr& error);
    // Result codes and errno first; the description's words only when they say
    // nothing. A write, sync or truncation that the file system refused for
    // want of space (ENOSPC, EDQUOT, or EFBIG at a file-size limit) is a full
    // disk whether SQLite reports it as SQLITE_FULL or as an I/O error. A
    // malformed page (SQLITE_CORRUPT) or a file that is not a database
    // (SQLITE_NOTADB) is a damaged store.
    static OrvuStoreOpenError::Kind classify(const FailureInfo& failure);
};

}  // namespace orvu
