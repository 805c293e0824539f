/*
 * Opens an SQLite connection, gives it the SQL functions and the collation the store's queries
 * use, and wraps prepared statements, transactions and savepoints around it. A failing call goes
 * through fail(), which reads the connection's error, records damage in the shared mark and
 * throws. Transactions and savepoints consult that mark before they begin, so damage met by one
 * connection also stops writes on others that share the mark. Control statements such as BEGIN and
 * COMMIT are prepared at first use and live until the connection closes. The guards undo their
 * work on destruction unless it was committed or released.
 */
#include "OrvuPersistence/Internal/SqliteDatabase.h"

#include <sqlite3.h>

#include <QtCore/QStringView>
#include <algorithm>
#include <cstring>
#include <string>

#include "OrvuPersistence/Internal/RowImage.h"
#include "OrvuPersistence/Internal/TextOrdering.h"
#include "OrvuPersistence/StoreDamagedError.h"

namespace orvu::persistence {

namespace {

// The view points into memory SQLite owns for this value, so it must not outlive the call or a
// later conversion of the same value. The text is fetched before its size because the fetch may
// convert it; 10 bytes then make 5 UTF-16 units.
QStringView textArgument(sqlite3_value* value) {
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(value));
    const int bytes = sqlite3_value_bytes16(value);
    return data ? QStringView(data, bytes / 2) : QStringView();
}

// orvu_contains(haystack, needle, ignoreCase) and orvu_begins_with(...):
// absent haystack or needle gives false.
template <bool kPrefix>
void textTest(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const Qt::CaseSensitivity cs = sqlite3_value_int(args[2]) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // text16 of args[0] may be invalidated by converting args[1]; copy the needle first.
    const QString needle = textArgument(args[1]).toString();
    // No conversion follows, so the haystack can stay a view and a long text is not copied for
    // each row tested.
    const QStringView haystack = textArgument(args[0]);
    const bool hit = kPrefix ? haystack.startsWith(needle, cs) : haystack.contains(needle, cs);
    sqlite3_result_int(context, hit ? 1 : 0);
}

// orvu_listed_value(tagged): one value of a long `in` list, from its tag and
// hex digits: 'r' the 64 bits of a double, 'd' bytes, 't' UTF-8 text.
void listedValue(sqlite3_context* context, int, sqlite3_value** args) {
    // Ask for the text first: the byte count then refers to its UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int length = sqlite3_value_bytes(args[0]);
    if (!text || length < 1) {
        sqlite3_result_null(context);
        return;
    }
    // Shares SQLite's buffer without copying, which is enough because the digits are used only
    // within this call. For "t4f4b" the digits are "4f4b" and the result is the text "OK".
    const QByteArray digits = QByteArray::fromRawData(text + 1, length - 1);
    switch (text[0]) {
    case 'r': {
        bool ok = false;
        // The digits are the bit pattern, not a decimal number, so the double comes back exactly:
        // "r3ff0000000000000" gives 1.0. No digits, a character that is not hex, or more than 64
        // bits leaves ok false and yields NULL.
        const quint64 bits = digits.toULongLong(&ok, 16);
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        if (ok)
            sqlite3_result_double(context, real);
        else
            sqlite3_result_null(context);
        return;
    }
    case 'd': {
        const QByteArray bytes = QByteArray::fromHex(digits);
        // Empty bytes become a zero-length blob, which is a present value and compares differently
        // from NULL.
        if (bytes.isEmpty())
            sqlite3_result_zeroblob(context, 0);
        else
            sqlite3_result_blob(context, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case 't': {
        const QByteArray bytes = QByteArray::fromHex(digits);
        // The decoded bytes die with this scope, so SQLITE_TRANSIENT makes SQLite take its own
        // copy before returning.
        sqlite3_result_text(context, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: sqlite3_result_null(context); return;
    }
}

const QString kKeptAsItIs = QStringLiteral("; it is kept as it is and nothing more is written to it");

// The error of a failure with these codes: damage of the file gets its own type.
[[noreturn]] void throwFailure(int resultCode, int extendedCode, int systemErrno, const QString& what,
                               const QString& detail) {
    // Result codes may be extended ones, whose low byte is the primary code: SQLITE_IOERR_WRITE is
    // 778, and 778 & 0xff is 10, SQLITE_IOERR. Both error types receive the primary code and the
    // extended one separately.
    if (StoreDamagedError::isDamage(resultCode))
        throw StoreDamagedError(
            resultCode & 0xff, extendedCode,
            what + QStringLiteral(": the store file is damaged (") + detail + u')' + kKeptAsItIs);
    throw PersistenceError(resultCode & 0xff, extendedCode, systemErrno,
                           what + QStringLiteral(": ") + detail);
}

// SQLite passes lengths in bytes, hence the halving. The cast to char16_t relies on the collation
// being registered as SQLITE_UTF16_ALIGNED, which guarantees even addresses.
int standardCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareLocalizedStandard(QStringView(static_cast<const char16_t*>(a), lengthA / 2),
                                    QStringView(static_cast<const char16_t*>(b), lengthB / 2));
}

}  // namespace

// Only the first damage is recorded; later calls return without changing the codes or running a
// handler.
void StoreDamageMark::set(int primaryCode, int extendedCode, const QString& detail) {
    std::function<void()> handler;
    {
        const std::lock_guard lock(m_mutex);
        // Relaxed order is enough here, since the flag is changed only under this mutex.
        if (m_set.load(std::memory_order_relaxed)) return;
        m_primaryCode = primaryCode;
        m_extendedCode = extendedCode;
        m_detail = detail;
        // The flag is raised after the details are written, so whoever sees it with acquire order
        // also sees them.
        m_set.store(true, std::memory_order_release);
        // The handler is moved out and run after the lock is released, so it may call back into
        // this mark without deadlock, and it runs once at most.
        handler = std::move(m_onSet);
        m_onSet = nullptr;
    }
    if (handler) handler();
}

// Runs the handler at once, on the calling thread, when damage is already recorded; otherwise
// keeps it for set(), replacing one stored earlier. Testing the flag under the lock means damage
// reported at the same moment cannot slip between the test and the storing.
void StoreDamageMark::onSet(std::function<void()> handler) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_set.load(std::memory_order_relaxed)) {
            m_onSet = std::move(handler);
            return;
        }
    }
    if (handler) handler();
}

// Throws on every call without testing the flag, so callers must check for damage first. The lock
// keeps the codes and the text consistent with each other.
void StoreDamageMark::refuseWrite() const {
    const std::lock_guard lock(m_mutex);
    throw StoreDamagedError(
        m_primaryCode, m_extendedCode,
        QStringLiteral("store write refused: the store file is damaged (") + m_detail + u')' + kKeptAsItIs);
}

// A missing mark is replaced by a private one, so m_damage is never null and the rest of the class
// uses it untested.
SqliteDatabase::SqliteDatabase(const QString& target, Mode mode, bool isUri,
                               std::chrono::milliseconds busyTimeout, std::shared_ptr<StoreDamageMark> damage)
    : m_damage(damage ? std::move(damage) : std::make_shared<StoreDamageMark>()) {
    // SQLite takes no lock of its own on this connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    }
    if (isUri) flags |= SQLITE_OPEN_URI;
    const QByteArray name = target.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the error, and none when memory
        // ran out. Everything is read before the close, which frees the handle. The close must
        // happen here because a constructor that throws gets no destructor call.
        const int extended = m_db ? sqlite3_extended_errcode(m_db) : rc;
        const int systemErrno = m_db ? sqlite3_system_errno(m_db) : 0;
        const QString detail = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        sqlite3_close(m_db);
        m_db = nullptr;
        if (StoreDamagedError::isDamage(rc)) m_damage->set(rc & 0xff, extended, detail);
        throwFailure(rc, extended, systemErrno, QStringLiteral("cannot open the store"), detail);
    }
    // From here on calls return extended codes, so a primary code has to be masked out with 0xff
    // before comparing.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, static_cast<int>(busyTimeout.count()));
    const int textFlags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(m_db, "orvu_contains", 3, textFlags, nullptr, &textTest<false>, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(m_db, "orvu_begins_with", 3, textFlags, nullptr, &textTest<true>, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "orvu_listed_value", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, &listedValue, nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(m_db, "ORVU_STANDARD", SQLITE_UTF16_ALIGNED, nullptr, &standardCollation,
                                nullptr);
    RowImage::registerPackFunction(m_db);
}

SqliteDatabase::~SqliteDatabase() {
    // The last connection to close would copy the write-ahead log into the
    // file; a damaged file keeps its pages, and the log keeps its frames.
    if (m_db && m_damage->isSet()) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Entries never prepared are null, which sqlite3_finalize ignores. sqlite3_close_v2 then
    // defers the real close while other statements of the connection still exist.
    for (sqlite3_stmt* statement : m_control) sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

int SqliteDatabase::failedFileErrno(int resultCode) const {
    if (!m_db) return 0;
    const int primary = resultCode & 0xff;
    // The connection's own errno is read by SQLite after its clean-up, which
    // may have replaced it (a failed existence test leaves ENOENT). For an I/O
    // failure the files themselves keep the errno of their last failed
    // operation: the write-ahead log (or rollback journal) first, as writes of
    // a transaction go there, then the database file.
    if (primary == SQLITE_IOERR || primary == SQLITE_FULL) {
        sqlite3_file* journal = nullptr;
        // A journal that is not open has null pMethods and cannot be asked for its errno.
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
            journal->pMethods) {
            int journalErrno = 0;
            if (journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &journalErrno) == SQLITE_OK &&
                journalErrno != 0)
                return journalErrno;
        }
        int databaseErrno = 0;
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_LAST_ERRNO, &databaseErrno) == SQLITE_OK &&
            databaseErrno != 0)
            return databaseErrno;
    }
    return sqlite3_system_errno(m_db);
}

// Always throws; step() relies on this to have no path without a result. Call it before anything
// else touches the connection, such as a reset or another statement, since the code and message
// are read from the connection's last error.
void SqliteDatabase::fail(int resultCode, const QString& what) const {
    const int extended = m_db ? sqlite3_extended_errcode(m_db) : resultCode;
    const int systemErrno = failedFileErrno(resultCode);
    const QString detail = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(resultCode));
    if (StoreDamagedError::isDamage(resultCode)) m_damage->set(resultCode & 0xff, extended, detail);
    throwFailure(resultCode, extended, systemErrno, what, detail);
}

// For damage the caller found itself, where SQLite reported no error. It only records the damage;
// throwing is left to the caller.
void SqliteDatabase::markDamaged(const QString& detail) {
    m_damage->set(SQLITE_CORRUPT, SQLITE_CORRUPT, detail);
}

void SqliteDatabase::execute(const char* sql) {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, QStringLiteral("store statement failed"));
}

// A failed query counts as 0, which makes trimPageCache() leave the cache alone.
std::size_t SqliteDatabase::pageCacheBytes() const noexcept {
    int current = 0;
    int highest = 0;
    if (sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0) != SQLITE_OK) return 0;
    return static_cast<std::size_t>(std::max(current, 0));
}

void SqliteDatabase::trimPageCache(std::size_t keepBytes, std::size_t aboveBytes) noexcept {
    // The larger bound decides whether to trim: with keepBytes 1 MiB and aboveBytes 4 MiB, a 3 MiB
    // cache stays and a 5 MiB one is cut towards 1 MiB.
    if (pageCacheBytes() <= std::max(keepBytes, aboveBytes)) return;
    // A lower ceiling frees the least recently used pages above it at once.
    const std::string lower =
        "PRAGMA cache_size=-" + std::to_string(std::max<std::size_t>(keepBytes / 1024, 1));
    // A negative cache_size counts KiB, so 1048576 bytes became -1024 above, and anything below
    // 1024 bytes is raised to 1. Setting the usual ceiling again lets the cache grow back when
    // needed.
    const std::string ceiling = "PRAGMA cache_size=-" + std::to_string(kPageCacheCeilingKiB);
    sqlite3_exec(m_db, lower.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(m_db, ceiling.c_str(), nullptr, nullptr, nullptr);
}

sqlite3_stmt* SqliteDatabase::controlStatement(Control control, int* prepareResult) noexcept {
    // Indexed by the value of Control, so the order must match that enum. BEGIN IMMEDIATE takes
    // the write lock up front, so a conflict with another writer shows at the start and not midway
    // through the work.
    static constexpr const char* kSql[kControlCount] = {"BEGIN IMMEDIATE",   "COMMIT",
                                                        "ROLLBACK",          "SAVEPOINT orvu_save",
                                                        "RELEASE orvu_save", "ROLLBACK TO orvu_save"};
    const auto index = static_cast<size_t>(control);
    *prepareResult = SQLITE_OK;
    // A failed prepare leaves the entry null, so the next call tries again.
    if (!m_control[index])
        *prepareResult =
            sqlite3_prepare_v3(m_db, kSql[index], -1, SQLITE_PREPARE_PERSISTENT, &m_control[index], nullptr);
    return m_control[index];
}

void SqliteDatabase::run(Control control) {
    int rc = SQLITE_OK;
    sqlite3_stmt* statement = controlStatement(control, &rc);
    if (!statement) fail(rc, QStringLiteral("store statement could not be prepared"));
    rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(statement);
        return;
    }
    // Keep the error of the failed step, then make the statement reusable.
    try {
        fail(rc, QStringLiteral("store statement failed"));
    } catch (...) {
        sqlite3_reset(statement);
        throw;
    }
}

// For clean-up in destructors, which must not throw. A ROLLBACK can fail harmlessly when SQLite
// has already rolled the transaction back after an error.
void SqliteDatabase::runIgnoringFailure(Control control) noexcept {
    int rc = SQLITE_OK;
    sqlite3_stmt* statement = controlStatement(control, &rc);
    if (!statement) return;
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

// Gives a null QString both when there is no row and when the first column is NULL.
QString SqliteDatabase::queryText(const std::string& sql) {
    SqliteStatement statement(*this, sql);
    return statement.step() ? statement.columnText(0) : QString();
}

qint64 SqliteDatabase::lastInsertRowKey() const {
    return sqlite3_last_insert_rowid(m_db);
}

void SqliteDatabase::setLastInsertRowKey(qint64 key) {
    sqlite3_set_last_insert_rowid(m_db, key);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const std::string& sql) : m_db(db) {
    // The length includes the terminating zero, which spares SQLite a copy of the text. On failure
    // m_stmt is null, so nothing leaks when fail() throws.
    const int rc = sqlite3_prepare_v3(db.handle(), sql.c_str(), static_cast<int>(sql.size()) + 1,
                                      SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK) db.fail(rc, QStringLiteral("store statement could not be prepared"));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

// Bind indexes start at 1, while the column indexes of the readers below start at 0.
void SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(m_stmt, index);
}

void SqliteStatement::bindInteger(int index, qint64 v) {
    sqlite3_bind_int64(m_stmt, index, v);
}

void SqliteStatement::bindDouble(int index, double v) {
    sqlite3_bind_double(m_stmt, index, v);
}

void SqliteStatement::bindText(int index, const QString& v) {
    // SQLITE_STATIC makes SQLite keep only the pointer, so the UTF-8 bytes must stay in m_keep
    // until reset() or destruction. An empty QString binds as empty text, not as NULL.
    m_keep.push_back(v.toUtf8());
    const QByteArray& bytes = m_keep.back();
    sqlite3_bind_text(m_stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void SqliteStatement::bindData(int index, const QByteArray& v) {
    // Shares the caller's buffer by reference count; a later change to the caller's array detaches
    // it and leaves the bound bytes untouched.
    m_keep.push_back(v);
    const QByteArray& bytes = m_keep.back();
    // A zero-length blob, not null: an empty value is still present.
    if (bytes.isEmpty())
        sqlite3_bind_zeroblob(m_stmt, index, 0);
    else
        sqlite3_bind_blob(m_stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void SqliteStatement::bind(int index, const Value& v) {
    // Flags are bound as integers and dates as doubles, the same forms RowImage reads them back
    // in.
    switch (v.kind()) {
    case Value::Kind::Null: bindNull(index); break;
    case Value::Kind::Bool:
    case Value::Kind::Integer: bindInteger(index, v.toInteger()); break;
    case Value::Kind::Double:
    case Value::Kind::Date: bindDouble(index, v.toDouble()); break;
    case Value::Kind::Text: bindText(index, v.toText()); break;
    case Value::Kind::Data: bindData(index, v.toData()); break;
    }
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Keep the error of the failed step, then make the statement reusable.
    try {
        m_db.fail(rc, QStringLiteral("store statement failed"));
    } catch (...) {
        // This also clears the bindings, so values must be bound again before a retry.
        reset();
        throw;
    }
}

void SqliteStatement::reset() {
    // The return value repeats the error of the last step, which has already been reported. The
    // bindings go before m_keep because they may point into its bytes.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_keep.clear();
}

bool SqliteStatement::isNull(int column) const {
    // Ask before reading the column as another type; after a conversion SQLite leaves the reported
    // type undefined.
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqliteStatement::columnInteger(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

QString SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

// Unlike columnText(), keeps NULL apart from empty text by returning no value for it.
std::optional<QString> SqliteStatement::columnOptionalText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text) return std::nullopt;
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArray SqliteStatement::columnData(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both read as
    // empty, non-null bytes; isNull() tells them apart.
    return data ? QByteArray(data, size) : QByteArray("");
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : m_db(db) {
    db.requireUndamaged();
    db.run(SqliteDatabase::Control::begin);
}

SqliteTransaction::~SqliteTransaction() {
    if (m_open) m_db.runIgnoringFailure(SqliteDatabase::Control::rollback);
}

void SqliteTransaction::rollback() {
    if (m_open) m_db.runIgnoringFailure(SqliteDatabase::Control::rollback);
    // Keeps the destructor from rolling back a second time.
    m_open = false;
}

void SqliteTransaction::commit() {
    // Another connection of the store may have met damage since BEGIN.
    m_db.requireUndamaged();
    // If COMMIT throws, for example because the store is busy, m_open stays true and the
    // destructor rolls back.
    m_db.run(SqliteDatabase::Control::commit);
    m_open = false;
}

SqliteSavepoint::SqliteSavepoint(SqliteDatabase& db) : m_db(db) {
    db.requireUndamaged();
    // All savepoints share one name and SQLite picks the most recent match, so nested ones must
    // end in reverse order of creation.
    db.run(SqliteDatabase::Control::savepoint);
}

SqliteSavepoint::~SqliteSavepoint() {
    if (!m_open) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack; the release after
    // it removes it.
    m_db.runIgnoringFailure(SqliteDatabase::Control::rollbackToSavepoint);
    m_db.runIgnoringFailure(SqliteDatabase::Control::releaseSavepoint);
}

// Inside a transaction the kept changes still depend on its commit. If the release throws, the
// savepoint stays open and the destructor undoes it.
void SqliteSavepoint::release() {
    m_db.run(SqliteDatabase::Control::releaseSavepoint);
    m_open = false;
}

// Identifiers cannot be bound as parameters, so they are quoted with inner quotes doubled: a"b
// becomes "a""b".
QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

}  // namespace orvu::persistence
