/*
 * Drives the replay of queued calendar changes against a fake Google server and checks the order,
 * timing and outcome of the sends. Rows enter the queue through a create that fails or by being
 * recorded directly; the test then moves the clock past their wait and runs
 * replayPendingMutations. A route guard makes the server refuse requests, while a HeldRoute stops
 * one midway so that the store can change underneath it. What the server received is then compared
 * with the rows, events and failure notices left behind.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "RepositoryTest.h"
#include "Support/HeldRoute.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// The replay pass over the durable queue, driven through event creation.
class CalendarRepositoryQueueTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The calendar is set up twice: on the fake server that receives the sends, and in the
        // store that the repository reads.
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
        mainContext->save();
        // Failure notices gather here for the whole test, so an empty vector means the user was
        // told nothing.
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // Builds an event without inserting it anywhere. Its stored id is derived from a temporary
    // Google id, so the id changes once an insert succeeds; tests that need the old one must copy
    // it first.
    std::shared_ptr<Event> newEvent(const QString& title) {
        Event::Init init;
        init.googleEventID = Event::makeTemporaryGoogleID();
        init.id = Event::compoundID(QStringLiteral("primary"), *init.googleEventID);
        init.calendarID = QStringLiteral("primary");
        init.title = title;
        init.startDate = clock->now().addingSeconds(86400);
        init.endDate = init.startDate.addingSeconds(3600);
        init.eventType = QStringLiteral("default");
        return std::make_shared<Event>(init);
    }
    // Searches by the event's current id, so after a successful insert it finds only rows that
    // followed the event to its new id. Gives nullptr when there is none, and the first one
    // fetched when there are several.
    std::shared_ptr<PendingSyncMutation> rowOf(const Event& event) {
        auto rows = mainContext->fetch<PendingSyncMutation>(
            FetchDescriptor{Predicate::field("eventID") == event.id()});
        return rows.empty() ? nullptr : rows.front();
    }
    std::vector<RecordedRequest> inserts() {
        return google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    }
    // Keeps the order in which the server recorded the requests, which is what the ordering tests
    // compare.
    std::vector<std::string> insertedTitles() {
        std::vector<std::string> titles;
        for (const auto& insert : inserts()) titles.push_back(Json::parse(insert.body).value("summary", ""));
        return titles;
    }
    // With a reply, inserts are refused with it; with nullopt the guard is cleared and inserts
    // reach the fake calendar again.
    void refuseInserts(std::optional<Reply> reply) {
        auto& route = google.server().route("POST", FakeGoogleCalendar::kEventsPath);
        if (!reply) {
            route.guard({});
            return;
        }
        // The lambda holds its own copy of the reply and answers each request with it, so the
        // refusal lasts until the guard is replaced, not just for one request.
        route.guard([reply](const RecordedRequest&) -> std::optional<Reply> { return *reply; });
    }
    // Creates an event whose first send fails, leaving its row queued.
    std::shared_ptr<Event> createQueued(const QString& title) {
        refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
        auto event = newEvent(title);
        repository->createEvent(event);
        // The failing send has to end before the guard is lifted; otherwise a late request could
        // succeed and leave no row behind.
        settleWrites();
        refuseInserts(std::nullopt);
        // At this point the row counts one failed attempt, so its next one is due a minute after
        // that failure.
        return event;
    }

    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryQueueTest, QueuedRowsReplayOldestFirstAndTheNextSuccessSyncsThem) {
    auto first = createQueued("First");
    auto second = createQueued("Second");
    auto third = createQueued("Third");
    EXPECT_EQ(first->syncState(), SyncState::failed);
    // The store keeps them in the order they were made; the replay goes by createdAt.
    const Date base = clock->now().addingSeconds(-3600);
    // Third becomes the oldest, then First, then Second, an order that neither insertion nor the
    // titles would give by chance.
    rowOf(*third)->setCreatedAt(base);
    rowOf(*first)->setCreatedAt(base.addingSeconds(1));
    rowOf(*second)->setCreatedAt(base.addingSeconds(2));
    mainContext->save();
    google.server().clearRequests();

    // Each row has failed once and waits one minute; without this step the pass would find none of
    // them due.
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    EXPECT_EQ(insertedTitles(), (std::vector<std::string>{"Third", "First", "Second"}));
    for (const auto& event : {first, second, third}) {
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_TRUE(event->id().startsWith("primary__orvu"));
        EXPECT_EQ(rowOf(*event), nullptr);
    }
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositoryQueueTest, APassSkipsTheRowThatTheFirstSendIsSending) {
    // Holding the POST keeps the first send under way while the pass runs, so the pass meets a row
    // that is already being sent.
    HeldRoute hold(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    auto event = newEvent("Lunch");
    repository->createEvent(event);
    ASSERT_TRUE(hold.waitFor(1));

    drive(repository->replayPendingMutations());
    // A second held request would mean the pass had sent the same create again. The count is
    // checked once more after the release, because a duplicate could also follow the first answer.
    EXPECT_EQ(hold.held(), 1);
    EXPECT_EQ(inserts().size(), 1u);
    hold.release();
    settleWrites();
    EXPECT_EQ(inserts().size(), 1u);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(rowOf(*event), nullptr);
}

TEST_F(CalendarRepositoryQueueTest, ARowDeletedOutsideWhileThePassSendsAnEarlierOneIsNotSent) {
    auto first = createQueued("First");
    auto second = createQueued("Second");
    const Date base = clock->now().addingSeconds(-3600);
    rowOf(*first)->setCreatedAt(base);
    rowOf(*second)->setCreatedAt(base.addingSeconds(1));
    mainContext->save();
    const QString secondRowID = rowOf(*second)->id();
    google.server().clearRequests();

    HeldRoute hold(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    clock->advance(std::chrono::minutes(1));
    // The pass is kept in a variable instead of being driven to its end, which lets the test act
    // between the first send and the second.
    auto pass = repository->replayPendingMutations();
    ASSERT_TRUE(hold.waitFor(1));
    // The pass listed both rows; another connection deletes the second one.
    executeOutside(
        QStringLiteral("DELETE FROM \"PendingSyncMutation\" WHERE \"id\" = '%1'").arg(secondRowID));
    // The delete has to land before this release: once the first answer is back, the pass may go
    // straight on to the second row.
    hold.release();
    drive(std::move(pass));
    settleWrites();
    EXPECT_EQ(insertedTitles(), std::vector<std::string>{"First"});
    EXPECT_EQ(first->syncState(), SyncState::synced);
    EXPECT_EQ(rowOf(*second), nullptr);
}

// A pass reads ahead the events of the updates it will send; each still goes
// out as its event is stored when its turn comes.
TEST_F(CalendarRepositoryQueueTest, AQueuedEditGoesOutWithItsEventAsStoredWhenItsTurnComes) {
    // One way the second event can change while the first edit is being sent. patchedTitles is
    // what Google should receive, in order, and storedTitle the title the store should hold at the
    // end.
    struct Case {
        const char* name;
        const char* outside;  // SQL run while the first edit is on its way; %1 is the second event's id
        std::vector<std::string> patchedTitles;
        std::string storedTitle;
    };
    const Case cases[] = {
        {"nothing changed", "", {"First edit", "Second edit"}, "Second edit"},
        {"retitled",
         R"(UPDATE "Event" SET "title" = 'Renamed outside' WHERE "id" = '%1')",
         {"First edit", "Renamed outside"},
         "Renamed outside"},
        {"deleted", R"(DELETE FROM "Event" WHERE "id" = '%1')", {"First edit"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Event>> events;
        for (const char* googleID : {"u1", "u2"}) {
            // The event exists on both sides under a real Google id, so that the queued update has
            // something to patch.
            calendars.putEvent("primary", {{"id", googleID}, {"summary", "Before"}});
            auto event = newEvent(QStringLiteral("Before"));
            event->setGoogleEventID(QString::fromLatin1(googleID));
            event->setId(Event::compoundID(QStringLiteral("primary"), QString::fromLatin1(googleID)));
            mainContext->insert(event);
            events.push_back(event);
        }
        events[0]->setTitle(QStringLiteral("First edit"));
        events[1]->setTitle(QStringLiteral("Second edit"));
        const Date base = clock->now().addingSeconds(-3600);
        for (size_t i = 0; i < events.size(); ++i) {
            PendingMutationPayload payload;
            payload.remoteEventID = events[i]->googleEventID();
            auto row = repository->recordPendingMutation(*events[i], "a@x", "update", payload);
            ASSERT_NE(row, nullptr);
            // Rows one second apart make u1 the earlier one, so its edit is held while the event
            // of u2 changes.
            row->setCreatedAt(base.addingSeconds(double(i)));
        }
        ASSERT_TRUE(repository->saveChanges());
        google.server().clearRequests();

        // Copied up front because the last case deletes the event during the pass, and its id is
        // still needed for the final lookup.
        const QString secondID = events[1]->id();
        {
            // The inner block ends the hold before the next case creates another one on the same
            // route.
            HeldRoute hold(google.server(), "PATCH", FakeGoogleCalendar::kEventPath);
            clock->advance(std::chrono::minutes(1));
            auto pass = repository->replayPendingMutations();
            ASSERT_TRUE(hold.waitFor(1));
            if (*c.outside) executeOutside(QString::fromLatin1(c.outside).arg(secondID));
            hold.release();
            drive(std::move(pass));
        }
        settleWrites();

        std::vector<std::string> patched;
        for (const auto& patch : google.server().requests())
            if (patch.method == "PATCH") patched.push_back(Json::parse(patch.body).value("summary", ""));
        EXPECT_EQ(patched, c.patchedTitles);
        const auto onGoogle = calendars.event("primary", "u2");
        ASSERT_TRUE(onGoogle.has_value());
        // If only the first edit went out, Google must still show the old title of u2; otherwise
        // it shows the last title patched.
        EXPECT_EQ(onGoogle->value("summary", ""),
                  c.patchedTitles.size() > 1 ? c.patchedTitles.back() : "Before");
        const auto stored = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == secondID});
        EXPECT_EQ(stored.empty() ? std::string() : stored.front()->title().toStdString(), c.storedTitle);

        // The next case uses u1 and u2 again, so both the queue and the stored events have to be
        // emptied first.
        for (const auto& row : mainContext->fetch<PendingSyncMutation>()) mainContext->remove(row);
        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        ASSERT_TRUE(repository->saveChanges());
    }
}

// A change queued for an event whose insert travels, with no sender of its
// own: it follows the event to its Google id and goes once the create ended.
TEST_F(CalendarRepositoryQueueTest, RowsRecordedForATemporaryEventFollowItToItsGoogleID) {
    HeldRoute hold(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    auto event = newEvent("Lunch");
    repository->createEvent(event);
    ASSERT_TRUE(hold.waitFor(1));
    const QString temporaryID = event->id();
    PendingMutationPayload payload;
    // The payload names no remoteEventID, so the target has to come from the event, whose id is
    // still temporary when the row is recorded.
    payload.sendUpdates = QStringLiteral("none");
    repository->recordPendingMutation(*event, "a@x", "update", payload);
    ASSERT_TRUE(repository->saveChanges());
    hold.release();
    // No replay is started by hand: the end of the create alone must send the waiting update, so
    // settling the writes is enough.
    settleWrites();
    ASSERT_NE(event->id(), temporaryID);
    const auto patches = google.server().requests(
        "PATCH", "/calendar/v3/calendars/primary/events/" + event->googleEventID().toStdString());
    EXPECT_EQ(patches.size(), 1u);
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
}

TEST_F(CalendarRepositoryQueueTest, RowsOfAnUnknownOperationAreLeftUntouched) {
    auto event = newEvent("Odd");
    mainContext->insert(event);
    // Recorded through the queue itself, under an operation the replay does not know. The row is
    // then set to queued, so that its state cannot be the reason it is passed over.
    auto row = PendingChangeQueue::record(*mainContext, *event, "a@x", "archive", {}, *clock);
    row->setState(PendingChangeQueue::kQueued);
    mainContext->save();
    // Taken by value before the pass and compared with one taken after it, so a pass that altered
    // the row while skipping it would show.
    const PendingChange before = PendingChange::of(*row);
    // Longer than the one-hour limit on waits, so the row cannot be skipped merely for being
    // early.
    clock->advance(std::chrono::hours(2));
    drive(repository->replayPendingMutations());
    ASSERT_NE(repository->pendingMutation(before.id), nullptr);
    EXPECT_EQ(PendingChange::of(*repository->pendingMutation(before.id)), before);
    EXPECT_TRUE(google.server().requests().empty());
}

// A create whose event was deleted here is dropped, but only once Google
// surely holds no copy: an attempt whose answer was lost may have made one,
// and the next fetch would bring the deleted event back.
TEST_F(CalendarRepositoryQueueTest, ACreateWhoseEventIsGoneIsDroppedOnceGoogleHoldsNoCopy) {
    struct Case {
        const char* name;
        bool insertArrived;
        std::optional<int> deleteStatus;  // a refusal of the clean-up
    };
    for (const Case c :
         {Case{"never arrived", false, std::nullopt}, Case{"arrived, answer lost", true, std::nullopt},
          Case{"clean-up fails", true, 503}}) {
        SCOPED_TRACE(c.name);
        auto event = createQueued(QString::fromLatin1(c.name));
        // The id a create uses at Google is derived from the temporary one. That is how the
        // clean-up can aim at a copy whose answer never came back.
        const std::string durableID = Event::durableGoogleInsertID(event->googleEventID())->toStdString();
        // Plants the copy a lost answer would have left: an event on the fake under the durable
        // id, although the row here still counts as failed.
        if (c.insertArrived) {
            const Date start = event->startDate();
            calendars.putEvent("primary",
                               {{"id", durableID},
                                {"summary", c.name},
                                {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        }
        auto& deletes = google.server().route("DELETE", FakeGoogleCalendar::kEventPath);
        if (c.deleteStatus) {
            const int status = *c.deleteStatus;
            deletes.guard([status](const RecordedRequest&) -> std::optional<Reply> {
                return FakeGoogle::googleError(status, "backendError", "Backend Error");
            });
        } else {
            deletes.guard({});
        }
        const QString rowID = rowOf(*event)->id();
        // Only the event goes; its create row stays queued with nothing left to insert.
        mainContext->remove(event);
        mainContext->save();
        google.server().clearRequests();
        clock->advance(std::chrono::minutes(1));
        drive(repository->replayPendingMutations());

        // No insert may go out for an event that is gone. A DELETE is expected even when no copy
        // exists, because from here a lost request and a lost answer look the same.
        EXPECT_TRUE(inserts().empty());
        const auto cleanUps =
            google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/" + durableID);
        EXPECT_FALSE(cleanUps.empty());
        if (c.deleteStatus) {
            const auto row = repository->pendingMutation(rowID);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->state(), "queued");
            // The create that failed in createQueued is the first attempt and the refused clean-up
            // the second. The row has to stay, or nothing would remove the copy at Google later.
            EXPECT_EQ(row->retryCount(), 2);
            deletes.guard({});
            mainContext->remove(row);
            mainContext->save();
            continue;
        }
        EXPECT_EQ(repository->pendingMutation(rowID), nullptr);
        const auto onGoogle = calendars.event("primary", durableID);
        if (c.insertArrived) {
            ASSERT_TRUE(onGoogle.has_value());
            // On the fake a deleted event stays readable as cancelled, so having no event at all
            // means that none was ever stored there.
            EXPECT_EQ(onGoogle->value("status", ""), "cancelled");
        } else {
            EXPECT_FALSE(onGoogle.has_value());
        }
    }
}

TEST_F(CalendarRepositoryQueueTest, AReplayThatFailsAgainKeepsTheRowQueuedWithOneMoreAttempt) {
    auto event = createQueued("Lunch");
    refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    const auto row = rowOf(*event);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->state(), "queued");
    EXPECT_EQ(row->retryCount(), 2);
    EXPECT_EQ(event->syncState(), SyncState::failed);
    // The temporary id must survive a failure, since the durable insert id is derived from it and
    // the next attempt has to use the same one.
    EXPECT_TRUE(Event::isTemporaryGoogleID(event->googleEventID()));
    // Two failures are well short of the eighth, at which the user is told.
    EXPECT_TRUE(failures.empty());
}

// A row that keeps failing is retried 1, 2, 4 ... minutes after each failure,
// never more than an hour apart, and never dropped; the user hears once, at
// the eighth failed attempt.
TEST_F(CalendarRepositoryQueueTest, APoisonRowBacksOffToAnHourAndIsToldOnceAtTheEighthAttempt) {
    auto event = createQueued("Poison");
    refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    std::vector<int> delays;
    std::vector<size_t> noticesAfter;
    // createQueued already made attempt 1, so each round starts with attempt - 1 failures on the
    // row and adds one more.
    for (int attempt = 2; attempt <= 10; ++attempt) {
        const auto row = rowOf(*event);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->retryCount(), attempt - 1);
        // The wait counts from the last failure and doubles: after six failures it is 32 minutes,
        // and after seven it would be 64 but is cut to 60.
        const Date due = PendingChangeQueue::nextAttemptAt(row->retryCount(), row->updatedAt());
        delays.push_back(static_cast<int>(due.secondsSince(row->updatedAt()) / 60));
        // Not before it is due.
        clock->setNow(due.addingSeconds(-1));
        const size_t sentBefore = inserts().size();
        drive(repository->replayPendingMutations());
        EXPECT_EQ(inserts().size(), sentBefore);
        EXPECT_EQ(rowOf(*event)->retryCount(), attempt - 1);
        clock->setNow(due);
        drive(repository->replayPendingMutations());
        // Asks only that something was sent, not how many requests it took. That it counted as a
        // single attempt is proved by the retry count checked at the start of the next round.
        EXPECT_GT(inserts().size(), sentBefore);
        noticesAfter.push_back(failures.size());
    }
    EXPECT_EQ(delays, (std::vector<int>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    // Attempts 2..10: the notice comes with attempt 8.
    EXPECT_EQ(noticesAfter, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Poison");
    EXPECT_EQ(rowOf(*event)->state(), "queued");

    refuseInserts(std::nullopt);
    // After the tenth failure the wait is the full 60 minutes, so one hour is just enough to make
    // the row due.
    clock->advance(std::chrono::hours(1));
    drive(repository->replayPendingMutations());
    EXPECT_EQ(rowOf(*event), nullptr);
    EXPECT_EQ(event->syncState(), SyncState::synced);
}

}  // namespace
}  // namespace orvu::test
