#pragma once

#include <vector>

#include "OrvuPersistence/VersionedSchema.h"

namespace orvu {

// The store's versions V1 to V6 in order and the five lightweight stages
// between them (V1->V2, ..., V5->V6); no stage runs code of its own.
struct OrvuMigrationPlan {
    static std::vector<VersionedSchema> schemas();
    static std::vector<MigrationStage> stages();
    static MigrationPlan plan() { return {schemas(), stages()}; }
};

}  // namespace orvu
