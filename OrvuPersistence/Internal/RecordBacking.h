#pragma once

#include <memory>
#include <vector>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Internal/RowImage.h"
#include "OrvuPersistence/Value.h"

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

struct RecordBacking;

// The records of one fetch that named the fields to read: the fields it left
// out are read for all of them together, from their rows, when one of them
// first uses such a field.
// Its records are found through their context by row key, so that the group
// keeps none of them alive.
struct FaultGroup {
    const EntitySchema* entity = nullptr;
    std::vector<qint64> keys;     // the row keys of the records, in fetch order
    std::vector<quint64> unread;  // the fields left out, one bit per field
};

// The backing data of a record. Two record objects that share one backing are
// the same stored record.
//
// Field values and references are made on first use: a new record's from the
// fields' initial values, a restored record's from the row it was read from,
// one field at a time. The reads are const but fill these in; like the record
// itself, a backing is used by one thread at a time.
struct RecordBacking {
    explicit RecordBacking(const EntitySchema& entity) : schema(&entity) {}

    const EntitySchema* schema;
    // The target known in memory and the row key as stored (0: none) of a
    // ToOne field. Entries are made by reference(), at most one per ToOne
    // field, in the order of first use.
    struct Reference {
        int field = -1;
        std::shared_ptr<PersistentModel> target;
        qint64 key = 0;
    };
    mutable std::vector<Reference> references;
    qint64 rowKey = 0;
    persistence::ContextState* context = nullptr;
    RecordState state = RecordState::Detached;
    bool changed = false;  // some field holds an unsaved write
    qint64 insertSequence = 0;
    // The context's store generation when the values were last taken from
    // the store; a fetch refreshes a record read in an older one. 0: read it
    // again at the next fetch (no generation is 0 once a fetch has begun).
    quint64 generation = 0;
    // Record observers registered in the context; writes are reported only
    // while this is non-zero.
    quint32 observers = 0;
    // The committed value of each field with an unsaved write, taken at its
    // first write (rollback puts it back; another context's commit moves it).
    struct Original {
        int field;
        Value value;
        Reference reference;
    };
    std::vector<Original> originals;
    // Set while some stored fields of a restored record have not been read
    // from its row yet (a fetch that named the fields to read); they are
    // read, for every record of the group, when one of them is first used.
    std::shared_ptr<FaultGroup> faultGroup;

    // The value of a field (an index into the schema's fields); absent for a relationship.
    const Value& value(int field) const { return resolved(field); }
    // The field's value for a write in place.
    Value& slot(int field) { return resolved(field); }
    // Every field's value, indexed like the schema's fields; makes every
    // reference too, so the record no longer depends on its row.
    const std::vector<Value>& values() const;
    // True when the field holds an unsaved write.
    bool isChanged(int field) const {
        const size_t word = static_cast<size_t>(field) / 64;
        return word < m_changedFields.size() && (m_changedFields[word] >> (field % 64) & 1u);
    }
    // Called before a write of `field`: keeps its committed value at the
    // field's first write and marks it changed.
    void noteWrite(int field);
    // The fields with unsaved writes, in field order.
    std::vector<int> changedFields() const;
    // After a save: every write is committed.
    void clearChanges();
    // Puts back the committed value of every written field; returns those fields.
    std::vector<int> revertChanges();
    // The value of a field as a store column holds it: a ToOne field as the
    // row key of its target (absent for none or an unsaved target).
    Value storedValue(int field) const;
    // Takes a value that another commit wrote to the field. A field with an
    // unsaved write keeps it (the committed value becomes what rollback puts
    // back). Returns true when the value the record reads changed.
    bool applyCommitted(int field, const Value& value);
    // The restore path: the record's values and references are the row's,
    // whatever it held.
    void restoreRow(persistence::RowImage row);
    // The restore path of a fetch that read some fields only: `row` holds
    // those, and the fields marked in `unread` (one bit per field) are read
    // from the record's row on first use, together with the other unread
    // fields of the group's records.
    void restorePartialRow(persistence::RowImage row, std::shared_ptr<FaultGroup> group);
    // True when the field has not been read from the row yet.
    bool isUnread(int field) const {
        if (!faultGroup) return false;
        const std::vector<quint64>& unread = m_unread.empty() ? faultGroup->unread : m_unread;
        const size_t word = static_cast<size_t>(field) / 64;
        return word < unread.size() && (unread[word] >> (field % 64) & 1u);
    }
    // Gives the unread fields their stored values from `full` (the whole
    // row as stored now); without it, when the row is gone, they read as a
    // NULL column would. Fields already read keep what the record holds.
    void fillUnread(persistence::RowImage* full);

    // The reference of a ToOne field, made on first use (a pointer stays
    // valid while the backing lives, until `references` is assigned);
    // nullptr for any other field.
    Reference* reference(int field) const;

private:
    Value& resolved(int field) const {
        if (isUnread(field)) faultIn();
        if (m_values.empty()) prepareValues();
        Value& v = m_values[static_cast<size_t>(field)];
        if (m_row.holdsAny() && m_row.holds(field)) {
            const FieldSpec& spec = schema->fields[static_cast<size_t>(field)];
            if (!spec.isRelationship()) v = m_row.take(field, spec);
        }
        return v;
    }
    void prepareValues() const;
    // Reads the unread fields of this record and of the rest of its group.
    void faultIn() const;
    void markRead(int field);

    // Empty until a field is first used; then one per field of the schema.
    // While `m_row` holds a field, its entry here is a placeholder.
    mutable std::vector<Value> m_values;
    mutable persistence::RowImage m_row;
    std::vector<quint64> m_changedFields;  // one bit per field
    // The fields not read from the row yet, once they differ from the group's.
    std::vector<quint64> m_unread;
};

}  // namespace orvu
