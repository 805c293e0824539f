#pragma once

#include <vector>

#include "OrvuPersistence/VersionedSchema.h"

namespace orvu {

// The store's versions V1 to V8 in order and the seven lightweight stages
// between them (V1->V2, ..., V7->V8); no stage runs code of its own. The one
// step a lightweight stage cannot take, keeping one FocusSession row per name
// before its UNIQUE index exists, OrvuModelContainerFactory takes on opening.
struct OrvuMigrationPlan {
    static std::vector<VersionedSchema> schemas();
    static std::vector<MigrationStage> stages();
    static MigrationPlan plan() { return {schemas(), stages()}; }
};

}  // namespace orvu
