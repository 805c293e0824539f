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

namespace {

using persistence::backingOf;
using persistence::ContextState;
using persistence::EntityTable;
using persistence::kStatementCacheLimit;
using persistence::lcStore;
using persistence::ModelAccess;
using persistence::requireThread;
using persistence::SqliteStatement;
using persistence::StatementUse;
using persistence::StoreCommit;
using persistence::tableFor;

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
qint64 upsertRecord(persistence::ContextState& state, const EntityTable& table, const RecordBacking& b,
                    qint64 newKey, const std::unordered_map<const RecordBacking*, qint64>& newKeys,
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
        sql += std::string(" WHERE \"") + persistence::kRowKeyColumn + "\"=?";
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

}  // namespace

void ModelContext::save() {
    requireThread(*m_state);
    ContextState& state = *m_state;
    state.receiveCommits();
    if (!hasChanges()) return;
    if (!state.containerState->configuration.allowsSave)
        throw PersistenceError(PersistenceError::Code::ReadOnlyStore,
                               QStringLiteral("the store does not allow saving"));
    struct Saving {
        ContextState& state;
        explicit Saving(ContextState& s) : state(s) { state.saving = true; }
        ~Saving() { state.saving = false; }
    } saving(state);

    // Everything a deletion takes with it through cascading relationships.
    // Each deletion keeps the backing it had when marked: what happens after
    // the commit follows that record, whatever else shares its row key.
    struct Deletion {
        std::shared_ptr<PersistentModel> record;
        std::shared_ptr<RecordBacking> backing;
    };
    std::vector<Deletion> deletions;
    std::unordered_set<const RecordBacking*> deleting;
    std::unordered_set<const RecordBacking*> droppedInserts;
    // The record types with unsaved work, in schema order and in insert
    // order; the others have nothing to write.
    struct Work {
        const EntitySchema* entity;
        const EntityTable* table;
        persistence::EntityPending* pending;
    };
    std::vector<Work> work;
    for (auto& [entity, pending] : state.pending)
        if (!pending.empty()) work.push_back({entity, &tableFor(state, *entity), &pending});
    std::sort(work.begin(), work.end(),
              [](const Work& a, const Work& b) { return a.table->schemaRank < b.table->schemaRank; });
    std::vector<Work> insertOrder = work;
    std::sort(insertOrder.begin(), insertOrder.end(),
              [](const Work& a, const Work& b) { return a.table->insertRank < b.table->insertRank; });

    std::deque<std::shared_ptr<PersistentModel>> queue;
    for (const Work& w : work)
        queue.insert(queue.end(), w.pending->deleted.begin(), w.pending->deleted.end());
    while (!queue.empty()) {
        auto record = std::move(queue.front());
        queue.pop_front();
        if (!deleting.insert(&backingOf(*record)).second) continue;
        deletions.push_back({record, ModelAccess::backingPointer(*record)});
        for (const EntityTable::CascadeChild& cascade : tableFor(state, record->entitySchema()).cascades) {
            FetchDescriptor children;
            children.predicate = Predicate::field(cascade.inverseField).isRecord(record);
            for (auto& child : fetch(*cascade.childEntity, children)) {
                if (backingOf(*child).state == RecordState::Inserted)
                    droppedInserts.insert(&backingOf(*child));
                else
                    queue.push_back(std::move(child));
            }
        }
    }

    // A deleted record keeps its values after the save: it reads the fields
    // it has not read yet while its row is there.
    for (const Deletion& deletion : deletions)
        if (const auto group = deletion.backing->faultGroup) state.faultIn(group);

    // The other contexts learn the values only when there are any.
    const bool announceValues = state.containerState->hasOtherContexts(state.mailbox.get());
    auto commit = std::make_shared<StoreCommit>();
    std::unordered_map<const RecordBacking*, qint64> newKeys;
    std::unordered_set<qint64> insertedKeys;
    // Inside a held write transaction the save writes into it, and its
    // commit is announced when the held transaction commits. The first save
    // that writes there needs no savepoint: the transaction then holds
    // nothing else, and should that save fail, the whole transaction fails
    // with it (writeTransaction). Later saves are savepoints, so a failed one
    // leaves what earlier ones wrote.
    if (state.heldTransaction && state.heldFailure) std::rethrow_exception(state.heldFailure);
    const bool unguarded = state.heldTransaction && !state.heldWritten;
    try {
        std::optional<ContainerState::WriteTurn> turn;
        std::optional<persistence::SqliteTransaction> transaction;
        std::optional<persistence::SqliteSavepoint> savepoint;
        if (state.heldTransaction) {
            if (!unguarded) savepoint.emplace(*state.db);
        } else {
            turn.emplace(*state.containerState);
            transaction.emplace(*state.db);
        }
        // A reference moved away from a record this save deletes is written
        // before the deletion, so the store's cascade does not take the row
        // that left along with it.
        if (!deletions.empty()) {
            FieldUpdater early(state);
            for (const Work& w : insertOrder) {
                const EntitySchema* entity = w.entity;
                const EntityTable& table = *w.table;
                if (!table.hasToOne) continue;
                for (const auto& record : w.pending->changed) {
                    const RecordBacking& b = backingOf(*record);
                    if (!b.changed || b.state != RecordState::Saved || deleting.count(&b)) continue;
                    std::vector<int> references = b.changedFields();
                    std::erase_if(references, [&](int f) {
                        return entity->fields[static_cast<size_t>(f)].type != FieldType::ToOne ||
                               refersToUnsaved(b, f);
                    });
                    early.write(table, b, references, newKeys);
                }
            }
        }
        // The rows of one record type go in one statement, the types in the
        // order of their first deletion (the store's cascades do the same).
        std::vector<std::pair<const EntityTable*, std::vector<qint64>>> deletedKeys;
        for (const Deletion& deletion : deletions) {
            const EntityTable& table = tableFor(state, deletion.record->entitySchema());
            auto group = std::find_if(deletedKeys.begin(), deletedKeys.end(),
                                      [&](const auto& entry) { return entry.first == &table; });
            if (group == deletedKeys.end()) group = deletedKeys.insert(deletedKeys.end(), {&table, {}});
            group->second.push_back(deletion.backing->rowKey);
            commit->of(table.entity).deleted.push_back(deletion.backing->rowKey);
        }
        for (const auto& [table, keys] : deletedKeys) {
            if (keys.size() == 1) {
                SqliteStatement& statement = state.statement(table->deleteSql);
                StatementUse use{statement};
                statement.bindInteger(1, keys.front());
                statement.step();
                continue;
            }
            QByteArray list;
            list.reserve(static_cast<qsizetype>(keys.size() * 8 + 2));
            list += '[';
            for (size_t i = 0; i < keys.size(); ++i) {
                if (i > 0) list += ',';
                list += QByteArray::number(keys[i]);
            }
            list += ']';
            SqliteStatement& statement =
                state.statement("DELETE FROM " + table->quotedName.toStdString() + " WHERE \"" +
                                persistence::kRowKeyColumn + "\" IN (SELECT value FROM json_each(?))");
            StatementUse use{statement};
            statement.bindText(1, QString::fromLatin1(list));
            statement.step();
        }

        // Changes of stored records before inserts, so an insert meets each
        // unique value as this save leaves it. Only written fields are
        // written; a reference to a record inserted by this save is written
        // once that record has its key.
        struct LateReferences {
            const EntityTable* table;
            const RecordBacking* backing;
            std::vector<int> fields;
        };
        std::vector<LateReferences> lateReferences;
        FieldUpdater updater(state);
        for (const Work& w : insertOrder) {
            const EntitySchema* entity = w.entity;
            const EntityTable& table = *w.table;
            for (const auto& record : w.pending->changed) {
                const RecordBacking& b = backingOf(*record);
                if (!b.changed || b.state != RecordState::Saved || deleting.count(&b)) continue;
                std::vector<int> fields = b.changedFields();
                if (table.hasToOne) {
                    std::vector<int> late;
                    std::erase_if(fields, [&](int f) {
                        if (!refersToUnsaved(b, f)) return false;
                        late.push_back(f);
                        return true;
                    });
                    if (!late.empty()) lateReferences.push_back({&table, &b, std::move(late)});
                }
                updater.write(table, b, fields, newKeys);
                announceRow(commit->of(entity), table, b, b.rowKey, fields, newKeys, announceValues);
            }
        }

        // New rows take keys after the largest ever given, so a key is never reused.
        bool inserting = false;
        for (const Work& w : work) inserting = inserting || !w.pending->inserted.empty();
        qint64 lastKey = 0;
        if (inserting) {
            SqliteStatement& read = state.statement(std::string("SELECT CAST(value AS INTEGER) FROM ") +
                                                    persistence::kMetadataTable + " WHERE key='" +
                                                    persistence::kLastRowKey + "'");
            StatementUse use{read};
            if (read.step()) lastKey = read.columnInteger(0);
        }
        for (const Work& w : insertOrder) {
            if (w.pending->inserted.empty()) continue;
            SqliteStatement& read = state.statement(w.table->maxKeySql);
            StatementUse use{read};
            if (read.step()) lastKey = std::max(lastKey, read.columnInteger(0));
        }
        for (const Work& w : insertOrder) {
            if (w.pending->inserted.empty()) continue;
            const EntitySchema* entity = w.entity;
            const EntityTable& table = *w.table;
            SqliteStatement& statement = state.statement(table.insertSql);
            std::unique_ptr<SqliteStatement> upsert;  // prepared at the first unique-value conflict
            StoreCommit::Entity& announced = commit->of(entity);
            for (const auto& record : w.pending->inserted) {
                const RecordBacking& b = backingOf(*record);
                if (droppedInserts.count(&b)) continue;
                const qint64 newKey = ++lastKey;
                qint64 key = 0;
                {
                    StatementUse use{statement};
                    statement.bindInteger(1, newKey);
                    bindRecord(statement, 2, table, b, newKeys);
                    try {
                        statement.step();
                        key = newKey;
                    } catch (const PersistenceError& error) {
                        const int code = error.sqliteExtendedCode();
                        if (!table.upserts || code != SQLITE_CONSTRAINT_UNIQUE) throw;
                    }
                }
                if (key == 0) key = upsertRecord(state, table, b, newKey, newKeys, upsert);
                newKeys[&b] = key;
                if (key == newKey) {
                    insertedKeys.insert(key);
                    announced.inserted.push_back(key);
                } else if (!insertedKeys.count(key)) {
                    // Landed on a stored row: it now holds every value of the new record.
                    announceRow(announced, table, b, key, table.columnFields, newKeys, announceValues);
                }
            }
        }
        if (inserting) {
            SqliteStatement& write = state.statement(
                std::string("INSERT INTO ") + persistence::kMetadataTable + "(key, value) VALUES('" +
                persistence::kLastRowKey + "', ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
            StatementUse use{write};
            write.bindInteger(1, lastKey);
            write.step();
        }
        FieldUpdater lateUpdater(state);  // statements fetched since may have renewed the cache
        for (const LateReferences& late : lateReferences) {
            lateUpdater.write(*late.table, *late.backing, late.fields, newKeys);
            announceRow(commit->of(late.table->entity), *late.table, *late.backing, late.backing->rowKey,
                        late.fields, newKeys, announceValues);
        }

        if (state.heldTransaction) {
            if (savepoint) savepoint->release();
            state.heldCommits.push_back(commit);
            state.heldWritten = true;
        } else {
            // Commits land in every inbox in the order they landed in the store.
            const std::lock_guard order(state.containerState->commitOrder);
            transaction->commit();
            state.containerState->publish(state.mailbox.get(), commit);
        }
    } catch (...) {
        if (unguarded) state.heldFailure = std::current_exception();
        throw;
    }

    // Committed: now move the records to their saved state.
    for (const Work& w : work) {
        if (w.pending->inserted.empty()) continue;
        auto& registered = state.identity[w.entity];
        for (const auto& record : w.pending->inserted) {
            RecordBacking& b = backingOf(*record);
            if (droppedInserts.count(&b)) continue;
            b.rowKey = newKeys[&b];
            b.state = RecordState::Saved;
            b.generation = state.generation;
            auto& slot = registered[b.rowKey];
            const auto& backing = ModelAccess::backingPointer(*record);
            if (auto existing = slot.lock(); existing && existing != record &&
                                             ModelAccess::backingPointer(*existing) != backing &&
                                             !deleting.count(&backingOf(*existing))) {
                // The insert landed on a row this context holds through its
                // unique field: the old reference now denotes the same record
                // as the new one, and reads what the row holds.
                if (backingOf(*existing).observers)
                    state.observation->moveRecordObservers(&backingOf(*existing), backing);
                ModelAccess::shareBacking(*existing, backing);
            }
            slot = record;
        }
    }
    for (const Work& w : work) {
        for (const auto& record : w.pending->inserted) syncRelatedKeys(backingOf(*record));
        for (const auto& record : w.pending->changed) {
            RecordBacking& b = backingOf(*record);
            b.clearChanges();
            syncRelatedKeys(b);
        }
        for (const auto& record : w.pending->inserted) {
            RecordBacking& b = backingOf(*record);
            if (!droppedInserts.count(&b)) continue;
            b.context = nullptr;
            b.state = RecordState::Removed;
        }
    }
    for (const Deletion& deletion : deletions) {
        RecordBacking& b = *deletion.backing;
        auto& registered = state.identity[&deletion.record->entitySchema()];
        if (const auto slot = registered.find(b.rowKey); slot != registered.end()) {
            const auto held = slot->second.lock();
            if (!held || ModelAccess::backingPointer(*held) == deletion.backing) registered.erase(slot);
        }
        b.state = RecordState::Removed;
        b.clearChanges();
        b.context = nullptr;
        if (b.observers) state.observation->noteDeleted(b);
    }
    state.pending.clear();
    using Event = persistence::ObservationRegistry::EntityEvent;
    for (const StoreCommit::Entity& e : commit->entities) {
        if (!state.observation->observes(e.entity)) continue;
        for (const qint64 key : e.inserted) state.observation->noteEntity(e.entity, Event::Inserted, key);
        for (const StoreCommit::Row& row : e.updated)
            state.observation->noteEntity(e.entity, Event::Updated, row.key);
        for (const qint64 key : e.deleted) state.observation->noteEntity(e.entity, Event::Deleted, key);
    }
    for (const Deletion& deletion : deletions) {
        const EntitySchema& entity = deletion.record->entitySchema();
        try {
            if (entity.afterDelete) entity.afterDelete(*deletion.record);
            if (entity.afterDeleteIn) entity.afterDeleteIn(*deletion.record, *this);
        } catch (...) {
            qCWarning(lcStore) << "A delete hook of" << entity.name << "failed";
        }
    }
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
