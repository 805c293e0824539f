/*
 * Sets up a task coordinator with everything around it that a test needs to control or observe.
 * Requests pass through a recording transport to a local fake server, store jobs run on a worker
 * thread with their own context, and the main context belongs to the test. Time moves by a manual
 * clock shared by the server, the transport, the limiter and the coordinator. Tests hand a
 * coroutine to drive() or finish(), then look at the recorded requests, the refresh sources, the
 * notification count or the stored rows.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/StoreJobRunner.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "SyncStoreTest.h"

namespace orvu::test {

// Runs store jobs on a worker thread with a context made there, as the sync
// actor does; a job that throws leaves the context rolled back.
class WorkerStoreJobs : public StoreJobRunner {
public:
    explicit WorkerStoreJobs(std::shared_ptr<ModelContainer> container)
        : m_container(std::move(container)), m_queue(QStringLiteral("test.TaskSyncStoreJobs")) {}
    // The context was made on the worker, so it is also released there; draining waits for that
    // before the members are destroyed.
    ~WorkerStoreJobs() override {
        m_queue.post([this] { m_context.reset(); });
        m_queue.drain();
    }

    // The context is created by the first job and kept for later ones, so changes left by a failed
    // job would leak into the next without the rollback. The exception is rethrown so that it
    // reaches whoever awaits the job.
    QCoro::Task<void> runJob(std::function<void(ModelContext&)> job) override {
        QCoro::Task<void> work = m_queue.run([this, job] {
            if (!m_context) m_context = std::make_unique<ModelContext>(m_container);
            try {
                job(*m_context);
            } catch (...) {
                m_context->rollback();
                throw;
            }
        });
        co_await std::move(work);
    }

    // Whether the worker's context holds unsaved changes.
    bool hasChanges() {
        bool changes = false;
        // The question is queued behind earlier jobs and answered on the worker. The reference to
        // the local stays valid because drain() waits for the answer. Before the first job there
        // is no context, which counts as no changes.
        m_queue.post([this, &changes] { changes = m_context && m_context->hasChanges(); });
        m_queue.drain();
        return changes;
    }

private:
    std::shared_ptr<ModelContainer> m_container;
    SerialQueue m_queue;
    std::unique_ptr<ModelContext> m_context;
};

class ListedAccounts : public AccountProvider {
public:
    QStringList accounts() const override { return connected; }
    // Public so that a test can connect or disconnect accounts while a call is under way; the next
    // accounts() call sees the new list.
    QStringList connected;
};

// The coordinator over a real store file, a worker context for the store
// jobs, the fake Google Tasks on 127.0.0.1 and a manual clock.
class TaskSyncTest : public SyncStoreTest {
protected:
    static inline const QString kAda = QStringLiteral("ada@example.com");
    static inline const QString kBob = QStringLiteral("bob@example.com");

    TaskSyncTest()
        : SyncStoreTest("tasks.store"),
          m_fakeTasks(m_google),
          m_clock(std::make_shared<ManualClock>()),
          m_transport(std::make_shared<RecordingTransport>(makeNetworkTransport(&m_manager, m_clock))),
          m_tokens(std::make_shared<CountingTokenProvider>()),
          m_limiter(std::make_shared<GoogleTasksRateLimiter>(m_clock)),
          m_accounts(std::make_shared<ListedAccounts>()) {
        m_google.useClock(m_clock);
    }

    // The base creates the container that the worker jobs need. The account, its scope and the
    // observer are in place before the coordinator exists, so it never runs without them.
    void SetUp() override {
        SyncStoreTest::SetUp();
        m_jobs = std::make_shared<WorkerStoreJobs>(m_container);
        m_accounts->connected = {kAda};
        grantTasks(kAda);
        m_announced =
            m_center.addObserver(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification),
                                 [this](const Notification&) { ++m_tasksDidChangeCount; });
        m_coordinator = std::make_unique<TaskSyncCoordinator>(dependencies());
    }
    void TearDown() override {
        // The coordinator goes first because it uses the jobs, and the jobs go before the base
        // tears down the store.
        m_coordinator.reset();
        m_jobs.reset();
        SyncStoreTest::TearDown();
    }

    // The callbacks capture the fixture and the contexts are passed by address, so a coordinator
    // built from this must not outlive the test.
    TaskSyncCoordinator::Dependencies dependencies() {
        TaskSyncCoordinator::Dependencies d{
            .storeJobs = m_jobs,
            .tasksService = [this](const QString& account) { return service(account); },
            .accounts = m_accounts,
            .grantedScopes = GrantedScopeStore(m_defaults, &m_center),
            .notificationCenter = &m_center,
            .clock = m_clock,
            .mainContext = &context(),
            .onDataChanged = [this](RefreshSource source) { m_refreshes.push_back(source); },
        };
        return d;
    }

    // Each call makes a new service, but they share one limiter, token provider and transport, so
    // limits and recordings span all accounts.
    std::shared_ptr<GoogleTasksService> service(const QString& account) {
        return std::make_shared<GoogleTasksService>(
            account, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{m_clock, m_limiter, m_google.origin(), true});
    }

    // Saves the scopes as one space-separated string, with the Tasks scope among unrelated ones.
    void grantTasks(const QString& account) {
        GrantedScopeStore(m_defaults, &m_center)
            .save(QStringLiteral("email profile ") + QString::fromLatin1(TaskSyncCoordinator::kTasksScope),
                  account);
    }

    // Runs a call to its end, moving the clock only while it waits on it.
    template <typename T>
    Pending<T> drive(QCoro::Task<T> task) {
        // An error stays inside the returned call; finish() is the variant that throws it.
        Pending<T> call(std::move(task));
        driveToEnd(call, *m_clock, *m_transport, m_google.server());
        return call;
    }
    template <typename T>
    void finish(QCoro::Task<T> task) {
        Pending<T> call = drive(std::move(task));
        if (call.error()) std::rethrow_exception(call.error());
    }
    void poll() {
        Pending<void> call = drive(m_coordinator->syncTasks());
        ASSERT_FALSE(call.error()) << "a poll never throws";
    }

    // rfind with position 0 matches only at the start of the path, so this is a prefix test that
    // drops requests to other services.
    std::vector<RecordedRequest> taskRequests() {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : m_google.server().requests())
            if (r.path.rfind("/tasks/v1/", 0) == 0) found.push_back(r);
        return found;
    }

    // The stored tasks of the account by Google id, read through a context of
    // its own.
    std::map<QString, QString> storedTitles(const QString& account = kAda) {
        // Titles are keyed by Google id alone, so two rows with the same id in different lists
        // would show up as one entry.
        ModelContext fresh(m_container);
        std::map<QString, QString> titles;
        for (const auto& item :
             fresh.fetch<TaskItem>(FetchDescriptor{Predicate::field("accountEmail") == account}))
            titles[item->googleID()] = item->title();
        return titles;
    }

    // Members are built in this order and destroyed in reverse: the fake tasks need the server,
    // and the transport needs the network manager and the clock.
    FakeGoogle m_google;
    FakeGoogleTasks m_fakeTasks;
    QNetworkAccessManager m_manager;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<RecordingTransport> m_transport;
    std::shared_ptr<CountingTokenProvider> m_tokens;
    std::shared_ptr<GoogleTasksRateLimiter> m_limiter;
    std::shared_ptr<ListedAccounts> m_accounts;
    std::shared_ptr<WorkerStoreJobs> m_jobs;
    NotificationCenter m_center;
    NotificationCenter::Token m_announced;
    int m_tasksDidChangeCount = 0;
    std::vector<RefreshSource> m_refreshes;
    std::unique_ptr<TaskSyncCoordinator> m_coordinator;
};

}  // namespace orvu::test
