/*
 * Gives the task inspector tests one known task, held alike by a fake Google and by a real store
 * file, and the helpers to edit it and look at the result. SetUp fills both sides and wires the
 * repository to the fake; inspect() then builds a controller whose changes go through that
 * repository. settle() waits for sends under way, cycle() runs a replay and a poll, and restart()
 * reopens the store file as a new start would. Notifications are counted from construction on, so
 * tests compare counts or clear the list.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/RepositoryTest.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"

namespace orvu::test {

// The result is used unchecked, so the text must be a valid ISO 8601 time.
inline Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// One task, "Draft slides" in the list "Inbox" (L1) of a@x, beside a second
// list "Work" (L2), on Google (the fake on 127.0.0.1) and in the app's real
// store, with a repository whose sender the task inspector hands its
// changes to, a manual clock and the time zone UTC.
class TaskInspectorFixture : public RepositoryTest {
protected:
    static inline const QString kAccount = QStringLiteral("a@x");
    static inline const QString kInbox = QStringLiteral("L1");
    static inline const QString kWork = QStringLiteral("L2");

    void SetUp() override {
        RepositoryTest::SetUp();
        TimeZone::setCurrentForTesting(TimeZone::utc());
        clock->setNow(at("2026-03-01T09:00:00Z"));
        accounts->list = {kAccount};
        GrantedScopeStore(m_defaults, &center)
            .save(QStringLiteral("email profile ") + QString::fromLatin1(TaskSyncCoordinator::kTasksScope),
                  kAccount);
        // Collects what the user would be told about failed actions, in order, for tests to count
        // and read.
        m_notices =
            center.addObserver(QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                               [this](const Notification& notice) { m_notices_seen << notice.userInfo; });
        m_tasks.addList("L1", "Inbox");
        m_tasks.addList("L2", "Work");
        // Has the same title, notes and due day as the stored item below, so a difference seen
        // later comes from the test.
        m_tasks.addTask("L1", {{"id", "t1"},
                               {"title", "Draft slides"},
                               {"notes", "For Monday"},
                               {"due", "2026-03-02T00:00:00.000Z"}});
        useRepository();
        mainContext->insert(std::make_shared<TaskList>(kInbox, kAccount, "Inbox", std::nullopt, true));
        mainContext->insert(std::make_shared<TaskList>(kWork, kAccount, "Work", std::nullopt, true));
        mainContext->insert(
            std::make_shared<TaskItem>("t1", kInbox, kAccount, "Draft slides", QStringLiteral("For Monday"),
                                       "needsAction", at("2026-03-02T00:00:00Z"), std::nullopt, false, false,
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        mainContext->save();
    }
    void TearDown() override {
        // The controller goes first, since closing it may still start a send. settle() then waits
        // for that while the repository exists. The zone override is global and would otherwise
        // reach the next test.
        controller.reset();
        settle();
        m_actions.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        RepositoryTest::TearDown();
    }

    void useRepository() {
        // Points the services at the fake's address and lets them share one rate limiter. The
        // override belongs to the repository object, so a new repository needs it again.
        repository->googleTasksServiceFactoryOverride = [this](const QString& account) {
            return std::make_shared<GoogleTasksService>(
                account, tokens, transport, GoogleRequestTimeoutPolicy::foreground,
                GoogleRestRequester::Environment{clock, m_limiter, google.origin(), true});
        };
        // Holds the sender of the current repository and must be rebuilt together with it.
        m_actions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = clock,
            .notificationCenter = &center,
            .defaults = m_defaults,
            .taskChanges = repository->taskChanges(),
        });
    }
    // Quits and starts again over the same store file.
    void restart() {
        // Releases from the top down: what uses the repository, then the repository, then the
        // contexts and last the container, so that the file is opened again with none of the old
        // objects in between.
        controller.reset();
        settle();
        m_actions.reset();
        repository.reset();
        store.reset();
        mainContext.reset();
        m_context.reset();
        m_container.reset();
        m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
        makeRepository();
        useRepository();
    }

    std::shared_ptr<TaskItem> storedItem(const QString& list = kInbox, const QString& googleID = "t1") {
        // Gives an empty pointer if no task has that identifier, as for the old list after a move.
        return TaskChipActions::fetchTaskItem(TaskItem::makeID(googleID, list, kAccount), *mainContext);
    }
    // A controller as the inspector makes it; `sends` false leaves the
    // changes to the sync cycle, `demo` makes it the demo's.
    TaskInspectorController& inspect(bool sends = true, bool demo = false) {
        // The new controller is built before the assignment destroys the old one, so call
        // controller.reset() first if the two must not overlap. The returned reference ends with
        // the next inspect() or reset.
        controller = std::make_unique<TaskInspectorController>(
            storedItem(), TaskInspectorController::Dependencies{
                              .context = mainContext.get(),
                              .clock = clock,
                              .notificationCenter = &center,
                              .sender = sends ? repository->taskChanges() : nullptr,
                              .chipActions = m_actions.get(),
                              .defaults = m_defaults,
                              .demoMode = demo,
                              .undoManager = repository ? &repository->undoManager() : nullptr,
                          });
        return *controller;
    }
    // Lets the sends that were started end.
    void settle() {
        if (!repository) return;
        SyncDriver driver(clock, transport, repository->syncActor());
        // Waits until no pending row is claimed by a sender. A refused row that waits for its next
        // attempt is not claimed, so this returns with that row still in the queue.
        driver.settle([&] { return repository->pendingMutationClaims().claimedRowIDs().isEmpty(); });
    }
    // The replay of the pending changes, then the tasks poll, as a sync cycle runs them.
    void cycle() {
        // The replay comes first, so that local edits are on Google before the poll reads the
        // tasks back.
        drive(repository->replayPendingMutations());
        drive(repository->syncTasks());
    }
    std::shared_ptr<PendingSyncMutation> pendingRow() {
        // Reads through a new context, so the answer is what was saved. Only the first row is
        // returned, which is enough while a test edits a single task.
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<PendingSyncMutation>(FetchDescriptor{PendingTaskChanges::isTaskRow()});
        return rows.empty() ? nullptr : rows.front();
    }
    // JSON null if the list does not hold the task.
    nlohmann::json remote(const char* list = "L1") { return m_tasks.task(list, "t1").value_or(nullptr); }
    // Makes every request of `method` to the task (or its move) answer `reply`; none: as Google does.
    void refuse(const char* method, const char* pattern, std::optional<Reply> reply) {
        // An empty guard replaces the one set before, which is how a call with nullopt lifts a
        // refusal.
        google.server()
            .route(method, pattern)
            .guard(reply ? RequestGuard(
                               [reply](const RecordedRequest&) -> std::optional<Reply> { return *reply; })
                         : RequestGuard{});
    }
    std::vector<RecordedRequest> taskWrites() {
        std::vector<RecordedRequest> writes;
        for (const auto& request : google.server().requests())
            if (request.method != "GET") writes.push_back(request);
        return writes;
    }
    // The moments the store was told of a task change.
    int tasksDidChangeCount() const { return m_tasksChanged; }

    FakeGoogleTasks m_tasks{google};
    std::shared_ptr<GoogleTasksRateLimiter> m_limiter = std::make_shared<GoogleTasksRateLimiter>(clock);
    std::unique_ptr<TaskChipActions> m_actions;
    std::unique_ptr<TaskInspectorController> controller;
    NotificationCenter::Token m_notices;
    QList<QVariantMap> m_notices_seen;
    // Declared before the token below, whose callback counts it up, so that it is initialised
    // first.
    int m_tasksChanged = 0;
    NotificationCenter::Token m_tasksChangedToken =
        center.addObserver(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
                           [this](const Notification&) { ++m_tasksChanged; });
};

}  // namespace orvu::test
