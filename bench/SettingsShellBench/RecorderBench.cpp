// The responsiveness recorder: building the report of a full recording (1000
// delays, 5000 actions and two measured spans per delay) against the same
// lines formatted with QString::arg and joined, and one heartbeat against a
// QElapsedTimer read plus a vector append.
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"

namespace {

using namespace orvu;
using Recorder = ResponsivenessRecorder;

// Recording indexes this list with action % 10, so it needs at least ten entries. The arrows are
// not ASCII, which is why the names go through QString::fromUtf8.
const char* const kActions[] = {
    "View → Week",   "Date navigation / Week", "Event drag",           "Event resize",
    "Event popover", "Right sidebar → shown",  "Left sidebar changed", "Calendar visibility → on",
    "View → Day",    "Date navigation / Day"};
// Indexed modulo 5 and read with QString::fromLatin1, so the entries have to stay within Latin-1.
const char* const kPhases[] = {"query.snapshot_background", "grid.layout", "grid.paint", "query.resolve",
                               "sidebar.agenda"};

// A stopped recording of `stalls` delays 0.28 s apart, each 150 ms long, with
// five actions and two spans (one main-thread, one async) around each.
struct Recording {
    Recording(int stalls, int actions) {
        Recorder::Environment environment;
        environment.clock = clock;
        recorder = std::make_unique<Recorder>(std::move(environment));
        recorder->setSessionDescription(QStringLiteral("Orvu bench · Standard"));
        at(1.0);
        recorder->start();
        // Integer division drops a remainder: 5000 actions over 1000 delays give 5 each, and 5001
        // would still record 5000. The inner max avoids dividing by zero; the outer one gives each
        // delay one action until they run out when there are fewer actions than delays.
        const int actionsPerStall = std::max(1, actions / std::max(1, stalls));
        int action = 0;
        for (int i = 0; i < stalls; ++i) {
            const double t = 2.0 + i * 0.28;
            // A heartbeat one interval before t makes the next one due at t. The clock then jumps
            // to t + 0.15, so that heartbeat comes 150 ms late, which is the delay.
            at(t - Recorder::kTickInterval);
            recorder->tick(false);
            for (int k = 0; k < actionsPerStall && action < actions; ++k, ++action) {
                // With five actions per delay these fall 0, 30, 60, 90 and 120 ms after t, all
                // before the late heartbeat at 150 ms.
                at(t + k * 0.15 / actionsPerStall);
                recorder->recordAction(QString::fromUtf8(kActions[action % 10]));
            }
            at(t + 0.15);
            recorder->tick(false);
            // The main-thread span starts 50 ms before the delay and covers its first 100 ms. The
            // baseline's fixed 100.0 depends on these offsets.
            sample(kPhases[i % 5], t - 0.05, t + 0.1, true, i % 97);
            // The shift by 2 gives the two spans of a delay different phases. This one covers the
            // whole delay and runs 50 ms past it.
            sample(kPhases[(i + 2) % 5], t, t + 0.2, false, i % 131);
        }
        recorder->stop(false);
    }
    void at(double seconds) {
        // The argument is a time on the recording's own timeline, not a step. Advancing by the
        // difference from the current reading keeps rounding from adding up over a thousand
        // delays.
        const auto target =
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
        clock->advance(target - clock->monotonicNow());
    }
    void sample(const char* phase, double start, double end, bool main, qint64 rows) {
        CalendarPerformanceProbe::Sample s;
        s.phase = QString::fromLatin1(phase);
        s.surface = QStringLiteral("calendar_week_query");
        s.start = start;
        s.end = end;
        s.isMainThreadWork = main;
        s.count = rows;
        recorder->recordSample(s);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Recorder> recorder;
};

// Builds a recording on first request and keeps it until the process exits. Google Benchmark may
// call a benchmark function several times, and both report benchmarks ask for the same sizes, so
// they share one recording.
const Recording& recording(int stalls, int actions) {
    static std::map<std::pair<int, int>, std::unique_ptr<Recording>> made;
    auto& found = made[{stalls, actions}];
    if (!found) found = std::make_unique<Recording>(stalls, actions);
    return *found;
}

void BM_MakeReport(benchmark::State& state) {
    // Fetched before the loop, so building the recording is not timed.
    const Recorder& recorder =
        *recording(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).recorder;
    for (auto _ : state) benchmark::DoNotOptimize(recorder.makeReport());
}
BENCHMARK(BM_MakeReport)->Args({1000, 5000})->Unit(benchmark::kMillisecond);

QString fixed1(double value) {
    return QString::number(value, 'f', 1);
}
QString fixed2(double value) {
    return QString::number(value, 'f', 2);
}

// The report's lines of the same recording, each formatted with one
// QString::arg pattern, in recorded order, without the grouping, ordering
// and overlap work.
void BM_MakeReportBaseline(benchmark::State& state) {
    const Recorder& recorder =
        *recording(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).recorder;
    const double started = recorder.started();
    for (auto _ : state) {
        QStringList lines;
        lines << QStringLiteral("ORVU — RESPONSIVENESS RECORDING") << recorder.sessionDescription()
              << QStringLiteral("Duration: %1 s").arg(fixed1(recorder.now() - started));
        // Each span stands as a group of one: its own length serves as both max and p95, and n is
        // 1. The chained arg calls fill the lowest markers left, %7 and then %8.
        for (const auto& span : recorder.spans())
            lines << QStringLiteral("%1 / %2 / %3 [%4]: max %5 ms; p95 %6 ms; n=%7; max rows=%8")
                         .arg(Recorder::rawValue(span.renderer), span.surface, span.phase,
                              span.main ? QStringLiteral("main") : QStringLiteral("async wall time"),
                              fixed1((span.end - span.start) * 1000), fixed1((span.end - span.start) * 1000))
                         .arg(1)
                         .arg(span.count);
        const auto& actions = recorder.actions();
        std::size_t action = 0;
        std::size_t span = 0;
        for (const auto& stall : recorder.stalls()) {
            lines << QString()
                  << QStringLiteral("+%1 s · %2 · %3 ms delay")
                         .arg(fixed2(stall.start - started), Recorder::rawValue(stall.renderer),
                              fixed1((stall.end - stall.start) * 1000));
            // On the thousandth delay the index would reach 5000 and is held at 4999. The list
            // must not be empty, because size() - 1 would wrap.
            action = std::min(action + 5, actions.size() - 1);
            lines << QStringLiteral("Recent action: %1 (%2 s before recovery)")
                         .arg(actions[action].name, fixed2(stall.end - actions[action].time));
            // The overlap is a constant here, not computed; a 150 ms delay leaves 50.0 ms
            // unaccounted.
            lines << QStringLiteral("Measured main-thread overlap: %1 ms; unaccounted: %2 ms")
                         .arg(fixed1(100.0), fixed1((stall.end - stall.start) * 1000 - 100.0));
            // The span index carries over between delays, so delay i takes spans 2i and 2i + 1.
            // This relies on Recording adding exactly two spans after each delay.
            for (int k = 0; k < 2 && span < recorder.spans().size(); ++k, ++span) {
                const auto& s = recorder.spans()[span];
                // Overlap is the earlier end minus the later start: 100 ms for the main-thread
                // span, and 150 ms of 200 for the async one. Nothing clamps it at zero, as both
                // spans overlap their delay.
                lines << QStringLiteral("  %1 / %2: %3 ms total, %4 ms overlap [%5], rows=%6")
                             .arg(
                                 s.surface, s.phase, fixed1((s.end - s.start) * 1000),
                                 fixed1((std::min(s.end, stall.end) - std::max(s.start, stall.start)) * 1000),
                                 s.main ? QStringLiteral("main")
                                        : QStringLiteral("async; not a blocking attribution"))
                             .arg(s.count);
            }
        }
        for (const auto& a : actions)
            lines << QStringLiteral("+%1 s · %2").arg(fixed2(a.time - started), a.name);
        // Joined inside the loop so that building the final string is timed too.
        benchmark::DoNotOptimize(lines.join(u'\n'));
    }
}
BENCHMARK(BM_MakeReportBaseline)->Args({1000, 5000})->Unit(benchmark::kMillisecond);

// One heartbeat of a running recording on the real clock: a clock read, the
// activity check and the foreground-time update (no stall at this pace).
void BM_RecorderTick(benchmark::State& state) {
    Recorder::Environment environment;
    environment.isApplicationActive = [] { return true; };
    Recorder recorder(std::move(environment));
    recorder.start();
    for (auto _ : state) recorder.tick(true);
    // Reads the accumulated foreground time, so the heartbeats' work has a visible result.
    benchmark::DoNotOptimize(recorder.activeSeconds(Recorder::Renderer::standard));
    recorder.stop(false);
}
BENCHMARK(BM_RecorderTick);

void BM_RecorderTickBaseline(benchmark::State& state) {
    QElapsedTimer timer;
    timer.start();
    std::vector<qint64> readings;
    readings.reserve(1024);
    for (auto _ : state) {
        // Clearing keeps the reserved capacity, so no append in the loop allocates and the vector
        // stays at 1024 readings or fewer.
        if (readings.size() == 1024) readings.clear();
        readings.push_back(timer.nsecsElapsed());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(readings.data());
}
BENCHMARK(BM_RecorderTickBaseline);

}  // namespace
