#pragma once

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Internal/RowImage.h"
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
//
// Field values are made on first use: a new record's from the fields' initial
// values, a restored record's from the row it was read from, one field at a
// time. The reads are const but fill in values; like the record itself, a
// backing is used by one thread at a time.
struct RecordBacking {
    explicit RecordBacking(const EntitySchema& schema);

    const EntitySchema* schema;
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
    std::vector<Value> savedValues;  // before the first unsaved change; every field
    std::vector<Reference> savedReferences;

    // The value of a field (an index into the schema's fields).
    const Value& value(int field) const { return resolved(field); }
    // The field's value for a write in place.
    Value& slot(int field) { return resolved(field); }
    // Every field's value, indexed like the schema's fields.
    const std::vector<Value>& values() const;
    // Replaces every field's value (rollback to the saved values).
    void replaceValues(std::vector<Value> values);
    // The restore path: the record's values are the row's, whatever it held.
    void restoreRow(persistence::RowImage row);

    Reference* reference(int field) {
        for (Reference& r : references)
            if (r.field == field) return &r;
        return nullptr;
    }
    const Reference* reference(int field) const { return const_cast<RecordBacking*>(this)->reference(field); }

private:
    Value& resolved(int field) const {
        if (m_values.empty()) prepareValues();
        Value& v = m_values[static_cast<size_t>(field)];
        if (m_row.holds(field)) v = m_row.take(field, schema->fields[static_cast<size_t>(field)]);
        return v;
    }
    void prepareValues() const;

    // Empty until a field is first used; then one per field of the schema.
    // While `m_row` holds a field, its entry here is a placeholder.
    mutable std::vector<Value> m_values;
    mutable persistence::RowImage m_row;
};

}  // namespace orvu
