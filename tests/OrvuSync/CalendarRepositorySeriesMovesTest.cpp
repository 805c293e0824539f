/*
 * Exercises moving a recurring series to another calendar and changing its colour, for each
 * RecurrentScope, against the fake Google server and the local store. Both operations return
 * before their requests are done, so a test calls settleWrites() and then compares the recorded
 * requests with the stored events and the failure notifications. Whole-series changes go through
 * the master, which is read from Google if the store lacks it; several tests remove it to reach
 * that path. Refusals must send no change and leave the events as they were.
 */
#include <algorithm>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// A daily series of five occurrences in "primary" (Google and store, master
// loaded), a second calendar "team" of the same account, a calendar of
// another account, and a single event.
class CalendarRepositorySeriesMovesTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // Both accounts must be known, since one case tries to move the series from a@x to a
        // calendar of b@x.
        accounts->list = {QStringLiteral("a@x"), QStringLiteral("b@x")};
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        source = insertCalendar("primary", "a@x", "Me");
        target = insertCalendar("team", "a@x", "Team");
        otherAccount = insertCalendar("elsewhere", "b@x", "Elsewhere");
        mainContext->save();
        // Tomorrow by the test clock, so that the series and the single event lie ahead of the
        // date the sync below is asked for.
        const Date start = clock->now().addingSeconds(86400);
        calendars.putEvent(
            "primary",
            {{"id", "series"},
             {"summary", "Standup"},
             {"eventType", "default"},
             {"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}},
             {"start", {{"dateTime", FakeGoogle::rfc3339(start)}, {"timeZone", "UTC"}}},
             {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(900))}, {"timeZone", "UTC"}}}});
        calendars.putEvent("primary",
                           {{"id", "single"},
                            {"summary", "Lunch"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        repository->isNetworkAvailable = [] { return true; };
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        ASSERT_EQ(inCalendar("primary", true).size(), 5u);
        // The master is loaded up front, so that the first request of a move or a whole-series
        // colour is the change itself and not a read.
        master = drive(repository->loadSeriesMaster(inCalendar("primary", true).front()));
        ASSERT_NE(master, nullptr);
        // Tests index the recorded requests from 0, which only works once the loading requests are
        // dropped.
        google.server().clearRequests();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // The stored occurrences (or everything) of a calendar.
    std::vector<std::shared_ptr<Event>> inCalendar(const QString& calendarID, bool occurrencesOnly = false) {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("calendarID") == calendarID;
        auto rows = mainContext->fetch<Event>(descriptor);
        if (occurrencesOnly)
            rows.erase(
                std::remove_if(rows.begin(), rows.end(),
                               [](const auto& e) { return e->recurringEventID().value_or("") != "series"; }),
                rows.end());
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
        return rows;
    }
    // Searches by Google ID and not by calendar, so it also finds the event after a move. The
    // event must be in the store, because front() is taken without a check.
    std::shared_ptr<Event> single() {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("googleEventID") == QStringLiteral("single");
        return mainContext->fetch<Event>(descriptor).front();
    }
    std::vector<RecordedRequest> requestsOf(const std::string& method) {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == method) found.push_back(r);
        return found;
    }
    // Method and path without the query, so parameters such as sendUpdates are checked separately
    // on the request.
    std::vector<std::string> requestLines() {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : google.server().requests()) lines.push_back(r.method + " " + r.path);
        return lines;
    }

    std::shared_ptr<Calendar> source, target, otherAccount;
    // The same object the store works with, so tests can see a move or a new stamp on it without
    // fetching again.
    std::shared_ptr<Event> master;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

// The call names the third occurrence, but the request must address "series": Google moves a
// recurring event as a whole through its master.
TEST_F(CalendarRepositorySeriesMovesTest, AWholeSeriesMovesByItsMasterAndBothCalendarsAreReadAgain) {
    repository->moveEvent(inCalendar("primary", true)[2], target, RecurrentScope::allEvents);
    settleWrites();
    const auto lines = requestLines();
    // At least the move and one list read for each calendar. Asserting it first keeps the indexing
    // below within bounds.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "POST /calendar/v3/calendars/primary/events/series/move");
    EXPECT_EQ(google.server().requests()[0].queryItem("destination"), "team");
    EXPECT_EQ(google.server().requests()[0].queryItem("sendUpdates"), "none");
    // The two reads are counted and not placed by index, so the test doesn't fix which calendar is
    // read first.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GET /calendar/v3/calendars/primary/events"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GET /calendar/v3/calendars/team/events"), 1);
    // The stored ID is built from calendar and Google ID, so the move turns primary__series into
    // team__series on the existing master object.
    EXPECT_EQ(master->id(), "team__series");
    EXPECT_TRUE(inCalendar("primary", true).empty());
    // All five occurrences must arrive with the master; neither calendar may keep a part of the
    // series.
    EXPECT_EQ(inCalendar("team", true).size(), 5u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySeriesMovesTest, RefusedSeriesMovesSendNothing) {
    struct Case {
        const char* name;
        // A function and not an event, so that it runs when its case does. The last case changes
        // the master's organizer as a side effect; done while the list is built, that change would
        // already be in force for the cases before it.
        std::function<std::shared_ptr<Event>()> event;
        std::shared_ptr<Calendar> to;
        RecurrentScope scope;
        const char* message;
    };
    const char* kWholeSeries = "Google Calendar can only move the entire recurring series between calendars.";
    const char* kAccounts = "Moving a recurring series between Google accounts isn't supported.";
    const std::vector<Case> cases = {
        {"one occurrence", [&] { return inCalendar("primary", true)[1]; }, target, RecurrentScope::thisEvent,
         kWholeSeries},
        {"this and following", [&] { return inCalendar("primary", true)[1]; }, target,
         RecurrentScope::thisAndFuture, kWholeSeries},
        {"the master alone", [&] { return master; }, target, RecurrentScope::thisEvent, kWholeSeries},
        {"another account", [&] { return inCalendar("primary", true)[1]; }, otherAccount,
         RecurrentScope::allEvents, kAccounts},
        {"not the organizer",
         [&] {
             master->setOrganizerEmail(QStringLiteral("boss@elsewhere.com"));
             return inCalendar("primary", true)[1];
         },
         target, RecurrentScope::allEvents, "Can't move \"Standup\" — you're not the organizer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that exactly one failure must come from this move.
        failures.clear();
        repository->moveEvent(c.event(), c.to, c.scope);
        settleWrites();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"], c.message);
    }
    // Checked once after the loop, so it covers all five cases: a refusal comes before any
    // request, not as an answer from Google.
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(inCalendar("primary", true).size(), 5u);
    EXPECT_EQ(master->calendarID(), "primary");
}

TEST_F(CalendarRepositorySeriesMovesTest, AMoveToItsOwnCalendarDoesNothingAndASingleEventMovesAlone) {
    // With another calendar as the target, thisEvent and thisAndFuture are refused with a message.
    // Here they must pass in silence, so the check for the same calendar has to come before the
    // check of the scope.
    for (RecurrentScope scope :
         {RecurrentScope::thisEvent, RecurrentScope::thisAndFuture, RecurrentScope::allEvents})
        repository->moveEvent(inCalendar("primary", true)[1], source, scope);
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(failures.empty());

    const auto lunch = single();
    // The single event belongs to no series, so allEvents must not lead to a search for a master;
    // the request names the event itself.
    repository->moveEvent(lunch, target, RecurrentScope::allEvents);
    settleWrites();
    const auto lines = requestLines();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "POST /calendar/v3/calendars/primary/events/single/move");
    EXPECT_EQ(lunch->id(), "team__single");
    // Lunch starts together with the first occurrence, yet the series must stay where it is.
    EXPECT_EQ(inCalendar("primary", true).size(), 5u);
}

TEST_F(CalendarRepositorySeriesMovesTest, AnUnloadableMasterMovesNothing) {
    auto occurrence = inCalendar("primary", true)[1];
    // Without the stored master the move has to read it from Google first, and the 404 queued
    // below answers that read.
    mainContext->remove(master);
    mainContext->save();
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
    repository->moveEvent(occurrence, target, RecurrentScope::allEvents);
    settleWrites();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], "Couldn't load the recurring series. No events were moved.");
    // Only the move would be a POST. The failed read itself is a GET and is expected here.
    EXPECT_TRUE(requestsOf("POST").empty());
    EXPECT_EQ(occurrence->calendarID(), "primary");
}

// The repository goes while Google holds the master the move reads first:
// once Google answers, the move ends without touching it and sends nothing.
TEST_F(CalendarRepositorySeriesMovesTest, ARepositoryGoneWhileTheMasterIsReadMovesNothing) {
    auto occurrence = inCalendar("primary", true)[1];
    // Removing the master forces the read that is then held; with a stored one the move would go
    // straight to its POST.
    mainContext->remove(master);
    mainContext->save();
    HeldRoute held(google.server(), "GET", FakeGoogleCalendar::kEventPath);
    repository->moveEvent(occurrence, target, RecurrentScope::allEvents);
    // Makes sure the read has reached the server, so that the repository really goes while the
    // move is waiting for it.
    ASSERT_TRUE(held.waitFor(1));
    dropRepositoryWhileGoogleHolds(held);
    EXPECT_TRUE(requestsOf("POST").empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(occurrence->calendarID(), "primary");
}

TEST_F(CalendarRepositorySeriesMovesTest, LocalCommitsMoveTheStoredEventsOnly) {
    // Five seconds ahead of the clock, so that a stamp taken from the clock by mistake would
    // differ from the commit date.
    const Date commit = clock->now().addingSeconds(5);
    repository->localCommitDate = [commit] { return commit; };
    auto occurrence = inCalendar("primary", true)[1];
    // The scope that a move through Google refuses: a local commit can move one occurrence out of
    // its series.
    repository->moveEvent(occurrence, target, RecurrentScope::thisEvent);
    // Read before settleWrites(), so the move must be complete when the call returns. Both the
    // calendar ID and the link to the calendar have to change, or the two would disagree.
    EXPECT_EQ(occurrence->calendarID(), "team");
    EXPECT_EQ(occurrence->calendar(), target);
    EXPECT_EQ(inCalendar("primary", true).size(), 4u);
    // The remaining four follow, and the master with them, although one occurrence had already
    // gone to the other calendar.
    repository->moveEvent(inCalendar("primary", true)[0], target, RecurrentScope::allEvents);
    settleWrites();
    EXPECT_TRUE(inCalendar("primary", true).empty());
    EXPECT_EQ(master->calendarID(), "team");
    EXPECT_EQ(master->lastModified(), commit);
    // Synced and not pending, so the event isn't marked as a change that still has to go to
    // Google.
    EXPECT_EQ(master->syncState(), SyncState::synced);
    EXPECT_TRUE(google.server().requests().empty());
}

// Runs the refusal first and then the split on the same occurrence, so that the event type is the
// one difference between them.
TEST_F(CalendarRepositorySeriesMovesTest, ThisAndFollowingColoursSplitTheSeriesExceptForBirthdays) {
    auto occurrence = inCalendar("primary", true)[2];
    occurrence->setEventType(QStringLiteral("birthday"));
    repository->setEventColor(occurrence, QStringLiteral("4"), RecurrentScope::thisAndFuture);
    settleWrites();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "Birthday color can only change for one occurrence or the entire series.");
    EXPECT_TRUE(google.server().requests().empty());
    // Back to an ordinary event; left as a birthday, the second call would be refused like the
    // first.
    occurrence->setEventType(QStringLiteral("default"));

    repository->setEventColor(occurrence, QStringLiteral("4"), RecurrentScope::thisAndFuture);
    // Checked before the writes settle: the colour shows in the store at once, while the requests
    // follow.
    EXPECT_EQ(occurrence->colorID(), "4");
    settleWrites();
    const auto lines = requestLines();
    ASSERT_GE(lines.size(), 3u);
    // The order matters: the instances are read first, then the old series is patched, and then
    // the new one is created for the third day onwards.
    EXPECT_EQ(lines[0], "GET /calendar/v3/calendars/primary/events/series/instances");
    EXPECT_EQ(lines[1], "PATCH /calendar/v3/calendars/primary/events/series");
    EXPECT_EQ(lines[2], "POST /calendar/v3/calendars/primary/events");
    // Index 2 is the POST, whose body must carry the new colour, so that Google applies it to the
    // new series from the start.
    const auto created = Json::parse(google.server().requests()[2].body);
    EXPECT_EQ(created.value("colorId", ""), "4");
    EXPECT_EQ(google.server().requests()[1].queryItem("sendUpdates"), "none");
    // Still the birthday's failure alone; the split added none.
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(CalendarRepositorySeriesMovesTest,
       AWholeSeriesColourRecoloursTheStoredOccurrencesAtOnceAndSendsOnlyTheMaster) {
    // A stamp taken from the clock during SetUp() is 30 seconds older than this and would fail the
    // check in the loop.
    clock->advance(std::chrono::seconds(30));
    const Date later = clock->now();
    repository->setEventColor(inCalendar("primary", true)[1], QStringLiteral("6"), RecurrentScope::allEvents);
    settleWrites();
    // Covers each stored occurrence and not just the one named in the call, since they take the
    // colour without being fetched again.
    for (const auto& occurrence : inCalendar("primary", true)) {
        EXPECT_EQ(occurrence->colorID(), "6");
        EXPECT_GE(occurrence->lastModified(), later);
    }
    const auto patches = requestsOf("PATCH");
    // One PATCH for five recoloured occurrences: Google passes the master's colour on, so sending
    // each of them would be needless and would turn them into exceptions.
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].path, "/calendar/v3/calendars/primary/events/series");
    EXPECT_EQ(patches[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(calendars.event("primary", "series")->value("colorId", ""), "6");
    EXPECT_EQ(repository->undoManager().undoActionName(), "Edit Event");
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySeriesMovesTest, OneOccurrenceOrASingleEventIsRecolouredAsAnOrdinaryEdit) {
    auto occurrence = inCalendar("primary", true)[1];
    repository->setEventColor(occurrence, QStringLiteral("7"), RecurrentScope::thisEvent);
    // The single event has no series, so allEvents must act on it just as thisEvent would.
    repository->setEventColor(single(), QStringLiteral("3"), RecurrentScope::allEvents);
    settleWrites();
    // Two independent edits: each sent on its own, in no fixed order.
    std::set<std::string> patched;
    for (const auto& request : requestsOf("PATCH")) patched.insert(request.path);
    EXPECT_EQ(patched, (std::set<std::string>{"/calendar/v3/calendars/primary/events/" +
                                                  occurrence->googleEventID().toStdString(),
                                              "/calendar/v3/calendars/primary/events/single"}));
    // The set above would hide a request sent twice, so the number is checked as well.
    EXPECT_EQ(requestsOf("PATCH").size(), 2u);
    EXPECT_EQ(occurrence->colorID(), "7");
    // The next day keeps no colour of its own, which shows that the edit didn't spread to the
    // series.
    EXPECT_EQ(inCalendar("primary", true)[2]->colorID(), std::nullopt);
    EXPECT_EQ(single()->colorID(), "3");
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySeriesMovesTest, AWholeSeriesColourWithoutItsMasterChangesNothing) {
    // The colour change now depends on reading the master from Google, which each pass below
    // answers with a 404.
    mainContext->remove(master);
    mainContext->save();
    struct Case {
        const char* eventType;
        const char* message;
    };
    // The same failure with two wordings: the message is chosen by the type of the occurrence,
    // which each pass sets before the call.
    for (const Case& c : {Case{"default", "Couldn't load the recurring series. No color was changed."},
                          Case{"birthday", "Couldn't load the birthday series. No color was changed."}}) {
        SCOPED_TRACE(c.eventType);
        failures.clear();
        // Queued in each pass, because an enqueued answer serves one request and both passes read
        // the master.
        google.server()
            .route("GET", FakeGoogleCalendar::kEventPath)
            .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
        auto occurrence = inCalendar("primary", true)[1];
        occurrence->setEventType(QString::fromLatin1(c.eventType));
        repository->setEventColor(occurrence, QStringLiteral("2"), RecurrentScope::allEvents);
        settleWrites();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"], c.message);
        // The occurrence must have no colour after the failed read, so no early local change may
        // be left behind.
        EXPECT_EQ(occurrence->colorID(), std::nullopt);
    }
    EXPECT_TRUE(requestsOf("PATCH").empty());
}

}  // namespace
}  // namespace orvu::test
