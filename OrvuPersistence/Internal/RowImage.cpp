#include "OrvuPersistence/Internal/RowImage.h"

#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/PersistenceError.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace orvu::persistence {

RowImage RowImage::read(const SqliteStatement& statement, const EntityTable& table, Scratch& scratch) {
    const size_t fieldCount = table.entity->fields.size();
    // Every column of the row is already decoded by the statement, so the
    // reads go by kind. Text and bytes first: SQLite's pointers stay valid
    // while other columns are read, so they are copied once the block's size
    // is known.
    sqlite3_stmt* row = statement.handle();
    scratch.sources.clear();
    size_t byteCount = 0;
    auto keepBytes = [&](int field, Kind kind, const void* data, int size) {
        const quint32 length = static_cast<quint32>(std::max(size, 0));
        byteCount += length;
        scratch.sources.push_back({static_cast<const char*>(data), length, field, kind});
    };
    for (const EntityTable::ReadColumn& read : table.textColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        if (const unsigned char* text = sqlite3_value_text(value))
            keepBytes(read.field, Kind::Text, text, sqlite3_value_bytes(value));
        else
            scratch.sources.push_back({nullptr, 0, read.field, Kind::Null});
    }
    for (const EntityTable::ReadColumn& read : table.dataColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            scratch.sources.push_back({nullptr, 0, read.field, Kind::Null});
        } else {
            const void* data = sqlite3_value_blob(value);
            keepBytes(read.field, Kind::Data, data, data ? sqlite3_value_bytes(value) : 0);
        }
    }
    if (byteCount > std::numeric_limits<quint32>::max())
        throw PersistenceError(SQLITE_TOOBIG, SQLITE_TOOBIG, 0,
                               QStringLiteral("a %1 row is too large to read").arg(table.entity->name));

    RowImage image;
    image.m_fieldCount = static_cast<quint32>(fieldCount);
    image.m_held = static_cast<quint32>(table.columnFields.size());
    image.m_block = std::make_unique_for_overwrite<quint64[]>(fieldCount + kindWords(fieldCount) + (byteCount + 7) / 8);
    quint64* words = image.m_block.get();
    Kind* kinds = image.kinds();
    // Fields without a column (ToMany) hold nothing.
    std::memset(kinds, static_cast<int>(Kind::Taken), fieldCount);
    char* out = const_cast<char*>(image.bytes());
    quint64 offset = 0;
    for (const Scratch::Source& source : scratch.sources) {
        kinds[source.field] = source.kind;
        if (source.kind == Kind::Null) continue;
        words[source.field] = offset << 32 | source.size;
        if (source.size > 0) std::memcpy(out + offset, source.data, source.size);
        offset += source.size;
    }
    // A number reads as zero when NULL, so only a zero needs the type test.
    for (const EntityTable::ReadColumn& read : table.integerColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        const qint64 integer = sqlite3_value_int64(value);
        words[read.field] = static_cast<quint64>(integer);
        kinds[read.field] = integer == 0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Integer;
    }
    for (const EntityTable::ReadColumn& read : table.realColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        const double real = sqlite3_value_double(value);
        words[read.field] = std::bit_cast<quint64>(real);
        kinds[read.field] = real == 0.0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Real;
    }
    return image;
}

qint64 RowImage::takeKey(int field) {
    const qint64 key = kinds()[field] == Kind::Integer ? static_cast<qint64>(m_block[static_cast<size_t>(field)]) : 0;
    release(field);
    return key;
}

void RowImage::release(int field) {
    kinds()[field] = Kind::Taken;
    if (--m_held == 0) {
        m_block.reset();
        m_fieldCount = 0;
    }
}

bool RowImage::holds(int field) const {
    return m_held > 0 && field >= 0 && static_cast<quint32>(field) < m_fieldCount && kinds()[field] != Kind::Taken;
}

Value RowImage::take(int field, const FieldSpec& spec) {
    const quint64 word = m_block[static_cast<size_t>(field)];
    const char* data = bytes() + (word >> 32);
    const qsizetype size = static_cast<qsizetype>(word & 0xffffffffu);
    Value value;
    switch (kinds()[field]) {
    case Kind::Taken: return Value();
    case Kind::Null:
        if (!spec.optional) value = spec.initialValue();
        break;
    case Kind::Integer: {
        const qint64 integer = static_cast<qint64>(word);
        value = spec.type == FieldType::Bool ? Value(integer != 0) : Value(integer);
        break;
    }
    case Kind::Real: {
        const double real = std::bit_cast<double>(word);
        value = spec.type == FieldType::Date ? Value(Date(real)) : Value(real);
        break;
    }
    case Kind::Text: value = Value(QString::fromUtf8(data, size)); break;
    // Present but empty bytes stay present.
    case Kind::Data: value = Value(size ? QByteArray(data, size) : QByteArray("")); break;
    }
    release(field);
    return value;
}

}  // namespace orvu::persistence
