// The event inspector in the real window: what inspecting, leaving, undoing,
// sync deletions, replies and quits do to the edit and to the right pane.

#include <QtTest/QSignalSpy>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu::test {
namespace {

using Kind = InspectorQuestion::Kind;

// Drives the event inspector inside a real window and checks the stored event, the pane and the
// undo stack after each way an edit can end. Tests store events first, then make the window, then
// inspect; typed text reaches storage only through a commit, such as leaving the view, losing
// focus, Return, commitNow or a quit. Storage is read back with onDisk rather than from the form,
// so an edit still waiting in the pane is told apart from a saved one. The clock is under the
// test's control, and pump comes before checks that depend on queued work.
class InspectorShell : public InspectorWindowTest {};

TEST_F(InspectorShell, InspectingASecondEventSavesTheFirstsTypedTitle) {
    auto first = storeMeeting("m1", "Review", 10);
    auto second = storeMeeting("m2", "Planning", 12);
    makeWindow();
    inspect(first);
    QPointer<EventInspectorView> firstView = view();
    typeTitle(QStringLiteral(" notes"));
    // The clock has not moved since the typing, so the pending save cannot have run; the save seen
    // after the next inspect must therefore come from leaving the view.
    EXPECT_EQ(onDisk(first->id())->title(), QStringLiteral("Review")) << "typing waits for the pause";

    inspect(second);
    EXPECT_EQ(onDisk(first->id())->title(), QStringLiteral("Review notes")) << "saved as the view leaves";
    // A QPointer turns null only when its object is destroyed, and an object given to deleteLater
    // lives until its deferred delete event is delivered. Delivering those events here lets the
    // next check see the old view gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstView.isNull()) << "another item gets a view of its own";
    EXPECT_EQ(controllerOf().event()->id(), second->id());
    // Gives a save still timed for the first event the chance to fire. If one outlived its view
    // and wrote to the current event, "Planning" would change.
    clock->advance(std::chrono::seconds(10));
    EXPECT_EQ(onDisk(second->id())->title(), QStringLiteral("Planning"));
}

TEST_F(InspectorShell, ANewEventSavedByLeavingItsTitleBecomesThePanesEventWithTheSameController) {
    // Google holds the insert, so the saved event's create stays queued.
    HeldRoute insert(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    makeWindow();
    inspectDraft(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"));
    EventInspectorView* draftView = view();
    EventInspectorController* controller = draftView->controller();
    // Copied by value while the item still holds a draft: after the save the variant holds an
    // InspectedEvent, and std::get for InspectedDraft would throw.
    const QUuid viewID = std::get<InspectedDraft>(sidebarItem()).viewID;
    EXPECT_TRUE(window->model().actions().draftGhost().has_value()) << "the grids draw the new event";
    EXPECT_FALSE(form().showsSection(InspectorSectionID::deleteFooter));

    typeTitle(QStringLiteral("Standup"));
    EXPECT_TRUE(controller->isDraft()) << "a new event is not saved while its title is typed";
    // Taking the focus off the title is what saves the new event here; neither the clock nor
    // commitNow is used.
    form().state().setFocus(std::nullopt);
    pump();

    EXPECT_FALSE(controller->isDraft());
    const auto* adopted = std::get_if<InspectedEvent>(&sidebarItem());
    ASSERT_NE(adopted, nullptr);
    // The pane's item changes type from draft to event but keeps its viewID, and the same view and
    // controller go on serving it, so the save does not rebuild the form under the user.
    EXPECT_EQ(adopted->viewID, viewID);
    EXPECT_EQ(adopted->event->title(), QStringLiteral("Standup"));
    EXPECT_EQ(view(), draftView);
    EXPECT_EQ(view()->controller(), controller);
    EXPECT_FALSE(window->model().actions().draftGhost().has_value());
    EXPECT_TRUE(form().showsSection(InspectorSectionID::deleteFooter)) << "a saved event can be deleted";
    EXPECT_EQ(form().header()->caption(), QStringLiteral("Event"));
    EXPECT_EQ(pendingRows("create").size(), 1u);
}

TEST_F(InspectorShell, UndoWithNothingOfItsOwnUndoesTheRepositorysLastAction) {
    auto moved = storeMeeting("m1", "Review", 10);
    auto other = storeMeeting("m2", "Planning", 12);
    makeWindow();
    // The old times are read before the setters run, because moveEvent is given an event already
    // at its new time and needs the earlier start and end passed in. Both ends shift by 7200
    // seconds, two hours, so the length stays the same.
    const Date oldStart = moved->startDate(), oldEnd = moved->endDate();
    moved->setStartDate(oldStart.addingSeconds(7200));
    moved->setEndDate(oldEnd.addingSeconds(7200));
    shared->moveEvent(moved, oldStart, oldEnd, QStringLiteral("none"));
    settle();
    ASSERT_TRUE(shared->undoManager().canUndo());

    inspect(other);
    center.post(AppCommandNames::undo);
    pump();
    EXPECT_EQ(onDisk(moved->id())->startDate(), oldStart) << "the repository's move is taken back";
    EXPECT_EQ(onDisk(other->id())->title(), QStringLiteral("Planning"));

    // With a save of its own the inspector undoes that first.
    typeTitle(QStringLiteral(" 2"));
    // Commits without waiting for the typing pause, so the inspector has a finished save to undo
    // rather than text still being typed.
    controllerOf().commitNow();
    ASSERT_EQ(onDisk(other->id())->title(), QStringLiteral("Planning 2"));
    center.post(AppCommandNames::undo);
    pump();
    EXPECT_EQ(onDisk(other->id())->title(), QStringLiteral("Planning"));
    // The open field has to follow the undo as well as the stored row; a field left at "Planning
    // 2" would disagree with storage.
    EXPECT_EQ(titleField()->text(), QStringLiteral("Planning"));
}

TEST_F(InspectorShell, ANewEventIgnoresUndo) {
    auto moved = storeMeeting("m1", "Review", 10);
    makeWindow();
    const Date oldStart = moved->startDate(), oldEnd = moved->endDate();
    moved->setStartDate(oldStart.addingSeconds(3600));
    moved->setEndDate(oldEnd.addingSeconds(3600));
    shared->moveEvent(moved, oldStart, oldEnd, QStringLiteral("none"));
    settle();
    inspectDraft(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"));
    center.post(AppCommandNames::undo);
    pump();
    // The start stays one hour (3600 seconds) late and the move can still be undone: with a draft
    // shown, the command neither reaches the repository nor uses up its undo entry.
    EXPECT_EQ(onDisk(moved->id())->startDate(), oldStart.addingSeconds(3600));
    EXPECT_TRUE(shared->undoManager().canUndo());
}

// An event opened in the inspector before the window had read its
// calendars (right after the launch or the first sync) stayed read-only,
// its title not a field, until it was opened again: the inspector follows
// the window's calendar list, and the title can be typed and saved.
TEST_F(InspectorShell, AnInspectorOpenedBeforeTheCalendarsAreReadBecomesEditableWhenTheyArrive) {
    auto event = storeMeeting("m1", "Review", 10);
    // Stored by its calendar's id alone, as a sync's merge stores it.
    event->setCalendar(nullptr);
    mainContext->save();
    makeWindow();
    // A copy of the list, not a reference, so the calendars survive the emptying on the next line
    // and can be handed back later.
    const std::vector<std::shared_ptr<Calendar>> calendars = window->model().allCalendars();
    window->model().setAllCalendars({});
    inspect(event);
    pump();
    ASSERT_FALSE(controllerOf().canEdit()) << "no calendar says the event may be edited yet";
    ASSERT_FALSE(titleField()->isVisible());

    // The event is not inspected again after this, so the change to editable can come only from
    // the open inspector reacting to the new list.
    window->model().setAllCalendars(calendars);
    pump();
    EXPECT_TRUE(controllerOf().canEdit());
    ASSERT_TRUE(titleField()->isVisible()) << "the title is no field to type in";
    typeTitle(QStringLiteral(" notes"));
    QTest::keyClick(titleField(), Qt::Key_Return);
    pump();
    EXPECT_EQ(onDisk(event->id())->title(), QStringLiteral("Review notes"));
}

TEST_F(InspectorShell, TheEventDeletedBySyncClosesTheInspector) {
    auto event = storeMeeting("m1");
    makeWindow();
    inspect(event);
    // The view is destroyed during the test, so it is watched through a QPointer; a plain pointer
    // would dangle at the last check.
    QPointer<EventInspectorView> shown = view();
    // Another context deletes the row, as the sync worker does.
    auto row = context().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == event->id());
    ASSERT_TRUE(row);
    context().remove(row);
    context().save();
    pump();
    EXPECT_FALSE(window->model().rightSidebar().isInspecting());
    EXPECT_TRUE(shown.isNull());
}

TEST_F(InspectorShell, ADismissedRecurringReplySendsNothing) {
    auto occurrence = storeWeeklyOccurrence();
    occurrence->setAttendees(
        {EventAttendee(QStringLiteral("boss@y"), std::nullopt, QStringLiteral("Boss"),
                       QStringLiteral("accepted"), true, std::nullopt, std::nullopt, std::nullopt),
         EventAttendee(QStringLiteral("a@x"), std::nullopt, std::nullopt, QStringLiteral("needsAction"),
                       false, std::nullopt, std::nullopt, true)});
    mainContext->save();
    makeWindow();
    inspect(occurrence);
    EXPECT_EQ(form().header()->caption(), QStringLiteral("Invitation"));
    // Counted after the pane is open, so requests made while setting up are not blamed on the
    // reply.
    const size_t requestsBefore = google.server().requests().size();

    controllerOf().respondToInvitation(QStringLiteral("accepted"));
    pump();
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Respond to recurring event"));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    QStringList labels;
    for (QAbstractButton* b : box->buttons()) labels << b->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("This event only")) &&
                labels.contains(QStringLiteral("Cancel")));
    // Escape in a QMessageBox acts as its escape button, here Cancel, so this takes the same path
    // as a click on it.
    QTest::keyClick(box, Qt::Key_Escape);
    pump();
    // The request count is compared only after settling; compared sooner, a reply still on its way
    // out would be missed.
    settle();
    EXPECT_FALSE(controllerOf().pendingRSVP().has_value());
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_EQ(google.server().requests().size(), requestsBefore) << "nothing reached Google";
}

TEST_F(InspectorShell, QuittingWhileTheScopeQuestionWaitsShowsItFirstAndCancelKeepsTheWindow) {
    auto occurrence = storeWeeklyOccurrence();
    makeWindow();
    inspect(occurrence);
    typeTitle(QStringLiteral(" moved"));
    // For an occurrence of a series the commit does not save at once: it raises the question of
    // scope, and the edit waits for the answer.
    controllerOf().commitNow();
    pump();
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("This is a recurring event"));
    // Created before the close, since a QSignalSpy records only signals emitted after it is
    // attached.
    QSignalSpy cancelled(&window->quitGuard(), &QuitGuard::quitCancelled);

    // Closing the window for good (no tray icon) is a quit that can wait.
    EXPECT_FALSE(window->close());
    pump();
    EXPECT_TRUE(window->isVisible());
    // Compared by pointer: the quit must reuse the question already open, not stack a second box
    // over it.
    ASSERT_EQ(shownBox(), box) << "the waiting question shows first";
    EXPECT_TRUE(window->quitGuard().isQuitPending());

    ASSERT_NE(button(box, QStringLiteral("Cancel")), nullptr);
    button(box, QStringLiteral("Cancel"))->click();
    pump();
    // One Cancel answers both the question and the quit: the signal comes exactly once, the quit
    // is no longer pending and the typed " moved" is dropped.
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps Orvu open";
    EXPECT_FALSE(window->quitGuard().isQuitPending());
    EXPECT_EQ(titleField()->text(), occurrence->title()) << "Cancel puts the form back";
    EXPECT_EQ(onDisk(occurrence->id())->title(), occurrence->title());
}

TEST_F(InspectorShell, AQuitThatCannotWaitSavesTheEditUnasked) {
    auto event = storeMeeting("m1");
    makeWindow();
    inspect(event);
    typeTitle(QStringLiteral(" draft"));
    // What the application's last moment does (a termination signal ends the loop).
    window->quitGuard().commitAllWithoutAsking();
    // Read with no pump in between, so the save must be finished when the call returns; at the end
    // of the application no event loop would be left to complete it.
    EXPECT_EQ(onDisk(event->id())->title(), QStringLiteral("Review draft"));
    EXPECT_EQ(shownBox(), nullptr) << "nothing is asked";
}

}  // namespace
}  // namespace orvu::test
