#pragma once

#include "OrvuPersistence/StoreConfiguration.h"
#include "OrvuPersistence/StoreMetadata.h"
#include "OrvuPersistence/VersionedSchema.h"

#include <QtCore/QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class ModelContext;
struct ContainerState;

// An open store: a database file (or a private in-memory database) brought to
// one schema. Open it once and share it; every ModelContext made from it has
// its own database connection. The container itself may be used from any
// thread; its contexts may not. Every commit of one of its contexts reaches
// all its other contexts, each on its own thread (see ModelContext).
//
// Opening throws PersistenceError and never deletes, replaces or truncates an
// existing file. Before it changes an existing store (creating tables or
// columns) it checks the file's integrity, so a damaged or foreign file is
// reported, not rewritten.
class ModelContainer : public std::enable_shared_from_this<ModelContainer> {
public:
    // Opens with a versioned schema and its plan: a missing store is created at
    // `schema`'s version; an existing one is matched against `plan.schemas` by
    // its recorded version and taken through the stages in order up to
    // `schema`'s version, all in one transaction. A store at an unknown or
    // later version, or with no chain of stages, fails (domain
    // "OrvuPersistence", message containing "schema").
    static std::shared_ptr<ModelContainer> open(const StoreConfiguration& configuration,
                                                const VersionedSchema& schema, const MigrationPlan& plan);
    // Opens with a schema and no plan: a missing store is created at `schema`'s
    // version; an existing one without a version record (written before
    // stores recorded one), or recorded at `schema`'s version or an older one,
    // is upgraded in place by adding the missing tables, columns and indexes,
    // and keeps its version record (or its lack of one). A store recorded at
    // a later version is refused untouched (NewerStoreVersion).
    static std::shared_ptr<ModelContainer> open(const StoreConfiguration& configuration,
                                                const VersionedSchema& schema);

    // Reads a store file's metadata strictly read-only: the file and its
    // companions are never created or written. Throws PersistenceError when
    // the file is missing or is not a readable store.
    static StoreMetadata readStoreMetadata(const QString& path);
    // The read-only compatibility test of a store file against a schema; never
    // throws (an unreadable file gives readable = false).
    static CompatibilityProbe probeCompatibility(const QString& path, const VersionedSchema& schema);
    // One memory budget for the page caches of every connection of the
    // process (SQLite's soft heap limit): past `bytes` of SQLite's memory a
    // connection reuses its own least recently used pages instead of adding
    // more, so caches that each may grow large (a long write) cannot all be
    // large at once. 0 removes the budget. Any thread.
    static void setProcessCacheBudget(std::size_t bytes);

    ~ModelContainer();

    const VersionedSchema& schema() const;
    const StoreConfiguration& configuration() const;
    // The version the store had when this container opened it (absent when it
    // was created), and the stages applied while opening, in order.
    std::optional<SchemaVersion> openedFromVersion() const;
    const std::vector<MigrationStage>& appliedStages() const;

    // Whether any connection of this container met damage of the file; from
    // then on it writes nothing to it (see StoreDamagedError).
    bool isDamaged() const;
    // Runs `handler` once, on the thread whose statement met the damage, when
    // the container first finds its file damaged (at once, on this thread,
    // when it has already). The handler must not use the container's
    // contexts; it is for telling the application. A later call replaces a
    // handler that has not run.
    void setDamageHandler(std::function<void()> handler);

    // A new context bound to the calling thread, with its own connection.
    std::unique_ptr<ModelContext> makeContext();

    // The longest time one save or write transaction of this container's
    // contexts held the store's write lock since the last reset (contexts
    // take the lock in turns, first come first served). Any thread.
    std::chrono::nanoseconds longestWriteHold() const;
    void resetLongestWriteHold();

    // A commit never copies the write-ahead log into the store file itself:
    // one that leaves the log past its limit asks the container's own thread
    // to, which copies beside the writers. This asks for that copy at once and
    // returns when it has run (at once for an in-memory store): the file then
    // holds every commit no open read still needs the log for. For a caller
    // that reads the file by itself. Any thread.
    void copyLogIntoFile();

    struct Token {};  // construction goes through open()
    ModelContainer(Token, std::unique_ptr<ContainerState> state);

private:
    friend class ModelContext;
    std::unique_ptr<ContainerState> m_state;
};

}  // namespace orvu
