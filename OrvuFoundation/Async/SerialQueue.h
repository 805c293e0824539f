#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

namespace detail {
template <typename T>
class SerialQueueAwaiter;
}

// One worker thread that runs jobs one after another, in submission order.
// `co_await queue.run(fn)` runs fn on the worker and resumes the caller on the
// caller's own thread (which must run a Qt event loop); an exception thrown by
// fn is rethrown to the caller. fn must return plain values, never records
// bound to another thread's context. Destruction finishes queued jobs first.
// run(), post() and drain() may be called from any thread except the worker
// itself; a coroutine awaiting run() must live on a thread with an event loop.
//
//   SerialQueue queue("sync");
//   const int rows = co_await queue.run([db = m_db] { return db->countRows(); });
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    ~SerialQueue();

    const QString& label() const;

    template <typename Fn>
    auto run(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn>>;
    // run() whose wait ends at once with CancelledError when `cancellation` is
    // or becomes cancelled: inside cancel() when that is called on the
    // awaiting thread, else through that thread's event loop. A job not
    // started by then is skipped; one already running finishes on the worker
    // and its value or exception is dropped. Nothing is left posted for the
    // caller, so an owner that cancels as it goes away (also after its event
    // loop has ended) leaves no suspended coroutine behind.
    template <typename Fn>
    auto run(Fn fn, CancellationToken cancellation) -> QCoro::Task<std::invoke_result_t<Fn>>;

    // Fire and forget; exceptions are logged and dropped.
    void post(std::function<void()> job);
    // Blocks the calling thread until every job posted so far has run.
    void drain();
    bool isCurrentThread() const;

private:
    template <typename T>
    friend class detail::SerialQueueAwaiter;

    // Runs `work` on the worker, then resumes `caller` on the thread that
    // called dispatch, through that thread's event loop.
    void dispatch(std::function<void()> work, std::coroutine_handle<> caller);

    // One cancellable wait: whichever of the job's end and the cancel comes
    // first resumes the caller, once.
    struct Wait;
    static std::shared_ptr<Wait> makeWait(CancellationToken cancellation);
    // dispatch() racing `wait`'s cancellation; false when it was already
    // cancelled (the caller goes on at once and nothing is queued).
    bool dispatchCancellable(std::function<void()> work, std::coroutine_handle<> caller,
                             const std::shared_ptr<Wait>& wait);
    static bool wasCancelled(const Wait& wait);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace orvu

#include "OrvuFoundation/Async/SerialQueueImpl.h"
