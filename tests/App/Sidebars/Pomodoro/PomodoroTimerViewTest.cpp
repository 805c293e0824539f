// The panel's root over the real service: what its commands reach, how it
// answers prompts, and the two look-ups it keeps (the next event while the
// clock rests, the event an extension would run into).

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPromptCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroReadyContextLine.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

// What the centre heard, by name.
struct Posted {
    // Each post of the two names is kept in the order it came, with its userInfo. The lambda
    // copies name, because the loop variable is gone by the time a post arrives, and holds this,
    // so a Posted has to stay where it was built.
    explicit Posted(NotificationCenter& center) {
        for (const QString& name : {AppNotificationNames::openEventInApp, AppCommandNames::showFocusReport})
            tokens.push_back(center.addObserver(name, [this, name](const Notification& notification) {
                posts.push_back({name, notification.userInfo});
            }));
    }
    std::vector<std::pair<QString, QVariantMap>> posts;
    std::vector<NotificationCenter::Token> tokens;
};

TEST_F(PomodoroPanelTest, ShowInCalendarAsksForTheBlocksEventAtItsStartAndNothingWithoutABlock) {
    Posted posted(m_center);
    showPanel(300);
    m_view->actions().showInCalendar();
    EXPECT_TRUE(posted.posts.empty()) << "no block, nothing to show";

    m_service->startBlock(block(), panelAt(10, 0));
    m_view->actions().showInCalendar();
    ASSERT_EQ(posted.posts.size(), 1u);
    EXPECT_EQ(posted.posts[0].first, AppNotificationNames::openEventInApp);
    const QVariantMap& info = posted.posts[0].second;
    EXPECT_EQ(info.value(AppNotificationNames::eventIDKey).toString(), QStringLiteral("block1"));
    EXPECT_EQ(info.value(AppNotificationNames::dateKey).value<Date>(), kPanelTen);
    EXPECT_TRUE(info.value(AppNotificationNames::keepsViewModeKey).toBool());

    m_view->actions().showReport();
    ASSERT_EQ(posted.posts.size(), 2u);
    EXPECT_EQ(posted.posts[1].first, AppCommandNames::showFocusReport);
    EXPECT_TRUE(posted.posts[1].second.isEmpty());
}

TEST_F(PomodoroPanelTest, TheCommandsReadTheTimerWhenTheyRun) {
    showPanel(300);
    // Taken while the timer is idle and used throughout the test. A command that had captured the
    // state instead of asking for it would start twice below rather than start and then pause.
    const PomodoroActions actions = m_view->actions();  // built once, used later

    actions.toggle();
    EXPECT_TRUE(m_service->isRunning());
    actions.toggle();
    EXPECT_FALSE(m_service->isRunning()) << "the same toggle now pauses";

    // start() resumes the focus paused above, so skip() leaves a running phase, and the break it
    // moves to is already running. end() then goes back to a focus at rest, not to a stopped
    // break.
    actions.start();
    actions.skip();
    EXPECT_TRUE(m_service->isRunning()) << "a skip starts the next phase at once";
    EXPECT_TRUE(m_service->isBreak());

    actions.end();
    EXPECT_FALSE(m_service->isRunning()) << "without the block runtime, ending stops the timer";
    EXPECT_FALSE(m_service->isBreak());
    EXPECT_TRUE(m_service->clock().isAtRest());

    actions.setMode(PomodoroMode::quick);
    EXPECT_EQ(m_service->mode(), PomodoroMode::quick);
}

TEST_F(PomodoroPanelTest, ADistractionIsCountedInTheRunningSession) {
    showPanel(300);
    m_service->start();
    advance(30);
    m_view->actions().distracted();
    ASSERT_TRUE(m_log->recorder().draft().has_value());
    EXPECT_EQ(m_log->recorder().draft()->manualInterruptions, 1);
}

TEST_F(PomodoroPanelTest, TheBlockCommandsGoToTheBlockRuntime) {
    RecordingBlockActions blocks;
    showPanel(300, &blocks);
    // With a block runtime given, end() becomes its endSession; without one, as in an earlier
    // test, the same command stops the service itself.
    m_view->actions().end();
    m_view->actions().markDone();
    EXPECT_EQ(blocks.calls, (QStringList{QStringLiteral("endSession"), QStringLiteral("markBlockTaskDone")}));
    EXPECT_FALSE(m_service->isRunning());
}

TEST_F(PomodoroPanelTest, APromptsButtonsAnswerThroughTheBlockRuntimeAndANoteIsClearedEitherWay) {
    FocusBlockSnapshot started;
    started.eventID = QStringLiteral("block2");
    started.title = QStringLiteral("Writing");
    started.start = panelAt(10, 0);
    started.end = panelAt(11, 0);
    struct Case {
        PomodoroPrompt prompt;
        bool confirm;
        QString call;  // empty: the prompt is cleared
    };
    // Each prompt is answered both ways. The two questions reach the runtime by four different
    // calls, while a note has no call and is simply cleared, so its call string stays empty.
    const Case cases[] = {
        {PomodoroPrompt::switchToBlock(started), true, QStringLiteral("confirmSwitchToBlock")},
        {PomodoroPrompt::switchToBlock(started), false, QStringLiteral("declineSwitchToBlock")},
        {PomodoroPrompt::freeRest(QStringLiteral("block1"), panelAt(10, 10), panelAt(10, 50)), true,
         QStringLiteral("confirmFreeRest")},
        {PomodoroPrompt::freeRest(QStringLiteral("block1"), panelAt(10, 10), panelAt(10, 50)), false,
         QStringLiteral("declineFreeRest")},
        {PomodoroPrompt::note(QStringLiteral("Block removed")), true, {}},
        {PomodoroPrompt::note(QStringLiteral("Block removed")), false, {}},
    };
    for (const Case& c : cases) {
        RecordingBlockActions blocks;
        showPanel(300, &blocks);
        m_service->setPrompt(c.prompt);
        QCoreApplication::processEvents();
        PomodoroPromptCard* card = m_view->timerLayout()->promptCard();
        ASSERT_NE(card, nullptr);
        if (c.prompt.asNote()) {
            EXPECT_EQ(card->confirmButton(), nullptr) << "a note has nothing to answer";
            // The card has no confirm button for a note, so the commands are run directly.
            c.confirm ? m_view->actions().confirmPrompt() : m_view->actions().declinePrompt();
            EXPECT_FALSE(m_service->prompt().has_value());
            EXPECT_TRUE(blocks.calls.isEmpty());
        } else {
            // The casts bring both arms of ?: to one type. A mouse click is sent, so the path from
            // button to runtime is covered, and the list comparison demands exactly one call.
            QAbstractButton* button = c.confirm ? static_cast<QAbstractButton*>(card->confirmButton())
                                                : static_cast<QAbstractButton*>(card->declineButton());
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            EXPECT_EQ(blocks.calls, QStringList{c.call}) << c.call.toStdString();
        }
        m_service->setPrompt(std::nullopt);
        // The panel was given the address of blocks, which ends with this pass, so the view has to
        // go first.
        m_view.reset();
    }
}

TEST_F(PomodoroPanelTest, AnAnswerThatPutsAnotherPromptReplacesTheCardUnderItsOwnButton) {
    RecordingBlockActions blocks;
    // Puts up the note from within the answer, so the prompt changes while the clicked button is
    // still handling its click. Destroying the card at that moment would pull the button out from
    // under its own handler.
    blocks.afterConfirmingSwitch = [this] { m_service->showNote(QStringLiteral("Switched")); };
    FocusBlockSnapshot started;
    started.eventID = QStringLiteral("block2");
    started.title = QStringLiteral("Writing");
    started.start = panelAt(10, 0);
    started.end = panelAt(11, 0);
    showPanel(300, &blocks);
    m_service->setPrompt(PomodoroPrompt::switchToBlock(started));
    PomodoroPromptCard* card = m_view->timerLayout()->promptCard();
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card->confirmButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The card is asked for again, since the pointer taken before the click may belong to a card
    // that no longer exists.
    ASSERT_NE(m_view->timerLayout()->promptCard(), nullptr);
    EXPECT_TRUE(m_view->timerLayout()->promptCard()->content().isNote);
    EXPECT_EQ(m_view->timerLayout()->promptCard()->textLabel()->text(), QStringLiteral("Switched"));
}

TEST_F(PomodoroPanelTest, WithoutTheBlockRuntimeAnAnswerClearsThePrompt) {
    showPanel(300);
    m_service->setPrompt(
        PomodoroPrompt::freeRest(QStringLiteral("block1"), panelAt(10, 10), panelAt(10, 50)));
    m_view->actions().declinePrompt();
    EXPECT_FALSE(m_service->prompt().has_value()) << "the buttons are never dead";
}

TEST_F(PomodoroPanelTest, AnExtensionConflictAnswerToAnOlderQuestionIsDropped) {
    RecordingBlockActions blocks;
    m_service->startBlock(block(), panelAt(10, 0));
    showPanel(300, &blocks);
    // The runtime here keeps the callbacks instead of answering, so the test can answer late and
    // in its own order. Showing the panel asked the first question; the pause below asks the
    // second.
    ASSERT_EQ(blocks.answers.size(), 1u);
    EXPECT_EQ(blocks.asked.back(), 5) << "a running phase offers 5 minutes";

    m_service->pause();
    ASSERT_EQ(blocks.answers.size(), 2u) << "a new clock asks again";
    // The first question was about the running clock. Its answer arrives after the second was
    // asked and must leave the conflict empty, or the panel would show a result for a state that
    // has passed.
    blocks.answers[0](PomodoroNextEvent{QStringLiteral("Old answer"), panelAt(10, 55)});
    EXPECT_FALSE(m_view->extensionConflict().has_value());

    // Counted after the dropped answer, so the one extra build belongs to the accepted one.
    const int models = m_view->timerLayout()->modelBuilds();
    blocks.answers[1](PomodoroNextEvent{QStringLiteral("Standup"), panelAt(10, 52)});
    ASSERT_TRUE(m_view->extensionConflict().has_value());
    EXPECT_EQ(m_view->extensionConflict()->title, QStringLiteral("Standup"));
    EXPECT_EQ(m_view->timerLayout()->modelBuilds(), models + 1);

    auto* extend = m_view->timerLayout()->currentLayout()->content()->findChild<PomodoroExtendButton*>();
    ASSERT_NE(extend, nullptr);
    EXPECT_FALSE(extend->isEnabled()) << "an extension into another event is refused up front";
    EXPECT_TRUE(extend->text().contains(QStringLiteral("Standup")));

    m_service->stop();
    EXPECT_FALSE(m_view->extensionConflict().has_value()) << "no block, no conflict";
    EXPECT_EQ(blocks.answers.size(), 2u) << "nothing to ask without a block";
}

// The lookups add up as follows: one when the panel is shown, one after the first minute at rest,
// one after the minute in the other mode, none in 190 seconds of running and paused time, and one
// from stop() without any wait, four in all.
TEST_F(PomodoroPanelTest, TheNextEventIsLookedUpOnlyWhileTheClockRestsAndTheLastOneStays) {
    insertEvent(QStringLiteral("Standup"), panelAt(10, 30));
    showPanel(300);
    ASSERT_TRUE(m_view->nextEvent().has_value());
    EXPECT_EQ(m_view->nextEvent()->title, QStringLiteral("Standup"));
    EXPECT_EQ(m_view->nextEventLookups(), 1);
    auto* line = m_view->timerLayout()->currentLayout()->content()->findChild<PomodoroReadyContextLine*>();
    ASSERT_NE(line, nullptr);
    // The time is written with U+202F, a narrow no-break space, before AM; it is turned into a
    // plain space to match the expected text. From 10:00 to 10:30 gives the 30 free minutes.
    EXPECT_EQ(QString(line->fullText()).replace(QChar(0x202F), QLatin1Char(0x20)).toStdString(),
              "Standup at 10:30 AM · 30 min free");

    advance(60);
    EXPECT_EQ(m_view->nextEventLookups(), 2);
    m_service->setMode(PomodoroMode::quick);
    advance(60);
    EXPECT_EQ(m_view->nextEventLookups(), 3) << "a changed mode is still at rest";

    m_service->start();
    advance(10);
    m_service->pause();
    advance(180);
    EXPECT_EQ(m_view->nextEventLookups(), 3) << "a started clock is not at rest";
    ASSERT_TRUE(m_view->nextEvent().has_value()) << "the last event found stays";

    m_service->stop();
    EXPECT_EQ(m_view->nextEventLookups(), 4) << "back at rest: at once";
    ASSERT_TRUE(m_view->nextEvent().has_value());
    EXPECT_EQ(m_view->nextEvent()->startDate, panelAt(10, 30));
}

TEST_F(PomodoroPanelTest, TheNextEventIsLookedForUntilTheEndOfTheCalendarDayAlsoOnAShortDay) {
    // Warsaw springs forward on 29 March 2026: that day has 23 hours, so
    // its end is midnight local time, not 24 hours after its start.
    m_calendar =
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
    const auto local = [](const char* text) { return *Date::fromIso8601(QString::fromLatin1(text)); };
    m_clock->setNow(local("2026-03-29T10:00:00+02:00"));
    // The calendar and the time are both in place before the launch, so what it builds can start
    // from them.
    launch();
    // Counting 24 hours from the start of this short day would end at 01:00 on 30 March and let
    // this 00:30 event in. The true end is midnight, so it stays out.
    insertEvent(QStringLiteral("After midnight"), local("2026-03-30T00:30:00+02:00"));
    showPanel(300);
    EXPECT_FALSE(m_view->nextEvent().has_value()) << "tomorrow's event is not today's next";

    // Half an hour before midnight still counts. The event is inserted after the first lookup, and
    // the minute that follows brings the next one.
    insertEvent(QStringLiteral("Late"), local("2026-03-29T23:30:00+02:00"));
    advance(60);
    ASSERT_TRUE(m_view->nextEvent().has_value());
    EXPECT_EQ(m_view->nextEvent()->title, QStringLiteral("Late"));
}

}  // namespace
}  // namespace orvu::test
