// Decoding speed of Google events pages: a whole page of events decoded into
// GoogleEvent records, against a plain nlohmann parse of the same text; and a
// page whose top level and one event hold N members each, whose decode time
// must grow linearly with N.

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <cstdio>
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

// Every tenth name repeats an earlier one; names and values have one width.
QByteArray widePageText(int memberCount) {
    std::string members;
    char member[40];
    for (int i = 0; i < memberCount; ++i) {
        const int name = i % 10 == 9 ? i / 2 : i;
        std::snprintf(member, sizeof member, "\"extra%07d\":%d,", name, 1000000 + i);
        members += member;
    }
    return QByteArray::fromStdString("{" + members + R"("items":[{)" + members + R"("id":"e1"}]})");
}

void BM_DecodeWidePage(benchmark::State& state) {
    const QByteArray text = widePageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orvu::GoogleEventsResponse page = orvu::decodeEventsPage(text);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DecodeEventsPage)->Arg(2500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeWidePage)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOnly)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace
