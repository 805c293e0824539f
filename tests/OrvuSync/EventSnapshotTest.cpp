/*
 * Checks that an event survives a round trip through a snapshot: capture() reads a live event into
 * plain values, apply() writes them back onto an existing event, and makeEvent() builds a new one
 * from them. The tests start from the same richly filled event, change or discard it, then capture
 * again and compare snapshots field by field. Two macro lists split the fields by what apply()
 * does with them: one list is overwritten, the other must keep whatever the live event holds. The
 * fixture swaps the standard user defaults for an in-memory store while a test runs.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventSnapshot.h"

namespace orvu {
namespace {

// The fields that apply() writes back; the six bookkeeping fields (id,
// googleEventID, calendarID, syncState, lastModified, etag) are not among them.
// clang-format off
#define ORVU_WRITTEN_FIELDS(X) \
    X(title) X(eventType) X(birthdayContact) X(birthdayType) X(birthdayCustomTypeName) \
    X(focusTimeAutoDeclineMode) X(focusTimeChatStatus) X(focusTimeDeclineMessage) \
    X(outOfOfficeAutoDeclineMode) X(outOfOfficeDeclineMessage) X(googleStatusPropertiesHydrated) \
    X(workingLocationType) X(workingLocationCustomLabel) X(workingLocationOfficeBuildingID) \
    X(workingLocationOfficeFloorID) X(workingLocationOfficeFloorSectionID) X(workingLocationOfficeDeskID) \
    X(workingLocationOfficeLabel) X(sourceTitle) X(sourceURL) \
    X(startDate) X(endDate) X(isAllDay) X(timeZone) X(startTimeZone) X(endTimeZone) \
    X(location) X(eventDescription) X(eventDescriptionSummary) X(eventDescriptionSummarySourceHash) X(colorID) \
    X(recurrenceRule) X(recurrenceLinesJSON) X(recurrenceLines) X(recurringEventID) X(originalStartTime) \
    X(conferenceLink) X(conferenceName) X(zoomMeetingID) X(zoomJoinURL) X(zoomStartURL) X(zoomPasscode) X(zoomLastSyncedAt) \
    X(teamsMeetingID) X(teamsJoinURL) X(teamsLastSyncedAt) \
    X(attendeesJSON) X(needsActionAttendeeEmailsJSON) X(reminderMinutesJSON) X(blockedFromCalendarID) \
    X(travelSourceEventID) X(travelDurationSeconds) X(travelDistanceMeters) X(transparency) X(visibility)
// clang-format on

#define ORVU_BOOKKEEPING_FIELDS(X) X(id) X(googleEventID) X(calendarID) X(syncState) X(lastModified) X(etag)

// Uses the non-fatal EXPECT_EQ, so one run reports all differing fields, not just the first. The
// context tells apart several calls within one test: a wrong title after the undo step prints
// "restored: title".
void expectWrittenFieldsEqual(const EventSnapshot& actual, const EventSnapshot& expected,
                              const char* context) {
// The semicolon belongs to the macro because the field list separates its entries only by spaces,
// so each entry has to expand to a complete statement.
#define ORVU_EXPECT_FIELD(name) EXPECT_EQ(actual.name, expected.name) << context << ": " #name;
    ORVU_WRITTEN_FIELDS(ORVU_EXPECT_FIELD)
#undef ORVU_EXPECT_FIELD
}

// Meant for events built by makeEvent(), which take over identity and sync state. After apply()
// these fields may rightly differ from the snapshot, so that test checks them one by one instead.
void expectBookkeepingEqual(const EventSnapshot& actual, const EventSnapshot& expected, const char* context) {
#define ORVU_EXPECT_FIELD(name) EXPECT_EQ(actual.name, expected.name) << context << ": " #name;
    ORVU_BOOKKEEPING_FIELDS(ORVU_EXPECT_FIELD)
#undef ORVU_EXPECT_FIELD
}

class EventSnapshotTest : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so no test sees defaults stored by
    // another. The store is installed before the test body creates its first event.
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    // Takes the test store out of the global slot before the fixture, and with it m_defaults, is
    // destroyed.
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // An event with every captured field set to its own value, a start-zone
    // override, and the fields a snapshot does not capture.
    static std::shared_ptr<Event> fullEvent() {
        Event::Init init;
        init.id = "work__abc";
        init.googleEventID = "abc";
        init.calendarID = "work";
        init.title = "Planning";
        init.startDate = Date(800'000'000);
        init.endDate = Date(800'003'600);
        // The end zone is left unset on purpose: the start reads as America/New_York through its
        // override, while the end falls back to this stored zone, Europe/Paris.
        init.timeZone = "Europe/Paris";
        init.startTimeZone = "America/New_York";
        init.location = "Room 4";
        init.eventDescription = "Agenda";
        init.colorID = "5";
        init.recurrenceRule = "RRULE:FREQ=WEEKLY";
        init.recurringEventID = "series1";
        init.eventType = "default";
        init.birthdayContact = "people/1";
        init.birthdayType = "custom";
        init.birthdayCustomTypeName = "Name day";
        init.focusTimeAutoDeclineMode = "declineNone";
        init.focusTimeChatStatus = "doNotDisturb";
        init.focusTimeDeclineMessage = "Busy";
        init.outOfOfficeAutoDeclineMode = "declineAll";
        init.outOfOfficeDeclineMessage = "Away";
        init.googleStatusPropertiesHydrated = true;
        init.workingLocationType = "officeLocation";
        init.workingLocationCustomLabel = "Lab";
        init.workingLocationOfficeBuildingID = "b1";
        init.workingLocationOfficeFloorID = "f2";
        init.workingLocationOfficeFloorSectionID = "s3";
        init.workingLocationOfficeDeskID = "d4";
        init.workingLocationOfficeLabel = "HQ";
        init.sourceTitle = "Mail";
        init.sourceURL = "https://mail.example/1";
        init.syncState = SyncState::failed;
        init.lastModified = Date(799'000'000);
        init.etag = "\"etag-1\"";
        auto event = std::make_shared<Event>(init);
        // Set after construction, when the description "Agenda" is already in place, because a
        // later setEventDescription() call drops the cached summary.
        event->setValue(Event::kEventDescriptionSummary, QString("Short agenda"));
        event->setValue(Event::kEventDescriptionSummarySourceHash, QString("hash-1"));
        // Holds an EXDATE line that the plain recurrenceRule lacks, so lines taken from the rule
        // instead of this JSON would show up as a mismatch.
        event->setRecurrenceLinesJSON(QString(R"(["RRULE:FREQ=WEEKLY","EXDATE:20250101T090000Z"])"));
        event->setOriginalStartTime(
            GoogleEventDateTime{std::nullopt, QString("2025-03-14T09:00:00Z"), QString("Europe/Paris")});
        event->setConferenceLink(QString("https://meet.example/x"));
        event->setConferenceName(QString("Meet"));
        event->setZoomMeetingID(QString("z1"));
        event->setZoomJoinURL(QString("https://zoom.example/j"));
        event->setZoomStartURL(QString("https://zoom.example/s"));
        event->setZoomPasscode(QString("1234"));
        event->setZoomLastSyncedAt(Date(799'500'000));
        event->setTeamsMeetingID(QString("t1"));
        event->setTeamsJoinURL(QString("https://teams.example/j"));
        event->setTeamsLastSyncedAt(Date(799'600'000));
        event->setAttendeesJSON(QString(R"([{"email":"a@example.com"}])"));
        event->setNeedsActionAttendeeEmailsJSON(QString(R"(["a@example.com"])"));
        event->setReminderMinutesJSON(QString("[10]"));
        event->setBlockedFromCalendarID(QString("home"));
        event->setTravelSourceEventID(QString("work__src"));
        event->setTravelDurationSeconds(900.0);
        event->setTravelDistanceMeters(1500.5);
        event->setTransparency(QString("transparent"));
        event->setVisibility(QString("private"));
        // From here on the values are ones a snapshot leaves out. They are set to something other
        // than empty or false so that the makeEvent() test can tell a dropped field from one that
        // was never filled.
        event->setRequestConference(true);
        event->setOrganizerEmail(QString("boss@example.com"));
        event->setOrganizerDisplayName(QString("Boss"));
        event->setCreatorEmail(QString("maker@example.com"));
        event->setCreatorDisplayName(QString("Maker"));
        event->setGuestsCanModify(true);
        return event;
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

TEST_F(EventSnapshotTest, CaptureCopiesEveryStoredFieldAndTheEffectiveZones) {
    const auto event = fullEvent();
    const auto s = EventSnapshot::capture(*event);
    EXPECT_EQ(s.id, "work__abc");
    EXPECT_EQ(s.googleEventID, "abc");
    EXPECT_EQ(s.calendarID, "work");
    EXPECT_EQ(s.syncState, SyncState::failed);
    EXPECT_EQ(s.lastModified, Date(799'000'000));
    EXPECT_EQ(s.etag, "\"etag-1\"");
    EXPECT_EQ(s.timeZone, "Europe/Paris");
    EXPECT_EQ(s.startTimeZone, "America/New_York");  // the override
    EXPECT_EQ(s.endTimeZone, "Europe/Paris");        // no override: the stored zone
    EXPECT_EQ(s.eventDescriptionSummary, "Short agenda");
    EXPECT_EQ(s.eventDescriptionSummarySourceHash, "hash-1");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would otherwise split the macro argument.
    EXPECT_EQ(s.recurrenceLines, (QStringList{"RRULE:FREQ=WEEKLY", "EXDATE:20250101T090000Z"}));
    EXPECT_EQ(s.originalStartTime->dateTime, "2025-03-14T09:00:00Z");
    EXPECT_EQ(s.zoomLastSyncedAt, Date(799'500'000));
    EXPECT_EQ(s.teamsLastSyncedAt, Date(799'600'000));
    EXPECT_EQ(s.travelDistanceMeters, 1500.5);
    EXPECT_EQ(s.googleStatusPropertiesHydrated, true);
    EXPECT_EQ(s.visibility, "private");
}

TEST_F(EventSnapshotTest, RecurrenceLinesAreDecodedOnlyFromAJsonArrayOfTexts) {
    // An absent lines value means the text could not be decoded, which is different from an empty
    // list: "[]" is valid and yields zero lines.
    struct Case {
        std::optional<QString> json;
        std::optional<QStringList> lines;
    };
    // Decoding is all or nothing. The array holding "RRULE:FREQ=DAILY" and the number 7 gives no
    // lines at all, rather than the one valid text, and an object is refused even though its
    // content looks like a rule.
    const Case cases[] = {
        {QString(R"(["RRULE:FREQ=DAILY"])"), QStringList{"RRULE:FREQ=DAILY"}},
        {QString("[]"), QStringList{}},
        {QString("not json"), std::nullopt},
        {QString(R"({"RRULE":"FREQ=DAILY"})"), std::nullopt},
        {QString(R"(["RRULE:FREQ=DAILY", 7])"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto event = fullEvent();
        event->setRecurrenceRule(QString("RRULE:FREQ=WEEKLY"));  // never stands in for the lines
        // Replaces the two-line JSON from fullEvent(); for the last case the absent value clears
        // it.
        event->setRecurrenceLinesJSON(c.json);
        const auto s = EventSnapshot::capture(*event);
        const std::string label = c.json.value_or("<absent>").toStdString();
        EXPECT_EQ(s.recurrenceLinesJSON, c.json) << label;  // the text is kept either way
        EXPECT_EQ(s.recurrenceLines, c.lines) << label;
    }
}

TEST_F(EventSnapshotTest, ApplyRestoresEveryWrittenFieldAndKeepsTheSyncBookkeeping) {
    const auto event = fullEvent();
    const auto before = EventSnapshot::capture(*event);

    // An edit of every written field, and newer bookkeeping from a sync.
    Event::Init other;
    // Most fields stay unset here, so applying this snapshot must also clear values: location goes
    // from "Room 4" to empty, not just title from "Planning" to "Edited".
    other.id = "x";
    other.calendarID = "x";
    other.title = "Edited";
    other.startDate = Date(900'000'000);
    other.endDate = Date(900'000'060);
    other.isAllDay = true;
    other.timeZone = "Asia/Tokyo";
    other.endTimeZone = "UTC";
    // The temporary event is gone after this statement; the snapshot keeps its own values.
    const auto edited = EventSnapshot::capture(*std::make_shared<Event>(other));
    edited.apply(*event);
    // Set after the edit and different from what the first snapshot holds (failed, etag-1,
    // 799'000'000), so an undo that wrote bookkeeping back would be noticed below.
    event->setSyncState(SyncState::pending);
    event->setEtag(QString("\"etag-2\""));
    event->setLastModified(Date(801'000'000));
    const auto afterEdit = EventSnapshot::capture(*event);
    // Proves that the edit really took effect; otherwise the restore check could pass on an event
    // that never changed.
    expectWrittenFieldsEqual(afterEdit, edited, "edited");

    before.apply(*event);
    const auto restored = EventSnapshot::capture(*event);
    expectWrittenFieldsEqual(restored, before, "restored");
    EXPECT_EQ(restored.id, "work__abc");
    EXPECT_EQ(restored.googleEventID, "abc");
    EXPECT_EQ(restored.calendarID, "work");
    // The content is back to the old state, but pending and etag-2 stay, so undoing an edit does
    // not roll back what a sync has recorded since.
    EXPECT_EQ(restored.syncState, SyncState::pending);
    EXPECT_EQ(restored.etag, "\"etag-2\"");
    EXPECT_EQ(restored.lastModified, Date(801'000'000));
}

TEST_F(EventSnapshotTest, ApplyRestoresTheStoredZoneAndTheStartOverride) {
    const auto event = fullEvent();
    const auto before = EventSnapshot::capture(*event);
    // The shared zone also replaces the start override, as the next check shows, so apply() has to
    // bring back two different zones, not only the stored one.
    event->setSharedTimeZone(QString("Asia/Tokyo"));
    EXPECT_EQ(event->startTimeZone(), "Asia/Tokyo");

    before.apply(*event);
    EXPECT_EQ(event->timeZone(), "Europe/Paris");
    EXPECT_EQ(event->startTimeZone(), "America/New_York");
    EXPECT_EQ(event->endTimeZone(), "Europe/Paris");
}

// Restoring the description can itself invalidate the summary, so apply() must end with the
// snapshot's summary and hash in place, whichever way it writes the text.
TEST_F(EventSnapshotTest, ApplyKeepsTheSnapshotsSummaryAlthoughTheDescriptionChanged) {
    const auto event = fullEvent();
    const auto before = EventSnapshot::capture(*event);
    event->setEventDescription(QString("Another agenda"));  // drops the cached summary
    EXPECT_FALSE(event->eventDescriptionSummary().has_value());
    before.apply(*event);
    EXPECT_EQ(event->eventDescription(), "Agenda");
    EXPECT_EQ(event->eventDescriptionSummary(), "Short agenda");
    EXPECT_EQ(event->eventDescriptionSummarySourceHash(), "hash-1");
}

TEST_F(EventSnapshotTest, MakeEventRecreatesTheCapturedEventWithoutUncapturedFields) {
    const auto original = fullEvent();
    const auto snapshot = EventSnapshot::capture(*original);
    const auto recreated = snapshot.makeEvent();
    const auto again = EventSnapshot::capture(*recreated);
    expectWrittenFieldsEqual(again, snapshot, "recreated");
    // Unlike apply(), makeEvent() has no live event whose bookkeeping could be kept, so these
    // fields come from the snapshot too.
    expectBookkeepingEqual(again, snapshot, "recreated");
    EXPECT_FALSE(recreated->organizerEmail().has_value());
    EXPECT_FALSE(recreated->organizerDisplayName().has_value());
    EXPECT_FALSE(recreated->creatorEmail().has_value());
    EXPECT_FALSE(recreated->creatorDisplayName().has_value());
    EXPECT_FALSE(recreated->requestConference());
    EXPECT_FALSE(recreated->guestsCanModify().has_value());
    // Only the calendarID text is carried over; the new event is not attached to a calendar
    // object.
    EXPECT_EQ(recreated->calendar(), nullptr);
}

TEST_F(EventSnapshotTest, MakeEventOfADeletedEventKeepsItsIdentityAndModificationDate) {
    // Declared outside the block so that it outlives the event it was captured from.
    EventSnapshot snapshot;
    {
        const auto event = fullEvent();
        snapshot = EventSnapshot::capture(*event);
    }  // the live record is gone
    const auto recreated = snapshot.makeEvent();
    EXPECT_EQ(recreated->id(), "work__abc");
    EXPECT_EQ(recreated->googleEventID(), "abc");
    // The captured date, not the moment of re-creation.
    EXPECT_EQ(recreated->lastModified(), Date(799'000'000));
    EXPECT_EQ(recreated->syncState(), SyncState::failed);
    EXPECT_EQ(recreated->startTimeZone(), "America/New_York");
}

}  // namespace
}  // namespace orvu
