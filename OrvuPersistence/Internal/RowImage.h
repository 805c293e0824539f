#pragma once

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Value.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <memory>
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
// the field's initial value in a required one. ToOne columns are not kept
// here (their row keys are read with the row); such fields, and fields
// without a column, take their initial value.
//
// Move-only. Used on the thread of the record's context.
class RowImage {
public:
    // Working space of one fetch, reused from row to row.
    class Scratch;

    RowImage() = default;
    RowImage(RowImage&&) noexcept = default;
    RowImage& operator=(RowImage&&) noexcept = default;

    // Copies the current row of `statement`, whose column c + 1 holds field
    // `table.columnFields[c]` (column 0 is the row key).
    static RowImage read(const SqliteStatement& statement, const EntityTable& table, Scratch& scratch);

    // True while some field is still held here, not yet taken.
    bool holdsAny() const { return m_held > 0; }
    bool holds(int field) const;
    // The field's value; the image lets go of it. Taking the last held field
    // frees the copied row. Only for a field that holds() says is held.
    Value take(int field, const FieldSpec& spec);

private:
    enum class Kind : quint8 { Taken, Initial, Null, Integer, Real, Text, Data };
    struct Span {
        quint32 offset;  // into the bytes after the cells
        quint32 size;
    };
    // One per field of the record type, then the bytes of the text and data
    // fields; trivially constructible, so the block needs no initialisation.
    struct Cell {
        union {
            qint64 integer;
            double real;
            Span span;
        };
        Kind kind;
    };

    const char* bytes() const { return reinterpret_cast<const char*>(m_block.get() + m_fieldCount); }

    std::unique_ptr<Cell[]> m_block;
    quint32 m_fieldCount = 0;
    quint32 m_held = 0;

public:
    class Scratch {
    private:
        friend class RowImage;
        struct Source {
            const char* data;
            quint32 offset;
            quint32 size;
        };
        std::vector<Cell> cells;
        std::vector<Source> sources;
    };
};

}  // namespace orvu::persistence
