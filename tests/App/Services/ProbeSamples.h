#pragma once

#include <QtCore/QCoreApplication>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/Services/InteractionMarks.h"

namespace orvu::test {

// The probe's uptime on a manual clock and, once listening, every sample it
// writes, for the tests of the interaction marks: a test begins a mark,
// drives frames and reads what the mark wrote. A fixture calls
// endOpenMarks() in its destructor, while the windows the marks watch still
// stand; going away puts the probe back as it was.
class ProbeSamples {
public:
    ProbeSamples() {
        CalendarPerformanceProbe::setClock(clock);
        clock->advance(std::chrono::seconds(10));
    }
    ~ProbeSamples() {
        CalendarPerformanceProbe::setSampleHandler(nullptr);
        CalendarPerformanceProbe::setClock(nullptr);
    }
    ProbeSamples(const ProbeSamples&) = delete;
    ProbeSamples& operator=(const ProbeSamples&) = delete;

    static void endOpenMarks() {
        (void)spinUntil([] { return InteractionMarks::openMarks() == 0; });
    }
    // Runs the event loop until `painted` holds, then delivers what the
    // paint posted: the marks end a frame in a call queued behind its paint,
    // and a test's clock must not move before that call has run.
    static WaitResult untilFramePainted(const std::function<bool()>& painted) {
        WaitResult result = spinUntil(painted);
        QCoreApplication::sendPostedEvents();
        return result;
    }
    void listen() {
        CalendarPerformanceProbe::setSampleHandler(
            [this](const CalendarPerformanceProbe::Sample& sample) { samples.push_back(sample); });
    }
    std::optional<CalendarPerformanceProbe::Sample> sample(const QString& phase) const {
        for (const CalendarPerformanceProbe::Sample& s : samples)
            if (s.phase == phase) return s;
        return std::nullopt;
    }
    WaitResult waitFor(const QString& phase) {
        return spinUntil([&] { return sample(phase).has_value(); });
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<CalendarPerformanceProbe::Sample> samples;
};

}  // namespace orvu::test
