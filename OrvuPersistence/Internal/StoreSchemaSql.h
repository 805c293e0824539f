#pragma once

#include "OrvuPersistence/StoreMetadata.h"
#include "OrvuPersistence/VersionedSchema.h"

#include <QtCore/QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace orvu::persistence {

class SqliteDatabase;

inline constexpr const char* kRowKeyColumn = "_pk";
inline constexpr const char* kMetadataTable = "orvu_store_metadata";
// The metadata key of the last row key given to a new row of any record type.
inline constexpr const char* kLastRowKey = "lastRowKey";

// The SQL of one record type, prepared once per container.
struct EntityTable {
    const EntitySchema* entity = nullptr;
    QString quotedName;
    std::vector<int> columnFields;  // field index of each column after the row key, in order
    // The columns of the same fields by how a row reader takes them: text,
    // whole numbers (flags, integers, references), reals (doubles, instants), bytes.
    struct ReadColumn {
        int column;  // in a row of `selectColumns`
        int field;
    };
    std::vector<ReadColumn> textColumns, integerColumns, realColumns, dataColumns;
    // "_pk", then the columns: packed into one value by the row-packing SQL
    // function when `packedRows`, otherwise one by one.
    std::string selectColumns;
    bool packedRows = false;
    // The quoted column of each field, indexed like the schema's fields
    // (empty for a field without a column).
    std::vector<std::string> quotedColumns;
    // Inserts name the row key: a new row takes the next key of the
    // store's key counter, never the key of a deleted row.
    std::string insertSql;          // a plain insert: the row key, then the columns
    std::string maxKeySql;          // the largest row key in the table
    // The insert that lands on the row already holding a unique value. SQLite
    // writes a statement journal (a temporary file) for every upsert row, so
    // it only runs after the plain insert met such a row.
    std::string upsertSql;
    std::string deleteSql;
    bool upserts = false;  // the record type has unique fields
    struct UniqueLookup {
        int field;        // a unique field
        std::string sql;  // the row key of the row holding a value of it
    };
    std::vector<UniqueLookup> uniqueLookups;
    struct CascadeChild {
        int field;                        // the ToMany field
        const EntitySchema* childEntity;  // its records
        QString inverseField;             // their ToOne field
    };
    std::vector<CascadeChild> cascades;
    bool hasToOne = false;
    // Where a save takes the record type: `schemaRank` is its place in the
    // schema's list of models (deletions and the bookkeeping after a commit
    // go in that order); `insertRank` puts the types without ToOne fields
    // first, each group in schema order, so references to new records resolve.
    int schemaRank = 0;
    int insertRank = 0;
};

// Checks names (identifiers only), relationships (targets and inverses exist
// in the schema) and restore factories; throws PersistenceError(InvalidSchema).
void validateSchema(const VersionedSchema& schema);
std::unordered_map<const EntitySchema*, EntityTable> buildEntityTables(const VersionedSchema& schema);

StoreMetadata readMetadata(SqliteDatabase& db);
bool hasUserTables(const StoreMetadata& metadata);
// True when every table, column and index of the schema exists.
bool schemaSatisfied(const VersionedSchema& schema, const StoreMetadata& metadata);
// Adds the missing tables, columns and indexes of `schema`; keeps every row.
void ensureSchema(SqliteDatabase& db, const VersionedSchema& schema, const StoreMetadata& metadata);
// The name of the index the record type declares over exactly `fields`, in
// that order; empty when it declares none.
QString declaredIndexName(const EntitySchema& entity, const std::vector<QString>& fields);
void writeVersion(SqliteDatabase& db, const SchemaVersion& version);

}  // namespace orvu::persistence
