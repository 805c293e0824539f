#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Support/TestHttpServer.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

// Holds every request of one route of a test server until released (then
// lets them through to the route's replies), so a test can act while a
// request is on its way. Installs the route's guard; released on destruction.
class HeldRoute {
public:
    HeldRoute(TestHttpServer& server, const std::string& method, const std::string& pathPattern) {
        server.route(method, pathPattern)
            .guard([state = m_state](const RecordedRequest&) -> std::optional<Reply> {
                ++state->held;
                std::unique_lock lock(state->mutex);
                state->opened.wait(lock, [&] { return state->open; });
                return std::nullopt;
            });
    }
    ~HeldRoute() { release(); }
    HeldRoute(const HeldRoute&) = delete;
    HeldRoute& operator=(const HeldRoute&) = delete;

    // Runs the event loop until `count` requests reached the route; whether
    // exactly that many did (a safety net of 30 s, scaled, when they never do).
    WaitResult waitFor(int count) {
        constexpr std::chrono::milliseconds kLimit{30000};
        QDeadlineTimer guard(scaled(kLimit));
        while (m_state->held.load() < count && !guard.hasExpired()) QCoreApplication::processEvents();
        return {m_state->held.load() == count, kLimit};
    }
    int held() const { return m_state->held.load(); }
    void release() {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->open = true;
        }
        m_state->opened.notify_all();
    }

private:
    struct State {
        std::atomic<int> held{0};
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace orvu::test
