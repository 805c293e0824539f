#pragma once

#include <utility>

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

// The lifetime of an object whose own work resumes into it: a coroutine
// member that awaits, a job posted to a queue or a timer that calls back into
// it. Work that resumes after a wait never touches an owner that went; Orvu
// keeps it so in one of three forms, by the kind of owner:
//   - a Lifetime (below), for an owner that is not a QObject, or whose work
//     waits on queues, the sync actor, the clock or the network: the waits
//     take its token and end when it goes, so nothing stays suspended;
//   - a checked QPointer, for a QObject owner on the main thread whose work
//     only needs to know, after a wait, whether it is still there:
//     `const QPointer self(this); ... co_await ...; if (!self) co_return;`
//     (never handing on self.data() to work that waits: the callee cannot
//     check it);
//   - shared ownership, for state that work must still have after the one
//     who started it went, in one of three shapes:
//       * a shared cell that callbacks handed to another object hold (or a
//         weak_ptr to it) instead of `this`;
//       * an owner that is itself held by shared_ptr and whose work starts
//         by taking `shared_from_this()`, so the work finishes on an owner
//         that stays until it has (a service whose calls must complete, such
//         as a sign-in, a token refresh or a relay registration);
//       * state its callers hand to each call by shared_ptr (the scripting
//         operations' shared state), so a suspended call keeps what it reads.
// An owner's own work never relies on "the owner outlives its calls": tests
// and a quitting application drop owners while calls are suspended, so such
// an owner keeps a Lifetime. (A dependency handed to an object, such as a
// transport, a keychain or a context, is another contract: the object's
// header says who keeps it alive, and "must outlive" there binds the caller.)
// A resume posted to the event loop (QTimer::singleShot, a queued
// invocation) always names a context object that goes with what it resumes.
//
// A Lifetime: the owner keeps one as its last member, so that it ends first,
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
// Work of which only the newest run may land (a reload whose answer replaces
// the last one's) takes its watch from a Lifetime::Latest kept beside the
// lifetime: each renew() ends the watch handed out before, so a superseded
// run stops as the owner's going would stop it.
//
//   Lifetime m_lifetime;                     // the last two members
//   Lifetime::Latest m_loads{m_lifetime};
//   QCoro::Task<void> Loader::runLoad(Loader* self, Lifetime::Watch alive) { ... }
//   runLoad(this, m_loads.renew());
//
// The same Latest wakes work that waits for something to happen next (a
// send to end, say): the waiters sleep on current().token(), and the one
// that makes it happen calls renew(), which ends every watch handed out
// before. The waiters then tell a wake from the owner's going by their own
// watch.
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

    // The watches of one kind of work whose newest run replaces the others
    // (see above). Every watch it hands out ends with the lifetime it is
    // made from, with the next renew() or end(), and when it goes. Declared
    // after that lifetime; renewed on the owner's thread.
    class Latest {
    public:
        // Starts with a run, so current() has a watch to hand out.
        explicit Latest(const Lifetime& owner) : m_owner(owner.m_token) { renew(); }
        ~Latest() { end(); }
        Latest(const Latest&) = delete;
        Latest& operator=(const Latest&) = delete;

        // The watch of the last run, without starting another: what ends
        // with the next renew() (or end(), or the lifetime's end).
        Watch current() const { return Watch(m_run); }
        // Ends the last run's watch and answers the next one's (already
        // ended when the lifetime has).
        // The next run's watch is in place before the last one ends, so
        // work that wakes inside this call and asks for current() gets the
        // new one.
        Watch renew() {
            const CancellationToken last = std::exchange(m_run, CancellationToken::create());
            const quint64 lastLink = std::exchange(m_link, m_owner.onCancel([run = m_run] { run.cancel(); }));
            const Watch next(m_run);
            m_owner.removeHandler(lastLink);
            last.cancel();
            return next;
        }
        // Ends the last run's watch without a next one; idempotent.
        void end() {
            m_owner.removeHandler(m_link);
            m_link = 0;
            m_run.cancel();
        }

    private:
        CancellationToken m_owner;
        CancellationToken m_run;
        quint64 m_link = 0;
    };

private:
    CancellationToken m_token = CancellationToken::create();
};

}  // namespace orvu
