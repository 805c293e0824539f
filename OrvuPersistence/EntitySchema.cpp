/*
 * Works out the starting value of a field and finds fields by name with a linear, case-sensitive
 * scan.
 */
#include "OrvuPersistence/EntitySchema.h"

namespace orvu {

Value FieldSpec::initialValue() const {
    // A null default counts as unset, so the optional flag and then the type decide.
    if (!defaultValue.isNull()) return defaultValue;
    if (optional) return Value();
    switch (type) {
    case FieldType::Bool: return Value(false);
    case FieldType::Integer: return Value(qint64(0));
    case FieldType::Double: return Value(0.0);
    case FieldType::Text: return Value(QString());
    case FieldType::Data: return Value(QByteArray());
    case FieldType::Date: return Value(Date());
    case FieldType::ToOne:
    case FieldType::ToMany: break;
    }
    return Value();
}

int EntitySchema::fieldIndex(const QString& fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into fields and holds only while that vector is unchanged.
const FieldSpec* EntitySchema::field(const QString& fieldName) const {
    const int index = fieldIndex(fieldName);
    return index < 0 ? nullptr : &fields[static_cast<size_t>(index)];
}

}  // namespace orvu
