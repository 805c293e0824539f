#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

class Clock;

// Brackets one piece of calendar work (a background read, resolving a
// snapshot's live event, a grid refresh) with begin() and end(). Each
// interval is marked in the log category "app.quillet.orvu.PointsOfInterest"
// (its debug level, off by default, stands for "signposts on") and, while a sample handler is
// installed, ends in one Sample handed to that handler.
//
// With no handler and the category's debug level off, begin() only checks
// the two and returns none, and end() of none returns at once.
//
// The log lines, for a reader of the log (bench/AppBench reads them):
//   CalendarOperation begin <id> <phase> / <surface>
//   CalendarOperation end <id> <phase> / <surface> <ms> ms (uptime <start> to <end> s, count <n>)
//
// Process-wide and thread-safe: begin and end may run on any thread, and the
// handler is called synchronously inside end(), on the thread that ends the
// interval. Uptime is the monotonic time of the probe's clock in seconds.
//
//   const auto interval = CalendarPerformanceProbe::begin("query.snapshot_background", "week", false);
//   ... the work ...
//   CalendarPerformanceProbe::end(interval, rows);
class CalendarPerformanceProbe {
public:
    CalendarPerformanceProbe() = delete;

    static constexpr const char* kSignpostName = "CalendarOperation";

    struct Interval {
        QString phase;
        double start = 0.0;  // uptime seconds
        bool isMainThreadWork = false;
        QString surface;
        quint64 signpostID = 0;

        bool operator==(const Interval&) const = default;
    };

    struct Sample {
        QString phase;
        double milliseconds = 0.0;
        qint64 count = 1;
        double start = 0.0;  // uptime seconds
        double end = 0.0;
        bool isMainThreadWork = false;
        QString surface;

        bool operator==(const Sample&) const = default;
    };

    using SampleHandler = std::function<void(const Sample&)>;

    // Installs (or, with an empty function, removes) the one handler and
    // returns the one it replaces, so a recorder can put it back.
    static SampleHandler setSampleHandler(SampleHandler handler);
    static bool hasSampleHandler();

    // The clock whose monotonic time is the uptime; the system clock until set.
    static void setClock(std::shared_ptr<Clock> clock);

    // The signpost category; its debug level switches signposts on.
    static const QLoggingCategory& signpostLog();

    static std::optional<Interval> begin(const QString& phase, const QString& surface, bool isMainThreadWork);
    static void end(const std::optional<Interval>& interval, qint64 count = 1);
    // end() with the uptime at which the work ended, when that was earlier
    // than the call (a wait that is known to have ended once the screen
    // stayed still after its last frame).
    static void endAt(const std::optional<Interval>& interval, double endUptime, qint64 count = 1);

    // Whether begin() would measure now.
    static bool isMeasuring();
    // The probe's uptime in seconds.
    static double uptime();
    // Intervals begun and not ended yet, on every thread.
    static int openIntervals();
};

}  // namespace orvu
