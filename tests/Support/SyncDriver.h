#pragma once

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"

namespace orvu::test {

// A transport that counts the requests sent and not yet answered back to
// their caller.
class CountingTransport : public HttpTransport {
public:
    explicit CountingTransport(std::shared_ptr<HttpTransport> inner) : m_state(std::make_shared<State>()) {
        m_state->inner = std::move(inner);
    }

    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) override {
        return counted(m_state, std::move(request), std::move(cancellation));
    }
    int inFlight() const { return m_state->inFlight.load(); }
    int sent() const { return m_state->sent.load(); }
    // The most requests in flight at once since the last reset.
    int highWater() const { return m_state->highWater.load(); }
    void resetHighWater() { m_state->highWater = m_state->inFlight.load(); }
    // The paths of the requests in the order the client started them, which
    // concurrent requests need not keep on their way to the server.
    std::vector<std::string> startedPaths() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->startedPaths;
    }
    void clearStartedPaths() {
        std::lock_guard lock(m_state->mutex);
        m_state->startedPaths.clear();
    }

private:
    struct State {
        std::shared_ptr<HttpTransport> inner;
        std::atomic<int> inFlight{0};
        std::atomic<int> sent{0};
        std::atomic<int> highWater{0};
        std::mutex mutex;
        std::vector<std::string> startedPaths;
    };
    static QCoro::Task<HttpResponse> counted(std::shared_ptr<State> state, HttpRequest request,
                                             CancellationToken cancellation) {
        const int now = state->inFlight.fetch_add(1) + 1;
        state->sent.fetch_add(1);
        {
            std::lock_guard lock(state->mutex);
            state->startedPaths.push_back(request.url.path().toStdString());
        }
        int seen = state->highWater.load();
        while (now > seen && !state->highWater.compare_exchange_weak(seen, now)) {
        }
        struct Release {
            State& state;
            ~Release() { state.inFlight.fetch_sub(1); }
        } release{*state};
        auto send = state->inner->send(std::move(request), std::move(cancellation));
        co_return co_await std::move(send);
    }
    std::shared_ptr<State> m_state;
};

// Runs a sync coroutine to its end under a manual clock: the clock moves to
// its next deadline only when the work is quiet, that is no request is in
// flight, the actor has no call queued, running or on its way back, and
// something waits on the clock (a sleep or a timer). So deadlines, back-off and rate-limit waits
// pass exactly as they would in real time, without waiting.
class SyncDriver {
public:
    SyncDriver(std::shared_ptr<ManualClock> clock, std::shared_ptr<CountingTransport> transport,
               const SyncActor& actor)
        : m_clock(std::move(clock)), m_transport(std::move(transport)), m_actor(actor) {}

    // Requests that the test holds on purpose (a fake that hangs them) do
    // not keep the work from being quiet.
    std::function<int()> heldRequests = [] { return 0; };

    bool quiet() const {
        return m_transport->inFlight() <= heldRequests() && m_actor.callsInFlight() == 0 &&
               m_clock->timeUntilNextDeadline().has_value();
    }

    template <typename T>
    T run(QCoro::Task<T> task) {
        auto state = std::make_shared<detail::RunState<T>>();
        auto driver = detail::drive<T>(std::move(task), state);
        QEventLoop loop;
        state->loop = &loop;
        // The loop looks again whenever the thread runs out of events.
        const auto check = QObject::connect(QAbstractEventDispatcher::instance(),
                                            &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                                if (state->done || quiet()) loop.quit();
                                            });
        QTimer wake;  // and now and then, for work on other threads
        wake.start(2);
        QDeadlineTimer guard(scaled(kRunGuard));
        while (!state->done) {
            // Runs every event there is, then stops once the work is done or quiet.
            loop.exec();
            if (state->done) break;
            if (guard.hasExpired()) {
                QObject::disconnect(check);
                state->loop = nullptr;
                throw std::runtime_error("SyncDriver: the work neither ended nor waited on the clock: " +
                                         seen());
            }
            if (quiet()) advanceWhenTimersRan([&] { return state->done; });
        }
        QObject::disconnect(check);
        state->loop = nullptr;
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

    // Runs events, moving the clock while the work is quiet, until `idle`
    // holds with no request in flight and the actor idle: for work started
    // in the background (a write's send) that no task of the test awaits.
    // `what` names `idle` in the failure of a wait that gives up.
    void settle(const std::function<bool()>& idle, const std::string& what = "the background work to end") {
        const auto done = [&] {
            return idle() && m_transport->inFlight() <= heldRequests() && m_actor.callsInFlight() == 0;
        };
        QEventLoop loop;
        const auto check = QObject::connect(QAbstractEventDispatcher::instance(),
                                            &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                                if (done() || quiet()) loop.quit();
                                            });
        QTimer wake;
        wake.start(2);
        QDeadlineTimer guard(scaled(kRunGuard));
        QCoreApplication::processEvents();
        while (!done()) {
            loop.exec();
            if (done()) break;
            if (guard.hasExpired()) {
                QObject::disconnect(check);
                throw std::runtime_error(
                    "SyncDriver: waiting for " + what + ", the work neither ended nor waited on the clock: " +
                    std::string(idle() ? "it holds" : "it does not hold") + ", " + seen());
            }
            if (quiet()) advanceWhenTimersRan(done);
        }
        QObject::disconnect(check);
        QCoreApplication::processEvents();
    }

private:
    // What the driver saw when it gave up.
    std::string seen() const {
        const auto next = m_clock->timeUntilNextDeadline();
        return std::to_string(m_transport->inFlight()) + " request(s) in flight (" +
               std::to_string(heldRequests()) + " held on purpose), " +
               std::to_string(m_actor.callsInFlight()) + " call(s) of the sync actor, " +
               (next ? "the clock's next deadline " +
                           std::to_string(
                               std::chrono::duration_cast<std::chrono::milliseconds>(*next).count()) +
                           " ms away"
                     : std::string("nothing waiting on the clock")) +
               "; " + gaveUp(kRunGuard);
    }

    // Timers already due (a zero-delay one the work just started) run
    // before the clock moves on; the clock moves only if the work is still
    // quiet and not finished after them.
    template <typename Finished>
    void advanceWhenTimersRan(const Finished& finished) {
        QCoreApplication::processEvents();
        if (!finished() && quiet()) m_clock->advanceToNextDeadline();
    }

    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<CountingTransport> m_transport;
    const SyncActor& m_actor;
};

}  // namespace orvu::test
