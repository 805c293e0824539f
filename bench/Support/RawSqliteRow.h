#pragma once

// The plain-SQLite baselines of the store benchmarks: one record's stored
// fields bound to a prepared INSERT, the way the store lays them out.

#include <SQLiteCpp/SQLiteCpp.h>

#include <QtCore/QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu::bench {

// A plain connection to the store file at `path`, with the store's own
// connection settings, for the baselines that write it directly.
inline std::unique_ptr<SQLite::Database> openLikeTheStore(const std::string& path) {
    auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE);
    db->exec(
        "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL; "
        "PRAGMA cache_size=-32768;");
    return db;
}

// Every row the statement gives, its first N columns read as text: the
// plain reading a store read is measured against.
template <size_t N>
std::vector<std::array<QString, N>> readTextRows(SQLite::Statement& query) {
    std::vector<std::array<QString, N>> rows;
    while (query.executeStep()) {
        std::array<QString, N> row;
        for (size_t c = 0; c < N; ++c) row[c] = QString::fromUtf8(query.getColumn(int(c)).getText());
        rows.push_back(std::move(row));
    }
    return rows;
}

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
inline void bindStoredFields(SQLite::Statement& insert, const PersistentModel& record,
                             const EntitySchema& schema) {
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
