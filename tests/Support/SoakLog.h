// The lines seeded suites write for ./scripts/soak's tally: ORVU_SOAK_LOG
// names a file that gets a line for each seed as it starts and as it ends
// ("ORVU_SYNC_SEED=17 passed") and one as a shard ends ("ORVU_SYNC_SEED
// shard=3 ran=12"). Nothing is written without the variable.
#pragma once

#include <QtCore/QByteArray>
#include <cstdio>

namespace orvu::test {

inline void noteSoakSeed(const char* variable, unsigned seed, const char* what) {
    const QByteArray path = qgetenv("ORVU_SOAK_LOG");
    if (path.isEmpty()) return;
    // One short append per line: the shards run in processes side by side.
    if (std::FILE* log = std::fopen(path.constData(), "a")) {
        std::fprintf(log, "%s=%u %s\n", variable, seed, what);
        std::fclose(log);
    }
}

inline void noteSoakShard(const char* variable, int shard, int ran) {
    const QByteArray path = qgetenv("ORVU_SOAK_LOG");
    if (path.isEmpty()) return;
    if (std::FILE* log = std::fopen(path.constData(), "a")) {
        std::fprintf(log, "%s shard=%d ran=%d\n", variable, shard, ran);
        std::fclose(log);
    }
}

}  // namespace orvu::test
