// The push relay's event stream: 10,000 "push" events (with a heartbeat
// comment every tenth) read as server-sent events in 4 KiB pieces and each
// push's calendar id checked, against QJsonDocument::fromJson of the same
// 10,000 payloads, prepared as separate byte arrays.
//   build/release/bench/NotifyPushBench --benchmark_filter=StreamParse --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <string>
#include <vector>

#include "orvu_Calendar/Push/Relay/PushEventStream.h"

namespace orvu {
namespace {

// Measures how long it takes to pick calendar ids out of a synthetic event stream, next to parsing
// the bare JSON with Qt. Both runs get their payloads from the same generator before the timed
// loop, so building the input is not timed. Each run zeroes its tally per iteration, and the
// "pushes" counter shows the last iteration's matches.
std::string payload(int i) {
    return "{\"calendarId\":\"team-" + std::to_string(i) + "@group.calendar.google.com\"}";
}

const std::string& streamText(int events) {
    // Built on the first call only; a later call with another count gets the first call's text.
    // Events 0, 10, 20 and so on follow a heartbeat, 1,000 of them for 10,000 events.
    static const std::string text = [events] {
        std::string made;
        for (int i = 0; i < events; ++i) {
            if (i % 10 == 0) made += ": heartbeat\n\n";
            made += "event: push\ndata: " + payload(i) + "\n\n";
        }
        return made;
    }();
    return text;
}

void BM_StreamParseBaseline(benchmark::State& state) {
    std::vector<QByteArray> payloads;
    for (int i = 0; i < state.range(0); ++i) payloads.push_back(QByteArray::fromStdString(payload(i)));
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QByteArray& bytes : payloads) {
            const QJsonDocument document = QJsonDocument::fromJson(bytes);
            if (document.isObject() && document.object().value(QLatin1String("calendarId")).isString())
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["pushes"] = double(found);
}
BENCHMARK(BM_StreamParseBaseline)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_StreamParse(benchmark::State& state) {
    const std::string& text = streamText(int(state.range(0)));
    constexpr size_t kPiece = 4096;
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        PushEventStream stream;
        const PushEventStream::EventHandler handler = [&found](const PushEventStream::Event& event) {
            if (event.type != "push") return;
            if (pushCalendarId(std::string_view(event.data.constData(), size_t(event.data.size())))) ++found;
        };
        // The cuts ignore event borders, so an event may be split over two pieces, and one stream
        // object must take them all in order. substr shortens the last piece by itself.
        for (size_t at = 0; at < text.size(); at += kPiece)
            stream.feed(std::string_view(text).substr(at, kPiece), handler);
        benchmark::DoNotOptimize(found);
    }
    state.counters["pushes"] = double(found);
}
BENCHMARK(BM_StreamParse)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
