// What each of the four size layouts shows in each state: the building
// blocks it places, their texts and the commands its own controls run.

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCheckInCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCollapsedLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLargeLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMediumLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroReadyContextLine.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSmallLayout.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

using Panel = PomodoroPanelTest;

// One layout shown offscreen for a model, with the commands it ran.
template <typename Layout>
struct Shown {
    // Takes the model by value and replaces five of its actions with ones that note their name in
    // ran; other actions stay as the caller left them. The lambdas capture this, so the object
    // must stay where it was built.
    explicit Shown(PomodoroWidgetModel model, int height = 300) {
        model.actions.toggle = [this] { ran << QStringLiteral("toggle"); };
        model.actions.start = [this] { ran << QStringLiteral("start"); };
        model.actions.skip = [this] { ran << QStringLiteral("skip"); };
        model.actions.end = [this] { ran << QStringLiteral("end"); };
        model.actions.markDone = [this] { ran << QStringLiteral("markDone"); };
        // Uses the clock member, which is initialised before this body runs. Motion reduction is
        // off.
        layout = std::make_unique<Layout>(clock, panelTheme(), ReduceMotionSetting::off());
        layout->resize(280, height);
        // The model goes in before the layout is shown, so the first thing on screen is already
        // the state under test.
        layout->setModel(model);
        layout->show();
        QCoreApplication::processEvents();
    }
    // Asks the layout on each call, so nothing is kept here across a setModel() that builds new
    // widgets.
    QWidget& content() const { return *layout->content(); }
    // Finds children at any depth, hidden ones too, so an empty list means that the widget was not
    // built and not merely that it cannot be seen. The template keyword below is needed because
    // the layout's type depends on a parameter.
    template <typename T>
    QList<T*> all() const {
        return layout->content()->template findChildren<T*>();
    }
    // Comparing the result with a list of one title checks two things at once: the text and that
    // there is no second phase button.
    QStringList primaryTitles() const {
        QStringList titles;
        for (auto* button : all<PomodoroPhaseButton>()) titles << button->text();
        return titles;
    }
    // Labels without text are left out; hidden labels that have a text are still listed.
    QStringList labels() const {
        QStringList texts;
        for (auto* label : all<QLabel>())
            if (!label->text().isEmpty()) texts << label->text();
        return texts;
    }
    // Looked up by object name and null when the layout did not build it, which the tests use as
    // the sign of its absence.
    SidebarActionButton* doneForNow() const {
        return layout->content()->template findChild<SidebarActionButton*>(
            QStringLiteral("pomodoroDoneForNow"));
    }

    // Declared above the layout that is given it, so it is built earlier and destroyed later.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kPanelTen);
    std::unique_ptr<Layout> layout;
    QStringList ran;
};

// Neither deadline, pause nor check-in is set, which makes this a break that is ready but not
// started, with its full 300 s.
PomodoroClock readyBreakClock() {
    PomodoroClock clock;
    clock.isBreak = true;
    clock.frozenRemaining = 300;
    return clock;
}

// Works on its own copy, so it can wrap any of the clock helpers.
PomodoroClock withBlock(PomodoroClock clock, bool withTask) {
    clock.block = Panel::block(withTask);
    return clock;
}

TEST(PomodoroLargeLayout, ARunningBreakOffersBackToFocusAndFiveMinutesButNoEnd) {
    // The model's time is 10:00, so this break has all of its 5 minutes left.
    Shown<PomodoroLargeLayout> running(Panel::modelOf(Panel::runningClock(panelAt(10, 5), true)));
    EXPECT_EQ(running.primaryTitles(), QStringList{QStringLiteral("Back to Focus")});
    ASSERT_EQ(running.all<PomodoroExtendButton>().size(), 1);
    EXPECT_EQ(running.all<PomodoroExtendButton>()[0]->minutes(), 5);
    EXPECT_TRUE(running.all<PomodoroEndButton>().isEmpty());

    Shown<PomodoroLargeLayout> paused(Panel::modelOf(Panel::pausedClock(200, panelAt(9, 59), true)));
    EXPECT_EQ(paused.all<PomodoroEndButton>().size(), 1) << "paused on a break, the end button is back";
    Shown<PomodoroLargeLayout> focus(Panel::modelOf(Panel::runningClock(panelAt(10, 25))));
    EXPECT_EQ(focus.all<PomodoroEndButton>().size(), 1);
    EXPECT_EQ(focus.primaryTitles(), QStringList{QStringLiteral("Pause")});
}

TEST(PomodoroLargeLayout, ReadyOnABreakShowsOnlyTheHeaderAndStartBreak) {
    Shown<PomodoroLargeLayout> breakReady(Panel::modelOf(readyBreakClock()));
    EXPECT_EQ(breakReady.primaryTitles(), QStringList{QStringLiteral("Start Break")});
    EXPECT_TRUE(breakReady.all<PomodoroLengthPicker>().isEmpty());
    EXPECT_FALSE(breakReady.labels().contains(QStringLiteral("Focus for")));
    EXPECT_TRUE(breakReady.all<PomodoroReadyContextLine>().isEmpty());

    PomodoroWidgetModel focus = Panel::modelOf(PomodoroClock{});
    // There are 20 minutes until the event. Of the focus lengths 5, 15, 25 and 45, the longest
    // that fits is 15, hence the text expected below.
    focus.nextEvent = PomodoroNextEvent{QStringLiteral("Standup"), panelAt(10, 20)};
    Shown<PomodoroLargeLayout> focusReady(focus);
    EXPECT_EQ(focusReady.primaryTitles(), QStringList{QStringLiteral("Start Focus")});
    EXPECT_EQ(focusReady.all<PomodoroLengthPicker>().size(), 1);
    EXPECT_TRUE(focusReady.labels().contains(QStringLiteral("Focus for")));
    ASSERT_EQ(focusReady.all<PomodoroReadyContextLine>().size(), 1);
    EXPECT_EQ(focusReady.all<PomodoroReadyContextLine>()[0]->fullText(),
              QStringLiteral("Fits 15 min before Standup"));
}

TEST(PomodoroLargeLayout, ACheckInOffersWhatTheEndedPhaseAndTheBlockAllow) {
    struct Case {
        const char* name;
        PomodoroClock clock;
        QString primary;
        // Minutes on the one extend button: 15 after focus, 5 after a break.
        int extend;
        // The sentence about keeping going appears after a plain focus phase, not after a break or
        // in a block.
        bool hint;
        // Whether there is a separate button for stopping. A block without a task has Done for Now
        // as its primary button, so it gets no second one.
        bool doneForNow;
    };
    const Case cases[] = {
        {"after focus", Panel::checkInClock(panelAt(9, 59)), QStringLiteral("Break"), 15, true, true},
        {"after a break", Panel::checkInClock(panelAt(9, 59), true), QStringLiteral("Start Focus"), 5, false,
         true},
        {"block with a task", withBlock(Panel::checkInClock(panelAt(9, 59)), true),
         QStringLiteral("Mark Done"), 15, false, true},
        {"block without a task", withBlock(Panel::checkInClock(panelAt(9, 59)), false),
         QStringLiteral("Done for Now"), 15, false, false},
    };
    for (const Case& c : cases) {
        Shown<PomodoroLargeLayout> shown(Panel::modelOf(c.clock));
        EXPECT_EQ(shown.primaryTitles(), QStringList{c.primary}) << c.name;
        ASSERT_EQ(shown.all<PomodoroExtendButton>().size(), 1) << c.name;
        EXPECT_EQ(shown.all<PomodoroExtendButton>()[0]->minutes(), c.extend) << c.name;
        // Asked of the class and not of the button on screen, so it checks the choice of symbol by
        // minutes alone.
        EXPECT_EQ(PomodoroExtendButton::symbolFor(c.extend),
                  c.extend == 15 ? QStringLiteral("goforward.15") : QStringLiteral("goforward.5"));
        EXPECT_EQ(shown.labels().contains(QStringLiteral("If you're in the flow, keep going.")), c.hint)
            << c.name;
        EXPECT_EQ(shown.doneForNow() != nullptr, c.doneForNow) << c.name;
        EXPECT_EQ(shown.all<PomodoroCheckInCard>().size(), 1) << c.name;
        EXPECT_TRUE(shown.all<PomodoroEndButton>().isEmpty()) << c.name;
        // The block without a task has nothing to click here. In the other cases the click must
        // run end and nothing else.
        if (shown.doneForNow()) {
            QTest::mouseClick(shown.doneForNow(), Qt::LeftButton);
            EXPECT_EQ(shown.ran, QStringList{QStringLiteral("end")}) << c.name;
        }
    }
}

TEST(PomodoroMediumLayout, ReadyOnABreakShowsTheHeaderAndTheButtonRowOnly) {
    Shown<PomodoroMediumLayout> shown(Panel::modelOf(readyBreakClock()));
    EXPECT_TRUE(shown.all<PomodoroLengthPicker>().isEmpty());
    EXPECT_EQ(shown.primaryTitles(), QStringList{QStringLiteral("Start Break")});
    // One in the whole layout, so the header above the row brings no second one.
    ASSERT_EQ(shown.all<PomodoroMoreButton>().size(), 1);
    // The more button in this row offers to extend, while the one inside PomodoroPhaseHeader
    // reports false.
    EXPECT_TRUE(shown.all<PomodoroMoreButton>()[0]->includesExtend());
    EXPECT_TRUE(shown.all<PomodoroCheckInCard>().isEmpty());
}

TEST(PomodoroMediumLayout, OnlyACheckInSitsInTheCheckInCardInItsEndedPhasesColour) {
    Shown<PomodoroMediumLayout> running(Panel::modelOf(Panel::runningClock(panelAt(10, 25))));
    EXPECT_TRUE(running.all<PomodoroCheckInCard>().isEmpty()) << "no padding, tint or outline";
    for (const bool endedBreak : {false, true}) {
        // The clock's isBreak is already that of the next phase: after focus it is true, yet the
        // card must be in the focus colour. A card tinted by isBreak would fail both rounds.
        Shown<PomodoroMediumLayout> checkIn(Panel::modelOf(Panel::checkInClock(panelAt(9, 59), endedBreak)));
        ASSERT_EQ(checkIn.all<PomodoroCheckInCard>().size(), 1);
        // The card belongs to the layout in checkIn, so the reference is good for this round of
        // the loop.
        const PomodoroCheckInCard& card = *checkIn.all<PomodoroCheckInCard>()[0];
        EXPECT_EQ(card.tint(),
                  endedBreak ? PomodoroWidgetModel::breakColor() : PomodoroWidgetModel::focusColor());
        EXPECT_TRUE(card.cardRect().contains(card.strokeRect())) << "the outline lies inside the card";
        EXPECT_TRUE(checkIn.labels().contains(endedBreak ? QStringLiteral("Ready to go back?")
                                                         : QStringLiteral("What next?")));
    }
}

TEST(PomodoroSizeLayouts, TheEndTimeOfARunningBlockPhaseIsTheBlocksEnd) {
    // The phase ends at 10:25 but its block at 10:50. The two times differ, so the label shows
    // which of them the layouts use.
    PomodoroClock clock = Panel::runningClock(panelAt(10, 25));
    clock.block = Panel::block();
    const PomodoroWidgetModel model = Panel::modelOf(clock);
    Shown<PomodoroMediumLayout> medium(model);
    Shown<PomodoroSmallLayout> small(model);
    for (const QStringList& labels : {medium.labels(), small.labels()}) {
        QStringList normalised;
        // The time text can have a narrow no-break space, U+202F, before AM, so it becomes a plain
        // space for the comparison. The loop takes copies because replace() changes the string
        // itself.
        for (QString label : labels) normalised << label.replace(QChar(0x202F), QLatin1Char(' '));
        EXPECT_TRUE(normalised.contains(QStringLiteral("until 10:50 AM")))
            << normalised.join(u'|').toStdString();
    }
}

TEST(PomodoroSizeLayouts, TheSmallAndCollapsedControlsPauseARunningBreak) {
    // The same state gives Back to Focus as the large layout's main button; in the two smaller
    // layouts the one control pauses instead.
    const PomodoroWidgetModel model = Panel::modelOf(Panel::runningClock(panelAt(10, 5), true));
    Shown<PomodoroSmallLayout> small(model);
    ASSERT_EQ(small.all<PomodoroPhaseButton>().size(), 1);
    PomodoroPhaseButton* icon = small.all<PomodoroPhaseButton>()[0];
    EXPECT_EQ(icon->form(), PomodoroPhaseButton::Form::iconOnly);
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("Pause"));
    EXPECT_EQ(icon->symbol(), QStringLiteral("pause.fill"));
    EXPECT_EQ(icon->fill(), PomodoroWidgetModel::breakColor());
    // click() needs no position, so the result does not depend on where the layout put the button.
    icon->click();
    EXPECT_EQ(small.ran, QStringList{QStringLiteral("toggle")});

    Shown<PomodoroCollapsedLayout> collapsed(model);
    // The collapsed layout's control is found by name as a plain tool button and is not looked up
    // as a PomodoroPhaseButton.
    auto* button = collapsed.content().findChild<QToolButton*>(QStringLiteral("pomodoroCollapsedControl"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Pause"));
    button->click();
    EXPECT_EQ(collapsed.ran, QStringList{QStringLiteral("toggle")});

    // The same control on a ready clock must run start and not toggle, and its accessible name
    // changes with it.
    Shown<PomodoroCollapsedLayout> ready(Panel::modelOf(PomodoroClock{}));
    auto* start = ready.content().findChild<QToolButton*>(QStringLiteral("pomodoroCollapsedControl"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->accessibleName(), QStringLiteral("Start Focus"));
    start->click();
    EXPECT_EQ(ready.ran, QStringList{QStringLiteral("start")});
}

TEST(PomodoroSmallLayout, TheOvertimeLineAppearsFromAMinuteOn) {
    // At 59 s the line is not built at all, so the lookup gives null. The full header differs: it
    // keeps its label and hides it.
    Shown<PomodoroSmallLayout> early(Panel::modelOf(Panel::checkInClock(kPanelTen.addingSeconds(-59))));
    EXPECT_TRUE(early.labels().contains(QStringLiteral("Focus done")));
    EXPECT_EQ(early.content().findChild<QLabel*>(QStringLiteral("pomodoroOvertime")), nullptr);
    EXPECT_EQ(early.primaryTitles(), QStringList{QStringLiteral("Break")})
        << "the titled button in a check-in";

    // One second more makes a whole minute. The true here ends a break, so the title changes as
    // well.
    Shown<PomodoroSmallLayout> late(Panel::modelOf(Panel::checkInClock(kPanelTen.addingSeconds(-60), true)));
    EXPECT_TRUE(late.labels().contains(QStringLiteral("Break over")));
    auto* overtime = late.content().findChild<QLabel*>(QStringLiteral("pomodoroOvertime"));
    ASSERT_NE(overtime, nullptr);
    EXPECT_EQ(overtime->text(), QStringLiteral("+1 min over"));
}

TEST(PomodoroSmallLayout, ReadyNamesTheFocusLengthOfEachMode) {
    const std::pair<PomodoroMode, const char*> cases[] = {{PomodoroMode::quick, "Focus 5 min"},
                                                          {PomodoroMode::shortMode, "Focus 15 min"},
                                                          {PomodoroMode::standard, "Focus 25 min"},
                                                          {PomodoroMode::extended, "Focus 45 min"}};
    for (const auto& [mode, text] : cases) {
        PomodoroClock clock;
        clock.mode = mode;
        // Set along with the mode, so the clock stands at the start of a full focus phase of that
        // mode and not at the default length.
        clock.frozenRemaining = PomodoroModes::focusSeconds(mode);
        Shown<PomodoroSmallLayout> shown(Panel::modelOf(clock));
        EXPECT_TRUE(shown.labels().contains(QString::fromUtf8(text))) << text;
    }
}

TEST(PomodoroCollapsedLayout, OnlyARunningOrPausedPhaseDrawsTheEdgeLine) {
    // The flag says whether the line is expected: a phase under way has progress to draw, running
    // or paused, while a ready clock and a check-in have none.
    const std::pair<PomodoroClock, bool> cases[] = {
        {PomodoroClock{}, false},
        {Panel::checkInClock(panelAt(9, 59)), false},
        {Panel::runningClock(panelAt(10, 25)), true},
        {Panel::pausedClock(900, panelAt(9, 59)), true},
    };
    for (const auto& [clock, edge] : cases) {
        Shown<PomodoroCollapsedLayout> shown(Panel::modelOf(clock), 30);
        // Null when the line was not built, so absence is tested and not just hiding.
        auto* line = shown.content().findChild<PomodoroBarView*>(QStringLiteral("pomodoroCollapsedEdge"));
        EXPECT_EQ(line != nullptr, edge);
        if (line) {
            EXPECT_EQ(line->kind(), PomodoroBarView::Kind::edge());
            // bottom() is the last row inside the rectangle: content 30 high ends at row 29, one
            // less than its height.
            EXPECT_EQ(line->geometry().bottom(), shown.content().height() - 1) << "along the bottom edge";
        }
    }
}

TEST(PomodoroSizeLayouts, AModelOfTheSameCompositionUpdatesTheWidgetsInPlace) {
    Shown<PomodoroLargeLayout> shown(Panel::modelOf(Panel::pausedClock(900, panelAt(9, 55))));
    // The constructor, the first model and showing it make one build together, which is the base
    // for the counts below.
    ASSERT_EQ(shown.layout->buildCount(), 1);
    // Kept as a plain pointer on purpose: reading the new text through it later proves that the
    // label itself was updated. It is good only as long as the layout does not build again.
    QLabel* status = nullptr;
    for (auto* label : shown.all<QLabel>())
        if (label->text().startsWith(QStringLiteral("Paused"))) status = label;
    ASSERT_NE(status, nullptr);
    // The pause at 9:55 is seen at 10:00, so 5 minutes have gone.
    EXPECT_EQ(status->text(), QStringLiteral("Paused · 5 minutes ago"));

    // The clock is the same and only the model's time moves, to 10:01, so the pause is now 6
    // minutes old. This model goes straight to the layout, without the actions that write to ran.
    shown.layout->setModel(Panel::modelOf(Panel::pausedClock(900, panelAt(9, 55)), panelAt(10, 1)));
    EXPECT_EQ(shown.layout->buildCount(), 1) << "the same widgets";
    EXPECT_EQ(status->text(), QStringLiteral("Paused · 6 minutes ago"));

    // From paused to running the set of widgets changes, so the count goes up. The status pointer
    // belongs to the first build and is not read after this.
    shown.layout->setModel(Panel::modelOf(Panel::runningClock(panelAt(10, 25))));
    EXPECT_EQ(shown.layout->buildCount(), 2) << "another state builds anew";
}

}  // namespace
}  // namespace orvu::test
