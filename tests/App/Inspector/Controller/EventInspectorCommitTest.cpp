// When the inspector saves, the questions a save waits for, undo and replies.

#include "InspectorControllerFixture.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/EventSnapshot.h"
#include "Support/EventWriteCounter.h"

namespace orvu::test {
namespace {

using Answer = InspectorQuestion::Answer;
using Kind = InspectorQuestion::Kind;
using Scope = EventEditorModel::CommitScope;

// The tests drive one inspector through the fixture's `controller` and compare three states that
// can differ: the form in `model()`, the fields last saved in `committed()`, and the stored event
// read back with `onDisk`. Time moves only when a test advances `clock`, while answers from Google
// come in during `settle` and `pump`, so a test decides whether it looks at the state before or
// after such an answer.
class InspectorCommit : public InspectorControllerTest {
protected:
    // Gives only the kind, so a test can compare it with a Kind in one step. Without a waiting
    // question it is nullopt, which equals no kind, so a missing question fails the comparison
    // instead of reading an empty optional.
    std::optional<Kind> asked() const {
        const auto question = controller->question();
        return question ? std::optional<Kind>(question->kind) : std::nullopt;
    }

    // The stored occurrence of 9 March of the weekly series "s1", its rule
    // taken from the series master.
    std::shared_ptr<Event> inspectOccurrence() {
        // The occurrence has to be stored before the inspector opens on it. The settle and pump
        // afterwards let the work started by opening finish, so a test makes its first edit in a
        // form that already holds the master's rule.
        auto occurrence = storeWeeklyOccurrence();
        controller = inspect(occurrence);
        settle();
        pump();
        return occurrence;
    }

    // The sendUpdates of every write Google received for the event.
    std::vector<std::string> sent(const char* googleID) {
        // Writes go out after the commit has returned, so the queue is settled first; reading the
        // modes at once could miss the last request.
        settle();
        return sentModes(googleID);
    }
};

// Each key restarts the delay. The keys come at 0, 1 and 2 s, and the first check is at 6.9 s on
// the clock. A delay counted from the first key would have ended at 5 s and already have written
// there.
TEST_F(InspectorCommit, TypingSavesOnceFiveSecondsAfterTheLastKey) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    // Made after the event is stored, so the insert is not counted and a count of 0 means that no
    // save has run.
    EventWriteCounter writes(storePath());
    for (const char* typed : {"R", "Re", "Rev"}) {
        controller->model().setTitle(text(typed));
        controller->scheduleSave();
        clock->advance(std::chrono::seconds(1));
    }
    // The loop leaves the clock 1 s past the last key, so 3.9 s more makes 4.9 s, and the next 200
    // ms cross the limit at 5.1 s.
    clock->advance(std::chrono::milliseconds(3900));
    EXPECT_EQ(writes.writes(), 0) << "4.9 s after the last key";
    clock->advance(std::chrono::milliseconds(200));
    EXPECT_EQ(writes.writes(), 1);
    EXPECT_EQ(onDisk(event->id())->title(), text("Rev"));
    // A delay that armed itself again after its save would write a second time in this span.
    clock->advance(std::chrono::seconds(30));
    EXPECT_EQ(writes.writes(), 1);
}

// The immediate commit takes the whole form, so the typed title goes out in the same single write
// as the menu's change. The delayed save then has nothing left to do and must be gone, not merely
// find no change.
TEST_F(InspectorCommit, AMenuChangeSavesAtOnceAndDropsThePendingSave) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    EventWriteCounter writes(storePath());
    controller->model().setTitle(text("Typed"));
    controller->scheduleSave();
    clock->advance(std::chrono::seconds(2));
    controller->model().setTransparency(text("transparent"));
    controller->commitNow();
    EXPECT_EQ(writes.writes(), 1);
    EXPECT_FALSE(controller->debouncer().isPending());
    const auto stored = onDisk(event->id());
    EXPECT_EQ(stored->title(), text("Typed"));
    EXPECT_EQ(stored->transparency(), text("transparent"));
    // The dropped save was due 3 s from here, so 10 s passes its moment with room to spare.
    clock->advance(std::chrono::seconds(10));
    EXPECT_EQ(writes.writes(), 1) << "the dropped delayed save does not run";
}

// The user has touched nothing; only a sync has changed a guest's name and answer under the open
// form. The commit must not take that difference for an edit, or merely having an inspector open
// would send synced data back as a change of the user's.
TEST_F(InspectorCommit, ASyncedAnswerAloneCommitsNothing) {
    auto event = storeMeeting("m1", {guest("ann@x", "Ann", "needsAction")});
    controller = inspect(event);
    writeBySync(event->id(), [](Event& stored) {
        stored.setAttendees({EventAttendee(text("ann@x"), std::nullopt, text("Ann B."), text("accepted"),
                                           std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
        // Moves the stored copy a minute on, so it is newer than the one the inspector opened
        // with.
        stored.setLastModified(stored.lastModified().addingSeconds(60));
    });
    // Counting starts after the sync's own write, so a write seen below could only come from the
    // commit.
    EventWriteCounter writes(storePath());
    controller->commitNow();
    EXPECT_EQ(writes.writes(), 0);
    EXPECT_FALSE(controller->hasCommitted());
}

// A commit on an occurrence stops at the scope question and writes nothing until it is answered.
// The chosen scope then stays with this controller, so the later notes edit goes to the same
// occurrence without asking.
TEST_F(InspectorCommit, AnOccurrenceAsksItsScopeOnce) {
    auto occurrence = inspectOccurrence();
    controller->model().setTitle(text("Moved talk"));
    controller->commitNow();
    ASSERT_EQ(asked(), Kind::scope);
    EXPECT_TRUE(controller->awaiting());
    EXPECT_EQ(onDisk(occurrence->id())->title(), text("Review")) << "held back while asked";
    // A second commit during the question must neither replace the question nor slip past it to
    // the store.
    controller->commitNow();
    EXPECT_EQ(asked(), Kind::scope) << "no other commit starts meanwhile";

    // The answer itself carries on the held commit: the title reaches the store without another
    // commitNow.
    controller->answerQuestion(Answer::thisEvent);
    EXPECT_FALSE(controller->question());
    EXPECT_EQ(onDisk(occurrence->id())->title(), text("Moved talk"));
    controller->model().setNotes(text("Agenda"));
    controller->commitNow();
    EXPECT_FALSE(controller->question()) << "asked once per inspector";
    EXPECT_EQ(onDisk(occurrence->id())->eventDescription(), text("Agenda"));
}

// Cancel gives up the edit and not just the save. The form returns to the last committed title,
// and no scope is remembered, which is why the next commit has to ask again.
TEST_F(InspectorCommit, CancelRestoresTheFormAndAsksAgainNextTime) {
    inspectOccurrence();
    controller->model().setTitle(text("Moved talk"));
    controller->commitNow();
    ASSERT_EQ(asked(), Kind::scope);
    controller->answerQuestion(Answer::cancel);
    EXPECT_EQ(controller->model().title(), text("Review"));
    EXPECT_FALSE(controller->awaiting());
    EXPECT_FALSE(controller->scope());
    controller->model().setTitle(text("Again"));
    controller->commitNow();
    EXPECT_EQ(asked(), Kind::scope);
}

// Once the scope is this event only, a new rule has no place to go, because a single occurrence
// has none of its own. The commit drops the rule and still saves the title edited along with it,
// without a second question.
TEST_F(InspectorCommit, RepeatAndTitleAfterThisEventOnlySpringTheRuleBackAndSaveTheTitle) {
    auto occurrence = inspectOccurrence();
    // Read before any edit, so it is the mode the inspector took from the series and the one the
    // form must return to.
    const auto savedMode = controller->committed().recurrenceMode;
    controller->model().setTitle(text("First"));
    controller->commitNow();
    controller->answerQuestion(Answer::thisEvent);
    ASSERT_EQ(onDisk(occurrence->id())->title(), text("First"));

    controller->setRecurrenceMode(EventEditorRecurrenceMode::daily);
    controller->model().setTitle(text("Second"));
    controller->commitNow();
    EXPECT_FALSE(controller->question());
    EXPECT_EQ(controller->model().recurrenceState().mode(), savedMode) << "the rule sprang back";
    EXPECT_EQ(onDisk(occurrence->id())->title(), text("Second"));
    // The form and the committed fields have to agree again. If the dropped rule stayed in one of
    // them, the next commit would see it as an unsaved change.
    EXPECT_EQ(controller->currentFields(), controller->committed());
}

// A question comes only when the time of an event with guests changes. Adding a guest sends to all
// without asking, and notes alone send to none.
TEST_F(InspectorCommit, GuestsAreToldAboutChangesAsAnswered) {
    // Each row: what is edited, whether the notification question comes, the
    // answer given, and the sendUpdates Google gets.
    struct Case {
        const char* what;
        bool moveTime;
        bool addGuest;
        std::optional<Answer> answer;
        const char* mode;
    };
    const Case cases[] = {
        {"a guest added, no time change", false, true, std::nullopt, "all"},
        {"a time change, Don't send", true, false, Answer::dontSend, "none"},
        {"a time change, Send updates", true, false, Answer::sendUpdates, "all"},
        {"notes only", false, false, std::nullopt, "none"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // An ID for each row, g0 to g3, keeps the requests of one row out of the next row's list.
        const std::string googleID = "g" + std::to_string(n++);
        // Every row starts with one guest already stored, so a changed time always concerns
        // somebody.
        auto event = storeMeeting(googleID.c_str(), {guest("ann@x")});
        controller = inspect(event);
        if (c.moveTime) controller->setStartDate(warsaw("2026-03-02T12:00:00"));
        if (c.addGuest) {
            controller->model().setAttendeeEmail(text("bob@x"));
            // Adding the guest commits by itself, so the commitNow below finds nothing more to
            // save in this row and Google still gets one write.
            controller->addTypedGuest();
        } else if (!c.moveTime) {
            controller->model().setNotes(text("n"));
        }
        controller->commitNow();
        if (c.answer) {
            ASSERT_EQ(asked(), Kind::guestNotification) << c.what;
            controller->answerQuestion(*c.answer);
        }
        EXPECT_FALSE(controller->question()) << c.what;
        // The expected list has one element, so this checks the number of writes as well as the
        // mode.
        EXPECT_EQ(sent(googleID.c_str()), std::vector<std::string>{c.mode}) << c.what;

        // The answer holds for the rest of this inspector.
        if (c.moveTime) {
            // Another change of time, from 12:00 to 14:00, would bring the question again if the
            // first answer were not kept.
            controller->setStartDate(warsaw("2026-03-02T14:00:00"));
            controller->commitNow();
            EXPECT_FALSE(controller->question()) << c.what;
        }
    }
}

// Each save files one step under the same name, and undo goes back from the newest: first the
// place is emptied while the title stays "One", then the title returns to "Review".
TEST_F(InspectorCommit, TwoSavesAndTwoUndosRestoreTheFirstState) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    // All committed fields are kept from before the first edit, so the comparison after the second
    // undo also finds a field that the undos failed to put back.
    const auto first = controller->committed();
    controller->model().setTitle(text("One"));
    controller->commitNow();
    controller->model().setLocation(text("Room 2"));
    controller->commitNow();
    ASSERT_EQ(shared->undoManager().undoActionName(), text("Edit Event"));

    EXPECT_TRUE(controller->undo());
    EXPECT_EQ(controller->model().location(), QString());
    EXPECT_EQ(onDisk(event->id())->title(), text("One"));
    EXPECT_TRUE(controller->undo());
    EXPECT_EQ(controller->committed(), first);
    EXPECT_EQ(onDisk(event->id())->title(), text("Review"));
    // If an undo filed a step of its own, the manager would still have something here and the next
    // undo would bring the edit back.
    EXPECT_FALSE(shared->undoManager().canUndo()) << "undos file no step";
    EXPECT_FALSE(controller->undo());
}

// A PATCH leaves alone the fields it does not name. Sending untouched ones as well would overwrite
// what somebody else had changed on Google since the event was loaded.
TEST_F(InspectorCommit, AnEditPatchesGoogleWithOnlyTheChangedFieldsKey) {
    // Each row: one edit of a stored event with no guests, busy state or
    // visibility of its own, and the one key its PATCH must carry.
    struct Case {
        const char* what;
        std::function<void(EventEditorModel&)> edit;
        const char* key;
    };
    const Case cases[] = {
        {"the title", [](EventEditorModel& m) { m.setTitle(text("Planning")); }, "summary"},
        {"the place", [](EventEditorModel& m) { m.setLocation(text("Room 7")); }, "location"},
        {"the notes", [](EventEditorModel& m) { m.setNotes(text("Agenda")); }, "description"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string googleID = "p" + std::to_string(n++);
        controller = inspect(storeMeeting(googleID.c_str()));
        c.edit(controller->model());
        controller->commitNow();
        // One body with one key: the edit goes out once, and no default for guests, busy state or
        // visibility is added to it.
        const auto bodies = patchBodies(googleID);
        ASSERT_EQ(bodies.size(), 1u) << c.what;
        EXPECT_EQ(bodies[0].size(), 1u) << c.what << ": " << bodies[0].dump();
        EXPECT_TRUE(bodies[0].contains(c.key)) << c.what << ": " << bodies[0].dump();
    }
}

// The form was filled before the sync, so its place and guests are out of date when the save runs.
// The save must lay only the typed notes over the newer stored event; writing the whole form would
// remove Room 7 and bob@x again.
TEST_F(InspectorCommit, ASaveOfTypedNotesKeepsThePlaceAndGuestASyncAddedMeanwhile) {
    auto event = storeMeeting("m1", {guest("ann@x")});
    controller = inspect(event);
    controller->model().setNotes(text("Agenda"));
    // The save is only scheduled, so the sync lands while an edit is waiting.
    controller->scheduleSave();
    writeBySync(event->id(), [](Event& stored) {
        stored.setLocation(text("Room 7"));
        stored.setAttendees({guest("ann@x"), guest("bob@x")});
        stored.setLastModified(stored.lastModified().addingSeconds(60));
    });
    ASSERT_EQ(controller->model().notes(), text("Agenda")) << "the typing is not reloaded away";
    controller->commitNow();

    const auto stored = onDisk(event->id());
    EXPECT_EQ(stored->eventDescription(), text("Agenda"));
    EXPECT_EQ(stored->location(), text("Room 7"));
    QStringList emails;
    for (const auto& attendee : stored->attendees()) emails << attendee.email();
    EXPECT_EQ(emails, QStringList({text("ann@x"), text("bob@x")}));
    const auto bodies = patchBodies("m1");
    ASSERT_EQ(bodies.size(), 1u);
    // Compares the whole body and not only the key, so an old place or guest list sent along would
    // fail here.
    EXPECT_EQ(bodies[0], (nlohmann::ordered_json{{"description", "Agenda"}})) << bodies[0].dump();
}

// A save for the whole series may reach the other occurrences only with the fields that were
// edited. The second occurrence has its own time, place and guest, and each would be lost if the
// series copied the full form over it.
TEST_F(InspectorCommit, AllEventsTakesOnlyTheChangedTitleAndKeepsAnOccurrencesOwnDetails) {
    auto occurrence = inspectOccurrence();
    // The occurrence is on 16 March, a week after the inspected one, and its noon start is a
    // change made to it alone.
    auto own = timed("s1_b", warsaw("2026-03-16T12:00:00"), warsaw("2026-03-16T13:00:00"));
    own.recurringEventID = text("s1");
    own.location = text("Annex");
    auto other = storeEvent(own);
    other->setAttendees({guest("lee@x")});
    // The guests are set after the event was stored, so they need this save to be in the store
    // before the series is changed.
    mainContext->save();
    // Google's copy has the same details, so a sync meanwhile keeps them too.
    auto onGoogle = *calendars.event("primary", "s1_b");
    onGoogle["location"] = "Annex";
    onGoogle["attendees"] = {{{"email", "lee@x"}}};
    calendars.putEvent("primary", onGoogle);

    controller->model().setTitle(text("Weekly sync"));
    controller->commitNow();
    ASSERT_EQ(asked(), Kind::scope);
    // The store as the series save leaves it, before Google answers (the
    // series' refresh then takes Google's instances).
    std::shared_ptr<Event> kept;
    // Connected before the answer, because the answer starts the work on the master. The handler
    // reads the store when the resolving flag turns false. With the controller as context the
    // connection ends with it, and if the moment never comes, `kept` stays null and the assertion
    // below stops the test.
    QObject::connect(&controller->model(), &EventEditorModel::changed, controller.get(),
                     [&](EventEditorModel::Field field) {
                         if (field == EventEditorModel::Field::isResolvingRecurringMaster &&
                             !controller->model().isResolvingRecurringMaster())
                             kept = onDisk(other->id());
                     });
    controller->answerQuestion(Answer::allEvents);
    settleSeriesLoad(controller->model());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->title(), text("Weekly sync"));
    EXPECT_EQ(kept->location(), text("Annex"));
    EXPECT_EQ(kept->startDate(), warsaw("2026-03-16T12:00:00")) << "its own time stays";
    ASSERT_EQ(kept->attendees().size(), 1);
    EXPECT_EQ(kept->attendees().first().email(), text("lee@x"));
    // The master is stored under an id made from the calendar and the series' Google id, so it is
    // looked up that way and not through the occurrence.
    const auto master = onDisk(Event::compoundID(text("primary"), text("s1")));
    ASSERT_TRUE(master);
    EXPECT_EQ(master->title(), text("Weekly sync"));
    // A start in the series' PATCH would carry this occurrence's date to the master, and a place
    // or guest list would overwrite those of the series.
    for (const auto& body : patchBodies("s1"))
        EXPECT_FALSE(body.contains("location") || body.contains("attendees") || body.contains("start"))
            << body.dump();
}

// An undo puts back the fields its save changed, not the whole event as it was before. A full
// restore would also take away the place that the sync added after the save.
TEST_F(InspectorCommit, UndoTakesBackOnlyWhatItsSaveChanged) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->model().setTitle(text("One"));
    controller->commitNow();
    writeBySync(event->id(), [](Event& stored) {
        stored.setLocation(text("Room 7"));
        stored.setLastModified(stored.lastModified().addingSeconds(60));
    });
    // With nothing unsaved in the form, the synced place shows at once, so the undo starts from a
    // form that already holds it.
    ASSERT_EQ(controller->model().location(), text("Room 7"));

    EXPECT_TRUE(controller->undo());
    const auto stored = onDisk(event->id());
    EXPECT_EQ(stored->title(), text("Review"));
    EXPECT_EQ(stored->location(), text("Room 7")) << "the sync's place is no part of the undone save";
    EXPECT_EQ(controller->model().title(), text("Review"));
    EXPECT_EQ(controller->model().location(), text("Room 7"));
}

// An edit Google cannot be reached for is kept: stored, queued, and said to
// wait for Google, never "Not saved"; once Google answers it is saved.
TEST_F(InspectorCommit, AnEditGoogleCannotBeReachedForWaitsForGoogleInsteadOfNotSaved) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    auto& patches = google.server().route("PATCH", FakeGoogleCalendar::kEventPath);
    // The usual guard is kept so that it can be put back later; until then every PATCH ends in a
    // reset instead of the route's reply.
    const RequestGuard before = patches.currentGuard();
    patches.guard([](const RecordedRequest&) { return std::optional<Reply>(Reply::reset()); });
    controller->model().setTitle(text("Renamed offline"));
    controller->commitNow();
    // Lets the failed request come back, so the status below is the one after the failure and not
    // the one during sending.
    settle();
    pump();
    EXPECT_EQ(onDisk(event->id())->title(), text("Renamed offline")) << "the store kept it";
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::waiting);

    // The guard goes back before the retry, which would otherwise meet the same reset.
    patches.guard(before);
    static_cast<void>(controller->retry());  // the header's "Send now"
    settle();
    pump();
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::saved);
}

// A refused write must leave all records of the last save as they were: committed fields, undo
// list and stored title. Only the form keeps the new title, and that remaining difference lets a
// plain commit try again later.
TEST_F(InspectorCommit, ASaveTheStoreRefusesShowsAsFailedAndRecordsNoUndo) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    // The trigger stops updates of Event rows and leaves inserts alone, so it is set after the
    // event has been stored. ABORT takes back the refused statement.
    executeOutside(
        text("CREATE TRIGGER refuse_update BEFORE UPDATE ON Event BEGIN "
             "SELECT RAISE(ABORT, 'disk full'); END;"));
    controller->model().setTitle(text("One"));
    controller->commitNow();
    EXPECT_TRUE(controller->isSaveRefused());
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::failed);
    EXPECT_FALSE(shared->undoManager().canUndo());
    EXPECT_FALSE(controller->hasCommitted());
    EXPECT_EQ(controller->committed().title, text("Review"));
    EXPECT_EQ(controller->model().title(), text("One")) << "the form keeps the typed title";
    EXPECT_EQ(onDisk(event->id())->title(), text("Review"));

    executeOutside(text("DROP TRIGGER refuse_update;"));
    // Nothing is typed again: the form still says "One" and the committed fields "Review", which
    // is enough for this commit to save.
    controller->commitNow();
    EXPECT_FALSE(controller->isSaveRefused());
    EXPECT_NE(controller->saveStatus(), InspectorSaveStatus::failed);
    EXPECT_EQ(shared->undoManager().undoActionName(), text("Edit Event"));
    EXPECT_EQ(onDisk(event->id())->title(), text("One"));
}

TEST_F(InspectorCommit, UndoWithoutASaveOfItsOwnUndoesTheRepositorysLastAction) {
    auto event = storeMeeting("m1");
    auto other = storeMeeting("m2");
    // Taken before the title changes, as it is the state the undo returns to; a later snapshot
    // would already hold the new title.
    const EventSnapshot before = EventSnapshot::capture(*other);
    other->setTitle(text("Renamed elsewhere"));
    // The change goes through the repository and not the inspector, so the controller has no save
    // of its own to undo.
    shared->updateEvent(other, text("none"), before);
    ASSERT_TRUE(shared->undoManager().canUndo());
    controller = inspect(event);
    EXPECT_TRUE(controller->undo());
    EXPECT_EQ(onDisk(other->id())->title(), text("Review"));

    // A waiting question blocks both.
    controller->model().setEndDate(warsaw("2026-03-02T12:00:00"));
    controller->model().setAttendees({guest("ann@x")});
    // The changed end with a guest present makes this commit stop at a question, which stays open
    // during the undo below.
    controller->commitNow();
    controller->model().setNotes(text("x"));
    EXPECT_FALSE(controller->undo());
}

// A draft whose title still equals the one applied automatically holds nothing the user wrote, so
// leaving drops it. As soon as the title differs, as in "Lunch with Kim", leaving stores it.
TEST_F(InspectorCommit, ADraftTitledOnlyBySmartInputIsNotSavedOnLeaving) {
    controller = draft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    controller->model().setTitle(text("Lunch"));
    controller->model().setAutomaticallyAppliedTitle(text("Lunch"));
    controller->commitBeforeLeaving();
    EXPECT_TRUE(storedEvents().empty());
    EXPECT_TRUE(controller->isDraft());

    controller->model().setTitle(text("Lunch with Kim"));
    controller->commitBeforeLeaving();
    ASSERT_EQ(storedEvents().size(), 1u);
    EXPECT_FALSE(controller->isDraft());
}

// The same controller goes through three stages: a draft, an event stored under a temporary id,
// and the event under Google's id. Later edits must follow it through both changes.
TEST_F(InspectorCommit, ADraftBecomesTheStoredEventItKeepsEditing) {
    controller = draft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    // The spies are set up first because the draft is turned into an event inside commitNow,
    // before any event loop runs.
    QSignalSpy created(controller.get(), &EventInspectorController::draftCreated);
    QSignalSpy ghosts(controller.get(), &EventInspectorController::draftGhostChanged);
    controller->model().setTitle(text("  Planning\t"));
    controller->commitNow();
    ASSERT_EQ(created.count(), 1);
    EXPECT_FALSE(controller->isDraft());
    EXPECT_EQ(controller->event()->title(), text("Planning"));
    // The model must hold the new event too, or later edits would go to something other than what
    // the controller saves.
    EXPECT_EQ(controller->model().event(), controller->event());
    EXPECT_FALSE(controller->draftGhost());
    ASSERT_FALSE(ghosts.isEmpty());
    // The last signal carries an empty ghost, so a listener that follows only the signal learns
    // that the draft is gone.
    EXPECT_FALSE(ghosts.last().at(0).value<std::optional<DraftEventGhost>>());
    EXPECT_NE(shared->undoManager().undoActionName(), text("Edit Event"))
        << "creating is no edit step of the inspector";
    // The event is stored, but Google has not answered yet.
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::saving);

    // Google's answer gives the event its own id: the same inspector goes on.
    QSignalSpy gone(controller.get(), &EventInspectorController::eventGone);
    // The temporary id is replaced here. The inspector must not take the disappearance of the old
    // id for a deletion.
    settle();
    pump();
    EXPECT_EQ(gone.count(), 0);
    EXPECT_FALSE(controller->isEventGone());
    EXPECT_FALSE(controller->event()->id().startsWith(text("orvu-temp-")));
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::saved);

    controller->model().setNotes(text("later"));
    controller->commitNow();
    // Still one event: the notes updated the stored one and did not create a second.
    EXPECT_EQ(storedEvents().size(), 1u);
    EXPECT_EQ(onDisk(controller->event()->id())->eventDescription(), text("later"));
}

// A refused create returns the inspector to where it was, still a draft with its title. Its status
// is idle, unlike a refused update of a stored event, which shows as failed.
TEST_F(InspectorCommit, AFailedCreateStaysADraftAndTriesAgain) {
    controller = draft(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    controller->model().setTitle(text("Planning"));
    // The store refuses the write once.
    executeOutside(
        text("CREATE TRIGGER refuse_once BEFORE INSERT ON Event BEGIN "
             "SELECT RAISE(ABORT, 'disk full'); END;"));
    controller->commitNow();
    EXPECT_TRUE(controller->isDraft());
    EXPECT_FALSE(controller->hasCommitted());
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::idle);
    EXPECT_TRUE(storedEvents().empty());

    executeOutside(text("DROP TRIGGER refuse_once;"));
    // The same form is committed again. Exactly one event afterwards shows that the refused
    // attempt left nothing behind.
    controller->commitNow();
    EXPECT_FALSE(controller->isDraft());
    ASSERT_EQ(storedEvents().size(), 1u);
    EXPECT_EQ(onDisk(controller->event()->id())->title(), text("Planning"));
}

TEST_F(InspectorCommit, ADiscardedDraftIsNeverSaved) {
    controller = draft(warsaw("2026-03-02T10:00:00"));
    controller->model().setTitle(text("Planning"));
    // The typed title alone would be enough for leaving to save the draft, so it is the discard
    // that holds it back.
    controller->discardDraft();
    controller->commitBeforeLeaving();
    EXPECT_TRUE(storedEvents().empty());
}

// A commit without a kind is held back silently and the draft stays open. Choosing the kind then
// commits by itself, as no commitNow follows it.
TEST_F(InspectorCommit, AWorkingLocationDraftWaitsForItsKind) {
    controller = draft(warsaw("2026-03-02T10:00:00"));
    controller->setEventType(EventEditorEventType::workingLocation);
    ASSERT_EQ(controller->model().selectedEventType(), EventEditorEventType::workingLocation);
    controller->commitNow();
    EXPECT_TRUE(storedEvents().empty());
    controller->chooseWorkingLocationType(EventEditorWorkingLocationType::homeOffice);
    EXPECT_EQ(storedEvents().size(), 1u);
}

// Replies go into a queue of their own, counted here by the "rsvp" rows, and not through the
// event's save. The count is 1 after the single event, stays 1 through the cancelled question, and
// becomes 2 after the answered one.
TEST_F(InspectorCommit, RepliesSendTheirStatusAndASeriesAsksFirst) {
    auto single = storeMeeting("m1", {guest("a@x", nullptr, "needsAction"), guest("ann@x")});
    controller = inspect(single);
    controller->respondToInvitation(text("tentative"));
    EXPECT_FALSE(controller->question());
    EXPECT_EQ(controller->selfAttendee()->responseStatus, text("tentative"));
    // The new status is in the form and in the committed fields alike, so the next commit does not
    // send it a second time as a change of guests.
    EXPECT_EQ(controller->currentFields(), controller->committed()) << "a reply is no edit";
    EXPECT_EQ(pendingRows("rsvp").size(), 1u);

    auto occurrence = storeWeeklyOccurrence();
    occurrence->setAttendees({guest("a@x", nullptr, "needsAction"), guest("ann@x")});
    mainContext->save();
    controller = inspect(occurrence);
    controller->respondToInvitation(text("declined"));
    ASSERT_EQ(asked(), Kind::recurringReply);
    EXPECT_EQ(pendingRows("rsvp").size(), 1u) << "nothing sent before the answer";
    controller->answerQuestion(Answer::cancel);
    EXPECT_FALSE(controller->question());
    // The held reply is cleared with the question, so "declined" cannot go out with a later
    // answer.
    EXPECT_FALSE(controller->pendingRSVP());
    EXPECT_EQ(pendingRows("rsvp").size(), 1u) << "a dismissed question sends nothing";

    controller->respondToInvitation(text("accepted"));
    controller->answerQuestion(Answer::thisEvent);
    EXPECT_EQ(pendingRows("rsvp").size(), 2u);
    EXPECT_EQ(controller->selfAttendee()->responseStatus, text("accepted"));
}

}  // namespace
}  // namespace orvu::test
