#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "OrvuPersistence/PersistenceError.h"
#include "OrvuPersistence/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvu::persistence {

class SqliteStatement;

// Whether a store's file is known to be damaged, shared by every connection
// of one container. The first connection that meets damage sets it; from then
// on no connection that shares it begins or commits a write transaction, and
// none copies its write-ahead log into the file when it closes. Any thread.
class StoreDamageMark {
public:
    bool isSet() const { return m_set.load(std::memory_order_acquire); }
    // Keeps the first damage found; later ones add nothing.
    void set(int primaryCode, int extendedCode, const QString& detail);
    // Throws StoreDamagedError with the codes of the damage first found.
    [[noreturn]] void refuseWrite() const;
    // Runs `handler` once when the mark is first set, on the thread that set
    // it (at once, here, when it is set already). A later handler replaces an
    // earlier one that has not run.
    void onSet(std::function<void()> handler);

private:
    std::atomic<bool> m_set{false};
    mutable std::mutex m_mutex;
    std::function<void()> m_onSet;
    int m_primaryCode = 0;
    int m_extendedCode = 0;
    QString m_detail;
};

// One SQLite connection of the store runtime. Owns the handle, turns every
// failure into PersistenceError with SQLite's primary and extended codes and
// the errno of the failed file operation, and registers the text functions
// and the collation that predicates and sort orders compile to. Used by one
// thread at a time.
//
// A failure that means the file is damaged (SQLITE_CORRUPT, SQLITE_NOTADB)
// throws StoreDamagedError and sets the connection's damage mark, which the
// connections of one container share.
class SqliteDatabase {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    // `target` is a file path, or an SQLite URI when `isUri`. Without a
    // `damage` mark to share, the connection keeps one of its own.
    SqliteDatabase(const QString& target, Mode mode, bool isUri, std::chrono::milliseconds busyTimeout,
                   std::shared_ptr<StoreDamageMark> damage = nullptr);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* handle() const { return m_db; }
    void execute(const char* sql);
    // The statements that open and close transactions and savepoints, each
    // prepared once per connection and kept until it closes.
    enum class Control { begin, commit, rollback, savepoint, releaseSavepoint, rollbackToSavepoint };
    // Throws as execute() does.
    void run(Control control);
    // For clean-up that cannot fail: the result is ignored.
    void runIgnoringFailure(Control control) noexcept;
    void execute(const std::string& sql) { execute(sql.c_str()); }
    // Runs a one-value query; returns its text, or empty text when no row.
    QString queryText(const std::string& sql);
    qint64 lastInsertRowKey() const;
    void setLastInsertRowKey(qint64 key);

    [[noreturn]] void fail(int resultCode, const QString& what) const;

    // The ceiling of a connection's page cache (PRAGMA cache_size), in KiB: a
    // ceiling, filled only as pages are read.
    static constexpr int kPageCacheCeilingKiB = 32 * 1024;
    // The bytes the page cache holds now: its pages and their headers.
    std::size_t pageCacheBytes() const noexcept;
    // When the cache holds more than `aboveBytes`, frees its least recently
    // used pages beyond `keepBytes` of pages, and keeps the ceiling. Cannot
    // fail: a cache that does not shrink is left as it is.
    void trimPageCache(std::size_t keepBytes, std::size_t aboveBytes) noexcept;

    bool isDamaged() const { return m_damage->isSet(); }
    // Records damage that the runtime itself found (an integrity check that
    // did not come back "ok"), as a failing statement would.
    void markDamaged(const QString& detail);
    // Throws StoreDamagedError when the store is known to be damaged.
    void requireUndamaged() const {
        if (m_damage->isSet()) m_damage->refuseWrite();
    }

private:
    // The errno of the file operation behind a failure with `resultCode`.
    int failedFileErrno(int resultCode) const;
    // The prepared statement of `control`, or null when it cannot be prepared.
    sqlite3_stmt* controlStatement(Control control, int* prepareResult) noexcept;

    sqlite3* m_db = nullptr;
    static constexpr int kControlCount = 6;
    sqlite3_stmt* m_control[kControlCount] = {};
    std::shared_ptr<StoreDamageMark> m_damage;
};

// A prepared statement. Values bound as text or blob must outlive the next
// step(); bind() keeps them in the statement until reset().
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindNull(int index);
    void bindInteger(int index, qint64 v);
    void bindDouble(int index, double v);
    void bindText(int index, const QString& v);
    void bindData(int index, const QByteArray& v);
    void bind(int index, const Value& v);  // by the value's own kind; instants as seconds

    bool step();  // true while a row is available
    void reset();  // clears bindings too

    bool isNull(int column) const;
    qint64 columnInteger(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    // The column's text, or nothing when it is SQL NULL.
    std::optional<QString> columnOptionalText(int column) const;
    QByteArray columnData(int column) const;
    // For readers that copy a whole row out of the statement in one pass.
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    SqliteDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::vector<QByteArray> m_keep;  // bound bytes, alive until reset()
};

// A write transaction that rolls back unless committed. BEGIN IMMEDIATE takes
// the write lock at once, so a busy store fails before any change is made. On
// a store known to be damaged, beginning and committing throw
// StoreDamagedError (the transaction then rolls back).
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    void commit();
    // Rolls back now rather than when destroyed.
    void rollback();

private:
    SqliteDatabase& m_db;
    bool m_open = true;
};

// A savepoint inside an open transaction that rolls back to where it began
// unless released.
class SqliteSavepoint {
public:
    explicit SqliteSavepoint(SqliteDatabase& db);
    ~SqliteSavepoint();
    void release();

private:
    SqliteDatabase& m_db;
    bool m_open = true;
};

QString quoteIdentifier(const QString& name);

}  // namespace orvu::persistence
