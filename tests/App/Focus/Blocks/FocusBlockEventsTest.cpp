// Conflicts in a block's way, its extension over the real store and the fake
// Google, and the order of blocks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"

namespace orvu::FocusBlockEvents {

// Readable failures: the case with the blocker's title and start.
void PrintTo(const Conflict& conflict, std::ostream* out) {
    *out << '"' << conflict.title.toStdString() << "\" at " << conflict.start.unixSeconds();
}
void PrintTo(const ExtendResult& result, std::ostream* out) {
    switch (result.kind()) {
        case ExtendResult::Kind::conflict:
            *out << "conflict with ";
            PrintTo(result.blocker(), out);
            return;
        case ExtendResult::Kind::extended:
            *out << "extended";
            return;
        case ExtendResult::Kind::unavailable:
            *out << "unavailable";
            return;
    }
}

}  // namespace orvu::FocusBlockEvents

namespace orvu::test {
namespace {

using Json = FakeGoogleCalendar::Json;
using FocusBlockEvents::Conflict;
using FocusBlockEvents::ExtendResult;

// ---- firstConflict ----

const Date kEnd = Date::fromUnixSeconds(1'800'000'000);  // the block's current end
Date at(int minutes) {
    return kEnd.addingSeconds(60.0 * minutes);
}

FocusTimeCandidate busy(const QString& title, int startMinutes, int endMinutes,
                        const QString& calendar = QStringLiteral("work")) {
    return {title, at(startMinutes), at(endMinutes), false, calendar, std::nullopt, false};
}

TEST(FocusBlockConflictTest, OnlyBusyEventsStartingBetweenTheEndAndTheRequestedEndBlock) {
    auto allDay = busy("Holiday", 5, 10);
    allDay.isAllDay = true;
    auto transparent = busy("Reminder", 5, 10);
    transparent.transparency = QStringLiteral("transparent");
    auto opaque = busy("Opaque", 5, 10);
    opaque.transparency = QStringLiteral("opaque");
    auto declined = busy("Declined", 5, 10);
    declined.isDeclined = true;
    struct Case {
        const char* name;
        std::vector<FocusTimeCandidate> candidates;
        std::optional<Conflict> expected;
    };
    const std::vector<Case> cases = {
        {"starting exactly at the end", {busy("Standup", 0, 15)}, Conflict{"Standup", at(0)}},
        {"starting inside", {busy("Review", 10, 40)}, Conflict{"Review", at(10)}},
        {"starting at the requested end", {busy("Lunch", 15, 60)}, std::nullopt},
        {"under way at the end", {busy("Workshop", -30, 60)}, std::nullopt},
        {"all-day", {allDay}, std::nullopt},
        {"transparent", {transparent}, std::nullopt},
        {"opaque counts as busy", {opaque}, Conflict{"Opaque", at(5)}},
        {"declined", {declined}, std::nullopt},
        {"hidden calendar", {busy("Other", 5, 10, "hidden")}, std::nullopt},
        {"earliest wins", {busy("Later", 12, 20), busy("Sooner", 3, 20)}, Conflict{"Sooner", at(3)}},
        {"equal starts: first listed",
         {busy("First", 5, 20), busy("Second", 5, 10)},
         Conflict{"First", at(5)}},
        {"skipped ones never hide a later blocker",
         {transparent, busy("Running", -5, 30), busy("Call", 14, 30)},
         Conflict{"Call", at(14)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusBlockEvents::firstConflict(c.candidates, kEnd, at(15), {QStringLiteral("work")}),
                  c.expected)
            << c.name;
    EXPECT_EQ(FocusBlockEvents::firstConflict({busy("Standup", 0, 15)}, kEnd, at(15), {}), std::nullopt)
        << "no visible calendar admits nothing";
}

// ---- sortSnapshots ----

TEST(FocusBlockOrderTest, BlocksGoByStartThenByEventIDInTextOrder) {
    const auto block = [](const char* id, int minutes) {
        return FocusBlockSnapshot{id, "a@x", id, at(minutes), at(minutes + 30), std::nullopt, std::nullopt};
    };
    const std::vector<FocusBlockSnapshot> given = {block("b", 0), block("late", 60), block("a", 0),
                                                   block("B", 0), block("early", -60)};
    const std::vector<QString> expected = {"early", "B", "a", "b", "late"};

    std::vector<FocusBlockSnapshot> vector = given;
    FocusBlockEvents::sortSnapshots(vector);
    QList<FocusBlockSnapshot> list(given.begin(), given.end());
    FocusBlockEvents::sortSnapshots(list);
    std::vector<QString> fromVector, fromList;
    for (const auto& b : vector) fromVector.push_back(b.eventID);
    for (const auto& b : list) fromList.push_back(b.eventID);
    EXPECT_EQ(fromVector, expected);
    EXPECT_EQ(fromList, expected);
}

// ---- extend ----

// The block "blk" (09:00 to 10:00 tomorrow, by the manual clock) of a@x's
// primary calendar on the fake and in the real store, a visible "work"
// calendar, a hidden one and one that does not show its events.
class FocusBlockExtendTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        insertCalendar("work", "a@x", "Work");
        insertCalendar("hidden", "a@x", "Hidden")->setIsVisible(false);
        insertCalendar("muted", "a@x", "Muted")->setShowEvents(false);
        blockStart = clock->now().addingSeconds(86400);
        blockEnd = blockStart.addingSeconds(3600);
        calendars.putEvent("primary", {{"id", "blk"},
                                       {"summary", "Focus"},
                                       {"eventType", "focusTime"},
                                       {"start", {{"dateTime", FakeGoogle::rfc3339(blockStart)}}},
                                       {"end", {{"dateTime", FakeGoogle::rfc3339(blockEnd)}}}});
        block = stored("blk", "Focus", "primary", blockStart, blockEnd, primary);
        mainContext->save();
        google.server().clearRequests();
    }

    std::shared_ptr<Event> stored(const QString& googleID, const QString& title, const QString& calendarID,
                                  Date start, Date end, std::shared_ptr<Calendar> owner = nullptr) {
        Event::Init init;
        init.id = Event::compoundID(calendarID, googleID);
        init.googleEventID = googleID;
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = start;
        init.endDate = end;
        init.eventType = "default";
        auto event = std::make_shared<Event>(init);
        if (owner) event->setCalendar(owner);
        mainContext->insert(event);
        return event;
    }
    // A meeting of "work" starting `minutes` after the block's end, for 30 minutes.
    std::shared_ptr<Event> meeting(const QString& title, double minutes, const QString& calendarID = "work") {
        const Date start = blockEnd.addingSeconds(60.0 * minutes);
        return stored(title, title, calendarID, start, start.addingSeconds(1800));
    }

    ExtendResult extend(Date to, const QString& id = QStringLiteral("primary__blk")) {
        return FocusBlockEvents::extend(id, to, *mainContext, *repository, {QStringLiteral("a@x")});
    }
    std::vector<RecordedRequest> patches() {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "PATCH") found.push_back(r);
        return found;
    }
    // The block's times on the fake, whole seconds written without a fraction.
    std::string googleTime(const char* field) {
        return wholeSeconds(calendars.event("primary", "blk")->at(field).value("dateTime", ""));
    }
    std::string googleEnd() { return googleTime("end"); }
    std::string googleStart() { return googleTime("start"); }
    static std::string wholeSeconds(std::string text) {
        if (const auto millis = text.find(".000"); millis != std::string::npos) text.erase(millis, 4);
        return text;
    }
    static std::string wire(Date date) { return wholeSeconds(FakeGoogle::rfc3339(date)); }

    std::shared_ptr<Calendar> primary;
    std::shared_ptr<Event> block;
    Date blockStart, blockEnd;
};

TEST_F(FocusBlockExtendTest, AFreeExtensionSendsOnePatchWithoutTellingGuestsAndKeepsTheStart) {
    meeting("Lunch", 15);      // starts exactly at the requested end
    meeting("Workshop", -20);  // under way at the block's end
    meeting("Hidden", 5, "hidden");
    meeting("Muted", 5, "muted");
    auto allDay = meeting("Holiday", 5);
    allDay->setIsAllDay(true);
    meeting("Transparent", 5)->setTransparency(QStringLiteral("transparent"));
    meeting("Declined", 5)
        ->setAttendeesJSON(QStringLiteral(R"([{"email":"a@x","responseStatus":"declined"}])"));
    mainContext->save();
    const Date newEnd = blockEnd.addingSeconds(900);

    EXPECT_EQ(extend(newEnd), ExtendResult::extended());
    EXPECT_EQ(block->startDate(), blockStart);
    EXPECT_EQ(block->endDate(), newEnd);
    settleWrites();
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(googleEnd(), wire(newEnd));
    EXPECT_EQ(googleStart(), wire(blockStart));
}

TEST_F(FocusBlockExtendTest, AnExtensionThatIsCoveredOrBlockedWritesNothing) {
    meeting("Standup", 0);
    mainContext->save();
    struct Case {
        const char* name;
        Date to;
        ExtendResult expected;
    };
    const std::vector<Case> cases = {
        {"the current end", blockEnd, ExtendResult::extended()},
        {"earlier than the end", blockEnd.addingSeconds(-600), ExtendResult::extended()},
        {"over a meeting starting at the end", blockEnd.addingSeconds(900),
         ExtendResult::conflict("Standup", blockEnd)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extend(c.to), c.expected) << c.name;
        EXPECT_EQ(block->endDate(), blockEnd) << c.name;
    }
    settleWrites();
    EXPECT_TRUE(patches().empty());
    EXPECT_EQ(googleEnd(), wire(blockEnd));
    EXPECT_EQ(mutations, 0);
}

TEST_F(FocusBlockExtendTest, AMissingBlockOrARefusedMoveIsUnavailable) {
    auto readOnly = std::make_shared<Calendar>(Calendar::compoundID("shared", "a@x"), "shared", "Shared",
                                               "#3366FF", true, false, "reader", 0, "a@x");
    mainContext->insert(readOnly);
    const Date start = blockEnd.addingSeconds(7200);
    auto foreign = stored("ro", "Focus elsewhere", "shared", start, start.addingSeconds(1800), readOnly);
    auto gone = stored("gone", "Deleted block", "primary", start, start.addingSeconds(1800), primary);
    mainContext->save();
    mainContext->remove(gone);
    mainContext->save();

    EXPECT_EQ(extend(blockEnd.addingSeconds(900), "primary__nothing"), ExtendResult::unavailable());
    EXPECT_EQ(extend(start.addingSeconds(3600), "primary__gone"), ExtendResult::unavailable());
    EXPECT_EQ(extend(start.addingSeconds(3600), "shared__ro"), ExtendResult::unavailable());
    EXPECT_EQ(foreign->endDate(), start.addingSeconds(1800));
    settleWrites();
    EXPECT_TRUE(patches().empty());
}

// 1,500 meetings over the eight days after the block, the one right after it
// stored last: a read that keeps 1,000 rows in storage order would miss it.
TEST_F(FocusBlockExtendTest, TheBlockingMeetingIsFoundAmongAThousandAndAHalfInEightDays) {
    for (int i = 0; i < 1499; ++i) meeting(QStringLiteral("Meeting %1").arg(i), 60 + i * 7.5);
    meeting("Dentist", 30);
    mainContext->save();
    const Date requested = blockEnd.addingSeconds(7 * 86400.0);

    EXPECT_EQ(extend(requested), ExtendResult::conflict("Dentist", blockEnd.addingSeconds(1800)));
    EXPECT_EQ(block->endDate(), blockEnd);
}

// Only the eight days after the current end are read: a meeting beyond
// them does not stop a longer extension.
TEST_F(FocusBlockExtendTest, MeetingsPastTheEightDayWindowDoNotBlock) {
    meeting("Far away", 8 * 24 * 60 + 10);
    mainContext->save();
    const Date requested = blockEnd.addingSeconds(9 * 86400.0);
    EXPECT_EQ(extend(requested), ExtendResult::extended());
    EXPECT_EQ(block->endDate(), requested);
    settleWrites();
    EXPECT_EQ(googleEnd(), wire(requested));
}

}  // namespace
}  // namespace orvu::test
