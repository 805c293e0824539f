// The driver of a seeded suite: `variable` set to a seed runs that seed
// alone; otherwise a fixed sample of `sampled` seeds spread over the full
// `count` runs, or all `count` with ORVU_SOAK=1 (./scripts/soak, whose
// ORVU_SOAK_SHARD_SECONDS ends a shard early). Each seed is noted for the
// soak tally, and the first failing one stops the run and is named.
// Returns how many seeds ran.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <ctime>
#include <exception>
#include <functional>

#include "Support/SoakLog.h"

namespace orvu::test {

inline int runSeededSuite(const char* variable, int count, int sampled,
                          const std::function<void(unsigned)>& run) {
    if (const QByteArray only = qgetenv(variable); !only.isEmpty()) {
        run(only.toUInt());
        return 1;
    }
    const int runs = qgetenv("ORVU_SOAK") == "1" ? count : sampled;
    const QByteArray share = qgetenv("ORVU_SOAK_SHARD_SECONDS");
    const std::time_t started = std::time(nullptr);
    int ran = 0;
    for (int i = 0; i < runs; ++i, ++ran) {
        if (i > 0 && !share.isEmpty() && std::time(nullptr) - started >= share.toLongLong()) break;
        const unsigned seed = static_cast<unsigned>(i * (count / runs));
        noteSoakSeed(variable, seed, "started");
        // A wait that gives up throws (SyncDriver, run()): the seed is named all the same.
        try {
            run(seed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << " threw: " << error.what();
        }
        const bool failed = ::testing::Test::HasFailure();
        noteSoakSeed(variable, seed, failed ? "failed" : "passed");
        if (failed) {
            ADD_FAILURE() << "failing seed: " << seed << " (rerun it alone with " << variable << "=" << seed
                          << ")";
            return ran + 1;
        }
    }
    return ran;
}

}  // namespace orvu::test
