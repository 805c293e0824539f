#pragma once

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Value.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class ModelContext;
struct RecordBacking;
namespace persistence {
struct ModelAccess;
}

// The stored identity of a record: its record type and row key. A record not
// saved yet has rowKey 0. A store never gives a row key a second time, so an
// identifier never comes to denote another record.
struct PersistentIdentifier {
    QString entityName;
    qint64 rowKey = 0;
    bool operator==(const PersistentIdentifier&) const = default;
};

// Base of every store record. It holds the record's backing data: one Value
// per stored field (indexed like EntitySchema::fields), the references of its
// ToOne fields, its row key once saved, and the context it belongs to.
//
// A derived record class:
//   class Calendar : public PersistentModel {
//   public:
//       static const EntitySchema& entitySchema();           // its published schema
//       explicit Calendar(Restoring) : PersistentModel(entitySchema()) {}  // store's read path
//       Calendar(const QString& id, ...) : PersistentModel(entitySchema()) { setValue(kId, id); ... }
//       QString id() const { return text(kId); }
//       void setId(const QString& v) { setValue(kId, v); }
//   };
// and its schema sets `makeRecord = &makeRestoredRecord<Calendar>`.
//
// Identity: two references denote the same record when `isSameRecord` (or
// `==`) says so; field values play no part. Within one context, fetching a row
// twice yields the same object. Records are used only on the thread of their
// context (any thread before they are inserted). No accessor throws.
class PersistentModel : public std::enable_shared_from_this<PersistentModel> {
public:
    struct Restoring {};

    virtual ~PersistentModel();
    PersistentModel(const PersistentModel&) = delete;
    PersistentModel& operator=(const PersistentModel&) = delete;

    const EntitySchema& entitySchema() const { return *m_schema; }
    ModelContext* modelContext() const;  // null before insert and after deletion is saved
    PersistentIdentifier persistentIdentifier() const;
    bool isInserted() const;  // inserted in a context but not saved yet
    bool isDeleted() const;   // marked for deletion, or its row deleted by a save of any context
    bool hasChanges() const;  // unsaved changes of a saved record

    bool isSameRecord(const PersistentModel& other) const { return m_backing == other.m_backing; }
    friend bool operator==(const PersistentModel& a, const PersistentModel& b) { return a.isSameRecord(b); }
    std::size_t identityHash() const { return std::hash<const void*>()(m_backing.get()); }

    // Generic access by field index (position in the schema's fields).
    const Value& value(int fieldIndex) const;
    void setValue(int fieldIndex, Value value);

protected:
    explicit PersistentModel(const EntitySchema& schema);

    // Typed reads; a value of the wrong kind or absent reads as the zero value
    // (or nullopt for the optional forms).
    QString text(int field) const { return value(field).toText(); }
    std::optional<QString> optionalText(int field) const;
    bool boolean(int field) const { return value(field).toBool(); }
    std::optional<bool> optionalBoolean(int field) const;
    qint64 integer(int field) const { return value(field).toInteger(); }
    std::optional<qint64> optionalInteger(int field) const;
    double real(int field) const { return value(field).toDouble(); }
    std::optional<double> optionalReal(int field) const;
    Date date(int field) const { return value(field).toDate(); }
    std::optional<Date> optionalDate(int field) const;
    QByteArray data(int field) const { return value(field).toData(); }
    std::optional<QByteArray> optionalData(int field) const;

    // ToOne fields. Reading loads the referenced record through the context
    // when needed; absent reference or unknown row gives null.
    std::shared_ptr<PersistentModel> relatedRecord(int field) const;
    template <typename T>
    std::shared_ptr<T> relatedRecord(int field) const {
        return std::dynamic_pointer_cast<T>(relatedRecord(field));
    }
    void setRelatedRecord(int field, const std::shared_ptr<PersistentModel>& record);

    // ToMany fields: the records whose inverse ToOne field refers to this one,
    // in insertion order, unsaved changes included. Empty before insert.
    std::vector<std::shared_ptr<PersistentModel>> relatedRecords(int field) const;
    template <typename T>
    std::vector<std::shared_ptr<T>> relatedRecords(int field) const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& r : relatedRecords(field))
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(std::move(t));
        return out;
    }

private:
    friend class ModelContext;
    friend struct persistence::ModelAccess;
    void willChange(int field);
    const EntitySchema* m_schema;
    std::shared_ptr<RecordBacking> m_backing;
};

// The restore path of a record type for EntitySchema::makeRecord.
template <typename T>
std::shared_ptr<PersistentModel> makeRestoredRecord() {
    return std::make_shared<T>(PersistentModel::Restoring{});
}

}  // namespace orvu
