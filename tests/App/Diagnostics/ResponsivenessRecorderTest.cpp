/*
 * Drives the recorder by hand: a manual clock supplies the time and each heartbeat is an explicit
 * tick, so no test waits for real time. The harness hands the recorder its clock and foreground
 * state and counts how often a report is presented. A tick measures the time since the previous
 * one, adds it to the current renderer's foreground time, may log a stall, and may end a recording
 * that has reached five minutes. The probe test also touches the process-wide performance probe
 * and puts its handler and clock back at the end.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <chrono>
#include <thread>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

using Renderer = ResponsivenessRecorder::Renderer;

// A recorder on a manual clock whose foreground state the test sets.
struct Harness {
    // The callbacks hold the harness by pointer, so it must stay where it is while the recorder
    // lives. The recorder is declared last and is therefore destroyed first, before the members
    // those callbacks read.
    Harness() {
        ResponsivenessRecorder::Environment environment;
        environment.clock = clock;
        environment.isApplicationActive = [this] { return active; };
        recorder = std::make_unique<ResponsivenessRecorder>(std::move(environment));
        recorder->setReportPresenter([this] { ++presented; });
    }
    // Moves the clock to `seconds` of monotonic time.
    void at(double seconds) {
        // The cast cuts the value to whole clock ticks, which is one reason the tests compare
        // times with a small tolerance.
        const auto target =
            std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
        // The clock advances by a difference, so the absolute target is turned into one. Asking
        // for the current time again moves nothing.
        clock->advance(target - clock->monotonicNow());
    }
    // With autoStop false the heartbeat still measures, but it does not end the recording however
    // late it comes.
    void tickAt(double seconds, bool autoStop = true) {
        at(seconds);
        recorder->tick(autoStop);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    bool active = true;
    int presented = 0;
    std::unique_ptr<ResponsivenessRecorder> recorder;
};

TEST(ResponsivenessRecorder, WhileIdleNothingIsRecordedButQueryLinesAndTheRendererStillChange) {
    Harness h;
    QSignalSpy recording(h.recorder.get(), &ResponsivenessRecorder::isRecordingChanged);
    QSignalSpy report(h.recorder.get(), &ResponsivenessRecorder::reportChanged);
    h.recorder->recordAction(QStringLiteral("Event drag"));
    // During a recording the gap between these two ticks would be a stall; while idle it adds
    // neither a stall nor foreground time.
    h.tickAt(5.0);
    h.tickAt(6.0);
    h.recorder->stop(true);
    EXPECT_TRUE(h.recorder->actions().empty());
    EXPECT_TRUE(h.recorder->stalls().empty());
    EXPECT_EQ(h.recorder->dropped(), 0);
    EXPECT_EQ(h.recorder->activeSeconds(Renderer::standard), 0.0);
    EXPECT_TRUE(h.recorder->report().isEmpty());
    EXPECT_EQ(recording.count(), 0);
    EXPECT_EQ(report.count(), 0);
    EXPECT_EQ(h.presented, 0);

    // The renderer is a setting that holds outside a recording as well; only the action that logs
    // the change is left out.
    h.recorder->setRenderer(Renderer::experimental);
    EXPECT_EQ(h.recorder->renderer(), Renderer::experimental);
    EXPECT_TRUE(h.recorder->actions().empty());
    const CalendarEventReader::Result result;
    const CalendarEventReader::Request request;
    h.recorder->recordQuery(QStringLiteral("calendar_week_query"), result, request, false);
    EXPECT_EQ(h.recorder->queryDescriptions().size(), 1);
}

// Both the name and the time count: the same name 0.1 s later is ignored, the same name 0.3 s
// later is kept, and another name 0.1 s later is kept.
TEST(ResponsivenessRecorder, ARepeatOfTheNewestActionWithinTwoTenthsOfASecondIsIgnored) {
    struct Case {
        QString first;
        QString second;
        double apart;
        QStringList recorded;
    };
    const QString drag = QStringLiteral("Event drag");
    const QString resize = QStringLiteral("Event resize");
    const Case cases[] = {
        {drag, drag, 0.1, {drag}},
        {drag, drag, 0.3, {drag, drag}},
        {drag, resize, 0.1, {drag, resize}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.at(1.0);
        h.recorder->start();
        h.recorder->recordAction(c.first);
        h.at(1.0 + c.apart);
        h.recorder->recordAction(c.second);
        QStringList names;
        for (const auto& action : h.recorder->actions()) names << action.name;
        EXPECT_EQ(names, c.recorded) << c.apart;
        // An ignored repeat is not a loss, so it does not raise the dropped count.
        EXPECT_EQ(h.recorder->dropped(), 0);
    }
}

TEST(ResponsivenessRecorder, FullBuffersRefuseTheNextRecordAndOnlyCountIt) {
    Harness h;
    h.recorder->start();
    // The loop runs 5001 times, one more than the buffer holds. The clock stands still, so the
    // names alternate; with a single name the repeat rule would ignore all but the first.
    for (int i = 0; i <= 5000; ++i)
        h.recorder->recordAction(i % 2 ? QStringLiteral("A") : QStringLiteral("B"));
    EXPECT_EQ(h.recorder->actions().size(), 5000u);
    EXPECT_EQ(h.recorder->dropped(), 1);

    double now = 0.0;
    // Each gap of 0.2 s is a stall, and 1001 of them exceed the limit of 1000 by one. The dropped
    // count is shared between the buffers, so it goes from 1 to 2.
    for (int i = 0; i <= 1000; ++i) h.tickAt(now += 0.2, false);
    EXPECT_EQ(h.recorder->stalls().size(), 1000u);
    EXPECT_EQ(h.recorder->dropped(), 2);
    // The refused stall's time still counts as foreground time.
    EXPECT_NEAR(h.recorder->activeSeconds(Renderer::standard), 1001 * 0.2, 1e-6);
}

// A heartbeat is due 0.02 s after the one before, and lateness is counted from that point. A gap
// of 0.119 s is 0.099 s late and passes; a gap of 0.121 s is 0.101 s late and is a stall.
TEST(ResponsivenessRecorder, AHeartbeatCountsAsAStallFromOneHundredMillisecondsLate) {
    struct Case {
        double gap;
        bool stalls;
    };
    for (const Case c : {Case{0.119, false}, Case{0.121, true}, Case{0.02, false}}) {
        Harness h;
        h.at(10.0);
        h.recorder->start();
        // Switched at the very moment of the start, so no time falls to the standard renderer and
        // the whole gap belongs to the experimental one.
        h.recorder->setRenderer(Renderer::experimental);
        h.tickAt(10.0 + c.gap);
        EXPECT_NEAR(h.recorder->activeSeconds(Renderer::experimental), c.gap, 1e-9);
        ASSERT_EQ(h.recorder->stalls().size(), c.stalls ? 1u : 0u) << c.gap;
        // Without a stall there is no front element to read.
        if (!c.stalls) continue;
        const auto& stall = h.recorder->stalls().front();
        // The stall begins when the heartbeat was due, 10.0 + 0.02, not at the last one that
        // arrived.
        EXPECT_NEAR(stall.start, 10.02, 1e-9);
        EXPECT_NEAR(stall.end, 10.121, 1e-9);
        EXPECT_NEAR(stall.end - stall.start, 0.101, 1e-9);
        EXPECT_EQ(stall.renderer, Renderer::experimental);
    }
}

TEST(ResponsivenessRecorder, TimeInTheBackgroundIsNeitherForegroundTimeNorAStall) {
    Harness h;
    h.recorder->start();
    h.tickAt(0.02);
    h.active = false;
    h.tickAt(5.0);
    // A heartbeat in the background forgets the previous one. If it were kept, the return at 60 s
    // would be measured from 0.02 s and look like a stall of almost a minute.
    EXPECT_FALSE(h.recorder->lastTick());
    h.active = true;
    h.tickAt(60.0);  // only arms the next measurement
    EXPECT_EQ(h.recorder->lastTick(), 60.0);
    h.tickAt(60.02);
    EXPECT_TRUE(h.recorder->stalls().empty());
    // Two measured gaps of 0.02 s, one before and one after the time in the background.
    EXPECT_NEAR(h.recorder->activeSeconds(Renderer::standard), 0.04, 1e-9);
}

TEST(ResponsivenessRecorder, TheFirstHeartbeatFiveMinutesInStopsAndPresentsTheReport) {
    Harness h;
    h.at(100.0);
    h.recorder->start();
    // The spies are attached after the start, so they count only what the stop emits.
    QSignalSpy recording(h.recorder.get(), &ResponsivenessRecorder::isRecordingChanged);
    QSignalSpy report(h.recorder.get(), &ResponsivenessRecorder::reportChanged);
    // 299.99 s into the recording, just under the limit.
    h.tickAt(399.99);
    h.tickAt(400.0, false);  // a heartbeat that may not stop
    EXPECT_TRUE(h.recorder->isRecording());
    EXPECT_EQ(h.presented, 0);
    // The clock does not move here: at the same instant, permission to stop is the only difference
    // from the heartbeat before.
    h.tickAt(400.0);
    EXPECT_FALSE(h.recorder->isRecording());
    EXPECT_EQ(recording.count(), 1);
    EXPECT_EQ(report.count(), 1);
    EXPECT_EQ(h.presented, 1);
    EXPECT_TRUE(h.recorder->report().contains(QStringLiteral("Duration: 300.0 s")));
    // Stopped: later heartbeats and stops change nothing.
    h.tickAt(500.0);
    // Asking for the window again after the stop does not present the finished report a second
    // time.
    h.recorder->stop(true);
    EXPECT_EQ(h.presented, 1);
    EXPECT_EQ(recording.count(), 1);

    // Stopping by hand without the window: the report is built, not shown.
    h.recorder->start();
    h.recorder->recordAction(QStringLiteral("Event drag"));
    h.recorder->stop(false);
    EXPECT_EQ(h.presented, 1);
    EXPECT_TRUE(h.recorder->report().contains(QStringLiteral("Event drag")));
    // The records stay after the stop until the next start empties them.
    EXPECT_EQ(h.recorder->actions().size(), 1u);
    h.recorder->start();
    EXPECT_TRUE(h.recorder->actions().empty());
}

TEST(ResponsivenessRecorder, ARendererChangeClosesTheOldRenderersTimeThenLogsTheNewOne) {
    Harness h;
    QSignalSpy changed(h.recorder.get(), &ResponsivenessRecorder::rendererChanged);
    // Setting the renderer that is already in use is not a change and sends no signal.
    h.recorder->setRenderer(Renderer::standard);
    EXPECT_EQ(changed.count(), 0);
    h.recorder->start();
    h.tickAt(1.0);  // a 1 s stall under standard
    h.at(1.5);
    // The change first measures the 0.5 s since the last heartbeat for the old renderer. That
    // brings standard to 1.5 s and adds a second stall under its name; only then does the new
    // renderer take over.
    h.recorder->setRenderer(Renderer::experimental);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NEAR(h.recorder->activeSeconds(Renderer::standard), 1.5, 1e-9);
    EXPECT_EQ(h.recorder->activeSeconds(Renderer::experimental), 0.0);
    ASSERT_EQ(h.recorder->stalls().size(), 2u);
    EXPECT_EQ(h.recorder->stalls().back().renderer, Renderer::standard);
    ASSERT_EQ(h.recorder->actions().size(), 1u);
    EXPECT_EQ(h.recorder->actions().front().name, QStringLiteral("Week renderer → Experimental"));
    // The repeated choice adds neither a signal nor an action.
    h.recorder->setRenderer(Renderer::experimental);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(h.recorder->actions().size(), 1u);

    // A change that lands past five minutes ends the recording first and logs nothing.
    h.at(301.0);
    // The recording began at 0, so 301 s is past the limit. The measurement that precedes the
    // change ends the recording, and the change itself still takes effect.
    h.recorder->setRenderer(Renderer::standard);
    EXPECT_FALSE(h.recorder->isRecording());
    EXPECT_EQ(h.recorder->actions().size(), 1u);
    EXPECT_EQ(h.recorder->renderer(), Renderer::standard);
    EXPECT_EQ(h.presented, 1);
}

TEST(ResponsivenessRecorder, ARecordingKeepsTheProbesSamplesFromAnyThreadAndGivesTheProbeBackOnStop) {
    Harness h;
    // The probe is shared by the whole process. It gets the same clock as the recorder, so that
    // span times can be compared exactly.
    CalendarPerformanceProbe::setClock(h.clock);
    QStringList seenByEarlier;
    // Installed before the recording starts, so that the recorder finds an observer to pass
    // samples on to and to restore later. The handler that was there before is kept for the end.
    const auto original = CalendarPerformanceProbe::setSampleHandler(
        [&seenByEarlier](const CalendarPerformanceProbe::Sample& sample) { seenByEarlier << sample.phase; });
    h.at(2.0);
    h.recorder->start();
    const auto main =
        CalendarPerformanceProbe::begin(QStringLiteral("grid.layout"), QStringLiteral("week"), true);
    h.at(2.25);
    CalendarPerformanceProbe::end(main, 12);
    std::thread worker([] {
        CalendarPerformanceProbe::end(
            CalendarPerformanceProbe::begin(QStringLiteral("query.read"), QStringLiteral("week"), false), 3);
    });
    // The worker has to be done before its sample can be expected and before the observer's list
    // is read.
    worker.join();
    QCoreApplication::processEvents();  // the worker's sample arrives through the event loop
    // Changed after both samples have arrived: the first span must still name the standard
    // renderer it was recorded under.
    h.recorder->setRenderer(Renderer::experimental);
    h.recorder->stop(false);

    ASSERT_EQ(h.recorder->spans().size(), 2u);
    const ResponsivenessRecorder::Span expected{
        QStringLiteral("grid.layout"), QStringLiteral("week"), 2.0, 2.25, true, 12, Renderer::standard};
    EXPECT_EQ(h.recorder->spans().front(), expected);
    EXPECT_EQ(h.recorder->spans().back().phase, QStringLiteral("query.read"));
    EXPECT_FALSE(h.recorder->spans().back().main);
    EXPECT_EQ(seenByEarlier, (QStringList{QStringLiteral("grid.layout"), QStringLiteral("query.read")}));

    // The earlier observer is back and alone.
    CalendarPerformanceProbe::end(
        CalendarPerformanceProbe::begin(QStringLiteral("after"), QStringLiteral("week"), true), 1);
    // The third sample reaches the earlier observer but no longer the recorder, whose spans stay
    // at two.
    EXPECT_EQ(seenByEarlier.size(), 3);
    EXPECT_EQ(h.recorder->spans().size(), 2u);
    // The test's handler refers to a local list, so it must be gone before the test returns.
    CalendarPerformanceProbe::setSampleHandler(original);
    CalendarPerformanceProbe::setClock(makeSystemClock());
}

TEST(ResponsivenessRecorder, AQueryLineDescribesTheLastQueryOfEachSurfaceInUtcWithoutFractions) {
    Harness h;
    CalendarEventReader::Result result;
    // The start carries a fraction of 0.75 s, which the line below must cut off rather than round
    // up.
    result.window = {Date::fromUnixSeconds(1767571200.75), Date::fromUnixSeconds(1768176000.0)};
    result.visibleCalendarCount = 4;
    result.matchingCount = 37;
    // Two events against a matching count of 37: the line reports both numbers separately.
    result.data.events.resize(2);
    CalendarEventReader::Request request;
    request.showDeclined = false;
    request.showsTravel = false;
    h.recorder->recordQuery(QStringLiteral("week"), CalendarEventReader::Result{}, request, false);
    // Replaces the line written just before, because one line is kept for each surface.
    h.recorder->recordQuery(QStringLiteral("week"), result, request, true);
    h.recorder->recordQuery(QStringLiteral("agenda"), CalendarEventReader::Result{}, request, false);
    // The surfaces are in the order of their names, although "week" was recorded first.
    ASSERT_EQ(h.recorder->queryDescriptions().keys(),
              (QStringList{QStringLiteral("agenda"), QStringLiteral("week")}));
    EXPECT_EQ(h.recorder->queryDescriptions().value(QStringLiteral("week")),
              QStringLiteral("week: 2026-01-05T00:00:00Z ..< 2026-01-12T00:00:00Z; calendars=4; matched=37; "
                             "presented candidates=2; complete; cached=true; birthdays=true; declined=false; "
                             "pending=true; travel=false"));
}

}  // namespace
}  // namespace orvu
