#pragma once

#include "OrvuPersistence/VersionedSchema.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace orvu {

// What a store file says about itself, read without changing it: the schema
// version that last wrote it (absent for an empty or foreign database) and the
// columns of each record type's table.
struct StoreMetadata {
    std::optional<SchemaVersion> versionIdentifier;
    // The version record as stored, also when it is no readable version
    // (absent when the store has none).
    std::optional<QString> versionRecord;
    QHash<QString, QStringList> entityColumns;  // table name -> column names
    QStringList indexNames;
    QHash<QString, QString> indexTables;  // index name -> its table's name
};

// Result of a read-only compatibility test of a store file against a schema.
struct CompatibilityProbe {
    bool readable = false;    // the metadata could be read
    bool compatible = false;  // readable and the schema opens it without migration
    std::optional<SchemaVersion> storeVersion;
    std::optional<QString> storeVersionRecord;  // the record as stored, even unreadable
    QString errorMessage;  // why it was not readable
};

}  // namespace orvu
