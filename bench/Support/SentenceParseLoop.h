#pragma once

#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu::bench {

// The parser alone, as the quick-add baselines time it: one parse of
// `sentence` per iteration against the shared patterns and a detector made
// once. Returns whether the sentence gave a start.
inline bool parseEachIteration(benchmark::State& state, const QString& sentence, Date now, TimeZone zone,
                               const QString& calendarName, const QString& firstName) {
    const IcuDateDetector detector;
    SentenceParseContext context;
    context.now = now;
    context.currentMoment = now;
    context.zone = std::move(zone);
    context.calendarNames = {calendarName};
    context.userFirstName = firstName;
    context.patterns = &QuickAddPatterns::shared();
    context.detector = &detector;
    bool dated = false;
    for (auto _ : state) {
        const PartialDraft parsed = SentenceParser::parse(sentence, context);
        dated = parsed.draft && !parsed.draft->startISO.isEmpty();
        benchmark::DoNotOptimize(parsed);
    }
    return dated;
}

}  // namespace orvu::bench
