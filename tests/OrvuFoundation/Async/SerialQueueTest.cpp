#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

struct Observed {
    int value = 0;
    bool ranOnWorker = false;
    bool resumedOnCaller = false;
};

QCoro::Task<Observed> runOnQueue(SerialQueue* queue) {
    const QThread* caller = QThread::currentThread();
    Observed observed;
    observed.value = co_await queue->run([queue, &observed] {
        observed.ranOnWorker = queue->isCurrentThread();
        return 42;
    });
    observed.resumedOnCaller = QThread::currentThread() == caller;
    co_return observed;
}

QCoro::Task<void> failOnQueue(SerialQueue* queue) {
    co_await queue->run([] { throw std::runtime_error("disk full"); });
}

QCoro::Task<std::vector<int>> runInOrder(SerialQueue* queue, std::vector<int>* order, std::mutex* mutex) {
    // Jobs posted before the awaited one run before it.
    for (int i = 0; i < 5; ++i) {
        queue->post([i, order, mutex] {
            std::lock_guard lock(*mutex);
            order->push_back(i);
        });
    }
    co_return co_await queue->run([order, mutex] {
        std::lock_guard lock(*mutex);
        order->push_back(5);
        return *order;
    });
}

TEST(SerialQueue, RunsTheJobOnTheWorkerAndResumesTheCallerOnItsOwnThread) {
    SerialQueue queue("test-queue");
    EXPECT_EQ(queue.label(), "test-queue");
    EXPECT_FALSE(queue.isCurrentThread());
    const Observed observed = test::run(runOnQueue(&queue));
    EXPECT_EQ(observed.value, 42);
    EXPECT_TRUE(observed.ranOnWorker);
    EXPECT_TRUE(observed.resumedOnCaller);
}

TEST(SerialQueue, ExceptionThrownByTheJobReachesTheCaller) {
    SerialQueue queue("test-queue");
    try {
        test::run(failOnQueue(&queue));
        FAIL() << "expected the job's exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk full");
    }
    // The queue keeps working after a failed job.
    EXPECT_EQ(test::run(runOnQueue(&queue)).value, 42);
}

TEST(SerialQueue, JobsRunOneAtATimeInSubmissionOrder) {
    SerialQueue queue("test-queue");
    std::vector<int> order;
    std::mutex mutex;
    EXPECT_EQ(test::run(runInOrder(&queue, &order, &mutex)), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 50; ++i) {
        queue.post([&] {
            if (running.fetch_add(1) != 0) overlapped = true;
            std::this_thread::yield();
            running.fetch_sub(1);
        });
    }
    queue.drain();
    EXPECT_FALSE(overlapped);
}

TEST(SerialQueue, PostedJobThatThrowsIsDroppedAndLaterJobsStillRun) {
    SerialQueue queue("test-queue");
    bool later = false;
    queue.post([] { throw std::runtime_error("ignored"); });
    queue.post([&] { later = true; });
    queue.drain();
    EXPECT_TRUE(later);
}

TEST(SerialQueue, DestructionFinishesQueuedJobsFirst) {
    std::atomic<int> ran{0};
    {
        SerialQueue queue("test-queue");
        for (int i = 0; i < 20; ++i) queue.post([&] { ran.fetch_add(1); });
    }
    EXPECT_EQ(ran.load(), 20);
}

TEST(SerialQueue, DrainOnTheWorkerIsRefused) {
    SerialQueue queue("test-queue");
    bool refused = false;
    queue.post([&] {
        try {
            queue.drain();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    queue.drain();
    EXPECT_TRUE(refused);
}

// A job that waits until the test opens it.
class Gate {
public:
    void pass() {
        std::unique_lock lock(m_mutex);
        m_started = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open; });
    }
    void waitUntilStarted() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started; });
    }
    void open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_open = false;
};

struct CancellableOutcome {
    std::optional<int> value;
    bool cancelled = false;
    int resumptions = 0;
};

QCoro::Task<void> awaitCancellable(SerialQueue* queue, std::function<int()> job, CancellationToken token,
                                   std::shared_ptr<CancellableOutcome> outcome) {
    try {
        outcome->value = co_await queue->run(std::move(job), std::move(token));
    } catch (const CancelledError&) {
        outcome->cancelled = true;
    }
    ++outcome->resumptions;
}

TEST(SerialQueue, ACancelledWaitEndsAtOnceWhereverItsJobIs) {
    enum class When { beforeTheRun, whileQueued, whileRunning, fromAnotherThread, never };
    struct Case {
        const char* name;
        When when;
        bool jobRuns;
    };
    const Case cases[] = {
        {"cancelled before the run", When::beforeTheRun, false},
        {"cancelled while queued behind another job", When::whileQueued, false},
        {"cancelled while the job runs", When::whileRunning, true},
        {"cancelled on another thread while the job runs", When::fromAnotherThread, true},
        {"never cancelled", When::never, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SerialQueue queue("test-queue");
        const CancellationToken token = CancellationToken::create();
        auto outcome = std::make_shared<CancellableOutcome>();
        Gate ahead;
        Gate own;
        std::atomic<bool> ran = false;
        const bool holdsOwn = c.when == When::whileRunning || c.when == When::fromAnotherThread;
        if (c.when == When::beforeTheRun) token.cancel();
        if (c.when == When::whileQueued) queue.post([&] { ahead.pass(); });
        awaitCancellable(
            &queue,
            [&] {
                if (holdsOwn) own.pass();
                ran = true;
                return 7;
            },
            token, outcome);
        if (c.when == When::whileQueued) ahead.waitUntilStarted();
        if (holdsOwn) own.waitUntilStarted();

        if (c.when == When::whileQueued || c.when == When::whileRunning) {
            token.cancel();
            EXPECT_EQ(outcome->resumptions, 1);  // inside cancel(), with no event loop run
        } else if (c.when == When::fromAnotherThread) {
            std::thread([&] { token.cancel(); }).join();
            EXPECT_EQ(outcome->resumptions, 0);  // never resumed on the cancelling thread
            EXPECT_TRUE(test::spinUntil([&] { return outcome->resumptions == 1; }));
        }
        ahead.open();
        own.open();
        queue.drain();
        if (c.when == When::never) {
            EXPECT_TRUE(test::spinUntil([&] { return outcome->resumptions == 1; }));
        }
        // A dropped result posts nothing that could resume the caller again.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(outcome->resumptions, 1);
        EXPECT_EQ(outcome->cancelled, c.when != When::never);
        EXPECT_EQ(outcome->value, c.when == When::never ? std::optional<int>(7) : std::nullopt);
        EXPECT_EQ(ran.load(), c.jobRuns);
    }
}

}  // namespace
}  // namespace orvu
