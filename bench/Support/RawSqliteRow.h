#pragma once

// The plain-SQLite baselines of the store benchmarks: one record's stored
// fields bound to a prepared INSERT, the way the store lays them out.

#include <SQLiteCpp/SQLiteCpp.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <string>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu::bench {

// INSERT INTO "<type>"(<every stored column>) VALUES(?, ...).
inline std::string rawInsertStatement(const EntitySchema& schema) {
    QStringList columns, placeholders;
    for (const FieldSpec& field : schema.fields) {
        if (field.isRelationship()) continue;
        columns << '"' + field.name + '"';
        placeholders << QStringLiteral("?");
    }
    return QString("INSERT INTO \"" + schema.name + "\"(" + columns.join(',') + ") VALUES(" +
                   placeholders.join(',') + ")")
        .toStdString();
}

// Binds the record's stored fields, in schema order, to rawInsertStatement's placeholders.
inline void bindStoredFields(SQLite::Statement& insert, const PersistentModel& record, const EntitySchema& schema) {
    int column = 1;
    for (size_t i = 0; i < schema.fields.size(); ++i) {
        if (schema.fields[i].isRelationship()) continue;
        const Value& value = record.value(int(i));
        switch (value.kind()) {
            case Value::Kind::Null:
                insert.bind(column, nullptr);
                break;
            case Value::Kind::Bool:
                insert.bind(column, value.toBool() ? 1 : 0);
                break;
            case Value::Kind::Integer:
                insert.bind(column, static_cast<int64_t>(value.toInteger()));
                break;
            case Value::Kind::Double:
            case Value::Kind::Date:
                insert.bind(column, value.toDouble());
                break;
            case Value::Kind::Text:
                insert.bind(column, value.toText().toStdString());
                break;
            case Value::Kind::Data: {
                const QByteArray data = value.toData();
                insert.bind(column, data.constData(), int(data.size()));
                break;
            }
        }
        ++column;
    }
}

}  // namespace orvu::bench
