#pragma once

#include <vector>

#include "OrvuPersistence/VersionedSchema.h"

namespace orvu {

// The store's versions V1 to V7 in order and the six lightweight stages
// between them (V1->V2, ..., V6->V7); no stage runs code of its own.
struct OrvuMigrationPlan {
    static std::vector<VersionedSchema> schemas();
    static std::vector<MigrationStage> stages();
    static MigrationPlan plan() { return {schemas(), stages()}; }
};

}  // namespace orvu
