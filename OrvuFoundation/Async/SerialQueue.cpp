#include "OrvuFoundation/Async/SerialQueue.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <stdexcept>
#include <thread>

namespace orvu {

namespace {
Q_LOGGING_CATEGORY(lcSerialQueue, "app.quillet.orvu.SerialQueue")
}

struct SerialQueue::Impl {
    QString label;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread worker;

    void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (jobs.empty()) return;  // stopping, and everything queued has run
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    void enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }
};

SerialQueue::SerialQueue(QString label) : m_impl(std::make_unique<Impl>()) {
    m_impl->label = std::move(label);
    m_impl->worker = std::thread([impl = m_impl.get()] {
        // The kernel keeps 15 bytes of a thread name.
        const QByteArray name = impl->label.toUtf8().left(15);
        pthread_setname_np(pthread_self(), name.constData());
        impl->loop();
    });
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->wake.notify_one();
    if (m_impl->worker.get_id() == std::this_thread::get_id()) {
        m_impl->worker.detach();  // destroyed by its own last job: cannot join itself
        return;
    }
    m_impl->worker.join();
}

const QString& SerialQueue::label() const {
    return m_impl->label;
}

void SerialQueue::post(std::function<void()> job) {
    m_impl->enqueue([job = std::move(job), label = m_impl->label] {
        try {
            job();
        } catch (const std::exception& error) {
            qCWarning(lcSerialQueue) << "A job on" << label << "failed:" << error.what();
        } catch (...) {
            qCWarning(lcSerialQueue) << "A job on" << label << "failed with an unknown exception";
        }
    });
}

void SerialQueue::drain() {
    if (isCurrentThread()) throw std::logic_error("SerialQueue::drain called on its own worker thread");
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    m_impl->enqueue([&] {
        std::lock_guard lock(doneMutex);
        done = true;
        doneSignal.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

bool SerialQueue::isCurrentThread() const {
    return m_impl->worker.get_id() == std::this_thread::get_id();
}

void SerialQueue::dispatch(std::function<void()> work, std::coroutine_handle<> caller) {
    if (isCurrentThread()) throw std::logic_error("SerialQueue::run awaited on its own worker thread");
    // A receiver with the caller's thread affinity: the resumption is posted to
    // it, so the caller continues on its own thread and event loop.
    auto* receiver = new QObject;
    m_impl->enqueue([work = std::move(work), caller, receiver] {
        work();  // never throws: the awaiter stores the job's exception
        QMetaObject::invokeMethod(
            receiver,
            [receiver, caller] {
                receiver->deleteLater();
                caller.resume();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace orvu
