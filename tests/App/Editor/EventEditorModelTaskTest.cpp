// A new task from the editor, against the fake Google Tasks API.

#include <QCoro/QCoroTask>

#include "EditorModelFixture.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"

namespace orvu::test {
namespace {

// The counter comes in as a pointer parameter, which the coroutine frame copies, so the task does
// not depend on the lambda that created it. It adds one per requested sync and contacts nobody.
QCoro::Task<void> countSync(int* requests) {
    ++*requests;
    co_return;
}

// These tests save a new task through the editor and compare three places: the local store, the
// fake Google Tasks lists and the editor's own state. A save runs asynchronously, so each of them
// calls save(), then settleTaskSave(), and then looks. Two counters record the change
// notifications and the requested syncs.
class EditorModelTask : public EditorModelTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below use what the fixture provides.
        EditorModelTest::SetUp();
        // The list on the fake and the stored list below share the ID L1, so a task saved to the
        // stored list has a place on Google. L0 is stored with its last flag false and is the list
        // that must not be offered.
        tasks.addList("L1", "Inbox");
        mainContext->insert(
            std::make_shared<TaskList>(text("L1"), text("a@x"), text("Inbox"), std::nullopt, true));
        mainContext->insert(
            std::make_shared<TaskList>(text("L0"), text("a@x"), text("Archive"), std::nullopt, false));
        mainContext->save();
        changesToken =
            center.addObserver(text("orvu.tasksDidChange"), [this](const Notification&) { ++changes; });
    }

    std::unique_ptr<EventEditorModel> taskModel() {
        auto model = newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T10:30:00"), false,
                              EventEditorEventType::task, text("Call the bank"));
        model->load();
        // The real sync is replaced by a counter, so the tasks found in the store afterwards were
        // put there by the save itself.
        model->setPerformTaskSync([this] { return countSync(&syncRequests); });
        return model;
    }

    // The loop drives the clock and the transport until the model reports that it is no longer
    // saving, whether the save succeeded or failed. It must follow save(), since an idle model
    // satisfies the condition at once.
    void settleTaskSave(const EventEditorModel& model) {
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return !model.isSavingTask(); });
    }

    FakeGoogleTasks tasks{google};
    NotificationCenter::Token changesToken;
    int changes = 0;
    int syncRequests = 0;
};

TEST_F(EditorModelTask, OnlyListsThatShowTasksAreOffered) {
    auto model = taskModel();
    const auto lists = model->taskLists();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.front()->googleID(), text("L1"));
}

TEST_F(EditorModelTask, TheSlotFollowsDueDayTimeAndLength) {
    auto model = taskModel();
    model->setTaskHasDue(false);
    EXPECT_FALSE(model->taskSlot());
    model->setTaskHasDue(true);
    model->setTaskTime(std::nullopt);
    // With a due day but no time, the slot is the whole day, from midnight to the next midnight,
    // and its last member is true.
    EXPECT_EQ(model->taskSlot(), (EventEditorModel::TaskSlot{warsaw("2026-03-02T00:00:00"),
                                                             warsaw("2026-03-03T00:00:00"), true}));
    // The date in the task time is ignored: 5 March 14:30 with a due day of 2 March gives 2 March
    // 14:30. A length of 0 minutes is raised to one, so the slot ends at 14:31.
    model->setTaskTime(warsaw("2026-03-05T14:30:00"));
    model->setTaskMinutes(0);
    EXPECT_EQ(model->taskSlot(), (EventEditorModel::TaskSlot{warsaw("2026-03-02T14:30:00"),
                                                             warsaw("2026-03-02T14:31:00"), false}));
}

TEST_F(EditorModelTask, ASavedTaskIsStoredScheduledAnnouncedAndSynced) {
    struct Case {
        const char* name;
        bool hasDue;
        bool hasTime;
        bool scheduled;
        int announcements;
    };
    // A schedule needs both a due day and a time. The first row keeps its time but has no due day,
    // so it is stored unscheduled and announced once; storing a schedule as well brings a second
    // announcement.
    const Case cases[] = {
        {"no due", false, true, false, 1},
        {"due only", true, false, false, 1},
        {"due and time", true, true, true, 2},
    };
    for (const auto& c : cases) {
        changes = 0;
        syncRequests = 0;
        // The local rows are removed between cases while the fake keeps its tasks. That is why one
        // item is expected per round but three on Google at the end.
        mainContext->removeAll(TaskItem::entitySchema());
        mainContext->removeAll(TaskSchedule::entitySchema());
        mainContext->save();
        auto model = taskModel();
        QString created;
        model->setOnTaskCreated([&](const QString& id) { created = id; });
        model->setTaskHasDue(c.hasDue);
        // A new task already has a time from the start the model was built with, so a case without
        // one has to clear it.
        if (!c.hasTime) model->setTaskTime(std::nullopt);
        model->setTaskNotes(text("  \n "));
        model->save();
        EXPECT_TRUE(model->isSavingTask()) << c.name;
        EXPECT_FALSE(model->didFinish()) << c.name << ": not before Google and the store have the task";
        settleTaskSave(*model);
        const auto items = mainContext->fetch<TaskItem>();
        ASSERT_EQ(items.size(), 1u) << c.name;
        EXPECT_EQ(items.front()->title(), text("Call the bank"));
        // The callback hands out the ID under which the task is stored, so a caller can look it up
        // with that value.
        EXPECT_EQ(items.front()->id(), created);
        EXPECT_EQ(items.front()->due().has_value(), c.hasDue) << c.name;
        EXPECT_EQ(mainContext->fetch<TaskSchedule>().size(), c.scheduled ? 1u : 0u) << c.name;
        EXPECT_EQ(changes, c.announcements) << c.name;
        EXPECT_EQ(syncRequests, 1) << c.name;
        EXPECT_TRUE(model->didFinish()) << c.name;
        EXPECT_TRUE(model->taskSaveErrorMessage().isEmpty());
    }
    EXPECT_EQ(tasks.tasks("L1").size(), 3u);
    EXPECT_FALSE(tasks.tasks("L1").front().contains("notes")) << "blank notes are not sent";
}

// A store that commits locally (demo mode) keeps the task itself, as its
// own task field does, and asks nothing of Google; the demo editor said it
// could not save the task.
TEST_F(EditorModelTask, AStoreThatCommitsLocallyKeepsTheTaskAndAsksNoGoogle) {
    shared->localCommitDate = [this] { return clock->now(); };
    // The count is taken before the model is built, so a request made while loading would be
    // noticed as well as one made by saving.
    const std::size_t requestsBefore = google.server().requests().size();
    auto model = taskModel();
    QString created;
    model->setOnTaskCreated([&](const QString& id) { created = id; });
    model->save();
    settleTaskSave(*model);
    EXPECT_TRUE(model->taskSaveErrorMessage().isEmpty()) << model->taskSaveErrorMessage().toStdString();
    EXPECT_TRUE(model->didFinish());
    const auto items = mainContext->fetch<TaskItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front()->id(), created);
    EXPECT_EQ(items.front()->title(), text("Call the bank"));
    EXPECT_EQ(items.front()->taskListGoogleID(), text("L1"));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(google.server().requests().size(), requestsBefore);
    EXPECT_TRUE(tasks.tasks("L1").empty());
}

// A store that commits locally has the only copy: when it refuses the task,
// the editor keeps its fields and says so, where it said "saved" before.
TEST_F(EditorModelTask, ALocalStoreThatRefusesTheTaskKeepsTheEditorOpenAndSaysSo) {
    shared->localCommitDate = [this] { return clock->now(); };
    // The trigger makes SQLite abort an insert into TaskItem, which stands in for a store that
    // cannot write.
    executeOutside(
        text("CREATE TRIGGER refuse BEFORE INSERT ON TaskItem BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    auto model = taskModel();
    model->save();
    settleTaskSave(*model);
    EXPECT_FALSE(model->didFinish());
    EXPECT_FALSE(model->taskSaveErrorMessage().isEmpty());
    EXPECT_EQ(model->title(), text("Call the bank"));
    executeOutside(text("DROP TRIGGER refuse;"));
    // The rollback clears whatever the failed save left in the context, so the fetch that follows
    // shows what the store really holds.
    mainContext->rollback();
    EXPECT_TRUE(mainContext->fetch<TaskItem>().empty());

    // Saved again once the store takes it: one task.
    model->save();
    settleTaskSave(*model);
    EXPECT_TRUE(model->didFinish());
    EXPECT_EQ(mainContext->fetch<TaskItem>().size(), 1u);
}

TEST_F(EditorModelTask, AFailedInsertKeepsTheFieldsAndStoresNothing) {
    const auto busy = FakeGoogle::googleError(503, "backendError", "Backend Error");
    // Twelve equal replies are queued so that a client which retries keeps getting 503. The
    // decay_t strips the const from the reply's type, because a vector needs a plain element type.
    std::vector<std::decay_t<decltype(busy)>> unavailable(12, busy);
    google.server().route("POST", FakeGoogleTasks::kTasksPattern).enqueue(unavailable);
    auto model = taskModel();
    model->save();
    settleTaskSave(*model);
    EXPECT_FALSE(model->didFinish());
    EXPECT_FALSE(model->taskSaveErrorMessage().isEmpty());
    EXPECT_EQ(model->title(), text("Call the bank"));
    EXPECT_EQ(model->selectedEventType(), EventEditorEventType::task);
    EXPECT_TRUE(mainContext->fetch<TaskItem>().empty());
    EXPECT_TRUE(mainContext->fetch<TaskSchedule>().empty());
    EXPECT_EQ(changes, 0);
    // A sync is asked for even though the insert failed, while no change is announced because
    // nothing was stored.
    EXPECT_EQ(syncRequests, 1);
}

// Google took the task, then the store refused it or its time: the editor
// is done all the same (nothing is left for a later save) and Add never
// sends the task a second time; the task sync brings it in.
TEST_F(EditorModelTask, AStoreThatRefusesATaskGoogleTookEndsTheEditorAndAddSendsItOnce) {
    struct Case {
        const char* name;
        const char* trigger;
        bool taskStored;
    };
    // The first row refuses the task itself, so the store ends up empty. The second refuses the
    // schedule, so the task stays and lacks its time.
    const Case cases[] = {
        {"the task refused", "BEFORE INSERT ON TaskItem", false},
        {"its time refused", "BEFORE INSERT ON TaskSchedule", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mainContext->removeAll(TaskItem::entitySchema());
        mainContext->save();
        // The fake keeps the task from the previous row, so the expected number is relative: one
        // more than before this round.
        const auto onGoogle = tasks.tasks("L1").size();
        executeOutside(text("CREATE TRIGGER refuse ") + text(c.trigger) +
                       text(" BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        auto model = taskModel();
        model->save();
        settleTaskSave(*model);
        EXPECT_TRUE(model->didFinish());
        EXPECT_TRUE(model->taskSaveErrorMessage().isEmpty()) << "the user was told it was not saved";
        EXPECT_FALSE(mainContext->hasChanges()) << "the refused rows wait for the next save";

        model->save();
        // The trigger is still in place for this second save. The task already reached Google the
        // first time, so the count below must have grown by one in total and not by two.
        settleTaskSave(*model);
        EXPECT_EQ(tasks.tasks("L1").size(), onGoogle + 1) << "Add sent the task again";

        executeOutside(text("DROP TRIGGER refuse;"));
        // With the trigger gone, any refused row still waiting in the context would now be
        // written. The counts that follow therefore prove that none was left behind.
        mainContext->save();
        EXPECT_EQ(mainContext->fetch<TaskItem>().size(), c.taskStored ? 1u : 0u);
        EXPECT_TRUE(mainContext->fetch<TaskSchedule>().empty());
    }
}

}  // namespace
}  // namespace orvu::test
