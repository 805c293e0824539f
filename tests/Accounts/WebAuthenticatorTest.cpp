/*
 * Drives a browser sign-in end to end over real loopback sockets, while the time limits run on a
 * manual clock. The sign-in opens a listener, hands its redirect address to a builder that returns
 * the authorisation URL, and sends the browser there; the test server redirects back to the
 * listener, and the accepted callback ends the task. The builder records each redirect, so a test
 * can probe the port after a success, refusal, timeout or cancellation. A second group of tests
 * talks to the listener directly with raw requests. The listener answers on the test thread, so
 * blocking socket reads run on another thread while this one keeps processing events.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QUrlQuery>
#include <algorithm>
#include <cerrno>
#include <future>
#include <stdexcept>
#include <string>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"
#include "Support/FakeOAuth/ScriptedBrowser.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/LoopbackRedirectListener.h"
#include "orvu_Calendar/Accounts/WebAuthenticator.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::Reply;
using test::ScriptedBrowser;

// Fixed, recognisable values, so that the tests can also search the browser's page for them.
constexpr const char* kCode = "4/code-from-the-identity-server";
constexpr const char* kState = "state-0123456789abcdef";

// Returns a connected descriptor that the caller must close, or -1. The kernel completes the
// handshake for a listening socket by itself, so this works even while the listener's thread is
// busy here.
int connectTo(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Probes the port with a real connection and drops it at once, so a listener that is still open
// sees a short connection without a request.
bool acceptsConnections(quint16 port) {
    const int fd = connectTo(port);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Sends `bytes` from another thread (the listener answers on this one) and
// returns everything the listener sent back before it closed the connection.
std::future<std::string> sendRaw(quint16 port, std::string bytes) {
    // The async policy forces a real thread. A deferred call would run inside get() on the test
    // thread and block the listener it is waiting for.
    return std::async(std::launch::async, [port, bytes = std::move(bytes)] {
        const int fd = connectTo(port);
        if (fd < 0) throw std::runtime_error("no connection");
        // Bounds each read to 20 s, so a listener that neither answers nor closes cannot hang the
        // thread for good.
        timeval limit{20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Reading stops when the peer closes and also on an error or the time limit, so an empty
        // string means that no byte of an answer arrived.
        std::string answer;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, count);
        ::close(fd);
        return answer;
    });
}

// Waits by spinning instead of calling get() straight away, which would block the thread the
// listener needs for its answer. An exception from the other thread, such as "no connection", is
// rethrown here.
template <typename T>
T await(std::future<T>& future) {
    EXPECT_TRUE(test::spinUntil([&] { return future.wait_for(0s) == std::future_status::ready; }));
    return future.get();
}

// Runs the body and returns the message of the AppError it throws, after checking its kind. Other
// exception types pass through to the test.
QString authenticationMessage(const std::function<void()>& body) {
    try {
        body();
    } catch (const AppError& error) {
        EXPECT_EQ(error.kind(), AppError::Case::authentication);
        return error.message();
    }
    ADD_FAILURE() << "no AppError";
    // Reached when the body threw nothing; the failure is already recorded, and the empty text
    // just lets the caller go on.
    return {};
}

// An authorisation endpoint that sends the browser straight back to the
// redirect with a code and the state it was given.
class WebAuthenticatorTest : public ::testing::Test {
protected:
    WebAuthenticatorTest() {
        identityServer.route("GET", "/authorize").handle([](const test::RecordedRequest& request) {
            QUrl back(QString::fromStdString(request.queryItem("redirect_uri")));
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("code"), QLatin1String(kCode));
            // The state is echoed only if it was sent, so the callback carries what the
            // authorisation URL really contained.
            if (request.hasQueryItem("state"))
                query.addQueryItem(QStringLiteral("state"),
                                   QString::fromStdString(request.queryItem("state")));
            back.setQuery(query);
            return Reply::empty(302).withHeader("Location", back.toString(QUrl::FullyEncoded).toStdString());
        });
    }

    // Builds the authorisation URL and remembers the redirect it was given.
    std::function<QUrl(const QUrl&)> builder(QString state = QLatin1String(kState)) {
        // The redirect is noted before the URL is built, so its port can be probed however the
        // sign-in ends. The lambda keeps a pointer to the fixture and a copy of the state.
        return [this, state](const QUrl& redirectUri) {
            redirects.push_back(redirectUri);
            QUrl url = identityServer.url(QStringLiteral("/authorize"));
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri.toString());
            query.addQueryItem(QStringLiteral("state"), state);
            url.setQuery(query);
            return url;
        };
    }

    // The port of the latest sign-in, or 0 if no redirect has been recorded.
    quint16 lastPort() const { return redirects.empty() ? 0 : quint16(redirects.back().port()); }

    test::TestHttpServer identityServer;
    ManualClock clock;
    ScriptedBrowser browser;
    // Built from the browser and the clock, so both have to be declared above it; members are
    // constructed in that order and destroyed in reverse.
    WebAuthenticator authenticator{browser, clock};
    std::vector<QUrl> redirects;
};

TEST_F(WebAuthenticatorTest, LoopbackCallbackEndsTheWaitWithTheFullUrlAndClosesThePort) {
    auto signIn = authenticator.performWebAuthentication(builder());
    const QUrl callback = test::run(std::move(signIn));

    // The builder must run exactly once for one sign-in.
    ASSERT_EQ(redirects.size(), 1u);
    const QUrl redirect = redirects.front();
    EXPECT_EQ(redirect.scheme(), QLatin1String("http"));
    EXPECT_EQ(redirect.host(), QLatin1String("127.0.0.1"));
    EXPECT_EQ(redirect.path(), QLatin1String("/oauth2redirect"));
    EXPECT_GT(redirect.port(), 0);
    // Without its query the callback equals the redirect handed out: same scheme, host, port and
    // path.
    EXPECT_EQ(callback.adjusted(QUrl::RemoveQuery), redirect);
    EXPECT_EQ(QUrlQuery(callback).queryItemValue(QStringLiteral("code")), QLatin1String(kCode));
    EXPECT_EQ(QUrlQuery(callback).queryItemValue(QStringLiteral("state")), QLatin1String(kState));

    // The task can end before the browser has read its page, so the visits are examined after the
    // browser has finished.
    ASSERT_TRUE(browser.waitUntilIdle());
    const auto visits = browser.callbackVisits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].status, 200);
    // The page the browser keeps shows nothing of the answer.
    EXPECT_EQ(visits[0].body.find(kCode), std::string::npos);
    EXPECT_EQ(visits[0].body.find(kState), std::string::npos);
    EXPECT_FALSE(authenticator.isWaiting());
    EXPECT_FALSE(acceptsConnections(lastPort()));
}

TEST_F(WebAuthenticatorTest, HostileCallbacksEndNothingOrOnlyWithTheirOwnAnswer) {
    // Code and Denied end the sign-in with the callback's own answer; KeepsWaiting means the
    // callback was refused and the port stays open until the time limit.
    enum class Outcome { Code, Denied, KeepsWaiting };
    struct Case {
        const char* name;
        ScriptedBrowser::Mode mode;
        std::vector<int> statuses;  // of the browser's requests to the listener
        Outcome outcome;
    };
    // The statuses are in request order. In "forged state first", for instance, the wrong state
    // gets 400, the wait goes on, and the correct callback after it gets 200 and delivers the
    // code.
    const Case cases[] = {
        {"wrong state", ScriptedBrowser::Mode::TamperState, {400}, Outcome::KeepsWaiting},
        {"missing state", ScriptedBrowser::Mode::DropState, {400}, Outcome::KeepsWaiting},
        {"repeated state", ScriptedBrowser::Mode::RepeatState, {400}, Outcome::KeepsWaiting},
        {"POST", ScriptedBrowser::Mode::Post, {405}, Outcome::KeepsWaiting},
        {"access denied", ScriptedBrowser::Mode::Deny, {200}, Outcome::Denied},
        {"another path first", ScriptedBrowser::Mode::OtherPathFirst, {404, 200}, Outcome::Code},
        {"forged state first", ScriptedBrowser::Mode::TamperThenFollow, {400, 200}, Outcome::Code},
        // The second request finds the port closed.
        {"second callback", ScriptedBrowser::Mode::CallBackTwice, {200, 0}, Outcome::Code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own browser and authenticator, so nothing is left waiting from the one
        // before. The clock is shared and just keeps moving forward.
        ScriptedBrowser hostile(c.mode);
        WebAuthenticator hostileAuthenticator(hostile, clock);
        // Leaves lastPort() to speak for this case alone.
        redirects.clear();
        auto signIn = hostileAuthenticator.performWebAuthentication(builder());
        ASSERT_TRUE(hostile.waitUntilIdle());

        std::vector<int> statuses;
        for (const auto& visit : hostile.callbackVisits()) statuses.push_back(visit.status);
        EXPECT_EQ(statuses, c.statuses);

        if (c.outcome == Outcome::KeepsWaiting) {
            EXPECT_TRUE(hostileAuthenticator.isWaiting());
            EXPECT_TRUE(acceptsConnections(lastPort()));
            // A refused callback does not end the wait, so the full limit has to run out before
            // the task fails.
            clock.advance(WebAuthenticator::kTimeout);
            EXPECT_EQ(authenticationMessage([&] { test::run(std::move(signIn)); }),
                      QLatin1String("Sign-in timed out. Please try again."));
        } else {
            const QUrlQuery answer(test::run(std::move(signIn)));
            // A denial is accepted under the same condition as a code: it has to carry the right
            // state.
            EXPECT_EQ(answer.queryItemValue(QStringLiteral("state")), QLatin1String(kState));
            if (c.outcome == Outcome::Code) {
                EXPECT_EQ(answer.queryItemValue(QStringLiteral("code")), QLatin1String(kCode));
            } else {
                EXPECT_FALSE(answer.hasQueryItem(QStringLiteral("code")));
                EXPECT_EQ(answer.queryItemValue(QStringLiteral("error")), QLatin1String("access_denied"));
            }
        }
        // Holds for both branches, after a timeout as well as after an accepted callback.
        EXPECT_FALSE(acceptsConnections(lastPort()));
    }
}

TEST_F(WebAuthenticatorTest, SecondSignInCancelsTheFirstAndClosesItsPort) {
    // In this mode no callback comes back, so the first sign-in is still waiting when the second
    // begins.
    browser.setMode(ScriptedBrowser::Mode::Stop);
    auto first = authenticator.performWebAuthentication(builder());
    const quint16 firstPort = lastPort();
    ASSERT_TRUE(acceptsConnections(firstPort));

    browser.setMode(ScriptedBrowser::Mode::Follow);
    auto second = authenticator.performWebAuthentication(builder());
    // Checked before either task is collected: the first port is already closed when the second
    // call returns.
    EXPECT_FALSE(acceptsConnections(firstPort));
    EXPECT_THROW(test::run(std::move(first)), AuthenticationFlowError);

    const QUrl callback = test::run(std::move(second));
    EXPECT_EQ(QUrlQuery(callback).queryItemValue(QStringLiteral("code")), QLatin1String(kCode));
}

TEST_F(WebAuthenticatorTest, ClosedTabTimesOutAfterTenMinutesOnTheClock) {
    browser.setMode(ScriptedBrowser::Mode::Stop);
    auto signIn = authenticator.performWebAuthentication(builder());
    ASSERT_TRUE(browser.waitUntilIdle());

    // One second short of the limit nothing may have changed; the next second completes it
    // exactly.
    clock.advance(WebAuthenticator::kTimeout - 1s);
    EXPECT_TRUE(authenticator.isWaiting());
    EXPECT_TRUE(acceptsConnections(lastPort()));

    clock.advance(1s);
    // Probed before the task is collected, so the expiry itself has to close the port, not the
    // caller who picks up the error.
    EXPECT_FALSE(acceptsConnections(lastPort()));
    EXPECT_EQ(authenticationMessage([&] { test::run(std::move(signIn)); }),
              QLatin1String("Sign-in timed out. Please try again."));
}

TEST_F(WebAuthenticatorTest, EveryEarlyEndClosesThePortAndSaysWhy) {
    // cancel()
    browser.setMode(ScriptedBrowser::Mode::Stop);
    auto cancelled = authenticator.performWebAuthentication(builder());
    authenticator.cancel();
    EXPECT_FALSE(acceptsConnections(lastPort()));
    try {
        test::run(std::move(cancelled));
        ADD_FAILURE() << "cancel() did not end the sign-in";
    } catch (const AuthenticationFlowError& error) {
        // Cancelling has an error type of its own, so callers can tell it from a timeout or a
        // failed start, which arrive as AppError.
        EXPECT_EQ(error.kind(), AuthenticationFlowError::Case::canceled);
        EXPECT_EQ(error.errorDescription(), QLatin1String("Sign-in was canceled."));
    }

    // The browser cannot be started.
    browser.setFailsToOpen(true);
    // The builder has run by the time the browser refuses to open, so lastPort() is the port of
    // this very attempt.
    auto unopened = authenticator.performWebAuthentication(builder());
    EXPECT_FALSE(acceptsConnections(lastPort()));
    EXPECT_EQ(authenticationMessage([&] { test::run(std::move(unopened)); }),
              QLatin1String("Failed to start authentication session"));
    browser.setFailsToOpen(false);

    // The URL carries no state, an empty one or two: no callback could be
    // told from a forged one, so no browser and no port.
    for (const char* query : {"", "state=", "state=a&state=b"}) {
        SCOPED_TRACE(query);
        // Compared after the attempt to show that no further URL was opened.
        const auto openedBefore = browser.openedUrls().size();
        auto stateless = authenticator.performWebAuthentication([this, query](const QUrl& redirectUri) {
            redirects.push_back(redirectUri);
            QUrl url = identityServer.url(QStringLiteral("/authorize"));
            // The query is put together as text, so the redirect has to be percent-encoded by
            // hand. An empty extra part adds no "&"; "state=" gives "redirect_uri=...&state=".
            url.setQuery(QStringLiteral("redirect_uri=") + QUrl::toPercentEncoding(redirectUri.toString()) +
                         (*query ? QStringLiteral("&") + QLatin1String(query) : QString()));
            return url;
        });
        EXPECT_FALSE(acceptsConnections(lastPort()));
        EXPECT_EQ(authenticationMessage([&] { test::run(std::move(stateless)); }),
                  QLatin1String("Failed to start authentication session"));
        EXPECT_EQ(browser.openedUrls().size(), openedBefore);
    }

    // The URL cannot be built (say, a client id is missing): no browser.
    const auto openedBefore = browser.openedUrls().size();
    // Throws after noting the redirect, so the port can still be probed. The builder's own message
    // has to reach the caller unchanged.
    auto unbuilt = authenticator.performWebAuthentication([this](const QUrl& redirectUri) -> QUrl {
        redirects.push_back(redirectUri);
        throw AppError::authentication(QStringLiteral("not configured"));
    });
    EXPECT_FALSE(acceptsConnections(lastPort()));
    EXPECT_EQ(authenticationMessage([&] { test::run(std::move(unbuilt)); }), QLatin1String("not configured"));
    EXPECT_EQ(browser.openedUrls().size(), openedBefore);
    EXPECT_FALSE(authenticator.isWaiting());
}

TEST_F(WebAuthenticatorTest, DestroyingTheAuthenticatorCancelsTheWaitingSignIn) {
    browser.setMode(ScriptedBrowser::Mode::Stop);
    auto owned = std::make_unique<WebAuthenticator>(browser, clock);
    auto signIn = owned->performWebAuthentication(builder());
    // The task outlives its authenticator, and collecting it afterwards must end in an error, not
    // in an endless wait.
    owned.reset();
    EXPECT_FALSE(acceptsConnections(lastPort()));
    EXPECT_THROW(test::run(std::move(signIn)), AuthenticationFlowError);
}

class LoopbackRedirectListenerTest : public ::testing::Test {
protected:
    // The filter lets each callback through, so these tests depend on the listener's handling of
    // connections and requests alone, without a check of the state.
    void SetUp() override {
        ASSERT_TRUE(listener.listen());
        listener.setCallbackFilter([](const QUrl&) { return true; });
        QObject::connect(&listener, &LoopbackRedirectListener::callbackReceived,
                         [this](const QUrl& url) { callbacks.push_back(url); });
    }
    ManualClock clock;
    LoopbackRedirectListener listener{clock};
    std::vector<QUrl> callbacks;
};

TEST_F(LoopbackRedirectListenerTest, OversizedOrIdleRequestsAreDroppedUnansweredAndTheWaitGoesOn) {
    const quint16 port = listener.port();

    std::string oversized = "GET /oauth2redirect?code=";
    // The filler alone is as long as the limit, so with the rest of the head the request is
    // certainly over it.
    oversized.append(LoopbackRedirectListener::kMaxRequestBytes, 'a');
    oversized += " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    auto dropped = sendRaw(port, oversized);
    EXPECT_EQ(await(dropped), "");

    // One line end but no blank line: the request head is never complete, and the listener has to
    // go on waiting for more.
    auto idle = sendRaw(port, "GET /oauth2redirect?code=x HTTP/1.1\r\n");
    // The timer must exist before the clock moves. If the clock were advanced first, the deadline
    // would start late and the steps below would miss it.
    ASSERT_TRUE(test::spinUntil([&] { return clock.pendingTimerCount() > 0; }));
    clock.advance(LoopbackRedirectListener::kConnectionDeadline - 1s);
    EXPECT_EQ(idle.wait_for(0s), std::future_status::timeout);
    clock.advance(1s);
    EXPECT_EQ(await(idle), "");

    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(listener.isListening());
    auto valid = sendRaw(port, "GET /oauth2redirect?code=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(await(valid).rfind("HTTP/1.1 200 ", 0), 0u);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].query(), QLatin1String("code=x"));
    // Taking a callback closes the port, unlike the two dropped requests before it.
    EXPECT_FALSE(acceptsConnections(port));
}

// Whether the listener has closed the connection of `fd`, without waiting.
bool closedByPeer(int fd) {
    char byte = 0;
    // Peeking leaves any byte in the queue, so the check can be repeated on the same descriptor. A
    // count of 0 is an orderly close; an error other than "nothing to read yet", such as a reset,
    // counts as closed too.
    const ssize_t count = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

TEST_F(LoopbackRedirectListenerTest, FiftyIdleConnectionsAreCappedAndClosedAtAFixedDeadline) {
    const quint16 port = listener.port();
    constexpr int kIdle = 50;
    // Each one starts a request head and never finishes it.
    auto opening = std::async(std::launch::async, [port] {
        std::vector<int> fds;
        for (int i = 0; i < kIdle; ++i) {
            const int fd = connectTo(port);
            // A failed connection is skipped here and shows up as a wrong number of descriptors
            // below.
            if (fd < 0) continue;
            const std::string start = "GET /oauth2redirect?code=x HTTP/1.1\r\n";
            ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
            fds.push_back(fd);
        }
        return fds;
    });
    const std::vector<int> fds = await(opening);
    ASSERT_EQ(fds.size(), std::size_t(kIdle));
    const auto closedCount = [&fds] {
        return std::count_if(fds.begin(), fds.end(), [](int fd) { return closedByPeer(fd); });
    };
    // All but the first eight are closed at accept.
    ASSERT_TRUE(test::spinUntil([&] {
        // Both sides have to agree: with the cap of 8, the listener holds 8 connections and the
        // clients see 50 - 8 = 42 closed.
        return listener.openConnections() == LoopbackRedirectListener::kMaxConnections &&
               closedCount() == kIdle - std::ptrdiff_t(LoopbackRedirectListener::kMaxConnections);
    }));

    // A byte now and then does not buy more time.
    clock.advance(LoopbackRedirectListener::kConnectionDeadline - 1s);
    EXPECT_EQ(listener.openConnections(), LoopbackRedirectListener::kMaxConnections);
    for (const int fd : fds)
        if (!closedByPeer(fd)) ::send(fd, "H", 1, MSG_NOSIGNAL);
    // Lets the listener read the extra bytes before the clock moves; otherwise they could not
    // influence the deadline, and the test would prove nothing.
    ASSERT_TRUE(test::settleEvents());
    clock.advance(1s);
    // One more second completes the original deadline. Had the extra byte restarted it, the eight
    // connections would still be open.
    EXPECT_EQ(listener.openConnections(), 0u);
    // The clients learn of the close through their sockets, so this may take a moment and is
    // polled.
    EXPECT_TRUE(test::spinUntil([&] { return closedCount() == kIdle; }));
    for (const int fd : fds) ::close(fd);

    // The sign-in itself still gets through afterwards.
    EXPECT_TRUE(callbacks.empty());
    // Shows that the closed connections have given their places back.
    auto valid = sendRaw(port, "GET /oauth2redirect?code=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(await(valid).rfind("HTTP/1.1 200 ", 0), 0u);
    EXPECT_EQ(callbacks.size(), 1u);
}

// Until a filter is set a well-formed callback is refused with 400, no signal is sent, and the
// listener stays open.
TEST(LoopbackRedirectListener, WithoutAFilterNoCallbackIsTaken) {
    ManualClock clock;
    LoopbackRedirectListener listener(clock);
    ASSERT_TRUE(listener.listen());
    int callbacks = 0;
    QObject::connect(&listener, &LoopbackRedirectListener::callbackReceived, [&callbacks] { ++callbacks; });
    auto answer = sendRaw(listener.port(), "GET /oauth2redirect?code=x&state=s HTTP/1.1\r\n\r\n");
    EXPECT_EQ(await(answer).rfind("HTTP/1.1 400 ", 0), 0u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(listener.isListening());
}

TEST_F(LoopbackRedirectListenerTest, AnswersOnlyTheRedirectPathAndOnlyToGet) {
    struct Case {
        std::string request;
        std::string statusLine;
    };
    // The path has to match as a whole, so "/oauth2redirect/extra" gets 404. HEAD is refused like
    // POST. A full URL as the target and a request line without a version both count as malformed
    // and get 400.
    const Case cases[] = {
        {"GET /favicon.ico HTTP/1.1\r\n\r\n", "HTTP/1.1 404 "},
        {"GET /oauth2redirect/extra?code=x HTTP/1.1\r\n\r\n", "HTTP/1.1 404 "},
        {"POST /oauth2redirect?code=x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405 "},
        {"HEAD /oauth2redirect?code=x HTTP/1.1\r\n\r\n", "HTTP/1.1 405 "},
        {"GET http://evil.example/oauth2redirect?code=x HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
        {"GET /oauth2redirect?code=x\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        auto answer = sendRaw(listener.port(), c.request);
        const std::string text = await(answer);
        EXPECT_EQ(text.rfind(c.statusLine, 0), 0u) << text.substr(0, 40);
        // The refusal must not repeat the query, which in a real callback holds the code.
        EXPECT_EQ(text.find("code=x"), std::string::npos);
    }
    // All six requests went to the same listener, and none of them ended its wait.
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(listener.isListening());
}

}  // namespace
}  // namespace orvu
