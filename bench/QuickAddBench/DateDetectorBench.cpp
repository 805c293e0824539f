// Speed of the quick-add date detector over sentences of growing length: the
// scan must stay linear, so the time per UTF-16 unit at 4,096 units stays
// close to that at 512. The sentence is words, numbers without a clock
// marker and emoji in several scripts, with its one date at the very end, so
// every form is searched through the whole text.

#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"

namespace orvu {
namespace {

QString sentenceOfLength(qsizetype length) {
    static const QString filler = QString::fromUtf8(
        "lunch with the team 🍕 room 12, 5 people, budżet 300 zł, réunion équipe 7, "
        "встреча команды 4, 会議室 3 番, 회의실 2 호, phòng 6, غرفة ٥, ");
    const QString tail = QStringLiteral(" tomorrow at 9am");
    QString sentence;
    while (sentence.size() < length - tail.size()) sentence += filler;
    sentence.truncate(length - tail.size());
    if (sentence.endsWith(QChar::Space) == false) sentence.back() = u' ';
    if (sentence.back().isHighSurrogate()) sentence.back() = u' ';
    return sentence + tail;
}

void BM_DateDetector(benchmark::State& state) {
    const IcuDateDetector detector("en_US");
    const TimeZone zone = *TimeZone::named("Europe/Warsaw");
    const Date now = *Date::fromIso8601("2026-03-13T10:00:00+01:00");
    const QString sentence = sentenceOfLength(state.range(0));
    detector.firstMatch(sentence, now, zone);  // tables and patterns compile outside the timing
    for (auto _ : state) {
        auto found = detector.firstMatch(sentence, now, zone);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * sentence.size());
    state.counters["nsPerUnit"] =
        benchmark::Counter(static_cast<double>(sentence.size()) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DateDetector)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
