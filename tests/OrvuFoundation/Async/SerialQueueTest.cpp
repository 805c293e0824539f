#include "OrvuFoundation/Async/SerialQueue.h"
#include "Support/Coro.h"

#include <QtCore/QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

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

}  // namespace
}  // namespace orvu
