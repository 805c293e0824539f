#include <benchmark/benchmark.h>

#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"
#include "OrvuFoundation/Text/RegularExpression.h"

// Run: build/release/bench/PopoverBench --benchmark_filter=Linkify
//      --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//      --benchmark_report_aggregates_only=true
// BM_Linkify turns plain text into link runs; BM_LinkifyBaseline is one plain
// pass of the same address pattern over the same text. Linkify should grow
// linearly with the text and stay within twice the baseline.

namespace orvu {
namespace {

// Meeting-note prose with an address about every 120 characters.
QString description(qsizetype size) {
    QString text;
    text.reserve(size + 200);
    for (int i = 0; text.size() < size; ++i) {
        text += QStringLiteral("Notes for item %1: see the agenda, then ").arg(i);
        switch (i % 3) {
            case 0: text += QStringLiteral("https://docs.example.com/d/%1/edit?usp=sharing. ").arg(i); break;
            case 1: text += QStringLiteral("www.example.org/page-%1, ").arg(i); break;
            default: text += QStringLiteral("write to team%1@example.com!\n").arg(i); break;
        }
    }
    text.truncate(size);
    return text;
}

void BM_Linkify(benchmark::State& state, qsizetype size) {
    const QString text = description(size);
    for (auto _ : state) {
        auto runs = linkifiedText(text);
        benchmark::DoNotOptimize(runs);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size * 2);
}
BENCHMARK_CAPTURE(BM_Linkify, 10KB, 10 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Linkify, 100KB, 100 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Linkify, 256KB, 256 * 1024)->Unit(benchmark::kMicrosecond);

void BM_LinkifyBaseline(benchmark::State& state, qsizetype size) {
    const QString text = description(size);
    const RegularExpression& pattern = DescriptionLinkifier::addressPattern();
    for (auto _ : state) {
        auto matches = pattern.allMatches(text);
        benchmark::DoNotOptimize(matches);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size * 2);
}
BENCHMARK_CAPTURE(BM_LinkifyBaseline, 10KB, 10 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LinkifyBaseline, 100KB, 100 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LinkifyBaseline, 256KB, 256 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
