#include "OrvuPersistence/EntitySchema.h"

namespace orvu {

int EntitySchema::fieldIndex(const QString& fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return static_cast<int>(i);
    return -1;
}

const FieldSpec* EntitySchema::field(const QString& fieldName) const {
    const int index = fieldIndex(fieldName);
    return index < 0 ? nullptr : &fields[static_cast<size_t>(index)];
}

}  // namespace orvu
