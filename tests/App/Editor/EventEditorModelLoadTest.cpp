// Loading a stored event or a new item's proposal into the editor.

#include "EditorModelFixture.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"

namespace orvu::test {
namespace {

// Opens events and proposals in an EventEditorModel and compares the form's first state with what
// was stored, proposed or set as a preference. A stored event goes through storeEvent and
// modelFor, whose result is read without a further load(). A new item comes from newModel, and the
// test calls load() on it before reading. Calendars, preferences and workspace domains are state
// shared through the fixture, so a test sets them before it builds the model that should see them.
// A few tests then load again, reapply a schedule or let a sync run, to see what changes and what
// stays.
class EditorModelLoad : public EditorModelTest {};

// Needs no model, since the check is called on the class. An absent value, a null string and a
// well-formed name that is no known zone all end at Europe/Warsaw, while a known zone comes back
// unchanged even though it differs from that fallback.
TEST_F(EditorModelLoad, ValidTimeZoneIDKeepsOnlyKnownZones) {
    struct Case {
        std::optional<QString> given;
        QString expected;
    };
    const Case cases[] = {
        {std::nullopt, text("Europe/Warsaw")},
        {QString(), text("Europe/Warsaw")},
        {text("Mars/Base"), text("Europe/Warsaw")},
        {text("America/New_York"), text("America/New_York")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventEditorModel::validTimeZoneID(c.given), c.expected)
            << c.given.value_or("(none)").toStdString();
}

TEST_F(EditorModelLoad, StoredEventFieldsBecomeTheWorkingCopy) {
    auto init = timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:20:00"));
    init.timeZone = text("Mars/Base");
    init.eventDescription = text("Join https://meet.google.com/abc-defg-hij today");
    auto event = storeEvent(init);
    // Set after storeEvent but before modelFor, so the model finds the event with reminders of its
    // own and is expected to switch the default reminder off. The list goes in as 5, 30 and is
    // read from the model as 30, 5, longest lead first.
    event->setReminderMinutes(QList<int>{5, 30});
    auto model = modelFor(event);
    EXPECT_EQ(model->selectedTimeZoneID(), text("Europe/Warsaw"));
    // The link is picked out of the middle of the notes, without the words on either side of it.
    EXPECT_EQ(model->manualConferenceLink(), text("https://meet.google.com/abc-defg-hij"));
    // The event lasts 20 minutes, which is 1200 seconds, but the remembered length has a floor of
    // one hour, hence 3600.
    EXPECT_EQ(model->previousTimedDuration(), 3600.0);
    EXPECT_FALSE(model->useDefaultReminder());
    EXPECT_EQ(model->reminderMinutes(), (QList<int>{30, 5}));
    EXPECT_EQ(model->selectedStatusCalendarID(), primary->id());
    EXPECT_EQ(model->visibility(), text("default"));
}

TEST_F(EditorModelLoad, EachZoneOfTheEventIsCheckedOnItsOwn) {
    struct Case {
        const char* zone;
        const char* start;
        const char* end;
        const char* shared;
        const char* expectedStart;
        const char* expectedEnd;
    };
    // A bad zone falls back to Europe/Warsaw and does not borrow from its neighbours. In the
    // second row the end zone is unknown while the shared zone is New York, and the end still
    // becomes Warsaw. In the third row the shared and start zones fall back while the valid Tokyo
    // end stays.
    const Case cases[] = {
        {"America/New_York", "America/New_York", "America/New_York", "America/New_York", "America/New_York",
         "America/New_York"},
        {"America/New_York", "Asia/Tokyo", "Mars/Base", "America/New_York", "Asia/Tokyo", "Europe/Warsaw"},
        {"Mars/Base", "Mars/Base", "Asia/Tokyo", "Europe/Warsaw", "Europe/Warsaw", "Asia/Tokyo"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The rows share one store, so each event gets an ID of its own: z0, z1, z2.
        auto init = timed(("z" + std::to_string(n++)).c_str(), warsaw("2026-03-02T10:00:00"),
                          warsaw("2026-03-02T11:00:00"));
        init.timeZone = text(c.zone);
        init.startTimeZone = text(c.start);
        init.endTimeZone = text(c.end);
        auto model = modelFor(storeEvent(init));
        EXPECT_EQ(model->selectedTimeZoneID(), text(c.shared)) << c.zone;
        EXPECT_EQ(model->selectedStartTimeZoneID(), text(c.expectedStart)) << c.start;
        EXPECT_EQ(model->selectedEndTimeZoneID(), text(c.expectedEnd)) << c.end;
    }
}

TEST_F(EditorModelLoad, TheGuestsAreThoseStoredWhenTheModelLoads) {
    auto event = storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")));
    event->setAttendeesJSON(text(R"([{"email":"kim@y.example"}])"));
    // Built by hand instead of through modelFor, so that the test can change the guests after
    // construction and decide itself when load() runs.
    EventEditorModel model(event, event->startDate(), std::nullopt, false, EventEditorEventType::event,
                           QString(), calendarList(), shared, environment());
    // Already true before load(), with kim as the one stored guest.
    EXPECT_TRUE(model.showPermissions());
    // The guests change between construction and load.
    event->setAttendeesJSON(text(R"([{"email":"lee@y.example"},{"email":"ann@y.example"}])"));
    // Loading replaces the guest list. If it added to what the model held, kim would show up
    // beside lee and ann. The comparison also fixes the order, which is that of the stored JSON.
    model.load();
    QStringList emails;
    for (const auto& guest : model.attendees()) emails << guest.email();
    EXPECT_EQ(emails, QStringList({text("lee@y.example"), text("ann@y.example")}));
    // The same model loads a second time, now with no stored list at all. Both the guests and the
    // permissions flag have to be reset, because what the previous load left would otherwise stay
    // visible.
    event->setAttendeesJSON(std::nullopt);
    model.load();
    EXPECT_TRUE(model.attendees().isEmpty());
    EXPECT_FALSE(model.showPermissions());
}

TEST_F(EditorModelLoad, KindsAndTheirStoredDefaults) {
    struct Case {
        const char* type;
        const char* start;
        const char* end;
        EventEditorEventType kind;
        bool usesTime;
        const char* visibility;
    };
    // Out of office counts as whole days when it runs from midnight to midnight, as in the first
    // row (2 March to 4 March). From 09:00 to 17:00 it uses times, and so does the block of zero
    // length at 09:00, although zero is a multiple of a day. No row stores a visibility, so the
    // last column is the default of the kind. A fromGmail event is edited as a plain event.
    const Case cases[] = {
        {"outOfOffice", "2026-03-02T00:00:00", "2026-03-04T00:00:00", EventEditorEventType::outOfOffice,
         false, "public"},
        {"outOfOffice", "2026-03-02T09:00:00", "2026-03-02T17:00:00", EventEditorEventType::outOfOffice, true,
         "public"},
        {"outOfOffice", "2026-03-02T09:00:00", "2026-03-02T09:00:00", EventEditorEventType::outOfOffice, true,
         "public"},
        {"fromGmail", "2026-03-02T09:00:00", "2026-03-02T10:00:00", EventEditorEventType::event, false,
         "default"},
        {"focusTime", "2026-03-02T09:00:00", "2026-03-02T10:00:00", EventEditorEventType::focusTime, false,
         "default"},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto init = timed(("k" + std::to_string(n++)).c_str(), warsaw(c.start), warsaw(c.end));
        init.eventType = text(c.type);
        auto model = modelFor(storeEvent(init, false));
        EXPECT_EQ(model->selectedEventType(), c.kind) << c.type << " " << c.start;
        EXPECT_EQ(model->outOfOfficeUsesTime(), c.usesTime) << c.type << " " << c.start << " " << c.end;
        EXPECT_EQ(model->visibility(), text(c.visibility)) << c.type;
        if (c.kind == EventEditorEventType::focusTime) {
            EXPECT_FALSE(model->focusTimeDoNotDisturb()) << "absent chat status is not do-not-disturb";
        }
    }
}

TEST_F(EditorModelLoad, NewTimedProposalSeedsTheTaskFields) {
    struct Case {
        const char* end;
        qint64 taskMinutes;
    };
    // The task length is a step, not the exact length of the proposal: 20 minutes give 15, 37 give
    // 30, 90 give 60, and 120 stay 120. No row is rounded up.
    const Case cases[] = {
        {"2026-03-02T10:20:00", 15},
        {"2026-03-02T10:37:00", 30},
        {"2026-03-02T11:30:00", 60},
        {"2026-03-02T12:00:00", 120},
    };
    for (const auto& c : cases) {
        auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw(c.end));
        model->load();
        EXPECT_EQ(model->taskMinutes(), c.taskMinutes) << c.end;
        // The event keeps its exact proposed end, whatever step the task took. The task time is
        // the proposed start, and the due date is the midnight that begins the same day.
        EXPECT_EQ(model->endDate(), warsaw(c.end));
        EXPECT_EQ(model->taskTime(), warsaw("2026-03-02T10:00:00"));
        EXPECT_EQ(model->taskDue(), warsaw("2026-03-02T00:00:00"));
    }
    // New items have the same one-hour floor as stored ones: 1200 seconds are remembered as 3600.
    auto short20 = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:20:00"));
    short20->load();
    EXPECT_EQ(short20->previousTimedDuration(), 3600.0);

    // Taking the larger of the length and 3600 would not be enough here, because an infinite
    // length would win. The length has to be tested for being finite as well.
    auto endless = newModel(warsaw("2026-03-02T10:00:00"), Date(std::numeric_limits<double>::infinity()));
    endless->load();
    EXPECT_EQ(endless->previousTimedDuration(), 3600.0)
        << "a length that is no finite number takes the floor";
    EXPECT_EQ(endless->taskMinutes(), 30) << "and seeds no task length";

    // The preference has to be in place before the model is built. Without a proposed end it
    // supplies the task length of 45 minutes, the event still gets an end one hour after its
    // start, and the task time stays empty.
    m_defaults->set(text("tasksDefaultBlockMinutes"), 45);
    auto open = newModel(warsaw("2026-03-02T10:00:00"));
    open->load();
    EXPECT_EQ(open->taskMinutes(), 45) << "no proposed end, no seeds";
    EXPECT_EQ(open->endDate(), warsaw("2026-03-02T11:00:00")) << "the default event length";
    EXPECT_FALSE(open->taskTime());
}

TEST_F(EditorModelLoad, NewAllDayProposalCoversItsDay) {
    // The proposal starts at 15:00 and has no end. The start moves back to midnight, and the end
    // is the next midnight, so the end day is exclusive.
    auto model = newModel(warsaw("2026-03-02T15:00:00"), std::nullopt, true);
    model->load();
    EXPECT_EQ(model->startDate(), warsaw("2026-03-02T00:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-03T00:00:00"));
}

TEST_F(EditorModelLoad, MeetIsAddedOnlyToANewRegularEvent) {
    // The preference is on for the three models below, so what sets them apart is their kind and
    // whether they are new. The stored event must not gain a Meet link just by being opened.
    m_defaults->set(text(GoogleAlignedPreference::addMeetToNewEvents), true);
    auto regular = newModel(warsaw("2026-03-02T10:00:00"));
    regular->load();
    EXPECT_EQ(regular->conferenceOption(), EventEditorConferenceOption::googleMeet);
    // The original option stays none, so the added Meet differs from it right after load().
    EXPECT_EQ(regular->originalConferenceOption(), EventEditorConferenceOption::none);
    auto focus =
        newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::focusTime);
    focus->load();
    EXPECT_EQ(focus->conferenceOption(), EventEditorConferenceOption::none);
    auto stored =
        modelFor(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    EXPECT_EQ(stored->conferenceOption(), EventEditorConferenceOption::none);
}

TEST_F(EditorModelLoad, AHiddenDefaultCalendarGivesTheFirstVisibleEditableOne) {
    auto hidden = insertCalendar("hidden", "a@x", "Hidden");
    hidden->setShowEvents(false);
    auto reader = insertCalendar("reader", "a@x", "Reader");
    reader->setAccessRole(text("reader"));
    auto team = insertCalendar("team", "a@x", "Team");
    mainContext->save();
    // Each calendar but one fails a different condition: "hidden" is the preferred one but is not
    // shown, and "reader" is shown but its role does not allow edits.
    extraCalendars = {hidden, reader, team};
    m_defaults->set(text("defaultCalendarID"), text("hidden"));
    // The primary calendar is hidden too, which leaves "team" as the choice. While shown, it would
    // be a visible candidate itself.
    primary->setShowEvents(false);

    auto model = newModel(warsaw("2026-03-02T10:00:00"));
    model->load();
    EXPECT_EQ(model->selectedCalendarID(), text("team"));
    // With a preferred calendar that is visible, the preference decides, although "team" is still
    // there to be picked.
    m_defaults->set(text("defaultCalendarID"), text("primary"));
    primary->setShowEvents(true);
    auto chosen = newModel(warsaw("2026-03-02T10:00:00"));
    chosen->load();
    EXPECT_EQ(chosen->selectedCalendarID(), text("primary"));
}

// Focus time keeps its set times through load: a stored ten-minute block and
// a new item from a timed proposal alike. A stored one remembers at least an
// hour; a new one takes the focus schedule, which remembers the fifteen-
// minute floor, as the save's schedule then does for the stored one too.
TEST_F(EditorModelLoad, FocusTimeKeepsItsTimes) {
    auto init = timed("f1", warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T14:10:00"));
    init.eventType = text("focusTime");
    auto stored = modelFor(storeEvent(init, false));
    auto fresh = newModel(warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T14:10:00"), false,
                          EventEditorEventType::focusTime);
    fresh->load();
    for (EventEditorModel* model : {stored.get(), fresh.get()}) {
        const bool isStored = model == stored.get();
        const char* which = isStored ? "stored" : "new";
        EXPECT_FALSE(model->isAllDay()) << which;
        EXPECT_EQ(model->startDate(), warsaw("2026-03-02T14:00:00")) << which;
        EXPECT_EQ(model->endDate(), warsaw("2026-03-02T14:10:00")) << which;
        // The block lasts 600 seconds, below both floors, so each model shows its own floor: 3600
        // for the stored one, 900 for the new one.
        EXPECT_EQ(model->previousTimedDuration(), isStored ? 3600.0 : 900.0) << which;
        // Runs the focus schedule by hand on both. The stored model drops from 3600 to 900, the
        // new one stays at 900, and the ten-minute block itself is not stretched in either.
        model->applyFocusTimeSchedule(false);
        EXPECT_EQ(model->startDate(), warsaw("2026-03-02T14:00:00")) << which;
        EXPECT_EQ(model->endDate(), warsaw("2026-03-02T14:10:00")) << which;
        EXPECT_EQ(model->previousTimedDuration(), 900.0) << which;
    }
}

// A new focus-time or out-of-office item takes its kind's shape on load, as
// the kind switch would give it, with the status calendar of the form's
// calendar, so it shows its calendar and can be saved at once.
TEST_F(EditorModelLoad, NewStatusItemsTakeTheirShapeAndStatusCalendar) {
    auto other = insertCalendar("other", "b@x", "Other");
    // The second account's calendar is given the primary flag here and a workspace domain below,
    // and the model is then expected to offer two status calendars.
    other->setIsPrimary(true);
    mainContext->save();
    extraCalendars = {other};
    workspaceDomains.insert(text("b@x"), text("y.example"));
    // Points the form at the calendar of b@x. Without this, a model that took the first account's
    // status calendar could not be told from one that follows the form's calendar.
    m_defaults->set(text("defaultCalendarID"), text("other"));
    struct Case {
        EventEditorEventType kind;
        const char* start;
        const char* end;
        const char* visibility;
    };
    // Both rows start from the same proposal, 10:00 to 11:00. Focus time keeps it, while out of
    // office widens to the whole day, midnight to midnight, and is still not flagged as all-day.
    const Case cases[] = {
        {EventEditorEventType::focusTime, "2026-03-02T10:00:00", "2026-03-02T11:00:00", "default"},
        {EventEditorEventType::outOfOffice, "2026-03-02T00:00:00", "2026-03-03T00:00:00", "public"},
    };
    for (const auto& c : cases) {
        // A title is passed in so that a blank one cannot be what blocks saving.
        auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false, c.kind,
                              text("Away"));
        model->load();
        const std::string which = c.visibility;
        ASSERT_EQ(model->statusCalendars().size(), 2);
        EXPECT_EQ(model->selectedStatusCalendarID(), other->id()) << which;
        EXPECT_FALSE(model->isSaveDisabled()) << which;
        EXPECT_EQ(model->startDate(), warsaw(c.start)) << which;
        EXPECT_EQ(model->endDate(), warsaw(c.end)) << which;
        EXPECT_FALSE(model->isAllDay()) << which;
        EXPECT_FALSE(model->outOfOfficeUsesTime()) << which;
        EXPECT_EQ(model->visibility(), text(c.visibility)) << which;
    }
}

TEST_F(EditorModelLoad, AnOccurrenceWithoutStoredMasterTakesTheFetchedRule) {
    for (bool editedMeanwhile : {false, true}) {
        // Each round uses a series of its own. With one shared ID, the second round would find the
        // master that the first round had stored, and nothing would be left to fetch.
        const std::string series = editedMeanwhile ? "s2" : "s1";
        calendars.putEvent("primary",
                           {{"id", series},
                            {"summary", "Standup"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T09:00:00"))}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T09:15:00"))}}},
                            {"recurrence", {"RRULE:FREQ=WEEKLY;BYDAY=MO"}}});
        auto init = timed((series + "_20260309").c_str(), warsaw("2026-03-09T09:00:00"),
                          warsaw("2026-03-09T09:15:00"));
        init.recurringEventID = QString::fromStdString(series);
        auto occurrence = storeEvent(init, false);
        auto model = modelFor(occurrence);
        // The model is usable before the master arrives, with an empty rule until then.
        EXPECT_EQ(model->recurrenceState().rule(), QString()) << "at once";
        // The edit has to fall between opening the model and the fetch below. In that case the
        // fetched weekly rule must not overwrite the daily mode chosen in the form.
        if (editedMeanwhile) model->recurrenceState().setMode(EventEditorRecurrenceMode::daily);
        // Runs the sync until the master is in the store. The model stays alive meanwhile, which
        // is how the late rule can still reach it.
        SyncDriver(clock, transport, shared->syncActor()).settle([&] {
            return shared->storedSeriesMaster(*occurrence) != nullptr;
        });
        if (editedMeanwhile) {
            EXPECT_EQ(model->recurrenceState().mode(), EventEditorRecurrenceMode::daily);
        } else {
            EXPECT_EQ(model->recurrenceState().rule(), text("RRULE:FREQ=WEEKLY;BYDAY=MO"));
        }
    }
}

}  // namespace
}  // namespace orvu::test
