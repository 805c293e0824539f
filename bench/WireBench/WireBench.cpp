// Decoding speed of Google events pages: a whole page of events decoded into
// GoogleEvent records, against a plain nlohmann parse of the same text.

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"
#include "bench/Support/GoogleEventsPage.h"

namespace {

using orvu::bench::makeEventsPage;

const QByteArray& pageText(int eventCount) {
    static std::map<int, QByteArray> pages;
    auto found = pages.find(eventCount);
    if (found == pages.end()) found = pages.emplace(eventCount, makeEventsPage(eventCount)).first;
    return found->second;
}

void BM_DecodeEventsPage(benchmark::State& state) {
    const QByteArray& text = pageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orvu::GoogleEventsResponse page = orvu::decodeEventsPage(text);
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["events"] = static_cast<double>(state.range(0));
}

void BM_ParseOnly(benchmark::State& state) {
    const QByteArray& text = pageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text.cbegin(), text.cend());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

BENCHMARK(BM_DecodeEventsPage)->Arg(2500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOnly)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
