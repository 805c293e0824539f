#pragma once

#include "OrvuPersistence/Value.h"

#include <memory>
#include <vector>

namespace orvu {

class PersistentModel;
namespace persistence {
struct ContextState;
}

// Where a record stands in its context.
enum class RecordState {
    Detached,  // never inserted, or dropped by rollback
    Inserted,  // inserted, not saved yet
    Saved,     // has a row (may carry unsaved changes)
    Deleted,   // has a row and is marked for deletion
    Removed,   // its deletion was saved
};

// The backing data of a record. Two record objects that share one backing are
// the same stored record.
struct RecordBacking {
    std::vector<Value> values;
    // One per ToOne field: the target known in memory and the row key as stored (0: none).
    struct Reference {
        int field = -1;
        std::shared_ptr<PersistentModel> target;
        qint64 key = 0;
    };
    std::vector<Reference> references;
    qint64 rowKey = 0;
    persistence::ContextState* context = nullptr;
    RecordState state = RecordState::Detached;
    bool changed = false;
    qint64 insertSequence = 0;
    std::vector<Value> savedValues;  // before the first unsaved change
    std::vector<Reference> savedReferences;

    Reference* reference(int field) {
        for (Reference& r : references)
            if (r.field == field) return &r;
        return nullptr;
    }
    const Reference* reference(int field) const { return const_cast<RecordBacking*>(this)->reference(field); }
};

}  // namespace orvu
