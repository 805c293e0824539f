/*
 * Checks when the probe opens an interval, what a finished one reports, and how its sample handler
 * is swapped. The handler and the clock are set through static calls and so outlast a test, which
 * is why the fixture installs them and takes them out again. A test turns measuring on, calls
 * begin, moves the manual clock if it needs a span, and passes the result to end, which delivers
 * the sample to the handler before it returns.
 */
#include <gtest/gtest.h>

#include <QtCore/QLoggingCategory>
#include <chrono>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {
namespace {

using Probe = CalendarPerformanceProbe;

// Collects samples and a manual uptime for one test; puts back what it changed.
class CalendarPerformanceProbeTest : public ::testing::Test {
protected:
    CalendarPerformanceProbeTest() { Probe::setClock(clock); }
    ~CalendarPerformanceProbeTest() override {
        // The handler made by listen() captures this fixture, so it has to be gone before the
        // samples vector is.
        Probe::setSampleHandler(nullptr);
        Probe::setClock(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }
    void listen() {
        Probe::setSampleHandler([this](const Probe::Sample& sample) { samples.push_back(sample); });
    }
    static void signposts(bool on) {
        QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.PointsOfInterest.debug=%1")
                                             .arg(on ? QStringLiteral("true") : QStringLiteral("false")));
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<Probe::Sample> samples;
};

TEST_F(CalendarPerformanceProbeTest, MeasuresOnlyWhileAHandlerListensOrSignpostsAreOn) {
    struct Case {
        const char* name;
        bool handler;
        bool signposts;
        bool measured;
        size_t samples;
    };
    const Case cases[] = {
        {"neither", false, false, false, 0},
        {"handler, signposts off", true, false, true, 1},
        {"signposts only", false, true, true, 0},
        {"both", true, true, true, 1},
    };
    for (const Case& c : cases) {
        samples.clear();
        // A handler stays installed until replaced, so without this the second row's handler would
        // still collect in the third, which expects 0 samples.
        Probe::setSampleHandler(nullptr);
        if (c.handler) listen();
        signposts(c.signposts);
        const auto interval = Probe::begin(QStringLiteral("grid.refresh"), QStringLiteral("week"), true);
        EXPECT_EQ(interval.has_value(), c.measured) << c.name;
        // In the first row the interval is empty, and end must accept that and write nothing.
        Probe::end(interval);
        EXPECT_EQ(samples.size(), c.samples) << c.name;
    }
}

TEST_F(CalendarPerformanceProbeTest, ASampleTellsTheUptimeSpanInMillisecondsAndTheCallersCount) {
    listen();
    signposts(false);
    // Keeps the start away from the clock's first reading: a span counted from there would come
    // out as 11500 ms instead of 1500.
    clock->advance(std::chrono::seconds(10));
    const auto interval =
        Probe::begin(QStringLiteral("query.snapshot_background"), QStringLiteral("week"), false);
    ASSERT_TRUE(interval);
    clock->advance(std::chrono::milliseconds(1500));
    Probe::end(interval, 42);
    ASSERT_EQ(samples.size(), 1u);
    const Probe::Sample& sample = samples.front();
    EXPECT_EQ(sample.phase, QStringLiteral("query.snapshot_background"));
    EXPECT_EQ(sample.surface, QStringLiteral("week"));
    EXPECT_FALSE(sample.isMainThreadWork);
    EXPECT_EQ(sample.count, 42);
    EXPECT_DOUBLE_EQ(sample.milliseconds, 1500.0);
    // Start and end are in seconds while the span is in milliseconds, so 1500 ms shows here as
    // 1.5.
    EXPECT_DOUBLE_EQ(sample.end - sample.start, 1.5);
    EXPECT_DOUBLE_EQ(sample.start, interval->start);
}

TEST_F(CalendarPerformanceProbeTest, InstallingAHandlerHandsBackTheOneItReplaces) {
    int firstCalls = 0;
    Probe::setSampleHandler([&](const Probe::Sample&) { ++firstCalls; });
    auto replaced = Probe::setSampleHandler([this](const Probe::Sample& s) { samples.push_back(s); });
    ASSERT_TRUE(replaced);
    Probe::end(Probe::begin(QStringLiteral("p"), QStringLiteral("s"), true));
    EXPECT_EQ(samples.size(), 1u);
    EXPECT_EQ(firstCalls, 0);
    Probe::setSampleHandler(replaced);
    Probe::end(Probe::begin(QStringLiteral("p"), QStringLiteral("s"), true));
    EXPECT_EQ(firstCalls, 1);
    // Removing a handler also returns the one removed, here the first, whose capture of the local
    // counter ends with this test.
    EXPECT_TRUE(Probe::setSampleHandler(nullptr));
    EXPECT_FALSE(Probe::hasSampleHandler());
}

}  // namespace
}  // namespace orvu
