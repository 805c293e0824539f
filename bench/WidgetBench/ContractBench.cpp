// The widget snapshot codec against plain JSON on the same bytes: decoding a
// full events file (the writer's cap of 200 events) into records, against a
// plain parse of its text; encoding the records into the file's bytes,
// against writing the already-parsed document back out. The codec's own
// work (key look-ups, type and range checks, building records) is what the
// ratios measure. The agenda timeline over the same decoded events (every
// entry up to midnight, sharing one list) is held to the decode's time.
//
//   build/release/bench/WidgetBench --benchmark_filter='EventsFile|PlainJson|AgendaTimeline'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <map>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Core/AgendaProvider.h"

namespace {

using orvu::Date;
using orvu::WidgetEvent;
using orvu::WidgetPayload;
using Codec = orvu::WidgetSnapshotCodec<WidgetPayload>;

// A day's worth of realistic events: every third one has a meeting link and
// a location, every fifth is a focus block, every seventh is all-day.
WidgetPayload makePayload(int count) {
    WidgetPayload payload;
    payload.exportedAt = Date(788'918'400.25);
    for (int i = 0; i < count; ++i) {
        WidgetEvent event;
        event.id = QStringLiteral("acct%1__primary__evt%2").arg(i % 3).arg(i);
        event.title = QStringLiteral("Project sync %1 – planning/review").arg(i);
        event.startDate = Date(788'918'400.0 + i * 1'800.0);
        event.endDate = event.startDate.addingSeconds(i % 4 == 0 ? 3'600.5 : 1'800.0);
        event.isAllDay = i % 7 == 0;
        event.calendarID = QStringLiteral("team%1@group.calendar.google.com").arg(i % 5);
        event.calendarColorHex = QStringLiteral("#0B8043");
        event.calendarName = QStringLiteral("Team %1").arg(i % 5);
        if (i % 3 == 0) {
            event.hasConference = true;
            event.conferenceLink =
                QStringLiteral("https://meet.google.com/abc-defg-%1").arg(i, 3, 10, QChar('0'));
            event.location = QStringLiteral("Building 4/Room %1").arg(i);
        }
        event.accountEmail = QStringLiteral("person%1@example.com").arg(i % 3);
        if (i % 2 == 0) event.googleEventID = QStringLiteral("evt%1").arg(i);
        if (i % 5 == 0) event.kind = QString::fromLatin1(WidgetEvent::kFocusKind);
        if (i % 4 == 1) event.responseStatus = QStringLiteral("accepted");
        payload.events.push_back(event);
    }
    return payload;
}

struct Fixture {
    WidgetPayload payload;
    QByteArray bytes;
    orvu::json::Value document;
};

const Fixture& fixture(int count) {
    static std::map<int, Fixture> fixtures;
    auto found = fixtures.find(count);
    if (found == fixtures.end()) {
        Fixture f;
        f.payload = makePayload(count);
        f.bytes = Codec::encode(f.payload);
        f.document = orvu::json::parse(f.bytes);
        found = fixtures.emplace(count, std::move(f)).first;
    }
    return found->second;
}

void BM_DecodeEventsFile(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::optional<WidgetPayload> payload = Codec::decode(f.bytes);
        if (!payload) state.SkipWithError("the file did not decode");
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PlainJsonParse(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orvu::json::Value document = orvu::json::parse(f.bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_EncodeEventsFile(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QByteArray bytes = Codec::encode(f.payload);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PlainJsonWrite(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QByteArray bytes = orvu::json::encode(f.document);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// The timeline of an agenda widget at the start of the events' first day:
// 48 half-hour entries plus each later start and end before midnight.
void BM_AgendaTimeline(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    const auto clock = std::make_shared<orvu::ManualClock>(f.payload.events.front().startDate);
    const orvu::AgendaProvider provider(
        orvu::AgendaProvider::Kind::agenda,
        {clock, orvu::GregorianCalendar(*orvu::TimeZone::named(QStringLiteral("Europe/Warsaw")), "pl_PL"),
         QString()});
    const orvu::LoadedWidgetEvents loaded{f.payload.events,
                                          orvu::WidgetDataState::available(f.payload.exportedAt)};
    const orvu::AgendaConfiguration configuration;
    for (auto _ : state) {
        orvu::AgendaTimeline timeline = provider.makeAgendaTimeline(
            loaded, orvu::WidgetAppearanceSnapshot::fallback(), configuration, clock->now());
        benchmark::DoNotOptimize(timeline);
    }
}

}  // namespace

BENCHMARK(BM_DecodeEventsFile)->Arg(200);
BENCHMARK(BM_PlainJsonParse)->Arg(200);
BENCHMARK(BM_EncodeEventsFile)->Arg(200);
BENCHMARK(BM_PlainJsonWrite)->Arg(200);
BENCHMARK(BM_AgendaTimeline)->Arg(200);
