/*
 * Gives one thread its working view of the store: rows become shared record objects, unsaved
 * inserts, edits and deletions wait in memory, and reads can merge that waiting work into their
 * results. An identity map of weak pointers keeps one live object per row, and a generation
 * number, raised when SQLite reports another connection's commit, tells whether that object is
 * still current. A read checks the thread, takes in commits that other contexts left in the
 * mailbox, then runs compiled SQL on a cached statement. Records fetched with only some fields
 * share a group, through which the remaining fields are later read together.
 */
#include "OrvuPersistence/ModelContext.h"

#include <sqlite3.h>

#include <QtCore/QTimer>
#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_set>

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/ContextSupport.h"
#include "OrvuPersistence/Internal/ModelAccess.h"
#include "OrvuPersistence/Internal/PredicateCompiler.h"
#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {

namespace persistence {
Q_LOGGING_CATEGORY(lcStore, "app.quillet.orvu.Persistence")
}  // namespace persistence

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

}  // namespace

namespace persistence {

// Looks a prepared statement up by its exact SQL text and prepares it on a miss. The map owns
// statements through pointers, so a returned reference survives later insertions, but not the
// clearing below: finish with one statement before asking for the next.
SqliteStatement& ContextState::statement(const std::string& sql) {
    auto found = statements.find(sql);
    if (found != statements.end()) return *found->second;
    // A full cache is emptied as a whole instead of tracking which entry was used last. The
    // statements still in demand are prepared again at their next use.
    if (statements.size() >= kStatementCacheLimit) statements.clear();
    auto inserted = statements.emplace(sql, std::make_unique<SqliteStatement>(*db, sql));
    return *inserted.first->second;
}

// Asks for one autosave on a later turn of the thread's event loop. The scheduled flag lets a run
// of changes share a single save: ten inserts in one turn post one timer, not ten.
void ContextState::noteChange() {
    if (!autosave || autosaveScheduled || !threadAnchor) return;
    autosaveScheduled = true;
    ContextState* state = this;
    // The thread anchor is the timer's context object, so the callback runs on the anchor's thread
    // and is dropped when the anchor is destroyed. That is what allows the callback to capture a
    // plain pointer to the state.
    QTimer::singleShot(0, threadAnchor.get(), [state] {
        // Reset before saving, so that a change made while the save runs, or after it fails, can
        // schedule another autosave.
        state->autosaveScheduled = false;
        // Checked again because autosave may have been turned off, or an explicit save may have
        // emptied the pending lists, since the timer was posted.
        if (!state->autosave || !state->self->hasChanges()) return;
        try {
            state->self->save();
        } catch (const PersistenceError& error) {
            qCWarning(lcStore) << "Autosave failed; changes stay pending:" << error.message();
        }
    });
}

quint64 ContextState::checkGeneration() {
    if (generationHeld) return generation;
    if (!dataVersion) dataVersion = std::make_unique<SqliteStatement>(*db, "PRAGMA data_version");
    StatementUse use{*dataVersion};
    const qint64 version = dataVersion->step() ? dataVersion->columnInteger(0) : 0;
    if (version != lastDataVersion) {
        lastDataVersion = version;
        ++generation;
    }
    generationHeld = heldTransaction != nullptr;
    return generation;
}

// Resolves a reference from one record to another, where `generation` is the one the caller's data
// belongs to. A registered, living target with the same stamp is returned without a database read;
// anything else goes through model(). A generation of 0 means "not known current", the mark
// receiveCommits() leaves on updated records, and skips the shortcut.
std::shared_ptr<PersistentModel> ContextState::relatedModel(const QString& entityName, qint64 key,
                                                            quint64 generation) {
    // The identity map belongs to the context's thread, so a call from another thread must not
    // look into it. Such a call goes straight to model(), which begins with the thread check.
    if (generation != 0 && std::this_thread::get_id() == thread) {
        // Must come before the stamps are compared: taking in a commit may reset the target's
        // generation to 0 or remove the target from the map.
        receiveCommits();
        if (const EntitySchema* entity = containerState->schema.entity(entityName))
            if (const auto registered = identity.find(entity); registered != identity.end())
                if (const auto found = registered->second.find(key); found != registered->second.end())
                    if (auto existing = found->second.lock())
                        if (backingOf(*existing).generation == generation) return existing;
    }
    return self->model({entityName, key});
}

// Cuts a record loose after another context deleted its row: it leaves the pending lists and the
// identity map, and its unsaved edits are discarded because no row is left to take them. The
// caller has to hold the record, since the lists cleared here may own the last other references.
void ContextState::dropDeletedRecord(const EntitySchema& entity,
                                     const std::shared_ptr<PersistentModel>& record) {
    RecordBacking& b = backingOf(*record);
    if (const auto p = pending.find(&entity); p != pending.end()) {
        auto same = [&](const std::shared_ptr<PersistentModel>& r) { return &backingOf(*r) == &b; };
        std::erase_if(p->second.changed, same);
        std::erase_if(p->second.deleted, same);
    }
    // The row key is left in the record; what marks it as gone is the Removed state together with
    // the null context.
    identity[&entity].erase(b.rowKey);
    b.clearChanges();
    b.state = RecordState::Removed;
    b.context = nullptr;
    if (b.observers) observation->noteDeleted(b);
}

// Applies the commits of other contexts to the records held here, in the order they arrived, so a
// later value replaces an earlier one. The atomic flag keeps the usual case, an empty mailbox,
// free of locking. During a save nothing is taken; the commits stay in the mailbox until
// afterwards.
void ContextState::receiveCommits() {
    if (saving || !mailbox->hasCommits.load(std::memory_order_acquire)) return;
    std::vector<std::shared_ptr<const StoreCommit>> commits;
    {
        // The lock covers just the swap and the flag. Applying the commits touches records and
        // observers and may take long, and a thread that is posting a commit should not wait for
        // that.
        const std::lock_guard lock(mailbox->mutex);
        commits.swap(mailbox->commits);
        mailbox->hasCommits.store(false, std::memory_order_relaxed);
    }
    using Event = ObservationRegistry::EntityEvent;
    for (const auto& commit : commits) {
        for (const StoreCommit::Entity& e : commit->entities) {
            // Looked up with find(), so an entity this context holds no records of does not gain
            // an empty map. Its observers are still notified below.
            const auto registeredIt = identity.find(e.entity);
            IdentityMap* registered = registeredIt == identity.end() ? nullptr : &registeredIt->second;
            // Yields the living record for a key, or null when it was not read here or has been
            // released. The returned pointer keeps the record alive while the commit is applied to
            // it.
            auto held = [&](qint64 key) -> std::shared_ptr<PersistentModel> {
                if (!registered) return nullptr;
                const auto found = registered->find(key);
                return found == registered->end() ? nullptr : found->second.lock();
            };
            // An insertion elsewhere creates no object here; it is only reported, and a later
            // fetch reads the row if it matches.
            for (const qint64 key : e.inserted) observation->noteEntity(e.entity, Event::Inserted, key);
            for (const StoreCommit::Row& row : e.updated) {
                observation->noteEntity(e.entity, Event::Updated, row.key);
                const auto record = held(row.key);
                if (!record) continue;
                RecordBacking& b = backingOf(*record);
                // A later commit may already be in the rows the next fetch
                // reads; that fetch reads this record again.
                b.generation = 0;
                // `fields` and `values` run in parallel. An observer hears of a field only when
                // applyCommitted() reports that it took the value.
                for (size_t i = 0; i < row.fields.size(); ++i)
                    if (b.applyCommitted(row.fields[i], row.values[i]) && b.observers)
                        observation->noteField(b, row.fields[i]);
            }
            for (const qint64 key : e.deleted) {
                observation->noteEntity(e.entity, Event::Deleted, key);
                if (const auto record = held(key)) dropDeletedRecord(*e.entity, record);
            }
        }
    }
}

// Reads whole rows for a set of keys with one query. The keys travel as a JSON array in a single
// parameter, for example [3,7,9], so the same statement serves sets of different sizes. Rows come
// in no promised order and a key without a row produces no call, so callers must match on the row
// key in column 0.
void ContextState::forEachRow(const EntityTable& table, const std::vector<qint64>& keys,
                              const std::function<void(SqliteStatement&)>& row) {
    if (keys.empty()) return;
    // Kept per entity and apart from the general statement cache, so clearing that cache does not
    // destroy a statement used here.
    auto& statement = rowsByKey[table.entity];
    if (!statement)
        statement = std::make_unique<SqliteStatement>(
            *db, "SELECT " + table.selectColumns + " FROM " + table.quotedName.toStdString() + " WHERE \"" +
                     kRowKeyColumn + "\" IN (SELECT value FROM json_each(?))");
    StatementUse use{*statement};
    statement->bindText(1, jsonKeyList(keys));
    while (statement->step()) row(*statement);
}

// Reads the missing fields for a whole group at once when one of its records needs them, so
// walking through a fetched list costs one query and not one per record. Members that were
// released, have left the group or belong to no context any more are passed over.
void ContextState::faultIn(const std::shared_ptr<FaultGroup>& group, RecordBacking* requester) {
    if (!group || !group->entity) return;
    std::vector<std::shared_ptr<PersistentModel>> held;  // alive until the group is read
    std::unordered_map<qint64, RecordBacking*> byKey;
    std::vector<qint64> keys;
    // Accepts a record only if it still waits in this group and is bound to this context. The
    // emplace also rejects duplicates, so a requester already found through the identity map is
    // not queried twice.
    auto take = [&](RecordBacking& b) {
        if (b.faultGroup == group && b.context == this && byKey.emplace(b.rowKey, &b).second)
            keys.push_back(b.rowKey);
    };
    if (const auto registered = identity.find(group->entity); registered != identity.end()) {
        held.reserve(group->keys.size());
        for (const qint64 key : group->keys) {
            const auto slot = registered->second.find(key);
            if (slot == registered->second.end()) continue;
            if (auto record = slot->second.lock()) {
                // The backing has to be taken before the pointer is moved into `held`, because
                // `record` is empty afterwards.
                take(backingOf(*record));
                held.push_back(std::move(record));
            }
        }
    }
    // The requester is added by its address, which covers the case where the identity map does not
    // yield it.
    if (requester) take(*requester);
    // The list is emptied before the query; if the query fails, the catch below refills it with
    // the records still waiting.
    group->keys.clear();
    if (keys.empty()) return;
    const auto found = containerState->tables.find(group->entity);
    if (found == containerState->tables.end()) return;
    const EntityTable& table = found->second;
    try {
        RowImage::Scratch scratch;
        forEachRow(table, keys, [&](SqliteStatement& row) {
            // Column 0 holds the row key, which leads back to the waiting record.
            const auto member = byKey.find(row.columnInteger(0));
            if (member == byKey.end()) return;
            RowImage image =
                table.packedRows ? RowImage::readPacked(row, 1, table) : RowImage::read(row, table, scratch);
            member->second->fillUnread(&image);
        });
    } catch (...) {
        // The records not read yet keep their unread fields for a later try.
        for (const auto& [key, b] : byKey)
            if (b->faultGroup == group) group->keys.push_back(key);
        throw;
    }
    // Members that got no row from the query are released from waiting here, so that they do not
    // ask for the same absent row again.
    for (const auto& [key, b] : byKey) b->fillUnread(nullptr);  // their rows are gone
}

// Completes every partly read record that is still alive, for use before the connection is given
// up.
void ContextState::faultInAll() {
    // The groups are collected first as shared pointers, because filling a record can release its
    // own hold on the group. Many records share one group, hence the search before adding.
    std::vector<std::shared_ptr<FaultGroup>> groups;
    for (auto& [entity, rows] : identity)
        for (auto& [key, weak] : rows)
            if (const auto record = weak.lock()) {
                const auto& group = backingOf(*record).faultGroup;
                if (group && std::find(groups.begin(), groups.end(), group) == groups.end())
                    groups.push_back(group);
            }
    for (const auto& group : groups) {
        // One group that fails is logged and the others are still read. The destructor calls this
        // function, and an exception must not leave a destructor.
        try {
            faultIn(group);
        } catch (const std::exception& error) {
            qCWarning(lcStore) << "Rows could not be read:" << error.what();
        }
    }
}

}  // namespace persistence

// Binds the context to the calling thread and makes it reachable for others as the last step but
// one: connection, thread anchor, observers and mailbox have to exist before attach() lets commits
// arrive.
ModelContext::ModelContext(std::shared_ptr<ModelContainer> container)
    : m_state(std::make_unique<persistence::ContextState>()) {
    ContextState* state = m_state.get();
    state->self = this;
    // Taken before the shared pointer is moved on the next line. The plain pointer stays valid
    // because the state also keeps the container alive.
    state->containerState = container->m_state.get();
    state->container = std::move(container);
    state->thread = std::this_thread::get_id();
    // The connection comes with its statement cache, so SQL prepared for an earlier context need
    // not be prepared again.
    IdleConnection connection = state->containerState->takeConnection();
    state->db = std::move(connection.db);
    state->statements = std::move(connection.statements);
    // A QObject belongs to the thread that creates it, so work queued to the anchor runs on this
    // context's thread, provided that thread runs an event loop.
    state->threadAnchor = std::make_unique<QObject>();
    // When something is noted, delivery is queued and not run on the spot. Observers are thus
    // called from the event loop and not in the middle of a fetch that is refreshing records.
    state->observation = std::make_shared<persistence::ObservationRegistry>([state] {
        QMetaObject::invokeMethod(
            state->threadAnchor.get(), [state] { state->observation->deliver(); }, Qt::QueuedConnection);
    });
    state->mailbox = std::make_shared<persistence::ContextMailbox>();
    state->mailbox->receiver = state->threadAnchor.get();
    state->mailbox->wake = [state] {
        {
            // The flag is cleared before the commits are taken, so a commit arriving after this
            // point can post a new wake-up and is not left lying in the mailbox.
            const std::lock_guard lock(state->mailbox->mutex);
            state->mailbox->wakePosted = false;
        }
        if (state->saving) return;  // save() takes them when it ends
        state->receiveCommits();
        state->observation->deliver();
    };
    // From here on other threads may use the mailbox, so its receiver and wake function have to be
    // set by now.
    state->containerState->attach(state->mailbox);
    // The store as this context begins is its first generation: a record it
    // reads or inserts before its first fetch is not taken for one read
    // before a commit of another connection.
    state->checkGeneration();
}

// Takes the context down in an order that matters: unread fields are read first while the
// connection is still here, then incoming commits are shut off, then records lose their context
// pointer, and the connection is returned last.
ModelContext::~ModelContext() {
    // Records outlive their context: they read what they have not read yet
    // while the connection is theirs.
    m_state->faultInAll();
    // No commit reaches the inbox from here on; wake-ups already posted die
    // with the thread anchor.
    m_state->containerState->detach(m_state->mailbox.get());
    {
        // The mailbox is shared and may outlive the context, so the receiver is cleared under its
        // lock, where another thread cannot be half way through using it.
        const std::lock_guard lock(m_state->mailbox->mutex);
        m_state->mailbox->receiver = nullptr;
    }
    auto detach = [](const std::shared_ptr<PersistentModel>& record) {
        if (record && backingOf(*record).context) backingOf(*record).context = nullptr;
    };
    // Newly inserted records are not in the identity map, since insert() does not register them,
    // so the pending lists have to be walked as well as the map.
    for (auto& [entity, pending] : m_state->pending) {
        for (auto& r : pending.inserted) detach(r);
        for (auto& r : pending.changed) detach(r);
        for (auto& r : pending.deleted) detach(r);
    }
    for (auto& [entity, rows] : m_state->identity)
        for (auto& [key, weak] : rows) detach(weak.lock());
    // Destroying the anchor discards timers and deliveries still queued to it, all of which hold a
    // plain pointer to this state.
    m_state->threadAnchor.reset();
    // This statement and those in `rowsByKey` belong to the connection but are not handed back
    // with it. They must be finalized before the connection can pass to another context.
    m_state->dataVersion.reset();
    m_state->rowsByKey.clear();
    // Every cached statement was reset after its use, so the connection and
    // its statements can serve the next context of the container.
    m_state->containerState->returnConnection({std::move(m_state->db), std::move(m_state->statements)});
}

ModelContainer& ModelContext::container() const {
    return *m_state->container;
}

namespace {

// The table of `entity` for a read: on the context's thread, once the commits
// of other contexts that arrived are taken in.
const EntityTable& tableForRead(ContextState& state, const EntitySchema& entity) {
    requireThread(state);
    state.receiveCommits();
    return tableFor(state, entity);
}

// The index of the field `name` of `entity`; a name that is none of its
// fields throws InvalidSchema, saying what it was named for ("to fetch").
int requireField(const EntitySchema& entity, const QString& name, const char* purpose) {
    const int index = entity.fieldIndex(name);
    if (index < 0)
        throw PersistenceError(
            PersistenceError::Code::InvalidSchema,
            QStringLiteral("%1 has no field %2 %3").arg(entity.name, name, QLatin1String(purpose)));
    return index;
}

// Decodes the current row in the layout its table uses. Packed tables are read from column 1,
// after the row key in column 0; `scratch` serves the other layout, where it saves allocations
// from row to row.
persistence::RowImage readRow(const EntityTable& table, SqliteStatement& row,
                              persistence::RowImage::Scratch& scratch) {
    return table.packedRows ? persistence::RowImage::readPacked(row, 1, table)
                            : persistence::RowImage::read(row, table, scratch);
}

// Brings a record read in an older store generation up to the current row:
// every field without an unsaved write takes the stored value.
void refresh(ContextState& state, const EntityTable& table, RecordBacking& b, SqliteStatement& row,
             persistence::RowImage::Scratch& scratch) {
    b.generation = state.generation;
    // With no unsaved edits, no observers and a plain Saved state there is nothing to protect or
    // report, so the row replaces the old values without a comparison.
    if (!b.changed && !b.observers && b.state == RecordState::Saved) {
        b.restoreRow(readRow(table, row, scratch));
        return;
    }
    // Otherwise the row is decoded into a temporary backing and applied field by field. Unsaved
    // edits survive this, and observers hear only of fields that took a new value.
    RecordBacking latest(*table.entity);
    latest.restoreRow(readRow(table, row, scratch));
    for (const int f : table.columnFields)
        if (b.applyCommitted(f, latest.storedValue(f)) && b.observers) state.observation->noteField(b, f);
}

// The columns a fetch naming `names` reads, built once per context.
const persistence::Projection& projectionFor(ContextState& state, const EntityTable& table,
                                             const std::vector<QString>& names) {
    const EntitySchema& entity = *table.entity;
    // Field names are ASCII identifiers as a rule: they are copied into the
    // key as they stand, any other text in UTF-8.
    const auto append = [](std::string& text, const QString& name) {
        for (const QChar c : name)
            if (c.unicode() >= 0x80) {
                text += name.toStdString();
                return;
            }
        for (const QChar c : name) text += static_cast<char>(c.unicode());
    };
    // The key joins the entity name and the fields in the order given. "Note,title,date" and
    // "Note,date,title" are therefore separate entries, although both read the same columns.
    std::string key;
    key.reserve(64);
    append(key, entity.name);
    for (const QString& name : names) {
        key += ',';
        append(key, name);
    }
    if (const auto found = state.projections.find(key); found != state.projections.end())
        return found->second;
    // Marks the named fields by index, so a name given twice counts once. An unknown name throws
    // here, before anything is cached.
    std::vector<bool> named(entity.fields.size(), false);
    for (const QString& name : names)
        named[static_cast<size_t>(requireField(entity, name, "to fetch"))] = true;
    persistence::Projection projection;
    EntityTable& partial = projection.table;
    partial.entity = &entity;
    partial.quotedName = table.quotedName;
    partial.quotedColumns = table.quotedColumns;
    // One bit per field, 64 to a word, rounded up. With 70 fields, (70 + 63) / 64 gives 2 words,
    // and an unread field 66 sets bit 2 of word 1.
    projection.unread.assign((entity.fields.size() + 63) / 64, 0);
    std::string columns = std::string("\"") + persistence::kRowKeyColumn + '"';
    for (const int f : table.columnFields) {
        const size_t i = static_cast<size_t>(f);
        if (!named[i]) {
            projection.unread[i / 64] |= quint64(1) << (i % 64);
            continue;
        }
        partial.columnFields.push_back(f);
        // The size after the push is the result column, because column 0 is the row key. If fields
        // 1 and 3 are named, field 1 is read from column 1 and field 3 from column 2.
        const EntityTable::ReadColumn read{static_cast<int>(partial.columnFields.size()), f};
        // Columns are grouped by how SQLite hands them over: booleans and to-one keys are read as
        // integers, dates as reals. A to-many field has no column to read.
        switch (entity.fields[i].type) {
            case FieldType::Text:
                partial.textColumns.push_back(read);
                break;
            case FieldType::Bool:
            case FieldType::Integer:
            case FieldType::ToOne:
                partial.integerColumns.push_back(read);
                break;
            case FieldType::Double:
            case FieldType::Date:
                partial.realColumns.push_back(read);
                break;
            case FieldType::Data:
                partial.dataColumns.push_back(read);
                break;
            case FieldType::ToMany:
                break;
        }
        columns += ',' + table.quotedColumns[i];
    }
    partial.selectColumns = std::move(columns);
    // True when the names cover all stored columns. fetch() then drops the projection and reads
    // ordinary whole rows, which need no group.
    projection.whole = partial.columnFields.size() == table.columnFields.size();
    // Bounded like the statement cache, by emptying it. A reference returned earlier must
    // therefore not be kept past a later call.
    if (state.projections.size() >= kStatementCacheLimit) state.projections.clear();
    return state.projections.emplace(std::move(key), std::move(projection)).first->second;
}

// The context's object for the current row: the registered one when alive
// (refreshed when read in an older store generation), otherwise a new record
// restored from the row. `registered` is the identity map of the row's record
// type; `scratch` is reused from row to row.
//
// A fetch naming its fields passes `partial`: new records then hold those
// fields and join `group` for the others, and held records read in an older
// generation are put in `stale` (their whole rows are read after the fetch).
struct PartialRead {
    const persistence::Projection& projection;
    // Null until the fetch creates its first new record. A fetch that finds only records already
    // held makes no group.
    std::shared_ptr<FaultGroup> group;
    // Strong references: the second read works with plain pointers to the backings, so the records
    // have to stay alive until it is done.
    std::vector<std::shared_ptr<PersistentModel>> stale;
};

std::shared_ptr<PersistentModel> materialize(ContextState& state, const EntityTable& table,
                                             SqliteStatement& row, persistence::IdentityMap& registered,
                                             persistence::RowImage::Scratch& scratch,
                                             PartialRead* partial = nullptr) {
    const EntitySchema& entity = *table.entity;
    const qint64 key = row.columnInteger(0);
    // A single lookup serves both outcomes. If the slot exists but its record has been released,
    // control falls through and the slot is filled with the new record.
    const auto [slot, added] = registered.try_emplace(key);
    if (!added) {
        if (auto existing = slot->second.lock()) {
            RecordBacking& b = backingOf(*existing);
            // A record with the current stamp is returned without decoding the row again. An
            // outdated one needs its whole row, which a partial read does not have, so there it is
            // only noted for later.
            if (b.generation != state.generation) {
                if (partial)
                    partial->stale.push_back(existing);
                else
                    refresh(state, table, b, row, scratch);
            }
            return existing;
        }
    }

    std::shared_ptr<PersistentModel> record = entity.makeRecord();
    RecordBacking& b = backingOf(*record);
    // Values and references stay in the row's copy until the record first uses them.
    if (partial) {
        if (!partial->group) {
            partial->group = std::make_shared<FaultGroup>();
            partial->group->entity = &entity;
            partial->group->unread = partial->projection.unread;
        }
        b.restorePartialRow(persistence::RowImage::read(row, partial->projection.table, scratch),
                            partial->group);
        partial->group->keys.push_back(key);
    } else {
        b.restoreRow(readRow(table, row, scratch));
    }
    b.rowKey = key;
    b.context = &state;
    b.state = RecordState::Saved;
    b.generation = state.generation;
    // Stored before the sweep below. An entry still empty at that point would count as expired and
    // be erased, and the next fetch would create a second object for the same row.
    slot->second = record;
    // Released records leave dead entries behind, removed here in bulk. The next sweep waits until
    // the map reaches twice the survivors, but at least 4096 entries: 1000 survivors set it to
    // 4096, 5000 set it to 10000. The cost per added record thus stays small.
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

// " FROM <table> [INDEXED BY <index>] [WHERE <filter>]" of a fetch.
std::string fromClause(const EntitySchema& entity, const EntityTable& table,
                       const FetchDescriptor& descriptor, const persistence::CompiledPredicate& compiled) {
    std::string sql = " FROM " + table.quotedName.toStdString();
    if (!descriptor.indexedBy.empty()) {
        const QString index = persistence::declaredIndexName(entity, descriptor.indexedBy);
        if (index.isEmpty())
            throw PersistenceError(
                PersistenceError::Code::InvalidSchema,
                QStringLiteral("%1 declares no index over (%2)")
                    .arg(entity.name, QStringList(descriptor.indexedBy.begin(), descriptor.indexedBy.end())
                                          .join(QStringLiteral(", "))));
        // INDEXED BY makes SQLite refuse the statement when it cannot use the index, where a plain
        // query would quietly fall back to another plan.
        sql += " INDEXED BY " + persistence::quoteIdentifier(index).toStdString();
    }
    if (!compiled.where.empty()) sql += " WHERE " + compiled.where;
    return sql;
}

// Everything after a fetch's column list: the FROM clause, then the order
// (unless the rows are put in key order here) and a LIMIT to bind.
std::string fetchClauses(const EntitySchema& entity, const EntityTable& table,
                         const FetchDescriptor& descriptor, const persistence::CompiledPredicate& compiled,
                         bool keyOrderHere, bool sqlLimit) {
    std::string sql = fromClause(entity, table, descriptor, compiled);
    if (!keyOrderHere) sql += persistence::compileOrder(entity, descriptor.sortBy);
    // Bound as parameters and not written into the text, so pages of the same query with different
    // limits and offsets share one cached statement.
    if (sqlLimit) sql += " LIMIT ? OFFSET ?";
    return sql;
}

// Binds a fetch's filter values, then its limit and offset when the SQL
// holds them.
void bindFetch(SqliteStatement& statement, const persistence::CompiledPredicate& compiled,
               const FetchDescriptor& descriptor, bool sqlLimit) {
    bindAll(statement, compiled.values);
    if (!sqlLimit) return;
    // SQLite numbers parameters from 1. With two filter values, the limit is parameter 3 and the
    // offset parameter 4.
    const int next = static_cast<int>(compiled.values.size()) + 1;
    // An absent limit is bound as -1, which SQLite reads as unlimited; the clause is needed
    // because OFFSET cannot stand without LIMIT. A negative limit given by the caller is raised to
    // 0 so that it does not mean unlimited.
    statement.bindInteger(next, descriptor.fetchLimit ? std::max<qint64>(0, *descriptor.fetchLimit) : -1);
    statement.bindInteger(next + 1, std::max<qint64>(0, descriptor.fetchOffset));
}

}  // namespace

// Puts a record, and the unattached records it refers to, on the pending list. No SQL runs here,
// and the record has no row key until it is stored.
void ModelContext::insert(const std::shared_ptr<PersistentModel>& record) {
    requireThread(*m_state);
    if (!record) return;
    const EntitySchema& entity = record->entitySchema();
    // Looked up before the record is altered, so that a lookup that throws leaves the record as it
    // was.
    tableFor(*m_state, entity);
    RecordBacking& b = backingOf(*record);
    if (b.context && b.context != m_state.get())
        throw PersistenceError(PersistenceError::Code::WrongContext,
                               QStringLiteral("the %1 record belongs to another context").arg(entity.name));
    // For a record already in this context, inserting takes back a removal that was not saved yet.
    // In its other states the call changes nothing, so a repeated insert adds no second entry.
    if (b.context == m_state.get()) {
        if (b.state == RecordState::Deleted) {
            b.state = RecordState::Saved;
            std::erase(m_state->pending[&entity].deleted, record);
        }
        return;
    }
    b.context = m_state.get();
    b.state = RecordState::Inserted;
    // 0 stands for "no row yet"; model() answers null for that key.
    b.rowKey = 0;
    b.clearChanges();
    // Without a row key, this number is what lets fetch() order unsaved records by when they were
    // inserted.
    b.insertSequence = m_state->nextInsertSequence++;
    m_state->pending[&entity].inserted.push_back(record);
    // The context was set above, before this recursion, which is what ends it on cycles: if A
    // refers to B and B back to A, inserting B finds A already attached and skips it. Targets
    // attached to a context, this one or another, are left alone.
    for (const RecordBacking::Reference& reference : b.references)
        if (reference.target && !backingOf(*reference.target).context) insert(reference.target);
    m_state->noteChange();
}

// Marks a record for deletion without touching the database. A null or unattached record is
// ignored, and one already marked Deleted matches neither branch, so it is not listed twice.
void ModelContext::remove(const std::shared_ptr<PersistentModel>& record) {
    requireThread(*m_state);
    if (!record) return;
    RecordBacking& b = backingOf(*record);
    if (!b.context) return;
    if (b.context != m_state.get())
        throw PersistenceError(
            PersistenceError::Code::WrongContext,
            QStringLiteral("the %1 record belongs to another context").arg(record->entitySchema().name));
    auto& pending = m_state->pending[&record->entitySchema()];
    // A record that was never stored has no row to delete. It simply leaves the list and is
    // detached, and can be inserted again later.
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
    // fetch() returns its own vector, so remove() may change the pending lists while this loop
    // runs.
    for (const auto& record : fetch(entity, descriptor)) remove(record);
}

// Runs the query, turns its rows into the context's objects and, if the entity has unsaved work
// that the caller wants included, repeats filter, order, offset and limit in memory over the
// combined set.
std::vector<std::shared_ptr<PersistentModel>> ModelContext::fetch(const EntitySchema& entity,
                                                                  const FetchDescriptor& descriptor) {
    const EntityTable& table = tableForRead(*m_state, entity);
    const persistence::CompiledPredicate compiled =
        persistence::compilePredicate(entity, descriptor.predicate);
    const bool withPending = descriptor.includePendingChanges && m_state->hasPending(entity);
    // With unsaved work the limit cannot be left to SQL. Suppose rows 1, 2 and 3 match, row 1 is
    // deleted but not saved, and the limit is 2: SQL would return 1 and 2, leaving only 2, while
    // the right answer is 2 and 3.
    const bool sqlLimit = !withPending && (descriptor.fetchLimit || descriptor.fetchOffset > 0);
    // Without sort keys, offset or limit the order is that of the row keys,
    // and the rows are put in it here: SQLite then takes the plan that
    // serves the filter best, and never sorts whole rows (for a filter that
    // several indexes answer, it would copy every packed row through a
    // temporary sorter, spilling a large result to disk) where this sorts
    // pointers.
    const bool keyOrderHere = descriptor.sortBy.empty() && !sqlLimit;
    const persistence::Projection* projection =
        descriptor.propertiesToFetch.empty() ? nullptr
                                             : &projectionFor(*m_state, table, descriptor.propertiesToFetch);
    if (projection && projection->whole) projection = nullptr;
    std::optional<PartialRead> partial;
    if (projection) partial.emplace(PartialRead{*projection, nullptr, {}});

    std::string sql = "SELECT " + (projection ? projection->table.selectColumns : table.selectColumns) +
                      fetchClauses(entity, table, descriptor, compiled, keyOrderHere, sqlLimit);

    std::vector<std::shared_ptr<PersistentModel>> rows;
    {
        SqliteStatement& statement = m_state->statement(sql);
        StatementUse use{statement};
        bindFetch(statement, compiled, descriptor, sqlLimit);
        // Reserves room only for moderate limits, so a caller passing a huge number as "no limit"
        // does not cause a huge allocation.
        if (descriptor.fetchLimit && *descriptor.fetchLimit > 0 && *descriptor.fetchLimit < 100000)
            rows.reserve(static_cast<size_t>(*descriptor.fetchLimit));
        persistence::IdentityMap& registered = m_state->identity[&entity];
        persistence::RowImage::Scratch scratch;
        if (statement.step()) {
            // The read is open now: the data version is that of the rows it returns.
            m_state->checkGeneration();
            // The first step has already produced a row, so the loop handles it before stepping
            // again.
            do {
                rows.push_back(materialize(*m_state, table, statement, registered, scratch,
                                           partial ? &*partial : nullptr));
            } while (statement.step());
        }
    }
    // Held records read in an older generation are brought up to their whole rows.
    if (partial && !partial->stale.empty()) {
        // Runs after the fetch's own statement is finished. The map finds the backing for each
        // returned row, and its emplace keeps a key from being requested twice.
        std::unordered_map<qint64, RecordBacking*> stale;
        std::vector<qint64> keys;
        for (const auto& record : partial->stale)
            if (stale.emplace(backingOf(*record).rowKey, &backingOf(*record)).second)
                keys.push_back(backingOf(*record).rowKey);
        persistence::RowImage::Scratch scratch;
        m_state->forEachRow(table, keys, [&](SqliteStatement& row) {
            if (const auto b = stale.find(row.columnInteger(0)); b != stale.end())
                refresh(*m_state, table, *b->second, row, scratch);
        });
    }
    // With unsaved work the sort below puts them in order.
    if (keyOrderHere && !withPending) {
        const auto byKey = [](const auto& x, const auto& y) {
            return backingOf(*x).rowKey < backingOf(*y).rowKey;
        };
        // Rows often arrive in key order already, and the check for that is cheaper than a sort.
        if (!std::is_sorted(rows.begin(), rows.end(), byKey)) std::sort(rows.begin(), rows.end(), byKey);
    }
    if (!withPending) return rows;

    // Unsaved work of this record type: drop deleted rows, re-test changed
    // ones in memory, add inserted ones, then sort, offset and limit here.
    const persistence::EntityPending& pending = m_state->pending.find(&entity)->second;
    const Predicate::Node& node = descriptor.predicate.node();
    std::unordered_set<const RecordBacking*> seen;
    std::vector<std::shared_ptr<PersistentModel>> result;
    // Admits a record to the merged result once. Rows from the store come first, so a changed
    // record that also matched in SQL is skipped when the changed list is walked.
    auto consider = [&](const std::shared_ptr<PersistentModel>& record, bool fromStore) {
        const RecordBacking& b = backingOf(*record);
        if (!seen.insert(&b).second) return;
        if (b.state == RecordState::Deleted || b.state == RecordState::Removed) return;
        // SQL tested the stored values, so an unedited row needs no second test. An edited one
        // does: if a title went from "a" to "b" unsaved, a filter for "a" still gets the row from
        // SQL and drops it here, and a filter for "b" misses it in SQL and gains it from the
        // changed list.
        if ((!fromStore || b.changed) && !persistence::evaluatePredicate(entity, node, b)) return;
        result.push_back(record);
    };
    for (const auto& record : rows) consider(record, true);
    for (const auto& record : pending.changed) consider(record, false);
    for (const auto& record : pending.inserted) consider(record, false);

    // Breaks ties and sets the order when no sort keys are given. Inserted records have no row
    // key, so they are placed in the upper half of the number range: stored keys 4 and 9 come
    // first, then the inserts in the order they were made.
    auto position = [](const RecordBacking& b) {
        return b.state == RecordState::Inserted ? std::numeric_limits<qint64>::max() / 2 + b.insertSequence
                                                : b.rowKey;
    };
    std::stable_sort(result.begin(), result.end(), [&](const auto& x, const auto& y) {
        const RecordBacking& a = backingOf(*x);
        const RecordBacking& b = backingOf(*y);
        const int c = persistence::compareBySort(entity, descriptor.sortBy, a, b);
        if (c != 0) return c < 0;
        return position(a) < position(b);
    });
    // Clamping makes a negative offset 0 and one past the end an empty result. With 5 records,
    // offset 3 and limit 4, three are dropped and the remaining two are returned, as the limit
    // then cuts nothing.
    const size_t offset =
        static_cast<size_t>(std::clamp<qint64>(descriptor.fetchOffset, 0, qint64(result.size())));
    result.erase(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(offset));
    if (descriptor.fetchLimit && *descriptor.fetchLimit >= 0 &&
        size_t(*descriptor.fetchLimit) < result.size())
        result.resize(static_cast<size_t>(*descriptor.fetchLimit));
    return result;
}

std::vector<std::vector<Value>> ModelContext::fetchValues(const EntitySchema& entity,
                                                          const FetchDescriptor& descriptor,
                                                          const std::vector<QString>& fields) {
    std::vector<std::vector<Value>> result;
    // The reader gets the row as a changeable reference and may move it out, as this one does; the
    // reading loops size the row anew each time.
    fetchValues(entity, descriptor, fields,
                [&result](std::vector<Value>& row) { result.push_back(std::move(row)); });
    return result;
}

void ModelContext::fetchValues(const EntitySchema& entity, const FetchDescriptor& descriptor,
                               const std::vector<QString>& fields, const ValueRowReader& onRow) {
    fetchValues(entity, descriptor, fields, onRow, {});
}

// Reads plain values, without creating record objects unless unsaved work has to be merged in.
// Field names and caps are checked before the first row is read, so a wrong name throws without
// the reader having been called.
void ModelContext::fetchValues(const EntitySchema& entity, const FetchDescriptor& descriptor,
                               const std::vector<QString>& fields, const ValueRowReader& onRow,
                               const std::vector<TextLimit>& textLimits) {
    requireThread(*m_state);
    const EntityTable& table = tableFor(*m_state, entity);
    std::vector<int> indexes;
    indexes.reserve(fields.size());
    for (const QString& name : fields) {
        const int index = requireField(entity, name, "to read");
        const FieldType type = entity.fields[static_cast<size_t>(index)].type;
        if (type == FieldType::ToOne || type == FieldType::ToMany)
            throw PersistenceError(
                PersistenceError::Code::InvalidSchema,
                QStringLiteral("%1.%2 is a relationship, not a stored value").arg(entity.name, name));
        indexes.push_back(index);
    }
    // The cap of each field read, by its place in `fields`.
    std::vector<std::optional<qint64>> limits(fields.size());
    std::vector<bool> asUtf8(fields.size());
    for (const TextLimit& limit : textLimits) {
        // A cap has to name a text field that is part of this read. Its position in `fields` is
        // also its position in `indexes`, `limits` and `asUtf8`.
        const auto at = std::find(fields.begin(), fields.end(), limit.field);
        if (at == fields.end() ||
            entity.fields[static_cast<size_t>(indexes[static_cast<size_t>(at - fields.begin())])].type !=
                FieldType::Text)
            throw PersistenceError(
                PersistenceError::Code::InvalidSchema,
                QStringLiteral("%1.%2 is no text field of the read to cap").arg(entity.name, limit.field));
        limits[static_cast<size_t>(at - fields.begin())] = std::max<qint64>(limit.characters, 0);
        asUtf8[static_cast<size_t>(at - fields.begin())] = limit.asUtf8;
    }
    m_state->receiveCommits();

    std::vector<Value> row;
    // SQL cannot see unsaved values, so here the rows come from fetch() as records, and caps and
    // UTF-8 conversion are carried out in memory to match the SQL path below.
    if (descriptor.includePendingChanges && m_state->hasPending(entity)) {
        for (const std::shared_ptr<PersistentModel>& record : fetch(entity, descriptor)) {
            row.resize(indexes.size());
            for (size_t i = 0; i < indexes.size(); ++i) {
                row[i] = record->value(indexes[i]);
                if (limits[i] && !row[i].isNull()) {
                    // The first characters, as SQLite's substr counts them.
                    const QString text = row[i].toText();
                    // `kept` counts characters and `units` counts UTF-16 units, since a surrogate
                    // pair is one character in two units. For "a", one such pair and "b", a cap of
                    // 2 moves `units` to 1 and then 3, so the pair is not split. A lone surrogate
                    // counts as one.
                    qsizetype units = 0;
                    for (qint64 kept = 0; units < text.size() && kept < *limits[i]; ++kept)
                        units += text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                                         text.at(units + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
                    if (asUtf8[i])
                        row[i] = Value(QStringView(text).first(units).toUtf8());
                    else if (units < text.size())
                        row[i] = Value(text.left(units));
                }
            }
            onRow(row);
        }
        return;
    }

    const persistence::CompiledPredicate compiled =
        persistence::compilePredicate(entity, descriptor.predicate);
    const bool sqlLimit = descriptor.fetchLimit || descriptor.fetchOffset > 0;
    // As in fetch(): without sort keys, offset or limit the rows are put in
    // row-key order here, so SQLite takes the plan that serves the filter
    // best; they are then held until the read ends.
    const bool keyOrderHere = descriptor.sortBy.empty() && !sqlLimit;
    // The row key is selected even though the reader does not get it: it orders the rows below,
    // and it shifts requested field i to column i + 1.
    std::string sql = std::string("SELECT \"") + persistence::kRowKeyColumn + '"';
    for (size_t i = 0; i < indexes.size(); ++i) {
        const std::string& column = table.quotedColumns[static_cast<size_t>(indexes[i])];
        // Cutting in SQL keeps long texts from being copied out whole. The cap is part of the
        // text, so each different cap has its own cached statement.
        sql += ',' + (limits[i] ? "substr(" + column + ", 1, " + std::to_string(*limits[i]) + ')' : column);
    }
    sql += fetchClauses(entity, table, descriptor, compiled, keyOrderHere, sqlLimit);

    std::vector<std::pair<qint64, std::vector<Value>>> held;
    {
        SqliteStatement& statement = m_state->statement(sql);
        StatementUse use{statement};
        bindFetch(statement, compiled, descriptor, sqlLimit);
        while (statement.step()) {
            // The row may have been moved away in the previous round, by the reader or into
            // `held`, so its size is restored first.
            row.resize(indexes.size());
            for (size_t i = 0; i < indexes.size(); ++i) {
                const int column = static_cast<int>(i) + 1;
                const FieldSpec& spec = entity.fields[static_cast<size_t>(indexes[i])];
                // Takes SQLite's UTF-8 bytes directly, avoiding a conversion to UTF-16 and back.
                if (asUtf8[i] && sqlite3_column_type(statement.handle(), column) != SQLITE_NULL) {
                    // The text has to be requested before its byte count: this call may convert
                    // the value, and the count then refers to the UTF-8 form. The bytes are copied
                    // at once because the pointer does not outlive the next step.
                    const auto* text =
                        reinterpret_cast<const char*>(sqlite3_column_text(statement.handle(), column));
                    row[i] = Value(QByteArray(text ? text : "",
                                              text ? sqlite3_column_bytes(statement.handle(), column) : 0));
                    continue;
                }
                row[i] = persistence::RowImage::columnValue(statement, column, spec);
                // Reached for a NULL column of a UTF-8 field. If columnValue() gives something
                // other than null for it, that is turned into bytes as well, so the reader sees
                // either null or UTF-8.
                if (asUtf8[i] && !row[i].isNull()) row[i] = Value(row[i].toText().toUtf8());
            }
            // Held rows reach the reader after the read has ended; the others are passed on
            // between two steps, while the statement is still in use.
            if (keyOrderHere)
                held.emplace_back(statement.columnInteger(0), std::move(row));
            else
                onRow(row);
        }
    }
    if (!keyOrderHere) return;
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(held.begin(), held.end(), byKey)) std::sort(held.begin(), held.end(), byKey);
    for (auto& [key, values] : held) onRow(values);
}

// Finds just the key of the first match in SQL and leaves the rest to model(), which can return a
// current record already held without reading its row. With unsaved work the question goes to
// fetch() with a limit of 1.
std::shared_ptr<PersistentModel> ModelContext::fetchFirst(const EntitySchema& entity,
                                                          const Predicate& predicate) {
    const EntityTable& table = tableForRead(*m_state, entity);
    if (m_state->hasPending(entity)) {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        descriptor.fetchLimit = 1;
        auto rows = fetch(entity, descriptor);
        return rows.empty() ? nullptr : std::move(rows.front());
    }
    const persistence::CompiledPredicate compiled = persistence::compilePredicate(entity, predicate);
    std::string sql =
        std::string("SELECT \"") + persistence::kRowKeyColumn + "\" FROM " + table.quotedName.toStdString();
    if (!compiled.where.empty()) sql += " WHERE " + compiled.where;
    sql += persistence::compileOrder(entity, {}) + " LIMIT 1";
    qint64 key = 0;
    {
        // The inner block ends the use of this statement before model() asks for its own, because
        // that request may clear the cache this one lives in.
        SqliteStatement& statement = m_state->statement(sql);
        StatementUse use{statement};
        bindAll(statement, compiled.values);
        if (!statement.step()) return nullptr;
        key = statement.columnInteger(0);
    }
    // A row deleted since reads as no match, as it would a moment later.
    return model(PersistentIdentifier{entity.name, key});
}

qint64 ModelContext::fetchCount(const EntitySchema& entity, const Predicate& predicate) {
    const EntityTable& table = tableForRead(*m_state, entity);
    // Unsaved work can add or remove matches that SQL cannot see, so the merged records are
    // counted instead.
    if (m_state->hasPending(entity)) {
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

// Answers several counts in one pass over the table. The first number is how many records match
// `predicate`, and number i + 1 is how many of those also pass tests[i]. If 10 match, 4 of them
// pass the first test and the second test is empty, the result is 10, 4, 10.
std::vector<qint64> ModelContext::fetchCounts(const EntitySchema& entity, const Predicate& predicate,
                                              const std::vector<Predicate>& tests) {
    const EntityTable& table = tableForRead(*m_state, entity);
    std::vector<qint64> counts(tests.size() + 1, 0);
    if (m_state->hasPending(entity)) {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        for (const auto& record : fetch(entity, descriptor)) {
            ++counts[0];
            for (size_t i = 0; i < tests.size(); ++i)
                if (persistence::evaluatePredicate(entity, tests[i].node(), backingOf(*record)))
                    ++counts[i + 1];
        }
        return counts;
    }
    // Parameters are bound in text order: the tests' first, then the filter's.
    std::string sql = "SELECT count(*)";
    // For two tests holding the values 5 and 7 and a filter holding 1, the list ends up as 5, 7,
    // 1, matching the placeholders from left to right.
    std::vector<Value> values;
    for (const Predicate& test : tests) {
        persistence::CompiledPredicate compiled = persistence::compilePredicate(entity, test);
        // A test without a condition is passed by every filtered row, so it becomes a plain count
        // and adds no values.
        if (compiled.where.empty()) {
            sql += ",count(*)";
            continue;
        }
        // The CASE has no ELSE, so it gives NULL when the test is false or unknown, and count()
        // skips NULLs.
        sql += ",count(CASE WHEN " + compiled.where + " THEN 1 END)";
        values.insert(values.end(), std::make_move_iterator(compiled.values.begin()),
                      std::make_move_iterator(compiled.values.end()));
    }
    persistence::CompiledPredicate filter = persistence::compilePredicate(entity, predicate);
    sql += " FROM " + table.quotedName.toStdString();
    if (!filter.where.empty()) {
        sql += " WHERE " + filter.where;
        values.insert(values.end(), std::make_move_iterator(filter.values.begin()),
                      std::make_move_iterator(filter.values.end()));
    }
    SqliteStatement& statement = m_state->statement(sql);
    StatementUse use{statement};
    bindAll(statement, values);
    if (statement.step())
        for (size_t i = 0; i < counts.size(); ++i) counts[i] = statement.columnInteger(static_cast<int>(i));
    return counts;
}

// Returns the context's object for an identifier, or null when the entity is not in the schema,
// the key is 0 or the row does not exist. A living record with the current stamp is returned
// without reading its row; otherwise the row is read and materialize() refreshes the held record
// or creates one.
std::shared_ptr<PersistentModel> ModelContext::model(const PersistentIdentifier& identifier) {
    requireThread(*m_state);
    m_state->receiveCommits();
    const EntitySchema* entity = m_state->containerState->schema.entity(identifier.entityName);
    if (!entity || identifier.rowKey == 0) return nullptr;
    const auto& registered = m_state->identity[entity];
    const auto found = registered.find(identifier.rowKey);
    if (found != registered.end())
        if (auto existing = found->second.lock())
            if (backingOf(*existing).generation == m_state->checkGeneration()) return existing;
    const EntityTable& table = tableFor(*m_state, *entity);
    SqliteStatement& statement = m_state->statement("SELECT " + table.selectColumns + " FROM " +
                                                    table.quotedName.toStdString() + " WHERE \"_pk\"=?");
    StatementUse use{statement};
    statement.bindInteger(1, identifier.rowKey);
    persistence::RowImage::Scratch scratch;
    if (!statement.step()) return nullptr;
    // Checked after the step, when the read is open, so the stamp given to the record belongs to
    // the row just read.
    m_state->checkGeneration();
    return materialize(*m_state, table, statement, m_state->identity[entity], scratch);
}

bool ModelContext::hasChanges() const {
    // The lists themselves have to be looked at: an entity may keep an entry whose lists have
    // become empty, for instance after an insert was undone by remove().
    for (const auto& [entity, pending] : m_state->pending)
        if (!pending.empty()) return true;
    return false;
}

// Does at once what a wake-up would do later from the event loop: takes in waiting commits, then
// calls the observers directly. Useful on a thread that does not return to its loop for a while.
void ModelContext::processPendingChanges() {
    requireThread(*m_state);
    m_state->receiveCommits();
    m_state->observation->deliver();
}

std::size_t ModelContext::pageCacheBytes() const {
    return m_state->db->pageCacheBytes();
}

void ModelContext::trimPageCache() {
    requireThread(*m_state);
    m_state->db->trimPageCache(kWarmCacheBytes, kTrimAboveBytes);
}

ObservationToken ModelContext::observe(const std::shared_ptr<PersistentModel>& record,
                                       std::function<void(const RecordChange&)> onChange) {
    requireThread(*m_state);
    if (!record || !onChange) return {};
    const RecordBacking& b = backingOf(*record);
    // A record without a context is accepted, so it can be observed before it is inserted; only
    // one attached to a different context is refused.
    if (b.context && b.context != m_state.get())
        throw PersistenceError(
            PersistenceError::Code::WrongContext,
            QStringLiteral("the %1 record belongs to another context").arg(record->entitySchema().name));
    const quint64 id =
        m_state->observation->addRecordObserver(ModelAccess::backingPointer(*record), std::move(onChange));
    // The token holds the registry weakly, so it may outlive the context: once the registry is
    // gone, removing the observer does nothing.
    return ObservationToken([registry = std::weak_ptr(m_state->observation), id] {
        if (const auto r = registry.lock()) r->remove(id);
    });
}

ObservationToken ModelContext::observe(const EntitySchema& entity,
                                       std::function<void(const EntityChange&)> onChange) {
    requireThread(*m_state);
    // Looked up for its effect alone, before the observer is registered, so a lookup that throws
    // leaves no observer behind.
    tableFor(*m_state, entity);
    if (!onChange) return {};
    const quint64 id = m_state->observation->addEntityObserver(&entity, std::move(onChange));
    return ObservationToken([registry = std::weak_ptr(m_state->observation), id] {
        if (const auto r = registry.lock()) r->remove(id);
    });
}

bool ModelContext::autosaveEnabled() const {
    return m_state->autosave;
}

void ModelContext::setAutosaveEnabled(bool enabled) {
    requireThread(*m_state);
    m_state->autosave = enabled;
    // Changes made while autosave was off scheduled nothing, so turning it on has to schedule a
    // save for them; otherwise they would wait for the next change.
    if (enabled && hasChanges()) m_state->noteChange();
}

}  // namespace orvu
