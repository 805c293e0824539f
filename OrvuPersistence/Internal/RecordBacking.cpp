#include "OrvuPersistence/Internal/RecordBacking.h"

namespace orvu {

RecordBacking::RecordBacking(const EntitySchema& entity) : schema(&entity) {
    for (size_t i = 0; i < entity.fields.size(); ++i)
        if (entity.fields[i].type == FieldType::ToOne) references.push_back({static_cast<int>(i), nullptr, 0});
}

void RecordBacking::prepareValues() const {
    const std::vector<FieldSpec>& fields = schema->fields;
    if (m_row.holdsAny()) {
        // Placeholders; each is replaced from the row when first used.
        m_values.resize(fields.size());
        return;
    }
    m_values.reserve(fields.size());
    for (const FieldSpec& field : fields) m_values.push_back(field.initialValue());
}

const std::vector<Value>& RecordBacking::values() const {
    if (m_values.empty()) prepareValues();
    for (size_t i = 0; m_row.holdsAny() && i < m_values.size(); ++i)
        if (m_row.holds(static_cast<int>(i))) m_values[i] = m_row.take(static_cast<int>(i), schema->fields[i]);
    return m_values;
}

void RecordBacking::replaceValues(std::vector<Value> values) {
    m_row = persistence::RowImage();
    m_values = std::move(values);
}

void RecordBacking::restoreRow(persistence::RowImage row) {
    m_values.clear();
    m_row = std::move(row);
}

}  // namespace orvu
