/*
 * Merges decoded Google events into stored Event rows through applyGoogleEvent and checks the
 * outcome and the fields it touches. The outcome rests on the row's sync state and id, its etag
 * and, for a failed row, whether the local edit is newer than Google's update; it is a full
 * update, a refresh of a few fields, or a skip. GoogleEventTiming::of works out the times first,
 * with the same readers the merge gets. Other tests call the helpers for titles, guests,
 * recurrence, links and reminders directly. Tests that ask whether a row has changes first save it
 * in a temporary store.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/GoogleEventFieldMapping.h"

namespace orvu {
namespace {

// 14 March 2025, 09:00:00 UTC.
const Date kNineUTC = Date::fromUnixSeconds(1741942800.0);
// 15 June 2025, used where a time cannot be read. It differs from the March times in the JSON, so
// a fallback shows up in the result.
const Date kNow = Date::fromUnixSeconds(1'750'000'000.0);

GoogleEvent google(const char* jsonText) {
    return GoogleEvent::decodeText(QByteArray(jsonText));
}

const ConferenceLinkPattern& links() {
    return ConferenceLinkPattern::shared();
}

class GoogleEventFieldMappingTest : public ::testing::Test {
protected:
    // Installs a fresh in-memory store as the standard defaults for each test, and TearDown takes
    // it out again, so settings do not carry over from one test to the next.
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // A synced row as an earlier merge left it, last touched at 09:00 UTC.
    static std::shared_ptr<Event> storedEvent(SyncState state = SyncState::synced, QString googleID = "abc") {
        // The default row has etag "1" (the quotes are part of the value), while kChangedEvent has
        // "2", so merging one into the other takes the full path unless a test aligns the etags.
        // Dates 100 and 200 count seconds from the reference date and lie far from the JSON's
        // times, which makes an untouched row easy to tell from a merged one.
        Event::Init init;
        init.id = "work__" + googleID;
        init.googleEventID = googleID;
        init.calendarID = "work";
        init.title = "Stored title";
        init.startDate = Date(100);
        init.endDate = Date(200);
        init.timeZone = "Europe/Paris";
        init.location = "Stored room";
        init.eventDescription = "Stored notes";
        init.syncState = state;
        init.lastModified = kNineUTC;
        init.etag = "\"1\"";
        return std::make_shared<Event>(init);
    }

    // Computes the timing with the same readers and now that a merge would use, then passes both
    // the timing and the readers on. The readers are still needed inside the merge because
    // Google's updated time is compared with the row's last edit.
    GoogleEventApplication apply(Event& event, const GoogleEvent& googleEvent) {
        return applyGoogleEvent(event, googleEvent, GoogleEventTiming::of(googleEvent, m_readers, kNow),
                                m_readers, links());
    }

    std::shared_ptr<UserDefaults> m_defaults;
    // Paris is the zone for all-day dates here; timed values carry their own offset and do not
    // depend on it.
    GoogleEventDateReaders m_readers = GoogleEventDateReaders::standard(*TimeZone::named("Europe/Paris"));
};

// A copy of the stored row that Google changed in every mapped field.
constexpr const char* kChangedEvent = R"({
    "id": "abc", "etag": "\"2\"", "updated": "2025-03-14T10:00:00.000Z",
    "summary": "Google title", "location": "Google room", "description": "Google notes", "colorId": "7",
    "start": {"dateTime": "2025-03-14T11:00:00+01:00", "timeZone": "Europe/Berlin"},
    "end": {"dateTime": "2025-03-14T12:00:00+01:00", "timeZone": "Europe/London"},
    "recurringEventId": "series", "originalStartTime": {"dateTime": "2025-03-14T10:00:00Z"},
    "hangoutLink": "https://meet.google.com/aaa-bbbb-ccc",
    "attendees": [{"email": "Ann@x.com", "id": "p1", "responseStatus": "needsAction"},
                  {"email": "bo@x.com", "responseStatus": "accepted", "self": true}],
    "reminders": {"useDefault": false, "overrides": [{"method": "popup", "minutes": 15}]},
    "organizer": {"email": "boss@x.com", "displayName": "Boss"},
    "transparency": "transparent", "visibility": "private",
    "guestsCanInviteOthers": false, "guestsCanModify": true
})";

TEST_F(GoogleEventFieldMappingTest, FullUpdateWritesEveryMappedFieldAndMarksTheRowSynced) {
    // Starting from failed makes the final check of the state meaningful, since a row that was
    // already synced would pass without being written.
    auto event = storedEvent(SyncState::failed);
    event->setOrganizerEmail("old@x.com");
    // kChangedEvent says nothing about guests seeing each other, so this true must end up as no
    // value at all, not as false.
    event->setGuestsCanSeeOtherGuests(true);
    // The update time, 10:00 UTC, is later than the row's last edit at 09:00, so the failed row is
    // overwritten instead of being kept as a newer local edit. The differing etags rule out the
    // refresh of metadata alone.
    const GoogleEvent remote = google(kChangedEvent);

    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::updated);

    EXPECT_EQ(event->title(), "Google title");
    // 11:00 at +01:00 is 10:00 UTC, which is 1741946400; the end, 12:00 at +01:00, is one hour or
    // 3600 seconds later.
    EXPECT_EQ(event->startDate(), Date::fromUnixSeconds(1741946400.0));
    EXPECT_EQ(event->endDate(), Date::fromUnixSeconds(1741950000.0));
    EXPECT_FALSE(event->isAllDay());
    // The row's main zone and its start zone both follow Google's start zone, while the end zone
    // is kept separately.
    EXPECT_EQ(event->timeZone(), QString("Europe/Berlin"));
    EXPECT_EQ(event->startTimeZone(), QString("Europe/Berlin"));
    EXPECT_EQ(event->endTimeZone(), QString("Europe/London"));
    EXPECT_EQ(event->location(), QString("Google room"));
    EXPECT_EQ(event->eventDescription(), QString("Google notes"));
    EXPECT_EQ(event->colorID(), QString("7"));
    EXPECT_EQ(event->recurringEventID(), QString("series"));
    EXPECT_EQ(event->originalStartTime(), remote.originalStartTime);
    EXPECT_EQ(event->etag(), QString("\"2\""));
    EXPECT_EQ(event->conferenceLink(), QString("https://meet.google.com/aaa-bbbb-ccc"));
    EXPECT_EQ(event->conferenceName(), QString("Google Meet"));
    EXPECT_EQ(event->attendeesJSON(), attendeesJSON(remote));
    // Ann's address is lower-cased for this list although attendeesJSON keeps Google's spelling.
    // Bo is left out because he has accepted, even though his entry is marked as self.
    EXPECT_EQ(event->needsActionAttendeeEmailsJSON(), QString(R"(["ann@x.com"])"));
    EXPECT_EQ(event->reminderMinutesJSON(), QString("[15]"));
    EXPECT_EQ(event->organizerEmail(), QString("boss@x.com"));
    EXPECT_EQ(event->organizerDisplayName(), QString("Boss"));
    EXPECT_EQ(event->transparency(), QString("transparent"));
    EXPECT_EQ(event->visibility(), QString("private"));
    EXPECT_EQ(event->guestsCanInviteOthers(), false);
    EXPECT_EQ(event->guestsCanModify(), true);
    EXPECT_EQ(event->guestsCanSeeOtherGuests(), std::nullopt);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    // Identity and edit time are not mapped: the row keeps its ids, and lastModified stays at
    // 09:00 although Google reports 10:00. A merge therefore does not look like a local edit to
    // the next comparison.
    EXPECT_EQ(event->id(), "work__abc");
    EXPECT_EQ(event->googleEventID(), "abc");
    EXPECT_EQ(event->lastModified(), kNineUTC);
}

TEST_F(GoogleEventFieldMappingTest, AbsentGoogleFieldsClearTheStoredOnes) {
    auto event = storedEvent();
    // The first merge fills the optional fields, so the second has something to clear. The second
    // needs yet another etag, "3", because an equal one would stop at the metadata refresh and
    // leave the old values in place.
    apply(*event, google(kChangedEvent));
    apply(*event, google(R"({"id": "abc", "etag": "\"3\"", "start": {"date": "2025-03-14"},
                             "end": {"date": "2025-03-15"}})"));
    // A missing summary becomes the placeholder title rather than an empty string, and later code
    // relies on that exact text to recognise a title that may be filled in.
    EXPECT_EQ(event->title(), "(No title)");
    EXPECT_TRUE(event->isAllDay());
    // The list type is spelled out because nested braces give the loop nothing to deduce the pair
    // type from. Each value is copied into its pair when the list is built, after both merges.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, std::optional<QString>>>{
             {"location", event->location()},
             {"eventDescription", event->eventDescription()},
             {"colorID", event->colorID()},
             {"recurringEventID", event->recurringEventID()},
             {"originalStartTimeJSON", event->originalStartTimeJSON()},
             {"conferenceLink", event->conferenceLink()},
             {"conferenceName", event->conferenceName()},
             {"attendeesJSON", event->attendeesJSON()},
             {"needsActionAttendeeEmailsJSON", event->needsActionAttendeeEmailsJSON()},
             {"reminderMinutesJSON", event->reminderMinutesJSON()},
             {"organizerEmail", event->organizerEmail()},
             {"organizerDisplayName", event->organizerDisplayName()},
             {"transparency", event->transparency()},
             {"visibility", event->visibility()},
         })
        EXPECT_EQ(value, std::nullopt) << name;
    EXPECT_EQ(event->guestsCanInviteOthers(), std::nullopt);
    EXPECT_EQ(event->guestsCanModify(), std::nullopt);
}

// Two kinds of row must be left alone: a pending row under either kind of etag, and a failed row
// that still has a temporary id. A failed row with a real id is not protected by this rule, and
// here Google's later update time lets the full update through.
TEST_F(GoogleEventFieldMappingTest, RowsWaitingForGoogleKeepEveryField) {
    struct Case {
        const char* rule;
        SyncState state;
        QString googleID;
        bool sameEtag;
        GoogleEventApplication expected;
    };
    const Case cases[] = {
        {"pending row", SyncState::pending, "abc", false, GoogleEventApplication::skippedWaitingForGoogle},
        {"pending row, same etag", SyncState::pending, "abc", true,
         GoogleEventApplication::skippedWaitingForGoogle},
        {"failed row under a temporary id", SyncState::failed, "orvu-temp-1", false,
         GoogleEventApplication::skippedWaitingForGoogle},
        {"failed row under a temporary id, same etag", SyncState::failed, "orvu-temp-1", true,
         GoogleEventApplication::skippedWaitingForGoogle},
        {"failed row with a real id", SyncState::failed, "abc", false, GoogleEventApplication::updated},
    };
    for (const auto& c : cases) {
        auto event = storedEvent(c.state, c.googleID);
        GoogleEvent remote = google(kChangedEvent);
        // An event type is set so that a refresh of metadata would leave a trace: the row's
        // eventType and original start must both still be absent after a skip.
        remote.eventType = "focusTime";
        // Copying the row's etag would normally lead to the metadata refresh. That the row is
        // still skipped shows that the waiting check comes before the etag comparison.
        if (c.sameEtag) remote.etag = event->etag();
        EXPECT_EQ(apply(*event, remote), c.expected) << c.rule;
        if (c.expected == GoogleEventApplication::skippedWaitingForGoogle) {
            EXPECT_EQ(event->title(), "Stored title") << c.rule;
            EXPECT_EQ(event->startDate(), Date(100)) << c.rule;
            EXPECT_EQ(event->location(), QString("Stored room")) << c.rule;
            EXPECT_EQ(event->timeZone(), QString("Europe/Paris")) << c.rule;
            EXPECT_EQ(event->attendeesJSON(), std::nullopt) << c.rule;
            EXPECT_EQ(event->originalStartTimeJSON(), std::nullopt) << c.rule;
            EXPECT_EQ(event->eventType(), std::nullopt) << c.rule;
            EXPECT_EQ(event->syncState(), c.state) << c.rule;
            EXPECT_EQ(event->etag(), QString("\"1\"")) << c.rule;
        } else {
            EXPECT_EQ(event->title(), "Google title") << c.rule;
            EXPECT_EQ(event->syncState(), SyncState::synced) << c.rule;
        }
    }
}

// The comparison is strict and applies to failed rows alone. With the row edited at 09:00:00, an
// update at 08:59:59.500 loses to the local edit, but one at exactly 09:00:00 wins, also when
// written as 10:00 at +01:00. If Google's time is missing or unreadable there is nothing to
// compare, and Google's copy is taken.
TEST_F(GoogleEventFieldMappingTest, OnlyAFailedLocalEditNewerThanGooglesUpdateIsKept) {
    struct Case {
        const char* rule;
        SyncState state;
        std::optional<QString> updated;
        GoogleEventApplication expected;
    };
    const Case cases[] = {
        {"failed, one second earlier", SyncState::failed, "2025-03-14T08:59:59Z",
         GoogleEventApplication::skippedNewerLocalEdit},
        {"failed, earlier with fractional seconds", SyncState::failed, "2025-03-14T08:59:59.500Z",
         GoogleEventApplication::skippedNewerLocalEdit},
        {"failed, equal instant", SyncState::failed, "2025-03-14T09:00:00Z", GoogleEventApplication::updated},
        {"failed, equal instant with fractional seconds", SyncState::failed, "2025-03-14T10:00:00.000+01:00",
         GoogleEventApplication::updated},
        {"failed, later", SyncState::failed, "2025-03-14T09:00:01Z", GoogleEventApplication::updated},
        {"failed, unreadable updated", SyncState::failed, "yesterday", GoogleEventApplication::updated},
        {"failed, no updated", SyncState::failed, std::nullopt, GoogleEventApplication::updated},
        // Google's clock behind ours must not hide a remote change from a synced row.
        {"synced, one second earlier", SyncState::synced, "2025-03-14T08:59:59Z",
         GoogleEventApplication::updated},
        {"synced, an hour earlier", SyncState::synced, "2025-03-14T08:00:00.000Z",
         GoogleEventApplication::updated},
    };
    for (const auto& c : cases) {
        auto event = storedEvent(c.state);
        GoogleEvent remote = google(kChangedEvent);
        // Only the update time is replaced; the etag still differs from the row's, so the result
        // depends on the time check and not on the metadata path.
        remote.updated = c.updated;
        EXPECT_EQ(apply(*event, remote), c.expected) << c.rule;
        const bool updated = c.expected == GoogleEventApplication::updated;
        EXPECT_EQ(event->title(), updated ? "Google title" : "Stored title") << c.rule;
        // A kept edit stays failed, so it is not marked as synced while Google still holds other
        // content.
        EXPECT_EQ(event->syncState(), updated ? SyncState::synced : c.state) << c.rule;
    }
}

TEST_F(GoogleEventFieldMappingTest, SameEtagRefreshesOnlyMetadataRecurrencePlaceholderTitleAndGuestIDs) {
    auto event = storedEvent(SyncState::failed);
    // These four values set up what the refresh may touch: a placeholder title to fill, guests
    // without profile ids, a waiting list that must survive although it is stale, and recurrence
    // text that cannot be decoded and must be replaced.
    event->setTitle("(No title)");
    event->setAttendeesJSON(R"([{"email":"ann@x.com","responseStatus":"needsAction"},{"email":"bo@x.com"}])");
    event->setNeedsActionAttendeeEmailsJSON("[\"stale@x.com\"]");
    event->setRecurrenceLinesJSON("not json");
    GoogleEvent remote = google(kChangedEvent);
    remote.eventType = "focusTime";
    // With no summary from Google, the new title can only come from the event type.
    remote.summary = std::nullopt;
    remote.recurrence = QStringList{"RRULE:FREQ=DAILY"};
    // This must use the row's etag, since that equality is what selects the refresh instead of the
    // full update.
    remote.etag = event->etag();

    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::metadataRefreshed);

    EXPECT_EQ(event->title(), "Focus Time");
    EXPECT_EQ(event->eventType(), QString("focusTime"));
    EXPECT_EQ(event->recurrenceLines(), QStringList{"RRULE:FREQ=DAILY"});
    EXPECT_EQ(event->originalStartTime(), remote.originalStartTime);
    const auto attendees = event->attendees();
    ASSERT_EQ(attendees.size(), 2);
    // Ann is found although the stored address is in lower case and Google's is not. Bo is matched
    // too, but Google sends no id for him, so none is stored.
    EXPECT_EQ(attendees[0].googleProfileID, QString("p1"));
    EXPECT_EQ(attendees[0].responseStatus, QString("needsAction"));
    EXPECT_EQ(attendees[1].googleProfileID, std::nullopt);
    EXPECT_EQ(event->needsActionAttendeeEmailsJSON(), QString("[\"stale@x.com\"]"));
    // Everything else stays as stored, the state included.
    EXPECT_EQ(event->syncState(), SyncState::failed);
    EXPECT_EQ(event->startDate(), Date(100));
    EXPECT_EQ(event->location(), QString("Stored room"));
    EXPECT_EQ(event->eventDescription(), QString("Stored notes"));
    EXPECT_EQ(event->timeZone(), QString("Europe/Paris"));
    EXPECT_EQ(event->conferenceLink(), std::nullopt);
    EXPECT_EQ(event->reminderMinutesJSON(), std::nullopt);
    EXPECT_EQ(event->organizerEmail(), std::nullopt);
}

// Two missing etags compare as equal, so a row and an event that both lack one get only the
// refresh, and the new title is not taken. Once one side has an etag the two differ and the full
// update runs.
TEST_F(GoogleEventFieldMappingTest, AbsentEtagsOnBothSidesCountAsTheSameVersion) {
    auto event = storedEvent();
    event->setEtag(std::nullopt);
    GoogleEvent remote = google(kChangedEvent);
    remote.etag = std::nullopt;
    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::metadataRefreshed);
    EXPECT_EQ(event->title(), "Stored title");

    remote.etag = "\"2\"";
    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::updated);
    EXPECT_EQ(event->title(), "Google title");
}

TEST_F(GoogleEventFieldMappingTest, StatusEventPlaceholderTitleIsFilledButAUserTitleKept) {
    struct Case {
        QString storedTitle, eventType, expected;
    };
    // A title may be filled if it is the placeholder or nothing but white space, and only for
    // event types that have a title of their own. Here focusTime and outOfOffice do, while default
    // and workingLocation leave the stored text as it was, even when that is empty.
    const Case cases[] = {
        {"(No title)", "focusTime", "Focus Time"},
        {"  \n", "outOfOffice", "Out of office"},
        {"Deep work", "focusTime", "Deep work"},
        {"(No title)", "default", "(No title)"},
        {"", "workingLocation", ""},
    };
    for (const auto& c : cases) {
        auto event = storedEvent();
        event->setTitle(c.storedTitle);
        GoogleEvent remote = google(R"({"id": "abc"})");
        remote.eventType = c.eventType;
        // Called directly rather than through a merge, so neither the etag nor the sync state has
        // a say in the result.
        fillStatusEventTitle(*event, remote);
        EXPECT_EQ(event->title(), c.expected)
            << c.eventType.toStdString() << " " << c.storedTitle.toStdString();
    }
}

TEST_F(GoogleEventFieldMappingTest, GuestProfileIDsAreBackfilledByCaseFoldedEmailFirstGuestWinning) {
    auto event = storedEvent();
    // The bare string is not a guest object. Reading the guests passes over it, which is why two
    // are expected, but rewriting the JSON must carry it along.
    event->setAttendeesJSON(
        R"([{"email":"ANN@x.com","googleProfileID":"old","displayName":"Ann"},{"email":"cy@x.com"},"damaged"])");
    const GoogleEvent remote = google(R"({"id": "abc", "attendees": [
        {"email": "ann@X.com", "id": " p-first \n"}, {"email": "Ann@x.com", "id": "p-second"},
        {"email": "cy@x.com", "id": "  "}, {"email": "dee@x.com", "id": "p-dee"}]})");
    backfillAttendeeProfileIDs(*event, remote);
    const auto attendees = event->attendees();
    ASSERT_EQ(attendees.size(), 2);
    EXPECT_EQ(attendees[0].googleProfileID, QString("p-first"));
    EXPECT_EQ(attendees[0].displayName, QString("Ann"));
    // Matching ignores case, but the stored address keeps its own spelling.
    EXPECT_EQ(attendees[0].email(), "ANN@x.com");
    EXPECT_EQ(attendees[1].googleProfileID, std::nullopt);
    EXPECT_TRUE(event->attendeesJSON()->contains("\"damaged\""));
}

TEST_F(GoogleEventFieldMappingTest, RecurrenceIsRewrittenOnlyWhenTheStoredStateDisagrees) {
    struct Case {
        const char* rule;
        std::optional<QString> storedJSON;
        std::optional<QStringList> remote;
        bool rewritten;
        std::optional<QStringList> expectedLines;
    };
    // The stored text is compared after decoding. Text that cannot be decoded is not the same as
    // no recurrence: "{broken" is cleared even when Google sends no lines, whereas two absent
    // values cause no write.
    const Case cases[] = {
        {"both absent", std::nullopt, std::nullopt, false, std::nullopt},
        {"equal lines", R"(["RRULE:FREQ=DAILY","EXDATE:20250101"])",
         QStringList{"RRULE:FREQ=DAILY", "EXDATE:20250101"}, false,
         QStringList{"RRULE:FREQ=DAILY", "EXDATE:20250101"}},
        {"different lines", R"(["RRULE:FREQ=DAILY"])", QStringList{"RRULE:FREQ=WEEKLY"}, true,
         QStringList{"RRULE:FREQ=WEEKLY"}},
        {"Google dropped the recurrence", R"(["RRULE:FREQ=DAILY"])", std::nullopt, true, std::nullopt},
        {"undecodable stored text with no remote lines", "{broken", std::nullopt, true, std::nullopt},
        {"undecodable stored text", "{broken", QStringList{"RRULE:FREQ=DAILY"}, true,
         QStringList{"RRULE:FREQ=DAILY"}},
        {"new recurrence", std::nullopt, QStringList{"RRULE:FREQ=DAILY"}, true,
         QStringList{"RRULE:FREQ=DAILY"}},
    };
    // Declared before the container and the context, so it is destroyed after them and the store's
    // folder outlives its users.
    QTemporaryDir directory;
    auto container =
        OrvuModelContainerFactory::makePersistentContainer(directory.filePath("default.store"), kNow);
    ModelContext context(container);
    for (const auto& c : cases) {
        auto event = storedEvent();
        event->setRecurrenceLinesJSON(c.storedJSON);
        context.insert(event);
        // Saving gives the row a clean starting point. Without it the insertion itself could count
        // as a change, and hasChanges would say nothing about the refresh.
        context.save();
        GoogleEvent remote = google(R"({"id": "abc"})");
        remote.recurrence = c.remote;
        refreshRecurrence(*event, remote);
        EXPECT_EQ(event->hasChanges(), c.rewritten) << c.rule;
        if (c.rewritten) {
            EXPECT_EQ(event->recurrenceLines(), c.expectedLines) << c.rule;
        }
        // Each round builds a row with the same id, work__abc, so the previous one is removed and
        // the removal saved before the next is inserted.
        context.remove(event);
        context.save();
    }
}

TEST_F(GoogleEventFieldMappingTest, OriginalStartIsComparedByValue) {
    auto event = storedEvent();
    // The keys are in the opposite order from Google's, so the two texts differ while their
    // decoded values are equal. Comparing text would rewrite the row on each sync.
    event->setOriginalStartTimeJSON(R"({"timeZone":"UTC","dateTime":"2025-03-14T10:00:00Z"})");
    GoogleEvent remote = google(R"({"id": "abc", "originalStartTime": {"dateTime": "2025-03-14T10:00:00Z",
                                                                       "timeZone": "UTC"}})");
    const auto storedText = event->originalStartTimeJSON();
    refreshRecurrence(*event, remote);
    EXPECT_EQ(event->originalStartTimeJSON(), storedText);

    // Damaged text has no value that could equal Google's, so it is replaced.
    event->setOriginalStartTimeJSON("[broken");
    refreshRecurrence(*event, remote);
    EXPECT_EQ(event->originalStartTime(), remote.originalStartTime);
}

// Google's own zone comes first for each end of the event. If it is missing, the row's stored zone
// for that end is kept, so in the last row the end stays in Europe/Paris although the start moves
// to Asia/Tokyo.
TEST_F(GoogleEventFieldMappingTest, ZonesFallBackToStoredEffectiveZonesThenTheStartZone) {
    struct Case {
        const char* rule;
        std::optional<QString> storedEndOverride;
        const char* remote;
        std::optional<QString> start, end;
    };
    const Case cases[] = {
        {"caller's start zone and Google's end zone", std::nullopt,
         R"({"id":"abc","etag":"2","start":{"dateTime":"2025-03-14T10:00:00Z","timeZone":"Asia/Tokyo"},
             "end":{"dateTime":"2025-03-14T11:00:00Z","timeZone":"Europe/London"}})",
         "Asia/Tokyo", "Europe/London"},
        {"no zones from Google keep the stored ones", "America/New_York",
         R"({"id":"abc","etag":"2","start":{"dateTime":"2025-03-14T10:00:00Z"},
             "end":{"dateTime":"2025-03-14T11:00:00Z"}})",
         "Europe/Paris", "America/New_York"},
        {"end follows Google's start zone when nothing else says", std::nullopt,
         R"({"id":"abc","etag":"2","start":{"dateTime":"2025-03-14T10:00:00Z","timeZone":"Asia/Tokyo"},
             "end":{"dateTime":"2025-03-14T11:00:00Z"}})",
         "Asia/Tokyo", "Europe/Paris"},
    };
    for (const auto& c : cases) {
        auto event = storedEvent();
        // An end zone of its own is stored only where the row asks for one; otherwise the end is
        // expected to read as the row's Europe/Paris.
        if (c.storedEndOverride) event->setEndTimeZone(c.storedEndOverride);
        apply(*event, google(c.remote));
        EXPECT_EQ(event->timeZone(), c.start) << c.rule;
        EXPECT_EQ(event->startTimeZone(), c.start) << c.rule;
        EXPECT_EQ(event->endTimeZone(), c.end) << c.rule;
    }
}

TEST_F(GoogleEventFieldMappingTest, EndZoneTakesTheStartZoneWhenNoZoneIsKnown) {
    auto event = storedEvent();
    // Clears the stored zone, which would otherwise win. With no end zone from Google and none in
    // the row, the end takes Google's start zone as the last resort.
    event->setSharedTimeZone(std::nullopt);
    GoogleEvent remote = google(R"({"id":"abc","etag":"2","start":{"dateTime":"2025-03-14T10:00:00Z",
                                    "timeZone":"Asia/Tokyo"},"end":{"dateTime":"2025-03-14T11:00:00Z"}})");
    apply(*event, remote);
    EXPECT_EQ(event->endTimeZone(), QString("Asia/Tokyo"));
}

// Repeated syncs of the same content must not make a row look changed. The test covers both
// routes, first with an equal etag and then with a new etag over the same fields.
TEST_F(GoogleEventFieldMappingTest, UnchangedEventLeavesASavedRowWithoutChanges) {
    QTemporaryDir directory;
    auto container =
        OrvuModelContainerFactory::makePersistentContainer(directory.filePath("default.store"), kNow);
    ModelContext context(container);
    auto event = storedEvent();
    context.insert(event);
    context.save();
    GoogleEvent remote = google(kChangedEvent);
    remote.eventType = "default";
    remote.recurrence = QStringList{"RRULE:FREQ=DAILY"};
    // The first merge brings the row up to date and the save below clears its change marks, so
    // what follows measures the repeated merges alone.
    apply(*event, remote);
    context.save();

    // The same version again: the metadata path writes nothing.
    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::metadataRefreshed);
    EXPECT_FALSE(event->hasChanges());
    EXPECT_FALSE(context.hasChanges());

    // A new etag over identical content writes the etag and nothing else.
    remote.etag = "\"3\"";
    std::vector<QStringList> changes;
    // Observing starts after the save, so only the coming merge is recorded. The callback refers
    // to the local vector, which is declared first and therefore outlives the token.
    const auto token =
        context.observe(event, [&](const RecordChange& change) { changes.push_back(change.fields); });
    EXPECT_EQ(apply(*event, remote), GoogleEventApplication::updated);
    // Pending changes are handled before the count is checked. One notice naming only etag means
    // that writing an equal value to a field is not reported as a change.
    context.processPendingChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], QStringList{"etag"});
}

TEST_F(GoogleEventFieldMappingTest, TimingIsReadThroughTheMergeReaders) {
    struct Case {
        const char* rule;
        const char* remote;
        Date start, end;
        bool isAllDay;
        std::optional<QString> zone;
    };
    // Midnight of 14 March 2025 in Paris is 13 March, 23:00 UTC.
    const Date parisMidnight = Date::fromUnixSeconds(1741942800.0 - 10 * 3600.0);
    // A missing end and an unreadable end differ: the first takes the start, 09:00, while the
    // second becomes now. When the start itself is unreadable and there is no end, both become
    // now. The zone is read from the start value, and an all-day event without one reports none.
    const Case cases[] = {
        {"all-day days in the device zone",
         R"({"id":"a","start":{"date":"2025-03-14"},"end":{"date":"2025-03-15"}})", parisMidnight,
         Date(parisMidnight.secondsSinceReferenceDate() + 86400), true, std::nullopt},
        {"timed with a zone", R"({"id":"a","start":{"dateTime":"2025-03-14T09:00:00.500Z","timeZone":"UTC"},
                                  "end":{"dateTime":"2025-03-14T10:00:00Z"}})",
         Date(kNineUTC.secondsSinceReferenceDate() + 0.5), Date(kNineUTC.secondsSinceReferenceDate() + 3600),
         false, "UTC"},
        {"no end ends at the start", R"({"id":"a","start":{"dateTime":"2025-03-14T09:00:00Z"}})", kNineUTC,
         kNineUTC, false, std::nullopt},
        {"an unreadable end gives now", R"({"id":"a","start":{"dateTime":"2025-03-14T09:00:00Z"},
                                           "end":{"dateTime":"soon"}})",
         kNineUTC, kNow, false, std::nullopt},
        {"an unreadable start gives now", R"({"id":"a","start":{"dateTime":"soon"}})", kNow, kNow, false,
         std::nullopt},
        {"no start at all gives now", R"({"id":"a"})", kNow, kNow, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto timing = GoogleEventTiming::of(google(c.remote), m_readers, kNow);
        EXPECT_EQ(timing.start, c.start) << c.rule;
        EXPECT_EQ(timing.end, c.end) << c.rule;
        EXPECT_EQ(timing.isAllDay, c.isAllDay) << c.rule;
        EXPECT_EQ(timing.startTimeZone, c.zone) << c.rule;
    }
}

TEST(GoogleEventConferenceLink, VideoEntryThenHangoutThenLocationThenDescription) {
    struct Case {
        const char* rule;
        const char* remote;
        std::optional<QString> expected;
    };
    // The first entry typed exactly "video" decides, even without a uri, so the later hangout link
    // and location are not tried. An entry with no type or with "Video" is passed over. A link
    // found in free text keeps its query but stops at the line end. Matching hosts is strict as
    // well: a.b.zoom.us has two labels before zoom.us and is refused.
    const Case cases[] = {
        {"second entry is the first video entry", R"({"id":"a","hangoutLink":"https://meet.google.com/h",
            "conferenceData":{"entryPoints":[{"entryPointType":"phone","uri":"tel:1"},
            {"entryPointType":"video","uri":"https://zoom.us/j/2"},{"entryPointType":"video","uri":"https://x/3"}]}})",
         "https://zoom.us/j/2"},
        {"video entry without uri gives no link even with a hangout link",
         R"({"id":"a","hangoutLink":"https://meet.google.com/h","location":"https://zoom.us/j/1",
            "conferenceData":{"entryPoints":[{"entryPointType":"video"}]}})",
         std::nullopt},
        {"an untyped entry is skipped", R"({"id":"a","hangoutLink":"https://meet.google.com/h",
            "conferenceData":{"entryPoints":[{"uri":"https://zoom.us/j/1"}]}})",
         "https://meet.google.com/h"},
        {"video compared exactly", R"({"id":"a","conferenceData":{"entryPoints":[{"entryPointType":"Video",
            "uri":"https://zoom.us/j/1"}]},"location":"https://teams.live.com/meet/1"})",
         "https://teams.live.com/meet/1"},
        {"location is searched before description",
         R"({"id":"a","location":"Room https://teams.live.com/meet/1",
            "description":"https://zoom.us/j/9"})",
         "https://teams.live.com/meet/1"},
        {"description when the location has none", R"({"id":"a","location":"Room 4",
            "description":"Dial in:\nhttps://zoom.us/j/9?pwd=1\nthanks"})",
         "https://zoom.us/j/9?pwd=1"},
        {"a host two labels deep is not a link", R"({"id":"a","description":"https://a.b.zoom.us/j/1"})",
         std::nullopt},
        {"nothing", R"({"id":"a"})", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(conferenceLink(google(c.remote), links()), c.expected) << c.rule;
}

// The solution's name is preferred, and a solution without a name is treated like none. Unlike
// GoogleEventConversions::conferenceName, this function does name a Webex link. A hangout link of
// an unknown host is still a link, but it yields no name.
TEST(GoogleEventConferenceName, SolutionNameElseTheLinksService) {
    struct Case {
        const char* rule;
        const char* remote;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"solution name wins over another service's link",
         R"({"id":"a","hangoutLink":"https://zoom.us/j/1","conferenceData":{"conferenceSolution":{"name":"Meet Plus"}}})",
         "Meet Plus"},
        {"unnamed solution falls back to the link",
         R"({"id":"a","hangoutLink":"https://zoom.us/j/1","conferenceData":{"conferenceSolution":{}}})",
         "Zoom"},
        {"upper-case Teams host", R"({"id":"a","location":"https://TEAMS.MICROSOFT.COM/l/x"})",
         "Microsoft Teams"},
        {"Webex is named in the merges", R"({"id":"a","location":"https://acme.webex.com/meet/x"})", "Webex"},
        {"Hedepy", R"({"id":"a","description":"https://hedepy.cz/s/1"})", "Hedepy"},
        {"a link of no known service", R"({"id":"a","hangoutLink":"https://example.com/x"})", std::nullopt},
        {"no link, no name", R"({"id":"a"})", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(conferenceName(google(c.remote), links()), c.expected) << c.rule;
}

TEST(GoogleEventReminderMinutes, FollowsTheDefaultsPopupsAndEmptyRules) {
    struct Case {
        const char* reminders;
        std::optional<QString> expected;
    };
    // No value and an empty list mean different things. Absent reminders or useDefault set to true
    // give no value, even with popups listed, and {} gives "[]" because a missing useDefault
    // counts as false. Overrides that are all emails also give no value. Otherwise the popup
    // minutes are kept in order, with duplicates and zero, as in [10,10,0].
    const Case cases[] = {
        {nullptr, std::nullopt},
        {R"({"useDefault":true,"overrides":[{"method":"popup","minutes":5}]})", std::nullopt},
        {R"({"useDefault":false})", "[]"},
        {R"({})", "[]"},
        {R"({"useDefault":false,"overrides":[]})", "[]"},
        {R"({"useDefault":false,"overrides":[{"method":"email","minutes":30}]})", std::nullopt},
        {R"({"useDefault":false,"overrides":[{"method":"popup","minutes":10},{"method":"email","minutes":60},
            {"method":"popup","minutes":10},{"method":"popup","minutes":0}]})",
         "[10,10,0]"},
    };
    for (const auto& c : cases) {
        // The null row leaves out the reminders key altogether, which is a different case from an
        // empty object.
        const QByteArray text = c.reminders ? QByteArray(R"({"id":"a","reminders":)") + c.reminders + "}"
                                            : QByteArray(R"({"id":"a"})");
        EXPECT_EQ(reminderMinutesJSON(GoogleEvent::decodeText(text)), c.expected)
            << (c.reminders ? c.reminders : "absent");
    }
}

// The text built from Google's guests has to be readable by Event and match what Event writes
// itself; otherwise a merge and a local save of the same guests would keep rewriting each other's
// text.
TEST_F(GoogleEventFieldMappingTest, GuestJSONReadsBackAsTheEventsGuestsInGoogleOrder) {
    const GoogleEvent remote = google(R"({"id":"a","attendees":[
        {"email":"Ann@x.com","id":"p1","displayName":"Ann","responseStatus":"needsAction","organizer":true,
         "self":true,"optional":false,"resource":false},
        {"email":"room@resource.calendar.google.com","resource":true,"responseStatus":"accepted"}]})");
    const auto jsonText = attendeesJSON(remote);
    ASSERT_TRUE(jsonText);
    Event::Init init;
    init.id = "a";
    init.calendarID = "work";
    Event event(init);
    event.setAttendeesJSON(jsonText);
    const auto attendees = event.attendees();
    ASSERT_EQ(attendees.size(), 2);
    EXPECT_EQ(attendees[0].email(), "Ann@x.com");
    EXPECT_EQ(attendees[0].googleProfileID, QString("p1"));
    EXPECT_EQ(attendees[0].displayName, QString("Ann"));
    EXPECT_EQ(attendees[0].responseStatus, QString("needsAction"));
    EXPECT_EQ(attendees[0].isOrganizer, true);
    EXPECT_EQ(attendees[0].isSelf, true);
    EXPECT_EQ(attendees[0].optional, false);
    EXPECT_EQ(attendees[0].isResource, false);
    EXPECT_EQ(attendees[1].isResource, true);
    // A flag Google did not send stays without a value, while the false flags sent for Ann are
    // kept as false.
    EXPECT_EQ(attendees[1].isSelf, std::nullopt);
    // The same text the event writes for the same list.
    Event rewritten(init);
    // Writing back the guests just read must reproduce the text exactly, so key order and the
    // treatment of absent flags have to agree on both sides.
    rewritten.setAttendees(attendees);
    EXPECT_EQ(rewritten.attendeesJSON(), jsonText);
    // Ann is the account's own guest and has not answered, so a marker "@self" comes before her
    // lower-cased address. The room has accepted and is left out.
    EXPECT_EQ(needsActionAttendeeEmailsJSON(remote), QString(R"(["@self","ann@x.com"])"));
}

// An empty guest list is stored like a missing one, with no value rather than "[]". This differs
// from reminders, where an empty list is kept as "[]".
TEST_F(GoogleEventFieldMappingTest, NoOrEmptyGuestListGivesNoTexts) {
    for (const char* remote : {R"({"id":"a"})", R"({"id":"a","attendees":[]})"}) {
        EXPECT_EQ(attendeesJSON(google(remote)), std::nullopt) << remote;
        EXPECT_EQ(needsActionAttendeeEmailsJSON(google(remote)), std::nullopt) << remote;
    }
}

}  // namespace
}  // namespace orvu
