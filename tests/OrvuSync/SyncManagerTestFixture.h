#pragma once

#include <QtCore/QSet>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/SyncManager.h"
#include "RepositoryTest.h"

namespace orvu::test {

// A delegate that writes down what the sync engine tells it, in order, with
// the monotonic second of every start. Reschedules the repository asks for
// after its own writes are recorded apart from the cycle's.
class RecordingSyncDelegate : public SyncDelegate {
public:
    explicit RecordingSyncDelegate(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}

    void syncDidStart() override {
        calls.push_back("start");
        startedAt.push_back(seconds());
    }
    void syncDidFinish() override {
        calls.push_back("finish");
        finishedAt.push_back(seconds());
    }
    void syncDidComplete(std::shared_ptr<ModelContainer>,
                         const CalendarRepositorySyncSummary& summary) override {
        calls.push_back("complete");
        completedSummaries.push_back(summary);
    }
    QCoro::Task<QSet<QString>> invitationSnapshot(std::shared_ptr<ModelContainer>) override {
        calls.push_back("snapshot");
        if (onSnapshot) onSnapshot();
        QSet<QString> taken = snapshot;  // a copy: g++ 12 moves from a member named in co_return
        co_return taken;
    }
    QCoro::Task<void> processInvitations(std::shared_ptr<ModelContainer>, QSet<QString> previous) override {
        calls.push_back("invitations");
        previousSnapshots.push_back(previous);
        co_return;
    }
    QCoro::Task<void> rescheduleNotifications(ModelContext*) override {
        calls.push_back("reschedule");
        co_return;
    }
    QCoro::Task<void> rescheduleNotifications(ModelContext*, bool) override {
        calls.push_back("reschedule(reconcile)");
        co_return;
    }
    QCoro::Task<void> removeNotifications(QStringList) override { co_return; }

    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::vector<double> startedAt;
    std::vector<double> finishedAt;
    std::vector<CalendarRepositorySyncSummary> completedSummaries;
    std::vector<QSet<QString>> previousSnapshots;
    QSet<QString> snapshot{QStringLiteral("invitation-1")};
    std::function<void()> onSnapshot;

private:
    double seconds() const { return std::chrono::duration<double>(m_clock->monotonicNow()).count(); }
    std::shared_ptr<ManualClock> m_clock;
};

// A sync manager over a real repository (store in a temp dir, fake Google on
// loopback, manual clock), with a switch for the network and a recording
// delegate.
class SyncManagerTest : public RepositoryTest {
protected:
    SyncManagerTest() : RepositoryTest("manager.store") {}

    void SetUp() override {
        RepositoryTest::SetUp();
        ColorPaletteCache::save({{}, {}, clock->now()}, *m_defaults);
        sharedRepository = std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {});
        makeManager();
    }
    void TearDown() override {
        manager.reset();
        sharedRepository.reset();
        RepositoryTest::TearDown();
    }

    void makeManager(bool attachRepository = true) {
        manager.reset();
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.connectivity = [this] { return online; };
        manager = std::make_unique<SyncManager>(environment);
        manager->setSyncDelegate(delegate);
        if (attachRepository) manager->attach(sharedRepository);
    }

    // The next run of the process: a container, repository and manager
    // opened afresh on the same store file, as a launch opens them.
    void reopen() {
        manager.reset();
        sharedRepository.reset();
        repository.reset();
        store.reset();
        mainContext.reset();
        m_context.reset();
        m_container.reset();
        m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
        limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
        makeRepository();
        sharedRepository = std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {});
        makeManager();
    }

    void addCalendar(const std::string& id, bool primary = false) {
        calendars.addCalendar(id, {{"summary", id},
                                   {"primary", primary},
                                   {"accessRole", "owner"},
                                   {"backgroundColor", "#3366ff"},
                                   {"selected", true}});
    }

    double monotonicSeconds() const { return std::chrono::duration<double>(clock->monotonicNow()).count(); }

    // Runs a call to its end, moving the clock only while the work is quiet.
    template <typename T>
    T drive(QCoro::Task<T> task) {
        SyncDriver driver(clock, transport, repository->syncActor());
        return driver.run(std::move(task));
    }
    // Lets `duration` of clock time pass with everything it starts running,
    // then lets the work that is under way end.
    void pass(std::chrono::milliseconds duration) {
        drive(clock->sleep(duration));
        settle();
    }
    void settle() {
        SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle([&] { return !manager || (!manager->isBusy() && !manager->hasDeferredReplayTask()); });
    }

    bool online = true;
    std::shared_ptr<RecordingSyncDelegate> delegate = std::make_shared<RecordingSyncDelegate>(clock);
    std::shared_ptr<CalendarRepository> sharedRepository;
    std::unique_ptr<SyncManager> manager;
};

}  // namespace orvu::test
