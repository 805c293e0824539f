// Saving a context: the pending inserts, changes and deletions written in one
// transaction (rows, unique-field merges, to-many links) and announced to the
// other contexts, rolling them back, and the caller's own write transactions.

#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_set>

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/ContextSupport.h"
#include "OrvuPersistence/Internal/ModelAccess.h"
#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {

namespace persistence {

namespace {

// The row key a ToOne field refers to: its target's key (a target inserted in
// this save by `newKeys`), or the key it was read with.
qint64 referencedKey(const EntityTable& table, const RecordBacking& b, int f,
                     const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
    const RecordBacking::Reference* reference = b.reference(f);
    qint64 key = reference ? reference->key : 0;
    if (const auto& target = reference ? reference->target : nullptr) {
        const RecordBacking& tb = backingOf(*target);
        key = tb.rowKey;
        if (key == 0) {
            const auto found = newKeys.find(&tb);
            if (found == newKeys.end())
                throw PersistenceError(
                    PersistenceError::Code::WrongContext,
                    QStringLiteral("%1.%2 refers to a record that is not in this context")
                        .arg(table.entity->name, table.entity->fields[static_cast<size_t>(f)].name));
            key = found->second;
        }
    }
    return key;
}

// True when a ToOne field refers to a record that has no row yet.
bool refersToUnsaved(const RecordBacking& b, int f) {
    const RecordBacking::Reference* reference = b.reference(f);
    return reference && reference->target && backingOf(*reference->target).rowKey == 0;
}

// The value a field is written with, as the other contexts learn it.
Value committedValue(const EntityTable& table, const RecordBacking& b, int f,
                     const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
    if (table.entity->fields[static_cast<size_t>(f)].type != FieldType::ToOne) return b.value(f);
    const qint64 key = referencedKey(table, b, f, newKeys);
    return key != 0 ? Value(key) : Value();
}

void bindField(SqliteStatement& statement, int parameter, const EntityTable& table, const RecordBacking& b,
               int f, const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
    const FieldSpec& field = table.entity->fields[static_cast<size_t>(f)];
    if (field.type == FieldType::ToOne) {
        const qint64 key = referencedKey(table, b, f, newKeys);
        if (key == 0)
            statement.bindNull(parameter);
        else
            statement.bindInteger(parameter, key);
        return;
    }
    const Value& v = b.value(f);
    if (v.isNull()) {
        statement.bindNull(parameter);
        return;
    }
    switch (field.type) {
        case FieldType::Bool:
        case FieldType::Integer:
            statement.bindInteger(parameter, v.toInteger());
            break;
        case FieldType::Double:
        case FieldType::Date:
            statement.bindDouble(parameter, v.toDouble());
            break;
        case FieldType::Text:
            statement.bindText(parameter, v.toText());
            break;
        case FieldType::Data:
            statement.bindData(parameter, v.toData());
            break;
        case FieldType::ToOne:
        case FieldType::ToMany:
            break;
    }
}

// Binds every column of a record from parameter `first` on.
void bindRecord(SqliteStatement& statement, int first, const EntityTable& table, const RecordBacking& b,
                const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
    int parameter = first;
    for (const int f : table.columnFields) bindField(statement, parameter++, table, b, f, newKeys);
}

// Writes an inserted record onto the row that already holds one of its unique
// values and returns that row's key. `upsert` keeps the prepared statement for
// later conflicts of the same save; it is not cached, as a cache eviction
// would finalise the plain insert statement in use.
qint64 upsertRecord(ContextState& state, const EntityTable& table, const RecordBacking& b, qint64 newKey,
                    const std::unordered_map<const RecordBacking*, qint64>& newKeys,
                    std::unique_ptr<SqliteStatement>& upsert) {
    if (!upsert) upsert = std::make_unique<SqliteStatement>(*state.db, table.upsertSql);
    StatementUse use{*upsert};
    upsert->bindInteger(1, newKey);
    bindRecord(*upsert, 2, table, b, newKeys);
    state.db->setLastInsertRowKey(0);
    upsert->step();
    // A new row sets the last row key; an update of an existing row leaves it
    // at 0, and that row is found by the unique value it now holds.
    if (const qint64 key = state.db->lastInsertRowKey(); key != 0) return key;
    for (const EntityTable::UniqueLookup& lookup : table.uniqueLookups) {
        const Value& value = b.value(lookup.field);
        if (value.isNull()) continue;
        SqliteStatement find(*state.db, lookup.sql);
        find.bind(1, value);
        if (find.step()) return find.columnInteger(0);
    }
    return 0;
}

void syncRelatedKeys(RecordBacking& b) {
    for (RecordBacking::Reference& reference : b.references)
        if (reference.target) reference.key = backingOf(*reference.target).rowKey;
}

// Writes some fields of a stored record. The statement of the last field set
// is kept, so a save that changes the same fields of many records prepares
// one statement.
class FieldUpdater {
public:
    explicit FieldUpdater(ContextState& state) : m_state(state) {}

    void write(const EntityTable& table, const RecordBacking& b, const std::vector<int>& fields,
               const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
        if (fields.empty()) return;
        if (&table != m_table || fields != m_fields) {
            m_statement = &m_state.statement(updateSql(table, fields));
            m_table = &table;
            m_fields = fields;
        }
        StatementUse use{*m_statement};
        int parameter = 1;
        for (const int f : fields) bindField(*m_statement, parameter++, table, b, f, newKeys);
        m_statement->bindInteger(parameter, b.rowKey);
        m_statement->step();
    }

private:
    // The statement's SQL, built once per context for each table and field list.
    const std::string& updateSql(const EntityTable& table, const std::vector<int>& fields) {
        std::string key(reinterpret_cast<const char*>(&table), sizeof(&table));
        for (const int f : fields) {
            key += static_cast<char>(f & 0xff);
            key += static_cast<char>((f >> 8) & 0xff);
        }
        auto found = m_state.updateSql.find(key);
        if (found != m_state.updateSql.end()) return found->second;
        std::string sql = "UPDATE " + table.quotedName.toStdString() + " SET ";
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) sql += ',';
            sql += table.quotedColumns[static_cast<size_t>(fields[i])] + "=?";
        }
        sql += std::string(" WHERE \"") + kRowKeyColumn + "\"=?";
        if (m_state.updateSql.size() >= kStatementCacheLimit) m_state.updateSql.clear();
        return m_state.updateSql.emplace(std::move(key), std::move(sql)).first->second;
    }

    ContextState& m_state;
    const EntityTable* m_table = nullptr;
    std::vector<int> m_fields;
    SqliteStatement* m_statement = nullptr;
};

// Adds a written row to the commit the other contexts learn.
void announceRow(StoreCommit::Entity& entity, const EntityTable& table, const RecordBacking& b, qint64 key,
                 const std::vector<int>& fields,
                 const std::unordered_map<const RecordBacking*, qint64>& newKeys, bool withValues) {
    StoreCommit::Row row;
    row.key = key;
    if (withValues) {
        row.fields = fields;
        row.values.reserve(fields.size());
        for (const int f : fields) row.values.push_back(committedValue(table, b, f, newKeys));
    }
    entity.updated.push_back(std::move(row));
}

// Deletes the rows of `keys` of one record type in one statement.
void deleteRowsOf(ContextState& state, const EntityTable& table, const std::vector<qint64>& keys) {
    if (keys.size() == 1) {
        SqliteStatement& statement = state.statement(table.deleteSql);
        StatementUse use{statement};
        statement.bindInteger(1, keys.front());
        statement.step();
        return;
    }
    SqliteStatement& statement =
        state.statement("DELETE FROM " + table.quotedName.toStdString() + " WHERE \"" + kRowKeyColumn +
                        "\" IN (SELECT value FROM json_each(?))");
    StatementUse use{statement};
    statement.bindText(1, jsonKeyList(keys));
    statement.step();
}

// One save() of a context, as its steps in the order ModelContext::save takes
// them: the work to do, the deletions with what they cascade to, the writes
// in one transaction (or in the held one), then, once committed, the records
// moved to their saved state, the observations noted and the delete hooks
// run. The context counts as saving for as long as the run lives.
class SaveRun {
public:
    SaveRun(ContextState& state, ModelContext& context)
        : m_state(state), m_saving(state), m_context(context) {}

    void collectWork();
    void collectDeletions();
    void faultInDeleted();
    void write();
    void settleInserts();
    void settleWrittenRecords();
    void settleDeletions();
    void noteEntityChanges();
    void runDeleteHooks();

private:
    struct Saving {
        ContextState& state;
        explicit Saving(ContextState& s) : state(s) { state.saving = true; }
        ~Saving() { state.saving = false; }
    };
    // A record type with unsaved work.
    struct Work {
        const EntitySchema* entity;
        const EntityTable* table;
        EntityPending* pending;
    };
    // Each deletion keeps the backing it had when marked: what happens after
    // the commit follows that record, whatever else shares its row key.
    struct Deletion {
        std::shared_ptr<PersistentModel> record;
        std::shared_ptr<RecordBacking> backing;
    };
    // Changed references of a stored record to records this save inserts.
    struct LateReferences {
        const EntityTable* table;
        const RecordBacking* backing;
        std::vector<int> fields;
    };

    bool writesChangesOf(const RecordBacking& b) const;
    void writeReferencesLeavingDeleted();
    void deleteRows();
    void writeChanges();
    void deferLateReferences(const EntityTable& table, const RecordBacking& b, std::vector<int>& fields);
    void insertRows();
    qint64 lastGivenKey();
    void insertRowsOf(const Work& w, qint64& lastKey);
    bool insertRow(SqliteStatement& statement, const EntityTable& table, const RecordBacking& b, qint64 key);
    void storeLastKey(qint64 lastKey);
    void writeLateReferences();

    ContextState& m_state;
    Saving m_saving;
    ModelContext& m_context;
    std::vector<Work> m_work;         // in schema order
    std::vector<Work> m_insertOrder;  // the same types in insert order
    std::vector<Deletion> m_deletions;
    std::unordered_set<const RecordBacking*> m_deleting;
    std::unordered_set<const RecordBacking*> m_droppedInserts;
    bool m_announceValues = false;
    std::shared_ptr<StoreCommit> m_commit = std::make_shared<StoreCommit>();
    std::unordered_map<const RecordBacking*, qint64> m_newKeys;
    std::unordered_set<qint64> m_insertedKeys;
    std::vector<LateReferences> m_lateReferences;
};

// The record types with unsaved work, in schema order and in insert order;
// the others have nothing to write.
void SaveRun::collectWork() {
    for (auto& [entity, pending] : m_state.pending)
        if (!pending.empty()) m_work.push_back({entity, &tableFor(m_state, *entity), &pending});
    std::sort(m_work.begin(), m_work.end(),
              [](const Work& a, const Work& b) { return a.table->schemaRank < b.table->schemaRank; });
    m_insertOrder = m_work;
    std::sort(m_insertOrder.begin(), m_insertOrder.end(),
              [](const Work& a, const Work& b) { return a.table->insertRank < b.table->insertRank; });
}

// Everything a deletion takes with it through cascading relationships, each
// record once; an inserted record a cascade reaches is not inserted at all.
void SaveRun::collectDeletions() {
    std::deque<std::shared_ptr<PersistentModel>> queue;
    for (const Work& w : m_work)
        queue.insert(queue.end(), w.pending->deleted.begin(), w.pending->deleted.end());
    while (!queue.empty()) {
        auto record = std::move(queue.front());
        queue.pop_front();
        if (!m_deleting.insert(&backingOf(*record)).second) continue;
        m_deletions.push_back({record, ModelAccess::backingPointer(*record)});
        for (const EntityTable::CascadeChild& cascade : tableFor(m_state, record->entitySchema()).cascades) {
            FetchDescriptor children;
            children.predicate = Predicate::field(cascade.inverseField).isRecord(record);
            for (auto& child : m_context.fetch(*cascade.childEntity, children)) {
                if (backingOf(*child).state == RecordState::Inserted)
                    m_droppedInserts.insert(&backingOf(*child));
                else
                    queue.push_back(std::move(child));
            }
        }
    }
}

// A deleted record keeps its values after the save: it reads the fields it
// has not read yet while its row is there.
void SaveRun::faultInDeleted() {
    for (const Deletion& deletion : m_deletions)
        if (const auto group = deletion.backing->faultGroup) m_state.faultIn(group);
}

// Inside a held write transaction the save writes into it, and its commit is
// announced when the held transaction commits. The first save that writes
// there needs no savepoint: the transaction then holds nothing else, and
// should that save fail, the whole transaction fails with it
// (writeTransaction). Later saves are savepoints, so a failed one leaves what
// earlier ones wrote. Outside one, the save commits a transaction of its own
// and publishes its commit to the other contexts.
void SaveRun::write() {
    // The other contexts learn the values only when there are any.
    m_announceValues = m_state.containerState->hasOtherContexts(m_state.mailbox.get());
    if (m_state.heldTransaction && m_state.heldFailure) std::rethrow_exception(m_state.heldFailure);
    const bool unguarded = m_state.heldTransaction && !m_state.heldWritten;
    try {
        std::optional<ContainerState::WriteTurn> turn;
        std::optional<SqliteTransaction> transaction;
        std::optional<SqliteSavepoint> savepoint;
        if (m_state.heldTransaction) {
            if (!unguarded) savepoint.emplace(*m_state.db);
        } else {
            turn.emplace(*m_state.containerState);
            transaction.emplace(*m_state.db);
        }
        if (!m_deletions.empty()) writeReferencesLeavingDeleted();
        deleteRows();
        writeChanges();
        insertRows();
        writeLateReferences();
        if (m_state.heldTransaction) {
            if (savepoint) savepoint->release();
            m_state.heldCommits.push_back(m_commit);
            m_state.heldWritten = true;
        } else {
            // Commits land in every inbox in the order they landed in the store.
            const std::lock_guard order(m_state.containerState->commitOrder);
            transaction->commit();
            m_state.containerState->publish(m_state.mailbox.get(), m_commit);
        }
    } catch (...) {
        if (unguarded) m_state.heldFailure = std::current_exception();
        throw;
    }
}

// Whether the save writes the changes of this record: a stored one, not
// deleted by this save.
bool SaveRun::writesChangesOf(const RecordBacking& b) const {
    return b.changed && b.state == RecordState::Saved && !m_deleting.count(&b);
}

// A reference moved away from a record this save deletes is written before
// the deletion, so the store's cascade does not take the row that left along
// with it.
void SaveRun::writeReferencesLeavingDeleted() {
    FieldUpdater early(m_state);
    for (const Work& w : m_insertOrder) {
        const EntityTable& table = *w.table;
        if (!table.hasToOne) continue;
        for (const auto& record : w.pending->changed) {
            const RecordBacking& b = backingOf(*record);
            if (!writesChangesOf(b)) continue;
            std::vector<int> references = b.changedFields();
            std::erase_if(references, [&](int f) {
                return w.entity->fields[static_cast<size_t>(f)].type != FieldType::ToOne ||
                       refersToUnsaved(b, f);
            });
            early.write(table, b, references, m_newKeys);
        }
    }
}

// The rows of one record type go in one statement, the types in the order of
// their first deletion (the store's cascades do the same).
void SaveRun::deleteRows() {
    std::vector<std::pair<const EntityTable*, std::vector<qint64>>> deletedKeys;
    for (const Deletion& deletion : m_deletions) {
        const EntityTable& table = tableFor(m_state, deletion.record->entitySchema());
        auto group = std::find_if(deletedKeys.begin(), deletedKeys.end(),
                                  [&](const auto& entry) { return entry.first == &table; });
        if (group == deletedKeys.end()) group = deletedKeys.insert(deletedKeys.end(), {&table, {}});
        group->second.push_back(deletion.backing->rowKey);
        m_commit->of(table.entity).deleted.push_back(deletion.backing->rowKey);
    }
    for (const auto& [table, keys] : deletedKeys) deleteRowsOf(m_state, *table, keys);
}

// Changes of stored records before inserts, so an insert meets each unique
// value as this save leaves it. Only written fields are written; a reference
// to a record inserted by this save is written once that record has its key.
void SaveRun::writeChanges() {
    FieldUpdater updater(m_state);
    for (const Work& w : m_insertOrder) {
        const EntityTable& table = *w.table;
        for (const auto& record : w.pending->changed) {
            const RecordBacking& b = backingOf(*record);
            if (!writesChangesOf(b)) continue;
            std::vector<int> fields = b.changedFields();
            if (table.hasToOne) deferLateReferences(table, b, fields);
            updater.write(table, b, fields, m_newKeys);
            announceRow(m_commit->of(w.entity), table, b, b.rowKey, fields, m_newKeys, m_announceValues);
        }
    }
}

// Moves the references among `fields` to records with no row yet into the
// late references.
void SaveRun::deferLateReferences(const EntityTable& table, const RecordBacking& b,
                                  std::vector<int>& fields) {
    std::vector<int> late;
    std::erase_if(fields, [&](int f) {
        if (!refersToUnsaved(b, f)) return false;
        late.push_back(f);
        return true;
    });
    if (!late.empty()) m_lateReferences.push_back({&table, &b, std::move(late)});
}

// New rows take keys after the largest ever given, so a key is never reused;
// the store's key counter then holds the last key given.
void SaveRun::insertRows() {
    const bool inserting =
        std::any_of(m_work.begin(), m_work.end(), [](const Work& w) { return !w.pending->inserted.empty(); });
    if (!inserting) return;
    qint64 lastKey = lastGivenKey();
    for (const Work& w : m_insertOrder)
        if (!w.pending->inserted.empty()) insertRowsOf(w, lastKey);
    storeLastKey(lastKey);
}

// The store's key counter, or a larger key a row of a type this save inserts
// holds (a store from before the counter).
qint64 SaveRun::lastGivenKey() {
    qint64 lastKey = 0;
    {
        SqliteStatement& read = m_state.statement(std::string("SELECT CAST(value AS INTEGER) FROM ") +
                                                  kMetadataTable + " WHERE key='" + kLastRowKey + "'");
        StatementUse use{read};
        if (read.step()) lastKey = read.columnInteger(0);
    }
    for (const Work& w : m_insertOrder) {
        if (w.pending->inserted.empty()) continue;
        SqliteStatement& read = m_state.statement(w.table->maxKeySql);
        StatementUse use{read};
        if (read.step()) lastKey = std::max(lastKey, read.columnInteger(0));
    }
    return lastKey;
}

// The inserted records of one type, each on the next key after `lastKey`, or
// on the row that already holds one of its unique values.
void SaveRun::insertRowsOf(const Work& w, qint64& lastKey) {
    const EntityTable& table = *w.table;
    SqliteStatement& statement = m_state.statement(table.insertSql);
    std::unique_ptr<SqliteStatement> upsert;  // prepared at the first unique-value conflict
    StoreCommit::Entity& announced = m_commit->of(w.entity);
    for (const auto& record : w.pending->inserted) {
        const RecordBacking& b = backingOf(*record);
        if (m_droppedInserts.count(&b)) continue;
        const qint64 newKey = ++lastKey;
        const qint64 key = insertRow(statement, table, b, newKey)
                               ? newKey
                               : upsertRecord(m_state, table, b, newKey, m_newKeys, upsert);
        m_newKeys[&b] = key;
        if (key == newKey) {
            m_insertedKeys.insert(key);
            announced.inserted.push_back(key);
        } else if (!m_insertedKeys.count(key)) {
            // Landed on a stored row: it now holds every value of the new record.
            announceRow(announced, table, b, key, table.columnFields, m_newKeys, m_announceValues);
        }
    }
}

// Writes a new row of the record under `key`; false, with nothing written,
// when the type upserts and a row holds one of the record's unique values.
bool SaveRun::insertRow(SqliteStatement& statement, const EntityTable& table, const RecordBacking& b,
                        qint64 key) {
    StatementUse use{statement};
    statement.bindInteger(1, key);
    bindRecord(statement, 2, table, b, m_newKeys);
    try {
        statement.step();
        return true;
    } catch (const PersistenceError& error) {
        const int code = error.sqliteExtendedCode();
        if (!table.upserts || code != SQLITE_CONSTRAINT_UNIQUE) throw;
        return false;
    }
}

void SaveRun::storeLastKey(qint64 lastKey) {
    SqliteStatement& write =
        m_state.statement(std::string("INSERT INTO ") + kMetadataTable + "(key, value) VALUES('" +
                          kLastRowKey + "', ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    StatementUse use{write};
    write.bindInteger(1, lastKey);
    write.step();
}

// The references deferred by writeChanges, now that their targets have keys.
void SaveRun::writeLateReferences() {
    FieldUpdater lateUpdater(m_state);  // statements fetched since may have renewed the cache
    for (const LateReferences& late : m_lateReferences) {
        lateUpdater.write(*late.table, *late.backing, late.fields, m_newKeys);
        announceRow(m_commit->of(late.table->entity), *late.table, *late.backing, late.backing->rowKey,
                    late.fields, m_newKeys, m_announceValues);
    }
}

// Committed: the inserted records take their rows' keys and their places in
// the context's identity map.
void SaveRun::settleInserts() {
    for (const Work& w : m_work) {
        if (w.pending->inserted.empty()) continue;
        auto& registered = m_state.identity[w.entity];
        for (const auto& record : w.pending->inserted) {
            RecordBacking& b = backingOf(*record);
            if (m_droppedInserts.count(&b)) continue;
            b.rowKey = m_newKeys[&b];
            b.state = RecordState::Saved;
            b.generation = m_state.generation;
            auto& slot = registered[b.rowKey];
            const auto& backing = ModelAccess::backingPointer(*record);
            if (auto existing = slot.lock(); existing && existing != record &&
                                             ModelAccess::backingPointer(*existing) != backing &&
                                             !m_deleting.count(&backingOf(*existing))) {
                // The insert landed on a row this context holds through its
                // unique field: the old reference now denotes the same record
                // as the new one, and reads what the row holds.
                if (backingOf(*existing).observers)
                    m_state.observation->moveRecordObservers(&backingOf(*existing), backing);
                ModelAccess::shareBacking(*existing, backing);
            }
            slot = record;
        }
    }
}

// The inserted and changed records hold no unsaved change and refer by their
// targets' keys; inserts a cascade dropped leave the context.
void SaveRun::settleWrittenRecords() {
    for (const Work& w : m_work) {
        for (const auto& record : w.pending->inserted) syncRelatedKeys(backingOf(*record));
        for (const auto& record : w.pending->changed) {
            RecordBacking& b = backingOf(*record);
            b.clearChanges();
            syncRelatedKeys(b);
        }
        for (const auto& record : w.pending->inserted) {
            RecordBacking& b = backingOf(*record);
            if (!m_droppedInserts.count(&b)) continue;
            b.context = nullptr;
            b.state = RecordState::Removed;
        }
    }
}

// The deleted records leave the context (and its identity map, unless another
// record took their row key meanwhile) and read as removed.
void SaveRun::settleDeletions() {
    for (const Deletion& deletion : m_deletions) {
        RecordBacking& b = *deletion.backing;
        auto& registered = m_state.identity[&deletion.record->entitySchema()];
        if (const auto slot = registered.find(b.rowKey); slot != registered.end()) {
            const auto held = slot->second.lock();
            if (!held || ModelAccess::backingPointer(*held) == deletion.backing) registered.erase(slot);
        }
        b.state = RecordState::Removed;
        b.clearChanges();
        b.context = nullptr;
        if (b.observers) m_state.observation->noteDeleted(b);
    }
}

// The rows the commit inserted, updated and deleted, for the observers of
// their record types here.
void SaveRun::noteEntityChanges() {
    using Event = ObservationRegistry::EntityEvent;
    for (const StoreCommit::Entity& e : m_commit->entities) {
        if (!m_state.observation->observes(e.entity)) continue;
        for (const qint64 key : e.inserted) m_state.observation->noteEntity(e.entity, Event::Inserted, key);
        for (const StoreCommit::Row& row : e.updated)
            m_state.observation->noteEntity(e.entity, Event::Updated, row.key);
        for (const qint64 key : e.deleted) m_state.observation->noteEntity(e.entity, Event::Deleted, key);
    }
}

// Each deleted record's hooks, with that record object; a failing hook is
// logged and the others still run.
void SaveRun::runDeleteHooks() {
    for (const Deletion& deletion : m_deletions) {
        const EntitySchema& entity = deletion.record->entitySchema();
        try {
            if (entity.afterDelete) entity.afterDelete(*deletion.record);
            if (entity.afterDeleteIn) entity.afterDeleteIn(*deletion.record, m_context);
        } catch (...) {
            qCWarning(lcStore) << "A delete hook of" << entity.name << "failed";
        }
    }
}

}  // namespace

}  // namespace persistence

namespace {

using persistence::backingOf;
using persistence::ContextState;
using persistence::requireThread;

}  // namespace

void ModelContext::save() {
    requireThread(*m_state);
    ContextState& state = *m_state;
    state.receiveCommits();
    if (!hasChanges()) return;
    if (!state.containerState->configuration.allowsSave)
        throw PersistenceError(PersistenceError::Code::ReadOnlyStore,
                               QStringLiteral("the store does not allow saving"));
    persistence::SaveRun run(state, *this);
    run.collectWork();
    run.collectDeletions();
    run.faultInDeleted();
    run.write();
    run.settleInserts();
    run.settleWrittenRecords();
    run.settleDeletions();
    state.pending.clear();
    run.noteEntityChanges();
    run.runDeleteHooks();
}

void ModelContext::rollback() {
    requireThread(*m_state);
    for (auto& [entity, pending] : m_state->pending) {
        for (const auto& record : pending.inserted) {
            RecordBacking& b = backingOf(*record);
            b.context = nullptr;
            b.state = RecordState::Detached;
        }
        for (const auto& record : pending.changed) {
            RecordBacking& b = backingOf(*record);
            if (!b.changed) continue;
            const std::vector<int> fields = b.revertChanges();
            if (b.observers) m_state->observation->noteFields(b, fields);
        }
        for (const auto& record : pending.deleted) {
            RecordBacking& b = backingOf(*record);
            if (b.state == RecordState::Deleted) b.state = RecordState::Saved;
        }
    }
    m_state->pending.clear();
}

void ModelContext::writeTransaction(const std::function<void()>& body) {
    requireThread(*m_state);
    ContextState& state = *m_state;
    if (state.heldTransaction)
        throw PersistenceError(PersistenceError::Code::WrongContext,
                               QStringLiteral("a write transaction is already open in this context"));
    if (!state.containerState->configuration.allowsSave)
        throw PersistenceError(PersistenceError::Code::ReadOnlyStore,
                               QStringLiteral("the store does not allow saving"));
    const ContainerState::WriteTurn turn(*state.containerState);
    persistence::SqliteTransaction transaction(*state.db);
    // A commit that reached the file before BEGIN is published under this
    // lock; once it is free, every such commit is in the inbox.
    { const std::lock_guard order(state.containerState->commitOrder); }
    state.receiveCommits();
    state.heldTransaction = &transaction;
    state.generationHeld = false;
    state.heldWritten = false;
    state.heldFailure = nullptr;
    try {
        body();
        // A first save that failed wrote part of itself with no savepoint
        // to undo it: the transaction fails even when body went on.
        if (state.heldFailure) std::rethrow_exception(state.heldFailure);
        const std::lock_guard order(state.containerState->commitOrder);
        transaction.commit();
        state.heldTransaction = nullptr;
        state.generationHeld = false;
        state.heldWritten = false;
        for (const auto& commit : state.heldCommits)
            state.containerState->publish(state.mailbox.get(), commit);
        state.heldCommits.clear();
    } catch (...) {
        state.heldTransaction = nullptr;
        state.generationHeld = false;
        state.heldWritten = false;
        state.heldFailure = nullptr;
        state.heldCommits.clear();
        rollback();
        // Fields not read yet are read from the rows as rolled back.
        transaction.rollback();
        state.faultInAll();
        // What saves inside wrote is gone from the file: no record of this
        // context may keep it. Every held record leaves the context, so the
        // next fetch reads the rows as the store holds them.
        for (auto& [entity, registered] : state.identity) {
            for (auto& [key, weak] : registered) {
                if (const auto record = weak.lock()) {
                    RecordBacking& b = backingOf(*record);
                    b.context = nullptr;
                    b.state = RecordState::Detached;
                    b.clearChanges();
                }
            }
            registered.clear();
        }
        ++state.generation;
        throw;
    }
}

}  // namespace orvu
