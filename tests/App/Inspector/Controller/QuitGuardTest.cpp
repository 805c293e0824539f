// What a quit does with an inspector's edit that is not on disk yet.

#include "InspectorControllerFixture.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"

namespace orvu::test {
namespace {

using Answer = InspectorQuestion::Answer;

// Tests attach their controllers to the guard explicitly, since the fixture's inspect() does not.
class InspectorQuit : public InspectorControllerTest {
protected:
    void TearDown() override {
        // The controller goes first because it was given a plain pointer to the guard and leaves
        // the guard when it is destroyed. The base TearDown would reset it only after the guard
        // was gone.
        controller.reset();
        guard.reset();
        InspectorControllerTest::TearDown();
    }

    // An occurrence with a guest, inspected under the guard, its start moved
    // two hours later and not saved: both questions are still to come.
    std::shared_ptr<Event> inspectMovedOccurrenceWithGuest() {
        auto occurrence = storeWeeklyOccurrence();
        occurrence->setAttendees({guest("ann@x")});
        mainContext->save();
        controller = inspect(occurrence);
        controller->setQuitGuard(guard.get());
        // Moving one occurrence raises the scope question, and the changed time with Ann invited
        // raises the guest question after it.
        controller->setStartDate(warsaw("2026-03-09T12:00:00"));
        return occurrence;
    }

    // The callback stands for the real quit: the count stays put while the guard is waiting and
    // goes up once when the quit may go on.
    void startQuit() {
        guard->requestQuit([this] { ++quits; });
    }

    std::unique_ptr<QuitGuard> guard = std::make_unique<QuitGuard>();
    int quits = 0;
};

// The save was scheduled one second ago and its delay is still running. The quit must commit at
// once and not wait for the timer, and the callback may run only after that.
TEST_F(InspectorQuit, AQuitSavesTheEditWaitingForItsDelay) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->setQuitGuard(guard.get());
    controller->model().setTitle(text("Typed a second ago"));
    controller->scheduleSave();
    clock->advance(std::chrono::seconds(1));
    startQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(onDisk(event->id())->title(), text("Typed a second ago")) << "on disk before the quit runs";
    EXPECT_EQ(pendingRows("update").size(), 1u);
}

// The quit meets the question in two ways: first it is already open when the quit starts, then the
// quit's own commit raises it. Both times the inspector has to ask for attention.
TEST_F(InspectorQuit, AQuitShowsTheWaitingQuestionFirstAndCancelKeepsTheAppOpen) {
    auto occurrence = storeWeeklyOccurrence();
    controller = inspect(occurrence);
    controller->setQuitGuard(guard.get());
    QSignalSpy attention(controller.get(), &EventInspectorController::questionNeedsAttention);
    QSignalSpy cancelled(guard.get(), &QuitGuard::quitCancelled);
    controller->model().setTitle(text("Held back"));
    controller->commitNow();
    ASSERT_TRUE(controller->isAskingScope());

    startQuit();
    EXPECT_EQ(attention.count(), 1);
    EXPECT_EQ(quits, 0) << "the quit waits for the answer";
    EXPECT_TRUE(guard->isQuitPending());
    // Cancelling answers the question and drops the quit with it, so a later quit has to be
    // requested anew.
    controller->answerQuestion(Answer::cancel);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(guard->isQuitPending());

    // Asked again, answered: the edit is saved, then the quit goes on.
    controller->model().setTitle(text("Held back"));
    startQuit();
    ASSERT_TRUE(controller->isAskingScope()) << "the quit's own save raised the question";
    EXPECT_EQ(attention.count(), 2);
    controller->answerQuestion(Answer::thisEvent);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(onDisk(occurrence->id())->title(), text("Held back"));
}

// One answer does not release the quit. After the scope answer the guard still finds a question
// open, now the one about guests, and the callback runs only when that is answered too.
TEST_F(InspectorQuit, AScopeAnswerLeadingToTheGuestQuestionWaitsForBoth) {
    auto occurrence = inspectMovedOccurrenceWithGuest();
    startQuit();
    controller->answerQuestion(Answer::thisEvent);
    EXPECT_TRUE(controller->isAskingGuestNotification());
    EXPECT_EQ(quits, 0);
    controller->answerQuestion(Answer::dontSend);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(onDisk(occurrence->id())->startDate(), warsaw("2026-03-09T12:00:00"));
}

// A series save does not end within the call that starts it, since the master is loaded first. The
// quit has to outlast that load even though no question is open.
TEST_F(InspectorQuit, AQuitWaitsForASeriesSaveToEnd) {
    auto occurrence = storeWeeklyOccurrence();
    controller = inspect(occurrence);
    controller->setQuitGuard(guard.get());
    controller->model().setTitle(text("Whole series"));
    controller->commitNow();
    controller->answerQuestion(Answer::allEvents);
    // Typed after the answer, so the quit must write this title too and not only the one the
    // answer was given for.
    controller->model().setTitle(text("Whole series, renamed"));
    startQuit();
    ASSERT_TRUE(controller->model().isResolvingRecurringMaster()) << "the series save loads its master first";
    EXPECT_EQ(quits, 0);
    settleSeriesLoad(controller->model());
    EXPECT_EQ(quits, 1);
    // An edit of all events is written to the master row, so that is where the final title is
    // looked for.
    const auto master = onDisk(Event::compoundID(text("primary"), text("s1")));
    EXPECT_EQ(master->title(), text("Whole series, renamed"));
}

// Here nobody can be asked, so an edit that would raise both questions is saved without them, and
// the scope falls back to this one occurrence.
TEST_F(InspectorQuit, ASignalQuitSavesUnasked) {
    auto occurrence = inspectMovedOccurrenceWithGuest();
    controller->model().setTitle(text("Terminated"));
    controller->scheduleSave();
    guard->commitAllWithoutAsking();
    EXPECT_FALSE(controller->question());
    const auto stored = onDisk(occurrence->id());
    EXPECT_EQ(stored->title(), text("Terminated"));
    EXPECT_EQ(stored->startDate(), warsaw("2026-03-09T12:00:00"));
    EXPECT_EQ(controller->scope(), EventEditorModel::CommitScope::thisEvent) << "the narrowest reach";
    // The master keeps its title, as a wider scope would have changed events the user never
    // confirmed.
    EXPECT_EQ(onDisk(Event::compoundID(text("primary"), text("s1")))->title(), text("Review"))
        << "the series is untouched";
}

// A destroyed inspector can no longer answer, so the guard has to drop it and look again at
// whether the quit may go on.
TEST_F(InspectorQuit, InspectorsThatGoAwayLeaveTheGuard) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->setQuitGuard(guard.get());
    EXPECT_TRUE(guard->contains(controller.get()));

    // Gone while the quit waits for its answer: the quit goes on.
    auto occurrence = storeWeeklyOccurrence();
    auto asking = inspect(occurrence);
    asking->setQuitGuard(guard.get());
    asking->model().setTitle(text("Held back"));
    startQuit();
    ASSERT_TRUE(asking->isAskingScope());
    // The first controller is still attached but has no edit, so nothing else holds the quit and
    // it runs during this reset.
    asking.reset();
    EXPECT_EQ(quits, 1);

    controller.reset();
    // No inspector is left, so the guard runs the callback within the request itself.
    startQuit();
    EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace orvu::test
