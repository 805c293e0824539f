// Speed of the foundation's hot paths: decoding a full Google Calendar events
// page, parsing objects with very many members, and persisting preference
// writes one by one.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <cstdio>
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

// One object of N members, as an unusual or hostile answer may hold: parse time
// must grow linearly with N. Names and values have the same width at every N,
// so the text grows exactly with N; every tenth name repeats an earlier one,
// so the last-member-wins rule is exercised too. The document is dropped
// outside the timed part.
QByteArray wideObjectText(int memberCount) {
    std::string text = "{";
    char member[32];
    for (int i = 0; i < memberCount; ++i) {
        const int name = i % 10 == 9 ? i / 2 : i;
        std::snprintf(member, sizeof member, "%s\"member%07d\":%d", i > 0 ? "," : "", name, 1000000 + i);
        text += member;
    }
    text += '}';
    return QByteArray::fromStdString(text);
}

void BM_ParseWideObject(benchmark::State& state) {
    const QByteArray text = wideObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        json::Value decoded = json::parse(text);
        benchmark::DoNotOptimize(decoded);
        state.PauseTiming();
        decoded = json::Value();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ParseWideObject)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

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
