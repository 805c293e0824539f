#include "OrvuPersistence/PersistenceError.h"

namespace orvu {

PersistenceError::PersistenceError(int sqlitePrimaryCode, int sqliteExtendedCode, int systemErrno,
                                   const QString& message)
    : std::runtime_error(message.toStdString()),
      m_isSqlite(true),
      m_code(sqlitePrimaryCode),
      m_extendedCode(sqliteExtendedCode),
      m_systemErrno(systemErrno),
      m_message(message) {}

PersistenceError::PersistenceError(Code code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(static_cast<int>(code)), m_message(message) {}

}  // namespace orvu
