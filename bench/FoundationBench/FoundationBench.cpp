// Speed of the foundation's hot paths: decoding a full Google Calendar events
// page, reading its members with the strict readers, parsing objects with very
// many members, persisting preference writes one by one, and looking a zone
// and its calendar up as every view does.
//
// Targets (bench/targets.txt): reading every member a record takes from the
// parsed page costs at most a fifth of parsing it (BM_JsonReadEventsPage
// against BM_JsonDecodeEventsPage: the readers must not spell out a path per
// member); a zone and its calendar again take at most 2 µs (BM_ZoneAndCalendar,
// against the ~20k instructions ICU spends building a zone from scratch).
//
// Run: cmake --preset release && cmake --build --preset release --target FoundationBench
//      taskset -c 3 build/release/bench/FoundationBench --benchmark_repetitions=5
//          --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <string>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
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

// The members a stored event takes from each item of the page, read with the
// strict readers as the records read them (the page is parsed outside the
// timed part).
void BM_JsonReadEventsPage(benchmark::State& state) {
    static const json::Value page = json::parse(makeEventsPage(kEventsPerPage));
    const json::Value& items = json::requiredArray(page, "items");
    for (auto _ : state) {
        qsizetype characters = 0;
        qsizetype index = 0;
        for (const json::Value& item : items) {
            const QString path = json::indexPath(QStringLiteral("items"), index++);
            characters += json::requiredString(item, "id", path).size();
            characters += json::optionalString(item, "status", path).value_or(QString()).size();
            characters += json::optionalString(item, "summary", path).value_or(QString()).size();
            characters += json::optionalString(item, "description", path).value_or(QString()).size();
            characters += json::optionalString(item, "location", path).value_or(QString()).size();
            if (const json::Value* start = json::optionalObject(item, "start", path)) {
                const QString startPath = json::childPath(path, "start");
                characters += json::optionalString(*start, "dateTime", startPath).value_or(QString()).size();
                characters += json::optionalString(*start, "timeZone", startPath).value_or(QString()).size();
            }
            if (const json::Value* guests = json::optionalArray(item, "attendees", path)) {
                const QString guestsPath = json::childPath(path, "attendees");
                qsizetype guestIndex = 0;
                for (const json::Value& guest : *guests) {
                    const QString guestPath = json::indexPath(guestsPath, guestIndex++);
                    characters += json::requiredString(guest, "email", guestPath).size();
                    characters +=
                        json::optionalString(guest, "responseStatus", guestPath).value_or(QString()).size();
                    characters += json::optionalBool(guest, "self", guestPath).value_or(false);
                    characters += json::optionalBool(guest, "optional", guestPath).value_or(false);
                }
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEventsPerPage);
}
BENCHMARK(BM_JsonReadEventsPage)->Unit(benchmark::kMillisecond);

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

// A zone by name and a calendar in it, as each view, card and reminder makes
// them; the first look-up of each zone happens before the timed part.
void BM_ZoneAndCalendar(benchmark::State& state) {
    const QString zones[] = {QStringLiteral("Europe/Warsaw"), QStringLiteral("America/New_York"),
                             QStringLiteral("Asia/Kolkata"), QStringLiteral("Australia/Sydney")};
    const Date instant = Date::fromUnixSeconds(1774746000);
    for (const QString& zone : zones)
        benchmark::DoNotOptimize(GregorianCalendar(*TimeZone::named(zone), "en_US"));
    size_t next = 0;
    for (auto _ : state) {
        const GregorianCalendar calendar(*TimeZone::named(zones[next++ % std::size(zones)]), "en_US");
        benchmark::DoNotOptimize(calendar.component(CalendarComponent::Hour, instant));
    }
}
BENCHMARK(BM_ZoneAndCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
