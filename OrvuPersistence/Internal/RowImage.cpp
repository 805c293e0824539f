#include "OrvuPersistence/Internal/RowImage.h"

#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/PersistenceError.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvu::persistence {

RowImage RowImage::read(const SqliteStatement& statement, const EntityTable& table, Scratch& scratch) {
    const std::vector<FieldSpec>& fields = table.entity->fields;
    Cell initial;
    initial.integer = 0;
    initial.kind = Kind::Initial;
    scratch.cells.assign(fields.size(), initial);
    scratch.sources.clear();
    size_t byteCount = 0;
    // SQLite's pointers stay valid while other columns are read, so the bytes
    // are gathered first and copied once the block's size is known.
    auto keepBytes = [&](Cell& cell, Kind kind, const void* data, int size) {
        const size_t length = static_cast<size_t>(std::max(size, 0));
        if (byteCount + length > std::numeric_limits<quint32>::max())
            throw PersistenceError(SQLITE_TOOBIG, SQLITE_TOOBIG, 0,
                                   QStringLiteral("a %1 row is too large to read").arg(table.entity->name));
        cell.kind = kind;
        cell.span = {static_cast<quint32>(byteCount), static_cast<quint32>(length)};
        if (length > 0) scratch.sources.push_back({static_cast<const char*>(data), cell.span.offset, cell.span.size});
        byteCount += length;
    };
    // The column's value object, read with the same conversions as the
    // column accessors; the connection is used by this thread alone.
    sqlite3_stmt* row = statement.handle();
    for (size_t c = 0; c < table.columnFields.size(); ++c) {
        const size_t f = static_cast<size_t>(table.columnFields[c]);
        const FieldType type = fields[f].type;
        if (type == FieldType::ToOne) continue;
        Cell& cell = scratch.cells[f];
        sqlite3_value* value = sqlite3_column_value(row, static_cast<int>(c) + 1);
        if (type == FieldType::Text) {
            // One call reads both absence and text, the column type of most fields.
            if (const unsigned char* text = sqlite3_value_text(value))
                keepBytes(cell, Kind::Text, text, sqlite3_value_bytes(value));
            else
                cell.kind = Kind::Null;
            continue;
        }
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            cell.kind = Kind::Null;
            continue;
        }
        switch (type) {
        case FieldType::Bool:
        case FieldType::Integer:
            cell.kind = Kind::Integer;
            cell.integer = sqlite3_value_int64(value);
            break;
        case FieldType::Double:
        case FieldType::Date:
            cell.kind = Kind::Real;
            cell.real = sqlite3_value_double(value);
            break;
        case FieldType::Data: {
            const void* data = sqlite3_value_blob(value);
            keepBytes(cell, Kind::Data, data, data ? sqlite3_value_bytes(value) : 0);
            break;
        }
        case FieldType::Text:
        case FieldType::ToOne:
        case FieldType::ToMany: break;
        }
    }

    RowImage image;
    image.m_fieldCount = static_cast<quint32>(fields.size());
    image.m_held = image.m_fieldCount;
    const size_t byteCells = (byteCount + sizeof(Cell) - 1) / sizeof(Cell);
    image.m_block = std::make_unique_for_overwrite<Cell[]>(fields.size() + byteCells);
    std::memcpy(image.m_block.get(), scratch.cells.data(), fields.size() * sizeof(Cell));
    char* out = reinterpret_cast<char*>(image.m_block.get() + fields.size());
    for (const Scratch::Source& source : scratch.sources) std::memcpy(out + source.offset, source.data, source.size);
    return image;
}

bool RowImage::holds(int field) const {
    return m_held > 0 && field >= 0 && static_cast<quint32>(field) < m_fieldCount &&
           m_block[static_cast<size_t>(field)].kind != Kind::Taken;
}

Value RowImage::take(int field, const FieldSpec& spec) {
    Cell& cell = m_block[static_cast<size_t>(field)];
    Value value;
    switch (cell.kind) {
    case Kind::Taken: return Value();
    case Kind::Initial: value = spec.initialValue(); break;
    case Kind::Null:
        if (!spec.optional) value = spec.initialValue();
        break;
    case Kind::Integer:
        value = spec.type == FieldType::Bool ? Value(cell.integer != 0) : Value(cell.integer);
        break;
    case Kind::Real: value = spec.type == FieldType::Date ? Value(Date(cell.real)) : Value(cell.real); break;
    case Kind::Text: value = Value(QString::fromUtf8(bytes() + cell.span.offset, cell.span.size)); break;
    case Kind::Data:
        // Present but empty bytes stay present.
        value = Value(cell.span.size ? QByteArray(bytes() + cell.span.offset, cell.span.size) : QByteArray(""));
        break;
    }
    cell.kind = Kind::Taken;
    if (--m_held == 0) {
        m_block.reset();
        m_fieldCount = 0;
    }
    return value;
}

}  // namespace orvu::persistence
