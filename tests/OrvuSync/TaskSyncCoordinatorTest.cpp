/*
 * Polls a fake Google Tasks server through TaskSyncCoordinator and checks the requests it sent,
 * the rows it stored, the errors it keeps per account and the changes it announced. A typical case
 * fills m_fakeTasks, calls poll() and reads the store through a new ModelContext. The mark saved
 * by one poll decides the updatedMin of the next, so many cases poll twice and change the data on
 * the server in between. Cases that interfere with a running poll hold its call in a Pending, wait
 * until a request has reached the server, and then cancel, disconnect or destroy.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "TaskSyncTestFixture.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleTasks;
using test::Pending;
using test::RecordedRequest;
using P = Predicate;

// Adds readers of the stored state and of the recorded requests, and a switch that makes the
// database refuse task rows. The readers open a context of their own, so they do not see what
// another context has left unsaved.
class TaskSyncCoordinatorTest : public test::TaskSyncTest {
protected:
    // Gives nullopt both when the list has no checkpoint and when its checkpoint has no mark. The
    // two need no telling apart here, since either way there is no time to ask from.
    std::optional<Date> storedMark(const QString& list, const QString& account = kAda) {
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<TaskSyncCheckpoint>(
            FetchDescriptor{P::field("id") == TaskSyncCheckpoint::makeID(list, account)});
        return rows.empty() ? std::nullopt : rows[0]->highWaterMark();
    }
    // Matches the method and the whole path, so edits of single tasks and reads of the list index
    // are left out. Each page is a request of its own, which makes the size of the result a count
    // of pages.
    std::vector<RecordedRequest> listingsOf(const std::string& list) {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : taskRequests())
            if (r.method == "GET" && r.path == "/tasks/v1/lists/" + list + "/tasks") found.push_back(r);
        return found;
    }
    void addSchedule(const QString& taskID, const QString& list) {
        context().insert(
            std::make_shared<TaskSchedule>(kAda, list, taskID, m_clock->now(), 30, m_clock->now()));
        // Saved before the next poll, so that the sync finds the schedule in the file.
        context().save();
    }
    qint64 storedScheduleCount() {
        ModelContext fresh(m_container);
        return fresh.fetchCount<TaskSchedule>();
    }
    // Works through a connection of its own, behind the contexts of the app. The trigger lives in
    // the file and keeps failing inserts until allowTaskInserts drops it by the same name.
    void refuseTaskInserts() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        const int rc = sqlite3_exec(db,
                                    "CREATE TRIGGER refuse_insert BEFORE INSERT ON TaskItem "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                                    nullptr, nullptr, nullptr);
        // Closed before the assertion, which leaves the function at once when it fails.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    void allowTaskInserts() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        const int rc = sqlite3_exec(db, "DROP TRIGGER refuse_insert;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }
};

TEST_F(TaskSyncCoordinatorTest, FirstPollIsFullAndTheNextAsksFromTheHighWaterMarkLessOneMinute) {
    m_fakeTasks.addList("L1", "Inbox");
    m_fakeTasks.addTask("L1", {{"id", "t1"}, {"title", "Milk"}, {"updated", "2026-01-05T08:00:00.000Z"}});
    m_fakeTasks.addTask("L1", {{"id", "t2"}, {"title", "Eggs"}, {"updated", "2026-01-05T08:30:00.000Z"}});

    poll();

    ASSERT_EQ(listingsOf("L1").size(), 1u);
    EXPECT_FALSE(listingsOf("L1")[0].hasQueryItem("updatedMin")) << "a list without a mark is fetched whole";
    EXPECT_EQ(storedTitles(), (std::map<QString, QString>{{"t1", "Milk"}, {"t2", "Eggs"}}));
    // The later of the two stamps, 08:30 over 08:00.
    EXPECT_EQ(storedMark(QStringLiteral("L1")), Date::fromIso8601(QStringLiteral("2026-01-05T08:30:00Z")));
    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty());
    // Two tasks were stored, yet the poll announces itself once.
    EXPECT_EQ(m_refreshes, std::vector<RefreshSource>{RefreshSource::sync});
    EXPECT_EQ(m_tasksDidChangeCount, 1);
    EXPECT_FALSE(m_coordinator->isSyncingTasks());

    poll();

    ASSERT_EQ(listingsOf("L1").size(), 2u);
    // The mark of 08:30:00 less 60 seconds is 08:29:00. A task stamped inside that minute is sent
    // again, and applying it overwrites the row it already has.
    EXPECT_EQ(listingsOf("L1")[1].queryItem("updatedMin"), "2026-01-05T08:29:00Z");
}

TEST_F(TaskSyncCoordinatorTest, ASecondPollAsksOnlyForWhatChangedAndStillLearnsDeletionsAndCompletions) {
    m_fakeTasks.addList("L1", "Inbox");
    for (const char* id : {"t1", "t2", "t3", "t4", "t5"})
        m_fakeTasks.addTask("L1", {{"id", id}, {"title", id}, {"updated", "2026-01-05T07:00:00.000Z"}});
    // The newest stamp of the first poll, so the mark becomes 08:00 and the next updatedMin 07:59.
    // The tasks stamped 07:00 fall before that unless they change.
    m_fakeTasks.addTask("L1", {{"id", "t6"}, {"title", "t6"}, {"updated", "2026-01-05T08:00:00.000Z"}});
    poll();
    ASSERT_EQ(storedTitles().size(), 6u);

    // An hour on, Google changes three tasks and gains one, five minutes
    // apart: renamed, deleted, completed the way Google's own apps do (hidden
    // at once), added.
    m_clock->advance(std::chrono::hours(1));
    // The edit goes straight to Google through the service and not through the coordinator, so the
    // local store can learn of it only by polling.
    finish(service(kAda)->patchTask(QStringLiteral("L1"), QStringLiteral("t1"), QStringLiteral("Renamed"),
                                    GoogleTasksService::FieldChange<QString>::unchanged(), std::nullopt,
                                    GoogleTasksService::FieldChange<Date>::unchanged()));
    m_clock->advance(std::chrono::minutes(5));
    finish(service(kAda)->deleteTask(QStringLiteral("L1"), QStringLiteral("t2")));
    m_clock->advance(std::chrono::minutes(5));
    m_fakeTasks.completeInGoogleApp("L1", "t3");
    m_clock->advance(std::chrono::minutes(5));
    // No stamp is given, so the fake server sets one; the test reads it back below instead of
    // working it out.
    m_fakeTasks.addTask("L1", {{"id", "t7"}, {"title", "t7"}});
    const Date newestOnGoogle = *Date::fromIso8601(
        QString::fromStdString(m_fakeTasks.task("L1", "t7")->at("updated").get<std::string>()));
    // One task a page, so that the pages count the tasks Google sent; and the
    // local clock a day ahead of Google's stamps.
    m_fakeTasks.setPageSize(1);
    // If the mark were taken from the local clock it would lie a day past Google's newest stamp,
    // and changes made in between would be skipped.
    m_clock->advance(std::chrono::hours(24));
    // The first poll's requests are subtracted below, which leaves only the pages of the second.
    const std::size_t firstPollPages = listingsOf("L1").size();

    poll();

    const std::vector<RecordedRequest> listings = listingsOf("L1");
    EXPECT_EQ(listings.size() - firstPollPages, 5u)
        << "the four changed tasks and the newest one seen (inside the minute of leeway), not the other four";
    // The filters are checked on each page, not just on the first one, since every page is
    // requested separately.
    for (std::size_t i = firstPollPages; i < listings.size(); ++i) {
        EXPECT_EQ(listings[i].queryItem("updatedMin"), "2026-01-05T07:59:00Z");
        EXPECT_EQ(listings[i].queryItem("showDeleted"), "true") << "else Google leaves deletions out";
        EXPECT_EQ(listings[i].queryItem("showHidden"), "true") << "else Google leaves these completions out";
    }
    // The deleted t2 is gone, while t3 stays although it is now hidden. The untouched t4 and t5
    // stay as well: an incremental listing that does not mention them is no reason to delete them.
    EXPECT_EQ(storedTitles(),
              (std::map<QString, QString>{
                  {"t1", "Renamed"}, {"t3", "t3"}, {"t4", "t4"}, {"t5", "t5"}, {"t6", "t6"}, {"t7", "t7"}}));
    ModelContext fresh(m_container);
    const auto completed =
        fresh.fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t3")});
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]->isCompleted());
    EXPECT_TRUE(completed[0]->isHidden());
    EXPECT_EQ(storedMark(QStringLiteral("L1")), newestOnGoogle)
        << "Google's newest stamp, not the local clock";

    poll();

    // The new mark is the stamp of t7. The completion of t3 came five minutes earlier, outside the
    // minute of leeway, so t7 is the one task sent again.
    EXPECT_EQ(listingsOf("L1").size() - listings.size(), 1u) << "nothing changed: the newest task alone";
    EXPECT_EQ(listingsOf("L1").back().queryItem("updatedMin"),
              newestOnGoogle.addingSeconds(-60).iso8601().toStdString());
}

TEST_F(TaskSyncCoordinatorTest, AListingThatFailsOnALaterPageLeavesTheListAndItsMarkAsTheyWere) {
    m_fakeTasks.addList("L1", "Inbox");
    m_fakeTasks.addTask("L1", {{"id", "t1"}, {"title", "Milk"}, {"updated", "2026-01-05T07:00:00.000Z"}});
    poll();
    const std::optional<Date> markBefore = storedMark(QStringLiteral("L1"));
    ASSERT_TRUE(markBefore.has_value());
    m_clock->advance(std::chrono::hours(1));
    m_fakeTasks.addTask("L1", {{"id", "t2"}, {"title", "Eggs"}});
    m_fakeTasks.addTask("L1", {{"id", "t3"}, {"title", "Bread"}});
    // With one task a page the listing needs several requests, so the first page can succeed
    // before a later one fails.
    m_fakeTasks.setPageSize(1);
    // Shared with the guard below, which keeps its own copy of the pointer, so clearing the value
    // later also changes what the guard does.
    auto failsLaterPages = std::make_shared<bool>(true);
    m_google.server()
        .route("GET", FakeGoogleTasks::kTasksPattern)
        .guard([failsLaterPages](const RecordedRequest& r) {
            // A first page carries no pageToken and passes. Returning nullopt leaves the request
            // to the server's usual answer.
            return *failsLaterPages && r.hasQueryItem("pageToken")
                       ? std::optional(FakeGoogle::googleError(400, "invalid", "Invalid page"))
                       : std::nullopt;
        });

    poll();

    EXPECT_EQ(storedTitles(), (std::map<QString, QString>{{"t1", "Milk"}})) << "not even the first page";
    // Had the mark moved to the stamp of a page that was read and then dropped, the next poll
    // could ask from too late a time and miss that task.
    EXPECT_EQ(storedMark(QStringLiteral("L1")), markBefore);
    EXPECT_EQ(m_coordinator->taskSyncErrors().count(kAda), 1u);

    *failsLaterPages = false;
    poll();

    // The retry asks from the same time as the failed poll, so nothing that poll had read is lost.
    EXPECT_EQ(listingsOf("L1").back().queryItem("updatedMin"),
              markBefore->addingSeconds(-60).iso8601().toStdString());
    EXPECT_EQ(storedTitles(), (std::map<QString, QString>{{"t1", "Milk"}, {"t2", "Eggs"}, {"t3", "Bread"}}));
    EXPECT_GT(storedMark(QStringLiteral("L1")), markBefore);
}

TEST_F(TaskSyncCoordinatorTest, ATaskMovedToAnotherListOnGoogleLeavesTheListItLeftAndKeepsItsSchedule) {
    m_fakeTasks.addList("L1", "Inbox");
    m_fakeTasks.addList("L2", "Errands");
    for (const char* id : {"t1", "t2"})
        m_fakeTasks.addTask("L1", {{"id", id}, {"title", id}, {"updated", "2026-01-05T07:00:00.000Z"}});
    // Gives L2 a task and with it a mark, so that the second poll is incremental for both lists.
    m_fakeTasks.addTask("L2", {{"id", "t9"}, {"title", "t9"}, {"updated", "2026-01-05T07:00:00.000Z"}});
    poll();
    addSchedule(QStringLiteral("t1"), QStringLiteral("L1"));
    m_clock->advance(std::chrono::hours(1));
    // Another client moves it; Google then lists it only in the new list.
    finish(service(kAda)->moveTask(QStringLiteral("L1"), QStringLiteral("t1"), std::nullopt, std::nullopt,
                                   QStringLiteral("L2")));

    poll();

    // Since both fetches are incremental, the absence of t1 from L1 proves nothing by itself. Its
    // appearance in L2 has to be what removes the row under L1.
    EXPECT_TRUE(listingsOf("L1").back().hasQueryItem("updatedMin"));
    EXPECT_TRUE(listingsOf("L2").back().hasQueryItem("updatedMin"));
    ModelContext fresh(m_container);
    const auto moved = fresh.fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t1")});
    ASSERT_EQ(moved.size(), 1u) << "no copy left behind in the list it left";
    EXPECT_EQ(moved[0]->taskListGoogleID(), QStringLiteral("L2"));
    const auto schedules = fresh.fetch<TaskSchedule>(FetchDescriptor{});
    ASSERT_EQ(schedules.size(), 1u);
    // The list is part of the schedule id, so a schedule that follows its task needs the id built
    // with L2 and not just a changed list field.
    EXPECT_EQ(schedules[0]->scheduleID(),
              TaskSchedule::makeID(QStringLiteral("t1"), QStringLiteral("L2"), kAda));
    EXPECT_EQ(storedTitles().count(QStringLiteral("t2")), 1u);
}

TEST_F(TaskSyncCoordinatorTest, ATaskDeletedOnGoogleLeavesWithItsSchedules) {
    m_fakeTasks.addList("L1", "Inbox");
    m_fakeTasks.addTask("L1", {{"id", "t1"}});
    m_fakeTasks.addTask("L1", {{"id", "t2"}});
    poll();
    addSchedule(QStringLiteral("t1"), QStringLiteral("L1"));
    // The schedule of the task that stays. The count of one at the end shows that the deletion
    // took only the schedule of t1.
    addSchedule(QStringLiteral("t2"), QStringLiteral("L1"));
    m_clock->advance(std::chrono::minutes(5));
    finish(service(kAda)->deleteTask(QStringLiteral("L1"), QStringLiteral("t1")));

    poll();

    EXPECT_TRUE(listingsOf("L1").back().hasQueryItem("updatedMin")) << "learnt from an incremental fetch";
    EXPECT_EQ(storedTitles().count(QStringLiteral("t1")), 0u);
    EXPECT_EQ(storedTitles().count(QStringLiteral("t2")), 1u);
    EXPECT_EQ(storedScheduleCount(), 1);
}

TEST_F(TaskSyncCoordinatorTest, AFailingListAmongThreeKeepsItsRowsWhileTheOtherTwoAreApplied) {
    for (const char* list : {"L1", "L2", "L3"}) {
        m_fakeTasks.addList(list, list);
        m_fakeTasks.addTask(list, {{"id", std::string(list) + "-old"}, {"title", "old"}});
    }
    poll();
    const std::optional<Date> markBefore = storedMark(QStringLiteral("L1"));
    m_clock->advance(std::chrono::minutes(5));
    for (const char* list : {"L1", "L2", "L3"})
        m_fakeTasks.addTask(list, {{"id", std::string(list) + "-new"}});
    // The first list's listing fails; the others answer as usual.
    m_google.server()
        .route("GET", FakeGoogleTasks::kTasksPattern)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid list"));
    // Drops what the first poll announced, so that the checks below count the second poll alone.
    m_refreshes.clear();
    m_tasksDidChangeCount = 0;

    poll();

    const auto titles = storedTitles();
    EXPECT_EQ(titles.count(QStringLiteral("L1-old")), 1u) << "the failing list keeps its rows";
    EXPECT_EQ(titles.count(QStringLiteral("L1-new")), 0u);
    EXPECT_EQ(storedMark(QStringLiteral("L1")), markBefore) << "and its checkpoint";
    EXPECT_EQ(titles.count(QStringLiteral("L2-new")), 1u);
    EXPECT_EQ(titles.count(QStringLiteral("L3-new")), 1u);
    EXPECT_EQ(m_refreshes, std::vector<RefreshSource>{RefreshSource::sync})
        << "the applied lists are announced";
    EXPECT_EQ(m_tasksDidChangeCount, 1);
    // Errors are kept by account, so one failing list marks Ada even though her other two lists
    // were applied.
    const auto errors = m_coordinator->taskSyncErrors();
    ASSERT_EQ(errors.count(kAda), 1u);
    EXPECT_EQ(errors.at(kAda).kind(), AppError::Case::api);
    EXPECT_EQ(errors.at(kAda).statusCode(), 400);

    poll();
    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty()) << "a successful poll clears the entry";
    // The mark of L1 had stayed where it was, so the task missed by the failed poll is still
    // inside the range asked for.
    EXPECT_EQ(storedTitles().count(QStringLiteral("L1-new")), 1u);
}

TEST_F(TaskSyncCoordinatorTest, AnAccountWithoutTheTasksScopeSendsNoRequestAndOthersArePolled) {
    // Bob comes first, so the missing permission has to be passed over for Ada to be reached at
    // all.
    m_accounts->connected = {kBob, kAda};
    // The saved grant names other scopes but not the one for Tasks.
    GrantedScopeStore(m_defaults, &m_center).save(QStringLiteral("email profile"), kBob);
    m_fakeTasks.addList("L1", "Inbox");

    poll();

    const auto errors = m_coordinator->taskSyncErrors();
    ASSERT_EQ(errors.count(kBob), 1u);
    EXPECT_EQ(errors.at(kBob).kind(), AppError::Case::authentication);
    EXPECT_EQ(errors.at(kBob).message(), QStringLiteral("Tasks permission is missing."));
    EXPECT_EQ(errors.count(kAda), 0u);
    EXPECT_EQ(std::count(m_tokens->accounts.begin(), m_tokens->accounts.end(), kBob), 0)
        << "no request, not even a token, for the account";
    // One token is asked for per request, so equal counts leave no room for a token fetched on
    // Bob's behalf.
    EXPECT_EQ(m_tokens->accounts.size(), taskRequests().size()) << "only the other account's requests";
    EXPECT_EQ(listingsOf("L1").size(), 1u);
}

TEST_F(TaskSyncCoordinatorTest, AListingCutAtThePageCapDeletesNothing) {
    m_fakeTasks.addList("L1", "Inbox");
    // The loop includes its upper bound and so adds one task more than there are pages allowed. At
    // one task a page, t0 to t99 are read and t100 lies past the cut.
    for (int i = 0; i <= GoogleTasksService::kMaxPages; ++i)
        m_fakeTasks.addTask("L1", {{"id", "t" + std::to_string(i)}});
    m_fakeTasks.setPageSize(1);
    // Stored before: the task past the cut, and one Google no longer has.
    for (const QString& id : {QStringLiteral("t100"), QStringLiteral("local-only")}) {
        // Inserted directly, without a checkpoint, so the poll is a full refresh. That is the kind
        // which deletes missing tasks when it is complete.
        context().insert(std::make_shared<TaskItem>(
            id, QStringLiteral("L1"), kAda, id, std::nullopt, QStringLiteral("needsAction"), std::nullopt,
            std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }
    context().save();

    poll();

    EXPECT_EQ(listingsOf("L1").size(), static_cast<std::size_t>(GoogleTasksService::kMaxPages));
    const auto titles = storedTitles();
    // The 100 tasks read plus the two stored beforehand, t100 and local-only, neither of which was
    // in the part that was read.
    EXPECT_EQ(titles.size(), 102u) << "100 read, none deleted";
    EXPECT_EQ(titles.count(QStringLiteral("t100")), 1u);
    EXPECT_EQ(titles.count(QStringLiteral("local-only")), 1u);
    // A stored mark would make the next poll incremental, and tasks past the cut could then be
    // left out for good.
    EXPECT_EQ(storedMark(QStringLiteral("L1")), std::nullopt) << "the next poll reads the list whole again";
}

TEST_F(TaskSyncCoordinatorTest, APollStartedWhileAnotherRunsReturnsAtOnce) {
    m_fakeTasks.addList("L1", "Inbox");
    Pending<void> first(m_coordinator->syncTasks());
    EXPECT_TRUE(m_coordinator->isSyncingTasks());

    // The first poll is still waiting for its replies. The second is finished as soon as it is
    // called, without the server or the clock being driven, and reports no error.
    Pending<void> second(m_coordinator->syncTasks());
    EXPECT_TRUE(second.done());
    EXPECT_FALSE(second.error());

    // The first poll has to be run to its end to show that the second call neither stopped it nor
    // cleared its running state too early.
    test::driveToEnd(first, *m_clock, *m_transport, m_google.server());
    EXPECT_FALSE(m_coordinator->isSyncingTasks());
    EXPECT_EQ(listingsOf("L1").size(), 1u) << "only the first poll fetched";
}

TEST_F(TaskSyncCoordinatorTest, AnAccountWithoutListsWritesAndAnnouncesNothingAndLosesItsOldError) {
    m_accounts->connected = {kAda, kBob};
    // Leaves Bob without the Tasks scope, so the first poll records an error for him. Ada's poll
    // succeeds but finds no lists.
    GrantedScopeStore(m_defaults, &m_center).save(QStringLiteral("email"), kBob);
    poll();
    ASSERT_EQ(m_coordinator->taskSyncErrors().size(), 1u);

    // Bob now has the scope, and Ada has been disconnected.
    grantTasks(kBob);
    // Ada is no longer polled, and Bob's successful poll has to clear his old error even though it
    // brings no data to store.
    m_accounts->connected = {kBob};
    poll();

    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty());
    EXPECT_TRUE(m_refreshes.empty());
    EXPECT_EQ(m_tasksDidChangeCount, 0);
    ModelContext fresh(m_container);
    EXPECT_EQ(fresh.fetchCount<TaskList>(), 0);
}

TEST_F(TaskSyncCoordinatorTest, AnAccountDisconnectedWhileItsListsTravelledIsNeitherWrittenNorBlamed) {
    m_fakeTasks.addList("L1", "Inbox");
    // The delay keeps the reply under way long enough for the account to be disconnected after the
    // request was sent.
    m_google.server()
        .route("GET", FakeGoogleTasks::kTasksPattern)
        .enqueue(test::Reply::json(200, R"({"kind":"tasks#tasks","items":[{"id":"t1","title":"Milk"}]})")
                     .after(std::chrono::milliseconds(200)));

    Pending<void> call(m_coordinator->syncTasks());
    ASSERT_TRUE(test::spinUntil([&] { return listingsOf("L1").size() == 1; }));
    // The connection has to be checked again once the reply is in; otherwise the task would be
    // stored for an account that has already gone.
    m_accounts->connected.clear();
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));

    EXPECT_FALSE(call.error());
    EXPECT_TRUE(storedTitles().empty());
    // Losing the account in the middle of a poll is not a failure of the account, so no error is
    // recorded under it.
    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty());
    EXPECT_TRUE(m_refreshes.empty());
    EXPECT_FALSE(m_coordinator->isSyncingTasks());
}

TEST_F(TaskSyncCoordinatorTest, AFailedApplySavesNothingRecordsTheFailureAndTheNextPollApplies) {
    m_fakeTasks.addList("L1", "Inbox");
    m_fakeTasks.addTask("L1", {{"id", "t1"}, {"title", "Milk"}});
    // Only task rows are refused. The rows for the list and its checkpoint could be written, so
    // their absence below shows that the apply is all or nothing.
    refuseTaskInserts();

    poll();

    const auto errors = m_coordinator->taskSyncErrors();
    ASSERT_EQ(errors.count(kAda), 1u);
    // The failure came from the database and not from a Google reply, so it is not filed as an api
    // error.
    EXPECT_EQ(errors.at(kAda).kind(), AppError::Case::unknown);
    EXPECT_TRUE(storedTitles().empty());
    EXPECT_FALSE(m_jobs->hasChanges()) << "the worker's context was rolled back";
    ModelContext fresh(m_container);
    EXPECT_EQ(fresh.fetchCount<TaskList>() + fresh.fetchCount<TaskSyncCheckpoint>(), 0);
    EXPECT_TRUE(m_refreshes.empty());

    allowTaskInserts();
    // The failed apply left no checkpoint, so this poll reads the list whole and needs no change
    // on the server to store the task.
    poll();
    EXPECT_EQ(storedTitles(), (std::map<QString, QString>{{"t1", "Milk"}}));
    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty());
}

TEST_F(TaskSyncCoordinatorTest, ACancelledPollStopsAndRecordsNothingForTheAccountInProgress) {
    m_accounts->connected = {kAda, kBob};
    grantTasks(kBob);
    m_fakeTasks.addList("L1", "Inbox");
    // The very first request is never answered, which holds the poll at Ada before it has any
    // list.
    m_google.server().route("GET", FakeGoogleTasks::kListsPath).enqueue(test::Reply::hang());
    const CancellationToken cancellation = CancellationToken::create();

    Pending<void> call(m_coordinator->syncTasks(cancellation));
    // Waits until the request has arrived, so that the cancellation meets a poll in progress and
    // not one that has yet to start.
    ASSERT_TRUE(test::spinUntil([&] { return m_google.server().requests().size() == 1; }));
    cancellation.cancel();
    // The held request gets no answer even now, so the driver is told that it may stay open.
    test::driveToEnd(call, *m_clock, *m_transport, m_google.server(), test::HeldRequests::MayHang);

    EXPECT_FALSE(call.error());
    // A cancelled poll ends without an error of its own and does not count as a failure of the
    // account it was working on.
    EXPECT_TRUE(m_coordinator->taskSyncErrors().empty());
    EXPECT_FALSE(m_coordinator->isSyncingTasks());
    EXPECT_EQ(std::count(m_tokens->accounts.begin(), m_tokens->accounts.end(), kBob), 0)
        << "the walk stopped before the next account";
}

TEST_F(TaskSyncCoordinatorTest, DroppingTheCoordinatorDuringAPollEndsItWithoutTouchingIt) {
    m_fakeTasks.addList("L1", "Inbox");
    m_google.server().route("GET", FakeGoogleTasks::kListsPath).enqueue(test::Reply::hang());

    Pending<void> call(m_coordinator->syncTasks());
    ASSERT_TRUE(test::spinUntil([&] { return m_google.server().requests().size() == 1; }));
    // Destroys the coordinator while its call is still waiting for the reply. What remains of the
    // call has to finish without using the object's members.
    m_coordinator.reset();
    test::driveToEnd(call, *m_clock, *m_transport, m_google.server(), test::HeldRequests::MayHang);

    EXPECT_FALSE(call.error());
    // The coordinator can no longer be asked for its state, so the checks use what the fixture
    // recorded and what the file holds.
    EXPECT_TRUE(m_refreshes.empty());
    EXPECT_TRUE(storedTitles().empty());
}

}  // namespace
}  // namespace orvu
