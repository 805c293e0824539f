// The panel's parts over the self-ticking views: the time figure with its
// baseline, the phase bar that takes no room outside the running states,
// and the thin progress line. Time comes from a manual clock.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <chrono>
#include <cmath>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseBar.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroThinProgress.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimeText.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Builds models whose now is read from the manual clock at the moment of the call. A model made
// after an advance therefore carries the later time, in step with the widgets that share the
// clock.
struct TickingFixture {
    TickingFixture() : clock(std::make_shared<ManualClock>()) {}

    PomodoroWidgetModel runningFocus() const {
        PomodoroClock running;
        running.start(clock->now());
        return PomodoroWidgetModel{running, clock->now()};
    }
    PomodoroWidgetModel ready() const { return PomodoroWidgetModel{PomodoroClock{}, clock->now()}; }
    // A focus that ended 30 s ago: the clock already stands in the break, whose 300 s wait frozen,
    // and no deadline is set, so there is nothing to count down.
    PomodoroWidgetModel checkIn() const {
        PomodoroClock ended;
        ended.isBreak = true;
        ended.frozenRemaining = 300;
        ended.checkIn = PomodoroCheckIn{clock->now().addingSeconds(-30), false};
        return PomodoroWidgetModel{ended, clock->now()};
    }

    std::shared_ptr<ManualClock> clock;
};

TEST(PomodoroPhaseBar, TakesNoRoomOutsideTheRunningStatesAndTicksOnlyWhileShown) {
    TickingFixture fixture;
    QWidget panel;
    // The layout sits on the panel, so the widgets added to it become the panel's children and are
    // deleted with it.
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* above = new QLabel(QStringLiteral("above"));
    auto* bar = new PomodoroPhaseBar(fixture.clock, 6, true, AppTypography::standard());
    auto* below = new QLabel(QStringLiteral("below"));
    column->addWidget(above);
    column->addWidget(bar);
    column->addWidget(below);
    // The stretch takes the spare height of the panel; without it the labels and the bar could be
    // given more than their own height, and the position checks would fail.
    column->addStretch();
    panel.resize(240, 200);
    panel.show();

    bar->setModel(fixture.ready());
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isHidden());
    // QRect::bottom() is the last row inside the rectangle, so + 1 is the first free row: a label
    // 16 high at y 0 ends at 15, and the next one starts at 16.
    EXPECT_EQ(below->y(), above->geometry().bottom() + 1) << "no room for a ready bar";
    EXPECT_FALSE(bar->bar()->isTicking());

    bar->setModel(fixture.runningFocus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->sizeHint().height(), 6 + 17) << "the bar and its marks";
    EXPECT_EQ(bar->height(), 23);
    EXPECT_TRUE(bar->bar()->isTicking());
    EXPECT_EQ(bar->bar()->kind(), PomodoroBarView::Kind::phase(6, true));

    fixture.clock->advance(1s);
    ASSERT_TRUE(bar->bar()->snapshot().has_value());
    // The focus started at the clock's current time, so a tick falls exactly at the end of the 1 s
    // step and the snapshot carries that very instant.
    EXPECT_EQ(bar->bar()->snapshot()->now, fixture.clock->now()) << "the bar ticked by itself";

    bar->setModel(fixture.checkIn());
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(bar->bar()->isTicking()) << "a check-in stops the bar's timer";
    EXPECT_EQ(below->y(), above->geometry().bottom() + 1);
}

TEST(PomodoroTimeText, ItsBaselineIsTheCeilingOfTheFontsAscent) {
    TickingFixture fixture;
    for (const double size : {34.0, 22.0}) {
        PomodoroTimeText text(fixture.clock, size, AppTypography::standard());
        text.setModel(fixture.runningFocus());
        // Rounding up keeps the baseline on a whole pixel without cutting into the ascent: 26.2
        // becomes 27.
        EXPECT_EQ(text.baseline(), static_cast<int>(std::ceil(text.line()->line().ascent()))) << size;
        EXPECT_GT(text.baseline(), 0);
        EXPECT_EQ(text.line()->style(), PomodoroTickLabelView::Style::time(size));
        EXPECT_FALSE(text.line()->text().isEmpty());
        EXPECT_EQ(text.sizeHint(), text.line()->sizeHint());
    }
    PomodoroTimeText big(fixture.clock, 34, AppTypography::standard());
    PomodoroTimeText small(fixture.clock, 22, AppTypography::standard());
    EXPECT_GT(big.baseline(), small.baseline());
}

TEST(PomodoroThinProgress, IsFourHighAcrossItsWidth) {
    TickingFixture fixture;
    PomodoroThinProgress line(fixture.clock);
    line.setModel(fixture.runningFocus());
    // The height comes from the widget's own hint, so the 4 checked below is the widget's answer
    // and not a number set by the test.
    line.resize(180, line.sizeHint().height());
    line.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(line.height(), 4);
    EXPECT_EQ(line.bar()->geometry(), QRect(0, 0, 180, 4));
    EXPECT_EQ(line.bar()->kind(), PomodoroBarView::Kind::thin());
    EXPECT_TRUE(line.bar()->isTicking());
}

}  // namespace
}  // namespace orvu
