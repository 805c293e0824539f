/*
 * Edits one task through a TaskInspectorController and checks what each edit leaves behind in the
 * store, in the queue of pending changes and in the requests the fake Google recorded. A test
 * takes its controller from inspect(), changes a field, then ends the typing pause with the manual
 * clock or with flush(). Where sends matter it calls settle() before it looks, because they finish
 * outside the call that started them. Refusals set with refuse() stay in force until the same call
 * is made with nullopt. The later tests cover closing, quitting, a killed process, a store that
 * refuses a write, and the undo history.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "App/TaskInspector/TaskInspectorFixture.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/ChildProcess.h"
#include "Support/HeldRoute.h"

namespace orvu {
namespace {

using test::at;
using test::FakeGoogle;
using test::FakeGoogleTasks;
using SaveStatus = InspectorSaveStatus;

class TaskInspectorControllerTest : public test::TaskInspectorFixture {
protected:
    // Comparing parsed JSON covers the whole body, so a patch that carried one field too many
    // would fail the equality checks.
    nlohmann::json body(const test::RecordedRequest& request) { return nlohmann::json::parse(request.body); }
};

// Each setTitle must start the pause again. The three edits fall at 0, 1 and 2 s and the first
// check at 6.9 s, when the last edit is 4.9 s old. The first two are 6.9 and 5.9 s old by then, so
// a pause that did not restart would already have sent something.
TEST_F(TaskInspectorControllerTest, ATitleAndAFiveSecondPauseWriteTheStoreOnceAndPatchOnlyTheTrimmedTitle) {
    TaskInspectorController& inspector = inspect();
    // The counter runs from the fixture's construction, so tests compare it with a value taken
    // just before the edit.
    const int changesBefore = tasksDidChangeCount();
    for (const QString& typed :
         {QStringLiteral("B"), QStringLiteral("  Buy"), QStringLiteral("  Buy oat milk  ")}) {
        inspector.setTitle(typed);
        clock->advance(std::chrono::seconds(1));
    }
    clock->advance(std::chrono::milliseconds(3900));
    EXPECT_TRUE(taskWrites().empty()) << "sent before the pause ended";
    EXPECT_EQ(storedItem()->title(), "Draft slides");

    // These 100 ms bring the last edit to exactly five seconds.
    clock->advance(std::chrono::milliseconds(100));
    settle();

    EXPECT_EQ(tasksDidChangeCount() - changesBefore, 1) << "the store was written more than once";
    EXPECT_EQ(storedItem()->title(), "Buy oat milk");
    const auto writes = taskWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].method, "PATCH");
    EXPECT_EQ(body(writes[0]), nlohmann::json({{"title", "Buy oat milk"}}));
    EXPECT_EQ(remote()["title"], "Buy oat milk");
    EXPECT_EQ(inspector.fields().title, "  Buy oat milk  ") << "the field keeps what was typed";
    EXPECT_FALSE(inspector.isDirty());
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
    EXPECT_FALSE(pendingRow());
}

// A demo task is made up: what the inspector changes (its title, its
// completion and back) is saved and announced, and nothing waits for Google.
TEST_F(TaskInspectorControllerTest, InDemoModeAnEditAndACompletionStayInTheStoreWithNothingQueuedOrSent) {
    // The controller still gets a sender here, so it is the demo flag, not a missing sender, that
    // must keep the edits from Google.
    TaskInspectorController& inspector = inspect(true, true);
    const int changesBefore = tasksDidChangeCount();
    inspector.setTitle(QStringLiteral("Buy oat milk"));
    clock->advance(std::chrono::seconds(5));
    settle();
    EXPECT_EQ(storedItem()->title(), "Buy oat milk");
    inspector.setCompleted(true);
    settle();
    EXPECT_TRUE(storedItem()->isCompleted());
    EXPECT_EQ(storedItem()->completedAt(), clock->now());
    EXPECT_FALSE(pendingRow()) << "a demo edit was queued for Google";
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
    // The title and the completion were two commits. One undo takes back the newer one, so the
    // task is open again while the new title stays.
    ASSERT_TRUE(inspector.undo());
    settle();
    EXPECT_FALSE(storedItem()->isCompleted());
    EXPECT_EQ(storedItem()->title(), "Buy oat milk");
    EXPECT_FALSE(pendingRow());
    EXPECT_TRUE(taskWrites().empty()) << "a demo edit reached Google";
    // One announcement each for the title, the completion and the undo.
    EXPECT_EQ(tasksDidChangeCount() - changesBefore, 3);
}

TEST_F(TaskInspectorControllerTest, AClearedTitleNeedsATitleAndNothingIsWrittenOrSent) {
    TaskInspectorController& inspector = inspect();
    inspector.setTitle(QStringLiteral(" \n "));
    // Both ways to commit are tried, the pause running out and an explicit flush, and neither may
    // let a title of nothing but white space through.
    clock->advance(TaskInspectorController::kCommitDelay);
    inspector.flush();
    settle();

    EXPECT_EQ(inspector.saveStatus(), SaveStatus::needsTitle);
    EXPECT_TRUE(taskWrites().empty());
    EXPECT_FALSE(pendingRow());
    EXPECT_EQ(storedItem()->title(), "Draft slides");
    EXPECT_FALSE(repository->undoManager().canUndo()) << "a refused title is no step";
}

// A patch leaves a field it does not name as it was, so a cleared field has to be sent as an
// explicit null. Notes of " \n" count as cleared and go out as {"notes": null}, not as an empty or
// blank string.
TEST_F(TaskInspectorControllerTest, EmptiedNotesAndARemovedDueDayGoAsNull) {
    struct Case {
        const char* name;
        std::function<void(TaskInspectorController&)> edit;
        // The complete body expected, not just a part of it.
        nlohmann::json sent;
    };
    const Case cases[] = {
        {"notes emptied",
         [](TaskInspectorController& c) {
             c.setNotes(QStringLiteral(" \n"));
             c.flush();
         },
         {{"notes", nullptr}}},
        {"due removed", [](TaskInspectorController& c) { c.setDue(std::nullopt); }, {{"due", nullptr}}},
    };
    for (const Case& c : cases) {
        // The old controller goes before the task is rewritten beneath it. Both fields are then
        // filled again, since a field that is already empty would give the case no change to send.
        controller.reset();
        // Drops the requests of the case before, so that the count of one below belongs to this
        // case.
        google.server().clearRequests();
        storedItem()->setNotes(QStringLiteral("For Monday"));
        storedItem()->setDue(at("2026-03-02T00:00:00Z"));
        mainContext->save();
        c.edit(inspect());
        settle();
        const auto writes = taskWrites();
        ASSERT_EQ(writes.size(), 1u) << c.name;
        EXPECT_EQ(body(writes[0]), c.sent) << c.name;
    }
    // These two checks rest on the order of the table: the case that removes the due day runs
    // last, and nothing fills it in again.
    EXPECT_FALSE(storedItem()->due());
    EXPECT_FALSE(remote().contains("due"));
}

// 23:30 on 5 March in Los Angeles is already 07:30 UTC on 6 March, so taking the UTC day of the
// picked moment would store the wrong day. In Tokyo the local midnight is 15:00 UTC on 4 March, so
// taking the UTC day of that would be wrong the other way. The day has to be read in the local
// zone and then written as midnight UTC.
TEST_F(TaskInspectorControllerTest, ADueDayPickedLateInTheEveningIsStoredAsMidnightUtcOfThatDay) {
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo", "Europe/Warsaw"}) {
        // The controller of the previous zone is gone before the current zone changes, so each one
        // lives in a single zone.
        controller.reset();
        const TimeZone local = *TimeZone::named(QString::fromLatin1(zone));
        TimeZone::setCurrentForTesting(local);
        const GregorianCalendar calendar(local);
        DateComponents evening;
        evening.year = 2026;
        evening.month = 3;
        evening.day = 5;
        evening.hour = 23;
        evening.minute = 30;
        evening.second = 0;
        const Date picked = *calendar.date(evening);
        TaskInspectorController& inspector = inspect();
        inspector.setDue(picked);
        settle();
        EXPECT_EQ(storedItem()->due(), at("2026-03-05T00:00:00Z")) << zone;
        // The form holds the local midnight and the store the UTC one. For Tokyo that is
        // 2026-03-04T15:00Z in the form against 2026-03-05T00:00Z in the store, two moments for
        // the same day.
        EXPECT_EQ(inspector.fields().due, calendar.startOfDay(picked)) << zone;
        EXPECT_EQ(remote()["due"], "2026-03-05T00:00:00.000Z") << zone;
        // Moved away again, so that the next zone sends a change.
        inspector.setDue(at("2026-01-10T12:00:00Z"));
        settle();
    }
}

// A task's identifier is built from its Google id, its list and its account, so a move gives it a
// new one. The patch must go first because its path names the old list, where the task still is.
// Once Google has moved it, the task and its schedule take the new identifiers, and rows that
// already sit under them have to give way.
TEST_F(TaskInspectorControllerTest, TitleAndListInOneCommitPatchTheOldListThenMoveAndReKeyTheTask) {
    // A time on the calendar, and what an earlier poll of "Work" left under the new identifiers.
    TaskScheduleStore::setSchedule(*storedItem(), at("2026-03-02T10:00:00Z"), 45, *mainContext, clock->now());
    mainContext->insert(std::make_shared<TaskItem>("t1", kWork, kAccount, "Stale copy", std::nullopt,
                                                   "needsAction", std::nullopt, std::nullopt, false, false,
                                                   std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // The 15 minutes mark this schedule as the stale one. The task's own has 45, so the length
    // checked below tells which of the two survived.
    mainContext->insert(
        std::make_shared<TaskSchedule>(kAccount, kWork, "t1", at("2026-03-09T08:00:00Z"), 15, clock->now()));
    mainContext->save();
    TaskInspectorController& inspector = inspect();
    std::vector<QString> retargets;
    QObject::connect(&inspector, &TaskInspectorController::retargeted,
                     [&](const QString& id) { retargets.push_back(id); });

    // The title is not flushed before the move, so moveToList has to take the waiting edit along.
    inspector.setTitle(QStringLiteral("Final slides"));
    inspector.moveToList(kWork);
    EXPECT_EQ(inspector.fields().listID, kWork) << "the form shows the new list at once";
    EXPECT_EQ(storedItem()->taskListGoogleID(), kInbox)
        << "the store keeps the old list until Google moved it";
    settle();

    const auto writes = taskWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].method, "PATCH");
    EXPECT_EQ(writes[0].path, "/tasks/v1/lists/L1/tasks/t1");
    EXPECT_EQ(body(writes[0]), nlohmann::json({{"title", "Final slides"}}));
    EXPECT_EQ(writes[1].method, "POST");
    EXPECT_EQ(writes[1].path, "/tasks/v1/lists/L1/tasks/t1/move");
    EXPECT_EQ(writes[1].queryItem("destinationTasklist"), "L2");

    const QString newID = TaskItem::makeID("t1", kWork, kAccount);
    EXPECT_EQ(retargets, std::vector<QString>{newID});
    EXPECT_FALSE(storedItem(kInbox));
    // Searches by the Google id alone, without the list, so a copy left under either list would be
    // counted.
    const auto moved = mainContext->fetch<TaskItem>(FetchDescriptor{Predicate::field("googleID") == "t1"});
    ASSERT_EQ(moved.size(), 1u) << "the stale copy stayed beside the moved task";
    EXPECT_EQ(moved[0]->id(), newID);
    EXPECT_EQ(moved[0]->title(), "Final slides");
    EXPECT_EQ(moved[0]->taskListGoogleID(), kWork);
    const auto schedules = mainContext->fetch<TaskSchedule>(FetchDescriptor{});
    ASSERT_EQ(schedules.size(), 1u) << "the stale schedule stayed";
    EXPECT_EQ(schedules[0]->scheduleID(), TaskSchedule::makeID("t1", kWork, kAccount));
    EXPECT_EQ(schedules[0]->durationMinutes(), 45) << "the task's own schedule followed it";
    EXPECT_EQ(inspector.item()->id(), newID);
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
    EXPECT_FALSE(pendingRow());
    EXPECT_EQ(remote("L2")["title"], "Final slides");
}

// One commit makes two requests here, and only the second is refused. What Google already took
// must not be sent again, so the queue has to remember that just the move is left.
TEST_F(TaskInspectorControllerTest, AFailedMoveTakesTheFormBackAndRetryMovesAgain) {
    refuse("POST", FakeGoogleTasks::kMovePattern,
           FakeGoogle::googleError(503, "backendError", "Backend Error"));
    TaskInspectorController& inspector = inspect();
    inspector.setTitle(QStringLiteral("Final slides"));
    inspector.moveToList(kWork);
    settle();

    EXPECT_EQ(inspector.saveStatus(), SaveStatus::waiting) << "kept in the queue, waiting for Google";
    // The form goes back to the list the task is really in, and failedListID keeps the list that
    // was asked for.
    EXPECT_EQ(inspector.fields().listID, kInbox);
    EXPECT_EQ(inspector.failedListID(), kWork);
    EXPECT_EQ(storedItem()->taskListGoogleID(), kInbox);
    EXPECT_EQ(remote()["title"], "Final slides") << "the patch went through before the move";

    refuse("POST", FakeGoogleTasks::kMovePattern, std::nullopt);
    // With the earlier requests cleared, a single recorded write proves that retry sent the move
    // without the patch.
    google.server().clearRequests();
    inspector.retry();
    settle();

    const auto writes = taskWrites();
    ASSERT_EQ(writes.size(), 1u) << "the patch Google took was sent again";
    EXPECT_EQ(writes[0].path, "/tasks/v1/lists/L1/tasks/t1/move");
    EXPECT_EQ(inspector.fields().listID, kWork);
    EXPECT_FALSE(inspector.failedListID());
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
    EXPECT_TRUE(storedItem(kWork));
    EXPECT_FALSE(pendingRow());
}

TEST_F(TaskInspectorControllerTest, ClosingTheInspectorWhileTheSendIsOnItsWayStillDeliversIt) {
    // Keeps the PATCH unanswered until release(), which gives the test a moment when the request
    // is out but not finished.
    test::HeldRoute held(google.server(), "PATCH", FakeGoogleTasks::kTaskPattern);
    inspect().setTitle(QStringLiteral("Final slides"));
    clock->advance(TaskInspectorController::kCommitDelay);
    // Without this wait the controller could be destroyed before the request was out, and the test
    // would cover a different case.
    ASSERT_TRUE(held.waitFor(1));

    // The sender comes from the repository, not from the controller, so the send can end and clear
    // its pending row after the controller is gone.
    controller.reset();
    held.release();
    settle();

    EXPECT_EQ(remote()["title"], "Final slides");
    EXPECT_FALSE(pendingRow());
}

// SIGKILL runs no destructor and no quit handler, so what the next start finds is just what
// flush() had put on disk before it returned. The edit and its pending row must both be there by
// then.
TEST_F(TaskInspectorControllerTest, AnEditWhoseProcessIsKilledBeforeItsSendIsSentAtTheNextStart) {
    const QString path = storePath();
    const QByteArray child = test::runInChild([path]() -> QByteArray {
        auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                              OrvuMigrationPlan::plan());
        ModelContext context(container);
        auto clock = std::make_shared<ManualClock>();
        auto item = TaskChipActions::fetchTaskItem(TaskItem::makeID("t1", "L1", "a@x"), context);
        if (!item) return "no task";
        // No sender is passed, so the child can queue the change but not send it. The request seen
        // later must come from the restarted app.
        TaskInspectorController inspector(item, {.context = &context, .clock = clock});
        inspector.setTitle(QStringLiteral("Written before the kill"));
        inspector.flush();
        ::raise(SIGKILL);
        return "not killed";
    });
    // The other answers, "no task" and "not killed", would mean that the child never reached the
    // kill or outlived it.
    ASSERT_EQ(child, "crashed");
    ASSERT_TRUE(pendingRow());

    // Builds the container, context and repository anew over the file, so the title is read from
    // what the child wrote and not from objects loaded earlier.
    restart();
    EXPECT_EQ(storedItem()->title(), "Written before the kill");
    cycle();

    EXPECT_EQ(remote()["title"], "Written before the kill");
    EXPECT_FALSE(pendingRow());
    EXPECT_EQ(storedItem()->title(), "Written before the kill");
}

// During the poll Google still has "Draft slides" and "For Monday". Taking those over would wipe
// out an edit that has not been sent yet, so the fields in the pending change win over the polled
// ones.
TEST_F(TaskInspectorControllerTest, APollWhileTheEditIsPendingKeepsItsTitleAndNotes) {
    refuse("PATCH", FakeGoogleTasks::kTaskPattern,
           FakeGoogle::googleError(503, "backendError", "Backend Error"));
    TaskInspectorController& inspector = inspect();
    inspector.setTitle(QStringLiteral("Final slides"));
    inspector.setNotes(QString());
    inspector.flush();
    settle();
    ASSERT_TRUE(pendingRow());

    drive(repository->syncTasks());
    EXPECT_EQ(storedItem()->title(), "Final slides");
    EXPECT_FALSE(storedItem()->notes());
    EXPECT_EQ(inspector.fields().title, "Final slides");
    EXPECT_EQ(remote()["title"], "Draft slides");

    refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
    // After the 503 the row waits for its back-off. The clock is set to the very moment its next
    // attempt is due, worked out from the row's own retry count and time, so that the replay takes
    // it up.
    clock->setNow(PendingChangeQueue::nextAttemptAt(pendingRow()->retryCount(), pendingRow()->updatedAt()));
    cycle();
    EXPECT_EQ(remote()["title"], "Final slides");
    EXPECT_FALSE(remote().contains("notes"));
    EXPECT_EQ(storedItem()->title(), "Final slides");
    // The replay in cycle() sent the change, not a call on the inspector, and the open inspector
    // still has to learn of it.
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
}

// How a refusal leaves the edit: waiting for the back-off, for the account,
// marked failed, or dropped because the task is gone.
TEST_F(TaskInspectorControllerTest, EachKindOfRefusalLeavesTheRowAsItsCauseAsks) {
    struct Case {
        const char* name;
        std::optional<test::Reply> reply;  // none: the task was deleted on Google meanwhile
        // Whether the pending row outlives the refusal.
        bool kept;
        const char* state;
        // A 401 leaves this at 0: it waits for the account and does not count as a failed attempt.
        qint64 retryCount;
        // Of the four cases, just the bad request is told to the user.
        bool noticed;
    };
    const Case cases[] = {
        {"server error", FakeGoogle::googleError(503, "backendError", "Backend Error"), true, "queued", 1,
         false},
        {"signed out", FakeGoogle::googleError(401, "authError", "Invalid Credentials"), true, "queued", 0,
         false},
        {"bad request", FakeGoogle::googleError(400, "invalid", "Invalid value"), true, "failed", 1, true},
        {"deleted elsewhere", std::nullopt, false, "", 0, false},
    };
    // The cases share one store. The deleted task must stay last, because after it there is no
    // stored item left to inspect.
    for (const Case& c : cases) {
        controller.reset();
        m_notices_seen.clear();
        refuse("PATCH", FakeGoogleTasks::kTaskPattern, c.reply);
        if (!c.reply) {
            // Deletes through a service of its own rather than through the repository, so the
            // local store still believes the task exists when it is edited.
            const auto service = repository->googleTasksServiceFactoryOverride(kAccount);
            drive(service->deleteTask(kInbox, QStringLiteral("t1")));
        }
        TaskInspectorController& inspector = inspect();
        // A title of its own for each case makes it a real change from what the case before left
        // in the store.
        inspector.setTitle(QStringLiteral("Edit %1").arg(QString::fromLatin1(c.name)));
        inspector.flush();
        settle();
        const auto row = pendingRow();
        ASSERT_EQ(bool(row), c.kept) << c.name;
        EXPECT_EQ(m_notices_seen.size(), c.noticed ? 1 : 0) << c.name;
        if (!row) {
            // The poll has to find the task missing on Google and remove it here too, and the
            // dropped edit must not create it again.
            cycle();
            EXPECT_FALSE(storedItem()) << c.name << ": a task deleted elsewhere came back";
            continue;
        }
        EXPECT_EQ(row->state(), c.state) << c.name;
        EXPECT_EQ(row->retryCount(), c.retryCount) << c.name;
        if (c.retryCount > 0) {
            // Refused for good it waits for the user; kept for a retry it waits for Google.
            EXPECT_EQ(inspector.saveStatus(),
                      c.state == std::string("failed") ? SaveStatus::failed : SaveStatus::waiting)
                << c.name;
        }
        // With the refusal lifted, one retry has to clear the kept row whatever its state,
        // including the one marked failed.
        refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
        inspector.retry();
        settle();
        EXPECT_FALSE(pendingRow()) << c.name << ": retry did not send it";
    }
}

TEST_F(TaskInspectorControllerTest, WhatWaitsForItsPauseIsOnDiskWhenTheApplicationQuits) {
    // No sender is given, so the pending row cannot be sent away before it is checked.
    inspect(false).setTitle(QStringLiteral("Typed just before quitting"));
    // Emits the signal without ending the process. The clock has not moved and nothing was
    // flushed, so the title can reach the disk only through what the controller does on quitting.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    // A context of its own reads what was saved, where mainContext could show a change it merely
    // holds in memory.
    ModelContext fresh(m_container);
    const auto stored = TaskChipActions::fetchTaskItem(TaskItem::makeID("t1", kInbox, kAccount), fresh);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title(), "Typed just before quitting");
    ASSERT_TRUE(pendingRow());
    EXPECT_EQ(PendingTaskChanges::Write::of(*pendingRow()).newTitle, "Typed just before quitting");
}

TEST_F(TaskInspectorControllerTest, ATimeTheStoreRefusesIsToldNotAnnouncedAndNotLeftForTheNextSave) {
    TaskInspectorController& inspector = inspect();
    int scheduleChanges = 0;
    QObject::connect(&inspector, &TaskInspectorController::scheduleChanged, [&] { ++scheduleChanges; });
    // The trigger makes SQLite abort each insert into TaskSchedule, so the save inside setTime
    // fails while the rest of the store keeps working.
    executeOutside(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TaskSchedule BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END;"));
    const int changesBefore = tasksDidChangeCount();
    inspector.setTime(at("2026-03-02T10:00:00Z"), 45);

    EXPECT_EQ(tasksDidChangeCount(), changesBefore);
    EXPECT_EQ(scheduleChanges, 0);
    ASSERT_EQ(m_notices_seen.size(), 1);
    EXPECT_EQ(m_notices_seen[0].value("message").toString(),
              QStringLiteral("The time of \u201CDraft slides\u201D could not be saved."));
    EXPECT_FALSE(mainContext->hasChanges()) << "the refused time waits for the next save";
    EXPECT_FALSE(inspector.placement());

    executeOutside(QStringLiteral("DROP TRIGGER refuse;"));
    // Now that inserts work again, a refused time still held by the context would slip in with
    // this unrelated save.
    mainContext->save();
    EXPECT_FALSE(inspector.placement());
    // The same call again must succeed and be announced once, so the refusal left nothing behind
    // that blocks a later try.
    inspector.setTime(at("2026-03-02T10:00:00Z"), 45);
    EXPECT_EQ(tasksDidChangeCount(), changesBefore + 1);
    ASSERT_TRUE(inspector.placement());
    EXPECT_EQ(inspector.placement()->start, at("2026-03-02T10:00:00Z"));
}

// 150 commits need 150 undos. The first 149 lead from "Title 149" back to "Title 0", the next
// restores the original title, and one more finds nothing. A history that dropped old steps would
// run out inside the loop.
TEST_F(TaskInspectorControllerTest, OneHundredAndFiftyCommitsAreEachAStepOfTheWindowsHistory) {
    TaskInspectorController& inspector = inspect(false);
    for (int i = 0; i < 150; ++i) {
        inspector.setTitle(QStringLiteral("Title %1").arg(i));
        inspector.flush();
    }
    for (int i = 0; i < 149; ++i) ASSERT_TRUE(inspector.undo()) << i;
    EXPECT_EQ(inspector.fields().title, "Title 0");
    EXPECT_EQ(storedItem()->title(), "Title 0");
    ASSERT_TRUE(inspector.undo());
    EXPECT_EQ(storedItem()->title(), "Draft slides");
    EXPECT_FALSE(inspector.undo());
}

// The due day is the local one, here the day the clocks go forward in Warsaw.
TEST_F(TaskInspectorControllerTest,
       TheShownFocusBlockIsTheNextOneOnTheLocalDueDayAndNoneOnceTheTaskHasATime) {
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    TaskInspectorController& c = inspect();
    c.setDue(at("2026-03-29T10:00:00Z"));
    auto block = [](const char* id, const char* start, const char* end) {
        TaskFocusBlock made;
        made.eventID = QString::fromLatin1(id);
        made.start = at(start);
        made.end = at(end);
        return made;
    };
    // Warsaw is at UTC+2 from that morning on, so 21:30Z is 23:30 on the due day and 22:30Z is
    // 00:30 on the next. With the winter offset of one hour, 22:30Z would be 23:30 and the block
    // of the next day would wrongly count.
    const TaskFocusBlock ended = block("ended", "2026-03-29T06:00:00Z", "2026-03-29T07:00:00Z");
    const TaskFocusBlock lateOnTheDay =
        block("late", "2026-03-29T21:30:00Z", "2026-03-29T21:50:00Z");                             // 23:30
    const TaskFocusBlock nextDay = block("next", "2026-03-29T22:30:00Z", "2026-03-29T23:00:00Z");  // 00:30
    // Given out of order, so the choice has to follow the times and not the position in the list.
    c.setFocusBlocks({nextDay, ended, lateOnTheDay});
    struct Case {
        const char* now;
        const char* expected;
    };
    // At 12:00Z the early block is over and the late one is next. At 23:30Z both have ended and
    // the last of the day stays shown. At 05:00Z both lie ahead and the earlier one wins.
    for (const Case& k : {Case{"2026-03-29T12:00:00Z", "late"}, Case{"2026-03-29T23:30:00Z", "late"},
                          Case{"2026-03-29T05:00:00Z", "ended"}}) {
        const auto shown = c.focusBlock(at(k.now));
        ASSERT_TRUE(shown) << k.now;
        EXPECT_EQ(shown->eventID, QString::fromLatin1(k.expected)) << k.now;
    }
    c.setTime(at("2026-03-29T08:00:00Z"), 30);
    EXPECT_FALSE(c.focusBlock(at("2026-03-29T12:00:00Z")))
        << "a time on the calendar takes the block's place";
    // The time is cleared first, so that the missing due day is the one reason left for showing no
    // block.
    c.clearTime();
    c.setDue(std::nullopt);
    EXPECT_FALSE(c.focusBlock(at("2026-03-29T12:00:00Z"))) << "no due day, no block";
}

}  // namespace
}  // namespace orvu
