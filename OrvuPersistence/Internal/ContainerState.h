#pragma once

#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "OrvuPersistence/VersionedSchema.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvu {

// What an open container knows: its configuration and schema, how to reach
// its database, and the SQL of each record type. Immutable after open(), so
// contexts on any thread may read it.
struct ContainerState {
    StoreConfiguration configuration;
    VersionedSchema schema;
    std::optional<SchemaVersion> openedFrom;
    std::vector<MigrationStage> appliedStages;
    QString connectionTarget;  // file path, or the in-memory URI
    bool connectionIsUri = false;
    // Held for the container's life; keeps an in-memory store alive.
    std::unique_ptr<persistence::SqliteDatabase> anchor;
    std::unordered_map<const EntitySchema*, persistence::EntityTable> tables;

    // A new connection with the runtime's settings (foreign keys on,
    // synchronous NORMAL, the busy timeout).
    std::unique_ptr<persistence::SqliteDatabase> connect(persistence::SqliteDatabase::Mode mode) const;
};

}  // namespace orvu
