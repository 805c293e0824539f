#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "OrvuPersistence/Internal/LogCheckpointer.h"
#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreCommit.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "OrvuPersistence/VersionedSchema.h"

namespace orvu {

// A connection that a context gave back, with the statements it prepared.
// Its prepared statements and the pages it used last (up to
// ModelContext::kWarmCacheBytes) stay warm for the next context.
struct IdleConnection {
    std::unique_ptr<persistence::SqliteDatabase> db;
    // Declared after `db`, so destroyed before it.
    std::unordered_map<std::string, std::unique_ptr<persistence::SqliteStatement>> statements;
};

// What an open container knows: its configuration and schema, how to reach
// its database, and the SQL of each record type. Immutable after open(), so
// contexts on any thread may read it; the mutable parts are the pool of idle
// connections and the inboxes of the live contexts, each guarded by its own
// mutex.
struct ContainerState {
    StoreConfiguration configuration;
    VersionedSchema schema;
    std::optional<SchemaVersion> openedFrom;
    std::vector<MigrationStage> appliedStages;
    QString connectionTarget;  // file path, or the in-memory URI
    bool connectionIsUri = false;
    // A file store's log copier; every connection taken for a context hands
    // it the copy of the log. Declared before the connections, so it outlives
    // them.
    std::unique_ptr<persistence::LogCheckpointer> checkpointer;
    // Held for the container's life; keeps an in-memory store alive.
    std::unique_ptr<persistence::SqliteDatabase> anchor;
    std::unordered_map<const EntitySchema*, persistence::EntityTable> tables;
    // Set once any connection of the container meets damage of the file.
    std::shared_ptr<persistence::StoreDamageMark> damage = std::make_shared<persistence::StoreDamageMark>();

    // A new connection with the runtime's settings (foreign keys on,
    // synchronous NORMAL, or OFF for a store that is not durable, the busy
    // timeout); its commits leave the copy of the log to the checkpointer once
    // there is one.
    std::unique_ptr<persistence::SqliteDatabase> connect(persistence::SqliteDatabase::Mode mode) const;

    // A read-write connection for a new context: an idle one when there is
    // one, otherwise a new one. Any thread.
    IdleConnection takeConnection() const;
    // Keeps a context's connection for the next context, a page cache of a
    // long pass trimmed to a warm part (ModelContext::trimPageCache). A connection inside a transaction, or
    // beyond the pool's size, is closed instead. Its statements must be reset. Any thread.
    void returnConnection(IdleConnection connection) const;

    // The live contexts' inboxes. A context attaches when made and detaches
    // (closing its inbox) before it is destroyed. Any thread.
    void attach(const std::shared_ptr<persistence::ContextMailbox>& mailbox) const;
    void detach(const persistence::ContextMailbox* mailbox) const;
    bool hasOtherContexts(const persistence::ContextMailbox* mailbox) const;
    // Hands a commit to every context but the one that made it and wakes
    // each on its thread. Call it while holding `commitOrder` locked across
    // the commit, so every inbox receives commits in the order they landed.
    void publish(const persistence::ContextMailbox* origin,
                 const std::shared_ptr<const persistence::StoreCommit>& commit) const;
    mutable std::mutex commitOrder;

    // Contexts of this container take the store's write lock in turns, first
    // come first served, so a long run of short write transactions on one
    // thread (a merge) cannot starve another thread's save: SQLite's own
    // busy wait polls and would rarely meet the gap between two of them.
    // A thread that already holds the turn does not wait for it again.
    class WriteTurn {
    public:
        explicit WriteTurn(const ContainerState& state);
        ~WriteTurn();
        WriteTurn(const WriteTurn&) = delete;
        WriteTurn& operator=(const WriteTurn&) = delete;

    private:
        const ContainerState& m_state;
        bool m_owns = false;
        std::chrono::steady_clock::time_point m_began;
    };
    // The longest time one context held the write lock since the last reset.
    std::chrono::nanoseconds longestWrite() const { return std::chrono::nanoseconds(m_longestWrite.load()); }
    void resetLongestWrite() const { m_longestWrite = 0; }

private:
    mutable std::mutex m_turnMutex;
    mutable std::condition_variable m_turnChanged;
    mutable quint64 m_nextTurn = 0;
    mutable quint64 m_servingTurn = 0;
    mutable std::thread::id m_turnOwner;
    mutable std::atomic<qint64> m_longestWrite{0};

    mutable std::mutex m_mailboxMutex;
    mutable std::vector<std::shared_ptr<persistence::ContextMailbox>> m_mailboxes;
    mutable std::mutex m_poolMutex;
    mutable std::vector<IdleConnection> m_idle;
};

}  // namespace orvu
