/*
 * Checks when a self-ticking view renders, which timer it holds and when it lets that timer go. A
 * recording subclass notes the seconds left at each render: setModel renders once straight away,
 * and later renders come from timers on a ManualClock, fired as the test advances it. The fixture
 * shows its host window first, because a view ticks only while it is visible. The last test swaps
 * the recorder for a real label beside a paint counter, to see which widgets a tick repaints.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QVBoxLayout>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/WindowWaits.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickingView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

constexpr Date kNow = ManualClock::kDefaultStart;

// Remembers the time left at each render.
class RecordingTickingView : public PomodoroTickingView {
public:
    using PomodoroTickingView::PomodoroTickingView;
    std::vector<double> leftAtRender;  // seconds to the deadline

protected:
    // Replaces drawing with a record of the time left, so a test can read both how many ticks came
    // and where on the grid they fell. The value -1e9 marks a model without a deadline, far from
    // the times used here.
    void renderModel(const PomodoroWidgetModel& model) override {
        leftAtRender.push_back(model.clock.deadline ? model.clock.deadline->secondsSince(model.now) : -1e9);
    }
};

// Counts the paint events a widget receives.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The deadline and now are both set from kNow, not from the clock, so a test that has moved the
// clock must set it back or replace both values.
PomodoroWidgetModel runningModel(double secondsLeft, bool showsExactTime = true, bool reduceMotion = false) {
    PomodoroClock clock;
    clock.deadline = kNow.addingSeconds(secondsLeft);
    PomodoroWidgetModel model{clock, kNow};
    model.showsExactTime = showsExactTime;
    model.reduceMotion = reduceMotion;
    model.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
    return model;
}

class PomodoroTickingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(200, 100);
        host.show();
    }
    // Clears the record first, so the render done by setModel is not counted and the result holds
    // only what happened during the span.
    std::vector<double> ticksDuring(std::chrono::milliseconds span) {
        view->leftAtRender.clear();
        clock->advance(span);
        return view->leftAtRender;
    }

    // Member order matters: the clock and the host must exist before the view is built from them,
    // and on the way out the host deletes its child view before the fixture drops its hold on the
    // clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    QWidget host;
    RecordingTickingView* view = new RecordingTickingView(clock, &host);
};

TEST_F(PomodoroTickingViewTest, TwelvePointThreeSecondsLeftTicksFirstAtTwelveThenEverySecond) {
    view->setModel(runningModel(12.3));
    ASSERT_EQ(view->leftAtRender.size(), 1u);
    EXPECT_NEAR(view->leftAtRender[0], 12.3, 1e-6);  // the model is drawn at once
    // Ticks fall 0.3, 1.3 and 2.3 s into the span; the next, at 3.3 s, is just outside it.
    const auto ticks = ticksDuring(3200ms);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 12, 1e-6);
    EXPECT_NEAR(ticks[1], 11, 1e-6);
    EXPECT_NEAR(ticks[2], 10, 1e-6);
    // One timer left after three ticks shows that they do not pile up.
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
}

TEST_F(PomodoroTickingViewTest, TheIntervalFollowsReduceMotionAndTheExactTime) {
    struct Case {
        const char* name;
        bool reduceMotion;
        bool showsExactTime;
        // Left empty for a case that ticks every second, which is checked by count and end points
        // instead.
        std::vector<double> leftAtTicks;  // during the first 150 s
    };
    // From 1499.5 s left, the minute grid ticks after 59.5 s and 119.5 s, at 1440 and 1380; 1320
    // would come only after 179.5 s. The second grid gives 150 ticks, from 1499 down to 1350.
    const Case cases[] = {
        {"reduce motion, rounded time: whole minutes left", true, false, {1440, 1380}},
        {"reduce motion, exact time: every second", true, true, {}},
        {"motion, rounded time: every second", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setModel(runningModel(1499.5, c.showsExactTime, c.reduceMotion));
        const auto ticks = ticksDuring(150s);
        if (c.leftAtTicks.empty()) {
            ASSERT_EQ(ticks.size(), 150u);
            EXPECT_NEAR(ticks.front(), 1499, 1e-6);
            EXPECT_NEAR(ticks.back(), 1350, 1e-6);
        } else {
            ASSERT_EQ(ticks.size(), c.leftAtTicks.size());
            for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.leftAtTicks[i], 1e-6);
        }
        // The view goes idle before the clock is set back, so no timer of this case is left over
        // for the next one.
        view->setModel(PomodoroWidgetModel{});  // back to idle between cases
        clock->setNow(kNow);
    }
}

TEST_F(PomodoroTickingViewTest, AnEqualScheduleKeepsItsTimerAndALaterDeadlineRealignsIt) {
    view->setModel(runningModel(100.5));
    const Clock::TimerId first = view->tickTimer();
    ASSERT_NE(first, 0u);
    PomodoroWidgetModel again = runningModel(100.5);
    // Only now differs, which must not count as a new schedule.
    again.now = kNow.addingSeconds(0.2);
    view->setModel(again);  // a rebuild of the panel: same deadline, same interval
    EXPECT_EQ(view->tickTimer(), first);

    PomodoroWidgetModel extended =
        runningModel(100.5 + 300.25);  // extended by five minutes and a quarter second
    view->setModel(extended);
    EXPECT_NE(view->tickTimer(), first);
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    // The new grid ticks after 0.75 s. On the old one the tick would come after 0.5 s, with 400.25
    // s left.
    const auto ticks = ticksDuring(1s);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0], 400, 1e-6);  // 400.75 left: the grid of the new deadline
}

TEST_F(PomodoroTickingViewTest, StatesWithoutCountdownAndHiddenViewsRunNoTimer) {
    PomodoroClock paused;
    paused.pausedAt = kNow;
    paused.frozenRemaining = 754;
    PomodoroClock checkIn;
    checkIn.checkIn = PomodoroCheckIn{kNow.addingSeconds(-30), false};
    const PomodoroClock ready;
    for (const PomodoroClock& clockState : {paused, checkIn, ready}) {
        // Each state is entered from a running one, so the checks see a live timer being stopped
        // and not one that never started.
        view->setModel(runningModel(60));
        ASSERT_TRUE(view->isTicking());
        view->setModel(PomodoroWidgetModel{clockState, kNow});
        EXPECT_FALSE(view->isTicking());
        EXPECT_FALSE(view->schedule().has_value());
        EXPECT_EQ(clock->pendingTimerCount(), 0u);
    }

    view->setModel(runningModel(60));
    // Hiding the parent hides the child view too, although the view itself is never told to hide.
    host.hide();
    EXPECT_FALSE(view->isTicking());
    EXPECT_TRUE(ticksDuring(5s).empty());
    host.show();
    EXPECT_TRUE(view->isTicking());
    EXPECT_EQ(ticksDuring(1s).size(), 1u);

    // Has no parent and is never shown, so a running model alone must not start a timer.
    RecordingTickingView neverShown(clock);
    neverShown.setModel(runningModel(60));
    EXPECT_FALSE(neverShown.isTicking());
}

TEST_F(PomodoroTickingViewTest, APassedDeadlineStillSetKeepsTheWholeSecondGrid) {
    view->setModel(runningModel(-2.4));
    // From -2.4 the next whole second is -3, reached after 0.6 s; -4 follows at 1.6 s.
    const auto ticks = ticksDuring(2s);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0], -3, 1e-6);
    EXPECT_NEAR(ticks[1], -4, 1e-6);
}

TEST_F(PomodoroTickingViewTest, ACountdownAcrossTheSpringClockChangeTicksEverySecond) {
    // 2026-03-29 01:59:55 in Warsaw (CET); at 02:00 the clock shows 03:00 CEST.
    const Date beforeJump = Date::fromUnixSeconds(1774745995.0);
    clock->setNow(beforeJump);
    // The zero is a placeholder: now and the deadline are replaced below, since runningModel
    // counts from kNow and this test runs at another instant.
    PomodoroWidgetModel model = runningModel(0);
    model.now = beforeJump;
    model.clock.deadline = beforeJump.addingSeconds(10.5);
    model.calendar =
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
    view->setModel(model);
    // The ticks run from 0.5 s to 9.5 s, so the jump at 5 s falls in the middle of them.
    const auto ticks = ticksDuring(10s);
    ASSERT_EQ(ticks.size(), 10u) << "one tick per second of real time, none for the hour the clock skips";
    EXPECT_NEAR(ticks.front(), 10, 1e-6);
    EXPECT_NEAR(ticks.back(), 1, 1e-6);
}

TEST_F(PomodoroTickingViewTest, ADestroyedViewsTickDoesNothing) {
    view->setModel(runningModel(30));
    ASSERT_EQ(clock->pendingTimerCount(), 1u);
    // Deleting a child also removes it from its parent, so the host will not delete it a second
    // time.
    delete view;
    view = nullptr;
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    clock->advance(1min);  // under ASan a tick into the freed view would fail here
}

TEST_F(PomodoroTickingViewTest, ATickRepaintsOnlyTheLabelWhoseTextChanged) {
    auto* layout = new QVBoxLayout(&host);
    auto* sibling = new PaintCounter(&host);
    auto* label = new PomodoroTickLabelView(clock, &host);
    layout->addWidget(sibling);
    layout->addWidget(label);
    label->setStyle(PomodoroTickLabelView::Style::time(28));
    label->setModel(runningModel(90.5));
    struct PaintWatch : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Returning false below lets the event go on to the label, which still paints itself.
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } labelPaints;
    label->installEventFilter(&labelPaints);
    // The host is already visible, and Qt shows widgets added to its layout only once events run.
    // Without this wait the first paints would be counted as the effect of the tick.
    ASSERT_TRUE(test::waitUntilDrawn(host));  // laid out and drawn once
    const int siblingPaints = sibling->paints;
    const int labelPaintsBefore = labelPaints.paints;
    const QString before = label->text();

    clock->advance(1s);  // 89.5 s left: "01:30" becomes "01:29"
    EXPECT_NE(label->text(), before);
    // The label draws its new text; the sibling would be drawn in the same frame.
    ASSERT_TRUE(test::spinUntil([&] { return labelPaints.paints > labelPaintsBefore; }));
    EXPECT_EQ(sibling->paints, siblingPaints);
    label->removeEventFilter(&labelPaints);
}

}  // namespace
}  // namespace orvu
