#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// Keeps back the answers of one route's requests, as a slow or lossy network
// does to Google's answers: each request (of those `which` picks; all when
// none) is served as the route serves it (a write is applied), and its answer
// then waits until open() or until the client gives up (its own time-out: a
// lost answer). The route's guard in place before (the fake's token check)
// still refuses first. Opens and restores that guard on destruction.
//
//   HeldAnswers inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
//   driver.heldRequests = [&] { return inserts.held(*transport); };  // transport: a CountingTransport
class HeldAnswers {
public:
    HeldAnswers(TestHttpServer& server, const std::string& method, const std::string& pathPattern,
                std::function<bool(const RecordedRequest&)> which = {})
        : m_route(server.route(method, pathPattern)), m_before(m_route.currentGuard()) {
        m_route.guard([before = m_before, gate = m_gate,
                       which = std::move(which)](const RecordedRequest& request) -> std::optional<Reply> {
            if (before)
                if (std::optional<Reply> refused = before(request)) return refused;
            if (which && !which(request)) return std::nullopt;
            return Reply::servedThenHeld(gate);
        });
    }
    ~HeldAnswers() {
        m_gate->open();
        m_route.guard(m_before);
    }
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;

    // The answers kept back go out, and the later ones are not kept.
    void open() { m_gate->open(); }
    int served() const { return m_gate->served(); }
    // Answers kept back whose client still waits: what a SyncDriver counts as
    // held on purpose. A client that gave up reaches the server a moment
    // later; until then its request is not in flight either.
    template <typename Transport>  // a CountingTransport
    int held(const Transport& transport) const {
        if (m_gate->held() > transport.inFlight()) m_gate->waitForHeldAtMost(transport.inFlight());
        return m_gate->held();
    }

private:
    TestHttpServer::Route& m_route;
    RequestGuard m_before;
    std::shared_ptr<AnswerGate> m_gate = std::make_shared<AnswerGate>();
};

}  // namespace orvu::test
