#pragma once

#include <QtCore/QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "OrvuPersistence/Value.h"

namespace orvu {
struct EntitySchema;
}

namespace orvu::persistence {

// What one save committed, as the other contexts of the container learn it
// (the did-save message): per record type the row keys inserted and deleted,
// and per updated row the fields written with the values they now hold
// (a ToOne field as the target's row key, absent for none). A row may be
// listed as updated more than once; later entries hold later values.
// Immutable once published, so any thread may read it.
struct StoreCommit {
    struct Row {
        qint64 key = 0;
        std::vector<int> fields;
        std::vector<Value> values;
    };
    struct Entity {
        const EntitySchema* entity = nullptr;
        std::vector<qint64> inserted;
        std::vector<Row> updated;
        std::vector<qint64> deleted;
    };
    std::vector<Entity> entities;

    Entity& of(const EntitySchema* entity) {
        for (Entity& e : entities)
            if (e.entity == entity) return e;
        entities.push_back({entity, {}, {}, {}});
        return entities.back();
    }
};

// The inbox of one context: the commits of other contexts, in commit order,
// until the context takes them. Posting wakes the context on its own thread
// through `receiver`, once per batch. Shared by the container (which posts
// from the saving thread) and the context (which takes on its thread).
struct ContextMailbox {
    std::mutex mutex;
    std::vector<std::shared_ptr<const StoreCommit>> commits;  // guarded by `mutex`
    bool wakePosted = false;                                  // guarded by `mutex`
    QObject* receiver = nullptr;  // lives on the context's thread; null once closed (guarded)
    std::function<void()> wake;   // runs on the receiver's thread
    std::atomic<bool> hasCommits{false};
};

}  // namespace orvu::persistence
