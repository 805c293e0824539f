#include "OrvuPersistence/ModelContext.h"

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/ModelAccess.h"
#include "OrvuPersistence/Internal/PredicateCompiler.h"
#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistenceError.h"

#include <sqlite3.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_set>

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcStore, "app.quillet.orvu.Persistence")

using persistence::ContextState;
using persistence::EntityTable;
using persistence::ModelAccess;
using persistence::SqliteStatement;

constexpr size_t kStatementCacheLimit = 128;

// Resets a cached statement however the code that uses it ends.
struct StatementUse {
    SqliteStatement& statement;
    ~StatementUse() { statement.reset(); }
};

RecordBacking& backingOf(const PersistentModel& record) {
    return ModelAccess::backing(record);
}

void bindRecord(SqliteStatement& statement, const EntityTable& table, const RecordBacking& b,
                const std::unordered_map<const RecordBacking*, qint64>& newKeys) {
    const auto& fields = table.entity->fields;
    int parameter = 1;
    for (const int f : table.columnFields) {
        const FieldSpec& field = fields[static_cast<size_t>(f)];
        const Value& v = b.value(f);
        switch (field.type) {
        case FieldType::Bool:
        case FieldType::Integer:
            if (v.isNull()) statement.bindNull(parameter); else statement.bindInteger(parameter, v.toInteger());
            break;
        case FieldType::Double:
        case FieldType::Date:
            if (v.isNull()) statement.bindNull(parameter); else statement.bindDouble(parameter, v.toDouble());
            break;
        case FieldType::Text:
            if (v.isNull()) statement.bindNull(parameter); else statement.bindText(parameter, v.toText());
            break;
        case FieldType::Data:
            if (v.isNull()) statement.bindNull(parameter); else statement.bindData(parameter, v.toData());
            break;
        case FieldType::ToOne: {
            const RecordBacking::Reference* reference = b.reference(f);
            qint64 key = reference ? reference->key : 0;
            if (const auto& target = reference ? reference->target : nullptr) {
                const RecordBacking& tb = backingOf(*target);
                key = tb.rowKey;
                if (key == 0) {
                    const auto found = newKeys.find(&tb);
                    if (found == newKeys.end())
                        throw PersistenceError(PersistenceError::Code::WrongContext,
                                               QStringLiteral("%1.%2 refers to a record that is not in this context")
                                                   .arg(table.entity->name, field.name));
                    key = found->second;
                }
            }
            if (key == 0) statement.bindNull(parameter); else statement.bindInteger(parameter, key);
            break;
        }
        case FieldType::ToMany: break;
        }
        ++parameter;
    }
}

// Writes an inserted record onto the row that already holds one of its unique
// values and returns that row's key. `upsert` keeps the prepared statement for
// later conflicts of the same save; it is not cached, as a cache eviction
// would finalise the plain insert statement in use.
qint64 upsertRecord(persistence::ContextState& state, const EntityTable& table, const RecordBacking& b,
                    const std::unordered_map<const RecordBacking*, qint64>& newKeys,
                    std::unique_ptr<SqliteStatement>& upsert) {
    if (!upsert) upsert = std::make_unique<SqliteStatement>(*state.db, table.upsertSql);
    StatementUse use{*upsert};
    bindRecord(*upsert, table, b, newKeys);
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

}  // namespace

namespace persistence {

SqliteStatement& ContextState::statement(const std::string& sql) {
    auto found = statements.find(sql);
    if (found != statements.end()) return *found->second;
    if (statements.size() >= kStatementCacheLimit) statements.clear();
    auto inserted = statements.emplace(sql, std::make_unique<SqliteStatement>(*db, sql));
    return *inserted.first->second;
}

void ContextState::noteChange() {
    if (!autosave || autosaveScheduled || !autosaveTarget) return;
    autosaveScheduled = true;
    ContextState* state = this;
    QTimer::singleShot(0, autosaveTarget.get(), [state] {
        state->autosaveScheduled = false;
        if (!state->autosave || !state->self->hasChanges()) return;
        try {
            state->self->save();
        } catch (const PersistenceError& error) {
            qCWarning(lcStore) << "Autosave failed; changes stay pending:" << error.message();
        }
    });
}

}  // namespace persistence

ModelContext::ModelContext(std::shared_ptr<ModelContainer> container) : m_state(std::make_unique<persistence::ContextState>()) {
    m_state->self = this;
    m_state->containerState = container->m_state.get();
    m_state->container = std::move(container);
    m_state->thread = std::this_thread::get_id();
    IdleConnection connection = m_state->containerState->takeConnection();
    m_state->db = std::move(connection.db);
    m_state->statements = std::move(connection.statements);
    m_state->autosaveTarget = std::make_unique<QObject>();
}

ModelContext::~ModelContext() {
    auto detach = [](const std::shared_ptr<PersistentModel>& record) {
        if (record && backingOf(*record).context) backingOf(*record).context = nullptr;
    };
    for (auto& [entity, pending] : m_state->pending) {
        for (auto& r : pending.inserted) detach(r);
        for (auto& r : pending.changed) detach(r);
        for (auto& r : pending.deleted) detach(r);
    }
    for (auto& [entity, rows] : m_state->identity)
        for (auto& [key, weak] : rows) detach(weak.lock());
    // Every cached statement was reset after its use, so the connection and
    // its statements can serve the next context of the container.
    m_state->containerState->returnConnection({std::move(m_state->db), std::move(m_state->statements)});
}

ModelContainer& ModelContext::container() const {
    return *m_state->container;
}

namespace {

void requireThread(const ContextState& state) {
    if (std::this_thread::get_id() != state.thread)
        throw PersistenceError(PersistenceError::Code::WrongThread,
                               QStringLiteral("a store context was used off the thread that created it"));
}

const EntityTable& tableFor(const ContextState& state, const EntitySchema& entity) {
    const auto found = state.containerState->tables.find(&entity);
    if (found == state.containerState->tables.end())
        throw PersistenceError(PersistenceError::Code::InvalidSchema,
                               QStringLiteral("record type %1 is not part of the store's schema").arg(entity.name));
    return found->second;
}

// The context's object for the current row: the registered one when alive,
// otherwise a new record restored from the row. `registered` is the identity
// map of the row's record type; `scratch` is reused from row to row.
std::shared_ptr<PersistentModel> materialize(ContextState& state, const EntityTable& table, SqliteStatement& row,
                                             persistence::IdentityMap& registered,
                                             persistence::RowImage::Scratch& scratch) {
    const EntitySchema& entity = *table.entity;
    const qint64 key = row.columnInteger(0);
    const auto [slot, added] = registered.try_emplace(key);
    if (!added)
        if (auto existing = slot->second.lock()) return existing;

    std::shared_ptr<PersistentModel> record = entity.makeRecord();
    RecordBacking& b = backingOf(*record);
    // Values and references stay in the row's copy until the record first uses them.
    b.restoreRow(table.packedRows ? persistence::RowImage::readPacked(row, 1, table)
                                  : persistence::RowImage::read(row, table, scratch));
    b.rowKey = key;
    b.context = &state;
    b.state = RecordState::Saved;
    slot->second = record;
    if (registered.size() >= state.identitySweepAt) {
        std::erase_if(registered, [](const auto& entry) { return entry.second.expired(); });
        state.identitySweepAt = std::max<size_t>(4096, registered.size() * 2);
    }
    return record;
}

void bindAll(SqliteStatement& statement, const std::vector<Value>& values, int first = 1) {
    int parameter = first;
    for (const Value& v : values) statement.bind(parameter++, v);
}

}  // namespace

void ModelContext::insert(const std::shared_ptr<PersistentModel>& record) {
    requireThread(*m_state);
    if (!record) return;
    const EntitySchema& entity = record->entitySchema();
    tableFor(*m_state, entity);
    RecordBacking& b = backingOf(*record);
    if (b.context && b.context != m_state.get())
        throw PersistenceError(PersistenceError::Code::WrongContext,
                               QStringLiteral("the %1 record belongs to another context").arg(entity.name));
    if (b.context == m_state.get()) {
        if (b.state == RecordState::Deleted) {
            b.state = RecordState::Saved;
            std::erase(m_state->pending[&entity].deleted, record);
        }
        return;
    }
    b.context = m_state.get();
    b.state = RecordState::Inserted;
    b.rowKey = 0;
    b.changed = false;
    b.insertSequence = m_state->nextInsertSequence++;
    m_state->pending[&entity].inserted.push_back(record);
    for (const RecordBacking::Reference& reference : b.references)
        if (reference.target && !backingOf(*reference.target).context) insert(reference.target);
    m_state->noteChange();
}

void ModelContext::remove(const std::shared_ptr<PersistentModel>& record) {
    requireThread(*m_state);
    if (!record) return;
    RecordBacking& b = backingOf(*record);
    if (!b.context) return;
    if (b.context != m_state.get())
        throw PersistenceError(PersistenceError::Code::WrongContext,
                               QStringLiteral("the %1 record belongs to another context").arg(record->entitySchema().name));
    auto& pending = m_state->pending[&record->entitySchema()];
    if (b.state == RecordState::Inserted) {
        std::erase_if(pending.inserted, [&](const auto& r) { return &backingOf(*r) == &b; });
        b.context = nullptr;
        b.state = RecordState::Detached;
    } else if (b.state == RecordState::Saved) {
        b.state = RecordState::Deleted;
        pending.deleted.push_back(record);
    }
    m_state->noteChange();
}

void ModelContext::removeAll(const EntitySchema& entity, const Predicate& predicate) {
    FetchDescriptor descriptor;
    descriptor.predicate = predicate;
    for (const auto& record : fetch(entity, descriptor)) remove(record);
}

std::vector<std::shared_ptr<PersistentModel>> ModelContext::fetch(const EntitySchema& entity,
                                                                  const FetchDescriptor& descriptor) {
    requireThread(*m_state);
    const EntityTable& table = tableFor(*m_state, entity);
    const persistence::CompiledPredicate compiled = persistence::compilePredicate(entity, descriptor.predicate);
    const std::string order = persistence::compileOrder(entity, descriptor.sortBy);
    const auto pendingIt = m_state->pending.find(&entity);
    const bool withPending =
        descriptor.includePendingChanges && pendingIt != m_state->pending.end() && !pendingIt->second.empty();

    std::string sql = "SELECT " + table.selectColumns + " FROM " + table.quotedName.toStdString();
    if (!compiled.where.empty()) sql += " WHERE " + compiled.where;
    sql += order;
    const bool sqlLimit = !withPending && (descriptor.fetchLimit || descriptor.fetchOffset > 0);
    if (sqlLimit) sql += " LIMIT ? OFFSET ?";

    std::vector<std::shared_ptr<PersistentModel>> rows;
    {
        SqliteStatement& statement = m_state->statement(sql);
        StatementUse use{statement};
        bindAll(statement, compiled.values);
        if (sqlLimit) {
            const int next = static_cast<int>(compiled.values.size()) + 1;
            statement.bindInteger(next, descriptor.fetchLimit ? std::max<qint64>(0, *descriptor.fetchLimit) : -1);
            statement.bindInteger(next + 1, std::max<qint64>(0, descriptor.fetchOffset));
        }
        if (descriptor.fetchLimit && *descriptor.fetchLimit > 0 && *descriptor.fetchLimit < 100000)
            rows.reserve(static_cast<size_t>(*descriptor.fetchLimit));
        persistence::IdentityMap& registered = m_state->identity[&entity];
        persistence::RowImage::Scratch scratch;
        while (statement.step()) rows.push_back(materialize(*m_state, table, statement, registered, scratch));
    }
    if (!withPending) return rows;

    // Unsaved work of this record type: drop deleted rows, re-test changed
    // ones in memory, add inserted ones, then sort, offset and limit here.
    const persistence::EntityPending& pending = pendingIt->second;
    const Predicate::Node& node = descriptor.predicate.node();
    std::unordered_set<const RecordBacking*> seen;
    std::vector<std::shared_ptr<PersistentModel>> result;
    auto consider = [&](const std::shared_ptr<PersistentModel>& record, bool fromStore) {
        const RecordBacking& b = backingOf(*record);
        if (!seen.insert(&b).second) return;
        if (b.state == RecordState::Deleted || b.state == RecordState::Removed) return;
        if ((!fromStore || b.changed) && !persistence::evaluatePredicate(entity, node, b)) return;
        result.push_back(record);
    };
    for (const auto& record : rows) consider(record, true);
    for (const auto& record : pending.changed) consider(record, false);
    for (const auto& record : pending.inserted) consider(record, false);

    auto position = [](const RecordBacking& b) {
        return b.state == RecordState::Inserted ? std::numeric_limits<qint64>::max() / 2 + b.insertSequence : b.rowKey;
    };
    std::stable_sort(result.begin(), result.end(), [&](const auto& x, const auto& y) {
        const RecordBacking& a = backingOf(*x);
        const RecordBacking& b = backingOf(*y);
        const int c = persistence::compareBySort(entity, descriptor.sortBy, a, b);
        if (c != 0) return c < 0;
        return position(a) < position(b);
    });
    const size_t offset = static_cast<size_t>(std::clamp<qint64>(descriptor.fetchOffset, 0, qint64(result.size())));
    result.erase(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(offset));
    if (descriptor.fetchLimit && *descriptor.fetchLimit >= 0 && size_t(*descriptor.fetchLimit) < result.size())
        result.resize(static_cast<size_t>(*descriptor.fetchLimit));
    return result;
}

qint64 ModelContext::fetchCount(const EntitySchema& entity, const Predicate& predicate) {
    requireThread(*m_state);
    const EntityTable& table = tableFor(*m_state, entity);
    const auto pendingIt = m_state->pending.find(&entity);
    if (pendingIt != m_state->pending.end() && !pendingIt->second.empty()) {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        return static_cast<qint64>(fetch(entity, descriptor).size());
    }
    const persistence::CompiledPredicate compiled = persistence::compilePredicate(entity, predicate);
    std::string sql = "SELECT count(*) FROM " + table.quotedName.toStdString();
    if (!compiled.where.empty()) sql += " WHERE " + compiled.where;
    SqliteStatement& statement = m_state->statement(sql);
    StatementUse use{statement};
    bindAll(statement, compiled.values);
    return statement.step() ? statement.columnInteger(0) : 0;
}

std::shared_ptr<PersistentModel> ModelContext::model(const PersistentIdentifier& identifier) {
    requireThread(*m_state);
    const EntitySchema* entity = m_state->containerState->schema.entity(identifier.entityName);
    if (!entity || identifier.rowKey == 0) return nullptr;
    const auto& registered = m_state->identity[entity];
    const auto found = registered.find(identifier.rowKey);
    if (found != registered.end())
        if (auto existing = found->second.lock()) return existing;
    const EntityTable& table = tableFor(*m_state, *entity);
    SqliteStatement& statement = m_state->statement("SELECT " + table.selectColumns + " FROM " +
                                                    table.quotedName.toStdString() + " WHERE \"_pk\"=?");
    StatementUse use{statement};
    statement.bindInteger(1, identifier.rowKey);
    persistence::RowImage::Scratch scratch;
    return statement.step() ? materialize(*m_state, table, statement, m_state->identity[entity], scratch) : nullptr;
}

bool ModelContext::hasChanges() const {
    for (const auto& [entity, pending] : m_state->pending)
        if (!pending.empty()) return true;
    return false;
}

void ModelContext::save() {
    requireThread(*m_state);
    if (!hasChanges()) return;
    if (!m_state->containerState->configuration.allowsSave)
        throw PersistenceError(PersistenceError::Code::ReadOnlyStore, QStringLiteral("the store does not allow saving"));
    ContextState& state = *m_state;
    const VersionedSchema& schema = state.containerState->schema;

    // Everything a deletion takes with it through cascading relationships.
    std::vector<std::shared_ptr<PersistentModel>> deletions;
    std::unordered_set<const RecordBacking*> deleting;
    std::unordered_set<const RecordBacking*> droppedInserts;
    std::deque<std::shared_ptr<PersistentModel>> queue;
    for (const EntitySchema* entity : schema.models)
        if (auto p = state.pending.find(entity); p != state.pending.end())
            queue.insert(queue.end(), p->second.deleted.begin(), p->second.deleted.end());
    while (!queue.empty()) {
        auto record = std::move(queue.front());
        queue.pop_front();
        if (!deleting.insert(&backingOf(*record)).second) continue;
        deletions.push_back(record);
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

    // Referenced record types first, so references to new records resolve.
    std::vector<const EntitySchema*> insertOrder;
    for (const EntitySchema* entity : schema.models)
        if (!tableFor(state, *entity).hasToOne) insertOrder.push_back(entity);
    for (const EntitySchema* entity : schema.models)
        if (tableFor(state, *entity).hasToOne) insertOrder.push_back(entity);

    std::unordered_map<const RecordBacking*, qint64> newKeys;
    {
        persistence::SqliteTransaction transaction(*state.db);
        for (const auto& record : deletions) {
            const EntityTable& table = tableFor(state, record->entitySchema());
            SqliteStatement& statement = state.statement(table.deleteSql);
            StatementUse use{statement};
            statement.bindInteger(1, backingOf(*record).rowKey);
            statement.step();
        }
        for (const EntitySchema* entity : insertOrder) {
            const auto p = state.pending.find(entity);
            if (p == state.pending.end()) continue;
            const EntityTable& table = tableFor(state, *entity);
            SqliteStatement& statement = state.statement(table.insertSql);
            std::unique_ptr<SqliteStatement> upsert;  // prepared at the first unique-value conflict
            for (const auto& record : p->second.inserted) {
                const RecordBacking& b = backingOf(*record);
                if (droppedInserts.count(&b)) continue;
                StatementUse use{statement};
                bindRecord(statement, table, b, newKeys);
                qint64 key = 0;
                try {
                    statement.step();
                    key = state.db->lastInsertRowKey();
                } catch (const PersistenceError& error) {
                    const int code = error.sqliteExtendedCode();
                    if (!table.upserts || (code != SQLITE_CONSTRAINT_UNIQUE && code != SQLITE_CONSTRAINT_PRIMARYKEY))
                        throw;
                    key = upsertRecord(state, table, b, newKeys, upsert);
                }
                newKeys[&b] = key;
            }
        }
        for (const EntitySchema* entity : insertOrder) {
            const auto p = state.pending.find(entity);
            if (p == state.pending.end()) continue;
            const EntityTable& table = tableFor(state, *entity);
            SqliteStatement& statement = state.statement(table.updateSql);
            for (const auto& record : p->second.changed) {
                const RecordBacking& b = backingOf(*record);
                if (!b.changed || b.state != RecordState::Saved || deleting.count(&b)) continue;
                StatementUse use{statement};
                bindRecord(statement, table, b, newKeys);
                statement.bindInteger(static_cast<int>(table.columnFields.size()) + 1, b.rowKey);
                statement.step();
            }
        }
        transaction.commit();
    }

    // Committed: now move the records to their saved state.
    for (const EntitySchema* entity : schema.models) {
        const auto p = state.pending.find(entity);
        if (p == state.pending.end()) continue;
        auto& registered = state.identity[entity];
        for (const auto& record : p->second.inserted) {
            RecordBacking& b = backingOf(*record);
            if (droppedInserts.count(&b)) continue;
            b.rowKey = newKeys[&b];
            b.state = RecordState::Saved;
            auto& slot = registered[b.rowKey];
            if (auto existing = slot.lock(); existing && existing != record &&
                                             ModelAccess::backingPointer(*existing) != ModelAccess::backingPointer(*record)) {
                // The insert landed on an existing row through its unique field:
                // the old reference now denotes the same record as the new one.
                ModelAccess::shareBacking(*existing, ModelAccess::backingPointer(*record));
            }
            slot = record;
        }
    }
    for (const EntitySchema* entity : schema.models) {
        const auto p = state.pending.find(entity);
        if (p == state.pending.end()) continue;
        for (const auto& record : p->second.inserted) syncRelatedKeys(backingOf(*record));
        for (const auto& record : p->second.changed) {
            RecordBacking& b = backingOf(*record);
            b.changed = false;
            b.savedValues.clear();
            b.savedReferences.clear();
            syncRelatedKeys(b);
        }
        for (const auto& record : p->second.inserted) {
            RecordBacking& b = backingOf(*record);
            if (!droppedInserts.count(&b)) continue;
            b.context = nullptr;
            b.state = RecordState::Removed;
        }
    }
    for (const auto& record : deletions) {
        RecordBacking& b = backingOf(*record);
        state.identity[&record->entitySchema()].erase(b.rowKey);
        b.state = RecordState::Removed;
        b.changed = false;
        b.context = nullptr;
    }
    state.pending.clear();
    for (const auto& record : deletions) {
        if (auto hook = record->entitySchema().afterDelete) {
            try {
                hook(*record);
            } catch (...) {
                qCWarning(lcStore) << "A delete hook of" << record->entitySchema().name << "failed";
            }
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
            b.replaceValues(std::move(b.savedValues));
            b.references = std::move(b.savedReferences);
            b.savedValues.clear();
            b.savedReferences.clear();
            b.changed = false;
        }
        for (const auto& record : pending.deleted) {
            RecordBacking& b = backingOf(*record);
            if (b.state == RecordState::Deleted) b.state = RecordState::Saved;
        }
    }
    m_state->pending.clear();
}

bool ModelContext::autosaveEnabled() const {
    return m_state->autosave;
}

void ModelContext::setAutosaveEnabled(bool enabled) {
    requireThread(*m_state);
    m_state->autosave = enabled;
    if (enabled && hasChanges()) m_state->noteChange();
}

}  // namespace orvu
