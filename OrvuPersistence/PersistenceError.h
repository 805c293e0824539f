#pragma once

#include <QtCore/QString>

#include <stdexcept>

namespace orvu {

// The one error type of the store runtime. Failures of the database itself
// carry the domain "SQLite" with SQLite's primary result code (`code()`,
// e.g. 5 SQLITE_BUSY, 8 SQLITE_READONLY, 13 SQLITE_FULL, 14 SQLITE_CANTOPEN,
// 26 SQLITE_NOTADB), the extended code and the operating-system errno of the
// last failed file operation (EACCES, ENOSPC, ...; 0 when none). Failures the
// runtime itself detects carry the domain "OrvuPersistence" and a `Code`.
// Classify by domain and codes; the message is for people and logs.
class PersistenceError : public std::runtime_error {
public:
    static constexpr const char* kSqliteDomain = "SQLite";
    static constexpr const char* kPersistenceDomain = "OrvuPersistence";

    // Codes of the "OrvuPersistence" domain. Their messages name the problem;
    // the schema ones contain the word "schema".
    enum class Code {
        UnknownStoreVersion = 1,  // the store's version is none of the plan's schemas
        MissingMigrationStage,    // no chain of stages leads to the target version
        NewerStoreVersion,        // the store was written by a later schema version
        UnversionedStore,         // the file holds tables but no version record
        InvalidSchema,            // a record type or field is not part of the container's schema
        InvalidPredicate,         // a predicate or sort names an unknown field or misuses one
        WrongThread,              // a context was used off the thread that created it
        WrongContext,             // the record belongs to another context
        ReadOnlyStore,            // save on a store configured without saving
    };

    // An error of the database, with the codes SQLite reported.
    PersistenceError(int sqlitePrimaryCode, int sqliteExtendedCode, int systemErrno, const QString& message);
    // An error detected by the runtime.
    PersistenceError(Code code, const QString& message);

    QString domain() const { return m_isSqlite ? kSqliteDomain : kPersistenceDomain; }
    int code() const { return m_code; }  // SQLite primary code, or the Code value
    bool isSqlite() const { return m_isSqlite; }
    int sqliteResultCode() const { return m_isSqlite ? m_code : 0; }
    int sqliteExtendedCode() const { return m_extendedCode; }
    int systemErrno() const { return m_systemErrno; }
    bool is(Code code) const { return !m_isSqlite && m_code == static_cast<int>(code); }
    QString message() const { return m_message; }

private:
    bool m_isSqlite = false;
    int m_code = 0;
    int m_extendedCode = 0;
    int m_systemErrno = 0;
    QString m_message;
};

}  // namespace orvu
