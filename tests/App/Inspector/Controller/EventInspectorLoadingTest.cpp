// The snapshot of the form, loading, the derived values and what the
// controller does when the store changes behind it.

#include "InspectorControllerFixture.h"
#include "Support/EventWriteCounter.h"

namespace orvu::test {
namespace {

using Fields = EventInspectorController::Fields;
using Property = EventInspectorController::Property;

// Tests keep the controller in the fixture's member, so that TearDown destroys it before the base
// fixture takes the store down.
class InspectorLoading : public InspectorControllerTest {
protected:
    // How often the form was filled from the store since the spy started:
    // every load writes the guest list, and that write always notifies.
    static int reloads(const QSignalSpy& spy) {
        // The spy must watch EventEditorModel::changed, whose first argument is the field. A guest
        // edit made by the test itself would be counted as a load too, so the tests using this
        // must not touch the guest list while the spy runs.
        int count = 0;
        for (const auto& arguments : spy)
            if (arguments.at(0).value<EventEditorModel::Field>() == EventEditorModel::Field::attendees)
                ++count;
        return count;
    }
};

// Two guest lists are equal when their keys match in order. Answer, display name and organizer
// flag stay out of the key, so a guest replying elsewhere does not make the form look edited.
TEST(InspectorFieldsEquality, AttendeesCompareByAddressAndFlagsInOrder) {
    // A null name or answer becomes an empty optional. So does optional=false, while the room and
    // organizer flags are passed on as plain values.
    const auto person = [](const char* email, const char* name, const char* answer, bool optional, bool room,
                           bool organizer) {
        return EventAttendee(text(email), std::nullopt,
                             name ? std::optional<QString>(text(name)) : std::nullopt,
                             answer ? std::optional<QString>(text(answer)) : std::nullopt, organizer,
                             optional ? std::optional<bool>(true) : std::nullopt, room, std::nullopt);
    };
    Fields base;
    base.attendees = {person("ann@x", "Ann", "needsAction", false, false, false),
                      person("bob@x", nullptr, nullptr, false, false, false)};
    struct Case {
        const char* what;
        QList<EventAttendee> attendees;
        bool equal;
    };
    // Each case alters Ann, the order or the length, and reuses Bob from the base list, so one
    // difference alone decides the result.
    const Case cases[] = {
        {"a new answer", {person("ann@x", "Ann", "accepted", false, false, false), base.attendees[1]}, true},
        {"another display name",
         {person("ann@x", "Annie", "needsAction", false, false, false), base.attendees[1]},
         true},
        {"the organizer flag",
         {person("ann@x", "Ann", "needsAction", false, false, true), base.attendees[1]},
         true},
        {"reordered", {base.attendees[1], base.attendees[0]}, false},
        {"optional now",
         {person("ann@x", "Ann", "needsAction", true, false, false), base.attendees[1]},
         false},
        {"a room now", {person("ann@x", "Ann", "needsAction", false, true, false), base.attendees[1]}, false},
        {"one removed", {base.attendees[0]}, false},
        {"address case",
         {person("Ann@x", "Ann", "needsAction", false, false, false), base.attendees[1]},
         false},
    };
    // Equality and the keys are checked side by side: if one of them took in a new guest property
    // without the other, a case here would fail.
    for (const auto& c : cases) {
        Fields other = base;
        other.attendees = c.attendees;
        EXPECT_EQ(base == other, c.equal) << c.what;
        EXPECT_EQ(base.attendeeKeys() == other.attendeeKeys(), c.equal) << c.what;
    }
    // Pins the key's text form. Ann's optional flag is unset, not false, and still has to read
    // "false"; otherwise an unset flag and an explicit false would count as an edit.
    EXPECT_EQ(base.attendeeKeys().front(), text("ann@x|false|false"));
}

// Each change has to move away from the default-built value, which is why some flags are set to
// false and others to true. A value equal to the default would fail the check even if the field
// were compared.
TEST(InspectorFieldsEquality, EveryFieldTakesPartInEquality) {
    // One change per field; each must make the snapshot differ.
    const std::vector<std::function<void(Fields&)>> changes = {
        [](Fields& f) { f.title = text("x"); },
        [](Fields& f) { f.isAllDay = true; },
        [](Fields& f) { f.startDate = Date(1); },
        [](Fields& f) { f.endDate = Date(1); },
        [](Fields& f) { f.location = text("x"); },
        [](Fields& f) { f.notes = text("x"); },
        [](Fields& f) { f.calendarID = text("x"); },
        [](Fields& f) { f.attendees = {EventAttendee(text("a@x"), {}, {}, {}, {}, {}, {}, {})}; },
        [](Fields& f) { f.conferenceOption = EventEditorConferenceOption::zoom; },
        [](Fields& f) { f.manualConferenceLink = text("x"); },
        [](Fields& f) { f.useDefaultReminder = false; },
        [](Fields& f) { f.reminderMinutes = {5}; },
        [](Fields& f) { f.transparency = text("x"); },
        [](Fields& f) { f.visibility = text("x"); },
        [](Fields& f) { f.recurrenceMode = EventEditorRecurrenceMode::daily; },
        [](Fields& f) { f.recurrenceCustomDays = {EventEditorWeekday::monday}; },
        [](Fields& f) { f.recurrenceEndType = EventEditorRecurrenceEndType::afterCount; },
        [](Fields& f) { f.recurrenceEndDate = Date(1); },
        [](Fields& f) { f.recurrenceEndCount = 3; },
        [](Fields& f) { f.startTimeZoneID = text("x"); },
        [](Fields& f) { f.endTimeZoneID = text("x"); },
        [](Fields& f) { f.sharedTimeZoneID = text("x"); },
        [](Fields& f) { f.guestsCanModify = false; },
        [](Fields& f) { f.guestsCanInviteOthers = false; },
        [](Fields& f) { f.guestsCanSeeOtherGuests = false; },
        [](Fields& f) { f.focusTimeAutoDeclineMode = text("x"); },
        [](Fields& f) { f.focusTimeDeclineMessage = text("x"); },
        [](Fields& f) { f.focusTimeDoNotDisturb = true; },
        [](Fields& f) { f.outOfOfficeAutoDeclineMode = text("x"); },
        [](Fields& f) { f.outOfOfficeDeclineMessage = text("x"); },
        [](Fields& f) { f.outOfOfficeUsesTime = true; },
        [](Fields& f) { f.workingLocationType = EventEditorWorkingLocationType::officeLocation; },
        [](Fields& f) { f.workingLocationCustomLabel = text("x"); },
        [](Fields& f) { f.workingLocationOfficeLabel = text("x"); },
    };
    // Notices an entry lost from the list. A field added to Fields needs its own entry above and a
    // higher count here.
    ASSERT_EQ(changes.size(), 34u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh snapshot each time: if changes piled up, the first one would already make every
        // later comparison differ and hide a field left out of equality.
        Fields changed;
        changes[i](changed);
        EXPECT_NE(Fields(), changed) << "field " << i;
    }
}

TEST_F(InspectorLoading, StoredEventLoadsOnFirstPrepareOnly) {
    auto event = storeMeeting("m1");
    // Built by hand because inspect() calls prepare() at once, and this test needs the state
    // before that call.
    controller =
        std::make_unique<EventInspectorController>(event, calendarList(), shared, inspectorEnvironment());
    EXPECT_FALSE(controller->isLoaded());
    EXPECT_TRUE(controller->committed().title.isEmpty()) << "nothing is read before the form appears";
    controller->prepare(calendarList());
    EXPECT_TRUE(controller->isLoaded());
    EXPECT_EQ(controller->committed().title, text("Review"));
    // Right after a load the form and the committed snapshot agree, so there is no edit to save.
    EXPECT_EQ(controller->committed(), controller->currentFields());
    controller->model().setTitle(text("Edited"));
    controller->prepare(calendarList());
    EXPECT_EQ(controller->model().title(), text("Edited")) << "a second appearance does not load again";
    EXPECT_EQ(controller->selectedCalendar(), primary);
    EXPECT_TRUE(controller->canEdit());
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::idle)
        << "nothing saved through the inspector yet";
}

// The draft is given no end date, and its event belongs to no context. The missing context must
// not be taken for a deleted event, and preparing the form must not put a row in the store.
TEST_F(InspectorLoading, ADraftStandsOnATransientEventAndCanBeEdited) {
    controller = draft(warsaw("2026-03-02T10:00:00"));
    EXPECT_TRUE(controller->isDraft());
    EXPECT_TRUE(controller->canEdit());
    EXPECT_TRUE(controller->event()->id().startsWith(text("orvu-draft-")));
    EXPECT_EQ(controller->event()->endDate(), warsaw("2026-03-02T10:00:00"))
        << "no end: it ends at its start";
    EXPECT_EQ(controller->event()->modelContext(), nullptr);
    EXPECT_FALSE(controller->isEventGone());
    EXPECT_EQ(controller->model().selectedCalendarID(), text("primary"));
    const auto ghost = controller->draftGhost();
    // Stops the test here if there is no ghost, since the next lines dereference it.
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->id, controller->draftID());
    EXPECT_EQ(ghost->calendarID, text("primary"));
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::idle);
    EXPECT_TRUE(storedEvents().empty());
}

// The controller remembers the lastModified stamp of its own save. A store change carrying that
// stamp is an echo and is skipped, while one with another stamp fills the form again, as there is
// no unsaved edit to protect.
TEST_F(InspectorLoading, OwnSaveEchoKeepsTheFormWhileAWriteBySyncReloadsIt) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->model().setTitle(text("Mine"));
    controller->commitNow();
    ASSERT_TRUE(controller->ownWriteStamp());
    EXPECT_EQ(*controller->ownWriteStamp(), event->lastModified());

    // The spy starts after the commit and before the pump, so it sees what the echo causes and not
    // the typing or the save itself.
    QSignalSpy loads(&controller->model(), &EventEditorModel::changed);
    pump();
    EXPECT_EQ(reloads(loads), 0) << "the echo of our own save";

    // Later writes by sync, each stamped after the last one: even a stamp that
    // differs in the fourth decimal of a second is a new write.
    struct Case {
        double after;
        const char* title;
    };
    // Each offset counts from the stamp current at that turn: the first write lands 0.0001 s after
    // our save, the second 60 s after that, so 60.0001 s after our save. Comparing stamps rounded
    // to milliseconds would miss the first.
    const Case cases[] = {{0.0001, "Right after"}, {60, "From sync"}};
    for (const auto& c : cases) {
        const Date stamp = event->lastModified().addingSeconds(c.after);
        writeBySync(event->id(), [&](Event& stored) {
            stored.setTitle(text(c.title));
            stored.setLastModified(stamp);
        });
        EXPECT_EQ(controller->model().title(), text(c.title)) << c.after;
        EXPECT_EQ(controller->committed().title, text(c.title)) << c.after;
    }
}

// Covers two separate reasons to hold back a reload: a form that differs from the committed
// snapshot, and a question still waiting for its answer.
TEST_F(InspectorLoading, WriteBySyncKeepsAnEditOrAWaitingQuestion) {
    auto event = storeMeeting("m1", {guest("ann@x")});
    controller = inspect(event);

    controller->model().setNotes(text("typing"));
    writeBySync(event->id(), [&](Event& stored) {
        stored.setTitle(text("From sync"));
        stored.setLastModified(stored.lastModified().addingSeconds(60));
    });
    EXPECT_EQ(controller->model().notes(), text("typing"));
    EXPECT_EQ(controller->model().title(), text("Review")) << "an unsaved edit keeps the whole form";

    // A time change with guests waits for the notification question.
    controller->model().setNotes(QString());
    // The end moves from 11:00 to 12:00. With Ann invited, committing that raises the guest
    // question instead of saving straight away.
    controller->model().setEndDate(warsaw("2026-03-02T12:00:00"));
    controller->commitNow();
    ASSERT_TRUE(controller->isAskingGuestNotification());
    // Takes the first reason away: with the end back at its committed value, the open question is
    // what has to hold the form.
    controller->model().setEndDate(controller->committed().endDate);  // even with the form back as saved
    writeBySync(event->id(), [&](Event& stored) {
        stored.setTitle(text("Later"));
        stored.setLastModified(stored.lastModified().addingSeconds(60));
    });
    // Only the later title is ruled out. Which of the two earlier titles the form shows at this
    // point is left open.
    EXPECT_NE(controller->model().title(), text("Later")) << "a waiting question keeps the form";
}

TEST_F(InspectorLoading, ADraftIgnoresStoreChanges) {
    auto other = storeMeeting("m1");
    controller = draft(warsaw("2026-03-02T10:00:00"));
    controller->model().setTitle(text("Typed"));
    // Calls the handler directly, then the write below goes through the store's own observation,
    // so both ways in are tried. The written row is another event's, as the draft has none.
    controller->eventDidChange();
    writeBySync(other->id(),
                [](Event& stored) { stored.setLastModified(stored.lastModified().addingSeconds(5)); });
    EXPECT_EQ(controller->model().title(), text("Typed"));
    EXPECT_TRUE(controller->isDraft());
}

// The calendar is changed in the form but not committed. When the stored event turns to failed,
// the form goes back to the stored calendar, and the snapshot agrees with it, so no edit is left
// that a later save would send again.
TEST_F(InspectorLoading, AFailedSyncSpringsACalendarMoveBackWithoutAnEdit) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->model().setSelectedCalendarID(text("other@x"));
    QSignalSpy committed(controller.get(), &EventInspectorController::changed);
    // Sets the sync state and no new stamp, so a controller looking at lastModified alone would
    // miss this change.
    writeBySync(event->id(), [](Event& stored) { stored.setSyncState(SyncState::failed); });
    EXPECT_EQ(controller->model().selectedCalendarID(), text("primary"));
    EXPECT_EQ(controller->committed().calendarID, text("primary"));
    EXPECT_EQ(controller->currentFields(), controller->committed());
    // Exactly one notification: the form must not be announced once for the move back and again
    // for the snapshot.
    EXPECT_EQ(committed.count(), 1);
}

TEST_F(InspectorLoading, AnEventDeletedElsewhereIsFoundGoneByItsID) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    controller->model().setTitle(text("Typed"));
    // Leaves a delayed save pending, so the deletion arrives while an edit is still waiting to be
    // written.
    controller->scheduleSave();
    QSignalSpy gone(controller.get(), &EventInspectorController::eventGone);
    EXPECT_FALSE(controller->isEventGone());

    // Sync removes the row; the main context's record is left behind.
    {
        // The row is removed through the second context, as sync would do it. The main context
        // learns of it in the pump below, and the controller then has to look the event up by its
        // ID.
        auto stored = context().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == event->id());
        context().remove(stored);
        context().save();
    }
    pump();
    EXPECT_EQ(gone.count(), 1);
    EXPECT_TRUE(controller->isEventGone());
    EXPECT_FALSE(controller->canEdit());
    // Ten seconds outlasts the debouncer's default delay of five, so a save still pending would
    // run now. The direct commit after it tries the other path; neither may store the event or
    // queue an update.
    clock->advance(std::chrono::seconds(10));
    controller->commitNow();
    EXPECT_TRUE(storedEvents().empty()) << "a gone event is never written back";
    EXPECT_TRUE(pendingRows("update").empty());
}

// A missing record alone does not mean the event is gone: the controller has to look for a live
// row of the same ID before it emits eventGone.
TEST_F(InspectorLoading, AnEventStoredAgainUnderItsIDKeepsTheInspector) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    QSignalSpy gone(controller.get(), &EventInspectorController::eventGone);
    // Sync replaces the row: the old one goes, a new one of the same id comes.
    {
        auto stored = context().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == event->id());
        // The removal and the insertion go into one save. Saved separately, with a pump between
        // them, the event would really be missing for a moment.
        context().remove(stored);
        auto init = timed("m1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        // The ID is taken from the old event so that the lookup finds the new row.
        init.id = event->id();
        init.calendarID = text("primary");
        init.title = text("Stored again");
        init.eventType = text("default");
        init.lastModified = clock->now().addingSeconds(5);
        context().insert(std::make_shared<Event>(init));
        context().save();
    }
    pump();
    EXPECT_EQ(gone.count(), 0);
    EXPECT_FALSE(controller->isEventGone());
    // Asks the controller for its event instead of using the local variable, which still points to
    // the record of the removed row.
    EXPECT_FALSE(controller->event()->isDeleted()) << "the controller follows the live record";
    EXPECT_EQ(controller->model().title(), text("Stored again"));
}

// A rule that arrives after loading changes the form without the user. It must enter the committed
// snapshot as well, or the next commit would see a changed recurrence and treat it as an edit.
TEST_F(InspectorLoading, AnOccurrencesRuleArrivingLateIsNoEdit) {
    // The series master is only on Google: its rule comes after the form loaded.
    auto occurrence = storeWeeklyOccurrence();
    // With the master gone from the local store, the first load finds no rule and shows "never".
    // The weekly rule can then only come with the later fetch.
    mainContext->remove(mainContext->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) ==
                                                       Event::compoundID(text("primary"), text("s1"))));
    mainContext->save();
    controller = inspect(occurrence);
    ASSERT_EQ(controller->model().recurrenceState().mode(), EventEditorRecurrenceMode::never);
    // Lets the fetch of the master finish, then delivers what it changed to the controller.
    settle();
    pump();
    ASSERT_EQ(controller->model().recurrenceState().mode(), EventEditorRecurrenceMode::weekly);
    EXPECT_EQ(controller->currentFields(), controller->committed());
    // Created after the rule has arrived, so it counts writes from the commit on and not those of
    // the fetch.
    EventWriteCounter writes(storePath());
    controller->commitNow();
    EXPECT_FALSE(controller->question());
    // Gives a series save time to finish, had one been started, so that the zero below is not
    // merely read too early.
    settleSeriesLoad(controller->model());
    EXPECT_EQ(writes.writes(), 0);
}

// The event's own calendar relationship decides first. Without it the calendar ID has to match
// exactly one entry of the list; with two matches the result is null, not the first one found.
TEST_F(InspectorLoading, SelectedCalendarNeedsOneSureMatch) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    EXPECT_EQ(controller->selectedCalendar(), primary);

    // Without the relationship, two calendars of the same id leave it unknown.
    event->setCalendar(nullptr);
    mainContext->save();
    // A calendar of another account with the same ID "primary", which makes the ID alone
    // ambiguous.
    auto twin = insertCalendar("primary", "b@x", "Twin");
    mainContext->save();
    extraCalendars = {twin};
    // A repeated prepare() does not load the form again but does take the new calendar list, so
    // the selection follows the list given last.
    controller->prepare(calendarList());
    EXPECT_EQ(controller->selectedCalendar(), nullptr);
    extraCalendars.clear();
    controller->prepare(calendarList());
    EXPECT_EQ(controller->selectedCalendar(), primary);
}

// The fixture's lookup returns the address itself when no name is set, so the first two checks
// hand the controller the same text, once by fallback and once as a stored name. Neither counts as
// a name, and "You" is used.
TEST_F(InspectorLoading, SelfNameAndEmails) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    EXPECT_EQ(controller->selfName(), text("You")) << "no display name";
    displayNames[text("a@x")] = text("a@x");
    EXPECT_EQ(controller->selfName(), text("You")) << "the name is the address itself";
    // No prepare() follows, yet the new name shows: it is looked up when asked for and not kept
    // from loading.
    displayNames[text("a@x")] = text("Alex");
    EXPECT_EQ(controller->selfName(), text("Alex"));
    EXPECT_TRUE(controller->selfEmails().contains(text("a@x")));
    // The calendar's ID counts as an address of the user, besides that of the account.
    EXPECT_TRUE(controller->selfEmails().contains(text("primary")));
}

// Walks through the states in order: a missing title, a save waiting for confirmation, a confirmed
// one, and a failure reported later by sync.
TEST_F(InspectorLoading, SaveStatusFollowsTheSavesAndTheSyncState) {
    auto event = storeMeeting("m1");
    controller = inspect(event);
    QSignalSpy statuses(controller.get(), &EventInspectorController::saveStatusChanged);
    // Three spaces are not an empty string but still count as no title.
    controller->model().setTitle(text("   "));
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::needsTitle);
    controller->model().setTitle(text("Named"));
    controller->commitNow();
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::saving) << "pending until Google confirms";
    // Settling lets the queued change reach the fake Google; the pump then brings the confirmed
    // state back to the controller.
    settle();
    pump();
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::saved);
    writeBySync(event->id(), [](Event& stored) { stored.setSyncState(SyncState::failed); });
    EXPECT_EQ(controller->saveStatus(), InspectorSaveStatus::failed);
    ASSERT_FALSE(statuses.isEmpty());
    // The signal carries the status itself, so its last value must agree with what saveStatus()
    // returns.
    EXPECT_EQ(statuses.last().at(0).value<InspectorSaveStatus>(), InspectorSaveStatus::failed);
}

}  // namespace
}  // namespace orvu::test
