/*
 * Runs task chip writes through failures and checks that they reach Google in the end and that no
 * poll undoes them locally meanwhile. SetUp puts the same task in the fake Google and in the
 * store, so both sides agree before a chip acts on it. A test then makes sending fail, through a
 * refusing server route or the offline switch, and steps on with untilDue() and cycle(). It
 * compares three views: the queued write from pendingRow(), the saved task from storedTask() and
 * Google's copy from remote(). Time comes from a manual clock, so a retry does not fall due until
 * untilDue() moves it.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/RepositoryTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "Support/SwitchableTransport.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleTasks;
using test::RecordedRequest;
using test::Reply;
using test::SwitchableTransport;

const QString kAccount = QStringLiteral("a@x");
// writes() spells this list ID out in its request path, so the two have to change together.
const QString kList = QStringLiteral("L1");

// The text has to be a valid ISO 8601 time: the parsed optional is dereferenced without a check.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Task chip writes that do not reach Google at once, over the app's real
// store, a repository with its sync steps (the replay of pending changes and
// the tasks poll, in the order a sync cycle runs them), the fake Google
// Tasks on 127.0.0.1 and a manual clock, at UTC+09:00.
class TaskChipDurabilityTest : public test::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The zone is a global override, set to match m_calendar and cleared again in TearDown so
        // that it does not leak into later tests.
        TimeZone::setCurrentForTesting(m_calendar.timeZone());
        clock->setNow(at("2026-03-01T00:00:00Z"));
        accounts->list = {kAccount};
        // Scopes are saved as one space-separated string for the account; the tasks scope has to
        // be among them for the account to count as granted for tasks.
        GrantedScopeStore(m_defaults, &center)
            .save(QStringLiteral("email profile ") + QString::fromLatin1(TaskSyncCoordinator::kTasksScope),
                  kAccount);
        // The token is kept in a member so that the observation lasts for the whole test; the
        // messages pile up in order, which lets a test count them as well as read them.
        m_notices = center.addObserver(QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                                       [this](const Notification& notice) {
                                           m_noticeMessages << notice.userInfo.value("message").toString();
                                       });
        m_tasks.addList(kList.toStdString(), "Inbox");
        m_tasks.addTask(kList.toStdString(),
                        {{"id", "t1"}, {"title", "Draft slides"}, {"due", "2026-03-02T00:00:00.000Z"}});
        // The ID, title, due day and open status equal those of the fake's task above, so a later
        // difference between the two sides comes from the chip's write.
        context().insert(std::make_shared<TaskItem>(
            "t1", kList, kAccount, "Draft slides", std::nullopt, "needsAction", at("2026-03-02T00:00:00Z"),
            std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        context().save();
        useRepository();
    }
    // Writes still under way are left to end first, while the actions and the repository they use
    // exist.
    void TearDown() override {
        settle();
        m_actions.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        RepositoryTest::TearDown();
    }

    // The repository's Google Tasks clients go through the switchable
    // transport; the chips send at once through its sender, or (as the main
    // window wires them) leave their writes to the sync cycle.
    void useRepository(bool sendAtOnce = true) {
        // The factory captures this and reads the members when it is called. Clients made for
        // different calls share one limiter, so their requests count against the same limits.
        repository->googleTasksServiceFactoryOverride = [this](const QString& account) {
            return std::make_shared<GoogleTasksService>(
                account, tokens, m_network, GoogleRequestTimeoutPolicy::foreground,
                GoogleRestRequester::Environment{clock, m_limiter, google.origin(), true});
        };
        // Replaces the actions made earlier. SetUp builds a set that sends at once, and a test
        // that wants queued writes calls useRepository(false) before its first chip action.
        m_actions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = clock,
            .notificationCenter = &center,
            .defaults = m_defaults,
            .taskChanges = sendAtOnce ? repository->taskChanges() : nullptr,
        });
    }
    // Quits and starts again over the same store file.
    void restart(bool sendAtOnce) {
        // Objects are dropped before the things they were built on: actions and contexts first,
        // the container last. The file is then opened anew, so what a test sees afterwards is what
        // had been saved, not what was still in memory.
        settle();
        m_actions.reset();
        m_fresh.reset();
        repository.reset();
        store.reset();
        mainContext.reset();
        m_context.reset();
        m_container.reset();
        m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
        makeRepository();
        useRepository(sendAtOnce);
    }

    // The task must still be in mainContext, since the fetched pointer is dereferenced unchecked.
    // Take the chip before a delete, not after.
    TaskChip chip() {
        const auto task =
            TaskChipActions::fetchTaskItem(TaskItem::makeID("t1", kList, kAccount), *mainContext);
        return TaskChip::make(*task, *mainContext, m_calendar);
    }
    // Lets the writes the chips started end.
    void settle() {
        // Without a repository there is nothing to wait for. Otherwise the driver runs until no
        // pending row is claimed; a row may well remain queued after that, because a failed write
        // gives up its claim but keeps its row.
        if (!repository) return;
        test::SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle([&] { return repository->pendingMutationClaims().claimedRowIDs().isEmpty(); });
    }
    // The replay of the pending changes, then the tasks poll.
    void cycle() {
        // With the replay first, a write that gets through is already part of what Google answers
        // to the poll.
        drive(repository->replayPendingMutations());
        drive(repository->syncTasks());
    }
    // A new context reads the rows as saved, apart from what other contexts hold. Just the first
    // row is returned, which is enough because each test here queues a single write; null means
    // that nothing is waiting.
    std::shared_ptr<PendingSyncMutation> pendingRow() {
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<PendingSyncMutation>(FetchDescriptor{PendingTaskChanges::isTaskRow()});
        return rows.empty() ? nullptr : rows.front();
    }
    // Moves the clock to the time the pending row is due again.
    void untilDue() {
        const auto row = pendingRow();
        ASSERT_TRUE(row);
        // The later of the two times is taken, so the clock never runs backwards when the row is
        // due already.
        clock->setNow(
            std::max(clock->now(), PendingChangeQueue::nextAttemptAt(row->retryCount(), row->updatedAt())));
    }
    // The context is a member so that it outlives this call and the caller can go on reading the
    // task. The next call replaces it. Null means that the task is gone from the store.
    std::shared_ptr<TaskItem> storedTask() {
        m_fresh = std::make_unique<ModelContext>(m_container);
        return TaskChipActions::fetchTaskItem(TaskItem::makeID("t1", kList, kAccount), *m_fresh);
    }
    // A deleted task keeps its record in the fake with "deleted" set, so this can still be read
    // after a delete has arrived.
    nlohmann::json remote() { return *m_tasks.task(kList.toStdString(), "t1"); }
    // With a reply, each matching request gets that answer instead of the fake's own handling;
    // with nullopt an empty guard is set and requests pass again. The lambda holds its own copy of
    // the reply because it outlives this call.
    void refuse(const char* method, std::optional<Reply> reply) {
        auto& route = google.server().route(method, FakeGoogleTasks::kTaskPattern);
        route.guard(reply ? test::RequestGuard(
                                [reply](const RecordedRequest&) -> std::optional<Reply> { return *reply; })
                          : test::RequestGuard{});
    }
    std::vector<RecordedRequest> writes(const char* method) {
        return google.server().requests(method, "/tasks/v1/lists/L1/tasks/t1");
    }

    FakeGoogleTasks m_tasks{google};
    GregorianCalendar m_calendar{*TimeZone::fixedOffset(9 * 3600)};
    // The flag is shared with the transport below, so writing through the pointer cuts or restores
    // the network for clients that already exist. It has to be declared before m_network, whose
    // initializer reads it.
    std::shared_ptr<bool> m_offline = std::make_shared<bool>(false);
    std::shared_ptr<SwitchableTransport> m_network =
        std::make_shared<SwitchableTransport>(transport, m_offline);
    std::shared_ptr<GoogleTasksRateLimiter> m_limiter = std::make_shared<GoogleTasksRateLimiter>(clock);
    std::unique_ptr<TaskChipActions> m_actions;
    std::unique_ptr<ModelContext> m_fresh;
    NotificationCenter::Token m_notices;
    QStringList m_noticeMessages;
};

TEST_F(TaskChipDurabilityTest, ACompletionGoogleRefusesTwiceReachesItOnTheThirdCycleAndNoPollUndoesIt) {
    // With sending at once switched off, the toggle just queues the write. The cycles then make
    // the attempts, which is what lets retryCount() be compared with the loop counter.
    useRepository(false);
    refuse("PATCH", FakeGoogle::googleError(503, "backendError", "Backend Error"));
    m_actions->toggleTaskChipCompletion(chip(), *mainContext);

    for (int failed = 1; failed <= 2; ++failed) {
        untilDue();
        cycle();
        const auto row = pendingRow();
        ASSERT_TRUE(row) << "failure " << failed << " dropped the write";
        EXPECT_EQ(row->retryCount(), failed);
        EXPECT_EQ(remote()["status"], "needsAction");
        // The poll has just seen "needsAction" at Google, and the store must still say "completed"
        // while the write is queued.
        EXPECT_EQ(storedTask()->status(), "completed") << "the poll after failure " << failed;
    }
    refuse("PATCH", std::nullopt);
    untilDue();
    cycle();

    EXPECT_EQ(remote()["status"], "completed");
    EXPECT_FALSE(pendingRow());
    // No write is pending any more, so nothing shields the local status now: this poll has to
    // agree with it by itself.
    cycle();
    EXPECT_EQ(storedTask()->status(), "completed");
    EXPECT_TRUE(m_noticeMessages.isEmpty());
}

TEST_F(TaskChipDurabilityTest, AnOfflineDeleteStaysDeletedThroughAPollAndReachesGoogleAfterReconnecting) {
    *m_offline = true;
    // These actions send at once, so a first attempt is made and fails offline; settle() waits for
    // it to end.
    m_actions->deleteTaskChip(chip(), *mainContext);
    settle();
    cycle();  // still offline: the poll fails too
    ASSERT_TRUE(pendingRow());
    EXPECT_FALSE(storedTask());

    *m_offline = false;
    // The poll runs alone and the clock has not moved, so Google still lists the task while its
    // delete is queued. The store must not take it back.
    drive(repository->syncTasks());  // before the row is due again
    EXPECT_FALSE(storedTask()) << "the poll brought the deleted task back";
    EXPECT_FALSE(remote().value("deleted", false));

    untilDue();
    cycle();
    EXPECT_TRUE(remote().value("deleted", false));
    EXPECT_FALSE(pendingRow());
    EXPECT_FALSE(storedTask());
}

TEST_F(TaskChipDurabilityTest, AMoveQueuedBeforeARestartIsSentAfterItWithTheDayAlone) {
    // Monday 10:00 to Wednesday 14:00 at UTC+09:00, written while offline.
    TaskScheduleStore::setSchedule(*storedTask(), at("2026-03-02T01:00:00Z"), 45, context(), clock->now());
    *m_offline = true;
    const TaskChip placed = chip();
    // Midnight on Monday at UTC+09:00 is 2026-03-01T15:00Z, and two days on gives
    // 2026-03-03T15:00Z for Wednesday. The UTC date of that instant is a day behind the local one,
    // which makes the due day checked below a real test.
    const Date monday = m_calendar.startOfDay(placed.placement->start);
    const Date wednesday = *m_calendar.adding(CalendarComponent::Day, 2, monday);
    m_actions->move(placed, {*m_calendar.dateBySettingHour(14, 0, 0, wednesday), 45, wednesday},
                    {placed.placement->start, 45, monday}, *mainContext, nullptr, m_calendar);
    settle();
    ASSERT_TRUE(pendingRow());

    // After the restart the chips no longer send at once, so the PATCH counted below comes from
    // the replay of the saved row.
    restart(false);
    *m_offline = false;
    untilDue();
    cycle();

    const auto patches = writes("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    // The body holds the local day, 4 March, written as midnight UTC. Neither the 14:00 start nor
    // the 45 minutes goes to Google, and converting the local midnight would have given 3 March.
    EXPECT_EQ(nlohmann::json::parse(patches[0].body), nlohmann::json({{"due", "2026-03-04T00:00:00Z"}}));
    EXPECT_EQ(remote()["due"], "2026-03-04T00:00:00.000Z");
    EXPECT_FALSE(pendingRow());
    EXPECT_EQ(storedTask()->due(), at("2026-03-04T00:00:00Z"));
}

TEST_F(TaskChipDurabilityTest, AWriteThatKeepsFailingIsKeptAndToldOnceAtTheEighthAttempt) {
    useRepository(false);
    refuse("PATCH", FakeGoogle::googleError(503, "backendError", "Backend Error"));
    m_actions->toggleTaskChipCompletion(chip(), *mainContext);

    std::vector<qsizetype> noticesAfter;
    for (int attempt = 1; attempt <= 10; ++attempt) {
        untilDue();
        // The replay runs without a poll, so each turn of the loop is exactly one more attempt.
        drive(repository->replayPendingMutations());
        noticesAfter.push_back(m_noticeMessages.size());
    }
    // One count per attempt: none through the seventh, one at the eighth, and still one after the
    // ninth and tenth, so the notice is not repeated.
    EXPECT_EQ(noticesAfter, (std::vector<qsizetype>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    ASSERT_EQ(m_noticeMessages.size(), 1);
    EXPECT_EQ(
        m_noticeMessages[0],
        "\u201CDraft slides\u201D could not be sent to Google after 8 attempts. Orvu keeps trying.");
    const auto row = pendingRow();
    ASSERT_TRUE(row) << "the write was dropped";
    // The count goes on past the notice, which shows that the attempts did too.
    EXPECT_EQ(row->retryCount(), 10);
}

}  // namespace
}  // namespace orvu
