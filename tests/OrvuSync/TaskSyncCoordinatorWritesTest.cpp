/*
 * Tests what happens to a task when it is edited or deleted through the coordinator: the write
 * goes to a fake Google server first, and the local store follows only once that has succeeded.
 * The fixture starts from one synced task with the refresh records cleared, so what is recorded
 * later comes from the write under test. Calls are either driven to their end or held open at the
 * request while the test disconnects the account, removes the row or drops the coordinator.
 * Outcomes are read from the live item, from a fresh context on the same store, and from the
 * recorded refreshes and notifications.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuSync/TaskStore.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "TaskSyncTestFixture.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleTasks;
using test::Pending;
using NotesChange = GoogleTasksService::FieldChange<QString>;
using DueChange = GoogleTasksService::FieldChange<Date>;
using P = Predicate;

const QString kList = QStringLiteral("L1");

class TaskSyncCoordinatorWritesTest : public test::TaskSyncTest {
protected:
    // The task reaches the store through a real poll instead of a direct insert, so the local row
    // and the fake server agree before the write. The base SetUp must run first because it builds
    // the coordinator that poll() uses.
    void SetUp() override {
        TaskSyncTest::SetUp();
        m_fakeTasks.addList("L1", "Inbox");
        m_fakeTasks.addTask(
            "L1",
            {{"id", "t1"}, {"title", "Milk"}, {"notes", "2 litres"}, {"due", "2026-01-06T00:00:00.000Z"}});
        poll();
        m_refreshes.clear();
        m_tasksDidChangeCount = 0;
        // This object belongs to the main context that the coordinator also works with, so a write
        // or a rollback shows on it directly.
        m_item =
            context().fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t1")}).front();
    }

    // Stores another row with the same Google id and list as m_item but under the given account.
    // It is saved at once, so it leaves no pending change behind.
    std::shared_ptr<TaskItem> itemOf(const QString& account) {
        auto item = std::make_shared<TaskItem>(QStringLiteral("t1"), kList, account, QStringLiteral("Milk"),
                                               std::nullopt, QStringLiteral("needsAction"), std::nullopt,
                                               std::nullopt, false, false, std::nullopt, std::nullopt,
                                               std::nullopt, std::nullopt);
        context().insert(item);
        context().save();
        return item;
    }
    // Counts the recorded Tasks requests that are not a GET; the comparison adds 1 or 0. After a
    // poll and one PATCH the result is 1.
    std::size_t writesSent() {
        std::size_t count = 0;
        for (const auto& r : taskRequests()) count += r.method != "GET";
        return count;
    }
    template <typename T>
    std::optional<AppError> appFailure(QCoro::Task<T> task) {
        Pending<T> call = drive(std::move(task));
        return test::failureOf<AppError>(call);
    }
    // A schedule points to its task by account, list id and task id, not by object, so its rows
    // have to be removed by matching these values. Two calls give two rows for the same task.
    void addSchedule() {
        context().insert(std::make_shared<TaskSchedule>(kAda, kList, QStringLiteral("t1"), m_clock->now(), 30,
                                                        m_clock->now()));
        context().save();
    }
    // A new context counts the saved rows and is not influenced by pending changes in the main
    // context.
    qint64 storedCount(const EntitySchema& entity) {
        ModelContext fresh(m_container);
        return fresh.fetchCount(entity);
    }
    // Makes the store reject one kind of statement on one table: refuse("DELETE", "TaskSchedule")
    // adds a trigger that aborts the statement at the first row it would delete. The trigger is
    // part of the file, so it stays for the rest of the test. A failing ASSERT here returns from
    // this helper only, not from the calling test.
    void refuse(const char* operation, const char* table) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        const std::string sql = std::string("CREATE TRIGGER refused_") + operation + "_" + table +
                                " BEFORE " + operation + " ON " + table +
                                " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        // The connection is closed before the result is asserted, since a failing ASSERT returns
        // at once and would leave it open.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }

    std::shared_ptr<TaskItem> m_item;
};

TEST_F(TaskSyncCoordinatorWritesTest, UpdateCopiesGooglesWholeAnswerOntoTheItemAndAnnouncesALocalMutation) {
    m_clock->advance(std::chrono::minutes(1));
    finish(m_coordinator->updateTask(m_item, std::nullopt, NotesChange::unchanged(),
                                     QStringLiteral("completed"), DueChange::clear()));

    const auto answer = *m_fakeTasks.task("L1", "t1");
    // The expected values come from applying the server's answer to an item that starts with no
    // optional values, so a completion date or position found in it can only stem from Google.
    TaskItem expected(QStringLiteral("t1"), kList, kAda, QString(), std::nullopt, QString(), std::nullopt,
                      std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    applyGoogleTask(GoogleTask::decode(json::parse(QByteArray::fromStdString(answer.dump()))), expected);
    ModelContext fresh(m_container);
    const auto stored = fresh.fetch<TaskItem>().front();
    // The live item shows that the main context was updated, the stored one that the update was
    // also saved.
    for (const auto* item : {m_item.get(), stored.get()}) {
        EXPECT_EQ(item->title(), QStringLiteral("Milk")) << "untouched fields follow Google too";
        EXPECT_EQ(item->notes(), QStringLiteral("2 litres"));
        EXPECT_EQ(item->status(), QStringLiteral("completed"));
        EXPECT_EQ(item->due(), std::nullopt);
        EXPECT_EQ(item->completedAt(), expected.completedAt());
        EXPECT_TRUE(item->completedAt().has_value());
        EXPECT_EQ(item->position(), expected.position());
        EXPECT_EQ(item->updatedAt(), expected.updatedAt());
    }
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(m_refreshes, std::vector<RefreshSource>{RefreshSource::localMutation});
    EXPECT_EQ(m_tasksDidChangeCount, 1);
}

TEST_F(TaskSyncCoordinatorWritesTest, ABlankTitleIsRefusedBeforeAnyRequestAndAPaddedOneIsSentUntrimmed) {
    // Both strings are whitespace only, the second with tabs and line breaks, so testing for an
    // empty string or plain spaces would not be enough.
    for (const QString& blank : {QStringLiteral("   "), QStringLiteral(" \n\t\r\n ")}) {
        const auto refusal = appFailure(m_coordinator->updateTask(m_item, blank, NotesChange::unchanged(),
                                                                  std::nullopt, DueChange::unchanged()));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind(), AppError::Case::api);
        EXPECT_EQ(refusal->statusCode(), 400);
        EXPECT_EQ(refusal->message(), QStringLiteral("Enter a task title."));
    }
    EXPECT_EQ(writesSent(), 0u);

    finish(m_coordinator->updateTask(m_item, QStringLiteral("  Oat milk \n"), NotesChange::unchanged(),
                                     std::nullopt, DueChange::unchanged()));
    EXPECT_EQ(m_item->title(), QStringLiteral("  Oat milk \n"));
    EXPECT_EQ(m_fakeTasks.task("L1", "t1")->at("title"), "  Oat milk \n");

    // No title: no title check.
    finish(m_coordinator->updateTask(m_item, std::nullopt, NotesChange::clear(), std::nullopt,
                                     DueChange::unchanged()));
    EXPECT_EQ(m_item->notes(), std::nullopt);
}

TEST_F(TaskSyncCoordinatorWritesTest, ATaskOfADisconnectedAccountCanNeitherBeChangedNorDeleted) {
    // Only kAda is connected and has the Tasks scope, so access for kBob fails before the network
    // is used.
    const auto item = itemOf(kBob);
    const auto update = appFailure(m_coordinator->updateTask(
        item, QStringLiteral("x"), NotesChange::unchanged(), std::nullopt, DueChange::unchanged()));
    const auto removal = appFailure(m_coordinator->deleteTask(item));
    for (const auto& failure : {update, removal}) {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), AppError::Case::authentication);
        EXPECT_EQ(failure->message(), QStringLiteral("Reconnect this Google account to edit its tasks."));
    }
    EXPECT_EQ(writesSent(), 0u);
    EXPECT_EQ(item->title(), QStringLiteral("Milk"));
    EXPECT_THROW(m_coordinator->ensureTaskWriteAccess(kBob), AppError);
    EXPECT_NO_THROW(m_coordinator->ensureTaskWriteAccess(kAda));
}

TEST_F(TaskSyncCoordinatorWritesTest, AnAccountDisconnectedWhileTheUpdateTravelledLeavesTheItemAsItWas) {
    nlohmann::json answer = *m_fakeTasks.task("L1", "t1");
    answer["title"] = "Changed";
    // Holding the answer back for 200 milliseconds leaves a window in which the request is out but
    // its answer has not been handled.
    m_google.server()
        .route("PATCH", FakeGoogleTasks::kTaskPattern)
        .enqueue(test::Reply::json(200, answer.dump()).after(std::chrono::milliseconds(200)));
    // Started without drive(), which would finish the call before the test could step in.
    Pending<void> call(m_coordinator->updateTask(m_item, QStringLiteral("Changed"), NotesChange::unchanged(),
                                                 std::nullopt, DueChange::unchanged()));
    ASSERT_TRUE(test::spinUntil([&] { return writesSent() == 1; }));
    // The access check before the request has already passed, so leaving the item alone depends on
    // looking at the accounts again when the answer arrives.
    m_accounts->connected.clear();
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));

    EXPECT_FALSE(call.error());
    EXPECT_EQ(m_item->title(), QStringLiteral("Milk"));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_TRUE(m_refreshes.empty());
}

TEST_F(TaskSyncCoordinatorWritesTest,
       AnUpdateWhoseRowWasRemovedMeanwhileNeitherBringsItBackNorAnnouncesAChange) {
    nlohmann::json answer = *m_fakeTasks.task("L1", "t1");
    answer["title"] = "Changed";
    m_google.server()
        .route("PATCH", FakeGoogleTasks::kTaskPattern)
        .enqueue(test::Reply::json(200, answer.dump()).after(std::chrono::milliseconds(200)));
    Pending<void> call(m_coordinator->updateTask(m_item, QStringLiteral("Changed"), NotesChange::unchanged(),
                                                 std::nullopt, DueChange::unchanged()));
    ASSERT_TRUE(test::spinUntil([&] { return writesSent() == 1; }));
    {
        // A separate context deletes the row, so m_item still exists as an object while nothing is
        // stored for it. Saving the answer as a new row would bring the count back to 1.
        ModelContext other(m_container);
        other.remove(other.fetch<TaskItem>().front());
        other.save();
    }
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));

    EXPECT_FALSE(call.error());
    EXPECT_EQ(storedCount(TaskItem::entitySchema()), 0);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_TRUE(m_refreshes.empty());
}

TEST_F(TaskSyncCoordinatorWritesTest, GooglesRefusalIsThrownAndChangesNothingLocally) {
    m_google.server()
        .route("PATCH", FakeGoogleTasks::kTaskPattern)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    m_google.server()
        .route("DELETE", FakeGoogleTasks::kTaskPattern)
        .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
    addSchedule();

    const auto update = appFailure(m_coordinator->updateTask(
        m_item, QStringLiteral("x"), NotesChange::unchanged(), std::nullopt, DueChange::unchanged()));
    // Even a 404 counts as a refusal here: it is not taken as proof that the task is already gone,
    // so the item and its schedule stay.
    const auto removal = appFailure(m_coordinator->deleteTask(m_item));

    ASSERT_TRUE(update && removal);
    EXPECT_EQ(update->statusCode(), 400);
    EXPECT_EQ(removal->statusCode(), 404);
    EXPECT_EQ(m_item->title(), QStringLiteral("Milk"));
    EXPECT_EQ(storedCount(TaskItem::entitySchema()), 1);
    EXPECT_EQ(storedCount(TaskSchedule::entitySchema()), 1);
    EXPECT_TRUE(m_refreshes.empty());
    EXPECT_EQ(m_tasksDidChangeCount, 0);
}

TEST_F(TaskSyncCoordinatorWritesTest, DeleteRemovesTheTaskWithItsSchedulesInOneSave) {
    // With two schedules, removing just the first match would leave a row behind.
    addSchedule();
    addSchedule();

    finish(m_coordinator->deleteTask(m_item));

    // The fake keeps a deleted task and flags it, so the flag is checked and not its absence.
    EXPECT_TRUE(m_fakeTasks.task("L1", "t1")->value("deleted", false));
    EXPECT_EQ(storedCount(TaskItem::entitySchema()), 0);
    EXPECT_EQ(storedCount(TaskSchedule::entitySchema()), 0);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(m_refreshes, std::vector<RefreshSource>{RefreshSource::localMutation});
    EXPECT_EQ(m_tasksDidChangeCount, 1);
}

TEST_F(TaskSyncCoordinatorWritesTest, AFailedSaveAfterGoogleAcceptedRollsTheMainContextBack) {
    // The server still accepts the PATCH; only the local save fails.
    refuse("UPDATE", "TaskItem");

    EXPECT_ANY_THROW(finish(m_coordinator->updateTask(
        m_item, QStringLiteral("Changed"), NotesChange::unchanged(), std::nullopt, DueChange::unchanged())));

    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(m_item->title(), QStringLiteral("Milk")) << "back to what the store holds";
    EXPECT_TRUE(m_refreshes.empty());

    // The first trigger is still there but does not interfere, as this half inserts a schedule and
    // deletes rows without updating TaskItem.
    addSchedule();
    refuse("DELETE", "TaskSchedule");
    EXPECT_ANY_THROW(finish(m_coordinator->deleteTask(m_item)));
    EXPECT_FALSE(context().hasChanges());
    // Only the schedule table refuses, yet the item survives too. That would not hold if the item
    // were deleted beforehand in a save of its own.
    EXPECT_EQ(storedCount(TaskItem::entitySchema()), 1) << "item and schedules stay until a later poll";
    EXPECT_EQ(storedCount(TaskSchedule::entitySchema()), 1);
}

TEST_F(TaskSyncCoordinatorWritesTest, DroppingTheCoordinatorDuringAWriteEndsItWithoutTouchingTheStore) {
    // A reply that never comes means the call can end only by being cancelled.
    m_google.server().route("PATCH", FakeGoogleTasks::kTaskPattern).enqueue(test::Reply::hang());
    Pending<void> call(m_coordinator->updateTask(m_item, QStringLiteral("Changed"), NotesChange::unchanged(),
                                                 std::nullopt, DueChange::unchanged()));
    ASSERT_TRUE(test::spinUntil([&] { return writesSent() == 1; }));

    m_coordinator.reset();
    test::driveToEnd(call, *m_clock, *m_transport, m_google.server(), test::HeldRequests::MayHang);

    // This has to be fatal, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(call.error());
    EXPECT_THROW(std::rethrow_exception(call.error()), CancelledError);
    EXPECT_EQ(m_item->title(), QStringLiteral("Milk"));
    EXPECT_TRUE(m_refreshes.empty());
}

}  // namespace
}  // namespace orvu
