/*
 * Runs the maintenance operations of SyncManager against a fake Google and checks what they
 * refuse, report, throw and leave in the store. Most tests begin with storeCalendars, which syncs
 * once and then wipes the recorded delegate calls and requests, so later assertions see just what
 * the operation under test caused. Each operation is a coroutine task: drive runs it to its end,
 * while refusalOf and failureOf do the same and turn the expected exception into a value. Progress
 * fractions gather in one vector of the fixture, so a test that measures a second run has to clear
 * it in between.
 */
#include <atomic>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"
#include "OrvuSync/DataMaintenanceSyncError.h"
#include "OrvuSync/SyncActor.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Refusal = DataMaintenanceSyncError::Case;

// One row of the table that lets a test loop over the operations; the name serves only to label a
// failed assertion.
struct Operation {
    const char* name;
    // Takes the manager at call time instead of capturing it, because the table is static while
    // tests replace their manager.
    std::function<QCoro::Task<void>(SyncManager&, SyncManager::MaintenanceProgress)> run;
};

const Operation kOperations[] = {
    {"sync now", [](SyncManager& m, SyncManager::MaintenanceProgress p) { return m.syncNow(p); }},
    {"reload history",
     [](SyncManager& m, SyncManager::MaintenanceProgress p) { return m.reloadEventHistory(p); }},
    {"force resync",
     [](SyncManager& m, SyncManager::MaintenanceProgress p) { return m.forceResyncAllCalendars(p); }},
    {"rebuild",
     [](SyncManager& m, SyncManager::MaintenanceProgress p) { return m.rebuildLocalCalendarCache(p); }},
};

class SyncManagerMaintenanceTest : public SyncManagerTest {
protected:
    // Changes only the fake Google. The local store learns of the event at the next sync, so call
    // this before storeCalendars when the test needs the event stored.
    void putEvent(const std::string& calendarID, const std::string& id,
                  const std::string& title = "Standup") {
        const Date start = clock->now().addingSeconds(86400.0);
        // The check allows several events in one calendar: the second call finds the calendar
        // there and does not add it again.
        if (!calendars.hasCalendar(calendarID)) addCalendar(calendarID, calendarID == "primary");
        calendars.putEvent(calendarID,
                           {{"id", id},
                            {"summary", title},
                            {"status", "confirmed"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    }
    // Calendars on Google, stored by a first cycle, each one's events shown.
    void storeCalendars(std::initializer_list<const char*> ids) {
        // The flag falls after the first id whether or not that id had to be added. With "primary"
        // already there through putEvent, "team" is still added with false.
        bool first = true;
        for (const char* id : ids) {
            if (!calendars.hasCalendar(id)) addCalendar(id, first);
            first = false;
        }
        drive(manager->forceSync());
        for (const char* id : ids) drive(repository->syncActor().setShowEvents(id, "a@x", true));
        // Wipes the traces of the first cycle. Without this, the exact call lists the tests
        // compare would begin with the setup's own calls.
        delegate->calls.clear();
        delegate->previousSnapshots.clear();
        google.server().clearRequests();
    }
    // Google answers the calendar's event lists with a server error while `failing` holds.
    void failEventListsOf(const std::string& calendarID) {
        // The guard stays on the route after this function returns, which is why it captures the
        // calendar's id by value.
        google.server()
            .route("GET", FakeGoogleCalendar::kEventsPath)
            .guard([this, calendarID](const RecordedRequest& r) {
                // The flag is read at each request, so a test can install the guard early and
                // switch the errors on later. The emptiness check has to come before front(),
                // which must not be called on an empty container.
                if (failing && !r.pathCaptures.empty() && r.pathCaptures.front() == calendarID)
                    return std::optional<Reply>(
                        FakeGoogle::googleError(500, "backendError", "Backend Error"));
                // An empty optional lets the route answer as usual, so the other calendars still
                // refresh and the failure stays partial.
                return std::optional<Reply>();
            });
    }
    // The callback appends to the fixture's vector and never clears it. It holds a pointer to the
    // fixture and must not be called after the test ends.
    SyncManager::MaintenanceProgress recorder() {
        return [this](double fraction) { progress.push_back(fraction); };
    }
    // The size is asserted first because the loop indexes both vectors. A failed ASSERT leaves
    // only this helper; the calling test goes on. The tolerance absorbs floating-point rounding in
    // fractions such as 0.6375.
    void expectProgress(const std::vector<double>& expected, const char* label) {
        ASSERT_EQ(progress.size(), expected.size()) << label;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(progress[i], expected[i], 1e-9) << label << " #" << i;
    }
    // An empty result means the task ran to its end. Exceptions of another type are not caught
    // here and fail the test.
    std::optional<Refusal> refusalOf(QCoro::Task<void> task) {
        try {
            drive(std::move(task));
        } catch (const DataMaintenanceSyncError& refusal) {
            return refusal.kind();
        }
        return std::nullopt;
    }
    // The AppError an operation threw, or none.
    std::optional<AppError> failureOf(QCoro::Task<void> task) {
        try {
            drive(std::move(task));
        } catch (const AppError& error) {
            return error;
        }
        return std::nullopt;
    }
    // Looks in the local store and only under "primary"; null means the event is not stored.
    std::shared_ptr<Event> storedEvent(const QString& googleID) {
        const auto found = mainContext->fetch<Event>(
            FetchDescriptor{Predicate::field("id") == Event::compoundID("primary", googleID)});
        return found.empty() ? nullptr : found.front();
    }
    // Reads Google's copy, not the store's, so it tells whether an edit was really sent. The event
    // must exist there, as the lookup's result is dereferenced at once.
    std::string googleTitle(const std::string& id) {
        return calendars.event("primary", id)->value("summary", "");
    }

    std::vector<double> progress;
    // Starts false, so an installed guard lets every request through until a test sets it.
    std::atomic<bool> failing{false};
};

TEST(DataMaintenanceSyncError, EachRefusalSaysWhyInItsOwnWords) {
    const std::pair<Refusal, const char*> cases[] = {
        {Refusal::operationInProgress, "Another data operation is already in progress."},
        {Refusal::notConfigured, "Calendar data is not ready yet."},
        {Refusal::noAccounts, "Connect a calendar account before running this operation."},
        {Refusal::offline, "Connect to the internet and try again."},
    };
    for (const auto& [refusal, text] : cases) {
        // The pointer from what() stays valid here because the temporary error lives until the end
        // of the full expression.
        EXPECT_STREQ(DataMaintenanceSyncError(refusal).what(), text);
        EXPECT_EQ(DataMaintenanceSyncError(refusal).errorDescription(), QString::fromUtf8(text));
        EXPECT_EQ(DataMaintenanceSyncError(refusal), DataMaintenanceSyncError(refusal));
    }
}

TEST_F(SyncManagerMaintenanceTest,
       OperationsRefuseWhenBusyUnconfiguredWithoutAccountsOrOfflineInThatOrderChangingNothing) {
    addCalendar("primary", true);
    int writes = 0;
    for (const Operation& operation : kOperations) {
        // Every reason to refuse holds at first; each step takes the first one away.
        makeManager(false);
        online = false;
        accounts->list.clear();
        manager->setIsSyncingDateRange(true);
        // The counter outlives the loop's rounds, so it is reset for each manager. The connections
        // come after the setup above, which therefore does not count as a write.
        writes = 0;
        for (auto signal : {&SyncManager::isSyncingChanged, &SyncManager::isLoadingHistoryChanged,
                            &SyncManager::lastSyncErrorChanged, &SyncManager::lastSyncDateChanged,
                            &SyncManager::consecutiveRateLimitFailsChanged})
            QObject::connect(manager.get(), signal, [&] { ++writes; });
        // A baseline rather than zero, so changes made before this round do not count.
        const int mutationsBefore = mutations;
        progress.clear();

        // All four reasons hold here, so the answer shows which check comes first. Each later call
        // shows the next one in line.
        EXPECT_EQ(refusalOf(operation.run(*manager, recorder())), Refusal::operationInProgress)
            << operation.name;
        manager->setIsSyncingDateRange(false);
        EXPECT_EQ(refusalOf(operation.run(*manager, recorder())), Refusal::notConfigured) << operation.name;
        manager->attach(sharedRepository);
        EXPECT_EQ(refusalOf(operation.run(*manager, recorder())), Refusal::noAccounts) << operation.name;
        accounts->list = {QStringLiteral("a@x")};
        EXPECT_EQ(refusalOf(operation.run(*manager, recorder())), Refusal::offline) << operation.name;

        EXPECT_EQ(writes, 0) << operation.name;
        EXPECT_TRUE(progress.empty()) << operation.name;
        EXPECT_TRUE(delegate->calls.empty()) << operation.name;
        EXPECT_TRUE(google.server().requests().empty()) << operation.name;
        EXPECT_EQ(mutations, mutationsBefore) << operation.name;
        // A refusal must not leave the manager marked busy, or every later attempt would be
        // refused as well.
        EXPECT_FALSE(manager->isBusy()) << operation.name;
    }
    online = true;
    // Uses the manager of the loop's last round, which by now has a repository and an account and
    // lacked only the network.
    EXPECT_EQ(refusalOf(manager->syncNow()), std::nullopt) << "with every reason gone it runs";
}

TEST_F(SyncManagerMaintenanceTest, WhileAnOperationRunsTheOthersAreRefusedAndADateWaitsForItsEnd) {
    storeCalendars({"primary"});
    const Date date = clock->now().addingSeconds(300 * 86400.0);
    // A QCoro task starts at once and runs to its first suspension, so the rebuild is already
    // under way here although nothing drives it yet.
    auto rebuild = manager->rebuildLocalCalendarCache();
    ASSERT_FALSE(rebuild.isReady());
    ASSERT_TRUE(manager->isSyncing());
    for (const Operation& operation : kOperations)
        EXPECT_EQ(refusalOf(operation.run(*manager, {})), Refusal::operationInProgress) << operation.name;
    // The task is ready at once because the call only notes the date; the fetch is left for after
    // the rebuild.
    auto dateSync = manager->ensureDateSynced(date);
    EXPECT_TRUE(dateSync.isReady());
    EXPECT_EQ(manager->pendingDateSyncRequest(), date);

    drive(std::move(rebuild));
    // The rebuild's task can end before the waiting date has been fetched, so the follow-up work
    // is given time to finish.
    settle();
    EXPECT_FALSE(manager->pendingDateSyncRequest().has_value());
    const Date from = CalendarRepository::dateRangeAround(date).first;
    const CalendarSyncCheckpointSnapshot snapshot =
        drive(repository->syncActor().checkpointSnapshot("primary", "a@x"));
    ASSERT_TRUE(snapshot.rangeEnd.has_value());
    EXPECT_TRUE(snapshot.covers(date)) << "the waiting date was fetched after the rebuild";
    EXPECT_LE(*snapshot.rangeStart, from);
    // The single start belongs to the rebuild: fetching the waiting date does not announce a cycle
    // of its own.
    EXPECT_EQ(delegate->count("start"), 1);
}

TEST_F(SyncManagerMaintenanceTest, SyncNowRunsAManualCycleAndThrowsTheCyclesPartialFailure) {
    storeCalendars({"primary", "team"});
    // Two 429 errors in a row put the manager into a pause, which the manual sync below has to
    // pass through.
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));

    drive(manager->syncNow(recorder()));
    expectProgress({0.05, 1.0}, "success");
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "snapshot", "reschedule", "invitations",
                                                         "complete", "finish"}));
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    EXPECT_FALSE(manager->rateLimitedUntil().has_value()) << "a manual cycle passes and ends the pause";

    failEventListsOf("team");
    failing = true;
    pass(60s);
    // The vector still holds 0.05 and 1.0 from the first run; uncleared, it would have three
    // entries instead of one.
    progress.clear();
    const auto failure = failureOf(manager->syncNow(recorder()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), "Some calendars could not be refreshed (1). Other calendars were updated.");
    EXPECT_EQ(manager->lastSyncError()->message(), failure->message());
    // The closing 1.0 is withheld when a calendar failed, although the others were updated.
    expectProgress({0.05}, "partial");
}

TEST_F(SyncManagerMaintenanceTest, ReloadingHistoryMapsCalendarsDoneOntoProgressAndRecordsASuccessfulSync) {
    drive(manager->reloadEventHistory(recorder()));
    // With no calendars the share done counts as 1.0 instead of a division by zero, between the
    // opening 0.0 and the closing 1.0.
    expectProgress({0.0, 1.0, 1.0}, "no calendar to load");

    storeCalendars({"primary", "team"});
    std::vector<bool> loading;
    QObject::connect(manager.get(), &SyncManager::isLoadingHistoryChanged,
                     [&] { loading.push_back(manager->isLoadingHistory()); });
    pass(60s);
    progress.clear();
    drive(manager->reloadEventHistory(recorder()));

    // The opening 0.0 is followed by 0/2, 1/2 and 2/2 of the calendars, then by the closing 1.0.
    expectProgress({0.0, 0.0, 0.5, 1.0, 1.0}, "two calendars");
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    // No "start" or "finish": unlike the other operations, a reload does not present itself to the
    // delegate as a sync cycle.
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"reschedule(reconcile)"}));
    EXPECT_EQ(manager->lastSyncDate(), clock->now());
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    // History requests are recognised by their timeMin parameter; two of them means one for each
    // calendar.
    int historyFetches = 0;
    for (const RecordedRequest& request : google.server().requests())
        if (request.method == "GET" && request.hasQueryItem("timeMin")) ++historyFetches;
    EXPECT_EQ(historyFetches, 2);
}

TEST_F(SyncManagerMaintenanceTest,
       ForceResyncReportsItsThreePointsLeavesAPauseAloneAndFailsOnACalendarNotRefreshed) {
    storeCalendars({"primary", "team"});
    pass(60s);
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));
    const std::optional<Date> pause = manager->rateLimitedUntil();
    ASSERT_TRUE(pause.has_value());

    drive(manager->forceResyncAllCalendars(recorder()));
    expectProgress({0.0, 0.8, 1.0}, "success");
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "reschedule(reconcile)", "finish"}));
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    // Here the operation runs during the pause and leaves its end unchanged, whereas syncNow and
    // the rebuild clear it.
    EXPECT_EQ(manager->rateLimitedUntil(), pause);
    for (const RecordedRequest& request : google.server().requests())
        EXPECT_FALSE(request.hasQueryItem("syncToken"))
            << "every calendar is fetched in full: " << request.path;

    failEventListsOf("team");
    failing = true;
    pass(60s);
    // Taken before the failing run, to show at the end that a failure does not move the date of
    // the last success.
    const Date lastSuccess = *manager->lastSuccessfulSyncDate();
    progress.clear();
    delegate->calls.clear();
    const auto failure = failureOf(manager->forceResyncAllCalendars(recorder()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), AppError::Case::sync);
    EXPECT_EQ(failure->message(), "Some calendars could not be refreshed (1).");
    EXPECT_EQ(manager->lastSyncError()->message(), failure->message());
    // The 0.8 comes even though a calendar failed, so it marks the end of the fetching, not its
    // success. Rescheduling is then skipped, but "finish" is still sent.
    expectProgress({0.0, 0.8}, "partial");
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), lastSuccess);
}

TEST_F(SyncManagerMaintenanceTest, RebuildRefillsTheCacheWithHistoryReportsEachPhaseAndEndsAPause) {
    putEvent("primary", "standup");
    storeCalendars({"primary", "team", "rota", "trips"});
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));
    manager->applyRateLimitRule(AppError::api(429, "Too Many Requests"));
    std::vector<bool> loading;
    QObject::connect(manager.get(), &SyncManager::isLoadingHistoryChanged,
                     [&] { loading.push_back(manager->isLoadingHistory()); });
    pass(60s);

    // The history phase spans 0.55 to 0.9, so each of the four calendars adds 0.35 / 4 = 0.0875.
    // The value 0.55 appears twice because none of four loaded gives the phase's starting point
    // again.
    drive(manager->rebuildLocalCalendarCache(recorder()));

    // Three of four calendars loaded is 0.55 + 0.35 * 3/4.
    expectProgress({0.0, 0.15, 0.55, 0.55, 0.6375, 0.725, 0.8125, 0.9, 0.92, 1.0}, "rebuild");
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "snapshot", "reschedule(reconcile)",
                                                         "invitations", "complete", "finish"}));
    ASSERT_EQ(delegate->previousSnapshots.size(), 1u);
    // The snapshot obtained from the delegate has to come back to it unchanged, although the cache
    // was emptied and refilled in between.
    EXPECT_EQ(delegate->previousSnapshots.front(), delegate->snapshot);
    // The signal is also sent when the value stays false: the second false comes from the end of
    // the rebuild, not of the history phase.
    EXPECT_EQ(loading, (std::vector<bool>{true, false, false}));
    EXPECT_NE(storedEvent("standup"), nullptr);
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
    EXPECT_FALSE(manager->isSyncing());
}

TEST_F(SyncManagerMaintenanceTest, ARebuildThatCannotRefreshACalendarSkipsHistoryAndKeepsAPushRerun) {
    storeCalendars({"primary", "team"});
    failEventListsOf("team");
    failing = true;
    std::vector<bool> loading;
    QObject::connect(manager.get(), &SyncManager::isLoadingHistoryChanged,
                     [&] { loading.push_back(manager->isLoadingHistory()); });
    std::vector<QCoro::Task<void>> pushes;
    delegate->onSnapshot = [&] {
        // Only the first snapshot starts a push. The rerun takes a snapshot too, and without this
        // check it would ask for yet another cycle.
        if (pushes.empty()) pushes.push_back(manager->runSyncCycle(SyncCycleTrigger::push));
    };
    pass(60s);

    const auto failure = failureOf(manager->rebuildLocalCalendarCache(recorder()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), "Some calendars could not be refreshed (1).");
    EXPECT_EQ(manager->lastSyncError()->message(), failure->message());
    expectProgress({0.0, 0.15}, "partial rebuild");
    // The lone false is the reset at the rebuild's end; a history phase would have put a true
    // before it.
    EXPECT_EQ(loading, (std::vector<bool>{false})) << "the history phase never began";
    EXPECT_EQ(delegate->count("complete"), 0);

    settle();
    EXPECT_EQ(delegate->count("start"), 2) << "the push that came meanwhile ran afterwards";
    EXPECT_EQ(delegate->count("finish"), 2);
}

TEST_F(SyncManagerMaintenanceTest, ARebuildNeverLosesAQueuedEditAndGoogleReceivesIt) {
    putEvent("primary", "due");
    putEvent("primary", "waiting");
    storeCalendars({"primary"});
    std::atomic<bool> down{true};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
        if (!down) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    });
    // An edit whose send failed waits in the queue for a minute of back-off.
    const auto queueEdit = [&](const QString& id) {
        const auto event = storedEvent(id);
        ASSERT_NE(event, nullptr);
        event->setTitle(QStringLiteral("Edited ") + id);
        repository->updateEvent(event, "none");
        // Waits until the send has failed, so that the back-off is counted from this moment of the
        // clock.
        settleWrites();
    };
    queueEdit("due");
    // Counting from the first failure, "due" may go again at 60 seconds and "waiting", which fails
    // at 30, at 90. The clock stands at 61 when the rebuild starts, between the two.
    clock->advance(30s);
    queueEdit("waiting");
    ASSERT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 2);
    down = false;
    clock->advance(31s);  // the first edit is due again, the second is not

    drive(manager->rebuildLocalCalendarCache());

    EXPECT_EQ(googleTitle("due"), "Edited due") << "the rebuild sent what was due first";
    // Google still has the old title, so the rebuild downloads "Standup" for this event. The loop
    // below checks that the queued edit nevertheless keeps its title in the store.
    EXPECT_EQ(googleTitle("waiting"), "Standup");
    for (const char* id : {"due", "waiting"}) {
        const auto event = storedEvent(id);
        ASSERT_NE(event, nullptr) << id;
        EXPECT_EQ(event->title(), QStringLiteral("Edited ") + id) << id;
    }
    const auto rows = mainContext->fetch<PendingSyncMutation>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->eventID(), Event::compoundID("primary", "waiting"));

    // Another minute takes the clock past the 90 seconds at which the second edit may go.
    pass(60s);
    drive(manager->forceSync());
    EXPECT_EQ(googleTitle("waiting"), "Edited waiting");
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0);
    EXPECT_EQ(storedEvent("waiting")->syncState(), SyncState::synced);
    EXPECT_EQ(storedEvent("waiting")->title(), "Edited waiting");
}

// The manager goes while Google holds the queued edit the rebuild sends
// first: once Google answers, the rebuild ends as cancelled without
// touching the manager that went, and the cache stays as it was.
TEST_F(SyncManagerMaintenanceTest, AManagerGoneWhileTheRebuildSendsAQueuedEditLeavesTheCacheAlone) {
    putEvent("primary", "due");
    storeCalendars({"primary"});
    // Google is down for the edit's own send: it waits in the queue.
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([](const RecordedRequest&) {
        return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    });
    const auto event = storedEvent("due");
    ASSERT_NE(event, nullptr);
    event->setTitle(QStringLiteral("Edited due"));
    repository->updateEvent(event, "none");
    settleWrites();
    ASSERT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 1);
    clock->advance(61s);  // the edit is due again

    // Takes over the route that answered 503 until now: once released, the edit succeeds, as the
    // title checked below shows.
    HeldRoute held(google.server(), "PATCH", FakeGoogleCalendar::kEventPath);
    auto rebuild = manager->rebuildLocalCalendarCache();
    // The manager may go only after the request has reached Google; otherwise the rebuild might
    // not yet be waiting for the answer.
    ASSERT_TRUE(held.waitFor(1));
    manager.reset();
    held.release();
    EXPECT_THROW(drive(std::move(rebuild)), CancelledError);

    EXPECT_EQ(googleTitle("due"), "Edited due");
    // The answer is still processed without the manager, so the edit leaves the queue and is not
    // sent twice.
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0);
    ASSERT_NE(storedEvent("due"), nullptr) << "the cache was not removed";
    EXPECT_EQ(storedEvent("due")->title(), "Edited due");
}

TEST_F(SyncManagerMaintenanceTest, DiagnosticsRowsComeFromTheRepositoryAndAreEmptyWithoutOne) {
    storeCalendars({"primary", "team"});
    const QList<SyncDiagnosticsRow> rows = drive(manager->diagnosticsRows());
    EXPECT_EQ(rows, drive(repository->syncDiagnosticsRows()));
    EXPECT_EQ(rows.size(), 2);
    // Replaces the manager with one that has no repository attached, which must give an empty list
    // rather than an error.
    makeManager(false);
    EXPECT_TRUE(drive(manager->diagnosticsRows()).isEmpty());
}

}  // namespace
}  // namespace orvu::test
