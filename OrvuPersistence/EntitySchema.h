#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "OrvuPersistence/Value.h"

namespace orvu {

class ModelContext;
class PersistentModel;

enum class FieldType {
    Bool,     // stored as INTEGER 0/1
    Integer,  // 64-bit signed, INTEGER
    Double,   // REAL
    Text,     // TEXT (UTF-8)
    Data,     // BLOB
    Date,     // REAL seconds since 2001-01-01 UTC
    ToOne,    // reference to one record of `relatedEntity` (a column holding its row key)
    ToMany,   // the records of `relatedEntity` whose ToOne field `inverseField` points here (no column)
};

enum class DeleteRule {
    Nullify,  // deleting this record leaves the related ones (their reference becomes absent)
    Cascade,  // deleting this record deletes the related ones (ToMany only)
};

// One stored field of a record type, as the record publishes it. `defaultValue`
// is both the value a new record starts with and the default the store schema
// records for the column; a field without one starts absent when optional and
// at the type's zero value otherwise (its initialiser is expected to set it).
struct FieldSpec {
    QString name;
    FieldType type = FieldType::Text;
    bool optional = false;
    Value defaultValue;
    bool unique = false;    // at most one row holds a value; inserting another upserts onto it
    bool indexed = false;   // single-column index
    QString relatedEntity;  // ToOne / ToMany: the other record type's name
    QString inverseField;   // ToMany: the ToOne field of `relatedEntity` that points back
    DeleteRule deleteRule = DeleteRule::Nullify;

    bool isRelationship() const { return type == FieldType::ToOne || type == FieldType::ToMany; }
    bool hasColumn() const { return type != FieldType::ToMany; }
    // The value a new record starts with: `defaultValue` when set, otherwise
    // absent for an optional field or a relationship and the type's zero value
    // (false, 0, 0.0, empty text or bytes, Date()) for a required one. A row
    // that holds NULL in a required field reads as this value too.
    Value initialValue() const;
};

// The published schema description of one record type: its stored fields in
// declaration order (field index = position in `fields`), extra compound
// indexes, how the store makes an empty instance of the record when it reads a
// row, and an optional hook run after a save that deleted a record of this type
// (including records deleted by a cascade). Each record class returns one
// process-wide instance from `static const EntitySchema& entitySchema()`,
// built once (a function-local static) and never changed afterwards.
struct EntitySchema {
    QString name;  // the record type's name; also its table name
    std::vector<FieldSpec> fields;
    std::vector<QStringList> compoundIndexes;  // each: field names in index order
    // Makes the empty record the store fills from a row (the "restore" path):
    // usually `&makeRestoredRecord<T>`.
    std::shared_ptr<PersistentModel> (*makeRecord)() = nullptr;
    // Runs on the context's thread after the transaction that deleted the
    // record committed, once, in the context that saved the deletion (other
    // contexts only see the record read as deleted); it gets the deleted
    // record itself, with its last values. Must not throw.
    void (*afterDelete)(const PersistentModel& record) = nullptr;
    // The same, with the context that saved the deletion: a hook that must
    // know what the store holds after the save (such as whether another
    // record now holds the deleted record's unique value) asks the context.
    // Runs after `afterDelete` when both are set.
    void (*afterDeleteIn)(const PersistentModel& record, ModelContext& context) = nullptr;

    int fieldIndex(const QString& fieldName) const;          // -1 when no such field
    const FieldSpec* field(const QString& fieldName) const;  // nullptr when no such field
};

}  // namespace orvu
