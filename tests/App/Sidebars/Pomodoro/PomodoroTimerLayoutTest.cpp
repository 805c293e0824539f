// The panel's choice of size layout and its minute refresh, as pure rules
// and in a shown panel over the real service.

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPromptCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

using Size = PomodoroSizeClass;

// Gives the class as text, so a failed EXPECT_STREQ prints "medium" against "small". "?" comes
// back only for a value outside the four cases.
const char* nameOf(Size size) {
    switch (size) {
        case Size::large:
            return "large";
        case Size::medium:
            return "medium";
        case Size::small:
            return "small";
        case Size::collapsed:
            return "collapsed";
    }
    return "?";
}

// The four kinds of state the thresholds depend on.
PomodoroWidgetModel runningFocus() {
    return PomodoroPanelTest::modelOf(PomodoroPanelTest::runningClock(panelAt(10, 25)));
}
PomodoroWidgetModel checkInAfterFocus() {
    return PomodoroPanelTest::modelOf(PomodoroPanelTest::checkInClock(panelAt(9, 59)));
}
PomodoroWidgetModel readyBreak() {
    PomodoroClock clock;
    clock.isBreak = true;
    clock.frozenRemaining = 300;
    return PomodoroPanelTest::modelOf(clock);
}
PomodoroWidgetModel readyFocus() {
    return PomodoroPanelTest::modelOf(PomodoroClock{});
}

// Each number is tried from both sides: the height itself has to give the named class, and half a
// point less the class below. For a running focus at the standard scale that means 170 large,
// 169.5 medium, 120 medium, 119.5 small, 56 small and 55.5 collapsed.
TEST(PomodoroSizeClass, EachStateHasItsThresholdsAtEveryTextScale) {
    // Large, medium and small thresholds per text scale, compact to huge.
    struct Row {
        const char* state;
        PomodoroWidgetModel model;
        // The first index is the text scale in the order of AppTextScales::allCases, the second
        // the class from large down to small. The loop takes its bound from allCases, not from
        // this array, so a new scale needs a triple in each row.
        std::array<std::array<int, 3>, 6> thresholds;
    };
    // The second triple of a row is the standard scale. Running and paused share the same numbers,
    // so a pause does not switch the layout at a given height. A check-in needs 200 points for
    // large where a running phase needs 170 and a ready break 70.
    const Row rows[] = {
        {"running",
         runningFocus(),
         {{{155, 109, 51}, {170, 120, 56}, {189, 133, 62}, {208, 147, 68}, {227, 160, 75}, {246, 173, 81}}}},
        {"paused",
         PomodoroPanelTest::modelOf(PomodoroPanelTest::pausedClock(900, panelAt(9, 50))),
         {{{155, 109, 51}, {170, 120, 56}, {189, 133, 62}, {208, 147, 68}, {227, 160, 75}, {246, 173, 81}}}},
        {"checkIn",
         checkInAfterFocus(),
         {{{182, 114, 51}, {200, 125, 56}, {222, 139, 62}, {244, 153, 68}, {267, 167, 75}, {289, 181, 81}}}},
        {"ready break",
         readyBreak(),
         {{{64, 55, 36}, {70, 60, 40}, {78, 67, 44}, {86, 73, 49}, {93, 80, 53}, {101, 87, 58}}}},
        {"ready focus",
         readyFocus(),
         {{{123, 84, 36}, {135, 92, 40}, {150, 102, 44}, {165, 112, 49}, {180, 123, 53}, {195, 133, 58}}}},
    };
    const Size classes[] = {Size::large, Size::medium, Size::small};
    const Size below[] = {Size::medium, Size::small, Size::collapsed};
    for (const Row& row : rows) {
        for (size_t s = 0; s < AppTextScales::allCases.size(); ++s) {
            const AppTextScale scale = AppTextScales::allCases[s];
            for (size_t t = 0; t < 3; ++t) {
                const int threshold = row.thresholds[s][t];
                const std::string where = std::string(row.state) + " at " +
                                          AppTextScales::rawValue(scale).toStdString() + ", " +
                                          std::to_string(threshold);
                EXPECT_STREQ(nameOf(PomodoroTimerLayout::sizeClass(row.model, scale, threshold)),
                             nameOf(classes[t]))
                    << where;
                // The half point also shows that the height is not rounded before the comparison:
                // 169.5 stays medium, where rounding up to 170 would make it large.
                EXPECT_STREQ(nameOf(PomodoroTimerLayout::sizeClass(row.model, scale, threshold - 0.5)),
                             nameOf(below[t]))
                    << where << " less half a point";
            }
        }
    }
}

TEST(PomodoroSizeClass, AHeightOnAThresholdTakesTheLargerClass) {
    struct Case {
        PomodoroWidgetModel model;
        double height;
        Size expected;
    };
    // 134 separates two states: it is one point short of the ready focus's 135, so medium, yet
    // well above the ready break's 70, so large. A height of 0 is valid input and gives collapsed.
    const Case cases[] = {
        {runningFocus(), 170, Size::large},   {runningFocus(), 169.5, Size::medium},
        {runningFocus(), 120, Size::medium},  {runningFocus(), 119, Size::small},
        {runningFocus(), 56, Size::small},    {runningFocus(), 55, Size::collapsed},
        {readyFocus(), 134, Size::medium},    {readyBreak(), 134, Size::large},
        {runningFocus(), 0, Size::collapsed},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(nameOf(PomodoroTimerLayout::sizeClass(c.model, AppTextScale::standard, c.height)),
                     nameOf(c.expected))
            << c.height;
    // 170 / 0.9 = 188.89 rounds to 189, not down to 188.
    EXPECT_EQ(PomodoroTimerLayout::sizeClass(runningFocus(), AppTextScale::comfortable, 188), Size::medium);
}

// 135 points tells the two states apart: it is exactly the large threshold of a ready focus, while
// a check-in needs 200 for large and 125 for medium. An age of 1800 seconds already counts as
// expired; at 1799 the check-in still holds.
TEST(PomodoroSizeClass, AnExpiredCheckInIsSizedAsTheReadyFocusItShows) {
    const PomodoroWidgetModel expired = PomodoroPanelTest::modelOf(
        PomodoroPanelTest::checkInClock(kPanelTen.addingSeconds(-1800)), kPanelTen);
    EXPECT_EQ(PomodoroTimerLayout::sizeClass(expired, AppTextScale::standard, 135), Size::large);
    const PomodoroWidgetModel fresh = PomodoroPanelTest::modelOf(
        PomodoroPanelTest::checkInClock(kPanelTen.addingSeconds(-1799)), kPanelTen);
    EXPECT_EQ(PomodoroTimerLayout::sizeClass(fresh, AppTextScale::standard, 135), Size::medium);
}

TEST(PomodoroMinuteRefresh, FallsOnTheWholeMinutesAfterItsAnchor) {
    const Date anchor = panelAt(10, 0, 30);
    struct Case {
        Date now;
        Date next;
    };
    // The result lies strictly after now. At 10:01:29.9 the anchor is 59.9 seconds back, so
    // 10:01:30 is next; at 10:01:30 sharp it is already 10:02:30, since a time equal to now would
    // leave no wait. In the last case 59 minutes and 1 second have passed, so the sixtieth minute
    // follows at 11:00:30.
    const Case cases[] = {
        {panelAt(10, 0, 30), panelAt(10, 1, 30)},  // on the anchor: a whole minute later
        {panelAt(10, 0, 45), panelAt(10, 1, 30)}, {panelAt(10, 1, 29.9), panelAt(10, 1, 30)},
        {panelAt(10, 1, 30), panelAt(10, 2, 30)}, {panelAt(10, 59, 31), panelAt(11, 0, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PomodoroTimerLayout::nextRefresh(anchor, c.now), c.next) << c.now.iso8601().toStdString();
}

TEST_F(PomodoroPanelTest, ARunningPanelTakesTheLayoutItsHeightAllows) {
    // Started before the heights are tried, because a ready focus has lower thresholds: it would
    // still be large at 169, where a running one is medium.
    m_service->start();
    showPanel(300);
    const std::pair<int, Size> cases[] = {
        {170, Size::large}, {169, Size::medium}, {120, Size::medium},
        {119, Size::small}, {56, Size::small},   {55, Size::collapsed},
    };
    for (const auto& [height, expected] : cases) {
        resizePanel(height);
        EXPECT_STREQ(nameOf(m_view->timerLayout()->currentSizeClass()), nameOf(expected)) << height;
        EXPECT_TRUE(m_view->timerLayout()->currentLayout()->isVisible()) << height;
        EXPECT_EQ(m_view->timerLayout()->currentLayout()->model(), m_view->timerLayout()->model()) << height;
    }
}

TEST_F(PomodoroPanelTest, ACheckInNeedsTwoHundredPointsForTheLargeLayoutAndMoreAtHugeText) {
    launchWith(checkInClock(panelAt(9, 59)));
    // These are the check-in's large thresholds from the table above, each with the height one
    // point below. The scale reaches the panel through its theme.
    const std::tuple<AppTextScale, int, Size> cases[] = {
        {AppTextScale::standard, 200, Size::large},
        {AppTextScale::standard, 199, Size::medium},
        {AppTextScale::huge, 289, Size::large},
        {AppTextScale::huge, 288, Size::medium},
    };
    for (const auto& [scale, height, expected] : cases) {
        showPanel(height, nullptr, panelTheme(ColorScheme::light, scale));
        EXPECT_STREQ(nameOf(m_view->timerLayout()->currentSizeClass()), nameOf(expected))
            << AppTextScales::rawValue(scale).toStdString() << " " << height;
    }
}

TEST_F(PomodoroPanelTest, APromptCardLeavesTheTimerItsHeightLessTheSpacing) {
    m_service->start();
    showPanel(250);
    EXPECT_EQ(m_view->timerLayout()->currentSizeClass(), Size::large);
    m_service->setPrompt(
        PomodoroPrompt::freeRest(QStringLiteral("block1"), panelAt(10, 10), panelAt(10, 50)));
    QCoreApplication::processEvents();
    PomodoroPromptCard* card = m_view->timerLayout()->promptCard();
    ASSERT_NE(card, nullptr);
    // A fixed height makes the sum independent of the card's text and font: 250 - 80 - 6 leaves
    // 164 points, under the 170 for large and over the 120 for medium. Processing events lets the
    // layout settle before its geometry is read.
    card->setFixedHeight(80);
    QCoreApplication::processEvents();
    EXPECT_EQ(card->geometry().top(), 0) << "the card stands above the timer";
    EXPECT_EQ(m_view->timerLayout()->layoutArea()->height(), 250 - 80 - 6);
    EXPECT_EQ(m_view->timerLayout()->currentSizeClass(), Size::medium);

    m_service->setPrompt(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view->timerLayout()->promptCard(), nullptr);
    EXPECT_EQ(m_view->timerLayout()->currentSizeClass(), Size::large);
}

TEST_F(PomodoroPanelTest, ARunningMinuteRebuildsNoModelAndNoLayoutWhileTheFiguresTick) {
    m_service->start();
    showPanel(300);
    PomodoroTimerLayout& panel = *m_view->timerLayout();
    const int models = panel.modelBuilds();
    const int builds = panel.currentLayout()->buildCount();
    QSignalSpy remaining(m_service.get(), &PomodoroService::remainingChanged);
    advance(60);
    // Without this check the unchanged counts below would also pass if no tick had arrived at all.
    EXPECT_EQ(remaining.count(), 60) << "the service ticked";
    EXPECT_EQ(panel.modelBuilds(), models);
    EXPECT_EQ(panel.currentLayout()->buildCount(), builds);
    EXPECT_FALSE(panel.nextRefreshAt().has_value()) << "no minute refresh while running";
}

TEST_F(PomodoroPanelTest, AStillPanelRefreshesAtEachWholeMinuteSinceItsPauseOrItsEnd) {
    struct Case {
        const char* name;
        Date now;
        PomodoroClock clock;
        Date first;
    };
    // The anchor is the pause or the end of the phase, not the moment the panel is shown. Paused
    // at 10:00:30 and shown at 10:00:45, the first refresh is due at 10:01:30, after 45 seconds
    // and not 60.
    const Case cases[] = {
        {"paused", panelAt(10, 0, 45), pausedClock(900, panelAt(10, 0, 30)), panelAt(10, 1, 30)},
        {"check-in", panelAt(11, 15, 40), checkInClock(panelAt(11, 15, 10)), panelAt(11, 16, 10)},
    };
    for (const Case& c : cases) {
        m_clock->setNow(c.now);
        launchWith(c.clock);
        showPanel(300);
        PomodoroTimerLayout& panel = *m_view->timerLayout();
        const int models = panel.modelBuilds();
        ASSERT_TRUE(panel.nextRefreshAt().has_value()) << c.name;
        EXPECT_EQ(panel.nextRefreshAt()->iso8601().toStdString(), c.first.iso8601().toStdString()) << c.name;
        // A tenth of a second early nothing may have happened; at the due time exactly one model
        // is built, and its now is that time.
        advanceTo(c.first.addingSeconds(-0.1));
        EXPECT_EQ(panel.modelBuilds(), models) << c.name;
        advanceTo(c.first);
        EXPECT_EQ(panel.modelBuilds(), models + 1) << c.name;
        EXPECT_NEAR(panel.model().now.secondsSince(c.first), 0, 1e-6) << c.name;
        // The service has to stay silent until the next refresh is nearly due, which shows that
        // the refresh comes from the panel's own schedule and not from a clock or prompt change.
        QSignalSpy clockSpy(m_service.get(), &PomodoroService::clockChanged);
        QSignalSpy promptSpy(m_service.get(), &PomodoroService::promptChanged);
        advanceTo(c.first.addingSeconds(59.9));
        EXPECT_EQ(clockSpy.count(), 0) << c.name;
        EXPECT_EQ(promptSpy.count(), 0) << c.name;
        EXPECT_EQ(panel.modelBuilds(), models + 1) << c.name;
        advanceTo(c.first.addingSeconds(60));
        EXPECT_EQ(panel.modelBuilds(), models + 2) << c.name;
        m_view.reset();
    }
}

TEST_F(PomodoroPanelTest, AHiddenPanelRefreshesNothing) {
    launchWith(pausedClock(900, panelAt(9, 59, 30)));
    showPanel(300);
    m_view->hide();
    // Read after hiding, so a build caused by the hiding itself is not mistaken for a refresh in
    // the 300 seconds that follow.
    const int models = m_view->timerLayout()->modelBuilds();
    advance(300);
    EXPECT_EQ(m_view->timerLayout()->modelBuilds(), models);
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u) << "neither the refresh nor the lookups wait";
}

TEST_F(PomodoroPanelTest, SpacePausesARunningPhaseAndStartsOrResumesOtherwise) {
    showPanel(300);
    QWidget* panel = m_view->timerLayout();
    const bool expected[] = {true, false, true};
    for (const bool running : expected) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // A QKeyEvent starts out accepted, so the flag is cleared first; only then does
        // isAccepted() show that the panel took the key.
        press.setAccepted(false);
        QCoreApplication::sendEvent(panel, &press);
        EXPECT_TRUE(press.isAccepted());
        EXPECT_EQ(m_service->isRunning(), running);
    }
    // sendEvent delivers the key whatever has the focus. In use the panel must be able to take the
    // focus, by Tab or by click, before Space can reach it.
    EXPECT_EQ(panel->focusPolicy(), Qt::StrongFocus);
}

TEST_F(PomodoroPanelTest, TheExactTimeFollowsItsSettingWithoutANewPanel) {
    m_service->start();
    showPanel(300);
    EXPECT_FALSE(m_view->timerLayout()->model().showsExactTime);
    EXPECT_EQ(m_view->timerLayout()->model().timeText().value_or(QString()).toStdString(), "~25 min");
    // No events are processed between the write and the checks, so the model must follow the
    // setting at once, in the panel that is already shown.
    m_defaults->set(QString::fromLatin1(PomodoroTimerLayout::kShowsExactTimeKey), true);
    EXPECT_TRUE(m_view->timerLayout()->model().showsExactTime);
    EXPECT_EQ(m_view->timerLayout()->model().timeText().value_or(QString()).toStdString(), "25:00");
}

}  // namespace
}  // namespace orvu::test
