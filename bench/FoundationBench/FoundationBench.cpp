// Speed of the foundation's hot paths: decoding a full Google Calendar events
// page, and persisting preference writes one by one.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <string>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "bench/Support/GoogleEventsPage.h"

namespace orvu {
namespace {

constexpr int kEventsPerPage = 2500;
constexpr int kWritesPerRun = 1000;

using bench::makeEventsPage;

void BM_JsonDecodeEventsPage(benchmark::State& state) {
    static const QByteArray page = makeEventsPage(kEventsPerPage);
    for (auto _ : state) {
        json::Value decoded = json::parse(page);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * page.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEventsPerPage);
    state.counters["pageBytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_JsonDecodeEventsPage)->Unit(benchmark::kMillisecond);

// 1,000 writes to one suite on disk, each replacing the file (temp file,
// fsync, rename, folder fsync) before the next one starts.
void BM_UserDefaultsWrite(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("bench.json")));
    // A realistic suite: a few dozen keys of mixed types besides the written one.
    for (int i = 0; i < 40; ++i)
        defaults->set(QStringLiteral("orvu.setting.%1.v1").arg(i),
                      i % 2 ? QVariant(qint64(i)) : QVariant(QStringLiteral("value %1").arg(i)));
    qint64 counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWritesPerRun; ++i)
            defaults->set(QStringLiteral("orvu.pomodoro.session"), ++counter);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWritesPerRun);
}
BENCHMARK(BM_UserDefaultsWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu

BENCHMARK_MAIN();
