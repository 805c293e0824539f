/*
 * Lists the store's schema versions and the steps between neighbouring ones, for the persistence
 * layer to migrate by.
 */
#include "OrvuCore/Store/OrvuMigrationPlan.h"

#include "OrvuCore/Store/OrvuSchemaVersions.h"

namespace orvu {

std::vector<VersionedSchema> OrvuMigrationPlan::schemas() {
    // Oldest first. A new version needs an entry here and a stage from its predecessor below.
    return {OrvuSchemaV1::schema(), OrvuSchemaV2::schema(), OrvuSchemaV3::schema(), OrvuSchemaV4::schema(),
            OrvuSchemaV5::schema(), OrvuSchemaV6::schema(), OrvuSchemaV7::schema(), OrvuSchemaV8::schema()};
}

std::vector<MigrationStage> OrvuMigrationPlan::stages() {
    // Eight versions need seven stages, and each starts at the version where the one before it
    // ends. From V3 the chain to V8 has five steps. All are lightweight, with no conversion code
    // given here.
    return {
        MigrationStage::lightweight(OrvuSchemaV1::versionIdentifier(), OrvuSchemaV2::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV2::versionIdentifier(), OrvuSchemaV3::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV3::versionIdentifier(), OrvuSchemaV4::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV4::versionIdentifier(), OrvuSchemaV5::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV5::versionIdentifier(), OrvuSchemaV6::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV6::versionIdentifier(), OrvuSchemaV7::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV7::versionIdentifier(), OrvuSchemaV8::versionIdentifier()),
    };
}

}  // namespace orvu
