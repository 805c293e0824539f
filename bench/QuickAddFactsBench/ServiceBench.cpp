// The quick-add service's parse against the parse it is made of:
//   build/release/bench/QuickAddFactsBench --benchmark_filter=QuickAddServiceParse
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_QuickAddServiceParse is QuickAddService::parse of a sentence with this
// build's model and no address book: its task, the owner's first name from
// the calendars, the parse and the publishing. It should stay within 1.2
// times BM_QuickAddServiceParseBaseline, SentenceParser::parse of the same
// sentence alone, with the detector and patterns made once for both.
#include <benchmark/benchmark.h>

#include "bench/Support/SentenceParseLoop.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

const QString kSentence = QStringLiteral("Design review with ada@example.com tomorrow 3pm to 4pm on Zoom");
const Date kNow = Date::fromUnixSeconds(1772535600);  // 2026-03-03 11:00 UTC

std::vector<std::shared_ptr<Calendar>> calendars() {
    return {std::make_shared<Calendar>(QStringLiteral("w__ola@example.com"), QStringLiteral("w"),
                                       QStringLiteral("Work"), QStringLiteral("#039BE5"), true, true,
                                       QStringLiteral("owner"), 0, QStringLiteral("ola@example.com"))};
}

void BM_QuickAddServiceParseBaseline(benchmark::State& state) {
    state.counters["dated"] = bench::parseEachIteration(state, kSentence, kNow, TimeZone::utc(),
                                                        calendars().front()->name(), QStringLiteral("Ola"));
}
BENCHMARK(BM_QuickAddServiceParseBaseline)->Unit(benchmark::kMicrosecond);

void BM_QuickAddServiceParse(benchmark::State& state) {
    const auto list = calendars();
    const std::optional<QString> calendarID = list.front()->id();
    QuickAddService service;
    // The detector the service makes on its first sentence, and the shared
    // tables, before the timed part, as for the baseline.
    service.parse(kSentence, kNow, TimeZone::utc(), list, calendarID);
    for (auto _ : state) {
        service.parse(kSentence, kNow, TimeZone::utc(), list, calendarID);
        benchmark::DoNotOptimize(service.partial());
    }
    state.counters["dated"] = service.partial().draft && !service.partial().draft->startISO.isEmpty();
}
BENCHMARK(BM_QuickAddServiceParse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
