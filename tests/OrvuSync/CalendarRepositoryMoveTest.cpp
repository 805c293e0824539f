/*
 * Exercises moving one event between calendars, through the repository, against a fake Google
 * server and a driven clock. Each test starts a move, lets the driver run it to its end, then
 * checks three places: the requests Google received, the state Google holds, and the local event
 * with its identity, calendar and sync state. Moves within an account go through Google's move
 * endpoint, while moves across accounts insert a copy and then delete the source. Much of the code
 * therefore covers what happens when one of those two steps is refused, goes unanswered or is
 * repeated.
 */
#include <atomic>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "RepositoryTest.h"
#include "Support/HeldAnswers.h"
#include "Support/HeldRoute.h"
#include "Support/SyncDriver.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// Every test begins with the same confirmed event, "e1" in "primary" of a@x, held both by the fake
// Google and by the local store. Failure notices are gathered in `failures`, so a test can check
// what the user is told as well as what a move returned.
class CalendarRepositoryMoveTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        source = insertCalendar("primary", "a@x", "Me");
        // `target` and `other` carry the same Google calendar ID, "team", under two accounts.
        // After a move `calendarID()` is "team" for both, so tests compare `calendar()` with one
        // of these rows to tell which account the event landed in.
        target = insertCalendar("team", "a@x", "Team");
        other = insertCalendar("team", "b@x", "Team of B");
        const Date start = clock->now().addingSeconds(86400);
        calendars.putEvent("primary",
                           {{"id", "e1"},
                            {"summary", "Lunch"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        Event::Init init;
        // The local ID joins calendar ID and Google event ID with two underscores. A move to
        // "team" that keeps the Google ID thus turns "primary__e1" into "team__e1".
        init.id = "primary__e1";
        init.googleEventID = "e1";
        init.calendarID = "primary";
        init.title = "Lunch";
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        // With the type known here, a move sends no request to look it up. The tests that compare
        // exact request lists or counts depend on this.
        init.eventType = "default";
        event = std::make_shared<Event>(init);
        event->setCalendar(source);
        mainContext->insert(event);
        mainContext->save();
        // Drops whatever was recorded during setup, so the request lists hold just what the test
        // itself causes.
        google.server().clearRequests();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // Gives method and path in the order of arrival, without the query, which lets a test compare
    // the sequence of steps as plain strings.
    std::vector<std::string> requestLines() {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : google.server().requests()) lines.push_back(r.method + " " + r.path);
        return lines;
    }

    std::shared_ptr<Calendar> source, target, other;
    std::shared_ptr<Event> event;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryMoveTest, AMoveWithinOneAccountUsesGooglesMoveAndTakesTheNewIdentity) {
    EXPECT_TRUE(drive(repository->moveSingleEvent(event, "team", "a@x", "a@x")));
    const auto requests = google.server().requests("POST", "/calendar/v3/calendars/primary/events/e1/move");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].queryItem("destination"), "team");
    // Google is asked not to mail the guests about the move.
    EXPECT_EQ(requests[0].queryItem("sendUpdates"), "none");
    // Google's move keeps the event ID, so just the calendar part of the local ID changes.
    EXPECT_EQ(event->id(), "team__e1");
    EXPECT_EQ(event->calendarID(), "team");
    EXPECT_EQ(event->calendar(), target);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(calendars.event("team", "e1").has_value());
}

// The application may go while a move waits for Google (a quit); the move
// then ends at its next step without touching the repository it came from.
TEST_F(CalendarRepositoryMoveTest, AMoveWhoseRepositoryWentMeanwhileEndsWithoutTouchingIt) {
    // The first pass stays within a@x and waits at the move endpoint; the second goes to b@x and
    // waits at the insert. Both routes are made to hang in each pass, so the move is caught at its
    // first write whichever way it goes.
    for (const char* targetAccount : {"a@x", "b@x"}) {
        SCOPED_TRACE(targetAccount);
        google.server().route("POST", FakeGoogleCalendar::kMovePath).enqueue(Reply::hang());
        google.server().route("POST", FakeGoogleCalendar::kEventsPath).enqueue(Reply::hang());
        auto move = repository->moveSingleEvent(event, "team", "a@x", QString::fromLatin1(targetAccount));
        // The sync actor comes from the store, not the repository, because the repository is
        // destroyed while this driver is still in use.
        SyncDriver driver(clock, transport, *store->syncActor());
        driver.heldRequests = [this] { return transport->inFlight(); };
        // Waits until the request is really out. Dropping the repository earlier would not test a
        // move suspended on Google's answer.
        driver.settle([this] { return transport->inFlight() == 1; });
        repository.reset();
        // The held request gives up on the client's deadline and the move resumes.
        EXPECT_FALSE(driver.run(std::move(move)));
        // The next pass needs a repository again. It is built on the same context, store and
        // transport, and the event is still in "primary" because the move ended with false.
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, tokens, accounts, nullptr, nullptr,
            fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
    }
}

// The repository goes while Google holds the check of the event's type the
// move makes first, and Google then refuses it: the move ends without
// telling anything or touching the repository that went.
TEST_F(CalendarRepositoryMoveTest, ARepositoryGoneWhileTheTypeCheckIsHeldEndsTheMoveQuietly) {
    // Without a known type the move first asks Google for the event, which is the request this
    // test holds.
    event->setEventType(std::nullopt);
    HeldRoute held(google.server(), "GET", FakeGoogleCalendar::kEventPath);
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    // The task starts running when it is called, so the GET goes out before any driver exists. The
    // result is collected further down, after the repository has gone.
    auto move = repository->moveSingleEvent(event, "team", "a@x", "a@x");
    ASSERT_TRUE(held.waitFor(1));
    dropRepositoryWhileGoogleHolds(held);
    SyncDriver driver(clock, transport, *store->syncActor());
    EXPECT_FALSE(driver.run(std::move(move)));
    EXPECT_TRUE(failures.empty());
    // The refused check is the sole request: no move, insert or delete follows it.
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /calendar/v3/calendars/primary/events/e1"});
    EXPECT_EQ(event->calendarID(), "primary");
}

TEST_F(CalendarRepositoryMoveTest, OccurrencesAndEventsOfAnotherOrganizerAreRefusedWithoutARequest) {
    event->setRecurringEventID(QStringLiteral("series"));
    EXPECT_FALSE(drive(repository->moveSingleEvent(event, "team", "a@x", "a@x")));
    // Clears the series link so that the second refusal can come from the organizer check alone.
    event->setRecurringEventID(std::nullopt);
    event->setOrganizerEmail(QStringLiteral("boss@elsewhere.com"));
    EXPECT_FALSE(drive(repository->moveSingleEvent(event, "team", "a@x", "a@x")));
    EXPECT_TRUE(google.server().requests().empty());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0]["message"],
              "Google Calendar can only move the entire recurring series between calendars.");
    EXPECT_EQ(failures[1]["message"], "Can't move \"Lunch\" — you're not the organizer.");
    EXPECT_EQ(event->id(), "primary__e1");
}

// The order matters: if the move stops between the two requests, the event exists twice rather
// than nowhere.
TEST_F(CalendarRepositoryMoveTest, AcrossAccountsTheCopyIsMadeBeforeTheSourceGoes) {
    EXPECT_TRUE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    const auto lines = requestLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "POST /calendar/v3/calendars/team/events");
    EXPECT_EQ(lines[1], "DELETE /calendar/v3/calendars/primary/events/e1");
    EXPECT_EQ(event->calendarID(), "team");
    EXPECT_EQ(event->calendar(), other);
    // The copy has a Google ID of its own, so the local ID is checked by its calendar prefix and
    // not against "team__e1".
    EXPECT_TRUE(event->id().startsWith("team__"));
}

// The copy in the other account is organized by the calendar it went into,
// as Google's answer to the insert says, not by the account it left.
TEST_F(CalendarRepositoryMoveTest, AcrossAccountsTheEventTakesTheOrganizerGoogleGaveTheCopy) {
    event->setOrganizerEmail(QStringLiteral("a@x"));
    event->setOrganizerDisplayName(QStringLiteral("Me"));
    // Confirms the starting point: a@x is the organizer, so the move is not refused as one of
    // somebody else's event.
    ASSERT_TRUE(event->isOrganizedBy("a@x"));
    EXPECT_TRUE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    const auto copy = calendars.event("team", event->googleEventID().toStdString());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(event->organizerEmail(), QString::fromStdString((*copy)["organizer"]["email"]));
    EXPECT_EQ(event->organizerEmail(), "team");
    EXPECT_EQ(event->organizerDisplayName(), "Team");
    // This holds although the stored organizer address is "team" and not "b@x", so an event
    // organized by the account's own calendar counts as the account's. Otherwise the event could
    // not be moved again after landing here.
    EXPECT_TRUE(event->isOrganizedBy("b@x"));
}

TEST_F(CalendarRepositoryMoveTest, AFailedSourceDeleteRemovesTheCopyAndKeepsTheSourceIdentity) {
    // One refusal is queued for a route that matches deletions in any calendar. The source's
    // deletion comes first and uses it up; the copy's deletion after it is answered normally.
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    EXPECT_FALSE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    const auto lines = requestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "POST /calendar/v3/calendars/team/events");
    EXPECT_EQ(lines[1], "DELETE /calendar/v3/calendars/primary/events/e1");
    // The copy's ID is generated, so only the start of the path is compared; `rfind` with position
    // 0 is a prefix test.
    EXPECT_TRUE(lines[2].rfind("DELETE /calendar/v3/calendars/team/events/", 0) == 0) << lines[2];
    EXPECT_EQ(event->id(), "primary__e1");
    EXPECT_EQ(event->calendar(), source);
    EXPECT_EQ(event->syncState(), SyncState::failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't move \"Lunch\": "));
    // Google holds the event once, where it was.
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "confirmed");
}

// Google deletes the source of a move across accounts but its answer is
// lost, and meanwhile the user deletes the event here. The user wants it
// nowhere: the copy in the other account is taken back, not kept as the
// event's new home, and the store keeps no row of it.
TEST_F(CalendarRepositoryMoveTest,
       AMoveWhoseEventIsDeletedHereWhileTheSourcesDeletionGoesUnansweredTakesItsCopyBack) {
    // Only the move's deletion of the source: the user's later one is answered.
    HeldAnswers sourceDeletion(
        google.server(), "DELETE", FakeGoogleCalendar::kEventPath,
        [first = std::make_shared<std::atomic<int>>(0)](const RecordedRequest& request) {
            // The path is tested first, so deleting the copy in "team" does not use up the count.
            // The first deletion in "primary" sees 0 and is held; the user's later one sees 1 and
            // passes. The counter sits behind a shared pointer so that the predicate can be copied
            // and its copies count together.
            return request.path.find("/calendars/primary/") != std::string::npos && (*first)++ == 0;
        });
    SyncDriver driver(clock, transport, repository->syncActor());
    driver.heldRequests = [&] { return sourceDeletion.held(*transport); };
    std::optional<bool> moved;
    // The lambda captures nothing and takes both values as parameters. The closure is gone once
    // this statement ends, but parameters live in the coroutine's frame across its suspensions.
    // `moved` is declared before the task because the coroutine writes through its address, and it
    // stays empty until the move has ended.
    auto move = [](QCoro::Task<bool> call, std::optional<bool>* answer) -> QCoro::Task<void> {
        *answer = co_await std::move(call);
    }(repository->moveSingleEvent(event, "team", "a@x", "b@x"), &moved);
    // From here Google has deleted the source, but the move does not know it yet.
    driver.settle([&] { return sourceDeletion.served() == 1; }, "Google to delete the source");
    // The event still has its old identity at this point, so the copy's ID is read from the body
    // of the insert.
    const std::string copyID =
        Json::parse(google.server().requests("POST", "/calendar/v3/calendars/team/events").at(0).body)
            .value("id", "");
    ASSERT_EQ(calendars.event("team", copyID)->value("status", ""), "confirmed");

    // The deletion runs in the background, beside the suspended move, which is why the next wait
    // asks for both to end.
    repository->deleteEvent(event);
    // The source's answer never comes: the client gives up on it.
    driver.settle([&] { return moved.has_value() && repository->backgroundWritesInFlight() == 0; },
                  "the move and the deletion to end");
    sourceDeletion.open();
    // Lets the late answer arrive after everything has ended, so the checks below would also catch
    // a change it caused.
    driver.settle([&] { return repository->backgroundWritesInFlight() == 0; });

    // The fake keeps a deleted event with the status "cancelled" instead of removing it, so
    // deletion is checked by status.
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
    EXPECT_TRUE(calendars.liveEvents("team").empty()) << "the copy stays in the other account";
    mainContext->processPendingChanges();
    EXPECT_EQ(mainContext->fetchCount<Event>(), 0) << "the deleted event came back";
}

// Two refusals are queued: the first attempt spends one on the source's deletion and one on taking
// its copy back. The second attempt inserts under the ID that already exists, accepts the copy
// found there, and then deletes the source.
TEST_F(CalendarRepositoryMoveTest, ARepeatedMoveAcrossAccountsTakesTheCopyAnEarlierAttemptMade) {
    // The first attempt leaves its copy behind: the source stays, and the
    // copy cannot be taken back.
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"))
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    EXPECT_FALSE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    EXPECT_TRUE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));

    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/team/events");
    ASSERT_EQ(inserts.size(), 2u);
    const std::string first = Json::parse(inserts[0].body).value("id", "");
    // The ID must stay the same from one attempt to the next. With a new ID each time, the retry
    // would leave two live copies in the other account.
    EXPECT_EQ(Json::parse(inserts[1].body).value("id", ""), first) << "every attempt names the same copy";
    EXPECT_TRUE(first.rfind("orvu", 0) == 0) << first;
    EXPECT_EQ(event->googleEventID().toStdString(), first);
    EXPECT_EQ(calendars.event("team", first)->value("status", ""), "confirmed");
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
}

// Here just one refusal is queued, so the first attempt does take its copy back and leaves a
// cancelled event behind in "team". The retry must end with a confirmed copy all the same; which
// ID it has is left open.
TEST_F(CalendarRepositoryMoveTest, AMoveAcrossAccountsWhoseCopyWasTakenBackSucceedsWithAFreshCopy) {
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    EXPECT_FALSE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    EXPECT_TRUE(drive(repository->moveSingleEvent(event, "team", "a@x", "b@x")));
    EXPECT_EQ(event->calendarID(), "team");
    EXPECT_EQ(calendars.event("team", event->googleEventID().toStdString())->value("status", ""),
              "confirmed");
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
}

TEST_F(CalendarRepositoryMoveTest, AnEditNamingAnotherCalendarMovesTheEventThereOnlyWhenNeeded) {
    // A payload without a target calendar, and one naming the calendar the event is already in,
    // both count as success and send nothing to Google.
    PendingMutationPayload none;
    EXPECT_TRUE(drive(repository->moveToTargetCalendarIfNeeded(event, none)));
    PendingMutationPayload here;
    here.targetCalendarRowID = source->id();
    EXPECT_TRUE(drive(repository->moveToTargetCalendarIfNeeded(event, here)));
    EXPECT_TRUE(google.server().requests().empty());
    PendingMutationPayload gone;
    // Names a row that setup did not insert. The edit fails with a message to the user, and the
    // event stays in place for the last case.
    gone.targetCalendarRowID = QStringLiteral("nothing__a@x");
    EXPECT_FALSE(drive(repository->moveToTargetCalendarIfNeeded(event, gone)));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], "Couldn't find the destination calendar.");
    PendingMutationPayload there;
    there.targetCalendarRowID = target->id();
    EXPECT_TRUE(drive(repository->moveToTargetCalendarIfNeeded(event, there)));
    EXPECT_EQ(event->id(), "team__e1");
}

}  // namespace
}  // namespace orvu::test
