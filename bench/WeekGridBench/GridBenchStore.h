#pragma once

// The week grid benchmarks' store: the shared repository store in
// "grid.store".

#include "bench/Support/RepositoryBenchStore.h"

namespace orvu::bench {

class GridBenchStore : public RepositoryBenchStore {
public:
    GridBenchStore() : RepositoryBenchStore(QStringLiteral("grid.store")) {}
};

}  // namespace orvu::bench
