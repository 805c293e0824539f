#pragma once

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Value.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace orvu::persistence {

class SqliteStatement;
struct EntityTable;

// The stored fields of one fetched row, copied out of the statement in one
// block and turned into Values one field at a time, when the record first
// uses that field. A restored record holds one instead of a Value per field,
// so fetching rows costs little more than copying their bytes.
//
// Each field decodes to exactly what reading its column would give: numbers,
// flags and instants as the column reads in the field's type, text from its
// UTF-8, bytes as stored; a NULL reads as absent in an optional field and as
// the field's initial value in a required one. A ToOne column is kept as the
// row key it holds; a field without a column (ToMany) is not held.
//
// Move-only. Used on the thread of the record's context.
class RowImage {
public:
    // Working space of one fetch, reused from row to row.
    class Scratch;

    RowImage() = default;
    RowImage(RowImage&& other) noexcept { *this = std::move(other); }
    RowImage& operator=(RowImage&& other) noexcept {
        m_block = std::move(other.m_block);
        m_fieldCount = std::exchange(other.m_fieldCount, 0);
        m_held = std::exchange(other.m_held, 0);
        return *this;
    }

    // Copies the current row of `statement`, whose column c + 1 holds field
    // `table.columnFields[c]` (column 0 is the row key).
    static RowImage read(const SqliteStatement& statement, const EntityTable& table, Scratch& scratch);

    // Rows in one value: the SQL function "orvu_row" packs a row's columns
    // into the block a RowImage keeps, so a reader takes a row with one
    // column read and one copy instead of several calls per column. Its first
    // argument is the record type's layout (one letter per field), then come
    // the columns in field order. Every connection of the runtime has it.
    static void registerPackFunction(sqlite3* db);
    // The select expression that packs the columns of `entity` (quoted, in
    // field order), or empty when they are more than one SQL function call
    // takes; such a table is read column by column with read().
    static std::string packExpression(const EntitySchema& entity, const QStringList& quotedColumns);
    // Copies the packed row in `column` of the current row of `statement`.
    // Throws PersistenceError when the value is not a packed row of `table`.
    static RowImage readPacked(const SqliteStatement& statement, int column, const EntityTable& table);
    // The value of a field of type `spec` in `column` of the current row of
    // `statement`, decoded as take() decodes the same column from an image.
    // Not for ToOne or ToMany fields.
    static Value columnValue(const SqliteStatement& statement, int column, const FieldSpec& spec);

    // True while some field is still held here, not yet taken.
    bool holdsAny() const { return m_held > 0; }
    bool holds(int field) const;
    // The field's value; the image lets go of it. Taking the last held field
    // frees the copied row. Only for a held field that is not ToOne.
    Value take(int field, const FieldSpec& spec);
    // The row key held for a ToOne field (0 for none); the image lets go of
    // it. Only for a held field.
    qint64 takeKey(int field);
    // Lets go of a field without reading it; nothing when it is not held.
    void drop(int field) {
        if (holds(field)) release(field);
    }

private:
    enum class Kind : quint8 { Taken = 0, Null, Integer, Real, Text, Data };

    // The block: one 8-byte word per field (a number, or the offset and size
    // of its bytes), one kind byte per field padded to whole words, then the
    // bytes of the text and data fields.
    Kind* kinds() const { return reinterpret_cast<Kind*>(m_block.get() + m_fieldCount); }
    const char* bytes() const {
        return reinterpret_cast<const char*>(m_block.get() + m_fieldCount + kindWords(m_fieldCount));
    }
    static size_t kindWords(size_t fieldCount) { return (fieldCount + 7) / 8; }
    void release(int field);
    static void packRow(sqlite3_context* context, int argumentCount, sqlite3_value** arguments);

    std::unique_ptr<quint64[]> m_block;
    quint32 m_fieldCount = 0;
    quint32 m_held = 0;  // fields not taken yet

public:
    class Scratch {
    private:
        friend class RowImage;
        struct Source {
            const char* data;
            quint32 size;
            int field;
            Kind kind;
        };
        std::vector<Source> sources;
    };
};

}  // namespace orvu::persistence
