#include <gtest/gtest.h>

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Net/NetworkErrorKind.h"
#include "Support/Coro.h"
#include "Support/Main/QuietServersWhenABodyEnds.h"
#include "Support/TestHttpServer.h"
#include "Support/TricklingServer.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

using Kind = HttpTransportError::Kind;
using test::Reply;

class HttpTransportTest : public ::testing::Test {
protected:
    HttpTransportTest() : m_clock(std::make_shared<ManualClock>()) {
        m_transport = makeNetworkTransport(&m_manager, m_clock);
    }

    HttpRequest get(const QString& path) const {
        HttpRequest request;
        request.url = m_server.url(path);
        return request;
    }

    // Waits (on the event loop) until the server has received `count` requests.
    bool serverReceived(std::size_t count) {
        return test::spinUntil([&] { return m_server.requests().size() >= count; });
    }

    std::optional<HttpTransportError> failure(HttpRequest request) {
        try {
            test::run(m_transport->send(std::move(request)));
        } catch (const HttpTransportError& error) {
            return error;
        }
        ADD_FAILURE() << "expected a transport failure";
        return std::nullopt;
    }

    Kind failureKind(HttpRequest request) {
        const auto error = failure(std::move(request));
        return error ? error->kind() : Kind::Other;
    }

    test::TestHttpServer m_server;
    QNetworkAccessManager m_manager;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<HttpTransport> m_transport;
};

TEST_F(HttpTransportTest, SendsMethodUrlHeadersAndBodyAndReturnsStatusHeadersAndBody) {
    m_server.route("POST", "/calendars/([^/]+)/events")
        .respond(Reply::json(201, R"({"id":"e1"})").withHeader("ETag", "\"v7\""));

    HttpRequest request;
    request.method = "POST";
    request.url = m_server.url("/calendars/primary/events?sendUpdates=none&q=a%20b");
    request.headers = {{"Authorization", "Bearer t0k"}, {"Content-Type", "application/json"}};
    request.body = R"({"summary":"Standup"})";
    const HttpResponse response = test::run(m_transport->send(request));

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, R"({"id":"e1"})");
    EXPECT_EQ(response.header("etag"), QByteArray("\"v7\""));
    EXPECT_EQ(response.header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    EXPECT_EQ(response.header("X-Missing"), std::nullopt);

    const auto received = m_server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/calendars/primary/events");
    EXPECT_EQ(received[0].pathCaptures, std::vector<std::string>{"primary"});
    EXPECT_EQ(received[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(received[0].queryItem("q"), "a b");
    EXPECT_EQ(received[0].header("authorization"), "Bearer t0k");
    EXPECT_EQ(received[0].body, R"({"summary":"Standup"})");
}

TEST_F(HttpTransportTest, HttpErrorStatusesComeBackAsResponsesWithTheirBodies) {
    const int statuses[] = {204, 304, 400, 401, 403, 404, 409, 410, 429, 500, 503};
    for (const int status : statuses) {
        const std::string path = "/status/" + std::to_string(status);
        const bool bodyless = status == 204 || status == 304;
        m_server.route("GET", path)
            .respond(bodyless ? Reply::empty(status) : Reply::json(status, R"({"error":"x"})"));
        const HttpResponse response = test::run(m_transport->send(get(QString::fromStdString(path))));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, bodyless ? QByteArray() : QByteArray(R"({"error":"x"})")) << status;
    }
}

TEST_F(HttpTransportTest, RedirectIsReturnedUnlessTheRequestAsksToFollowIt) {
    m_server.route("GET", "/old").respond(Reply::empty(302).withHeader("Location", "/new"));
    m_server.route("GET", "/new").respond(Reply::text(200, "moved here"));

    const HttpResponse kept = test::run(m_transport->send(get("/old")));
    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.header("Location"), QByteArray("/new"));
    EXPECT_TRUE(m_server.requests("GET", "/new").empty());

    HttpRequest follow = get("/old");
    follow.followRedirects = true;
    const HttpResponse followed = test::run(m_transport->send(follow));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "moved here");
}

TEST_F(HttpTransportTest, RouteRepliesPlayInOrderThenTheSteadyReplyAndUnknownPathsGet404) {
    m_server.route("GET", "/flaky")
        .enqueue({Reply::json(503, "{}"), Reply::json(200, R"({"n":1})").after(20ms)})
        .respond(Reply::json(200, R"({"n":2})"));
    std::vector<std::pair<int, QByteArray>> seen;
    for (int i = 0; i < 3; ++i) {
        const auto response = test::run(m_transport->send(get("/flaky")));
        seen.emplace_back(response.status, response.body);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, QByteArray>>{
                        {503, "{}"}, {200, R"({"n":1})"}, {200, R"({"n":2})"}}));
    EXPECT_EQ(test::run(m_transport->send(get("/nowhere"))).status, 404);
    EXPECT_EQ(m_server.requests().size(), 4u);
}

// Once a test's body has ended on a fatal failure, the servers call no guard
// or handler (which may read the body's locals) until the next test starts.
TEST_F(HttpTransportTest, AFatalFailureQuietsTheServersGuardsAndHandlersUntilTheNextTest) {
    const auto guarded = std::make_shared<std::atomic<int>>(0);
    const auto handled = std::make_shared<std::atomic<int>>(0);
    m_server.route("GET", "/guarded").guard([guarded](const test::RecordedRequest&) -> std::optional<Reply> {
        ++*guarded;
        return std::nullopt;
    });
    m_server.route("GET", "/handled").handle([handled](const test::RecordedRequest&) {
        ++*handled;
        return Reply::json(200, "{}");
    });
    const auto statuses = [&] {
        return std::pair{test::run(m_transport->send(get("/guarded"))).status,
                         test::run(m_transport->send(get("/handled"))).status};
    };
    EXPECT_EQ(statuses(), (std::pair{404, 200}));

    // What the test main() hears of a fatal failure, and then of the next test.
    test::QuietServersWhenABodyEnds listener;
    listener.OnTestPartResult(::testing::TestPartResult(::testing::TestPartResult::kFatalFailure, __FILE__,
                                                        __LINE__, "a wait gave up"));
    EXPECT_EQ(statuses(), (std::pair{503, 503}));
    listener.OnTestPartResult(::testing::TestPartResult(::testing::TestPartResult::kNonFatalFailure, __FILE__,
                                                        __LINE__, "a check failed"));
    EXPECT_EQ(statuses(), (std::pair{503, 503}));
    EXPECT_EQ(guarded->load(), 1);
    EXPECT_EQ(handled->load(), 1);
    listener.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_EQ(statuses(), (std::pair{404, 200}));
    EXPECT_EQ(guarded->load(), 2);
    EXPECT_EQ(handled->load(), 2);
    EXPECT_EQ(m_server.requests().size(), 8u);
}

TEST_F(HttpTransportTest, AttemptTimeoutAgainstAHangingRouteThrowsTimedOutAndClosesTheConnection) {
    m_server.route("GET", "/hang").respond(Reply::hang());
    HttpRequest request = get("/hang");
    request.timeout = 15s;
    auto sending = m_transport->send(request);
    ASSERT_TRUE(serverReceived(1));

    m_clock->advance(14s);
    EXPECT_FALSE(sending.isReady());
    m_clock->advance(1s);
    try {
        test::run(std::move(sending));
        FAIL() << "expected a timeout";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.kind(), Kind::TimedOut);
        EXPECT_TRUE(error.detail().contains("15000 ms")) << error.detail().toStdString();
    }
    EXPECT_TRUE(m_server.waitForClientClosed(1));
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
}

// Qt may emit `finished` of an aborted reply once more from a queued call;
// by then the sending coroutine has ended and must not be resumed again.
TEST_F(HttpTransportTest, ALateSecondFinishedOfAnAbortedReplyResumesNothing) {
    m_server.route("GET", "/hang").respond(Reply::hang());
    HttpRequest request = get("/hang");
    request.timeout = 15s;
    std::optional<QCoro::Task<HttpResponse>> sending = m_transport->send(request);
    ASSERT_TRUE(serverReceived(1));
    const auto replies = m_manager.findChildren<QNetworkReply*>();
    ASSERT_EQ(replies.size(), 1);
    QNetworkReply* const reply = replies.front();

    m_clock->advance(15s);  // the idle limit aborts the reply
    ASSERT_TRUE(sending->isReady());
    sending.reset();  // the coroutine's frame goes; the reply awaits its deferred deletion
    Q_EMIT reply->finished();
    SUCCEED();
}

// The request timeout is an idle limit: an answer whose bytes keep coming
// completes however long it takes, and one that stops for the timeout fails.
TEST_F(HttpTransportTest, AnAnswerTricklingForLongerThanTheTimeoutCompletesWhileItKeepsMoving) {
    constexpr auto kIdle = 20s;
    constexpr auto kGap = 10s;  // under the idle limit, five gaps make 50 s
    const QList<QByteArray> pieces = {R"({"items":[)", R"({"id":"a"},)", R"({"id":"b"},)", R"({"id":"c"})",
                                      "]}"};
    QByteArray whole;
    for (const QByteArray& piece : pieces) whole += piece;

    for (const bool stallsMidway : {false, true}) {
        test::TricklingServer server;
        HttpRequest request;
        request.url = QUrl(server.origin().toString() + QStringLiteral("/page"));
        request.timeout = kIdle;
        auto sending = m_transport->send(request);
        ASSERT_TRUE(test::spinUntil([&] { return server.requestArrived(); }));
        // The transport's idle timer starts afresh whenever bytes move.
        const auto timerRestarted = [this, kIdle] { return m_clock->timeUntilNextDeadline() == kIdle; };

        server.sendHead(static_cast<int>(whole.size()));
        ASSERT_TRUE(test::spinUntil(timerRestarted));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (stallsMidway && i == 2) {
                m_clock->advance(kIdle);
                break;
            }
            m_clock->advance(kGap);
            server.send(pieces[i]);
            if (i + 1 < pieces.size()) {
                ASSERT_TRUE(test::spinUntil(timerRestarted)) << "piece " << i;
            }
        }

        if (!stallsMidway) {
            const HttpResponse response = test::run(std::move(sending));
            EXPECT_EQ(response.status, 200);
            EXPECT_EQ(response.body, whole);
            continue;
        }
        try {
            test::run(std::move(sending));
            ADD_FAILURE() << "an answer that stopped for the idle limit completed";
        } catch (const HttpTransportError& error) {
            EXPECT_EQ(error.kind(), Kind::TimedOut);
        }
        EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
    }
}

TEST_F(HttpTransportTest, CancellationAbortsTheTransferWithCancelledErrorAndTheServerSeesTheClose) {
    m_server.route("GET", "/hang").respond(Reply::hang());
    m_server.route("GET", "/slow").respond(Reply::json(200, "{}").after(1h));
    struct Case {
        const char* name;
        const char* path;
        bool fromAnotherThread;
    };
    const Case cases[] = {
        {"hanging, same thread", "/hang", false},
        {"hanging, another thread", "/hang", true},
        {"delayed reply", "/slow", false},
    };
    int closes = 0;
    for (const Case& c : cases) {
        auto token = CancellationToken::create();
        auto sending = m_transport->send(get(c.path), token);
        ASSERT_TRUE(serverReceived(static_cast<std::size_t>(closes + 1))) << c.name;
        if (c.fromAnotherThread) {
            std::thread([token] { token.cancel(); }).join();
        } else {
            token.cancel();
        }
        EXPECT_THROW(test::run(std::move(sending)), CancelledError) << c.name;
        EXPECT_TRUE(m_server.waitForClientClosed(++closes)) << c.name;
    }
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
}

// A send cancelled while it waits for a connection (every one is held by an
// unanswered request) never reaches the server, even when connections come
// free at the moment it is cancelled: a later send must not be overtaken by
// an abandoned one.
TEST_F(HttpTransportTest, ASendCancelledWhileWaitingForAConnectionNeverGoesOut) {
    m_server.route("GET", "/hang").respond(Reply::hang());
    m_server.route("PATCH", "/write").respond(Reply::json(200, "{}"));
    constexpr int kHeld = 8;  // more than the connections one host gets
    constexpr int kRounds = 20;
    int closes = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<CancellationToken> holders;
        std::vector<QCoro::Task<HttpResponse>> holding;
        for (int i = 0; i < kHeld; ++i) {
            holders.push_back(CancellationToken::create());
            holding.push_back(m_transport->send(get(QStringLiteral("/hang")), holders.back()));
        }
        HttpRequest stale;
        stale.method = "PATCH";
        stale.url = m_server.url(QStringLiteral("/write"));
        stale.body = "stale " + QByteArray::number(round);
        const auto staleToken = CancellationToken::create();
        auto staleSend = m_transport->send(stale, staleToken);
        // Qt opens six connections to one host; the rest wait behind them.
        ASSERT_TRUE(test::spinUntil(
            [&] { return m_server.requests("GET", "/hang").size() >= std::size_t(closes + 6); }));

        staleToken.cancel();
        for (const auto& holder : holders) holder.cancel();
        EXPECT_THROW(test::run(std::move(staleSend)), CancelledError);
        for (auto& task : holding) EXPECT_THROW(test::run(std::move(task)), CancelledError);

        HttpRequest fresh = stale;
        fresh.body = "fresh " + QByteArray::number(round);
        EXPECT_EQ(test::run(m_transport->send(fresh)).status, 200);
        closes = static_cast<int>(m_server.requests("GET", "/hang").size());
        EXPECT_TRUE(m_server.waitForClientClosed(closes));
    }
    // Give anything still queued inside the network stack its chance to leave.
    HttpRequest last = get(QStringLiteral("/write"));
    last.method = "PATCH";
    last.body = "last";
    EXPECT_EQ(test::run(m_transport->send(last)).status, 200);
    for (const auto& request : m_server.requests("PATCH", "/write"))
        EXPECT_FALSE(request.body.starts_with("stale")) << request.body;
}

TEST_F(HttpTransportTest, AlreadyCancelledTokenSendsNothing) {
    auto token = CancellationToken::create();
    token.cancel();
    EXPECT_THROW(test::run(m_transport->send(get("/any"), token)), CancelledError);
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(HttpTransportTest, ConnectionResetBeforeTheResponseThrowsConnectionLost) {
    m_server.route("GET", "/reset").respond(Reply::reset());
    EXPECT_EQ(failureKind(get("/reset")), Kind::ConnectionLost);
}

TEST_F(HttpTransportTest, UnusableTargetsFailWithAClearKind) {
    QTcpServer closedPort;
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost));
    const quint16 refusedPort = closedPort.serverPort();
    closedPort.close();

    QUrl tlsToPlainServer = m_server.url("/tls");
    tlsToPlainServer.setScheme("https");

    struct Case {
        QString url;
        Kind kind;
        QString detail;
    };
    const Case cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/").arg(refusedPort), Kind::Other, "cannot connect to host"},
        {"http://orvu-test-host.invalid/", Kind::CannotFindHost, "orvu-test-host.invalid"},
        {tlsToPlainServer.toString(), Kind::Tls, "https://127.0.0.1"},
        {"ftp://127.0.0.1/file", Kind::Other, "not an http(s) URL"},
        {"not a url", Kind::Other, "not an http(s) URL"},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = QUrl(c.url);
        const auto error = failure(request);
        ASSERT_TRUE(error) << c.url.toStdString();
        EXPECT_EQ(error->kind(), c.kind) << c.url.toStdString();
        EXPECT_TRUE(error->detail().contains(c.detail)) << error->detail().toStdString();
    }
}

TEST_F(HttpTransportTest, FailureDetailsNeverCarryTheQueryOrUserInfo) {
    HttpRequest request;
    request.url = QUrl("ftp://user:secret@127.0.0.1/x?access_token=hidden");
    try {
        test::run(m_transport->send(request));
        FAIL() << "expected a failure";
    } catch (const HttpTransportError& error) {
        EXPECT_FALSE(error.detail().contains("secret"));
        EXPECT_FALSE(error.detail().contains("hidden"));
    }
}

TEST(NetworkErrorKind, MapsQtNetworkErrorsToTransportKinds) {
    struct Case {
        QNetworkReply::NetworkError error;
        Kind kind;
    };
    const Case cases[] = {
        {QNetworkReply::TimeoutError, Kind::TimedOut},
        {QNetworkReply::RemoteHostClosedError, Kind::ConnectionLost},
        {QNetworkReply::TemporaryNetworkFailureError, Kind::NotConnected},
        {QNetworkReply::NetworkSessionFailedError, Kind::NotConnected},
        {QNetworkReply::HostNotFoundError, Kind::CannotFindHost},
        {QNetworkReply::ConnectionRefusedError, Kind::Other},
        {QNetworkReply::OperationCanceledError, Kind::Cancelled},
        {QNetworkReply::SslHandshakeFailedError, Kind::Tls},
        {QNetworkReply::UnknownNetworkError, Kind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(networkErrorKind(c.error), c.kind) << c.error;
    EXPECT_TRUE(isNetworkLayerError(QNetworkReply::RemoteHostClosedError));
    EXPECT_FALSE(isNetworkLayerError(QNetworkReply::ContentNotFoundError));
    EXPECT_FALSE(isNetworkLayerError(QNetworkReply::InternalServerError));
    EXPECT_FALSE(isNetworkLayerError(QNetworkReply::NoError));
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// A body of repeated text compresses more than a thousandfold; Qt's own
// decoding returned only its first 4 MiB and reported success.
TEST_F(HttpTransportTest, ALargeCompressedAnswerArrivesWholeAndDecoded) {
    const std::string body(5 * 1024 * 1024 + 611, 'a');
    m_server.route("GET", "/large").respond(Reply::text(200, body));
    const HttpResponse response = test::run(m_transport->send(get(QStringLiteral("/large"))));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body.size(), qsizetype(body.size()));
    EXPECT_TRUE(response.body == QByteArray(body.data(), qsizetype(body.size())));
    for (const auto& [name, value] : response.headers)
        EXPECT_NE(name.toLower(), QByteArray("content-encoding")) << "the header described the coded body";
}

// An answer past the body limit is refused with its own kind, whether its
// length is declared, it comes in chunks of unknown total, or it is small
// on the wire and expands past the limit once decoded; never returned cut.
TEST_F(HttpTransportTest, AnAnswerPastTheBodyLimitIsRefusedHoweverItsLengthShows) {
    constexpr qsizetype kSize = qsizetype(40) * 1024 * 1024;
    static_assert(kSize > HttpTransport::kMaxBodyBytes);
    Reply declared = Reply::text(200, std::string(kSize, 'a'));
    declared.contentType = "application/octet-stream";  // sent as it is, with its Content-Length
    m_server.route("GET", "/declared").respond(declared);
    m_server.route("GET", "/compressed").respond(Reply::text(200, std::string(kSize, 'a')));

    for (const char* path : {"/declared", "/compressed"}) {
        const auto error = failure(get(QString::fromLatin1(path)));
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->kind(), Kind::BodyTooLarge) << path << ": " << error->what();
    }

    test::TricklingServer chunked;
    HttpRequest request;
    request.url = QUrl(chunked.origin().toString() + QStringLiteral("/chunked"));
    auto sending = m_transport->send(request);
    ASSERT_TRUE(test::spinUntil([&] { return chunked.requestArrived(); }));
    chunked.send(
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
        "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray mebibyte(1024 * 1024, 'c');
    for (qsizetype sent = 0; sent < kSize; sent += mebibyte.size())
        chunked.send("100000\r\n" + mebibyte + "\r\n");
    try {
        test::run(std::move(sending));
        ADD_FAILURE() << "a chunked answer past the limit came back";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.kind(), Kind::BodyTooLarge) << error.what();
    }
}

TEST_F(HttpTransportTest, ACallerThatNamesItsCodingsGetsTheBodyAsItCame) {
    m_server.route("GET", "/plain").respond(Reply::text(200, std::string(64 * 1024, 'b')));
    HttpRequest request = get(QStringLiteral("/plain"));
    request.headers.append(qMakePair(QByteArray("Accept-Encoding"), QByteArray("identity")));
    const HttpResponse response = test::run(m_transport->send(request));
    EXPECT_EQ(response.body, QByteArray(64 * 1024, 'b'));
}

}  // namespace
}  // namespace orvu
