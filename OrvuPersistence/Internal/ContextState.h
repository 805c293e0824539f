#pragma once

#include "OrvuPersistence/Internal/ContainerState.h"
#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/PersistentModel.h"

#include <QtCore/QObject>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace orvu {
class ModelContext;
}

namespace orvu::persistence {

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
    std::unique_ptr<QObject> autosaveTarget;  // lives on the context's thread

    SqliteStatement& statement(const std::string& sql);
    void noteChange();  // schedules an autosave when enabled
};

}  // namespace orvu::persistence
