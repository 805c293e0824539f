#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <exception>
#include <optional>
#include <type_traits>

namespace orvu::test {

// A second thread with its own Qt event loop, for a store context that lives
// there. run() executes a function on it and waits for the result; events
// posted to that thread earlier (such as a context's inbox wake-ups) are
// handled first, so delivery order is deterministic without any waiting on time.
class WorkerThread {
public:
    WorkerThread() {
        m_thread.start();
        m_anchor = new QObject;
        m_anchor->moveToThread(&m_thread);
    }
    ~WorkerThread() {
        QMetaObject::invokeMethod(
            m_anchor, [anchor = m_anchor] { delete anchor; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    template <typename Fn>
    auto run(Fn fn) -> std::invoke_result_t<Fn> {
        using Result = std::invoke_result_t<Fn>;
        std::exception_ptr error;
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(
                m_anchor,
                [&] {
                    try {
                        fn();
                    } catch (...) {
                        error = std::current_exception();
                    }
                },
                Qt::BlockingQueuedConnection);
            if (error) std::rethrow_exception(error);
        } else {
            std::optional<Result> result;
            QMetaObject::invokeMethod(
                m_anchor,
                [&] {
                    try {
                        result.emplace(fn());
                    } catch (...) {
                        error = std::current_exception();
                    }
                },
                Qt::BlockingQueuedConnection);
            if (error) std::rethrow_exception(error);
            return std::move(*result);
        }
    }

    QThread* thread() { return &m_thread; }

private:
    QThread m_thread;
    QObject* m_anchor = nullptr;
};

}  // namespace orvu::test
