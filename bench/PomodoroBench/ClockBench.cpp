// The pomodoro clock's stored document beside plain JSON of the same object:
//   build/release/bench/PomodoroBench --benchmark_filter='ClockJson'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_ClockJsonRoundTrip (a running clock inside a two-hour focus block of
// seven phases: encoded to its bytes, then decoded and checked) should stay
// within twice BM_ClockJsonRoundTripBaseline (the same fields put into a
// plain nlohmann::json object, dumped, parsed and read back).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

namespace orvu {
namespace {

// Both benchmarks start from the clock that runningBlockClock builds, so they carry the same field
// values. One passes it straight to the clock's own encode and decode. For the other, plainCopy
// first turns it into standard strings and numbers, so no Qt conversion falls inside the timed
// loop. Each loop ends its trip with a check and a DoNotOptimize call, and both count towards the
// measured time.
const Date kStart = Date::fromUnixSeconds(1'772'357'400);

// Fills the account and both task IDs as well as the required block fields, because plainCopy
// dereferences them without a check. Leaving one out here would break the baseline, not just
// shorten its JSON.
PomodoroClock runningBlockClock() {
    FocusBlockSnapshot block{.eventID = QStringLiteral("5q8c0l2n1m3k4j5h6g7f8d9s0a"),
                             .accountEmail = QStringLiteral("ada@example.com"),
                             .title = QStringLiteral("Write the quarterly report"),
                             .start = kStart,
                             .end = kStart.addingSeconds(7200),
                             .taskGoogleID = QStringLiteral("MTIzNDU2Nzg5MA"),
                             .taskListGoogleID = QStringLiteral("MDk4NzY1NDMyMQ")};
    PomodoroClock clock;
    // Attaches 1620.25 seconds after the start, which is 27 minutes and a quarter second into the
    // 7200-second block. The block's title is passed a second time as the session's own title
    // argument.
    clock.attach(FocusBlockSession::make(block, block.title, PomodoroMode::standard),
                 kStart.addingSeconds(1620.25));
    return clock;
}

void BM_ClockJsonRoundTrip(benchmark::State& state) {
    const PomodoroClock clock = runningBlockClock();
    for (auto _ : state) {
        const QByteArray bytes = clock.encode();
        const std::optional<PomodoroClock> back = PomodoroClock::decode(bytes);
        // An empty result is tested first, so a failed decode is reported and never dereferenced.
        // The comparison covers the whole clock and is timed with the trip.
        if (!back || *back != clock) state.SkipWithError("round trip changed the clock");
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ClockJsonRoundTrip);

struct PlainPhase {
    bool isBreak;
    int minutes;
};

// Dates are held as seconds since the reference date and text as std::string, types that
// nlohmann::json takes and returns directly.
struct PlainClock {
    std::string mode;
    bool isBreak;
    long long frozenRemaining;
    double deadline;
    std::string eventID, title, taskGoogleID, taskListGoogleID, accountEmail;
    double start, end;
    std::vector<PlainPhase> phases;
    int phaseIndex;
};

// Works only for a running clock with a block: deadline, block, both task IDs and the account are
// dereferenced unconditionally.
PlainClock plainCopy(const PomodoroClock& clock) {
    PlainClock plain{.mode = PomodoroModes::rawValue(clock.mode).toStdString(),
                     .isBreak = clock.isBreak,
                     .frozenRemaining = clock.frozenRemaining,
                     .deadline = clock.deadline->secondsSinceReferenceDate(),
                     .eventID = clock.block->eventID.toStdString(),
                     .title = clock.block->title.toStdString(),
                     .taskGoogleID = clock.block->taskGoogleID->toStdString(),
                     .taskListGoogleID = clock.block->taskListGoogleID->toStdString(),
                     .accountEmail = clock.block->accountEmail->toStdString(),
                     .start = clock.block->start.secondsSinceReferenceDate(),
                     .end = clock.block->end.secondsSinceReferenceDate(),
                     .phases = {},
                     .phaseIndex = clock.block->phaseIndex};
    // Phases are copied one by one after the aggregate is built, in order, so phaseIndex still
    // points at the same phase.
    for (const BlockPhase& phase : clock.block->phases)
        plain.phases.push_back({phase.isBreak, phase.minutes});
    return plain;
}

void BM_ClockJsonRoundTripBaseline(benchmark::State& state) {
    // The clock is converted once, before the loop, and the temporary PomodoroClock is gone by the
    // time timing starts.
    const PlainClock clock = plainCopy(runningBlockClock());
    for (auto _ : state) {
        // ordered_json keeps keys in insertion order, so the assignments below fix the order of
        // the dumped text: mode first, block last.
        nlohmann::ordered_json object;
        object["mode"] = clock.mode;
        object["isBreak"] = clock.isBreak;
        object["frozenRemaining"] = clock.frozenRemaining;
        object["deadline"] = clock.deadline;
        nlohmann::ordered_json block;
        block["eventID"] = clock.eventID;
        block["title"] = clock.title;
        block["taskGoogleID"] = clock.taskGoogleID;
        block["taskListGoogleID"] = clock.taskListGoogleID;
        block["accountEmail"] = clock.accountEmail;
        block["start"] = clock.start;
        block["end"] = clock.end;
        // Created explicitly as an array, so that a block without phases would be dumped as [] and
        // not as null.
        nlohmann::ordered_json phases = nlohmann::ordered_json::array();
        // Each inner pair starts with a string, which makes nlohmann read the braces as an object
        // with two keys rather than as a nested array.
        for (const PlainPhase& phase : clock.phases)
            phases.push_back({{"isBreak", phase.isBreak}, {"minutes", phase.minutes}});
        // Moving the array, and later the block, into its parent avoids timing a deep copy.
        block["phases"] = std::move(phases);
        block["phaseIndex"] = clock.phaseIndex;
        object["block"] = std::move(block);
        const std::string text = object.dump();

        // Parses the dumped text rather than reusing the object, so the read side pays for a full
        // parse.
        const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
        // at() throws on a missing key and get() on a wrong type, so a malformed document cannot
        // silently yield default values.
        PlainClock back{.mode = parsed.at("mode").get<std::string>(),
                        .isBreak = parsed.at("isBreak").get<bool>(),
                        .frozenRemaining = parsed.at("frozenRemaining").get<long long>(),
                        .deadline = parsed.at("deadline").get<double>(),
                        .eventID = parsed.at("block").at("eventID").get<std::string>(),
                        .title = parsed.at("block").at("title").get<std::string>(),
                        .taskGoogleID = parsed.at("block").at("taskGoogleID").get<std::string>(),
                        .taskListGoogleID = parsed.at("block").at("taskListGoogleID").get<std::string>(),
                        .accountEmail = parsed.at("block").at("accountEmail").get<std::string>(),
                        .start = parsed.at("block").at("start").get<double>(),
                        .end = parsed.at("block").at("end").get<double>(),
                        .phases = {},
                        .phaseIndex = parsed.at("block").at("phaseIndex").get<int>()};
        for (const auto& phase : parsed.at("block").at("phases"))
            back.phases.push_back({phase.at("isBreak").get<bool>(), phase.at("minutes").get<int>()});
        // Compares one number and the phase count as a light check; the other fields are read back
        // but not compared.
        if (back.frozenRemaining != clock.frozenRemaining || back.phases.size() != clock.phases.size())
            state.SkipWithError("round trip changed the clock");
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ClockJsonRoundTripBaseline);

}  // namespace
}  // namespace orvu
