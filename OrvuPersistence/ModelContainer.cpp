/*
 * Opens a store, brings its tables to the wanted schema and then serves connections, write turns
 * and commit notices to the contexts that share it. Opening runs in a fixed order: the schema and
 * the file length are checked, the first connection is made, prepareStore upgrades the tables, and
 * only then do the checkpointer and the prepared SQL follow. Contexts afterwards share one
 * ContainerState, whose connection pool, mailboxes and write turn each have their own mutex.
 * Reading a store's metadata takes a separate read-only path that builds no container.
 */
#include "OrvuPersistence/ModelContainer.h"

#include <sqlite3.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <string>

#include "OrvuPersistence/Internal/ContainerState.h"
#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuPersistence/StoreDamagedError.h"
#include "OrvuPersistence/StoreStatementObserver.h"

namespace orvu {

using persistence::SqliteDatabase;

namespace {

// The first stage that starts at the version wins, so a second stage from the same version is
// never taken. The pointer leads into the plan and is valid only as long as the plan is.
const MigrationStage* stageFrom(const MigrationPlan& plan, const SchemaVersion& version) {
    for (const MigrationStage& stage : plan.stages)
        if (stage.fromVersion == version) return &stage;
    return nullptr;
}

const VersionedSchema* schemaAt(const MigrationPlan& plan, const SchemaVersion& version) {
    for (const VersionedSchema& schema : plan.schemas)
        if (schema.versionIdentifier == version) return &schema;
    return nullptr;
}

[[noreturn]] void schemaError(PersistenceError::Code code, const QString& message) {
    throw PersistenceError(code, message);
}

// Refuses to change a damaged file: a full read of its pages before any write.
// Damage found here marks the connection as a failing statement would, so
// closing it copies nothing from the write-ahead log into the file.
void requireIntact(SqliteDatabase& db) {
    // The argument 1 ends the check at the first problem, which is enough to refuse the file; a
    // sound file yields the single text "ok".
    const QString result = db.queryText("PRAGMA quick_check(1)");
    if (result != QStringLiteral("ok")) {
        db.markDamaged(result);
        throw StoreDamagedError(SQLITE_CORRUPT, SQLITE_CORRUPT,
                                QStringLiteral("the store file is damaged: ") + result);
    }
}

// The caller must make sure that four bytes exist at the offset. Reading through uchar keeps bytes
// from 0x80 up from being sign-extended into the higher bits.
quint32 bigEndian32(const QByteArray& bytes, int offset) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// A store file cut short is refused before SQLite sees it: when no
// write-ahead log holds pages and the header's page count is valid (its change
// counter matches), the file must be at least that many pages long. SQLite
// itself would read the missing pages as empty and might write over them.
void requireWholeFile(const QString& path) {
    QFile file(path);
    // A missing or empty file is a store yet to be created, not one cut short.
    if (!file.exists() || file.size() == 0) return;
    const QFileInfo log(path + QStringLiteral("-wal"));
    // With pages still in the log, the main file may rightly be shorter than the store, so its
    // length proves nothing.
    if (log.exists() && log.size() > 0) return;
    if (!file.open(QIODevice::ReadOnly)) return;  // SQLite reports the reason itself
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return;
    // The page size is a big-endian 16-bit number: bytes 0x10 0x00 give 4096. 65536 does not fit
    // in 16 bits, and the file format writes it as 1.
    const quint32 rawPageSize = (quint32(uchar(header[16])) << 8) | quint32(uchar(header[17]));
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    const quint32 pageCount = bigEndian32(header, 28);
    // The count at offset 28 holds only if the change counter at 24 equals the copy at 92, which
    // is stored along with the count. A writer that leaves the count alone makes the two differ,
    // and the length is then not judged.
    if (pageCount == 0 || bigEndian32(header, 24) != bigEndian32(header, 92)) return;
    // Ten pages of 4096 bytes need 40960 bytes, so a file of 36864 is refused and a longer one
    // passes. The product is taken in 64 bits because large stores exceed 32.
    if (file.size() < qint64(pageCount) * pageSize)
        throw StoreDamagedError(
            SQLITE_CORRUPT, SQLITE_CORRUPT,
            QStringLiteral("the store file is damaged: it is shorter than its header says"));
}

// One planned migration step. The stage is copied because it outlives the plan in appliedStages;
// the schema pointer borrows from the plan and is used only while prepareStore runs.
struct Step {
    MigrationStage stage;
    const VersionedSchema* schema;
};

// Brings the database to `schema`, creating it when empty. All changes happen
// in one transaction after the integrity check, or not at all.
void prepareStore(ContainerState& state, SqliteDatabase& db, const MigrationPlan* plan) {
    const VersionedSchema& schema = state.schema;
    const SchemaVersion target = schema.versionIdentifier;
    const StoreMetadata metadata = persistence::readMetadata(db);

    // A record that is present but unreadable must not pass for a missing one, or the store would
    // be handled below as new or unversioned.
    if (metadata.versionRecord && !metadata.versionIdentifier)
        schemaError(PersistenceError::Code::UnknownStoreVersion,
                    QStringLiteral("the store schema version record \"%1\" is no version this build knows")
                        .arg(metadata.versionRecord->left(40)));
    // Neither a version nor tables: a new store. There is no content to check, so the tables and
    // the version record are written straight away, in one transaction.
    if (!metadata.versionIdentifier && !persistence::hasUserTables(metadata)) {
        persistence::SqliteTransaction transaction(db);
        persistence::ensureSchema(db, schema, metadata);
        persistence::writeVersion(db, target);
        transaction.commit();
        return;
    }
    // Without a plan (the in-place upgrade) only a store from before version
    // records, or one at `schema`'s own version or an older one, is upgraded;
    // a store that a later schema wrote is refused unread.
    if (!metadata.versionIdentifier && plan)
        schemaError(PersistenceError::Code::UnversionedStore,
                    QStringLiteral("the file holds tables but no store schema version"));
    // Only the call without a plan gets here. The tables are completed, but no version is recorded
    // by this branch, so openedFrom stays empty as well.
    if (!metadata.versionIdentifier) {
        // A store that already fits is not written to, which also spares it the full read of the
        // integrity check.
        if (persistence::schemaSatisfied(schema, metadata)) return;
        requireIntact(db);
        persistence::SqliteTransaction transaction(db);
        persistence::ensureSchema(db, schema, metadata);
        transaction.commit();
        return;
    }
    const SchemaVersion storeVersion = *metadata.versionIdentifier;
    if (!plan && storeVersion > target)
        schemaError(PersistenceError::Code::NewerStoreVersion,
                    QStringLiteral("store schema version %1 is newer than %2")
                        .arg(storeVersion.toString(), target.toString()));
    // Set before any stage runs, so it keeps the version found in the file and not the one
    // migrated to.
    state.openedFrom = storeVersion;

    std::vector<Step> steps;
    // The whole path is worked out before the first write, so a plan with a gap fails with the
    // store unchanged.
    if (plan && storeVersion != target) {
        if (!schemaAt(*plan, storeVersion))
            schemaError(PersistenceError::Code::UnknownStoreVersion,
                        QStringLiteral("store schema version %1 is not part of the migration plan")
                            .arg(storeVersion.toString()));
        if (storeVersion > target)
            schemaError(PersistenceError::Code::NewerStoreVersion,
                        QStringLiteral("store schema version %1 is newer than %2")
                            .arg(storeVersion.toString(), target.toString()));
        SchemaVersion current = storeVersion;
        while (current != target) {
            const MigrationStage* stage = stageFrom(*plan, current);
            const VersionedSchema* next = stage ? schemaAt(*plan, stage->toVersion) : nullptr;
            // A path that repeats no stage has at most as many steps as the plan has stages, so
            // the size test ends a cycle. With stages 1 to 2 and 2 to 1 and target 3, two steps
            // are collected and the third round throws.
            if (!next || steps.size() >= plan->stages.size())
                schemaError(PersistenceError::Code::MissingMigrationStage,
                            QStringLiteral("no migration stage leads from schema version %1 to %2")
                                .arg(current.toString(), target.toString()));
            persistence::validateSchema(*next);
            steps.push_back({*stage, next});
            current = stage->toVersion;
        }
    }
    // A matching version alone is not enough: if a table, column or index is absent, the code goes
    // on and adds it even though there are no steps.
    if (steps.empty() && persistence::schemaSatisfied(schema, metadata)) return;

    requireIntact(db);
    persistence::SqliteTransaction transaction(db);
    StoreMetadata current = metadata;
    for (const Step& step : steps) {
        persistence::ensureSchema(db, *step.schema, current);
        persistence::writeVersion(db, step.stage.toVersion);
        // Read again inside the transaction, because the next ensureSchema judges what is missing
        // by this metadata and must see what the step before it added.
        current = persistence::readMetadata(db);
    }
    // Serves the case without steps, and after a migration adds whatever the container's own
    // schema has beyond the plan's last one.
    persistence::ensureSchema(db, schema, current);
    transaction.commit();
    // Recorded only after the commit, so a migration that throws leaves no stage listed as
    // applied.
    for (const Step& step : steps) state.appliedStages.push_back(step.stage);
}

// Both open overloads end here; a null plan selects the in-place upgrade. If a step throws, the
// unique_ptrs release the state and the connections made so far.
std::shared_ptr<ModelContainer> openContainer(const StoreConfiguration& configuration,
                                              const VersionedSchema& schema, const MigrationPlan* plan) {
    persistence::validateSchema(schema);
    auto state = std::make_unique<ContainerState>();
    state->configuration = configuration;
    state->schema = schema;
    if (configuration.inMemory) {
        // The number gives each in-memory store its own name. Connections with the same name share
        // one database through the shared cache, so two containers must not get the same one.
        static std::atomic<int> counter{0};
        state->connectionTarget =
            QStringLiteral("file:orvu-memory-%1?mode=memory&cache=shared").arg(++counter);
        state->connectionIsUri = true;
    } else {
        // SQLite takes an empty name as a request for a temporary database, which would vanish on
        // closing, so it is refused here.
        if (configuration.path.isEmpty())
            throw PersistenceError(SQLITE_CANTOPEN, SQLITE_CANTOPEN, ENOENT,
                                   QStringLiteral("no store path given"));
        state->connectionTarget = configuration.path;
        requireWholeFile(configuration.path);
    }
    auto db = state->connect(SqliteDatabase::Mode::ReadWriteCreate);
    prepareStore(*state, *db, plan);
    if (!configuration.inMemory) {
        // connect runs while the checkpointer is still null, so the checkpointer's own connection
        // is not watched. The first connection is also older than the checkpointer and has to be
        // added by hand; later ones are added in connect.
        state->checkpointer =
            std::make_unique<persistence::LogCheckpointer>(state->connect(SqliteDatabase::Mode::ReadWrite));
        state->checkpointer->watch(db->handle());
    }
    // Kept open for the container's life: a shared in-memory database is dropped when its last
    // connection closes.
    state->anchor = std::move(db);
    state->tables = persistence::buildEntityTables(schema);
    return std::make_shared<ModelContainer>(ModelContainer::Token{}, std::move(state));
}

}  // namespace

namespace persistence {
namespace {

using StatementObserver = std::function<void(const QString& sql)>;

std::mutex& statementObserverMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const StatementObserver>& statementObserver() {
    static std::shared_ptr<const StatementObserver> observer;
    return observer;
}

// Hands out a shared copy, so the observer is called without the mutex held. It may then replace
// itself without a deadlock, and an observer replaced during a call lives until that call returns.
std::shared_ptr<const StatementObserver> currentStatementObserver() {
    const std::lock_guard lock(statementObserverMutex());
    return statementObserver();
}

int reportStatement(unsigned type, void*, void*, void* sql) {
    const char* text = static_cast<const char*>(sql);
    // A trigger's program reports its own "-- TRIGGER" comment: not a statement.
    if (type != SQLITE_TRACE_STMT || !text || (text[0] == '-' && text[1] == '-')) return 0;
    // Looked up for each statement, since the observer may have been cleared or replaced after the
    // hook was set.
    if (const auto observer = currentStatementObserver()) (*observer)(QString::fromUtf8(text));
    return 0;
}

// Hooks the observer of this moment to a connection a context takes, or takes
// an earlier hook off it; a connection without an observer carries no hook.
void traceStatements(SqliteDatabase& db) {
    if (currentStatementObserver())
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &reportStatement, nullptr);
    else
        sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
}

}  // namespace
}  // namespace persistence

// An empty function is stored as a null pointer, which turns reporting off. Hooked connections
// follow a change at their next statement; a connection without a hook first reports after
// takeConnection hands it out again.
void setStoreStatementObserver(std::function<void(const QString& sql)> observer) {
    auto shared =
        observer ? std::make_shared<const persistence::StatementObserver>(std::move(observer)) : nullptr;
    const std::lock_guard lock(persistence::statementObserverMutex());
    persistence::statementObserver() = std::move(shared);
}

// Every connection of the container is made here, so the settings below hold for all of them. They
// also share the damage mark that isDamaged reads, so damage met on one shows for the container.
std::unique_ptr<SqliteDatabase> ContainerState::connect(SqliteDatabase::Mode mode) const {
    auto db = std::make_unique<SqliteDatabase>(connectionTarget, mode, connectionIsUri,
                                               configuration.busyTimeout, damage);
    // A store that is not durable never waits for the disk, from its switch
    // to write-ahead logging on.
    if (!configuration.durable) db->execute("PRAGMA synchronous=OFF");
    if (!configuration.inMemory) db->queryText("PRAGMA journal_mode=WAL");
    // SQLite's default page cache (2 MiB) holds a few thousand events: past
    // that every write reads its pages back from the file. 32 MiB keeps a
    // large store's working pages while a pass runs; it is a ceiling, filled
    // only as pages are read, and trimmed once the pass ends
    // (ModelContext::trimPageCache, returnConnection).
    db->execute(std::string(configuration.durable ? "PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;"
                                                  : "PRAGMA foreign_keys=ON; PRAGMA synchronous=OFF;") +
                " PRAGMA cache_size=-" + std::to_string(persistence::SqliteDatabase::kPageCacheCeilingKiB));
    if (checkpointer) checkpointer->watch(db->handle());
    return db;
}

// Takes the connection returned last, whose cache is likely the warmest. A new one is opened
// outside the lock, so a slow open does not hold up other threads.
IdleConnection ContainerState::takeConnection() const {
    IdleConnection connection;
    {
        const std::lock_guard lock(m_poolMutex);
        if (!m_idle.empty()) {
            connection = std::move(m_idle.back());
            m_idle.pop_back();
        }
    }
    if (!connection.db) connection.db = connect(SqliteDatabase::Mode::ReadWrite);
    // Done on each take, because a pooled connection may carry a hook from a time when an observer
    // was set, or lack one that is needed now.
    persistence::traceStatements(*connection.db);
    return connection;
}

void ContainerState::returnConnection(IdleConnection connection) const {
    constexpr size_t kIdleLimit = 4;
    // Outside autocommit mode a transaction is still open. Such a connection is not pooled, since
    // its next user would land inside that transaction; it is closed instead, which rolls the
    // transaction back.
    if (!connection.db || !sqlite3_get_autocommit(connection.db->handle())) return;
    // The pass that used it has ended: an idle connection keeps a warm cache,
    // not a long pass's whole working set.
    connection.db->trimPageCache(ModelContext::kWarmCacheBytes, ModelContext::kTrimAboveBytes);
    const std::lock_guard lock(m_poolMutex);
    // With four idle connections already kept, a fifth is closed when the parameter goes out of
    // scope.
    if (m_idle.size() < kIdleLimit) m_idle.push_back(std::move(connection));
}

void ContainerState::attach(const std::shared_ptr<persistence::ContextMailbox>& mailbox) const {
    const std::lock_guard lock(m_mailboxMutex);
    m_mailboxes.push_back(mailbox);
}

void ContainerState::detach(const persistence::ContextMailbox* mailbox) const {
    const std::lock_guard lock(m_mailboxMutex);
    std::erase_if(m_mailboxes, [&](const auto& m) { return m.get() == mailbox; });
}

// True when at least one attached mailbox is not the given one; with a null argument, any attached
// mailbox counts.
bool ContainerState::hasOtherContexts(const persistence::ContextMailbox* mailbox) const {
    const std::lock_guard lock(m_mailboxMutex);
    return std::any_of(m_mailboxes.begin(), m_mailboxes.end(),
                       [&](const auto& m) { return m.get() != mailbox; });
}

// The limit covers SQLite's memory in the whole process, so it is shared by all containers and the
// last call wins. It is a soft limit: SQLite frees cache pages to stay below it but exceeds it
// rather than fail. Zero removes it.
void ModelContainer::setProcessCacheBudget(std::size_t bytes) {
    sqlite3_soft_heap_limit64(static_cast<sqlite3_int64>(bytes));
}

std::chrono::nanoseconds ModelContainer::longestWriteHold() const {
    return m_state->longestWrite();
}

void ModelContainer::resetLongestWriteHold() {
    m_state->resetLongestWrite();
}

// Does nothing for an in-memory store, which has no log and no checkpointer.
void ModelContainer::copyLogIntoFile() {
    if (m_state->checkpointer) m_state->checkpointer->copyNow();
}

// Hands out write turns in order of arrival. A thread that draws ticket 7 sleeps until
// m_servingTurn is 7, so a busy thread cannot overtake those already waiting.
ContainerState::WriteTurn::WriteTurn(const ContainerState& state) : m_state(state) {
    std::unique_lock lock(state.m_turnMutex);
    // The thread already holds the turn in an outer scope. Drawing a second ticket would make it
    // wait for itself; without m_owns the inner object also releases nothing.
    if (state.m_turnOwner == std::this_thread::get_id()) return;
    const quint64 ticket = state.m_nextTurn++;
    state.m_turnChanged.wait(lock, [&] { return state.m_servingTurn == ticket; });
    state.m_turnOwner = std::this_thread::get_id();
    m_owns = true;
    // Started after the wait, so the measured time is the hold alone and not the queueing.
    m_began = std::chrono::steady_clock::now();
}

ContainerState::WriteTurn::~WriteTurn() {
    if (!m_owns) return;
    const qint64 held =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_began)
            .count();
    qint64 longest = m_state.m_longestWrite.load();
    // Raises the maximum without a lock. A failed exchange reloads longest: if this hold took 5 ms
    // and another thread has just stored 8 ms, the loop ends and 8 ms stays.
    while (held > longest && !m_state.m_longestWrite.compare_exchange_weak(longest, held)) {
    }
    {
        // Owner and number change together under the mutex the waiters test with, so none can miss
        // the change between its test and its sleep.
        std::lock_guard lock(m_state.m_turnMutex);
        m_state.m_turnOwner = {};
        ++m_state.m_servingTurn;
    }
    // Only the holder of the next ticket can go on, and notify_one might wake a different waiter,
    // which would go back to sleep and leave the turn unused.
    m_state.m_turnChanged.notify_all();
}

// Gives a commit to every attached context except the one it came from. The mailboxes share one
// constant commit object. The list mutex is taken before a mailbox's own, and code that needs both
// must keep that order to avoid a deadlock.
void ContainerState::publish(const persistence::ContextMailbox* origin,
                             const std::shared_ptr<const persistence::StoreCommit>& commit) const {
    const std::lock_guard lock(m_mailboxMutex);
    for (const auto& mailbox : m_mailboxes) {
        if (mailbox.get() == origin) continue;
        const std::lock_guard inbox(mailbox->mutex);
        if (!mailbox->receiver) continue;
        mailbox->commits.push_back(commit);
        // Set after the commit is queued; the release order lets a reader that loads the flag with
        // acquire see that commit as well.
        mailbox->hasCommits.store(true, std::memory_order_release);
        // One wake is enough for several commits: three published before wakePosted is cleared
        // leave three entries but a single queued call.
        if (mailbox->wakePosted) continue;
        mailbox->wakePosted = true;
        // The queued call runs later in the receiver's own thread, so the publishing thread does
        // not wait for it or run the receiver's code under these locks.
        QMetaObject::invokeMethod(mailbox->receiver, mailbox->wake, Qt::QueuedConnection);
    }
}

std::shared_ptr<ModelContainer> ModelContainer::open(const StoreConfiguration& configuration,
                                                     const VersionedSchema& schema,
                                                     const MigrationPlan& plan) {
    return openContainer(configuration, schema, &plan);
}

std::shared_ptr<ModelContainer> ModelContainer::open(const StoreConfiguration& configuration,
                                                     const VersionedSchema& schema) {
    return openContainer(configuration, schema, nullptr);
}

// Reads the metadata without creating or upgrading anything. The file must exist, and one cut
// short is refused just as when opening.
StoreMetadata ModelContainer::readStoreMetadata(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        throw PersistenceError(SQLITE_CANTOPEN, SQLITE_CANTOPEN, ENOENT,
                               QStringLiteral("no store file at %1").arg(path));
    requireWholeFile(path);
    // Without a write-ahead log holding data, the main file is the whole store:
    // open it immutable so no lock or companion file is touched. With one,
    // read through it read-only.
    const QFileInfo log(path + QStringLiteral("-wal"));
    // Full encoding turns a question mark or hash sign in the path into an escape, so that the
    // parameters added here are the only ones SQLite sees.
    QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                  QStringLiteral("?mode=ro");
    if (!log.exists() || log.size() == 0) uri += QStringLiteral("&immutable=1");
    // The zero timeout makes a locked store fail at once instead of waiting for its writer.
    SqliteDatabase db(uri, SqliteDatabase::Mode::ReadOnly, true, std::chrono::milliseconds(0));
    return persistence::readMetadata(db);
}

// Turns a PersistenceError into a message in the probe, so a caller can ask about any path without
// a try block. When reading fails, the version fields and both flags keep their initial values.
CompatibilityProbe ModelContainer::probeCompatibility(const QString& path, const VersionedSchema& schema) {
    CompatibilityProbe probe;
    try {
        const StoreMetadata metadata = readStoreMetadata(path);
        probe.readable = true;
        probe.storeVersion = metadata.versionIdentifier;
        probe.storeVersionRecord = metadata.versionRecord;
        probe.compatible = schema.isCompatible(metadata);
    } catch (const PersistenceError& error) {
        probe.errorMessage = error.message();
    }
    return probe;
}

ModelContainer::ModelContainer(Token, std::unique_ptr<ContainerState> state) : m_state(std::move(state)) {}

ModelContainer::~ModelContainer() = default;

const VersionedSchema& ModelContainer::schema() const {
    return m_state->schema;
}

const StoreConfiguration& ModelContainer::configuration() const {
    return m_state->configuration;
}

// Empty for a store created by this open and for one that had no version record.
std::optional<SchemaVersion> ModelContainer::openedFromVersion() const {
    return m_state->openedFrom;
}

const std::vector<MigrationStage>& ModelContainer::appliedStages() const {
    return m_state->appliedStages;
}

bool ModelContainer::isDamaged() const {
    return m_state->damage->isSet();
}

void ModelContainer::setDamageHandler(std::function<void()> handler) {
    m_state->damage->onSet(std::move(handler));
}

// shared_from_this needs a container owned by a shared_ptr, which is how both open overloads
// return it.
std::unique_ptr<ModelContext> ModelContainer::makeContext() {
    return std::make_unique<ModelContext>(shared_from_this());
}

}  // namespace orvu
