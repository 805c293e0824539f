// The edits of the form that move several fields together, check before
// they are allowed, or normalise.

#include <limits>

#include "InspectorControllerFixture.h"

namespace orvu::test {
namespace {

// Adds nothing to the fixture. Many of the controller's calls used here commit by themselves,
// among them those for zones, reminders, guests and meeting links, so the tests read `committed()`
// or `hasCommitted()` right after the call, without commitNow.
class InspectorFields : public InspectorControllerTest {};

TEST_F(InspectorFields, MovingTheStartKeepsTheLengthByKind) {
    struct Case {
        const char* what;
        const char* eventType;
        int minutes;
        // The length the event must have after the move, next to the length the form remembers as
        // its previous timed duration; the two can differ.
        double keptSeconds;
        double rememberedSeconds;
    };
    // A focus block is raised to at least 15 minutes, so 10 minutes become 900 s in both columns.
    // A meeting keeps its real 600 s, but the remembered length is at least an hour, 3600 s. Two
    // hours are above both limits and stay 7200 s.
    const Case cases[] = {
        {"a 10-minute focus block", "focusTime", 10, 900, 900},
        {"a 10-minute meeting", "default", 10, 600, 3600},
        {"a 2-hour meeting", "default", 120, 7200, 7200},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto init = timed(("f" + std::to_string(n++)).c_str(), warsaw("2026-03-02T10:00:00"),
                          warsaw("2026-03-02T10:00:00").addingSeconds(c.minutes * 60));
        init.eventType = text(c.eventType);
        controller = inspect(storeEvent(init));
        controller->setStartDate(warsaw("2026-03-02T13:00:00"));
        const auto& m = controller->model();
        EXPECT_EQ(m.startDate(), warsaw("2026-03-02T13:00:00")) << c.what;
        EXPECT_EQ(m.endDate().secondsSince(m.startDate()), c.keptSeconds) << c.what;
        EXPECT_EQ(m.previousTimedDuration(), c.rememberedSeconds) << c.what;
    }
}

// Whole days are counted by the calendar and not in seconds, because a day at a clock change has
// 23 or 25 hours. Only the meeting of one hour keeps its length in seconds.
TEST_F(InspectorFields, MovingTheStartKeepsTheCountOfDaysAcrossClockChanges) {
    // Each row: the zone of the desktop and the event, the stored range, the
    // new start the date picker gives, and the end it must take.
    struct Case {
        const char* what;
        const char* zone;
        const char* eventType;
        bool allDay;
        const char* start;
        const char* end;
        const char* newStart;
        const char* newEnd;
    };
    // In the first row, 28 to 30 March lasts 47 hours, as the clock goes forward in between.
    // Adding 47 hours to 6 April would end at 23:00 on the 7th; two days end at midnight on the
    // 8th. The second row goes the other way: 48 hours become 49.
    const Case cases[] = {
        {"two days over Warsaw's spring change, to April", "Europe/Warsaw", "default", true,
         "2026-03-28T00:00:00+01:00", "2026-03-30T00:00:00+02:00", "2026-04-06T00:00:00+02:00",
         "2026-04-08T00:00:00+02:00"},
        {"two days onto Warsaw's long autumn Sunday", "Europe/Warsaw", "default", true,
         "2026-10-17T00:00:00+02:00", "2026-10-19T00:00:00+02:00", "2026-10-24T00:00:00+02:00",
         "2026-10-26T00:00:00+01:00"},
        {"two days over Santiago's Sunday without a midnight", "America/Santiago", "default", true,
         "2026-09-05T00:00:00-04:00", "2026-09-07T00:00:00-03:00", "2026-09-12T00:00:00-03:00",
         "2026-09-14T00:00:00-03:00"},
        {"whole days out of office from the Sunday that starts at one", "America/Santiago", "outOfOffice",
         false, "2026-09-06T01:00:00-03:00", "2026-09-08T00:00:00-03:00", "2026-09-12T00:00:00-03:00",
         "2026-09-14T00:00:00-03:00"},
        {"whole days out of office onto that Sunday", "America/Santiago", "outOfOffice", false,
         "2026-08-29T00:00:00-04:00", "2026-08-31T00:00:00-04:00", "2026-09-06T01:00:00-03:00",
         "2026-09-08T00:00:00-03:00"},
        {"an hour's meeting onto Warsaw's spring Sunday keeps its hour", "Europe/Warsaw", "default", false,
         "2026-03-28T10:00:00+01:00", "2026-03-28T11:00:00+01:00", "2026-03-29T10:00:00+02:00",
         "2026-03-29T11:00:00+02:00"},
    };
    // Each time carries its offset, so it names one instant whatever the current zone is. The
    // result is dereferenced unchecked, so a new row must hold a valid ISO 8601 time.
    const auto at = [](const char* iso) { return *Date::fromIso8601(text(iso)); };
    int n = 0;
    for (const auto& c : cases) {
        // Set before the event is stored and opened, since the day count depends on the desktop's
        // zone as well as on the event's.
        TimeZone::setCurrentForTesting(*TimeZone::named(text(c.zone)));
        Event::Init init;
        init.googleEventID = text(("d" + std::to_string(n++)).c_str());
        init.startDate = at(c.start);
        init.endDate = at(c.end);
        init.isAllDay = c.allDay;
        // An all-day row has no zone of its own and is counted in the desktop's.
        if (!c.allDay) init.timeZone = text(c.zone);
        init.eventType = text(c.eventType);
        init.googleStatusPropertiesHydrated = true;
        auto event = storeEvent(init, false);
        controller = inspect(event);
        controller->setStartDate(at(c.newStart));
        EXPECT_EQ(controller->model().startDate(), at(c.newStart)) << c.what;
        EXPECT_EQ(controller->model().endDate(), at(c.newEnd)) << c.what;
        // The dates are read from the store as well, so a save that worked out the end anew in
        // another way would show up.
        controller->commitNow();
        const auto stored = onDisk(event->id());
        EXPECT_EQ(stored->startDate(), at(c.newStart)) << c.what;
        EXPECT_EQ(stored->endDate(), at(c.newEnd)) << c.what;
        EXPECT_EQ(stored->isAllDay(), c.allDay) << c.what;
    }
}

// An event from 10:00 to 10:00 has no length to keep. Moving its start to 9:00 leaves the end
// alone, and the event becomes an hour long.
TEST_F(InspectorFields, MovingAnEmptyRangeKeepsItsEndAndAnEndlessDateIsRefused) {
    controller =
        inspect(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:00:00"))));
    controller->setStartDate(warsaw("2026-03-02T09:00:00"));
    EXPECT_EQ(controller->model().endDate(), warsaw("2026-03-02T10:00:00"));
    // NaN needs its own try next to infinity: every ordered comparison with it is false, so a
    // check against limits alone can let it through. The start stays at the 9:00 set above.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        controller->setStartDate(Date(bad));
        EXPECT_EQ(controller->model().startDate(), warsaw("2026-03-02T09:00:00"));
    }
}

// A repeating event is given one zone for both ends, so the end gives up New York for the zone of
// the start. Its clock time is kept, which means that the instant moves.
TEST_F(InspectorFields, RepeatingAnEventOfTwoZonesPutsItInTheStartZone) {
    auto init = timed("z1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    init.endTimeZone = text("America/New_York");
    controller = inspect(storeEvent(init));
    ASSERT_EQ(controller->model().selectedEndTimeZoneID(), text("America/New_York"));
    // Read before the mode changes, because that call moves the end; the expected value is worked
    // out from the old instant.
    const Date end = controller->model().endDate();
    controller->setRecurrenceMode(EventEditorRecurrenceMode::weekly);
    const auto& m = controller->model();
    EXPECT_EQ(m.selectedEndTimeZoneID(), text("Europe/Warsaw"));
    EXPECT_EQ(m.selectedTimeZoneID(), text("Europe/Warsaw"));
    EXPECT_EQ(m.endDate(),
              Event::datePreservingWallClock(end, text("America/New_York"), text("Europe/Warsaw")))
        << "the end keeps its clock time";

    // A focus block changes no zone when it starts to repeat.
    auto focus = timed("z2", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
    focus.eventType = text("focusTime");
    controller = inspect(storeEvent(focus));
    const QString zoneBefore = controller->model().selectedTimeZoneID();
    controller->setRecurrenceMode(EventEditorRecurrenceMode::daily);
    EXPECT_EQ(controller->model().selectedTimeZoneID(), zoneBefore);
}

// All four ways to set a zone are tried on each event. For a refused row every one of them must
// leave the fields alone, since a single change would already differ from `before`.
TEST_F(InspectorFields, ZoneChangesAreRefusedForAllDayGmailAndFixedBirthdays) {
    struct Case {
        const char* what;
        std::function<void(Event::Init&)> shape;
        bool allowed;
    };
    const Case cases[] = {
        {"a timed event", [](Event::Init&) {}, true},
        {"an all-day event", [](Event::Init& i) { i.isAllDay = true; }, false},
        {"a Gmail event", [](Event::Init& i) { i.eventType = text("fromGmail"); }, false},
        {"a birthday of a contact",
         [](Event::Init& i) {
             i.eventType = text("birthday");
             i.birthdayContact = text("people/c1");
         },
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto init = timed(("b" + std::to_string(n++)).c_str(), warsaw("2026-03-02T10:00:00"),
                          warsaw("2026-03-02T11:00:00"));
        // The row changes the plain timed event before it is stored, so the inspector opens on the
        // finished kind.
        c.shape(init);
        controller = inspect(storeEvent(init));
        const auto before = controller->currentFields();
        controller->setStartTimeZone(text("Asia/Tokyo"));
        controller->setEndTimeZone(text("Asia/Tokyo"));
        controller->setBothTimeZones(text("America/Chicago"));
        controller->setSharedTimeZone(text("America/Chicago"));
        EXPECT_EQ(controller->currentFields() != before, c.allowed) << c.what;
        EXPECT_EQ(controller->hasCommitted(), c.allowed) << c.what;
    }
}

TEST_F(InspectorFields, BothZonesAlreadyChosenCommitNothing) {
    controller =
        inspect(storeEvent(timed("z1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    // The event is in Warsaw already, so this is no change and must not count as a commit.
    controller->setBothTimeZones(text("Europe/Warsaw"));
    EXPECT_FALSE(controller->hasCommitted());
    controller->setStartTimeZone(text("Asia/Tokyo"));
    // The clock time stays and the instant moves: 10:00 in Warsaw is 09:00 UTC, while 10:00 in
    // Tokyo is 01:00 UTC, eight hours earlier.
    EXPECT_EQ(controller->model().startDate(),
              Event::datePreservingWallClock(warsaw("2026-03-02T10:00:00"), text("Europe/Warsaw"),
                                             text("Asia/Tokyo")));
    EXPECT_TRUE(controller->hasCommitted());
}

// Adding and removing both save at once, and the list is kept sorted, without repeats and with at
// most five entries.
TEST_F(InspectorFields, RemindersAreTidiedAndASixthAddsNothing) {
    controller = inspect(storeMeeting("r1"));
    auto& m = controller->model();
    // The calendar's defaults are switched off and the list emptied first, so the five values
    // below are all it holds.
    m.setUseDefaultReminder(false);
    m.setReminderMinutes({});
    for (qint64 minutes : {10, 60, 5, 1440, 30}) controller->addReminder(minutes);
    EXPECT_EQ(m.reminderMinutes(), (QList<int>{1440, 60, 30, 10, 5})) << "largest first";
    const auto saved = controller->committed();
    // The list is full here. 0 would be the sixth entry, 10 is there already, and -1 and 40321 lie
    // outside the allowed range. Neither the form nor the committed fields may change.
    for (qint64 refused : {qint64(0), qint64(10), qint64(-1), qint64(40321)})
        controller->addReminder(refused);
    EXPECT_EQ(m.reminderMinutes(), saved.reminderMinutes) << "a sixth, a repeat or an impossible value";
    EXPECT_EQ(controller->committed(), saved);

    controller->removeReminder(60);
    EXPECT_EQ(m.reminderMinutes(), (QList<int>{1440, 30, 10, 5}));
    EXPECT_EQ(controller->committed().reminderMinutes, m.reminderMinutes());

    // With the calendar's defaults in use a reminder is added to them.
    m.setUseDefaultReminder(true);
    // Four entries are left after the removal, so 15 has room. Adding it switches the defaults
    // off, because the event now has a list of its own.
    controller->addReminder(15);
    EXPECT_FALSE(m.useDefaultReminder());
    EXPECT_TRUE(m.reminderMinutes().contains(15));
}

TEST_F(InspectorFields, NormalizedLinks) {
    struct Case {
        const char* typed;
        const char* link;  // null: refused
    };
    // Outer blanks are cut and a missing scheme becomes https, while http and the typed letter
    // case stay. Refused are other schemes, a blank inside the link, empty input, and a host
    // without a dot, which rules out both "meeting" and localhost.
    const Case cases[] = {
        {"  example.com/x  ", "https://example.com/x"},
        {"http://meet.example.org/abc", "http://meet.example.org/abc"},
        {"HTTPS://Zoom.US/j/123", "HTTPS://Zoom.US/j/123"},
        {"meeting", nullptr},
        {"ftp://", nullptr},
        {"ftp://files.example.com/a", nullptr},
        {"https://example.com/a b", nullptr},
        {"   ", nullptr},
        {"https://localhost/x", nullptr},
    };
    for (const auto& c : cases) {
        const auto link = EventInspectorController::normalizedLink(text(c.typed));
        // A refused row has a null link, so it is checked for an empty result and never passed to
        // `text`.
        if (c.link)
            EXPECT_EQ(link, text(c.link)) << c.typed;
        else
            EXPECT_FALSE(link) << c.typed;
    }
}

// The link must be valid and must also fit the chosen service: a Zoom address is refused as Google
// Meet and accepted as Zoom. A refused link leaves nothing committed; an accepted one is
// normalised first and then saved by the same call.
TEST_F(InspectorFields, TypedMeetingLinksAreCheckedBeforeTheyAreSaved) {
    auto event = storeMeeting("v1");
    controller = inspect(event);
    EXPECT_FALSE(controller->applyManualConferenceLink(text("meeting"), EventEditorConferenceOption::zoom));
    EXPECT_FALSE(
        controller->applyManualConferenceLink(text("zoom.us/j/1"), EventEditorConferenceOption::googleMeet));
    EXPECT_FALSE(controller->hasCommitted());
    EXPECT_TRUE(
        controller->applyManualConferenceLink(text(" zoom.us/j/1 "), EventEditorConferenceOption::zoom));
    EXPECT_EQ(controller->model().manualConferenceLink(), text("https://zoom.us/j/1"));
    EXPECT_EQ(controller->committed().conferenceOption, EventEditorConferenceOption::zoom);
}

// A "<" alone does not make the text HTML. Reading "a < b and 3 <4" as markup could swallow what
// follows the sign, so text without real tags comes back as it was.
TEST_F(InspectorFields, PlainNotesOnlyForTextWithTags) {
    struct Case {
        const char* description;
        const char* plain;
    };
    const Case cases[] = {
        {"a < b and 3 <4", "a < b and 3 <4"},
        {"<p>Hello</p>", "Hello"},
        {"no tags at all", "no tags at all"},
    };
    // Trimmed before comparing, so blank space around the converted text does not matter.
    for (const auto& c : cases)
        EXPECT_EQ(EventInspectorController::plainNotes(text(c.description)).trimmed(), text(c.plain))
            << c.description;
}

TEST_F(InspectorFields, GuestsAndCalendarsCommitOnlyWhatChanged) {
    auto event = storeMeeting("p1");
    controller = inspect(event);
    // Without an address in it the text adds no guest and saves nothing.
    controller->model().setAttendeeEmail(text("not an address"));
    controller->addTypedGuest();
    EXPECT_FALSE(controller->hasCommitted());
    // The address is trimmed and put in lower case before it is saved, and the removal below uses
    // that form.
    controller->model().setAttendeeEmail(text(" Bob@X.com "));
    controller->addTypedGuest();
    ASSERT_EQ(controller->committed().attendees.size(), 1);
    EXPECT_EQ(controller->committed().attendees.front().email(), text("bob@x.com"));
    controller->removeGuest(text("bob@x.com"));
    EXPECT_TRUE(controller->committed().attendees.isEmpty());

    controller->moveToCalendar(primary);
    // Undoing until nothing is left counts the steps: one for adding the guest and one for
    // removing him. A move to the calendar the event is already in would have filed a third.
    int steps = 0;
    while (shared->undoManager().undo()) ++steps;
    EXPECT_EQ(steps, 2) << "the same calendar is no move";
}

TEST_F(InspectorFields, StatusKindsNeedAStatusCalendar) {
    // Emptied before the draft is made, so no calendar of the account offers the status kinds.
    // Focus time is then refused and the kind stays a plain event, while a task needs no such
    // calendar and is accepted.
    workspaceDomains.clear();
    controller = draft(warsaw("2026-03-02T10:00:00"));
    controller->setEventType(EventEditorEventType::focusTime);
    EXPECT_EQ(controller->model().selectedEventType(), EventEditorEventType::event);
    controller->setEventType(EventEditorEventType::task);
    EXPECT_EQ(controller->model().selectedEventType(), EventEditorEventType::task);
}

}  // namespace
}  // namespace orvu::test
