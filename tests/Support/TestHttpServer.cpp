#include "Support/TestHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtCore/QString>
#include <QtCore/QUrlQuery>
#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "Support/TestServersQuiet.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Every server alive, with whether it has been quieted (TestServersQuiet.h)
// and how many calls of its guards and handlers are running.
struct ServerCalls {
    bool quiet = false;
    int running = 0;
};
std::mutex& callsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::condition_variable& callsChanged() {
    static std::condition_variable changed;
    return changed;
}
std::map<const TestHttpServer*, ServerCalls>& liveServers() {
    static std::map<const TestHttpServer*, ServerCalls> servers;
    return servers;
}

// Counts a call of a server's guard or handler for as long as it runs;
// false (and nothing counted) once the server is quiet.
class CallOfTheTest {
public:
    explicit CallOfTheTest(const TestHttpServer* server) : m_server(server) {
        std::lock_guard lock(callsMutex());
        auto& calls = liveServers()[server];
        m_counted = !calls.quiet;
        if (m_counted) ++calls.running;
    }
    ~CallOfTheTest() {
        if (!m_counted) return;
        {
            std::lock_guard lock(callsMutex());
            --liveServers()[m_server].running;
        }
        callsChanged().notify_all();
    }
    CallOfTheTest(const CallOfTheTest&) = delete;
    CallOfTheTest& operator=(const CallOfTheTest&) = delete;
    explicit operator bool() const { return m_counted; }

private:
    const TestHttpServer* m_server;
    bool m_counted = false;
};

bool isQuiet(const TestHttpServer* server) {
    std::lock_guard lock(callsMutex());
    return liveServers()[server].quiet;
}

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// httplib does not hand the connection's socket to handlers; find it among
// our open descriptors by its two ports. The connection stays open while its
// handler runs, so the descriptor cannot change under us.
int findConnectionSocket(int localPort, int remotePort) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (portOf(local) != localPort) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (portOf(peer) == remotePort) return fd;
    }
    return -1;
}

// Drops the connection with a TCP reset: lingering off, and the socket's last
// descriptor closed by swapping /dev/null in, so httplib's own later writes
// and close land harmlessly on that.
void resetConnection(int fd) {
    linger abortive{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) {
        shutdown(fd, SHUT_RDWR);
        return;
    }
    dup2(devNull, fd);
    close(devNull);
}

}  // namespace

std::string headerValue(const HeaderList& headers, const std::string& name) {
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name)) return value;
    return {};
}

std::string RecordedRequest::header(const std::string& name) const {
    return headerValue(headers, name);
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& pair) { return equalsIgnoringCase(pair.first, name); });
}

std::string RecordedRequest::queryItem(const std::string& name) const {
    for (const auto& [key, value] : queryItems)
        if (key == name) return value;
    return {};
}

bool RecordedRequest::hasQueryItem(const std::string& name) const {
    return std::any_of(queryItems.begin(), queryItems.end(),
                       [&](const auto& pair) { return pair.first == name; });
}

Reply Reply::json(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

Reply Reply::text(int status, std::string body) {
    Reply reply = json(status, std::move(body));
    reply.contentType = "text/plain; charset=utf-8";
    return reply;
}

Reply Reply::empty(int status) {
    Reply reply;
    reply.status = status;
    reply.contentType.clear();
    return reply;
}

Reply Reply::hang() {
    Reply reply;
    reply.action = Action::Hang;
    return reply;
}

Reply Reply::reset() {
    Reply reply;
    reply.action = Action::Reset;
    return reply;
}

Reply Reply::servedThenHeld(std::shared_ptr<AnswerGate> gate) {
    Reply reply;
    reply.action = Action::ServeThenHold;
    reply.gate = gate ? std::move(gate) : std::make_shared<AnswerGate>();
    return reply;
}

Reply Reply::servedThenReset() {
    Reply reply;
    reply.action = Action::ServeThenReset;
    return reply;
}

void AnswerGate::open() {
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    m_changed.notify_all();
}

bool AnswerGate::isOpen() const {
    std::lock_guard lock(m_mutex);
    return m_open;
}

int AnswerGate::held() const {
    std::lock_guard lock(m_mutex);
    return m_held;
}

int AnswerGate::served() const {
    std::lock_guard lock(m_mutex);
    return m_served;
}

bool AnswerGate::waitForHeldAtMost(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, scaled(limit), [&] { return m_held <= count; });
}

Reply& Reply::withHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

Reply& Reply::after(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
}

Reply& Reply::unguarded() {
    bypassesGuard = true;
    return *this;
}

TestHttpServer::Route::Route(TestHttpServer* server, std::string method, std::string pattern)
    : m_server(server), m_method(std::move(method)), m_pattern(std::move(pattern)), m_regex(m_pattern) {}

TestHttpServer::Route& TestHttpServer::Route::respond(Reply reply) {
    return handle([reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

TestHttpServer::Route& TestHttpServer::Route::handle(RequestHandler handler) {
    std::lock_guard lock(m_server->m_mutex);
    m_steady = std::move(handler);
    return *this;
}

TestHttpServer::Route& TestHttpServer::Route::enqueue(Reply reply) {
    std::lock_guard lock(m_server->m_mutex);
    m_queued.push_back(std::move(reply));
    return *this;
}

TestHttpServer::Route& TestHttpServer::Route::guard(RequestGuard guard) {
    std::lock_guard lock(m_server->m_mutex);
    m_guard = std::move(guard);
    return *this;
}

RequestGuard TestHttpServer::Route::currentGuard() const {
    std::lock_guard lock(m_server->m_mutex);
    return m_guard;
}

TestHttpServer::Route& TestHttpServer::Route::enqueue(std::vector<Reply> replies) {
    for (auto& reply : replies) enqueue(std::move(reply));
    return *this;
}

TestHttpServer::TestHttpServer() : m_server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    const std::string any = ".*";
    m_server->Get(any, handler).Post(any, handler).Put(any, handler).Patch(any, handler);
    m_server->Delete(any, handler).Options(any, handler);
    m_server->set_keep_alive_timeout(1);
    // A reply goes out as headers and then body: without this the body of a
    // small reply waits for the client's delayed acknowledgement (about 40 ms
    // on Linux), which every request would then measure.
    m_server->set_tcp_nodelay(true);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("TestHttpServer: cannot bind a port on 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only ends a server that is already listening.
    while (!m_server->is_running()) std::this_thread::yield();
    std::lock_guard lock(callsMutex());
    liveServers()[this] = {};
}

TestHttpServer::~TestHttpServer() {
    stop();
    std::lock_guard lock(callsMutex());
    liveServers().erase(this);
}

void quietTestServers() {
    std::unique_lock lock(callsMutex());
    for (auto& [server, calls] : liveServers()) calls.quiet = true;
    // A call that reads the test's locals is quick; a guard that holds its
    // request until the test lets it go (HeldRoute) keeps its state shared
    // and is not waited for past a moment.
    callsChanged().wait_for(lock, std::chrono::seconds(1), [] {
        return std::all_of(liveServers().begin(), liveServers().end(),
                           [](const auto& entry) { return entry.second.running == 0; });
    });
}

void wakeTestServers() {
    std::lock_guard lock(callsMutex());
    for (auto& [server, calls] : liveServers()) calls.quiet = false;
}

void TestHttpServer::stop() {
    if (m_stopping.exchange(true)) return;
    m_changed.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

QUrl TestHttpServer::url(const QString& pathAndQuery) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery));
}

TestHttpServer::Route& TestHttpServer::route(const std::string& method, const std::string& pathPattern) {
    std::lock_guard lock(m_mutex);
    for (auto& route : m_routes)
        if (route->m_method == method && route->m_pattern == pathPattern) return *route;
    m_routes.push_back(std::unique_ptr<Route>(new Route(this, method, pathPattern)));
    return *m_routes.back();
}

std::vector<RecordedRequest> TestHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> TestHttpServer::requests(const std::string& method,
                                                      const std::string& path) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& request : m_requests)
        if (request.method == method && request.path == path) matching.push_back(request);
    return matching;
}

void TestHttpServer::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

int TestHttpServer::clientClosedCount() const {
    std::lock_guard lock(m_mutex);
    return m_clientClosed;
}

bool TestHttpServer::waitForClientClosed(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, scaled(limit), [&] { return m_clientClosed >= count; });
}

httplib::Server& TestHttpServer::raw() {
    return *m_server;
}

void TestHttpServer::noteClientClosed() {
    {
        std::lock_guard lock(m_mutex);
        ++m_clientClosed;
    }
    m_changed.notify_all();
}

bool TestHttpServer::holdConnection(int socket, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (m_stopping) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        if (socket < 0) {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
            continue;
        }
        pollfd watch{socket, POLLRDHUP, 0};
        const int ready = poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
        if (ready > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            noteClientClosed();
            return false;
        }
    }
}

bool TestHttpServer::holdAnswer(int socket, AnswerGate& gate) {
    {
        std::lock_guard lock(gate.m_mutex);
        ++gate.m_served;
        ++gate.m_held;
    }
    gate.m_changed.notify_all();
    bool opened = false;
    for (;;) {
        if (m_stopping) break;
        {
            std::unique_lock lock(gate.m_mutex);
            if (gate.m_changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return gate.m_open; })) {
                opened = true;
                break;
            }
        }
        if (socket < 0) continue;
        pollfd watch{socket, POLLRDHUP, 0};
        if (poll(&watch, 1, 10) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            noteClientClosed();
            break;
        }
    }
    {
        std::lock_guard lock(gate.m_mutex);
        --gate.m_held;
    }
    gate.m_changed.notify_all();
    return opened;
}

void TestHttpServer::serve(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.rawPath = request.target.substr(0, request.target.find('?'));
    if (const auto mark = request.target.find('?'); mark != std::string::npos)
        recorded.query = request.target.substr(mark + 1);
    for (const auto& [name, value] :
         QUrlQuery(QString::fromStdString(recorded.query)).queryItems(QUrl::FullyDecoded))
        recorded.queryItems.emplace_back(name.toStdString(), value.toStdString());
    for (const auto& [name, value] : request.headers) {
        // httplib adds the connection's addresses as pseudo headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;
    recorded.receivedAt = std::chrono::steady_clock::now();
    recorded.remotePort = request.remote_port;

    std::optional<Reply> reply;
    RequestHandler handler;
    RequestGuard guard;
    Route* matched = nullptr;
    // Counted from before the route is chosen, so that a quieting that
    // begins meanwhile waits for this call's guard and handler.
    std::optional<CallOfTheTest> call(std::in_place, this);
    if (!*call) reply = Reply::text(503, "the test has ended");
    {
        std::lock_guard lock(m_mutex);
        for (auto& route : m_routes) {
            if (reply) break;
            std::smatch match;
            if (route->m_method != request.method || !std::regex_match(recorded.path, match, route->m_regex))
                continue;
            for (std::size_t i = 1; i < match.size(); ++i) recorded.pathCaptures.push_back(match[i].str());
            matched = route.get();
            if (!route->m_queued.empty() && route->m_queued.front().bypassesGuard) {
                reply = std::move(route->m_queued.front());
                route->m_queued.pop_front();
            } else {
                guard = route->m_guard;
            }
            break;
        }
        m_requests.push_back(recorded);
    }
    m_changed.notify_all();

    // The guard and the handler run outside the lock: they may read state
    // guarded elsewhere.
    if (!reply && guard) reply = guard(recorded);
    // The route serves the request; only the fate of its answer is the guard's.
    std::optional<Reply> fate;
    if (reply &&
        (reply->action == Reply::Action::ServeThenHold || reply->action == Reply::Action::ServeThenReset)) {
        fate = std::move(reply);
        reply.reset();
    }
    if (!reply && isQuiet(this)) reply = Reply::text(503, "the test has ended");
    if (!reply && matched) {
        std::lock_guard lock(m_mutex);
        if (!matched->m_queued.empty()) {
            reply = std::move(matched->m_queued.front());
            matched->m_queued.pop_front();
        } else {
            handler = matched->m_steady;
        }
    }

    if (!reply) reply = handler ? handler(recorded) : Reply::text(404, "no route for " + recorded.path);
    call.reset();  // a delay or a hang below reads nothing of the test's

    if (fate && reply->action == Reply::Action::Respond) {
        const int socket = findConnectionSocket(request.local_port, request.remote_port);
        if (fate->action == Reply::Action::ServeThenReset) {
            if (socket < 0)
                throw std::runtime_error("TestHttpServer: connection socket not found for a reset");
            resetConnection(socket);
            return;
        }
        if (!holdAnswer(socket, *fate->gate)) {
            response.status = 503;  // nobody is listening any more
            return;
        }
    }

    const int socket = reply->action == Reply::Action::Respond && reply->delay.count() == 0
                           ? -1
                           : findConnectionSocket(request.local_port, request.remote_port);
    switch (reply->action) {
        case Reply::Action::Hang:
            holdConnection(socket, std::chrono::hours(24));
            response.status = 503;
            return;
        case Reply::Action::Reset:
            if (socket < 0)
                throw std::runtime_error("TestHttpServer: connection socket not found for a reset");
            resetConnection(socket);
            return;
        case Reply::Action::Respond:
        // A guard's answers only: from a route's own replies they respond.
        case Reply::Action::ServeThenHold:
        case Reply::Action::ServeThenReset:
            break;
    }
    if (reply->delay.count() > 0 && !holdConnection(socket, reply->delay)) {
        response.status = 503;  // nobody is listening any more
        return;
    }
    response.status = reply->status;
    for (const auto& [name, value] : reply->headers) response.set_header(name.c_str(), value);
    if (!reply->contentType.empty())
        response.set_content(reply->body, reply->contentType.c_str());
    else
        response.body = reply->body;
}

}  // namespace orvu::test
