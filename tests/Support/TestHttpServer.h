#pragma once

#include <QtCore/QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace orvu::test {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// First value of header `name` in `headers`, the name compared without ASCII
// case as HTTP does; empty when absent.
std::string headerValue(const HeaderList& headers, const std::string& name);

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;                                             // without the query, percent-decoded
    std::string rawPath;                                          // without the query, as sent on the wire
    std::string query;                                            // raw text after '?', empty when none
    std::vector<std::pair<std::string, std::string>> queryItems;  // decoded, in order
    HeaderList headers;                                           // names as sent
    std::string body;
    std::vector<std::string> pathCaptures;  // the route pattern's capture groups
    std::chrono::steady_clock::time_point receivedAt;
    int remotePort = 0;  // tells connections apart

    // First value of a header, compared case-insensitively; empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    // First value of a query item; empty when absent.
    std::string queryItem(const std::string& name) const;
    bool hasQueryItem(const std::string& name) const;
};

// Keeps back the answers of requests a route served (Reply::servedThenHeld)
// until it opens, as a slow network or a slow Google does: the request has
// been acted on, its answer is on its way. Shared by the test and the
// server's threads; thread-safe.
class AnswerGate {
public:
    // Every answer kept back now or later goes out (to a client still waiting).
    void open();
    bool isOpen() const;
    // Answers kept back now: their client is still waiting, as far as the
    // server has noticed.
    int held() const;
    // Requests served through the gate so far, whatever became of their answers.
    int served() const;
    // Blocks until held() is `count` or less (a client that went away reaches
    // the server a moment later) or `limit` of real time passes (scaled, see
    // WaitLimits.h); whether it got there.
    bool waitForHeldAtMost(int count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

private:
    friend class TestHttpServer;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_open = false;
    int m_held = 0;
    int m_served = 0;
};

// What the server does with one request.
struct Reply {
    // ServeThenHold and ServeThenReset are a guard's answers: the request
    // goes on to the route's own replies (a write is applied as Google
    // applies it), and only what becomes of the answer differs.
    enum class Action { Respond, Hang, Reset, ServeThenHold, ServeThenReset };

    Action action = Action::Respond;
    int status = 200;
    HeaderList headers;
    std::string body;
    // As Google labels its JSON. (A bare "application/json" would also make
    // the server compress large bodies with brotli, which costs far more
    // time than anything the client does with them.)
    std::string contentType = "application/json; charset=UTF-8";
    std::chrono::milliseconds delay{0};  // before responding; the client may leave meanwhile
    // A queued reply that is played even when the route's guard would refuse
    // the request (see Route::guard).
    bool bypassesGuard = false;
    // ServeThenHold: where the answer waits.
    std::shared_ptr<AnswerGate> gate;

    static Reply json(int status, std::string body);
    static Reply text(int status, std::string body);
    static Reply empty(int status);
    // Holds the connection without answering until the client closes it or
    // the server stops.
    static Reply hang();
    // Closes the connection with a TCP reset before any response byte.
    static Reply reset();
    // For a guard: the route serves the request, then its answer is kept back
    // until `gate` opens (it then goes out if the client still waits) or the
    // client goes; without a gate, until the client goes. An answer held past
    // the client's own time-out is a lost one.
    static Reply servedThenHeld(std::shared_ptr<AnswerGate> gate = nullptr);
    // For a guard: the route serves the request, then the connection is reset
    // instead of answering: the answer is lost on its way.
    static Reply servedThenReset();

    Reply& withHeader(std::string name, std::string value);
    Reply& after(std::chrono::milliseconds wait);
    // Marks a one-off reply to be played without the route's guard.
    Reply& unguarded();
};

using RequestHandler = std::function<Reply(const RecordedRequest&)>;
// Answers a request that must not reach the route's replies, or nullopt to
// let it through.
using RequestGuard = std::function<std::optional<Reply>(const RecordedRequest&)>;

// An HTTP/1.1 server on 127.0.0.1 at an ephemeral port, serving from its own
// threads, for tests of code that talks HTTP. Routes match a method and a
// path pattern (an ECMAScript regular expression over the whole path); the
// first registered route that matches answers, and an unmatched request gets
// 404. Each route plays its queued one-off replies in order, then its steady
// behaviour (a fixed reply or a handler); a route with neither answers 404.
// A route may have a guard that sees every request first: when it answers,
// that answer is sent and no queued reply is used up (unless that reply is
// marked unguarded(), which is played regardless).
//
//   TestHttpServer server;
//   server.route("GET", "/calendars/([^/]+)/events")
//       .enqueue(Reply::hang())                    // first call: hangs
//       .respond(Reply::json(200, R"({"items":[]})"));  // then always this
//   ... transport->send({.url = server.url("/calendars/primary/events")}) ...
//   EXPECT_EQ(server.requests().size(), 2u);
//
// Every request is recorded before it is answered. All members are
// thread-safe; handlers run on the server's threads. Delay, hang and reset
// run on the server side only, so tests stay in control of client time.
// Larger fakes build on it: they add routes with handlers, and may reach the
// underlying httplib::Server through raw() before the first request.
class TestHttpServer {
public:
    class Route {
    public:
        Route& respond(Reply reply);            // the steady reply
        Route& handle(RequestHandler handler);  // the steady behaviour, computed per request
        Route& enqueue(Reply reply);            // a one-off reply, played before the steady one
        Route& enqueue(std::vector<Reply> replies);
        Route& guard(RequestGuard guard);  // checked before queued and steady replies
        RequestGuard currentGuard() const;

    private:
        friend class TestHttpServer;
        Route(TestHttpServer* server, std::string method, std::string pattern);

        TestHttpServer* m_server;
        std::string m_method;
        std::string m_pattern;
        std::regex m_regex;
        std::deque<Reply> m_queued;
        RequestHandler m_steady;
        RequestGuard m_guard;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return m_port; }
    // http://127.0.0.1:<port><pathAndQuery>
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

    // The route for this method and pattern, created on first use.
    Route& route(const std::string& method, const std::string& pathPattern);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(const std::string& method, const std::string& path) const;
    void clearRequests();

    // Connections whose client went away while a delay or hang held them.
    int clientClosedCount() const;
    // Blocks until clientClosedCount() reaches `count` or `limit` of real time
    // (scaled, see WaitLimits.h) passes; returns whether it got there. For a close the client already
    // made, which reaches the server thread a moment later.
    bool waitForClientClosed(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    httplib::Server& raw();

    // Stops serving; hanging requests end. Called by the destructor.
    void stop();

private:
    void serve(const httplib::Request& request, httplib::Response& response);
    bool holdConnection(int socket, std::chrono::milliseconds limit);
    // Keeps an answer back until the gate opens (true) or the client goes or
    // the server stops (false).
    bool holdAnswer(int socket, AnswerGate& gate);
    void noteClientClosed();

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<std::unique_ptr<Route>> m_routes;
    std::vector<RecordedRequest> m_requests;
    int m_clientClosed = 0;
};

}  // namespace orvu::test
