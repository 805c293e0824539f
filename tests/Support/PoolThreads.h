#pragma once

#include <QtCore/QThreadPool>

namespace orvu::test {

// The global pool set to `threads` workers while it lives, so that how a
// test's jobs are shared out does not depend on the machine. Waits for the
// pool's work before it puts the count back.
class PoolThreads {
public:
    explicit PoolThreads(int threads) : m_kept(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolThreads() {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_kept);
    }
    PoolThreads(const PoolThreads&) = delete;
    PoolThreads& operator=(const PoolThreads&) = delete;

private:
    int m_kept;
};

}  // namespace orvu::test
