#include "OrvuPersistence/Internal/RecordBacking.h"

#include <algorithm>

namespace orvu {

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
    const std::vector<FieldSpec>& fields = schema->fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type == FieldType::ToOne)
            reference(static_cast<int>(i));
        else if (m_row.holds(static_cast<int>(i)))
            m_values[i] = m_row.take(static_cast<int>(i), fields[i]);
    }
    return m_values;
}

RecordBacking::Reference* RecordBacking::reference(int field) const {
    for (Reference& r : references)
        if (r.field == field) return &r;
    const std::vector<FieldSpec>& fields = schema->fields;
    if (field < 0 || static_cast<size_t>(field) >= fields.size() ||
        fields[static_cast<size_t>(field)].type != FieldType::ToOne)
        return nullptr;
    if (references.empty()) {
        // Room for every ToOne field, so adding one never moves the others.
        references.reserve(static_cast<size_t>(std::count_if(
            fields.begin(), fields.end(), [](const FieldSpec& f) { return f.type == FieldType::ToOne; })));
    }
    const qint64 key = m_row.holds(field) ? m_row.takeKey(field) : 0;
    references.push_back({field, nullptr, key});
    return &references.back();
}

void RecordBacking::replaceValues(std::vector<Value> values) {
    m_row = persistence::RowImage();
    m_values = std::move(values);
}

void RecordBacking::restoreRow(persistence::RowImage row) {
    m_values.clear();
    references.clear();
    m_row = std::move(row);
}

}  // namespace orvu
