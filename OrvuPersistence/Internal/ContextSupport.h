#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <cstddef>
#include <thread>
#include <vector>

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/ModelAccess.h"
#include "OrvuPersistence/PersistenceError.h"

// What the context's reading and saving halves (ModelContext.cpp and
// ModelContextSave.cpp) share.
namespace orvu::persistence {

Q_DECLARE_LOGGING_CATEGORY(lcStore)

inline constexpr size_t kStatementCacheLimit = 128;

// Resets a cached statement however the code that uses it ends.
struct StatementUse {
    SqliteStatement& statement;
    ~StatementUse() { statement.reset(); }
};

// `keys` as a JSON array, for a statement that reads them with json_each(?).
inline QString jsonKeyList(const std::vector<qint64>& keys) {
    QByteArray list;
    list.reserve(static_cast<qsizetype>(keys.size() * 8 + 2));
    list += '[';
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) list += ',';
        list += QByteArray::number(keys[i]);
    }
    list += ']';
    return QString::fromLatin1(list);
}

inline RecordBacking& backingOf(const PersistentModel& record) {
    return ModelAccess::backing(record);
}

inline void requireThread(const ContextState& state) {
    if (std::this_thread::get_id() != state.thread)
        throw PersistenceError(PersistenceError::Code::WrongThread,
                               QStringLiteral("a store context was used off the thread that created it"));
}

inline const EntityTable& tableFor(const ContextState& state, const EntitySchema& entity) {
    const auto found = state.containerState->tables.find(&entity);
    if (found == state.containerState->tables.end())
        throw PersistenceError(
            PersistenceError::Code::InvalidSchema,
            QStringLiteral("record type %1 is not part of the store's schema").arg(entity.name));
    return found->second;
}

}  // namespace orvu::persistence
