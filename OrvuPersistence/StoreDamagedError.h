#pragma once

#include "OrvuPersistence/PersistenceError.h"

namespace orvu {

// The store file is damaged: SQLite met a malformed page (SQLITE_CORRUPT,
// "database disk image is malformed") or a file that is not a database
// (SQLITE_NOTADB), or the runtime found the file shorter than its header says.
// It carries the domain "SQLite" and the codes of the damage as it was found,
// so the primary code is always 11 or 26. Catch it before PersistenceError to
// tell damage from every other failure.
//
// Damage is found where a statement first reads the broken page: at open, or
// at any later fetch, count or save. From then on the container that met it
// writes nothing more to the file: every later save of any of its contexts
// fails with this error before it begins, and none of its connections copies
// its write-ahead log into the file when it closes. Reads go on, so rows on
// pages that are intact stay readable.
class StoreDamagedError : public PersistenceError {
public:
    StoreDamagedError(int sqlitePrimaryCode, int sqliteExtendedCode, const QString& message);

    // True for the SQLite result codes (primary or extended) that mean damage.
    static bool isDamage(int sqliteResultCode);
};

}  // namespace orvu
