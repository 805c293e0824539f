#pragma once

#include "OrvuPersistence/EntitySchema.h"

#include <QtCore/QString>

#include <compare>
#include <optional>
#include <vector>

namespace orvu {

struct StoreMetadata;

// A three-part schema version ("5.0.0").
struct SchemaVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    QString toString() const;                                    // "1.0.0"
    static std::optional<SchemaVersion> fromString(const QString& text);  // nullopt unless "N.N.N"
    auto operator<=>(const SchemaVersion&) const = default;
};

// An ordered list of record types under a version identifier: one complete
// schema of the store. The entity pointers refer to the records' process-wide
// `entitySchema()` instances.
struct VersionedSchema {
    SchemaVersion versionIdentifier;
    std::vector<const EntitySchema*> models;

    const EntitySchema* entity(const QString& name) const;  // nullptr when not part of it
    bool contains(const EntitySchema& entity) const;
    // True when a store with this metadata opens with this schema without a
    // migration: same version, and every record type's table and every stored
    // field's column exist.
    bool isCompatible(const StoreMetadata& metadata) const;
};

// One migration step. Only lightweight stages exist: they keep every row of the
// record types both versions hold and add the tables, columns and indexes the
// target version brings (new columns take their field's default).
struct MigrationStage {
    enum class Kind { Lightweight };
    SchemaVersion fromVersion;
    SchemaVersion toVersion;
    Kind kind = Kind::Lightweight;

    static MigrationStage lightweight(SchemaVersion from, SchemaVersion to) { return {from, to, Kind::Lightweight}; }
    bool operator==(const MigrationStage&) const = default;
};

// The versions of the store in order and the stages between them.
struct MigrationPlan {
    std::vector<VersionedSchema> schemas;
    std::vector<MigrationStage> stages;
};

}  // namespace orvu
