/*
 * Covers pasting, duplicating and cutting events through MainWindowPaste, over a real store and
 * the fake Google server. An event goes onto the clipboard, paste() turns it into a new event at
 * the target time, and the follow-up callback reports the new id; duplicate() takes the event
 * directly and needs no clipboard. A paste after a cut also deletes the original, but not before
 * the copy has been stored. The tests read the results from the "work" calendar, leaving out the
 * source event by its id.
 */
#include <gtest/gtest.h>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/MainWindow/MainWindowPaste.h"

namespace orvu {
namespace {

class MainWindowPasteTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        // The base class must run first, because it sets up the clock that is handed over here.
        // The repository is fetched through a callback and not held by this fixture's paste object
        // directly.
        MainWindowStoreTest::SetUp();
        paste = std::make_unique<MainWindowPaste>(
            [this] { return sharedRepository(); }, clipboard, clock,
            [this](const std::shared_ptr<Event>& e) { followedUp.push_back(e->id()); });
    }
    void TearDown() override {
        // Dropped before the base class takes the store down, as its callbacks reach into this
        // fixture.
        paste.reset();
        MainWindowStoreTest::TearDown();
    }

    // A stored meeting with guests, a call, reminders and a colour.
    std::shared_ptr<Event> meeting(Date start, Date end, bool isAllDay = false) {
        // The Google id is fixed, so each call stores the same compound id. A test that calls this
        // more than once has to remove the earlier event first.
        auto event = storeEvent(QStringLiteral("m1"), QStringLiteral("work"), QStringLiteral("Planning"),
                                start, end, isAllDay);
        event->setLocation(QStringLiteral("Room 4"));
        event->setEventDescription(QStringLiteral("Agenda"));
        event->setColorID(QStringLiteral("5"));
        event->setAttendeesJSON(QStringLiteral(R"([{"email":"b@y"}])"));
        event->setNeedsActionAttendeeEmailsJSON(QStringLiteral(R"(["b@y"])"));
        event->setConferenceLink(QStringLiteral("https://meet.example/abc"));
        event->setConferenceName(QStringLiteral("Meet"));
        event->setReminderMinutesJSON(QStringLiteral("[10]"));
        event->setTransparency(QStringLiteral("transparent"));
        event->setVisibility(QStringLiteral("private"));
        event->setTimeZone(QStringLiteral("Europe/Warsaw"));
        mainContext->save();
        return event;
    }

    // The events of "work" other than `source`.
    std::vector<std::shared_ptr<Event>> created(const QString& sourceID) {
        std::vector<std::shared_ptr<Event>> result;
        for (const auto& event : eventsOf(QStringLiteral("work")))
            if (event->id() != sourceID) result.push_back(event);
        return result;
    }

    EventClipboard clipboard;
    std::unique_ptr<MainWindowPaste> paste;
    QStringList followedUp;
};

TEST_F(MainWindowPasteTest, PasteTargetsFollowTheTableOfDaysSlotsAndAllDayEvents) {
    struct Case {
        const char* name;
        const char* copiedStart;
        const char* copiedEnd;
        bool copiedAllDay;
        const char* target;
        bool onDay;
        const char* start;
        const char* end;
    };
    // A slot gives the exact start: 10:15 to 11:00 dropped at 14:30 ends at 15:15. A day gives
    // only the date, and the copied time of day stays. On 28 March 2027 Warsaw jumps from 02:00 to
    // 03:00, so 02:30 becomes 03:00 and the half hour of length is kept, ending at 03:30. An
    // all-day event always shrinks to one day, so the copied 1 to 3 April becomes 6 to 7 April,
    // with the end exclusive.
    const Case cases[] = {
        {"timed onto a slot keeps its length", "2027-04-01T10:15:00+02:00", "2027-04-01T11:00:00+02:00",
         false, "2027-04-06T14:30:00+02:00", false, "2027-04-06T14:30:00+02:00", "2027-04-06T15:15:00+02:00"},
        {"timed onto a day keeps its time of day", "2027-04-01T10:15:00+02:00", "2027-04-01T11:00:00+02:00",
         false, "2027-04-06T00:00:00+02:00", true, "2027-04-06T10:15:00+02:00", "2027-04-06T11:00:00+02:00"},
        {"a skipped time of day takes the next existing time", "2027-04-01T02:30:00+02:00",
         "2027-04-01T03:00:00+02:00", false, "2027-03-28T00:00:00+01:00", true, "2027-03-28T03:00:00+02:00",
         "2027-03-28T03:30:00+02:00"},
        {"all-day onto a slot is one day on that day", "2027-04-01T00:00:00+02:00",
         "2027-04-03T00:00:00+02:00", true, "2027-04-06T14:30:00+02:00", false, "2027-04-06T00:00:00+02:00",
         "2027-04-07T00:00:00+02:00"},
        {"all-day onto a day is one day on that day", "2027-04-01T00:00:00+02:00",
         "2027-04-02T00:00:00+02:00", true, "2027-04-08T00:00:00+02:00", true, "2027-04-08T00:00:00+02:00",
         "2027-04-09T00:00:00+02:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = meeting(at(c.copiedStart), at(c.copiedEnd), c.copiedAllDay);
        ASSERT_TRUE(clipboard.copy(*source));
        paste->paste(at(c.target), c.onDay);

        const auto made = created(source->id());
        ASSERT_EQ(made.size(), 1u);
        const Event& pasted = *made.front();
        // A pasted event has a bare UUID as its id, without the calendar part of a compound id and
        // without the prefix that a duplicate gets.
        EXPECT_TRUE(isPlainUuid(pasted.id())) << pasted.id().toStdString();
        EXPECT_EQ(pasted.startDate(), at(c.start));
        EXPECT_EQ(pasted.endDate(), at(c.end));
        EXPECT_EQ(pasted.isAllDay(), c.copiedAllDay);
        EXPECT_EQ(pasted.title(), QStringLiteral("Planning"));
        EXPECT_EQ(pasted.calendarID(), QStringLiteral("work"));
        EXPECT_EQ(pasted.location(), QStringLiteral("Room 4"));
        EXPECT_EQ(pasted.eventDescription(), QStringLiteral("Agenda"));
        EXPECT_EQ(pasted.colorID(), QStringLiteral("5"));
        EXPECT_EQ(pasted.attendeesJSON(), QStringLiteral(R"([{"email":"b@y"}])"));
        EXPECT_EQ(pasted.needsActionAttendeeEmailsJSON(), QStringLiteral(R"(["b@y"])"));
        EXPECT_EQ(pasted.conferenceLink(), QStringLiteral("https://meet.example/abc"));
        EXPECT_EQ(pasted.conferenceName(), QStringLiteral("Meet"));
        EXPECT_EQ(pasted.reminderMinutesJSON(), QStringLiteral("[10]"));
        EXPECT_EQ(pasted.timeZone(), std::nullopt) << "a paste takes no zone of its own";
        EXPECT_EQ(pasted.transparency(), std::nullopt) << "only a duplicate copies transparency";
        // The new event is already in the local store while its creation at Google is still
        // outstanding.
        EXPECT_EQ(pasted.syncState(), SyncState::pending);
        EXPECT_EQ(pasted.lastModified(), clock->now());
        EXPECT_EQ(followedUp, QStringList{pasted.id()});
        EXPECT_TRUE(clipboard.hasCopiedEvent()) << "a copy stays on the clipboard";

        // Writes for this round must finish before their events are removed. Removing both source
        // and copy then lets the next round store "m1" again and find just one created event.
        settleWrites();
        for (const auto& event : eventsOf(QStringLiteral("work"))) mainContext->remove(event);
        mainContext->save();
        followedUp.clear();
    }
}

TEST_F(MainWindowPasteTest, DuplicateCopiesTheEventUnderATemporaryIdThatIsAlsoItsGoogleId) {
    const auto source = meeting(at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:30:00+02:00"));
    paste->duplicate(*source);

    const auto made = created(source->id());
    ASSERT_EQ(made.size(), 1u);
    const Event& copy = *made.front();
    EXPECT_TRUE(copy.id().startsWith(QStringLiteral("orvu-temp-"))) << copy.id().toStdString();
    // The prefix "orvu-temp-" is 10 characters long, so mid(10) leaves the UUID part.
    EXPECT_TRUE(isPlainUuid(copy.id().mid(10)));
    EXPECT_EQ(copy.googleEventID(), copy.id());
    EXPECT_EQ(copy.startDate(), source->startDate());
    EXPECT_EQ(copy.endDate(), source->endDate());
    // Zone, transparency and visibility come along here, whereas a paste leaves the zone and the
    // transparency unset.
    EXPECT_EQ(copy.timeZone(), QStringLiteral("Europe/Warsaw"));
    EXPECT_EQ(copy.transparency(), QStringLiteral("transparent"));
    EXPECT_EQ(copy.visibility(), QStringLiteral("private"));
    EXPECT_EQ(copy.attendeesJSON(), source->attendeesJSON());
    EXPECT_EQ(copy.reminderMinutesJSON(), QStringLiteral("[10]"));
    EXPECT_EQ(copy.syncState(), SyncState::pending);
    EXPECT_EQ(followedUp, QStringList{copy.id()});

    paste->duplicate(*source);
    EXPECT_EQ(created(source->id()).size(), 2u) << "every duplicate is a new event";
}

TEST_F(MainWindowPasteTest, NothingHappensWithoutClipboardRepositoryOrForABirthday) {
    const auto source = meeting(at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    // Has to come before the copy() below, which fills the clipboard that this fixture's paste
    // object shares.
    paste->paste(at("2027-04-05T10:00:00+02:00"), false);  // empty clipboard

    MainWindowPaste withoutRepository([] { return std::shared_ptr<CalendarRepository>(); }, clipboard, clock);
    // The clipboard is filled first, so the missing repository is the one thing that can stop the
    // next paste.
    ASSERT_TRUE(clipboard.copy(*source));
    withoutRepository.paste(at("2027-04-05T10:00:00+02:00"), false);
    withoutRepository.duplicate(*source);

    // Changed last, because the earlier calls need an ordinary event to show that something else
    // held them back.
    source->setEventType(QStringLiteral("birthday"));
    mainContext->save();
    paste->duplicate(*source);

    // One check at the end covers all the attempts above, since any of them would have left an
    // event in "work".
    EXPECT_TRUE(created(source->id()).empty());
    EXPECT_TRUE(followedUp.isEmpty());
}

TEST_F(MainWindowPasteTest, PastingACutEventMovesItWithoutNotifyingGuests) {
    const auto source = meeting(at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    const QString sourceID = source->id();
    ASSERT_TRUE(clipboard.cut(*source));
    paste->paste(at("2027-04-05T15:00:00+02:00"), false);

    // The local delete is visible at once, before the server has been told; the request itself is
    // checked after settleWrites().
    EXPECT_EQ(stored(sourceID), nullptr) << "the cut event is gone";
    const auto remaining = eventsOf(QStringLiteral("work"));
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining.front()->startDate(), at("2027-04-05T15:00:00+02:00"));
    EXPECT_FALSE(clipboard.hasCopiedEvent()) << "a completed move empties the clipboard";

    settleWrites();
    // The path carries the Google id "m1", not the compound id used in the local store. A single
    // request with sendUpdates set to "none" keeps Google from mailing the guests about the
    // deletion.
    const auto deletes = google.server().requests("DELETE", "/calendar/v3/calendars/work/events/m1");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes.front().queryItem("sendUpdates"), "none");
}

TEST_F(MainWindowPasteTest, CutEventStaysWhenItsCopyCouldNotBeCreated) {
    const auto source = meeting(at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    const QString sourceID = source->id();
    ASSERT_TRUE(clipboard.cut(*source));
    // Installed after the source is stored, because the trigger aborts every insert into Event
    // from here on. Deletes still work, so only the order of the steps in paste() can keep the
    // original.
    executeOutside("CREATE TRIGGER refuse BEFORE INSERT ON Event BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    paste->paste(at("2027-04-05T15:00:00+02:00"), false);

    ASSERT_NE(stored(sourceID), nullptr) << "the original stays where it was";
    EXPECT_FALSE(stored(sourceID)->isDeleted());
    // One event in the calendar means that the refused copy left nothing behind either.
    EXPECT_EQ(eventsOf(QStringLiteral("work")).size(), 1u);
    EXPECT_TRUE(clipboard.hasCopiedEvent());
    EXPECT_TRUE(clipboard.isCut()) << "the cut can be pasted again";
}

}  // namespace
}  // namespace orvu
