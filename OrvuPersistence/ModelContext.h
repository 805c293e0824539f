#pragma once

#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/PersistentModel.h"
#include "OrvuPersistence/Predicate.h"

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

namespace orvu {

class ModelContainer;
namespace persistence {
struct ContextState;
}

// A unit of work on a container, bound to the thread that created it (every
// call from another thread throws PersistenceError(WrongThread)). It owns an
// identity map, so a row fetched twice is the same object, and keeps the
// records it inserted, changed or marked deleted until save() or rollback().
//
// save() writes everything in one transaction. On failure it rolls the
// transaction back, leaves every pending change in place (records stay
// inserted/changed/deleted, nothing in memory moves) and throws
// PersistenceError with the database's codes.
//
// Inserting a record whose unique field holds a value that another row (saved,
// or inserted in the same save) already holds does not add a second row: on
// save the existing row takes the new record's values, and both references
// then denote the same record.
//
// Deleting a record whose ToMany field has the Cascade rule deletes the related
// records in the same save; records of the context that were deleted this way
// read as deleted afterwards. Each deleted record's `afterDelete` hook runs
// after the commit.
class ModelContext {
public:
    explicit ModelContext(std::shared_ptr<ModelContainer> container);
    ~ModelContext();
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    ModelContainer& container() const;

    // Inserts a new record (saved on the next save()). Inserting a record that
    // already belongs to this context does nothing; one of another context
    // throws WrongContext; a record type outside the schema throws InvalidSchema.
    void insert(const std::shared_ptr<PersistentModel>& record);
    // Marks a record deleted (removed on the next save()). A record inserted
    // and not saved yet is simply dropped.
    void remove(const std::shared_ptr<PersistentModel>& record);
    // Marks every record of the type that matches the predicate deleted.
    void removeAll(const EntitySchema& entity, const Predicate& predicate = {});
    template <typename T>
    void removeAll(const Predicate& predicate = {}) {
        removeAll(T::entitySchema(), predicate);
    }

    std::vector<std::shared_ptr<PersistentModel>> fetch(const EntitySchema& entity,
                                                        const FetchDescriptor& descriptor = {});
    template <typename T>
    std::vector<std::shared_ptr<T>> fetch(const FetchDescriptor& descriptor = {}) {
        std::vector<std::shared_ptr<T>> out;
        auto rows = fetch(T::entitySchema(), descriptor);
        out.reserve(rows.size());
        for (auto& r : rows) out.push_back(std::static_pointer_cast<T>(std::move(r)));
        return out;
    }
    // Number of records that match, unsaved changes included.
    qint64 fetchCount(const EntitySchema& entity, const Predicate& predicate = {});
    template <typename T>
    qint64 fetchCount(const Predicate& predicate = {}) {
        return fetchCount(T::entitySchema(), predicate);
    }
    // The record with this identifier, or null when there is no such row.
    std::shared_ptr<PersistentModel> model(const PersistentIdentifier& identifier);

    bool hasChanges() const;
    void save();
    // Drops every unsaved change: inserted records leave the context, changed
    // records get their saved values back, deletion marks are cleared.
    void rollback();

    // With autosave on, a change schedules a save() on this thread's event
    // loop; a failing autosave is logged and its changes stay pending. Off by
    // default.
    bool autosaveEnabled() const;
    void setAutosaveEnabled(bool enabled);

private:
    friend class PersistentModel;
    std::unique_ptr<persistence::ContextState> m_state;
};

}  // namespace orvu
