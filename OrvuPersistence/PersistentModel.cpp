#include "OrvuPersistence/PersistentModel.h"

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {

const Value& nullValue() {
    static const Value value;
    return value;
}

}  // namespace

PersistentModel::PersistentModel(const EntitySchema& schema)
    : m_schema(&schema), m_backing(std::make_shared<RecordBacking>(schema)) {}

PersistentModel::~PersistentModel() = default;

ModelContext* PersistentModel::modelContext() const {
    return m_backing->context ? m_backing->context->self : nullptr;
}

PersistentIdentifier PersistentModel::persistentIdentifier() const {
    return {m_schema->name, m_backing->rowKey};
}

bool PersistentModel::isInserted() const {
    return m_backing->state == RecordState::Inserted;
}

bool PersistentModel::isDeleted() const {
    return m_backing->state == RecordState::Deleted || m_backing->state == RecordState::Removed;
}

bool PersistentModel::hasChanges() const {
    return m_backing->changed;
}

const Value& PersistentModel::value(int fieldIndex) const {
    if (fieldIndex < 0 || static_cast<size_t>(fieldIndex) >= m_schema->fields.size()) return nullValue();
    return m_backing->value(fieldIndex);
}

void PersistentModel::willChange(int field) {
    RecordBacking& b = *m_backing;
    if (!b.context) return;
    if (b.state == RecordState::Saved) {
        const bool first = !b.changed;
        b.noteWrite(field);
        if (first) b.context->pending[m_schema].changed.push_back(shared_from_this());
    }
    if (b.observers) b.context->observation->noteField(b, field);
    b.context->noteChange();
}

void PersistentModel::setValue(int fieldIndex, Value value) {
    if (fieldIndex < 0 || static_cast<size_t>(fieldIndex) >= m_schema->fields.size()) return;
    if (m_schema->fields[static_cast<size_t>(fieldIndex)].isRelationship()) return;
    if (m_backing->slot(fieldIndex) == value) return;
    willChange(fieldIndex);
    m_backing->slot(fieldIndex) = std::move(value);
}

std::optional<QString> PersistentModel::optionalText(int field) const {
    const Value& v = value(field);
    if (v.kind() != Value::Kind::Text) return std::nullopt;
    return v.toText();
}

std::optional<bool> PersistentModel::optionalBoolean(int field) const {
    const Value& v = value(field);
    if (v.isNull()) return std::nullopt;
    return v.toBool();
}

std::optional<qint64> PersistentModel::optionalInteger(int field) const {
    const Value& v = value(field);
    if (v.isNull()) return std::nullopt;
    return v.toInteger();
}

std::optional<double> PersistentModel::optionalReal(int field) const {
    const Value& v = value(field);
    if (v.isNull()) return std::nullopt;
    return v.toDouble();
}

std::optional<Date> PersistentModel::optionalDate(int field) const {
    const Value& v = value(field);
    if (v.isNull()) return std::nullopt;
    return v.toDate();
}

std::optional<QByteArray> PersistentModel::optionalData(int field) const {
    const Value& v = value(field);
    if (v.kind() != Value::Kind::Data) return std::nullopt;
    return v.toData();
}

std::shared_ptr<PersistentModel> PersistentModel::relatedRecord(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= m_schema->fields.size()) return nullptr;
    const FieldSpec& spec = m_schema->fields[static_cast<size_t>(field)];
    if (spec.type != FieldType::ToOne) return nullptr;
    RecordBacking& b = *m_backing;
    RecordBacking::Reference* reference = b.reference(field);
    if (!reference) return nullptr;
    auto& target = reference->target;
    if (target) return target->m_backing->state == RecordState::Removed ? nullptr : target;
    const qint64 key = reference->key;
    if (key == 0 || !b.context) return nullptr;
    try {
        target = b.context->relatedModel(spec.relatedEntity, key, b.generation);
    } catch (...) {
        return nullptr;
    }
    return target;
}

void PersistentModel::setRelatedRecord(int field, const std::shared_ptr<PersistentModel>& record) {
    if (field < 0 || static_cast<size_t>(field) >= m_schema->fields.size()) return;
    if (m_schema->fields[static_cast<size_t>(field)].type != FieldType::ToOne) return;
    RecordBacking& b = *m_backing;
    if (const RecordBacking::Reference* current = b.reference(field);
        !current || (current->target == record && (record || current->key == 0)))
        return;
    willChange(field);
    RecordBacking::Reference* reference = b.reference(field);
    reference->target = record;
    reference->key = record ? record->m_backing->rowKey : 0;
    // A detached record reached through a relationship joins this record's context.
    if (record && b.context && !record->m_backing->context) {
        try {
            b.context->self->insert(record);
        } catch (...) {
        }
    }
}

std::vector<std::shared_ptr<PersistentModel>> PersistentModel::relatedRecords(int field) const {
    if (field < 0 || static_cast<size_t>(field) >= m_schema->fields.size()) return {};
    const FieldSpec& spec = m_schema->fields[static_cast<size_t>(field)];
    const RecordBacking& b = *m_backing;
    if (spec.type != FieldType::ToMany || !b.context) return {};
    const EntitySchema* child = b.context->containerState->schema.entity(spec.relatedEntity);
    if (!child) return {};
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(spec.inverseField).isRecord(shared_from_this());
        return b.context->self->fetch(*child, descriptor);
    } catch (...) {
        return {};
    }
}

}  // namespace orvu
