#pragma once

#include <QtCore/QObject>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "OrvuPersistence/Internal/ContainerState.h"
#include "OrvuPersistence/Internal/ObservationRegistry.h"
#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreCommit.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {
class ModelContext;
}

namespace orvu {
struct FaultGroup;
struct RecordBacking;
}  // namespace orvu

namespace orvu::persistence {

// How a fetch that names the fields to read reads a record type: a table
// description whose columns are those fields only, and the fields it leaves
// unread (one bit per field). `whole` when it names every stored field.
struct Projection {
    EntityTable table;
    std::vector<quint64> unread;
    bool whole = false;
};

// The unsaved work of one record type in a context.
struct EntityPending {
    std::vector<std::shared_ptr<PersistentModel>> inserted;  // in insertion order
    std::vector<std::shared_ptr<PersistentModel>> changed;
    std::vector<std::shared_ptr<PersistentModel>> deleted;
    bool empty() const { return inserted.empty() && changed.empty() && deleted.empty(); }
};

// Row key to the context's live object for that row, per record type.
using IdentityMap = std::unordered_map<qint64, std::weak_ptr<PersistentModel>>;

struct ContextState {
    ModelContext* self = nullptr;
    std::shared_ptr<ModelContainer> container;
    const ContainerState* containerState = nullptr;
    std::unique_ptr<SqliteDatabase> db;
    std::thread::id thread;
    std::unordered_map<const EntitySchema*, IdentityMap> identity;
    std::unordered_map<const EntitySchema*, EntityPending> pending;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements;
    qint64 nextInsertSequence = 1;
    size_t identitySweepAt = 4096;
    bool autosave = false;
    bool autosaveScheduled = false;
    bool saving = false;  // inside save(): other commits wait until it ends
    // Inside writeTransaction(): saves write into this transaction, and their
    // commits wait here until it commits.
    SqliteTransaction* heldTransaction = nullptr;
    std::vector<std::shared_ptr<StoreCommit>> heldCommits;
    // Whether a save wrote into the held transaction; the failure of its
    // first save, which had no savepoint (every later save rethrows it, and
    // so does writeTransaction when body returns).
    bool heldWritten = false;
    std::exception_ptr heldFailure;
    // Lives on the context's thread: autosaves, inbox wake-ups and
    // observation deliveries are posted to it, and die with it.
    std::unique_ptr<QObject> threadAnchor;
    std::shared_ptr<ContextMailbox> mailbox;
    std::shared_ptr<ObservationRegistry> observation;
    // The store generation: bumped whenever SQLite's data version shows a
    // commit of another connection. Records remember the generation they
    // were read in; a fetch refreshes those read in an older one.
    quint64 generation = 0;
    qint64 lastDataVersion = -1;
    // Inside a held write transaction no other connection commits: the data
    // version read once in it holds until it ends.
    bool generationHeld = false;
    std::unique_ptr<SqliteStatement> dataVersion;  // not cached: runs while a fetch is open
    // Whole rows by row key, per record type; not cached, as a record may
    // read its unread fields while another statement of the context runs.
    std::unordered_map<const EntitySchema*, std::unique_ptr<SqliteStatement>> rowsByKey;
    // Fetches that name their fields, by record type and field names.
    std::unordered_map<std::string, Projection> projections;
    // The UPDATE of some fields of a record type, by table and field list.
    std::unordered_map<std::string, std::string> updateSql;

    SqliteStatement& statement(const std::string& sql);
    void noteChange();  // schedules an autosave when enabled
    // Reads SQLite's data version (inside the current read, when one is open)
    // and returns the generation it gives; within a held write transaction
    // only its first call reads it.
    quint64 checkGeneration();
    // The record a reference of a record read in `generation` denotes: the
    // held one when it was read in that same generation (both then come from
    // one state of the store, and no data version is read), otherwise
    // whatever model() gives.
    std::shared_ptr<PersistentModel> relatedModel(const QString& entityName, qint64 key, quint64 generation);
    // Applies the commits of other contexts that reached the inbox.
    void receiveCommits();
    // A record of this context whose row another context deleted.
    void dropDeletedRecord(const EntitySchema& entity, const std::shared_ptr<PersistentModel>& record);
    // Whether the entity has unsaved inserts, changes or deletions here.
    bool hasPending(const EntitySchema& entity) const {
        const auto p = pending.find(&entity);
        return p != pending.end() && !p->second.empty();
    }
    // Reads the unread fields of every record of `group` that this context
    // still holds (and of `requester`, a record of the group), in one
    // statement; a record whose row is gone reads them as NULL columns.
    void faultIn(const std::shared_ptr<FaultGroup>& group, RecordBacking* requester = nullptr);
    // Reads the unread fields of every held record that has some, so that
    // none of them needs the context any more.
    void faultInAll();
    // Calls `row` with each stored row of `keys` (in no particular order):
    // the statement's column 0 is the row key, then the columns as in
    // `table.selectColumns`.
    void forEachRow(const EntityTable& table, const std::vector<qint64>& keys,
                    const std::function<void(SqliteStatement&)>& row);
};

}  // namespace orvu::persistence
