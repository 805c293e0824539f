#include <gtest/gtest.h>

#include <chrono>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"

namespace orvu {
namespace {

using Renderer = ResponsivenessRecorder::Renderer;

// A recording driven through the recorder's own operations on a manual
// clock: start() at 1000 s, so report times are offsets from there.
struct Recording {
    static constexpr double kStart = 1000.0;

    Recording() {
        ResponsivenessRecorder::Environment environment;
        environment.clock = clock;
        environment.isApplicationActive = [this] { return active; };
        recorder = std::make_unique<ResponsivenessRecorder>(std::move(environment));
        at(kStart);
        recorder->start();
    }
    void at(double seconds) {
        const auto target =
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
        clock->advance(target - clock->monotonicNow());
    }
    void action(double offset, const QString& name) {
        at(kStart + offset);
        recorder->recordAction(name);
    }
    // A foreground stall from `from` to `to` seconds after the start.
    void stall(double from, double to) {
        active = false;
        at(kStart + from - 0.05);
        recorder->tick(false);
        active = true;
        at(kStart + from - ResponsivenessRecorder::kTickInterval);
        recorder->tick(false);
        at(kStart + to);
        recorder->tick(false);
    }
    void span(const QString& phase, double from, double to, bool main, qint64 rows) {
        CalendarPerformanceProbe::Sample sample;
        sample.phase = phase;
        sample.surface = QStringLiteral("week");
        sample.start = kStart + from;
        sample.end = kStart + to;
        sample.isMainThreadWork = main;
        sample.count = rows;
        recorder->recordSample(sample);
    }
    QString stop(double offset) {
        at(kStart + offset);
        recorder->stop(false);
        return recorder->report();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    bool active = true;
    std::unique_ptr<ResponsivenessRecorder> recorder;
};

// The lines of `report` from the one equal to `heading` up to the next empty line.
QStringList section(const QString& report, const QString& heading) {
    const QStringList lines = report.split(u'\n');
    const auto start = lines.indexOf(heading);
    if (start < 0) return {QStringLiteral("<no heading>")};
    QStringList found;
    for (auto i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i) found << lines[i];
    return found;
}

const QString kDelays = QStringLiteral("DELAYS — LARGEST FIRST");
const QString kOperations = QStringLiteral("SLOWEST OPERATIONS (nested phases overlap; do not add totals)");

TEST(ResponsivenessReport, AStallWithNestedMainThreadSpansReadsAsTheGoldenText) {
    Recording r;
    r.recorder->setSessionDescription(QStringLiteral("Orvu test session"));
    CalendarEventReader::Result result;
    result.window = {Date::fromUnixSeconds(1767571200), Date::fromUnixSeconds(1768176000)};
    result.visibleCalendarCount = 3;
    result.matchingCount = 41;
    result.data.events.resize(40);
    const CalendarEventReader::Request request;
    r.recorder->recordQuery(QStringLiteral("week"), result, request, false);
    r.action(9.0, QStringLiteral("View → Week"));
    r.action(9.95, QStringLiteral("Event drag"));
    r.span(QStringLiteral("query.snapshot_background"), 9.5, 10.3, false, 120);
    r.span(QStringLiteral("query.snapshot_main"), 9.9, 10.1, true, 40);
    r.span(QStringLiteral("grid.layout"), 10.05, 10.2, true, 12);
    r.stall(10.0, 10.25);
    r.at(Recording::kStart + 10.27);
    r.recorder->tick(false);

    const QString expected = QStringLiteral(
        "ORVU — RESPONSIVENESS RECORDING\n"
        "Orvu test session\n"
        "Duration: 10.3 s\n"
        "\n"
        "Main-thread heartbeat: 20 ms; report delays ≥ 100 ms, foreground only.\n"
        "This measures responsiveness, not FPS or end-to-end rendering time.\n"
        "A measured main-thread span can explain part of a delay. Overlap is evidence, not a stack trace.\n"
        "Async queries include scheduling and waiting; they are not attributed as main-thread blocking.\n"
        "Experimental is an experimental read-only week with simpler tiles; other views remain Standard.\n"
        "\n"
        "LAST QUERY STATE BY SURFACE (counts before viewport and deduplication)\n"
        "week: 2026-01-05T00:00:00Z ..< 2026-01-12T00:00:00Z; calendars=3; matched=41; presented "
        "candidates=40; "
        "complete; cached=false; birthdays=true; declined=true; pending=true; travel=true\n"
        "\n"
        "BY SELECTED WEEK RENDERER (repeat the same actions and dates for comparison)\n"
        "Standard: foreground 0.3 s; 1 delays; longest 250.0 ms\n"
        "Experimental: foreground 0.0 s; 0 delays; longest 0.0 ms\n"
        "\n"
        "SLOWEST OPERATIONS (nested phases overlap; do not add totals)\n"
        "Standard / week / query.snapshot_background [async wall time]: max 800.0 ms; p95 800.0 ms; n=1; "
        "max rows=120\n"
        "Standard / week / query.snapshot_main [main]: max 200.0 ms; p95 200.0 ms; n=1; max rows=40\n"
        "Standard / week / grid.layout [main]: max 150.0 ms; p95 150.0 ms; n=1; max rows=12\n"
        "\n"
        "DELAYS — LARGEST FIRST\n"
        "\n"
        "+10.00 s · Standard · 250.0 ms delay\n"
        "Recent action: Event drag (0.30 s before recovery)\n"
        "Measured main-thread overlap: 200.0 ms; unaccounted: 50.0 ms\n"
        "  week / query.snapshot_background: 800.0 ms total, 250.0 ms overlap "
        "[async; not a blocking attribution], rows=120\n"
        "  week / query.snapshot_main: 200.0 ms total, 100.0 ms overlap [main], rows=40\n"
        "  week / grid.layout: 150.0 ms total, 150.0 ms overlap [main], rows=12\n"
        "\n"
        "ACTIONS (relative time; no event titles or typed text)\n"
        "+9.00 s · View → Week\n"
        "+9.95 s · Event drag\n"
        "\n"
        "UNACCOUNTED TIME\n"
        "Use perf → perf record -g → attach to orvu; record while reproducing. Inspect long main-thread "
        "samples "
        "and CalendarOperation signposts. Framework layout/drawing, sync and uninstrumented code require "
        "profiling; this report does not guess their cause.\n"
        "This report stays on this computer. Copy/export is manual.");
    EXPECT_EQ(r.stop(10.29), expected);
}

TEST(ResponsivenessReport, AnEmptyRecordingHasNoWarningNoOperationsAndSaysThereWereNoDelays) {
    Recording r;
    for (int i = 1; i <= 100; ++i) {
        r.at(Recording::kStart + i * ResponsivenessRecorder::kTickInterval);
        r.recorder->tick(true);
    }
    const QString report = r.stop(2.0);
    EXPECT_FALSE(report.contains(QStringLiteral("WARNING")));
    EXPECT_TRUE(section(report, kOperations).isEmpty());
    EXPECT_EQ(section(report, kDelays),
              QStringList{QStringLiteral("No foreground heartbeat delays ≥ 100 ms recorded.")});
    EXPECT_EQ(
        section(report, QStringLiteral("BY SELECTED WEEK RENDERER (repeat the same actions and dates for "
                                       "comparison)")),
        (QStringList{QStringLiteral("Standard: foreground 2.0 s; 0 delays; longest 0.0 ms"),
                     QStringLiteral("Experimental: foreground 0.0 s; 0 delays; longest 0.0 ms")}));
    EXPECT_FALSE(report.endsWith(u'\n'));
    // An empty session description still takes the second line.
    EXPECT_EQ(report.split(u'\n').at(1), QString());
}

TEST(ResponsivenessReport, DroppedRecordsOpenTheReportWithAWarning) {
    Recording r;
    for (int i = 0; i < 5003; ++i) r.recorder->recordAction(QStringLiteral("Action %1").arg(i));
    const QStringList lines = r.stop(1.0).split(u'\n');
    EXPECT_EQ(lines.at(9), QStringLiteral("WARNING: 3 records dropped; capture is incomplete."));
}

TEST(ResponsivenessReport, PercentilesTakeTheCeilingRankAndGroupsComeLongestFirst) {
    Recording r;
    for (int i = 20; i >= 1; --i)
        r.span(QStringLiteral("query.read"), 0.0, i / 1000.0, true, i == 7 ? 900 : i);
    r.span(QStringLiteral("grid.layout"), 1.0, 1.05, true, 1);
    r.span(QStringLiteral("query.read"), 2.0, 2.01, false, 5);
    EXPECT_EQ(
        section(r.stop(3.0), kOperations),
        (QStringList{
            QStringLiteral("Standard / week / grid.layout [main]: max 50.0 ms; p95 50.0 ms; n=1; max rows=1"),
            QStringLiteral(
                "Standard / week / query.read [main]: max 20.0 ms; p95 19.0 ms; n=20; max rows=900"),
            QStringLiteral("Standard / week / query.read [async wall time]: max 10.0 ms; p95 10.0 ms; n=1; "
                           "max rows=5")}));
}

TEST(ResponsivenessReport, DelaysComeLargestFirstWithTheirRecentActionAndAtMostEightSpans) {
    Recording r;
    r.action(1.0, QStringLiteral("Event resize"));
    r.stall(4.0, 4.2);                               // 200 ms, its recent action 3.2 s before
    r.stall(6.0, 6.5);                               // 500 ms
    r.action(6.6, QStringLiteral("Event popover"));  // after both stalls ended
    r.stall(8.0, 8.3);                               // 300 ms
    for (int i = 1; i <= 12; ++i) r.span(QStringLiteral("p%1").arg(i), 5.9, 6.0 + i / 100.0, false, i);
    const QString report = r.stop(9.0);
    const QStringList lines = report.split(u'\n');
    const auto first = lines.indexOf(QStringLiteral("+6.00 s · Standard · 500.0 ms delay"));
    const auto second = lines.indexOf(QStringLiteral("+4.00 s · Standard · 200.0 ms delay"));
    const auto third = lines.indexOf(QStringLiteral("+8.00 s · Standard · 300.0 ms delay"));
    ASSERT_GE(first, 0);
    EXPECT_LT(first, third);
    EXPECT_LT(third, second);
    EXPECT_EQ(lines.at(second + 1), QStringLiteral("Recent action: Event resize (3.20 s before recovery)"));
    EXPECT_EQ(lines.at(second + 2),
              QStringLiteral("Measured main-thread overlap: 0.0 ms; unaccounted: 200.0 ms"));
    EXPECT_TRUE(lines.at(second + 3).isEmpty());
    // The 500 ms stall's recent action is still the resize: the popover came after it.
    EXPECT_EQ(lines.at(first + 1), QStringLiteral("Recent action: Event resize (5.50 s before recovery)"));
    QStringList spanLines;
    for (auto i = first + 3; i < lines.size() && !lines[i].isEmpty(); ++i) spanLines << lines[i];
    ASSERT_EQ(spanLines.size(), 8);
    EXPECT_EQ(spanLines.front(), QStringLiteral("  week / p12: 220.0 ms total, 120.0 ms overlap "
                                                "[async; not a blocking attribution], rows=12"));
    EXPECT_TRUE(spanLines.back().startsWith(QStringLiteral("  week / p5: ")));
}

}  // namespace
}  // namespace orvu
