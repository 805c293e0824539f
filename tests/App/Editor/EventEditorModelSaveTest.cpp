// Saves through the real repository: which write a save becomes, what the
// stored record holds, and what reaches the fake Google.

#include "EditorModelFixture.h"

namespace orvu::test {
namespace {

// Edits a model and saves it, then compares the stored events, the queued create and update rows,
// and the requests the fake Google received. A test stores its events first, opens the model on
// one of them or on a proposal, sets fields, and calls save() or commit(). The helpers here build
// a weekly series: a master with the Google ID "s1" and occurrences that name it in
// recurringEventID. Many series tests open the model on the master and then look at the
// occurrences, which share its main context. Refused saves are checked for what they leave
// untouched as much as for what they report.
class EditorModelSave : public EditorModelTest {
protected:
    std::shared_ptr<Event> storeMaster(const char* googleID = "s1") {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.recurrenceRule = text("RRULE:FREQ=WEEKLY");
        auto master = storeEvent(init);
        // The recurrence lines repeat the rule given at creation. They are set after storeEvent,
        // so they need the save that follows to reach the store.
        master->setRecurrenceLines(QStringList{text("RRULE:FREQ=WEEKLY")});
        mainContext->save();
        return master;
    }

    std::shared_ptr<Event> storeOccurrence(const char* googleID, const char* start, const char* end,
                                           const char* series = "s1", bool onGoogle = false) {
        auto init = timed(googleID, warsaw(start), warsaw(end));
        // The link to the master is its Google ID and not its local id, so this must match the ID
        // given to storeMaster, "s1" by default in both.
        init.recurringEventID = text(series);
        return storeEvent(init, onGoogle);
    }

    // Three stored weekly occurrences of "s1", 10:00-11:00 on kOccurrenceStarts' days.
    static constexpr const char* kOccurrenceStarts[] = {"2026-03-09T10:00:00", "2026-03-16T10:00:00",
                                                        "2026-03-23T10:00:00"};
    // Entry i of the result starts at kOccurrenceStarts[i], and tests rely on that pairing when
    // they compare times after a save. The master is not created here; a test that edits the
    // series calls storeMaster as well.
    std::vector<std::shared_ptr<Event>> storeWeeklyOccurrences() {
        std::vector<std::shared_ptr<Event>> occurrences;
        for (int i = 0; i < 3; ++i) {
            auto init = timed(("s1_" + std::to_string(i)).c_str(), warsaw(kOccurrenceStarts[i]),
                              warsaw(kOccurrenceStarts[i]).addingSeconds(3600));
            init.recurringEventID = text("s1");
            occurrences.push_back(storeEvent(init, false));
        }
        return occurrences;
    }
};

TEST_F(EditorModelSave, ANewEventIsCreatedOnceWithItsTrimmedTitle) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    model->load();
    model->setTitle(text("  Review\t"));
    model->save();
    const auto events = storedEvents();
    ASSERT_EQ(events.size(), 1u);
    // The event has not been to Google yet, so it carries a temporary ID. The title loses its
    // leading spaces and its trailing tab.
    EXPECT_TRUE(events.front()->id().startsWith(text("orvu-temp-")));
    EXPECT_EQ(events.front()->title(), text("Review"));
    EXPECT_EQ(events.front()->timeZone(), text("Europe/Warsaw"));
    EXPECT_EQ(pendingRows("create").size(), 1u);
    EXPECT_TRUE(model->didFinish());
}

TEST_F(EditorModelSave, BlankTitlesAndStatusEventsWithoutStatusCalendarStoreNothing) {
    auto blank = newModel(warsaw("2026-03-02T10:00:00"));
    blank->load();
    // Three spaces are trimmed to nothing, so this counts as no title.
    blank->setTitle(text("   "));
    blank->save();

    // Cleared before the focus-time model is built, which leaves it no status calendar. It has a
    // proper title, so the title cannot be the reason that nothing is stored.
    workspaceDomains.clear();
    auto focus = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::focusTime,
                          text("Deep work"));
    focus->load();
    focus->save();
    EXPECT_TRUE(storedEvents().empty());
    EXPECT_FALSE(blank->didFinish());
    EXPECT_FALSE(focus->didFinish());
}

TEST_F(EditorModelSave, NewItemsOfEachKindAreStoredInTheirShape) {
    using K = EventEditorEventType;
    struct Case {
        K kind;
        bool allDay;
        const char* title;
        const char* storedTitle;
        const char* eventType;
        bool storedAllDay;
        bool hasZone;
    };
    // The proposal is the same hour in each row, and the last four are not proposed as all-day.
    // Working location and birthday are stored as all-day nevertheless, so that shape comes from
    // the kind. A time zone is stored with the timed rows and left out of the all-day ones.
    const Case cases[] = {
        {K::event, true, "Trip", "Trip", "default", true, false},
        {K::focusTime, false, "Deep work", "Deep work", "focusTime", false, true},
        {K::outOfOffice, false, "Away", "Away", "outOfOffice", false, true},
        {K::workingLocation, false, "", "Café", "workingLocation", true, false},
        {K::birthday, false, "Kim", "Kim", "birthday", true, false},
    };
    for (const auto& c : cases) {
        // The rows share one store. Removing the event of the previous row lets the size check
        // below count what this row created and nothing else.
        for (const auto& event : storedEvents()) mainContext->remove(event);
        mainContext->save();
        auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), c.allDay, c.kind);
        model->load();
        if (c.kind != K::event) model->eventTypeDidChange(K::event, c.kind);
        model->setTitle(text(c.title));
        if (c.kind == K::workingLocation) {
            model->setWorkingLocationType(EventEditorWorkingLocationType::customLocation);
            // The title of this row is empty, so the label serves as the stored title. Both are
            // stored without the surrounding spaces.
            model->setWorkingLocationCustomLabel(text("  Café "));
        }
        model->save();
        const auto events = storedEvents();
        ASSERT_EQ(events.size(), 1u) << static_cast<int>(c.kind);
        const auto& stored = *events.front();
        EXPECT_EQ(stored.title(), text(c.storedTitle)) << static_cast<int>(c.kind);
        EXPECT_EQ(stored.eventType(), text(c.eventType)) << static_cast<int>(c.kind);
        EXPECT_EQ(stored.isAllDay(), c.storedAllDay) << static_cast<int>(c.kind);
        EXPECT_EQ(stored.timeZone().has_value(), c.hasZone) << static_cast<int>(c.kind);
        if (c.kind == K::workingLocation) {
            EXPECT_EQ(stored.workingLocationCustomLabel(), text("Café"));
        }
        // Neither value was set by the test: the one-hour proposal becomes a full day of 86400
        // seconds, and the visibility becomes private.
        if (c.kind == K::birthday) {
            EXPECT_EQ(stored.visibility(), text("private"));
            EXPECT_EQ(stored.endDate().secondsSince(stored.startDate()), 86400);
        }
    }
}

TEST_F(EditorModelSave, FocusTimeIsNeverShorterThanFifteenMinutes) {
    auto init = timed("f1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.eventType = text("focusTime");
    init.googleStatusPropertiesHydrated = true;
    auto event = storeEvent(init);
    auto model = modelFor(event);
    // Leaves 300 seconds, under the floor of 900. The save moves the end to 10:15 and keeps the
    // start, so the block grows at its end.
    model->setEndDate(warsaw("2026-03-02T10:05:00"));
    model->save();
    EXPECT_EQ(event->startDate(), warsaw("2026-03-02T10:00:00"));
    EXPECT_EQ(event->endDate(), warsaw("2026-03-02T10:15:00"));
    EXPECT_EQ(pendingRows("update").size(), 1u);
}

TEST_F(EditorModelSave, TheGuestNotificationChoiceReachesGoogle) {
    auto quiet = storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    auto invited = storeEvent(timed("e2", warsaw("2026-03-03T10:00:00"), warsaw("2026-03-03T11:00:00")));
    auto first = modelFor(quiet);
    first->setTitle(text("Renamed"));
    first->save();
    auto second = modelFor(invited);
    // This adds the first guest, so the update goes out with "all". The renamed event has no
    // guests, and its update goes out with "none".
    second->setAttendees({EventAttendee(text("kim@y.example"), {}, {}, {}, {}, {}, {}, {})});
    second->save();
    // The saves have queued their updates, and settling delivers them; the modes are read from
    // what was sent.
    settle();
    EXPECT_EQ(sentModes("e1"), std::vector<std::string>{"none"});
    EXPECT_EQ(sentModes("e2"), std::vector<std::string>{"all"});
}

TEST_F(EditorModelSave, AnOccurrenceAsksForTheScopeAndThisEventNeverWritesTheRule) {
    storeMaster();
    auto occurrence = storeOccurrence("s1_a", "2026-03-09T10:00:00", "2026-03-09T11:00:00");
    auto model = modelFor(occurrence);
    model->setTitle(text("Only this one"));
    // A rule edit is made along with the title so that the "this event" choice has something it
    // must leave out.
    model->recurrenceState().setMode(EventEditorRecurrenceMode::daily);
    model->save();
    // Saving an occurrence stops at the question of scope. Until it is answered, no update is
    // queued, the stored title stays as it was, and a commit without a scope returns false.
    EXPECT_TRUE(model->showConferenceScopeDialog());
    EXPECT_TRUE(pendingRows("update").empty());
    EXPECT_EQ(occurrence->title(), text("Review"));
    EXPECT_FALSE(model->commit(std::nullopt));

    EXPECT_TRUE(model->commit(EventEditorModel::CommitScope::thisEvent));
    EXPECT_EQ(occurrence->title(), text("Only this one"));
    EXPECT_FALSE(occurrence->recurrenceRule()) << "one occurrence never gets a rule";
    EXPECT_EQ(pendingRows("update").size(), 1u);
}

TEST_F(EditorModelSave, AllDayOnAWorkingLocationMasterIsRefused) {
    auto init = timed("w1", warsaw("2026-03-02T09:00:00"), warsaw("2026-03-02T17:00:00"));
    init.eventType = text("workingLocation");
    init.workingLocationType = text("homeOffice");
    init.recurrenceRule = text("RRULE:FREQ=WEEKLY");
    auto master = storeEvent(init, false);
    master->setRecurrenceLines(QStringList{text("RRULE:FREQ=WEEKLY")});
    mainContext->save();
    auto model = modelFor(master);
    // The change of All Day is the one edit made, so it alone leads to the refusal. The master
    // keeps its times, no update is queued and the editor stays open.
    model->setIsAllDay(true);
    model->save();
    EXPECT_TRUE(model->showRecurringMasterError());
    // The message is compared in full, down to the curly apostrophe, so a change of wording has to
    // be made here as well.
    EXPECT_EQ(
        model->recurringMasterErrorMessage(),
        QString::fromUtf8("Changing All Day for an entire Working Location series isn’t supported yet. No "
                          "changes were saved."));
    EXPECT_FALSE(master->isAllDay());
    EXPECT_TRUE(pendingRows("update").empty());
    EXPECT_FALSE(model->didFinish());
}

TEST_F(EditorModelSave, AMasterShiftsItsStoredOccurrences) {
    auto master = storeMaster();
    const auto occurrences = storeWeeklyOccurrences();
    auto model = modelFor(master);
    model->setTitle(text("Weekly sync"));
    // The start moves by two hours and the length drops from 60 to 30 minutes. Each occurrence
    // keeps its own day and takes both changes: 9 March 10:00-11:00 becomes 12:00-12:30.
    model->setStartDate(warsaw("2026-03-02T12:00:00"));
    model->setEndDate(warsaw("2026-03-02T12:30:00"));
    model->save();
    EXPECT_EQ(master->startDate(), warsaw("2026-03-02T12:00:00"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(occurrences[i]->title(), text("Weekly sync")) << i;
        // Adding seconds matches the clock because the three starts come before Warsaw's spring
        // clock change. A later occurrence would need a calendar-aware shift in this check.
        EXPECT_EQ(occurrences[i]->startDate(), warsaw(kOccurrenceStarts[i]).addingSeconds(2 * 3600)) << i;
        EXPECT_EQ(occurrences[i]->endDate().secondsSince(occurrences[i]->startDate()), 1800) << i;
    }
    // The occurrences must be written by the same save as the master, leaving nothing unsaved in
    // the context.
    EXPECT_FALSE(mainContext->hasChanges());
}

TEST_F(EditorModelSave, EveryStoredOccurrenceTakesTheSeriesGuests) {
    const QList<EventAttendee> series{
        EventAttendee(text("a@x"), {}, text("Me"), text("accepted"), true, {}, {}, true),
        EventAttendee(text("kim@y.example"), {}, text("Kim"), text("needsAction"), {}, {}, {}, {})};
    auto master = storeMaster();
    // The master starts with its own account's guest alone, so the list set on the model below is
    // a real change to the series.
    master->setAttendees({series.first()});
    const auto occurrences = storeWeeklyOccurrences();
    // One holds the series' new list already, one another list, one none.
    occurrences[0]->setAttendees(series);
    occurrences[1]->setAttendees(
        {EventAttendee(text("lee@y.example"), {}, {}, text("declined"), {}, {}, {}, {})});
    mainContext->save();
    auto model = modelFor(master);
    model->setAttendees(series);  // Kim is invited to the series
    model->save();
    for (int i = 0; i < 3; ++i) {
        QStringList emails;
        for (const auto& guest : occurrences[i]->attendees()) emails << guest.email();
        // The three starting points end in the same list. Lee, who was on one occurrence only, is
        // gone, and the occurrence without guests gains both.
        EXPECT_EQ(emails, QStringList({text("a@x"), text("kim@y.example")})) << i;
        // Kim has not answered and a@x has accepted, so this set has to be brought into line with
        // the new list as well as the list itself.
        EXPECT_EQ(occurrences[i]->needsActionAttendeeEmails(), QSet<QString>{text("kim@y.example")}) << i;
        EXPECT_EQ(occurrences[i]->attendeesJSON(), master->attendeesJSON()) << i;
    }
    EXPECT_FALSE(mainContext->hasChanges());
}

TEST_F(EditorModelSave, ARefusedSeriesSavePutsEveryOccurrenceBack) {
    auto other = insertCalendar("b-primary", "b@x", "Other account");
    mainContext->save();
    extraCalendars = {other};
    auto master = storeMaster();
    const auto occurrences = storeWeeklyOccurrences();
    auto model = modelFor(master);
    model->setTitle(text("Moved away"));
    model->setStartDate(warsaw("2026-03-02T12:00:00"));
    model->setEndDate(warsaw("2026-03-02T13:00:00"));
    // The target calendar belongs to another account, and this is what gets the save refused.
    // Title and time edits of the same sort go through in the test that shifts a series.
    model->setSelectedCalendarID(text("b-primary"));
    model->save();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(master->title(), text("Review"));
    EXPECT_EQ(master->startDate(), warsaw("2026-03-02T10:00:00"));
    // One failure is reported for the whole save, and the occurrences must show neither the new
    // title nor the two-hour shift.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(occurrences[i]->title(), text("Review")) << i;
        EXPECT_EQ(occurrences[i]->startDate(), warsaw(kOccurrenceStarts[i])) << i;
    }
    EXPECT_TRUE(pendingRows("update").empty());
}

// Every stored field of each occurrence, to compare before and after a save.
std::vector<Value> storedFields(const Event& event) {
    std::vector<Value> values;
    const auto& fields = Event::entitySchema().fields;
    // Relationships are skipped, so a position in the result is not always the field's position in
    // the schema. Keep that in mind when a failure below names a field by number.
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].isRelationship()) values.push_back(event.value(static_cast<int>(i)));
    return values;
}

TEST_F(EditorModelSave, ARefusedSeriesSaveOfEveryDetailLeavesEachOccurrenceAsStored) {
    auto other = insertCalendar("b-primary", "b@x", "Other account");
    mainContext->save();
    extraCalendars = {other};
    auto master = storeMaster();
    const auto occurrences = storeWeeklyOccurrences();
    // An occurrence with notes of its own and a summary of them kept.
    occurrences[1]->setEventDescription(text("Bring slides"));
    occurrences[1]->cacheEventDescriptionSummary(text("Slides"));
    mainContext->save();
    // The snapshot is taken after the occurrence's own notes and summary are saved, so these count
    // as part of the state to be restored.
    std::vector<std::vector<Value>> before;
    for (const auto& occurrence : occurrences) before.push_back(storedFields(*occurrence));

    auto model = modelFor(master);
    // One save changes title, place, notes, guests, reminders, busy state, visibility, guest
    // rights, zone and times together. A field that was written into the occurrences and then not
    // put back would show in the comparison below.
    model->setTitle(text("Moved away"));
    model->setLocation(text("Annex"));
    model->setNotes(text("New agenda"));
    model->setAttendees(
        {EventAttendee(text("kim@y.example"), {}, text("Kim"), text("needsAction"), {}, {}, {}, {})});
    model->setUseDefaultReminder(false);
    model->setReminderMinutes({5});
    model->setTransparency(text("transparent"));
    model->setVisibility(text("private"));
    model->setGuestsCanModify(true);
    model->setGuestsCanInviteOthers(false);
    model->setGuestsCanSeeOtherGuests(false);
    model->setSelectedTimeZoneID(text("America/New_York"));
    model->setStartDate(warsaw("2026-03-02T12:00:00"));
    model->setEndDate(warsaw("2026-03-02T13:00:00"));
    model->setSelectedCalendarID(text("b-primary"));
    EXPECT_FALSE(model->save());
    ASSERT_EQ(failures.size(), 1u);
    for (size_t i = 0; i < occurrences.size(); ++i) {
        const std::vector<Value> after = storedFields(*occurrences[i]);
        // Stops the test if the sizes differ, because the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(after.size(), before[i].size());
        for (size_t f = 0; f < after.size(); ++f)
            EXPECT_TRUE(after[f] == before[i][f]) << "occurrence " << i << " field " << f;
    }
    // Saves the context once more after the refusal. A change left behind in it would be written
    // now, and still no update may be queued.
    mainContext->save();
    EXPECT_TRUE(pendingRows("update").empty());
}

TEST_F(EditorModelSave, ASeriesRuleEditLeavesTheOccurrencesUntouched) {
    auto master = storeMaster();
    const auto occurrences = storeWeeklyOccurrences();
    std::vector<std::vector<Value>> before;
    for (const auto& occurrence : occurrences) before.push_back(storedFields(*occurrence));
    auto model = modelFor(master);
    // The rule is the only thing edited: the series now ends after ten occurrences.
    model->recurrenceState().setEndType(EventEditorRecurrenceEndType::afterCount);
    model->recurrenceState().setEndCount(10);
    EXPECT_TRUE(model->save());
    EXPECT_TRUE(master->recurrenceRule().value_or(QString()).contains(text("COUNT=10")));
    for (size_t i = 0; i < occurrences.size(); ++i) {
        // Two different checks: no unsaved change is waiting on the occurrence, and its values
        // equal those from before the save, so a write that was already saved would be noticed
        // too.
        EXPECT_FALSE(occurrences[i]->hasChanges()) << i;
        EXPECT_TRUE(storedFields(*occurrences[i]) == before[i]) << i;
    }
    ASSERT_EQ(pendingRows("update").size(), 1u);
    // The single queued row belongs to the master. It is matched by local id, not by the Google ID
    // "s1".
    EXPECT_EQ(pendingRows("update").front()->eventID(), master->id());
}

TEST_F(EditorModelSave, ASeriesSaveWritesOnlyTheChangedFieldsIntoItsOccurrences) {
    auto master = storeMaster();
    const auto occurrences = storeWeeklyOccurrences();
    // One occurrence has a place, notes and a time of its own.
    occurrences[1]->setLocation(text("Annex"));
    occurrences[1]->setEventDescription(text("Bring slides"));
    occurrences[1]->setStartDate(warsaw("2026-03-16T14:00:00"));
    occurrences[1]->setEndDate(warsaw("2026-03-16T15:00:00"));
    mainContext->save();
    auto model = modelFor(master);
    // The title is the only edit. It reaches the three occurrences, while the place, the notes and
    // the 14:00 start of the second one survive, because the master's own values for these did not
    // change.
    model->setTitle(text("Weekly sync"));
    EXPECT_TRUE(model->save());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(occurrences[i]->title(), text("Weekly sync")) << i;
    EXPECT_EQ(occurrences[1]->location(), text("Annex"));
    EXPECT_EQ(occurrences[1]->eventDescription(), text("Bring slides"));
    EXPECT_EQ(occurrences[1]->startDate(), warsaw("2026-03-16T14:00:00"));
    EXPECT_EQ(occurrences[0]->startDate(), warsaw(kOccurrenceStarts[0]));
    const auto bodies = patchBodies("s1");
    ASSERT_FALSE(bodies.empty());
    // The whole body is compared, so an unchanged field sent along with the title would fail here.
    EXPECT_EQ(bodies[0], (nlohmann::ordered_json{{"summary", "Weekly sync"}})) << bodies[0].dump();
}

TEST_F(EditorModelSave, ATitleEditPatchesOnlyTheSummary) {
    // No guests, busy state or visibility stored: the form's defaults for
    // them are no edit.
    auto event = storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    auto model = modelFor(event);
    model->setTitle(text("Planning"));
    EXPECT_TRUE(model->save());
    const auto bodies = patchBodies("e1");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (nlohmann::ordered_json{{"summary", "Planning"}})) << bodies[0].dump();
    EXPECT_FALSE(onDisk(event->id())->attendeesJSON()) << "no empty guest list is stored";
}

TEST_F(EditorModelSave, ASaveTheStoreRefusesReportsItAndKeepsTheEditorOpen) {
    auto event = storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    auto model = modelFor(event);
    // The trigger makes SQLite abort each UPDATE on the Event table. It is created after the event
    // is stored and the model opened, so the save below is what runs into it.
    executeOutside(
        text("CREATE TRIGGER refuse_update BEFORE UPDATE ON Event BEGIN "
             "SELECT RAISE(ABORT, 'disk full'); END;"));
    model->setTitle(text("Planning"));
    EXPECT_FALSE(model->save());
    EXPECT_FALSE(model->didFinish()) << "the sheet stays open with the typed title";
    EXPECT_EQ(model->title(), text("Planning"));
    // A direct commit fails in the same way while the trigger is in place, and the record on disk
    // keeps its old title.
    EXPECT_FALSE(model->commit(std::nullopt));
    EXPECT_EQ(onDisk(event->id())->title(), text("Review"));

    executeOutside(text("DROP TRIGGER refuse_update;"));
    // The same model saves again without the title being typed anew. The failed attempt must
    // therefore not have marked the edit as done.
    EXPECT_TRUE(model->save());
    EXPECT_TRUE(model->didFinish());
    EXPECT_EQ(onDisk(event->id())->title(), text("Planning"));
}

TEST_F(EditorModelSave, AnAdoptedDraftIsUpdatedByTheNextCommit) {
    auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    // Keeps the editor open across saves, which is why didFinish() is still false after the commit
    // succeeds.
    model->setFinishesOnSave(false);
    model->load();
    model->setTitle(text("Draft"));
    auto created = model->createNewEvent(text("Draft"));
    ASSERT_TRUE(created);
    // Creating the event does not by itself bind the model to it in this flow; adopting it does.
    // The next commit then changes that event, and the store still holds one event, not two.
    model->adoptCreatedEvent(created);
    model->setTitle(text("Draft, renamed"));
    // An event outside a series needs no scope, so a commit without one goes through, unlike for
    // an occurrence.
    EXPECT_TRUE(model->commit(std::nullopt));
    EXPECT_EQ(storedEvents().size(), 1u);
    EXPECT_EQ(created->title(), text("Draft, renamed"));
    EXPECT_FALSE(model->didFinish());
}

TEST_F(EditorModelSave, AGmailEventKeepsItsTitleAndTimes) {
    auto init = timed("g1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.eventType = text("fromGmail");
    auto event = storeEvent(init, false);
    auto model = modelFor(event);
    // Title and start are edited together with the busy state. The save is not refused as a whole:
    // the first two edits are left out, and the transparency is still written.
    model->setTitle(text("Changed"));
    model->setStartDate(warsaw("2026-03-05T10:00:00"));
    model->setTransparency(text("transparent"));
    model->save();
    EXPECT_EQ(event->title(), text("Review"));
    EXPECT_EQ(event->startDate(), warsaw("2026-03-02T10:00:00"));
    EXPECT_EQ(event->transparency(), text("transparent"));
}

}  // namespace
}  // namespace orvu::test
