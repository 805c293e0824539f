#include "OrvuFoundation/Async/SerialQueue.h"

#include <pthread.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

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

struct SerialQueue::Wait {
    std::mutex mutex;
    CancellationToken token;
    quint64 handlerId = 0;
    std::coroutine_handle<> caller;
    // On the caller's thread; the worker posts to it only under `mutex`, and
    // it is gone (with whatever was posted to it) once the caller resumed.
    QObject* receiver = nullptr;
    bool registering = true;  // inside dispatchCancellable: a cancel only marks
    bool cancelRequested = false;
    bool resumed = false;
    bool cancelled = false;

    // On the caller's thread. `insideReceiverEvent`: called from an event
    // delivered to the receiver, which then cannot be deleted in place.
    static void finish(const std::shared_ptr<Wait>& wait, bool cancelled, bool insideReceiverEvent) {
        {
            std::lock_guard lock(wait->mutex);
            if (wait->resumed) return;
            wait->resumed = true;
            wait->cancelled = cancelled;
            QObject* const receiver = std::exchange(wait->receiver, nullptr);
            if (insideReceiverEvent)
                receiver->deleteLater();
            else
                delete receiver;
        }
        wait->token.removeHandler(wait->handlerId);
        wait->caller.resume();
    }
};

std::shared_ptr<SerialQueue::Wait> SerialQueue::makeWait(CancellationToken cancellation) {
    auto wait = std::make_shared<Wait>();
    wait->token = std::move(cancellation);
    return wait;
}

bool SerialQueue::wasCancelled(const Wait& wait) {
    return wait.cancelled;  // written on the caller's thread before it resumed
}

bool SerialQueue::dispatchCancellable(std::function<void()> work, std::coroutine_handle<> caller,
                                      const std::shared_ptr<Wait>& wait) {
    if (isCurrentThread()) throw std::logic_error("SerialQueue::run awaited on its own worker thread");
    wait->caller = caller;
    wait->receiver = new QObject;
    const std::weak_ptr<Wait> weak = wait;
    wait->handlerId = wait->token.onCancel([weak] {
        const auto strong = weak.lock();
        if (!strong) return;
        std::unique_lock lock(strong->mutex);
        if (strong->resumed) return;
        if (strong->registering) {
            strong->cancelRequested = true;
            return;
        }
        if (strong->receiver->thread() == QThread::currentThread()) {
            lock.unlock();
            Wait::finish(strong, true, false);
            return;
        }
        QMetaObject::invokeMethod(
            strong->receiver, [strong] { Wait::finish(strong, true, true); }, Qt::QueuedConnection);
    });
    bool cancelledEarly = false;
    {
        std::lock_guard lock(wait->mutex);
        wait->registering = false;
        if (wait->cancelRequested) {
            cancelledEarly = true;
            wait->resumed = true;
            wait->cancelled = true;
            delete std::exchange(wait->receiver, nullptr);
        }
    }
    if (cancelledEarly) {
        wait->token.removeHandler(wait->handlerId);
        return false;
    }
    m_impl->enqueue([work = std::move(work), wait] {
        {
            std::lock_guard lock(wait->mutex);
            if (wait->resumed) return;  // cancelled before it started
        }
        work();  // never throws: the awaiter stores the job's exception
        std::lock_guard lock(wait->mutex);
        if (wait->resumed) return;  // cancelled while it ran: the outcome is dropped
        QMetaObject::invokeMethod(
            wait->receiver, [wait] { Wait::finish(wait, false, true); }, Qt::QueuedConnection);
    });
    return true;
}

}  // namespace orvu
