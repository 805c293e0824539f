// The baseline the settings panes are measured against: the same number of
// plain QFormLayout rows (a label and a line edit each) built, laid out and
// painted once, in a widget of the settings window's width. Each pane's file
// registers it with its own row count:
//   BENCHMARK(orvu::bench::BM_PlainRows)->Arg(rows)->UseRealTime();
#pragma once

#include <benchmark/benchmark.h>

namespace orvu::bench {

void BM_PlainRows(benchmark::State& state);

}  // namespace orvu::bench
