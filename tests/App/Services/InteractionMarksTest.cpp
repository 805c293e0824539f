/*
 * Checks how interaction marks turn painted frames into probe samples. A test opens a mark, moves
 * the manual clock, asks the window to repaint and runs the event loop until the sample for that
 * phase arrives. Since the clock stands still while the loop runs, the expected times are exact
 * sums of the advances. The marks and the probe are reached through static calls, so a mark left
 * open would carry over into the next test.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtGui/QPainter>
#include <QtGui/QRasterWindow>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "App/Services/ProbeSamples.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/Services/InteractionMarks.h"

namespace orvu {
namespace {

using Probe = CalendarPerformanceProbe;
using Marks = InteractionMarks;
using namespace std::chrono_literals;

// Counts its paints, so a test can wait for one particular frame instead of for a length of time.
class PaintedWindow : public QRasterWindow {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white);
        ++paints;
    }
};

// A shown window whose frames the marks watch, samples collected and the
// probe's uptime on a manual clock.
class InteractionMarksTest : public ::testing::Test, protected test::ProbeSamples {
protected:
    InteractionMarksTest() {
        window.resize(200, 100);
        window.show();
        // The frame from first showing the window must be over before a mark begins, or it would
        // count among that mark's frames.
        untilFramePainted([&] { return window.paints > 0; });
    }
    ~InteractionMarksTest() override { endOpenMarks(); }
    // In seconds, the unit of a sample's start and end.
    double now() const { return std::chrono::duration<double>(clock->monotonicNow()).count(); }

    PaintedWindow window;
};

TEST_F(InteractionMarksTest, AMarkEndsAtTheEndOfTheLastFrameBeforeTheScreenSettled) {
    listen();
    const double began = now();
    Marks::begin(QStringLiteral("view.switch"), QStringLiteral("month"));
    clock->advance(30ms);
    window.update();
    ASSERT_TRUE(waitFor(QStringLiteral("view.switch.first_frame")));
    const double firstFrameEnd = now();
    clock->advance(40ms);
    window.update();
    // Read before the paint happens, yet equal to its time, because only advance moves this clock:
    // 70 ms after the start.
    const double lastFrameEnd = now();
    const int paintsBefore = window.paints;
    ASSERT_TRUE(untilFramePainted([&] { return window.paints > paintsBefore; }));
    // Time the settling takes is no part of the wait.
    clock->advance(5s);
    // The settled sample must still end at 70 ms, not at 5.07 s, although it is written only after
    // the clock has jumped.
    ASSERT_TRUE(waitFor(QStringLiteral("view.switch")));

    const Probe::Sample first = *sample(QStringLiteral("view.switch.first_frame"));
    EXPECT_DOUBLE_EQ(first.start, began);
    EXPECT_DOUBLE_EQ(first.end, firstFrameEnd);
    const Probe::Sample settled = *sample(QStringLiteral("view.switch"));
    EXPECT_EQ(settled.surface, QStringLiteral("month"));
    EXPECT_TRUE(settled.isMainThreadWork);
    EXPECT_DOUBLE_EQ(settled.start, began);
    EXPECT_DOUBLE_EQ(settled.end, lastFrameEnd);
    EXPECT_EQ(settled.count, 2);  // its frames
}

TEST_F(InteractionMarksTest, AShownMarkEndsWithTheFrameAfterItsEndIsAsked) {
    listen();
    const double began = now();
    Marks::beginUntilShown(QStringLiteral("search.keystroke"), QStringLiteral("search"));
    clock->advance(5ms);
    // An end asked for another phase must leave this mark open; the matching call then arms it for
    // the next frame.
    Marks::endAtNextFrame(QStringLiteral("other.phase"));  // not this mark's
    Marks::endAtNextFrame(QStringLiteral("search.keystroke"));
    clock->advance(12ms);
    window.update();
    ASSERT_TRUE(waitFor(QStringLiteral("search.keystroke")));

    const Probe::Sample shown = *sample(QStringLiteral("search.keystroke"));
    EXPECT_DOUBLE_EQ(shown.start, began);
    // The frame comes at 5 + 12 = 17 ms, not at the 5 ms when the end was asked. The tolerance
    // absorbs rounding in the floating-point sum.
    EXPECT_NEAR(shown.end, began + 0.017, 1e-9);
    EXPECT_EQ(shown.count, 1);
    // This kind of mark writes one sample only, without the separate first-frame sample that begin
    // produces.
    EXPECT_FALSE(sample(QStringLiteral("search.keystroke.first_frame")));
    EXPECT_EQ(Marks::openMarks(), 0);
}

// Without listen() and with the category off, neither kind of mark may open, nor leave an interval
// behind in the probe.
TEST_F(InteractionMarksTest, NothingIsWatchedWhileTheProbeMeasuresNothing) {
    QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.PointsOfInterest.debug=false"));
    ASSERT_FALSE(Probe::isMeasuring());
    Marks::begin(QStringLiteral("view.switch"), QStringLiteral("day"));
    Marks::beginUntilShown(QStringLiteral("search.keystroke"), QStringLiteral("search"));
    EXPECT_EQ(Marks::openMarks(), 0);
    EXPECT_EQ(Probe::openIntervals(), 0);
    // The fixture's teardown resets the handler and clock but not the logging rules, so the test
    // clears them itself.
    QLoggingCategory::setFilterRules(QString());
}

}  // namespace
}  // namespace orvu
