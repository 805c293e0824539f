#pragma once

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

// The lifetime of an object whose own work resumes into it: a coroutine
// member that awaits, a job posted to a queue or a timer that calls back into
// it. This is the one way Orvu keeps such work from outliving its owner.
//
// The owner keeps one Lifetime as its last member, so that it ends first,
// before any member the work uses is gone (or calls end() first in its
// destructor). The work takes a Watch where it starts, and then
//   - hands watch.token() to every wait that takes a token
//     (SerialQueue::run, SyncActor::perform, Clock::sleep, HttpTransport::send):
//     when the owner goes, those waits end at once with CancelledError, so no
//     coroutine is left suspended, also after the event loop has ended;
//   - checks the watch after every other co_await, and in every catch block,
//     before it touches the owner: `if (!alive) co_return;`.
// Whatever the work must finish although its owner went, it holds in shared
// ownership itself (the store, the transport), never through the owner.
//
//   QCoro::Task<void> Loader::reload() {
//       const Lifetime::Watch alive = m_lifetime.watch();
//       auto rows = co_await m_reader->run(readRows, alive.token());
//       if (!alive) co_return;
//       apply(std::move(rows));
//   }
//   m_queue->post([alive = m_lifetime.watch(), this] { if (alive) refresh(); });
//
// Ending the lifetime cancels its token on the ending thread; a wait of a
// coroutine on that thread ends inside the call, so the owner ends it before
// its members go. A watch is checked on the owner's thread (the main thread
// for every QObject): only there is the answer still true when the next line
// runs.
class Lifetime {
public:
    // What work keeps of its owner: whether the owner still lives, and the
    // token its waits take. Copyable and cheap; thread-safe.
    class Watch {
    public:
        explicit operator bool() const { return !m_token.isCancelled(); }
        const CancellationToken& token() const { return m_token; }

    private:
        friend class Lifetime;
        explicit Watch(CancellationToken token) : m_token(std::move(token)) {}
        CancellationToken m_token;
    };

    Lifetime() = default;
    ~Lifetime() { end(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return Watch(m_token); }
    // Ends it before the destructor does; idempotent.
    void end() { m_token.cancel(); }
    bool hasEnded() const { return m_token.isCancelled(); }

private:
    CancellationToken m_token = CancellationToken::create();
};

}  // namespace orvu
