/*
 * Drives a calendar repository through edits of stored events against an in-process Google and
 * checks three views after each step: the requests sent, the pending rows in the store, and the
 * event's own state and title. A test changes the shared event object, hands it to the repository,
 * lets the writes settle and then compares those views. Time comes from a fake clock, so back-off
 * passes when a test advances it and a replay is then driven by hand. Failures, crashes and
 * overlapping sends are staged with route guards, held requests and a crash hook. Tests that hold
 * a request must release it before they settle the writes.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "EventWriteTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/PendingEventFields.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/TeamsMeetingResult.h"
#include "OrvuSync/ZoomMeetingProvider.h"
#include "OrvuSync/ZoomMeetingResult.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/Rfc3339.h"
#include "Support/HeldAnswers.h"
#include "Support/HeldRoute.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// Meeting providers in the process: they remember what they were asked.
class FakeZoom : public ZoomMeetingProvider {
public:
    // Reads the flag on each call, so a test can disconnect and reconnect the account between two
    // edits of the same event.
    QCoro::Task<bool> isConnected(QString) override { co_return connected; }
    // The payload is recorded before the answer is given, so a test can compare the topic and
    // start that the repository derived from the edited event.
    QCoro::Task<ZoomMeetingResult> createMeeting(QString, ZoomMeetingPayload payload) override {
        created.push_back(payload);
        co_return ZoomMeetingResult{QStringLiteral("z-new"), QStringLiteral("https://zoom.us/j/2"),
                                    std::nullopt, std::nullopt};
    }
    // Has three outcomes, tried in this order: a thrown error, an answer without a meeting, and
    // the same meeting id back with a link. The call is recorded before any of them, so a refused
    // update still counts in `updated`. With both flags set, the error wins.
    QCoro::Task<std::optional<ZoomMeetingResult>> updateMeeting(QString meetingID, QString,
                                                                ZoomMeetingPayload payload) override {
        updated.push_back({meetingID, payload});
        // The status, not this text, decides what the user is told: the attached-meeting test
        // expects the wording "Zoom is having trouble right now", and "Zoom is down" appears in
        // none of its expected messages.
        if (refuses) throw AppError::api(500, QStringLiteral("Zoom is down"));
        if (answersWithoutMeeting) co_return std::nullopt;
        co_return ZoomMeetingResult{meetingID, QStringLiteral("https://zoom.us/j/1"), std::nullopt,
                                    std::nullopt};
    }
    QCoro::Task<void> deleteMeeting(QString, QString) override { co_return; }

    bool connected = true;
    bool refuses = false;
    bool answersWithoutMeeting = false;
    std::vector<ZoomMeetingPayload> created;
    std::vector<std::pair<QString, ZoomMeetingPayload>> updated;
};

// The Teams side takes the same payload type as Zoom but has no failure switches. Updates are
// answered with the id they came with and are not recorded; creations are, because the switch from
// Zoom to Teams is checked through them.
class FakeTeams : public TeamsMeetingProvider {
public:
    QCoro::Task<bool> isConnected(QString) override { co_return connected; }
    QCoro::Task<TeamsMeetingResult> createMeeting(QString, ZoomMeetingPayload payload) override {
        created.push_back(payload);
        co_return TeamsMeetingResult{QStringLiteral("t1"),
                                     QStringLiteral("https://teams.microsoft.com/l/meetup-join/t1")};
    }
    QCoro::Task<std::optional<TeamsMeetingResult>> updateMeeting(QString meetingID, QString,
                                                                 ZoomMeetingPayload) override {
        co_return TeamsMeetingResult{meetingID,
                                     QStringLiteral("https://teams.microsoft.com/l/meetup-join/x")};
    }
    QCoro::Task<void> deleteMeeting(QString, QString) override { co_return; }

    bool connected = true;
    std::vector<ZoomMeetingPayload> created;
};

// Adds to the base fixture the views these tests share: the request log reduced to patches or to
// "METHOD path" lines, the title Google holds, and a switch that makes patches fail. Each test
// starts with its own `down` flag, set to false.
class CalendarRepositoryUpdateTest : public EventWriteTest {
protected:
    // Filters the server's log in arrival order, so it covers what came in since the last
    // `clearRequests()`. Refused patches count too, which is how a test tells one attempt from a
    // retry.
    std::vector<RecordedRequest> patches() {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "PATCH") found.push_back(r);
        return found;
    }
    // Leaves out query strings and bodies, so tests can compare the order of calls exactly.
    // Parameters such as `destination` have to be read from the request itself.
    std::vector<std::string> requestLines() {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : google.server().requests()) lines.push_back(r.method + " " + r.path);
        return lines;
    }
    // Reads Google's copy of `e1`, not the store's. The event must exist in the given calendar,
    // since the optional is dereferenced; a copy without a summary reads as an empty title.
    std::string googleTitle(const std::string& calendarID = "primary") {
        return calendars.event(calendarID, "e1")->value("summary", "");
    }
    // Google answers every event PATCH with `status` while `down` holds.
    void failPatchesWhileDown(int status) {
        // The guard stays on the route and looks at `down` for each request, so a test can end the
        // outage by clearing the flag without touching the route again.
        google.server()
            .route("PATCH", FakeGoogleCalendar::kEventPath)
            .guard([this, status](const RecordedRequest&) {
                // An empty optional means the guard has no answer of its own: the request goes on
                // to the fake calendar, which applies the patch.
                if (!down) return std::optional<Reply>();
                return std::optional<Reply>(FakeGoogle::googleError(status, "backendError", "Backend Error"));
            });
    }

    // A new hour-long "Draft" on the primary calendar, handed to the
    // repository to create under a temporary id.
    std::shared_ptr<Event> createDraft() {
        // The id must be built from the same temporary Google id that the event carries, because
        // the store's ids join calendar and Google id, as in "primary__e1". The caller gets the
        // very object given to the repository, so it can watch the temporary id being replaced
        // once the create ends.
        Event::Init init;
        init.googleEventID = Event::makeTemporaryGoogleID();
        init.id = Event::compoundID("primary", *init.googleEventID);
        init.calendarID = "primary";
        init.title = "Draft";
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = QStringLiteral("default");
        auto created = std::make_shared<Event>(init);
        repository->createEvent(created);
        return created;
    }

    // Atomic because the guard reads it on the server's side while the test's thread sets it. The
    // guards that spin on a flag until the test clears it rely on the same split between threads.
    std::atomic<bool> down{false};
};

TEST_F(CalendarRepositoryUpdateTest,
       AnEditIsPendingWithADurableRowAtOnceAndSyncedWithTheRowGoneOnceGoogleTookIt) {
    // The checks before `settleWrites()` matter as much as those after it: the row and the pending
    // state have to be there as soon as `updateEvent` returns, so that an edit is not lost if the
    // process ends before the send.
    event->setTitle("Team lunch");
    repository->updateEvent(event, "all");
    EXPECT_EQ(event->syncState(), SyncState::pending);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->operation(), "update");
    EXPECT_EQ(rows()[0]->payload().sendUpdates, std::optional<QString>("all"));
    EXPECT_FALSE(rows()[0]->payload().targetCalendarRowID.has_value());
    EXPECT_EQ(repository->undoManager().undoActionName(), "Edit Event");

    settleWrites();
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/calendar/v3/calendars/primary/events/e1");
    EXPECT_EQ(sent[0].queryItem("sendUpdates"), "all");
    EXPECT_EQ(googleTitle(), "Team lunch");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    // The store must take over the etag Google gave the patched event, not keep the one from
    // before the edit. Comparing with Google's current value shows that the answer was really
    // adopted.
    EXPECT_EQ(
        event->etag(),
        std::optional<QString>(QString::fromStdString(calendars.event("primary", "e1")->value("etag", ""))));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositoryUpdateTest, AFailedSendStaysQueuedAsFailedAndTheNextPassDeliversIt) {
    // A 503 counts as passing trouble, so the row goes back to "queued" with one retry counted,
    // instead of being dropped as it is after a 404. The event shows as failed while its new title
    // stays in place.
    failPatchesWhileDown(503);
    down = true;
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none");
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->state(), "queued");
    EXPECT_EQ(rows()[0]->retryCount(), 1);
    EXPECT_EQ(event->syncState(), SyncState::failed);
    ASSERT_TRUE(repository->lastSyncError().has_value());
    // One failure is reported twice in different words: the repository's last error names the
    // operation, while the notice to the user names the event by its edited title.
    EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to update event: "));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't update \"Team lunch\": "));

    down = false;
    drive(repository->replayPendingMutations());  // not due yet: one minute of back-off
    EXPECT_EQ(rows().size(), 1u);
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(googleTitle(), "Team lunch");
    EXPECT_EQ(failures.size(), 1u);  // the replay is silent
}

TEST_F(CalendarRepositoryUpdateTest,
       AnUpdateOfAnEventGoneFromGoogleDropsTheRowAndTheNextFetchTakesGooglesCopy) {
    // One 404 is queued for the route, and the fake calendar still holds `e1`. A retry would
    // therefore get past the refusal and show up as a second patch, and the later fetch still
    // finds Google's "Lunch".
    google.server()
        .route("PATCH", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none");
    settleWrites();
    EXPECT_EQ(patches().size(), 1u);  // permanent: not retried
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(event->syncState(), SyncState::synced);
    // With its last change put in the distant past, the local copy counts as older than whatever
    // Google sends. That is what lets the next fetch replace "Team lunch" by "Lunch" although the
    // event is marked as synced.
    EXPECT_EQ(event->lastModified(), Date::distantPast());
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to update event: "));
    ASSERT_EQ(failures.size(), 1u);

    drive(repository->syncDateRange(start, "a@x", "primary"));
    EXPECT_EQ(reloaded("primary__e1")->title(), "Lunch");
}

TEST_F(CalendarRepositoryUpdateTest, AReplayAfterGoogleMovedTheEventButTheStoreMissedItAdoptsTheMove) {
    // The process dies right before the first send; meanwhile Google
    // received the calendar move (the move of an earlier run that never
    // reached the store).
    repository->crashHookForTesting = [this](const QString& point) {
        if (point == "update.beforeGoogle") repository->simulateCrashForTesting();
    };
    // The hook fires after the row is stored but before a request leaves, so the row still asks
    // for both the new title and the move to `target`, and Google has seen neither.
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none", std::nullopt, target);
    settleWrites();
    makeRepository();
    // The move goes straight through the calendar service, so Google changes while the store still
    // has the event under "primary" and the row still heads for "team".
    drive(repository->calendarService("a@x")->moveEvent("e1", "primary", "team", "none", std::nullopt));
    google.server().clearRequests();

    drive(repository->replayPendingMutations());
    // The patch at the old address does not settle the row, so the replay looks the event up in
    // the target calendar, finds it there and patches that copy. There is no POST among the three
    // requests: a move that has already happened must not be asked for again.
    const auto lines = requestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/e1");
    EXPECT_EQ(lines[1], "GET /calendar/v3/calendars/team/events/e1");
    EXPECT_EQ(lines[2], "PATCH /calendar/v3/calendars/team/events/e1");
    // The calendar is part of the store's id, so adopting the move means that "primary__e1" goes
    // and "team__e1" takes its place. Leaving both would show the event twice.
    EXPECT_EQ(reloaded("primary__e1"), nullptr);
    const auto moved = reloaded("team__e1");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->calendarID(), "team");
    EXPECT_EQ(moved->syncState(), SyncState::synced);
    EXPECT_EQ(moved->title(), "Team lunch");
    EXPECT_EQ(googleTitle("team"), "Team lunch");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryUpdateTest, AnAnswerToAnOlderEditIsDroppedAndOnlyOnePatchOfTheEventIsEverInFlight) {
    // `hold` keeps the patch at Google, `arrived` counts patches that got there, `active` those
    // inside the guard at this moment, and `most` the highest value `active` ever had. They live
    // on the test's stack and the guard refers to them, so the writes have to settle before the
    // test returns.
    std::atomic<bool> hold{true};
    std::atomic<int> arrived{0}, active{0}, most{0};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
        const int now = ++active;
        int seen = most.load();
        // Raises `most` to `now` without a lock. A failed exchange loads the current maximum into
        // `seen`, and the loop ends once that is no smaller. With `most` at 1 and two guards
        // reporting 2, one stores 2, the other then sees 2 and stops.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        ++arrived;
        while (hold) std::this_thread::yield();  // Google holds the request until the test lets go
        --active;
        return std::optional<Reply>();
    });
    event->setTitle("First");
    repository->updateEvent(event, "none");
    ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
    // Puts the two edits at different times on the clock while the first patch is still held, so
    // the answer to "First" belongs to an edit that is older than the event's present state.
    clock->advance(std::chrono::seconds(2));
    event->setTitle("Second");
    repository->updateEvent(event, "none");
    // A pass meanwhile finds the row claimed and leaves it to its sender.
    drive(repository->replayPendingMutations());
    // Gives work already posted to the event loop a chance to run, so a second send that ought not
    // to exist would have a chance to show up before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived, 1);

    // Once the first patch is answered, its sender finds that the event has changed since and
    // sends again. No replay is driven after this point, so the second patch has to come from that
    // sender.
    hold = false;
    settleWrites();
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].body.find("First"), std::string::npos);
    EXPECT_NE(sent[1].body.find("Second"), std::string::npos);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(googleTitle(), "Second");
    EXPECT_EQ(event->title(), "Second");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryUpdateTest, AnEditOfAnEventGoogleHasNotCreatedYetIsQueuedAfterTenSeconds) {
    // The event carries a temporary id and is pending, but no create is running for it. The edit
    // has no Google id to patch, so its send can do no more than wait for one.
    auto waiting = storedEvent("orvu-temp-1", "Draft");
    waiting->setSyncState(SyncState::pending);
    mainContext->save();
    const auto before = clock->monotonicNow();
    waiting->setTitle("Planning");
    repository->updateEvent(waiting, "none");
    settleWrites();
    // The wait runs on the fake clock, which `settleWrites()` moves forward, so the ten seconds
    // cost no real time. A test that needs the clock to stand still must wait in another way, as
    // the next one does.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(clock->monotonicNow() - before).count(), 10);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->state(), "queued");
    EXPECT_EQ(rows()[0]->retryCount(), 1);
    EXPECT_EQ(waiting->syncState(), SyncState::failed);
    EXPECT_EQ(repository->lastSyncError()->message(),
              "Failed to update event: the pending Google event was not created.");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Planning");
    EXPECT_EQ(failures[0]["message"],
              "Couldn't update \"Planning\" because its Google event was not created.");
    // The replay leaves it for the create to go first.
    clock->advance(std::chrono::minutes(5));
    drive(repository->replayPendingMutations());
    // Without a Google id there is no address to patch, so neither the first send nor the replay
    // produces a request. The retry count stays at 1: a row that is passed over has not used up an
    // attempt.
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(rows()[0]->retryCount(), 1);
}

// An edit made while Google holds the event's insert goes out once the
// create's send has ended, under the id Google gave, with no time passing on
// the clock.
TEST_F(CalendarRepositoryUpdateTest, AnEditOfAnEventWhoseInsertTravelsIsSentOnceTheCreateEnds) {
    HeldRoute inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    const auto created = createDraft();
    ASSERT_TRUE(inserts.waitFor(1));
    const auto before = clock->monotonicNow();
    created->setTitle("Planning");
    repository->updateEvent(created, "none");
    inserts.release();
    // Waits on the number of running writes and not with `settleWrites()`, which may advance the
    // clock. The next check would then no longer show that the edit goes out when the create ends,
    // as opposed to after some delay.
    ASSERT_TRUE(spinUntil([&] { return repository->backgroundWritesInFlight() == 0; }));
    EXPECT_EQ(clock->monotonicNow(), before);
    ASSERT_FALSE(Event::isTemporaryGoogleID(created->googleEventID()));
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path,
              "/calendar/v3/calendars/primary/events/" + created->googleEventID().toStdString());
    EXPECT_EQ(calendars.event("primary", created->googleEventID().toStdString())->value("summary", ""),
              "Planning");
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(rows().empty()) << "the edit's answer completes its row: nothing waits to be sent again";
}

// Two changes made while Google holds the event's insert reach Google as one
// PATCH of their latest state once the create has ended (the second change's
// own send finds the first one's sender holding the row), and nothing waits
// to be sent again.
TEST_F(CalendarRepositoryUpdateTest, ChangesMadeWhileTheInsertTravelsAreSentOnceWithTheirLatestState) {
    using Change = std::function<void(CalendarRepository&, const std::shared_ptr<Event>&)>;
    // Makes a change that edits the shared event first and then hands it over, the order
    // `updateEvent` expects. The inner function is copied into the result, so it outlives the
    // temporary it was built from.
    const auto edit = [](std::function<void(Event&)> apply) -> Change {
        return [apply](CalendarRepository& repository, const std::shared_ptr<Event>& created) {
            apply(*created);
            repository.updateEvent(created, "none");
        };
    };
    const auto moveBy = [](double seconds) -> Change {
        return [seconds](CalendarRepository& repository, const std::shared_ptr<Event>& created) {
            // Both old times must be read before the setters run: `moveEvent` is given an event
            // that already has its new time and learns the earlier one from these arguments alone.
            const Date oldStart = created->startDate();
            const Date oldEnd = created->endDate();
            created->setStartDate(oldStart.addingSeconds(seconds));
            created->setEndDate(oldEnd.addingSeconds(seconds));
            repository.moveEvent(created, oldStart, oldEnd, "none");
        };
    };
    // One pair of changes with its expected outcome. `atGoogle` lists just the fields worth
    // comparing, not the whole event, while `patchedKeys` must match the patch body exactly, so a
    // field sent without need fails the case.
    struct Case {
        const char* name;
        Change first, second;
        std::vector<std::string> patchedKeys;  // of the one PATCH, sorted
        Json atGoogle;                         // what Google holds afterwards
        double hoursLater = 0;                 // the event's start afterwards, from `start`
        std::string calendarAfter = "primary";
    };
    // The table covers the same field twice, two different fields, a field and a time, two times,
    // and a calendar change. Moves add up: two shifts of 3600 seconds end 2 hours after `start`,
    // and both "start" and "end" are sent once. In the last case the patch still goes to
    // "primary"; the move to "team" is a request of its own, so its key list holds only "summary".
    const Case cases[] = {
        {"renamed twice",
         edit([](Event& e) { e.setTitle("Planning"); }),
         edit([](Event& e) { e.setTitle("Planning review"); }),
         {"summary"},
         {{"summary", "Planning review"}}},
        {"a location, then a description",
         edit([](Event& e) { e.setLocation(QStringLiteral("Room 7")); }),
         edit([](Event& e) { e.setEventDescription(QStringLiteral("Bring the figures")); }),
         {"description", "location"},
         {{"summary", "Draft"}, {"location", "Room 7"}, {"description", "Bring the figures"}}},
        {"renamed, then moved in time",
         edit([](Event& e) { e.setTitle("Planning"); }),
         moveBy(7200),
         {"end", "start", "summary"},
         {{"summary", "Planning"}},
         2},
        {"moved in time twice", moveBy(3600), moveBy(3600), {"end", "start"}, {{"summary", "Draft"}}, 2},
        {"renamed, then renamed into another calendar",
         edit([](Event& e) { e.setTitle("Planning"); }),
         [this](CalendarRepository& repository, const std::shared_ptr<Event>& created) {
             created->setTitle("Team planning");
             repository.updateEvent(created, "none", std::nullopt, target);
         },
         {"summary"},
         {{"summary", "Team planning"}},
         0,
         "team"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        google.server().clearRequests();
        HeldRoute inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
        const auto created = createDraft();
        // The insert may first wait out the account's request pace on the clock.
        SyncDriver driver(clock, transport, repository->syncActor());
        // Tells the driver how many requests are being held on purpose, so that it can tell these
        // from requests it still has to wait for while it moves the clock.
        driver.heldRequests = [&] { return inserts.held(); };
        driver.settle([&] { return inserts.held() == 1; }, "Google to hold the insert");
        // Both changes are made while the insert is held, so neither has a Google id to send to
        // yet. Releasing the insert before the second change would test two ordinary edits
        // instead.
        c.first(*repository, created);
        c.second(*repository, created);
        inserts.release();
        settleWrites();
        ASSERT_FALSE(Event::isTemporaryGoogleID(created->googleEventID()));

        const auto sent = patches();
        EXPECT_EQ(sent.size(), 1u) << "one PATCH of the latest state, not one per change";
        // The count above is an EXPECT so that the remaining cases still run; without a patch
        // there is nothing to index, and this case ends here.
        if (sent.empty()) continue;
        EXPECT_EQ(sent[0].path,
                  "/calendar/v3/calendars/primary/events/" + created->googleEventID().toStdString());
        std::vector<std::string> keys;
        const Json body = Json::parse(sent[0].body);
        for (const auto& [key, value] : body.items()) keys.push_back(key);
        // The JSON type keeps keys in the order they were written. Sorting makes the comparison
        // depend on which fields were sent and not on the order in which they were put into the
        // body.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.patchedKeys) << sent[0].body;
        const auto atGoogle = calendars.event(c.calendarAfter, created->googleEventID().toStdString());
        ASSERT_TRUE(atGoogle.has_value());
        for (const auto& [key, value] : c.atGoogle.items())
            EXPECT_EQ(atGoogle->value(key, Json()), value) << key;
        const Date startAfter = start.addingSeconds(3600 * c.hoursLater);
        const auto startAtGoogle = rfc3339::parseRfc3339(atGoogle->at("start").value("dateTime", ""));
        ASSERT_TRUE(startAtGoogle.has_value());
        // Compares instants in milliseconds, not text, since the same time can be written with or
        // without ".000".
        EXPECT_EQ(startAtGoogle->epochMs, rfc3339::parseRfc3339(FakeGoogle::rfc3339(startAfter))->epochMs);
        EXPECT_EQ(created->startDate(), startAfter);
        EXPECT_EQ(created->calendarID().toStdString(), c.calendarAfter);
        EXPECT_EQ(created->syncState(), SyncState::synced);
        EXPECT_TRUE(failures.empty());
        EXPECT_TRUE(rows().empty()) << "nothing waits to be sent again";
    }
}

TEST_F(CalendarRepositoryUpdateTest, ARefusedCalendarChangeSendsNothingAndLeavesNoUnsavedEditBehind) {
    // The text names the event by its edited title, although that title is taken back: the message
    // is made from what the user had just typed.
    const QString organizerMessage = "Can't move \"Renamed\" — you're not the organizer.";
    const std::vector<
        std::tuple<const char*, std::function<void(Event&)>, std::shared_ptr<Calendar>, QString>>
        cases = {
            {"occurrence", [](Event& e) { e.setRecurringEventID(QStringLiteral("series")); }, target,
             "Google Calendar can only move the entire recurring series between calendars."},
            {"birthday", [](Event& e) { e.setEventType(QStringLiteral("birthday")); }, target,
             "Can't move birthday events between calendars."},
            {"not organizer", [](Event& e) { e.setOrganizerEmail(QStringLiteral("boss@elsewhere.com")); },
             target, organizerMessage},
            {"series across accounts",
             [](Event& e) { e.setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY")}); }, other,
             "Moving a recurring series between Google accounts isn't supported."},
        };
    int number = 0;
    for (const auto& [name, arrange, destination, message] : cases) {
        SCOPED_TRACE(name);
        // Each case gets its own event, "r1" to "r4", so a trait set for one, such as a series id,
        // cannot cause the refusal of the next.
        auto subject = storedEvent(QString::fromLatin1("r%1").arg(++number), "Lunch");
        arrange(*subject);
        // The trait is saved before the edit begins. What has to be taken back is then just the
        // title and location, and the saved state holds "Lunch" with no location.
        mainContext->save();
        failures.clear();
        subject->setTitle("Renamed");
        subject->setLocation(QStringLiteral("Cafe"));
        repository->updateEvent(subject, "none", std::nullopt, destination);
        // There is no wait before this check: the refusal has to be decided and reported inside
        // `updateEvent`, before a row or a request exists.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["title"], "Renamed");
        EXPECT_EQ(failures[0]["message"], message);
        EXPECT_EQ(subject->title(), "Lunch");
        EXPECT_FALSE(subject->location().has_value());
        EXPECT_EQ(subject->calendarID(), "primary");
        // The next unrelated save writes none of the refused edit.
        EXPECT_TRUE(repository->saveChanges());
        // A second context reads what was written to the store. Asking the main context would
        // return the object already in memory and prove nothing about the save.
        ModelContext fresh(store->modelContainer());
        const auto stored = fresh.fetch<Event>(FetchDescriptor{Predicate::field("id") == subject->id()});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]->title(), "Lunch");
    }
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(repository->undoManager().canUndo());

    // With the caller's earlier state, that state comes back.
    event->setRecurringEventID(QStringLiteral("series"));
    mainContext->save();
    // The snapshot's title differs from the saved one on purpose: the event holds "Lunch" in the
    // store, so getting "Before" back shows that the caller's snapshot is used and not the last
    // saved state.
    auto previous = EventSnapshot::capture(*event);
    previous.title = "Before";
    event->setTitle("After");
    repository->updateEvent(event, "none", previous, target);
    EXPECT_EQ(event->title(), "Before");
}

TEST_F(CalendarRepositoryUpdateTest, ACalendarChangeUsesGooglesMoveAndUndoAndRedoMoveTheEventBackAndForth) {
    const auto before = EventSnapshot::capture(*event);
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none", before, target);
    // The row records the destination before anything is sent, so a replay after a restart would
    // still know that the edit includes a move.
    EXPECT_EQ(rows()[0]->payload().targetCalendarRowID, std::optional<QString>(target->id()));
    settleWrites();
    auto lines = requestLines();
    ASSERT_EQ(lines.size(), 2u);
    // The changed fields are patched at the old address first and the move follows. In the
    // opposite order the patch would have to go to the new calendar, where the move puts the
    // event.
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/e1");
    EXPECT_EQ(lines[1], "POST /calendar/v3/calendars/primary/events/e1/move");
    EXPECT_EQ(google.server().requests()[1].queryItem("destination"), "team");
    EXPECT_EQ(google.server().requests()[1].queryItem("sendUpdates"), "none");
    EXPECT_EQ(event->id(), "team__e1");
    EXPECT_EQ(event->calendar(), target);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());

    google.server().clearRequests();
    // Undo brings the title back at once, but the calendar returns through Google: the same patch
    // and move run from "team", and the local id becomes "primary__e1" again after they are done.
    ASSERT_TRUE(repository->undoManager().undo());
    EXPECT_EQ(event->title(), "Lunch");
    EXPECT_EQ(repository->undoManager().redoActionName(), "Edit Event");
    settleWrites();
    lines = requestLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/team/events/e1");
    EXPECT_EQ(lines[1], "POST /calendar/v3/calendars/team/events/e1/move");
    EXPECT_EQ(event->id(), "primary__e1");
    EXPECT_EQ(event->calendar(), source);
    EXPECT_EQ(googleTitle(), "Lunch");

    ASSERT_TRUE(repository->undoManager().redo());
    EXPECT_EQ(event->title(), "Team lunch");
    EXPECT_EQ(repository->undoManager().undoActionName(), "Edit Event");
    settleWrites();
    EXPECT_EQ(event->id(), "team__e1");
    EXPECT_EQ(googleTitle("team"), "Team lunch");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(failures.empty());
}

// A later edit keeps a calendar move that has not reached Google yet; its
// undo and redo take back only that edit, not the move.
TEST_F(CalendarRepositoryUpdateTest, UndoAndRedoOfAnEditKeepACalendarMoveStillOnItsWay) {
    failPatchesWhileDown(503);
    down = true;
    // Nothing but the calendar changes here, as the snapshot equals the event. Since patches fail,
    // the move stays in the row and has not happened at Google when the next edit comes.
    repository->updateEvent(event, "none", EventSnapshot::capture(*event), target);
    settleWrites();
    // Taken after the move was asked for, so undoing the title edit returns to a state that
    // includes the waiting move.
    const auto before = EventSnapshot::capture(*event);
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none", before);
    settleWrites();
    // True when one row is left and it still heads for the target. Two rows would mean that an
    // edit was queued beside the move and not joined with it; a missing target would mean that the
    // move was lost.
    const auto headsForTarget = [&] {
        return rows().size() == 1u &&
               rows()[0]->payload().targetCalendarRowID == std::optional<QString>(target->id());
    };
    ASSERT_TRUE(headsForTarget());

    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    EXPECT_EQ(event->title(), "Lunch");
    EXPECT_TRUE(headsForTarget());
    ASSERT_TRUE(repository->undoManager().redo());
    settleWrites();
    EXPECT_EQ(event->title(), "Team lunch");
    EXPECT_TRUE(headsForTarget());

    down = false;
    // The move, the edit, its undo and the redo were each tried during the outage, so the back-off
    // may be longer than a first minute. Two hours is enough to make the row due.
    clock->advance(std::chrono::hours(2));
    drive(repository->replayPendingMutations());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(event->calendar(), target);
    EXPECT_EQ(googleTitle("team"), "Team lunch");
}

TEST_F(CalendarRepositoryUpdateTest, AGuestEditTheOrganizersCopyRefusesIsTakenBackAndTheRowRemoved) {
    // The event belongs to another organizer who lets guests change it, so the edit is aimed at
    // the organizer's copy and the row stores that calendar's id for the send and for a replay.
    event->setOrganizerEmail(QStringLiteral("boss@elsewhere.com"));
    event->setGuestsCanModify(true);
    mainContext->save();
    const auto before = EventSnapshot::capture(*event);
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none", before);
    EXPECT_EQ(rows()[0]->payload().organizerCalendarID, std::optional<QString>("boss@elsewhere.com"));
    settleWrites();
    // The organizer's copy answers first; the own copy is never patched.
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/calendar/v3/calendars/boss@elsewhere.com/events/e1");
    EXPECT_EQ(event->title(), "Lunch");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    ASSERT_EQ(failures.size(), 1u);
    // The notice says "Lunch" and not "Team lunch": the edit has been taken back by the time the
    // message is made.
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't update \"Lunch\": "));

    // Without the caller's earlier state the refused edit cannot be taken
    // back here: Google's copy replaces it on the next fetch.
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none");
    settleWrites();
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->lastModified(), Date::distantPast());
    EXPECT_TRUE(rows().empty());
    drive(repository->syncDateRange(start, "a@x", "primary"));
    EXPECT_EQ(reloaded("primary__e1")->title(), "Lunch");
}

TEST_F(CalendarRepositoryUpdateTest, InLocalCommitModeAnEditIsCommittedAtOnceWithoutRowUndoOrGoogle) {
    const Date demoNow = Date(800'000'000);
    // Setting this function switches the mode on, and the date it returns is stored as the time of
    // the change in place of the clock's. With no row written, there is nothing a later replay
    // could send to Google.
    repository->localCommitDate = [demoNow] { return demoNow; };
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none", std::nullopt, target);
    settleWrites();
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->lastModified(), demoNow);
    EXPECT_EQ(event->calendarID(), "team");
    EXPECT_EQ(event->calendar(), target);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(repository->undoManager().canUndo());
    EXPECT_TRUE(google.server().requests().empty());
    ModelContext fresh(store->modelContainer());
    const auto stored = fresh.fetch<Event>(FetchDescriptor{Predicate::field("id") == event->id()});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->title(), "Team lunch");
}

TEST_F(CalendarRepositoryUpdateTest, AttachedMeetingsFollowTheEditAndTheirFailuresDoNotUndoIt) {
    auto zoom = std::make_shared<FakeZoom>();
    auto teams = std::make_shared<FakeTeams>();
    // The old repository is let go before its successor is built on the same store and context.
    // The new one differs in having the two fake providers.
    repository.reset();
    repository = std::make_unique<CalendarRepository>(
        mainContext, store, tokens, accounts, zoom, teams,
        fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));

    // Switched from Zoom to Teams: the Zoom meeting is let go and a Teams meeting made.
    event->setZoomMeetingID(QStringLiteral("z-old"));
    event->setZoomPasscode(QStringLiteral("123456"));
    event->setConferenceName(QStringLiteral("Microsoft Teams"));
    mainContext->save();
    event->setTitle("Team lunch");
    repository->updateEvent(event, "none");
    settleWrites();
    // The conference name decides which meeting the event should have. It says Teams while a Zoom
    // id is still stored, so the repository creates a Teams meeting and clears the Zoom id and
    // passcode.
    ASSERT_EQ(teams->created.size(), 1u);
    EXPECT_EQ(teams->created[0].topic, "Team lunch");
    EXPECT_EQ(teams->created[0].startDate, start);
    EXPECT_EQ(event->teamsMeetingID(), std::optional<QString>("t1"));
    EXPECT_EQ(event->conferenceLink(),
              std::optional<QString>("https://teams.microsoft.com/l/meetup-join/t1"));
    EXPECT_FALSE(event->zoomMeetingID().has_value());
    EXPECT_FALSE(event->zoomPasscode().has_value());
    EXPECT_EQ(patches().size(), 2u);  // the edit, then the new link
    EXPECT_NE(patches()[1].body.find("teams.microsoft.com"), std::string::npos) << patches()[1].body;
    EXPECT_EQ(event->syncState(), SyncState::synced);

    // A Zoom meeting whose update fails: told, and the edit still counts as sent.
    auto zoomed = storedEvent("z1", "Sync");
    // The edit is sent as a patch, so Google needs its own copy of "z1" beside the stored one.
    calendars.putEvent("primary", {{"id", "z1"},
                                   {"summary", "Sync"},
                                   {"eventType", "default"},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    zoomed->setConferenceName(QStringLiteral("Zoom"));
    zoomed->setZoomMeetingID(QStringLiteral("z1-meeting"));
    mainContext->save();
    zoom->refuses = true;
    zoomed->setTitle("Weekly sync");
    repository->updateEvent(zoomed, "none");
    settleWrites();
    ASSERT_EQ(zoom->updated.size(), 1u);
    EXPECT_EQ(zoom->updated[0].first, "z1-meeting");
    EXPECT_EQ(zoom->updated[0].second.topic, "Weekly sync");
    EXPECT_EQ(repository->lastSyncError()->message(),
              "Zoom update failed: Zoom is having trouble right now. Try again later.");
    // This is the first notice of the whole test, so the switch to Teams above reported no
    // failure. The Google patch went through, which is why the row is gone and the event is synced
    // despite the Zoom error.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "Couldn't sync Zoom meeting: Zoom is having trouble right now. Try again later.");
    EXPECT_EQ(zoomed->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());

    // Not connected: no meeting is touched and the event keeps its Zoom choice.
    zoom->connected = false;
    zoomed->setTitle("Sync again");
    repository->updateEvent(zoomed, "none");
    settleWrites();
    // The count is still 1, the refused call from before. A provider that is not connected is not
    // asked to update or to create.
    EXPECT_EQ(zoom->updated.size(), 1u);
    EXPECT_TRUE(zoom->created.empty());
    EXPECT_EQ(zoomed->conferenceName(), std::optional<QString>("Zoom"));
    EXPECT_EQ(zoomed->syncState(), SyncState::synced);

    // Zoom takes an update without sending the meeting back: that is no
    // failure; the meeting keeps its details and is marked as synced now.
    zoom->connected = true;
    zoom->refuses = false;
    zoom->answersWithoutMeeting = true;
    failures.clear();
    repository->setLastSyncError(std::nullopt);
    // Moves the clock so that the sync time checked below can only come from this update and not
    // from one made earlier in the test.
    clock->advance(std::chrono::minutes(5));
    zoomed->setTitle("Sync at noon");
    repository->updateEvent(zoomed, "none");
    settleWrites();
    ASSERT_EQ(zoom->updated.size(), 2u);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(repository->lastSyncError().has_value());
    EXPECT_EQ(zoomed->zoomMeetingID(), std::optional<QString>("z1-meeting"));
    EXPECT_EQ(zoomed->zoomLastSyncedAt(), std::optional<Date>(clock->now()));
    EXPECT_EQ(zoomed->syncState(), SyncState::synced);
}

TEST_F(CalendarRepositoryUpdateTest, AfterACrashAtAnyPointOfAnEditTheReplayLeavesGoogleAndTheStoreAgreeing) {
    // The flag says whether the edit outlives the crash. Before the save neither side has it, so
    // both must end with "Lunch"; from the save on the store has it, and the replay has to bring
    // Google to "Team lunch".
    const std::vector<std::pair<const char*, bool>> points = {
        {"update.beforeSave", false},  // the edit never reached the disk
        {"update.afterSave", true},
        {"update.beforeGoogle", true},
        {"update.afterGoogle", true},
    };
    int number = 0;
    for (const auto& [point, kept] : points) {
        SCOPED_TRACE(point);
        const QString googleID = QStringLiteral("c%1").arg(++number);
        calendars.putEvent("primary",
                           {{"id", googleID.toStdString()},
                            {"summary", "Lunch"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        auto subject = storedEvent(googleID, "Lunch");
        mainContext->save();
        // The crash point is copied into the hook as a string, and the hook ignores the other
        // points the edit passes through, so each round stops at one chosen place.
        repository->crashHookForTesting = [this,
                                           crashAt = QString::fromLatin1(point)](const QString& reached) {
            if (reached == crashAt) repository->simulateCrashForTesting();
        };
        subject->setTitle("Team lunch");
        repository->updateEvent(subject, "none");
        settleWrites();

        makeRepository();
        observeNotices();
        // After a crash that follows Google's answer, Google already has the new title. The replay
        // has to end on that same title with the row gone, just as when it sends the edit for the
        // first time.
        drive(repository->replayPendingMutations());
        const auto stored = reloaded(Event::compoundID("primary", googleID));
        ASSERT_NE(stored, nullptr);
        const std::string expected = kept ? "Team lunch" : "Lunch";
        EXPECT_EQ(stored->title().toStdString(), expected);
        EXPECT_EQ(calendars.event("primary", googleID.toStdString())->value("summary", ""), expected);
        EXPECT_EQ(stored->syncState(), SyncState::synced);
        EXPECT_TRUE(rows().empty());
    }
}

TEST_F(CalendarRepositoryUpdateTest, AReplayedCalendarMoveOfASeriesReadsTheOldCalendarAgainThenTheNewOne) {
    calendars.putEvent("primary", {{"id", "s1"},
                                   {"summary", "Standup"},
                                   {"eventType", "default"},
                                   {"recurrence", {"RRULE:FREQ=WEEKLY;COUNT=3"}},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(900))}}}});
    auto series = storedEvent("s1", "Standup");
    series->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=3")});
    mainContext->save();
    failPatchesWhileDown(503);
    down = true;
    // Title and times are unchanged, so the failing patch stands in front of a pure calendar move.
    // The row keeps the target, and the replay has to do both steps and the reads that follow.
    repository->updateEvent(series, "none", std::nullopt, target);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->state(), "queued");

    down = false;
    clock->advance(std::chrono::minutes(1));
    google.server().clearRequests();
    drive(repository->replayPendingMutations());
    std::vector<std::string> lines;
    // Drops reads of single events and keeps writes and list reads, whose path ends in "/events".
    // "GET .../team/events/s1" would be left out, "GET .../team/events" stays.
    for (const RecordedRequest& r : google.server().requests())
        if (r.method != "GET" || r.path.ends_with("/events")) lines.push_back(r.method + " " + r.path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/s1");
    EXPECT_EQ(lines[1], "POST /calendar/v3/calendars/primary/events/s1/move");
    // Moving a series affects its occurrences too, so both calendars are read again: the old one
    // no longer has them, and the new one is where they are now.
    EXPECT_EQ(lines[2], "GET /calendar/v3/calendars/primary/events");
    EXPECT_EQ(lines[3], "GET /calendar/v3/calendars/team/events");
    EXPECT_EQ(series->id(), "team__s1");
    EXPECT_EQ(series->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryUpdateTest, AReplayedAnswerToAnEditMadeOldMeanwhileIsDroppedAndTheNewerRowKept) {
    failPatchesWhileDown(503);
    down = true;
    event->setTitle("First");
    repository->updateEvent(event, "none");
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);

    down = false;
    std::atomic<bool> hold{true};
    std::atomic<int> arrived{0};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
        ++arrived;
        while (hold) std::this_thread::yield();  // Google holds the request until the test lets go
        return std::optional<Reply>();
    });
    clock->advance(std::chrono::minutes(1));
    // Remembers the etag from before the replay. The answer to "First" carries a newer one, and
    // keeping the old value shows that the answer was set aside as a whole.
    const std::optional<QString> etagBefore = event->etag();
    // The pass is started but not yet driven to its end, so the test can edit the event while the
    // pass has its patch at Google. It is finished with `drive` after the hold is lifted.
    auto pass = repository->replayPendingMutations();
    ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
    clock->advance(std::chrono::seconds(2));
    event->setTitle("Second");
    repository->updateEvent(event, "none");
    hold = false;
    drive(std::move(pass));
    settleWrites();
    // Unlike an edit overtaken on its first send, this one is not sent again straight away: Google
    // keeps "First" for now and the row with "Second" waits for a later pass.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(googleTitle(), "First");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(event->syncState(), SyncState::pending);
    EXPECT_EQ(event->etag(), etagBefore) << "the answer to the older edit is not taken";

    // The row keeps its earlier failure, and so its back-off.
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(googleTitle(), "Second");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
}

// An edit made again while its patch is on its way is sent again by itself:
// the other changes queued meanwhile (many, after an import or a day
// offline) wait for the replay's passes rather than going out behind it.
TEST_F(CalendarRepositoryUpdateTest, AnEditMadeAgainOnItsWayIsSentAgainAloneNotTheWholeQueue) {
    constexpr int kQueued = 30;
    failPatchesWhileDown(503);
    down = true;
    // Each of these edits is refused once, which leaves 30 rows with one failure each, the backlog
    // that the resend further down must not set off.
    for (int i = 0; i < kQueued; ++i) {
        auto queued = addEvent(QStringLiteral("q%1").arg(i), QStringLiteral("Queued %1").arg(i));
        mainContext->save();
        queued->setTitle(QStringLiteral("Queued %1 renamed").arg(i));
        repository->updateEvent(queued, "none");
    }
    settleWrites();
    ASSERT_EQ(rows().size(), size_t(kQueued));
    down = false;
    clock->advance(std::chrono::minutes(2));  // past every back-off: all of them due
    google.server().clearRequests();

    std::atomic<bool> hold{true};
    std::atomic<int> arrived{0};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest& request) {
        // Only patches of `e1` are held and counted. Others pass, so if the backlog were sent by
        // mistake, its patches would reach the log and break the comparison below.
        if (request.path.find("/events/e1") == std::string::npos) return std::optional<Reply>();
        ++arrived;
        while (hold) std::this_thread::yield();  // Google holds the request until the test lets go
        return std::optional<Reply>();
    });
    event->setTitle("First");
    repository->updateEvent(event, "none");
    ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
    clock->advance(std::chrono::seconds(2));
    event->setTitle("Second");
    repository->updateEvent(event, "none");
    hold = false;
    settleWrites();

    std::vector<std::string> sent;
    for (const RecordedRequest& patch : patches()) sent.push_back(patch.path);
    // Both patches are for `e1`, one for "First" and one for "Second". The 30 others were due and
    // Google was up, so their absence shows that the resend does not start a pass over the queue.
    EXPECT_EQ(sent, (std::vector<std::string>{"/calendar/v3/calendars/primary/events/e1",
                                              "/calendar/v3/calendars/primary/events/e1"}));
    EXPECT_EQ(googleTitle(), "Second");
    EXPECT_EQ(rows().size(), size_t(kQueued)) << "the others wait for the replay's passes";
}

// Another device changes the event on Google while this one's edit of
// another field waits out its back-off.
class CalendarRepositoryFieldEditTest : public CalendarRepositoryUpdateTest {
protected:
    // The title edit, refused once by Google: queued, a minute of back-off.
    void editTitleWhileGoogleIsDown() {
        failPatchesWhileDown(503);
        down = true;
        event->setTitle("Team lunch");
        repository->updateEvent(event, "none");
        settleWrites();
        // An ASSERT in a helper leaves the helper and not the test that called it, so after a
        // failure here the test goes on with the outage still switched on.
        ASSERT_EQ(rows().size(), 1u);
        ASSERT_EQ(rows()[0]->state(), "queued");
        down = false;
        // Removes the refused patch from the log, so that `patches()` in the tests counts what the
        // replay or the next edit sends.
        google.server().clearRequests();
    }
    void otherDeviceSetsTheLocation(const char* location) {
        // Ten seconds make the other device's change later than the title edit yet keep it well
        // inside the one-minute back-off, so the row has not been sent when the location changes.
        clock->advance(std::chrono::seconds(10));
        auto copy = *calendars.event("primary", "e1");
        copy["location"] = location;
        calendars.putEvent("primary", copy);
    }
    void replayAfterTheBackOff() {
        // Together with the ten seconds above, 70 seconds have passed since the refusal, which is
        // past the one-minute back-off.
        clock->advance(std::chrono::minutes(1));
        drive(repository->replayPendingMutations());
    }
    std::string googleLocation() { return calendars.event("primary", "e1")->value("location", ""); }
};

TEST_F(CalendarRepositoryFieldEditTest, AReplayedTitleEditPatchesOnlyTheTitleAndKeepsAnotherDevicesLocation) {
    editTitleWhileGoogleIsDown();
    otherDeviceSetsTheLocation("Room 7");
    replayAfterTheBackOff();

    ASSERT_EQ(patches().size(), 1u);
    const Json body = Json::parse(patches()[0].body);
    // The whole body is compared, not just the title. This device does not know of "Room 7", so
    // sending its own view of the location along with the title would wipe out the other device's
    // change.
    EXPECT_EQ(body, (Json{{"summary", "Team lunch"}}));
    EXPECT_EQ(googleTitle(), "Team lunch");
    EXPECT_EQ(googleLocation(), "Room 7");
    EXPECT_TRUE(rows().empty());
    // Google's answer is the whole event: the store takes the location too.
    EXPECT_EQ(event->location(), std::optional<QString>("Room 7"));
    EXPECT_EQ(event->syncState(), SyncState::synced);
}

TEST_F(CalendarRepositoryFieldEditTest, AFetchDuringTheBackOffKeepsTheUnsentTitleAndTakesGooglesLocation) {
    editTitleWhileGoogleIsDown();
    otherDeviceSetsTheLocation("Room 7");
    drive(repository->syncDateRange(start, "a@x", "primary"));
    ASSERT_EQ(rows().size(), 1u) << "still waiting out its back-off";
    auto merged = reloaded("primary__e1");
    ASSERT_NE(merged, nullptr);
    // The fetched event is merged field by field: the title named in the waiting row stays local,
    // the location is taken from Google. The event remains failed, since the fetch has not
    // delivered the title.
    EXPECT_EQ(merged->title(), "Team lunch");
    EXPECT_EQ(merged->location(), std::optional<QString>("Room 7"));
    EXPECT_EQ(merged->syncState(), SyncState::failed);

    replayAfterTheBackOff();
    EXPECT_EQ(googleTitle(), "Team lunch");
    EXPECT_EQ(googleLocation(), "Room 7");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryFieldEditTest, EditsBeforeASendJoinTheirFieldsAndTheLaterValueWins) {
    editTitleWhileGoogleIsDown();
    otherDeviceSetsTheLocation("Room 7");
    event->setTitle("Team dinner");
    event->setColorID(QStringLiteral("3"));
    repository->updateEvent(event, "none");
    // The row has to be read before the writes settle, because a successful send removes it. The
    // names are the store's own, "title" and "colorID"; in the patch they become "summary" and
    // "colorId".
    const auto joined = PendingEventFields::fromJsonText(rows()[0]->changedFieldsJSON());
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->names(), (QStringList{"colorID", "title"}));
    settleWrites();

    // No replay is driven here: the new edit's own send carries both fields, the title from the
    // refused edit at its later value "Team dinner" and the colour added now.
    ASSERT_EQ(patches().size(), 1u);
    const Json body = Json::parse(patches()[0].body);
    EXPECT_EQ(body.size(), 2u) << body.dump();
    EXPECT_EQ(body.value("summary", ""), "Team dinner");
    EXPECT_EQ(body.value("colorId", ""), "3");
    EXPECT_EQ(googleLocation(), "Room 7");
    EXPECT_TRUE(rows().empty());
}

// A row queued by a build whose store had no field column (schema 5) is
// migrated and still sent, as the whole event.
TEST_F(CalendarRepositoryFieldEditTest, APendingRowWrittenByTheOldSchemaStillReplaysTheWholeEvent) {
    editTitleWhileGoogleIsDown();
    // The event, the repository, the store, the contexts and the container are released before the
    // file is changed from outside, so nothing keeps the old schema open or in memory.
    // `makeRepository()` builds on the new container afterwards.
    event.reset();
    repository.reset();
    store.reset();
    mainContext.reset();
    m_context.reset();
    m_container.reset();
    // Takes the file back to the older form by removing the column and setting the stored version,
    // which makes the next open run the migrations.
    executeOutside(
        "ALTER TABLE PendingSyncMutation DROP COLUMN changedFieldsJSON;"
        "UPDATE orvu_store_metadata SET value = '5.0.0' WHERE key = 'versionIdentifier';");
    m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                       OrvuMigrationPlan::plan());
    ASSERT_EQ(m_container->appliedStages().size(), 3u);  // 5 -> 6 -> 7 -> 8
    m_context = std::make_unique<ModelContext>(m_container);
    makeRepository();
    ASSERT_EQ(rows().size(), 1u);
    // The migration cannot know which fields an old row changed, so it leaves the list empty
    // rather than inventing one. A missing list is what makes the replay send the event as a
    // whole.
    EXPECT_FALSE(rows()[0]->changedFieldsJSON().has_value());

    replayAfterTheBackOff();
    ASSERT_EQ(patches().size(), 1u);
    const Json body = Json::parse(patches()[0].body);
    EXPECT_EQ(body.value("summary", ""), "Team lunch");
    // The edit was to the title alone; start and reminders in the body show that the whole event
    // was sent.
    EXPECT_TRUE(body.contains("start") && body.contains("reminders")) << body.dump();
    EXPECT_EQ(googleTitle(), "Team lunch");
    EXPECT_TRUE(rows().empty());
}

// A fetch that Google served before the colour's PATCH landed answers after
// the PATCH was sent: its copy of the event is older than the change, which
// it must not take back, whether the PATCH's answer came first or is still
// awaited. The clock stands still meanwhile: every request is answered
// within its time. The next fetch reads the change from Google.
TEST_F(CalendarRepositoryUpdateTest, AFetchServedBeforeAnEditLandedDoesNotTakeTheEditBack) {
    for (const bool answeredFirst : {true, false}) {
        SCOPED_TRACE(answeredFirst ? "the PATCH answered first" : "the PATCH's answer awaited");
        drive(repository->syncDateRange(start, "a@x", "primary"));  // the store holds Google's copy
        google.server().clearRequests();
        // The colour differs between the rounds. With the same one, the second round would begin
        // with Google and the store already holding it, and a lost change would go unnoticed.
        const QString colour = answeredFirst ? "5" : "7";
        // Here Google handles the request and the answer is what is held back, so the list is made
        // from the event as it was before the colour changed. Holding the request itself would let
        // Google read the new colour. The optional allows the hold to be removed in the middle of
        // the round.
        std::optional<HeldAnswers> lists(std::in_place, google.server(), "GET",
                                         FakeGoogleCalendar::kEventsPath);
        std::optional<HeldAnswers> edits;
        if (!answeredFirst) edits.emplace(google.server(), "PATCH", FakeGoogleCalendar::kEventPath);
        SyncDriver driver(clock, transport, repository->syncActor());
        driver.heldRequests = [&] { return edits ? edits->held(*transport) : 0; };
        const auto startedAt = clock->monotonicNow();
        // Started but left unfinished: the list has been served with the old colour and is still
        // on its way while the event is changed below.
        auto fetch = repository->syncDateRange(start, "a@x", "primary");
        ASSERT_TRUE(spinUntil([&] { return lists->served() == 1; })) << "Google to serve the list";

        repository->setEventColor(event, colour, RecurrentScope::thisEvent);
        if (answeredFirst)
            ASSERT_TRUE(spinUntil([&] { return repository->backgroundWritesInFlight() == 0; }))
                << "the PATCH to end";
        else
            ASSERT_TRUE(spinUntil([&] { return edits->served() == 1; })) << "Google to take the PATCH";
        // Confirms that Google has the new colour in both rounds, even in the one where the
        // repository has not yet been told so.
        ASSERT_EQ(calendars.event("primary", "e1")->value("colorId", ""), colour.toStdString());
        // The stale list arrives now. In the first round the edit is already synced and its row
        // finished, in the second it is still pending, and in both the store has to keep the new
        // colour.
        lists->open();
        driver.run(std::move(fetch));
        lists.reset();
        EXPECT_EQ(reloaded("primary__e1")->colorID(), std::optional<QString>(colour))
            << "the stale copy took the change back";
        EXPECT_EQ(clock->monotonicNow(), startedAt) << "no time-out came between";

        if (edits) edits->open();
        ASSERT_TRUE(spinUntil([&] { return repository->backgroundWritesInFlight() == 0; }))
            << "the PATCH's answer to come";
        EXPECT_EQ(clock->monotonicNow(), startedAt) << "no time-out came between";
        edits.reset();
        drive(repository->syncDateRange(start, "a@x", "primary"));
        const auto stored = reloaded("primary__e1");
        EXPECT_EQ(stored->colorID(), std::optional<QString>(colour));
        EXPECT_EQ(stored->syncState(), SyncState::synced);
        EXPECT_TRUE(rows().empty());
        // Counted over the whole round: neither the stale list nor the later fetch may cause the
        // change to be sent a second time.
        EXPECT_EQ(patches().size(), 1u) << "one PATCH for the change";
        EXPECT_EQ(google.server().requests("GET", "/calendar/v3/calendars/primary/events").size(), 2u)
            << "the held list and the one after";
    }
}

TEST_F(CalendarRepositoryUpdateTest, SendsThatOutliveTheRepositoryLetTheirClaimsGoAndTheNextOneSendsThem) {
    auto moved = addEvent("e2", "Standup");
    auto deleted = addEvent("e3", "Retro");
    mainContext->save();
    // An edit, a move in time and a delete are caught at Google together. The first two are both
    // patches, hence two arrivals on one route and one on the other.
    HeldRoute heldPatches(google.server(), "PATCH", FakeGoogleCalendar::kEventPath);
    HeldRoute heldDeletes(google.server(), "DELETE", FakeGoogleCalendar::kEventPath);

    event->setTitle("Team lunch");
    repository->updateEvent(event, "none");
    const Date movedStart = moved->startDate();
    moved->setStartDate(movedStart.addingSeconds(3600));
    moved->setEndDate(moved->endDate().addingSeconds(3600));
    repository->moveEventsInTime({{moved, movedStart, movedStart.addingSeconds(3600)}}, "none");
    repository->deleteEvent(deleted);
    ASSERT_TRUE(heldPatches.waitFor(2));
    ASSERT_TRUE(heldDeletes.waitFor(1));
    ASSERT_EQ(rows().size(), 3u);

    // The repository goes while its three requests are still held, so their answers arrive when
    // there is nobody left to record them. That must neither crash nor raise a failure notice.
    repository.reset();
    heldPatches.release();
    heldDeletes.release();
    ASSERT_TRUE(spinUntil([&] { return transport->inFlight() == 0; }));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_TRUE(failures.empty());

    makeRepository();
    ASSERT_EQ(rows().size(), 3u);
    // With no answer recorded, the stored rows still say "inFlight". The new repository must not
    // take this as a sign that a sender is at work, or the rows would stay in the store for good.
    for (const auto& row : rows()) EXPECT_EQ(row->state(), "inFlight") << row->operation().toStdString();
    google.server().clearRequests();
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    // The edit and the move in time are patched again and the delete goes out by its own method,
    // so two patches together with an empty table mean that all three rows were handled.
    EXPECT_EQ(patches().size(), 2u);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(googleTitle(), "Team lunch");
    std::string wire = FakeGoogle::rfc3339(movedStart.addingSeconds(3600));
    // The test's own text may contain ".000" where the event's stored start does not, so these
    // four characters are cut out: "10:00:00.000Z" becomes "10:00:00Z".
    if (const auto millis = wire.find(".000"); millis != std::string::npos) wire.erase(millis, 4);
    EXPECT_EQ(calendars.event("primary", "e2")->at("start").value("dateTime", ""), wire);
    // Google keeps a deleted event with the status "cancelled", whereas the store drops it
    // altogether, as the last check shows.
    EXPECT_EQ(calendars.event("primary", "e3")->value("status", ""), "cancelled");
    EXPECT_EQ(reloaded("primary__e1")->syncState(), SyncState::synced);
    EXPECT_EQ(reloaded("primary__e2")->syncState(), SyncState::synced);
    EXPECT_EQ(reloaded("primary__e3"), nullptr);
}

}  // namespace
}  // namespace orvu::test
