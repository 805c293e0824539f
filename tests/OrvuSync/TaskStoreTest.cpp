/*
 * Runs TaskStore against a SQLite file and checks what the file holds after fetch results are
 * applied, an account is removed or a step fails. Most cases build tasks with task(), wrap them
 * with result() and write them through the fixture's own context. The outcome is read back through
 * a new ModelContext on the same container, so changes that were never saved do not count as
 * stored. Failures are provoked behind the context's back, by a separate SQLite connection that
 * renames a table or installs a trigger that aborts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/TaskStore.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;

const QString kAda = QStringLiteral("ada@example.com");
const QString kBob = QStringLiteral("bob@example.com");
const QString kInbox = QStringLiteral("inbox");
// The moment handed to the store as the time of the sync. Stamps of fetched tasks lie before it,
// so a checkpoint that confused the newest update with the time of success would show up.
const Date kNow = *Date::fromIso8601(QStringLiteral("2026-03-04T12:00:00Z"));

// Dereferences the parse result without a check, so the text has to be a valid ISO 8601 instant.
Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// The stamp is passed on as raw text, which lets a test hand over one that does not parse. The
// deleted flag is assigned only on request, so an ordinary task keeps whatever GoogleTask starts
// with.
GoogleTask task(const QString& id, const char* updated, bool deleted = false) {
    GoogleTask t;
    t.id = id;
    t.title = QStringLiteral("Task ") + id;
    t.status = QStringLiteral("needsAction");
    t.updated = QString::fromLatin1(updated);
    if (deleted) t.deleted = true;
    return t;
}

// The title is Inbox whatever the list id. isComplete keeps its default, which counts as a
// complete listing; tests of a cut listing set it to false themselves.
TaskListFetchResult result(QList<GoogleTask> tasks, bool isFullRefresh, const QString& list = kInbox,
                           const QString& account = kAda) {
    TaskListFetchResult r;
    r.listGoogleID = list;
    r.listTitle = QStringLiteral("Inbox");
    r.accountEmail = account;
    r.tasks = std::move(tasks);
    r.isFullRefresh = isFullRefresh;
    return r;
}

class TaskStoreTest : public test::SyncStoreTest {
protected:
    TaskStoreTest() : SyncStoreTest("tasks.store") {}

    // Applies one result at kNow. Tests that need a different success time call TaskStore
    // directly.
    void apply(const TaskListFetchResult& r) { TaskStore::applyTaskListFetchResults(context(), {r}, kNow); }

    // What the file holds, read through a context of its own.
    QStringList storedTaskIDs(const QString& account = kAda) {
        ModelContext fresh(m_container);
        QStringList ids;
        for (const auto& item : fresh.fetch<TaskItem>(FetchDescriptor{P::field("accountEmail") == account}))
            ids << item->googleID();
        // The fetch asks for no order, so the ids are sorted before they are compared with a
        // literal list.
        ids.sort();
        return ids;
    }
    // Looks up the derived schedule id, which includes the account, so the same task id under
    // another account is not counted.
    qint64 storedScheduleCount(const QString& taskID, const QString& account = kAda) {
        ModelContext fresh(m_container);
        return fresh.fetchCount<TaskSchedule>(P::field("scheduleID") ==
                                              TaskSchedule::makeID(taskID, kInbox, account));
    }
    // The outer optional tells a missing checkpoint row from a row whose dates are empty. In the
    // pair, first is the high-water mark and second the time of the last successful sync.
    std::optional<std::pair<std::optional<Date>, std::optional<Date>>> storedCheckpoint(
        const QString& account = kAda) {
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<TaskSyncCheckpoint>(
            FetchDescriptor{P::field("id") == TaskSyncCheckpoint::makeID(kInbox, account)});
        if (rows.empty()) return std::nullopt;
        return std::make_pair(rows[0]->highWaterMark(), rows[0]->lastSuccessfulSyncAt());
    }

    // Saves at once, so the row is in the file before the step under test runs.
    void addSchedule(const QString& taskID, const QString& account = kAda) {
        context().insert(std::make_shared<TaskSchedule>(account, kInbox, taskID, kNow, 30, kNow));
        context().save();
    }

    void execOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The text is copied before sqlite3_free releases it, and the connection is closed before
        // the assertion, because a failing ASSERT returns from the function right there.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }
    // Makes every later `operation` ("INSERT", "UPDATE", "DELETE") on `table` fail.
    void refuse(const std::string& operation, const std::string& table) {
        // RAISE(ABORT) fails the statement that fired the trigger, so the store meets an ordinary
        // SQLite error. The trigger stays in the file for the rest of the test.
        execOnFile("CREATE TRIGGER refuse_" + operation + "_" + table + " BEFORE " + operation + " ON " +
                   table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
};

TEST_F(TaskStoreTest, ApplyGoogleTaskWritesEveryMappedFieldAndClearsWhatGoogleOmits) {
    // Every optional field starts out filled, and the full task fills them again, so the clearing
    // checked at the end cannot pass on fields that were empty anyway.
    TaskItem item(QStringLiteral("t1"), kInbox, kAda, QStringLiteral("old"), QStringLiteral("old notes"),
                  QStringLiteral("completed"), kNow, kNow, true, true, QStringLiteral("p0"),
                  QStringLiteral("0001"), QStringLiteral("https://old"), kNow);
    const QString key = item.id();

    GoogleTask full;
    // Differs from the item's own id on purpose: the mapping must leave the identity alone, as the
    // last four checks confirm.
    full.id = QStringLiteral("other-id-is-never-copied");
    full.title = QStringLiteral("Buy milk");
    full.notes = QStringLiteral("2 litres");
    full.status = QStringLiteral("completed");
    full.due = QStringLiteral("2026-03-05T00:00:00.000Z");
    full.completed = QStringLiteral("2026-03-04T10:00:00.000Z");
    full.hidden = true;
    full.deleted = false;
    full.parent = QStringLiteral("p1");
    full.position = QStringLiteral("00000000000000000002");
    full.webViewLink = QStringLiteral("https://tasks.google.com/task/t1");
    full.updated = QStringLiteral("2026-03-04T10:00:01.250Z");
    applyGoogleTask(full, item);
    EXPECT_EQ(item.title(), QStringLiteral("Buy milk"));
    EXPECT_EQ(item.notes(), QStringLiteral("2 litres"));
    EXPECT_EQ(item.status(), QStringLiteral("completed"));
    EXPECT_EQ(item.due(), instant("2026-03-05T00:00:00Z"));
    EXPECT_EQ(item.completedAt(), instant("2026-03-04T10:00:00Z"));
    EXPECT_TRUE(item.isHidden());
    EXPECT_FALSE(item.isDeleted());
    EXPECT_EQ(item.parentGoogleID(), QStringLiteral("p1"));
    EXPECT_EQ(item.position(), QStringLiteral("00000000000000000002"));
    EXPECT_EQ(item.webViewLink(), QStringLiteral("https://tasks.google.com/task/t1"));
    EXPECT_EQ(item.updatedAt(), instant("2026-03-04T10:00:01.250Z"));

    // Only the id is set. A field Google leaves out must overwrite the stored value instead of
    // keeping it.
    GoogleTask sparse;
    sparse.id = QStringLiteral("t1");
    applyGoogleTask(sparse, item);
    EXPECT_EQ(item.title(), QString()) << "no title is the empty title";
    EXPECT_EQ(item.status(), QStringLiteral("needsAction")) << "no status is needsAction";
    EXPECT_EQ(item.notes(), std::nullopt);
    EXPECT_EQ(item.due(), std::nullopt);
    EXPECT_EQ(item.completedAt(), std::nullopt);
    EXPECT_FALSE(item.isHidden());
    EXPECT_FALSE(item.isDeleted());
    EXPECT_EQ(item.parentGoogleID(), std::nullopt);
    EXPECT_EQ(item.position(), std::nullopt);
    EXPECT_EQ(item.webViewLink(), std::nullopt);
    EXPECT_EQ(item.updatedAt(), std::nullopt);

    EXPECT_EQ(item.id(), key);
    EXPECT_EQ(item.googleID(), QStringLiteral("t1"));
    EXPECT_EQ(item.taskListGoogleID(), kInbox);
    EXPECT_EQ(item.accountEmail(), kAda);
}

TEST_F(TaskStoreTest, FirstApplyStoresListTasksAndACheckpointAtTheNewestUpdateDeletedTasksIncluded) {
    // The deleted task carries the newest stamp and t2 one that does not parse. The mark must
    // therefore come from a task that is never stored, 11:00 over 09:00, and the bad stamp must
    // neither stop the apply nor keep t2 out.
    auto r = result({task("t1", "2026-03-04T09:00:00.000Z"), task("gone", "2026-03-04T11:00:00.000Z", true),
                     task("t2", "not a time")},
                    true);
    r.listUpdated = instant("2026-03-04T08:00:00Z");
    apply(r);

    // No pending changes means the apply did its own save.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(storedTaskIDs(), QStringList({"t1", "t2"}))
        << "a deleted task that is not stored stays unstored";
    ModelContext fresh(m_container);
    const auto lists = fresh.fetch<TaskList>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->id(), TaskList::makeID(kInbox, kAda));
    EXPECT_EQ(lists[0]->title(), QStringLiteral("Inbox"));
    EXPECT_EQ(lists[0]->updatedAt(), instant("2026-03-04T08:00:00Z"));
    EXPECT_TRUE(lists[0]->showsTasks());
    const auto t2 = fresh.fetch<TaskItem>(FetchDescriptor{P::field("googleID") == QStringLiteral("t2")});
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_EQ(t2[0]->id(), TaskItem::makeID(QStringLiteral("t2"), kInbox, kAda));
    EXPECT_EQ(t2[0]->updatedAt(), std::nullopt);
    EXPECT_EQ(storedCheckpoint(), std::make_pair(std::optional<Date>(instant("2026-03-04T11:00:00Z")),
                                                 std::optional<Date>(kNow)));
}

TEST_F(TaskStoreTest, ListUpsertUpdatesTitleAndTimeButKeepsTheUsersShowsTasksChoice) {
    apply(result({}, true));
    ModelContext fresh(m_container);
    // The flag is changed through another context, so the next apply has to respect a value that
    // its own context did not write.
    fresh.fetch<TaskList>().front()->setShowsTasks(false);
    fresh.save();

    auto renamed = result({}, false);
    renamed.listTitle = QStringLiteral("Errands");
    apply(renamed);

    ModelContext after(m_container);
    const auto lists = after.fetch<TaskList>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->title(), QStringLiteral("Errands"));
    // Neither result carries a list time, so none is stored.
    EXPECT_EQ(lists[0]->updatedAt(), std::nullopt);
    EXPECT_FALSE(lists[0]->showsTasks());
}

TEST_F(TaskStoreTest, OnlyACompleteFullRefreshDeletesTasksGoogleDidNotReturnWithTheirSchedules) {
    struct Case {
        const char* name;
        bool isFullRefresh;
        bool isComplete;
        QStringList expectedTasks;
        qint64 expectedSchedulesOfT2;
    };
    // Each case starts with t1 and t2 stored and then receives a listing with t1 alone. Only in
    // the first does t2's absence mean it is gone: an incremental listing leaves out unchanged
    // tasks, and a cut one may have stopped before reaching t2.
    const Case cases[] = {
        {"complete full refresh", true, true, {"t1"}, 0},
        {"incremental fetch", false, true, {"t1", "t2"}, 1},
        {"full refresh cut at the page cap", true, false, {"t1", "t2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows of the previous case, schedules and checkpoint included, so that the
        // cases do not depend on their order.
        TaskStore::removeTaskData(context(), kAda);
        apply(result({task("t1", "2026-03-04T09:00:00.000Z"), task("t2", "2026-03-04T09:00:00.000Z")}, true));
        addSchedule(QStringLiteral("t2"));

        auto r = result({task("t1", "2026-03-04T10:00:00.000Z")}, c.isFullRefresh);
        r.isComplete = c.isComplete;
        apply(r);

        EXPECT_EQ(storedTaskIDs(), c.expectedTasks);
        EXPECT_EQ(storedScheduleCount(QStringLiteral("t2")), c.expectedSchedulesOfT2);
    }
}

TEST_F(TaskStoreTest, TaskReturnedDeletedLeavesWithItsSchedulesAndOtherAccountsKeepTheirs) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true, kInbox, kBob));
    addSchedule(QStringLiteral("t1"));
    addSchedule(QStringLiteral("t1"), kBob);

    // The fetch is incremental, so t1 leaves because of its deleted flag and not because it was
    // missing. Bob holds a task with the same id, which shows that the removal also matches on the
    // account.
    apply(result({task("t1", "2026-03-04T10:00:00.000Z", true)}, false));

    EXPECT_TRUE(storedTaskIDs().isEmpty());
    EXPECT_EQ(storedScheduleCount(QStringLiteral("t1")), 0);
    EXPECT_EQ(storedTaskIDs(kBob), QStringList({"t1"}));
    EXPECT_EQ(storedScheduleCount(QStringLiteral("t1"), kBob), 1);
}

TEST_F(TaskStoreTest, IncrementalApplyOverwritesStoredFieldsAndAnEmptyOneStillStampsTheSuccessTime) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    ModelContext fresh(m_container);
    auto stored = fresh.fetch<TaskItem>().front();
    stored->setTitle(QStringLiteral("edited locally"));
    fresh.save();

    auto changed = task("t1", "2026-03-04T09:30:00.000Z");
    changed.title = QStringLiteral("From Google");
    // The first call moves the mark to 09:30 and stamps kNow plus 10 seconds. The empty one has no
    // stamp to offer, so the mark stays at 09:30 while the success time moves on to plus 20.
    TaskStore::applyTaskListFetchResults(context(), {result({changed}, false)}, kNow.addingSeconds(10));
    TaskStore::applyTaskListFetchResults(context(), {result({}, false)}, kNow.addingSeconds(20));

    ModelContext after(m_container);
    EXPECT_EQ(after.fetch<TaskItem>().front()->title(), QStringLiteral("From Google")) << "Google wins";
    EXPECT_EQ(storedCheckpoint(), std::make_pair(std::optional<Date>(instant("2026-03-04T09:30:00Z")),
                                                 std::optional<Date>(kNow.addingSeconds(20))));
}

TEST_F(TaskStoreTest, HighWaterMarkNeverMovesBackNorForAListingCutAtThePageCap) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    apply(result({task("t2", "2026-03-04T08:00:00.000Z")}, false));
    EXPECT_EQ(storedCheckpoint()->first, instant("2026-03-04T09:00:00Z"))
        << "an older update leaves the mark";

    // Had the mark jumped to 11:00, the next incremental fetch would ask for changes from about
    // then, and a task past the cut updated at 10:00 would never be fetched.
    auto cut = result({task("t3", "2026-03-04T11:00:00.000Z")}, false);
    cut.isComplete = false;
    apply(cut);
    EXPECT_EQ(storedCheckpoint()->first, instant("2026-03-04T09:00:00Z"))
        << "tasks past the cut may be older than the newest one read";
    EXPECT_TRUE(storedTaskIDs().contains(QStringLiteral("t3"))) << "what was read is still applied";
}

TEST_F(TaskStoreTest, HighWaterMarksAreThoseOfTheAccountAndAFailedReadGivesNone) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    // A list without tasks still gets a checkpoint row, but one with no mark in it.
    apply(result({}, true, QStringLiteral("empty")));
    apply(result({task("t1", "2026-03-04T07:00:00.000Z")}, true, kInbox, kBob));

    auto marks = TaskStore::taskHighWaterMarks(context(), kAda);
    // The marks come back in no order the test relies on, so they are sorted by list id first.
    std::sort(marks.begin(), marks.end(),
              [](const auto& a, const auto& b) { return a.taskListGoogleID < b.taskListGoogleID; });
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].taskListGoogleID, QStringLiteral("empty"));
    EXPECT_EQ(marks[0].highWaterMark, std::nullopt);
    EXPECT_EQ(marks[1].taskListGoogleID, kInbox);
    EXPECT_EQ(marks[1].highWaterMark, instant("2026-03-04T09:00:00Z"));

    // With the table renamed the read fails. The expected answer is an empty result and no
    // exception; a caller that finds no mark for a list fetches that list whole.
    execOnFile("ALTER TABLE TaskSyncCheckpoint RENAME TO TaskSyncCheckpointAway;");
    EXPECT_TRUE(TaskStore::taskHighWaterMarks(context(), kAda).empty());
}

TEST_F(TaskStoreTest, RemoveTaskDataDeletesEveryTaskRecordOfTheAccountOnly) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true, kInbox, kBob));
    addSchedule(QStringLiteral("t1"));
    addSchedule(QStringLiteral("t1"), kBob);

    TaskStore::removeTaskData(context(), kAda);

    ModelContext fresh(m_container);
    const Predicate ofAda = P::field("accountEmail") == kAda;
    const Predicate ofBob = P::field("accountEmail") == kBob;
    // Counts cannot be negative, so a sum of zero means that each of the four tables is empty for
    // Ada.
    EXPECT_EQ(fresh.fetchCount<TaskItem>(ofAda) + fresh.fetchCount<TaskList>(ofAda) +
                  fresh.fetchCount<TaskSyncCheckpoint>(ofAda) + fresh.fetchCount<TaskSchedule>(ofAda),
              0);
    EXPECT_EQ(fresh.fetchCount<TaskItem>(ofBob), 1);
    EXPECT_EQ(fresh.fetchCount<TaskList>(ofBob), 1);
    EXPECT_EQ(fresh.fetchCount<TaskSyncCheckpoint>(ofBob), 1);
    EXPECT_EQ(fresh.fetchCount<TaskSchedule>(ofBob), 1);
}

TEST_F(TaskStoreTest, AFailingApplyRollsBackSoALaterSaveWritesNoneOfIt) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    // Only the insert of a new checkpoint is refused, so the apply gets past its list and task
    // before it fails. That is why it uses a list not seen before: the inbox already has a
    // checkpoint row, which would not need an insert.
    refuse("INSERT", "TaskSyncCheckpoint");

    EXPECT_ANY_THROW(TaskStore::applyTaskListFetchResults(
        context(), {result({task("t2", "2026-03-04T10:00:00.000Z")}, true, QStringLiteral("other"))}, kNow));

    EXPECT_FALSE(context().hasChanges());
    // An unrelated save on the same context would flush anything the failed apply had left
    // pending.
    context().insert(std::make_shared<TaskSchedule>(kAda, kInbox, QStringLiteral("t1"), kNow, 30, kNow));
    context().save();
    ModelContext fresh(m_container);
    // One row is the inbox; a second would be the list of the failed apply.
    EXPECT_EQ(fresh.fetchCount<TaskList>(), 1) << "the failed apply's list row was not written later";
    EXPECT_EQ(storedTaskIDs(), QStringList({"t1"}));
}

TEST_F(TaskStoreTest, FailingStepsRollBackWhatTheContextHeldUnsaved) {
    // A failed fetch in a step drops the changes of the steps before it.
    TaskStore::upsertTaskList(context(), result({}, true));
    // The list row from the upsert is still unsaved when the fetch of tasks fails, so the rollback
    // has something to drop.
    execOnFile("ALTER TABLE TaskItem RENAME TO TaskItemAway;");
    EXPECT_ANY_THROW(
        TaskStore::applyTasks(context(), result({task("t1", "2026-03-04T09:00:00.000Z")}, true)));
    EXPECT_FALSE(context().hasChanges());
    // The table has to be back under its name before the second half can store tasks again.
    execOnFile("ALTER TABLE TaskItemAway RENAME TO TaskItem;");

    // A failed removal leaves every row.
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    // The trigger fires for each row deleted, so without a schedule row the removal would meet no
    // refusal.
    addSchedule(QStringLiteral("t1"));
    refuse("DELETE", "TaskSchedule");
    EXPECT_ANY_THROW(TaskStore::removeTaskData(context(), kAda));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(storedTaskIDs(), QStringList({"t1"}));
    EXPECT_EQ(storedScheduleCount(QStringLiteral("t1")), 1);
}

TEST_F(TaskStoreTest, ScheduleDeletionThatCannotReadItsRowsDeletesNothingAndDoesNotThrow) {
    apply(result({task("t1", "2026-03-04T09:00:00.000Z")}, true));
    execOnFile("ALTER TABLE TaskSchedule RENAME TO TaskScheduleAway;");
    // Unlike applyTasks, which throws when its fetch fails, this step swallows the failed read and
    // leaves the context without changes.
    EXPECT_NO_THROW(TaskStore::deleteTaskSchedules(context(), QStringLiteral("t1"), kInbox, kAda));
    EXPECT_FALSE(context().hasChanges());
}

}  // namespace
}  // namespace orvu
