// The zone picker's list and search against the plain work they are made of:
//   build/release/bench/EditorBench --benchmark_filter=Zone --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_ZoneOptionsFirstBuild should stay within 1.5 times BM_ZoneEnumerationBaseline
// (ICU's canonical locations with one name each), and BM_ZoneSearch, a
// keystroke at the event's date, within twice BM_ZoneSearchBaseline (one
// text::containsFolded pass over the same options' search texts).
#include <benchmark/benchmark.h>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Time/TimeZoneLocations.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

const Date kSummer = Date::fromUnixSeconds(1784109600);  // 2026-07-15 10:00 UTC

void BM_ZoneEnumerationBaseline(benchmark::State& state) {
    for (auto _ : state) {
        QStringList names;
        for (const QString& id : canonicalTimeZoneLocations())
            if (TimeZone::named(id)) names.append(timeZoneDisplayName(id));
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ZoneEnumerationBaseline)->Unit(benchmark::kMillisecond);

void BM_ZoneOptionsFirstBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EventTimeZoneOption::buildAll());
}
BENCHMARK(BM_ZoneOptionsFirstBuild)->Unit(benchmark::kMillisecond);

// The typed words of one search, one keystroke after another.
const QStringList kKeystrokes{"y", "yo", "yor", "york", "york ", "york a", "york am", "york america"};

void BM_ZoneSearchBaseline(benchmark::State& state) {
    const auto& options = EventTimeZoneOption::all();
    for (auto _ : state) {
        for (const QString& query : kKeystrokes) {
            qsizetype found = 0;
            for (const auto& option : options)
                found += text::containsFolded(option.searchIndex, query) ? 1 : 0;
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_ZoneSearchBaseline)->Unit(benchmark::kMicrosecond);

void BM_ZoneSearch(benchmark::State& state) {
    EventTimeZoneSearch search;
    search.visibleOptions(QStringLiteral("y"), kSummer);  // the picker's first keystroke at this date
    for (auto _ : state)
        for (const QString& query : kKeystrokes)
            benchmark::DoNotOptimize(search.visibleOptions(query, kSummer));
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_ZoneSearch)->Unit(benchmark::kMicrosecond);

// The first keystroke after the picker opens (or the event date changes):
// every zone's abbreviation and offset at the date are made once.
void BM_ZoneSearchNewDate(benchmark::State& state) {
    double day = 0;
    for (auto _ : state) {
        EventTimeZoneSearch search;
        benchmark::DoNotOptimize(
            search.visibleOptions(QStringLiteral("y"), kSummer.addingSeconds(day += 86400)));
    }
}
BENCHMARK(BM_ZoneSearchNewDate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
