#pragma once

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Value.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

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

    // True while some field is still held here, not yet taken.
    bool holdsAny() const { return m_held > 0; }
    bool holds(int field) const;
    // The field's value; the image lets go of it. Taking the last held field
    // frees the copied row. Only for a held field that is not ToOne.
    Value take(int field, const FieldSpec& spec);
    // The row key held for a ToOne field (0 for none); the image lets go of
    // it. Only for a held field.
    qint64 takeKey(int field);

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
