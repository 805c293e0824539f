/*
 * Exercises deleting a recurring series through CalendarRepository in both wide scopes, against a
 * fake Google calendar and a real local store. A deletion removes the stored events first and
 * leaves a PendingSyncMutation row and tombstones; settleWrites() lets the send finish, and
 * replayPendingMutations() picks up rows that a quit left behind. The tests therefore compare four
 * places: stored event IDs, queued rows, tombstones and the requests the server recorded. Tests
 * that loop over cases call loadSeries() again, or rely on a refused deletion having changed
 * nothing, so that each pass starts from the full series.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "RepositoryTest.h"
#include "Support/Coro.h"
#include "Support/HeldRoute.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// A daily series of four (10:00 UTC from 2026-01-06) on the fake, with its
// occurrences and master in the store.
class CalendarRepositorySeriesDeleteTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x");
        mainContext->save();
        // The calendar must be saved first, because loadSeries() syncs "primary" of account a@x
        // from the fake into the store.
        loadSeries();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // The series on the fake (again), and in the store as the app has it.
    void loadSeries() {
        // COUNT=4 from 6 January gives occurrences on the 6th, 7th, 8th and 9th, so the store ends
        // up with five events: these four and the master "standup".
        calendars.putEvent("primary", {{"id", "standup"},
                                       {"summary", "Standup"},
                                       {"eventType", "default"},
                                       {"recurrence", {"RRULE:FREQ=DAILY;COUNT=4"}},
                                       {"start", {{"dateTime", "2026-01-06T10:00:00Z"}, {"timeZone", "UTC"}}},
                                       {"end", {{"dateTime", "2026-01-06T11:00:00Z"}, {"timeZone", "UTC"}}}});
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        // A date range sync is followed by an explicit master load, since the tests expect
        // "standup" itself among the stored IDs. A failed assertion here ends loadSeries() but not
        // the SetUp() that called it.
        ASSERT_NE(drive(repository->loadSeriesMaster(occurrence(6))), nullptr);
        // Drops the requests made by the loading itself, so that request counts in a test cover
        // the deletion alone.
        google.server().clearRequests();
    }

    // Finds an occurrence by the ID Google derives from the series ID and the UTC start, so day 8
    // gives standup_20260108T100000Z. The day fills a single digit, which limits it to 0 to 9.
    // Returns null once the occurrence has left the store, which tests use as a presence check.
    std::shared_ptr<Event> occurrence(int day) {
        FetchDescriptor descriptor;
        descriptor.predicate =
            Predicate::field("googleEventID") == QStringLiteral("standup_2026010%1T100000Z").arg(day);
        const auto rows = mainContext->fetch<Event>(descriptor);
        return rows.empty() ? nullptr : rows.front();
    }
    // Sorted so that lists can be compared whatever order the store returns. Duplicates are kept,
    // so an event restored twice shows up as a longer list.
    QStringList storedIDs() {
        QStringList ids;
        for (const auto& event : mainContext->fetch<Event>()) ids.append(event->googleEventID());
        ids.sort();
        return ids;
    }
    // The queue of changes still owed to Google; an empty result means that nothing is left to
    // replay.
    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    // Reads through a new object over the same defaults, so the tests see what was persisted and
    // not what the repository holds in memory.
    PendingDeletionTombstones::Entries tombstones() {
        return PendingDeletionTombstones(m_defaults, clock).loadPendingDeletionTombstones(clock->now());
    }

    // Keeps the observer's registration with the fixture, next to the list its callback fills.
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

// Checks the state twice: straight after the call, before the send has been driven, and again once
// the send has settled.
TEST_F(CalendarRepositorySeriesDeleteTest, AllEventsGoAtOnceAndTheSeriesDeleteIsSentUnderItsClaim) {
    const QStringList before = storedIDs();
    repository->deleteRecurringEvent(occurrence(7), RecurrentScope::allEvents, "all");

    // No settleWrites() has run yet, so the events must leave the store within the call itself.
    EXPECT_TRUE(storedIDs().isEmpty());
    ASSERT_EQ(rows().size(), 1u);
    const auto row = rows().front();
    EXPECT_EQ(row->operation(), "delete");
    // The row names the master and not the clicked occurrence: one delete of "standup" covers all
    // four days.
    EXPECT_EQ(row->payload().remoteEventID, "standup");
    EXPECT_EQ(row->payload().sendUpdates, "all");
    // While its send is out, no replay pass may take the row.
    EXPECT_TRUE(repository->pendingMutationClaims().isClaimed(row->id()));
    EXPECT_TRUE(
        PendingChangeQueue::dueChanges(*mainContext, repository->pendingMutationClaims(), *clock).empty());
    EXPECT_TRUE(tombstones().contains("primary__standup_20260108T100000Z"));
    EXPECT_EQ(repository->undoManager().undoActionName(), "Delete Recurring Event");
    // This pass runs while the first send may still be out. Without the claim it would send the
    // same row again, and the count of one DELETE below would become two.
    drive(repository->replayPendingMutations());
    settleWrites();

    const auto deletes = google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/standup");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].queryItem("sendUpdates"), "all");
    EXPECT_EQ(google.server().requests().size(), 1u);
    EXPECT_EQ(calendars.event("primary", "standup")->value("status", ""), "cancelled");
    EXPECT_TRUE(rows().empty());

    // The delete has already reached Google, so undo can't just withdraw the queued row. The
    // events return to the store as pending, and their tombstones go so that they no longer count
    // as deleted.
    ASSERT_TRUE(repository->undoManager().undo());
    EXPECT_EQ(storedIDs(), before);
    EXPECT_EQ(occurrence(8)->syncState(), SyncState::pending);
    EXPECT_TRUE(tombstones().isEmpty());
}

// The events stay gone locally after the refusal, and the queued row carries the deletion on to a
// later try.
TEST_F(CalendarRepositorySeriesDeleteTest, AFailedSeriesDeleteStaysQueuedAndPutsNothingBack) {
    // One 403 is queued for the event path, so it answers the single DELETE that this test causes.
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    repository->deleteRecurringEvent(occurrence(6), RecurrentScope::allEvents);
    settleWrites();

    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows().front()->state(), "queued");
    // One failed attempt counts as one retry, and the claim must be released with it; a row still
    // claimed would be passed over by later replays.
    EXPECT_EQ(rows().front()->retryCount(), 1);
    EXPECT_FALSE(repository->pendingMutationClaims().isClaimed(rows().front()->id()));
    EXPECT_TRUE(storedIDs().isEmpty());
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to delete recurring series: "));
    // The error is reported through lastSyncError alone. No action-failed notification is posted,
    // as the deletion is still queued.
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySeriesDeleteTest, AFailedLocalSaveStopsTheDeletionOfEitherScope) {
    // The trigger aborts each row deletion on the Event table, so the save that should remove the
    // occurrences fails in SQLite itself.
    executeOutside("CREATE TRIGGER refuse BEFORE DELETE ON Event BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Both scopes share one series without a reload, which works because the first refused
    // deletion must leave everything as it was.
    for (RecurrentScope scope : {RecurrentScope::allEvents, RecurrentScope::thisAndFuture}) {
        SCOPED_TRACE(static_cast<int>(scope));
        const QStringList before = storedIDs();
        repository->deleteRecurringEvent(occurrence(7), scope);
        settleWrites();
        EXPECT_EQ(storedIDs(), before);
        EXPECT_TRUE(rows().empty());
        EXPECT_TRUE(tombstones().isEmpty());
        EXPECT_FALSE(repository->undoManager().canUndo());
        EXPECT_TRUE(google.server().requests().empty());
        // Looks the occurrence up before dereferencing it, so a missing one gives a failed
        // assertion below and not a crash.
        const auto master = occurrence(6) ? repository->storedSeriesMaster(*occurrence(6)) : nullptr;
        ASSERT_NE(master, nullptr);
        // Trimming replaces COUNT with an UNTIL date, so the untouched rule shows that the
        // master's change was rolled back together with the deletions.
        EXPECT_EQ(master->recurrenceLinesForSync(), QStringList{"RRULE:FREQ=DAILY;COUNT=4"});
    }
}

TEST_F(CalendarRepositorySeriesDeleteTest, ThisAndFollowingUndoBringsTheOccurrencesBackOnce) {
    // Links sit on one occurrence before the cut and two after it. Deleting from the 8th must take
    // the links of the 8th and 9th and leave the one of the 6th.
    for (int day : {6, 8, 9})
        mainContext->insert(std::make_shared<FocusLink>(occurrence(day)->id(), "a@x", "primary", "focus",
                                                        std::nullopt, std::nullopt, clock->now()));
    mainContext->save();
    repository->deleteRecurringEvent(occurrence(8), RecurrentScope::thisAndFuture);
    // The removed occurrences' focus links go with them.
    const auto links = mainContext->fetch<FocusLink>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front()->eventID(), occurrence(6)->id());
    settleWrites();
    // The master stays in the store, because the series lives on with the 6th and 7th.
    const QStringList kept = {"standup", "standup_20260106T100000Z", "standup_20260107T100000Z"};
    EXPECT_EQ(storedIDs(), kept);

    ASSERT_TRUE(repository->undoManager().undo());
    const QStringList all = {"standup", "standup_20260106T100000Z", "standup_20260107T100000Z",
                             "standup_20260108T100000Z", "standup_20260109T100000Z"};
    // The full list, compared with duplicates kept, proves that the 8th and 9th came back exactly
    // once each.
    EXPECT_EQ(storedIDs(), all);
    EXPECT_EQ(occurrence(9)->syncState(), SyncState::pending);
    EXPECT_TRUE(tombstones().isEmpty());
}

// Goes through three situations on one store: a birthday series, an event outside any series, and
// a deletion committed locally. The failures list is not cleared in between, so its expected size
// grows from one to three.
TEST_F(CalendarRepositorySeriesDeleteTest, RefusalsAndLocalCommitsSendNothing) {
    const auto birthday = occurrence(8);
    birthday->setEventType(QStringLiteral("birthday"));
    mainContext->save();
    repository->deleteRecurringEvent(birthday, RecurrentScope::thisAndFuture);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], "Birthday series can only delete one occurrence or the entire series.");
    // Master and four occurrences: the refusal comes before anything is removed.
    EXPECT_EQ(storedIDs().size(), 5);

    // An event with no Google ID and no series ID, which is what makes both series deletions below
    // refuse it.
    Event::Init init;
    init.id = "orvu-local";
    init.googleEventID = QString();
    init.calendarID = "primary";
    init.title = "Lunch";
    init.recurringEventID = QString();
    const auto single = std::make_shared<Event>(init);
    mainContext->insert(single);
    mainContext->save();
    // The direct call and the scoped call must each refuse with the same message, which adds two
    // failures to the birthday's one.
    repository->deleteThisAndFollowing(single, single->startDate());
    repository->deleteRecurringEvent(single, RecurrentScope::allEvents);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[1]["message"], "This event doesn't belong to a recurring series.");
    EXPECT_EQ(failures[2]["message"], "This event doesn't belong to a recurring series.");
    EXPECT_NE(occurrence(6), nullptr);

    // With a local commit date set, changes stay in the store: no row is queued, no tombstone
    // written and no request sent.
    repository->localCommitDate = [this] { return clock->now(); };
    const QStringList all = storedIDs();
    repository->deleteRecurringEvent(occurrence(7), RecurrentScope::thisAndFuture);
    settleWrites();
    // The first entry is the local Lunch event, whose empty ID sorts ahead of the others. The cut
    // from the 7th leaves the master and the 6th.
    const QStringList kept = {"", "standup", "standup_20260106T100000Z"};
    EXPECT_EQ(storedIDs(), kept);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(tombstones().isEmpty());
    // Undone in the store alone too.
    EXPECT_EQ(repository->undoManager().undoActionName(), "Delete This and Following");
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    EXPECT_EQ(storedIDs(), all);
    EXPECT_TRUE(rows().empty());
    // Nothing has cleared the requests since SetUp(), so this covers the refusals, the local
    // deletion and its undo together.
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(CalendarRepositorySeriesDeleteTest, AnOccurrenceCountsAsMovedOnlyMoreThanASecondFromItsPlace) {
    const auto event = occurrence(7);
    // Kept outside the loop so that each offset counts from the original start. Otherwise the
    // cases would add up, and the third would sit 31 seconds away.
    const Date place = event->startDate();
    struct Case {
        const char* name;
        double offset;
        std::optional<GoogleEventDateTime> original;
        bool moved;
    };
    GoogleEventDateTime unreadable;
    unreadable.dateTime = QStringLiteral("not a time");
    // The original start times are copied into the list now, before the loop starts overwriting
    // them on the event. The comparison is strict: 1 second off is still in place, 30 seconds is
    // moved. Without an original start there is nothing to compare with, so the event is never
    // moved.
    const std::vector<Case> cases = {
        {"in place", 0, event->originalStartTime(), false},
        {"exactly one second", 1, event->originalStartTime(), false},
        {"thirty seconds", 30, event->originalStartTime(), true},
        {"no series place", 30, std::nullopt, false},
        {"unreadable place, far from now", 0, unreadable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event->setStartDate(place.addingSeconds(c.offset));
        event->setOriginalStartTime(c.original);
        EXPECT_EQ(repository->movedOccurrenceGoogleID(*event).has_value(), c.moved);
    }
    // An unreadable place reads as now: an occurrence starting now is in place.
    event->setStartDate(clock->now());
    event->setOriginalStartTime(unreadable);
    EXPECT_FALSE(repository->movedOccurrenceGoogleID(*event).has_value());
}

TEST_F(CalendarRepositorySeriesDeleteTest, AfterAQuitAtAnyPointTheReplayDeletesTheSeries) {
    for (const char* crashAt :
         {"seriesDelete.afterSave", "seriesDelete.beforeGoogle", "seriesDelete.afterGoogle"}) {
        SCOPED_TRACE(crashAt);
        // Ends the repository's work at the chosen point. The hook belongs to this repository, so
        // each pass sets it again after makeRepository() has replaced it.
        repository->crashHookForTesting = [this, crashAt](const QString& point) {
            if (point == QLatin1String(crashAt)) repository->simulateCrashForTesting();
        };
        repository->deleteRecurringEvent(occurrence(7), RecurrentScope::allEvents);
        settleWrites();

        makeRepository();
        // The row was saved together with the deletion, so the new repository finds it and sends
        // the delete, whether or not Google had answered before the quit.
        drive(repository->replayPendingMutations());
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(calendars.event("primary", "standup")->value("status", ""), "cancelled");
        // Lets the tombstones expire before the fetch. An empty store then shows that Google has
        // no live series left, and not that tombstones were hiding one.
        clock->advance(std::chrono::seconds(1000));
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        EXPECT_TRUE(storedIDs().isEmpty());

        loadSeries();  // the next case starts from the live series again
    }
}

// A quit while Google has not answered the series' delete or its end: the
// send ends once the answer comes and lets its claims go into the claim set
// it shares, touching nothing of the repository that went and leaving
// nothing behind (the suite runs with leak detection). The next repository
// over the store finishes the deletion.
TEST_F(CalendarRepositorySeriesDeleteTest, ADeletionWhoseRepositoryWentMeanwhileIsFinishedByTheNextOne) {
    struct Case {
        RecurrentScope scope;
        const char* method;  // the request Google holds
    };
    for (const Case& c :
         {Case{RecurrentScope::allEvents, "DELETE"}, Case{RecurrentScope::thisAndFuture, "PATCH"}}) {
        SCOPED_TRACE(c.method);
        HeldRoute held(google.server(), c.method, FakeGoogleCalendar::kEventPath);
        repository->deleteRecurringEvent(occurrence(7), c.scope);
        // The request must be out before the repository goes; dropped earlier, there would be no
        // answer left to arrive late.
        ASSERT_TRUE(held.waitFor(1));
        repository.reset();
        // Released only after the reset, so the answer meets a send whose repository is already
        // gone.
        held.release();
        ASSERT_TRUE(spinUntil([&] { return transport->inFlight() == 0; }));
        ASSERT_TRUE(test::settleEvents());

        makeRepository();
        // The late answer didn't clear the row, so the deletion is still owed and the replay below
        // has to finish it.
        EXPECT_FALSE(rows().empty());
        clock->advance(std::chrono::minutes(1));
        drive(repository->replayPendingMutations());
        settleWrites();
        EXPECT_TRUE(rows().empty());
        const Json series = *calendars.event("primary", "standup");
        if (c.scope == RecurrentScope::allEvents) {
            EXPECT_EQ(series.value("status", ""), "cancelled");
        } else {
            // The cut falls on the 7th at 10:00:00Z, and UNTIL is inclusive, so the rule ends one
            // second earlier, at 09:59:59Z. Only the 6th remains.
            EXPECT_EQ(series.at("recurrence"), Json::array({"RRULE:FREQ=DAILY;UNTIL=20260107T095959Z"}));
        }
        EXPECT_TRUE(failures.empty());

        clock->advance(std::chrono::seconds(1000));  // past the tombstones
        loadSeries();                                // the next case starts from the live series again
    }
}

// A quit before the series' deletion was saved leaves its tombstones behind
// with no deletion queued: the series is still the user's. After the restart
// a delete of this and the following events ends it on Google, also when the
// store holds only the occurrences, and a fetch keeps what is left of it.
TEST_F(CalendarRepositorySeriesDeleteTest, TombstonesOfADeletionLostToAQuitStopNeitherAFetchNorALaterTrim) {
    for (const bool masterStored : {true, false}) {
        SCOPED_TRACE(masterStored ? "master stored" : "occurrences only");
        // Takes the master out of the store while Google keeps it, so that the later trim has to
        // manage without a stored copy.
        if (!masterStored) {
            for (const auto& event : mainContext->fetch<Event>())
                if (event->googleEventID() == QLatin1String("standup")) mainContext->remove(event);
            mainContext->save();
        }
        // Stops before the save: the tombstones are already written, but neither the removed
        // events nor the queued row reach the store.
        repository->crashHookForTesting = [this](const QString& point) {
            if (point == QLatin1String("seriesDelete.beforeSave")) repository->simulateCrashForTesting();
        };
        repository->deleteRecurringEvent(occurrence(7), RecurrentScope::allEvents);
        settleWrites();

        makeRepository();
        ASSERT_TRUE(rows().empty());
        ASSERT_NE(occurrence(8), nullptr);
        // The 8th is covered by a leftover tombstone, yet this deletion must still reach Google
        // and end the rule at 09:59:59Z that day, which keeps the 6th and 7th.
        repository->deleteRecurringEvent(occurrence(8), RecurrentScope::thisAndFuture);
        settleWrites();
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(calendars.event("primary", "standup")->at("recurrence"),
                  Json::array({"RRULE:FREQ=DAILY;UNTIL=20260108T095959Z"}));
        EXPECT_TRUE(failures.empty());
        // The clock has not been advanced since the lost deletion, so its tombstones are still in
        // force while this fetch runs.
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        EXPECT_NE(occurrence(7), nullptr) << "the fetch took the series away";

        failures.clear();
        clock->advance(std::chrono::seconds(1000));  // past the tombstones
        loadSeries();                                // the next case starts from the live series again
    }
}

}  // namespace
}  // namespace orvu::test
