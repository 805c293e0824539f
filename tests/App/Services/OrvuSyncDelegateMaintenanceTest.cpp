// Completed syncs reach the post-sync maintenance through the delegate, one
// run for a burst of completions.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <chrono>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/CalendarRepositorySyncSummary.h"
#include "orvu_Calendar/AppServices/Maintenance/SyncMaintenanceScheduler.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Joins a real delegate and scheduler to two stores on disk, with a maintenance that only notes
// which container it was given. Time moves only through m_clock, so the scheduler's wait of 3 s
// passes when a test advances it.
class OrvuSyncDelegateMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_first =
            OrvuModelContainerFactory::makePersistentContainer(m_folder.filePath("a.sqlite"), m_clock->now());
        m_second =
            OrvuModelContainerFactory::makePersistentContainer(m_folder.filePath("b.sqlite"), m_clock->now());
        m_scheduler = std::make_unique<SyncMaintenanceScheduler>(SyncMaintenanceScheduler::Environment{
            m_clock, [this](std::shared_ptr<ModelContainer> container) -> QCoro::Task<void> {
                // Raw pointers are enough to compare identity, since m_first and m_second keep
                // both containers alive.
                m_runs.push_back(container.get());
                co_return;
            }});
        m_delegate.setMaintenanceScheduler(m_scheduler.get());
    }
    void complete(const std::shared_ptr<ModelContainer>& container) {
        m_delegate.syncDidComplete(container, CalendarRepositorySyncSummary{});
    }

    // Declared first and so destroyed last, after the containers whose files lie in it.
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    NotificationCenter m_center;
    OrvuSyncDelegate m_delegate{&m_center};
    std::shared_ptr<ModelContainer> m_first, m_second;
    std::unique_ptr<SyncMaintenanceScheduler> m_scheduler;
    std::vector<ModelContainer*> m_runs;
};

TEST_F(OrvuSyncDelegateMaintenanceTest, AFinishWithoutAStartPostsOnlyTheFinish) {
    QStringList heard;
    // The empty name filter hears all notifications, so an unexpected start would show up in the
    // list.
    auto token = m_center.addObserver({}, [&heard](const Notification& n) { heard << n.name; });
    m_delegate.syncDidFinish();
    EXPECT_EQ(heard, QStringList{QStringLiteral("orvu.syncFinished")});
    m_clock->advance(10s);
    EXPECT_TRUE(m_runs.empty());  // a finish is no completion
}

// The wait runs from the first completion and later ones do not extend it. They come at 0, 1 and
// 2.9 s, and the run starts at 3 s; a wait restarted by each would end at 5.9 s. The run gets the
// first container even though the later completions brought the second.
TEST_F(OrvuSyncDelegateMaintenanceTest, ThreeCompletionsWithinTheWaitStartOneRunWithTheFirstContainer) {
    complete(m_first);
    m_clock->advance(1s);
    complete(m_second);
    m_clock->advance(1900ms);
    complete(m_second);
    EXPECT_TRUE(m_runs.empty());
    m_clock->advance(99ms);  // 2.999 s after the first
    EXPECT_TRUE(m_runs.empty());
    m_clock->advance(1ms);
    ASSERT_EQ(m_runs.size(), 1u);
    EXPECT_EQ(m_runs[0], m_first.get());
    EXPECT_FALSE(m_scheduler->isPending());
    // Long enough for another full wait, so a run left over from the two folded completions would
    // show.
    m_clock->advance(10s);
    EXPECT_EQ(m_runs.size(), 1u);

    // The next completion after the run starts a new one.
    complete(m_second);
    m_clock->advance(3s);
    ASSERT_EQ(m_runs.size(), 2u);
    EXPECT_EQ(m_runs[1], m_second.get());
}

// A request made during a run neither starts a second run beside it nor queues one for afterwards.
// The run starts at 3 s and sleeps for an hour; the request comes at its start, and after the hour
// nothing is pending. Only a completion after that starts run two.
TEST_F(OrvuSyncDelegateMaintenanceTest, RequestsWhileTheMaintenanceWorksAreFoldedIntoIt) {
    // A maintenance that ends only when the test says so.
    int started = 0;
    SyncMaintenanceScheduler scheduler({m_clock, [&](std::shared_ptr<ModelContainer>) -> QCoro::Task<void> {
                                            ++started;
                                            co_await m_clock->sleep(1h);
                                        }});
    // Takes the place of the fixture's scheduler, so the completions below reach this one alone.
    m_delegate.setMaintenanceScheduler(&scheduler);
    complete(m_first);
    m_clock->advance(3s);
    EXPECT_EQ(started, 1);
    complete(m_first);
    m_clock->advance(30min);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(scheduler.isPending());
    m_clock->advance(30min);  // the run ends
    EXPECT_FALSE(scheduler.isPending());
    complete(m_first);
    m_clock->advance(3s);
    EXPECT_EQ(started, 2);
    // Lets the second run finish its sleep while the local scheduler and counter it uses still
    // exist.
    m_clock->advance(1h);
}

TEST_F(OrvuSyncDelegateMaintenanceTest, WithoutASchedulerACompletionStartsNothing) {
    // The delegate was given this scheduler in SetUp and is not told that it is gone, so it must
    // notice the destruction itself.
    m_scheduler.reset();
    complete(m_first);
    m_clock->advance(10s);
    EXPECT_TRUE(m_runs.empty());
}

// The starter is called when a cycle opens and returns the function that closes its trace, which
// receives whether a sync completed in between. Five starts and finishes make two cycles here: the
// first ends with true, the second with false, so a completion does not carry over into the next
// cycle.
TEST_F(OrvuSyncDelegateMaintenanceTest, EachCycleIsOneTraceEndingOkOnlyWhenASyncCompleted) {
    int started = 0;
    std::vector<bool> ended;
    m_delegate.setCycleTraceStarter([&]() -> OrvuSyncDelegate::CycleTraceEnd {
        ++started;
        return [&ended](bool completed) { ended.push_back(completed); };
    });
    // A cycle whose sync completed; a second start inside it starts no trace.
    m_delegate.syncDidStart();
    m_delegate.syncDidStart();
    // Also asks for maintenance, but the clock stands still in this test, so no run begins.
    complete(m_first);
    m_delegate.syncDidFinish();
    // A cycle without a completed sync, and a finish without a start.
    m_delegate.syncDidStart();
    m_delegate.syncDidFinish();
    // No cycle is open any more, so this must not call the second trace's end again.
    m_delegate.syncDidFinish();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, (std::vector<bool>{true, false}));

    // While crash reports are off the starter gives nothing, and cycles still announce themselves.
    m_delegate.setCycleTraceStarter([&]() -> OrvuSyncDelegate::CycleTraceEnd { return {}; });
    QStringList heard;
    auto token = m_center.addObserver({}, [&heard](const Notification& n) { heard << n.name; });
    m_delegate.syncDidStart();
    m_delegate.syncDidFinish();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("orvu.syncStarted"), QStringLiteral("orvu.syncFinished")}));
    // Still the two ends from before: a cycle whose starter returned an empty end adds none.
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace orvu
