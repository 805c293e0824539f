// Removing focus blocks through the real repository, store and fake Google.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"

namespace orvu::test {
namespace {

using Json = FakeGoogleCalendar::Json;

// Seeds the same three focus blocks in the fake Google and in the local store, removes two of them
// plus an id neither side knows, and looks at both sides. SetUp() must finish before any removal,
// since it also empties the request log. A removal shows in the local store at once, while the
// DELETE requests are looked for after the pending mutations have been replayed and the writes
// have settled.
class FocusBlockRemovalTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x", "Me");
        for (const char* id : {"b1", "b3", "other"}) putBlock(QString::fromLatin1(id));
        mainContext->save();
        // Forgets the requests logged so far, so the test reads a log that starts with its own
        // removals.
        google.server().clearRequests();
    }

    // The two copies must agree in id and times: a one-hour block starting 24 hours after the
    // clock's now.
    void putBlock(const QString& googleID) {
        const Date start = clock->now().addingSeconds(86400);
        calendars.putEvent("primary",
                           {{"id", googleID.toStdString()},
                            {"summary", "Focus"},
                            {"eventType", "focusTime"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        Event::Init init;
        // The local id joins calendar and event, so "b1" becomes "primary__b1", the form the test
        // passes to removeBlocks().
        init.id = Event::compoundID(QStringLiteral("primary"), googleID);
        init.googleEventID = googleID;
        init.calendarID = QStringLiteral("primary");
        init.title = QStringLiteral("Focus");
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = QStringLiteral("focusTime");
        mainContext->insert(std::make_shared<Event>(init));
    }
    bool storedLocally(const char* id) {
        return !mainContext->fetch<Event>({Predicate::field("id") == QString::fromLatin1(id)}).empty();
    }
};

TEST_F(FocusBlockRemovalTest, AMissingIdIsSkippedAndTheOthersAreDeletedWithoutTellingGuests) {
    FocusScheduling::removeBlocks(
        {QStringLiteral("primary__b1"), QStringLiteral("primary__gone"), QStringLiteral("primary__b3")},
        *mainContext, *repository);

    EXPECT_FALSE(storedLocally("primary__b1"));
    EXPECT_FALSE(storedLocally("primary__b3"));
    EXPECT_TRUE(storedLocally("primary__other"));
    drive(repository->replayPendingMutations());
    settleWrites();
    std::vector<std::string> deleted;
    for (const RecordedRequest& request : google.server().requests()) {
        if (request.method != "DELETE") continue;
        // Keeps what follows the last slash, so a path ending in "/events/b1" gives "b1".
        deleted.push_back(request.path.substr(request.path.rfind('/') + 1));
        EXPECT_EQ(request.queryItem("sendUpdates"), "none") << request.path;
    }
    std::sort(deleted.begin(), deleted.end());  // the sends run side by side
    // Comparing the whole list also proves that the unknown id sent no DELETE and that neither
    // block was deleted twice.
    EXPECT_EQ(deleted, (std::vector<std::string>{"b1", "b3"}));
    // The fake keeps a deleted event and marks it cancelled, so it can still be looked up here.
    EXPECT_EQ(calendars.event("primary", "b1")->value("status", ""), "cancelled");
    EXPECT_EQ(calendars.event("primary", "b3")->value("status", ""), "cancelled");
    EXPECT_NE(calendars.event("primary", "other")->value("status", ""), "cancelled");
}

}  // namespace
}  // namespace orvu::test
