#include "OrvuPersistence/StoreDamagedError.h"

#include <sqlite3.h>

namespace orvu {

StoreDamagedError::StoreDamagedError(int sqlitePrimaryCode, int sqliteExtendedCode, const QString& message)
    : PersistenceError(sqlitePrimaryCode, sqliteExtendedCode, 0, message) {}

bool StoreDamagedError::isDamage(int sqliteResultCode) {
    const int primary = sqliteResultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace orvu
