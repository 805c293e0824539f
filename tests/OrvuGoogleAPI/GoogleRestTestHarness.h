#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QtCore/QtGlobal>
#include <QtNetwork/QNetworkAccessManager>
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"

// What the tests of the clients on the shared request path (free/busy, Tasks,
// Directory) share: a fixture over the fake Google, a token provider that hands out scripted tokens and
// counts invalidations, a transport decorator over the real network
// transport that keeps every request as the client built it (URLs exactly as
// encoded) and counts sends in flight, and a driver that moves a manual clock
// only while the client waits on it, never while a request travels.

namespace orvu::test {

// Hands out the queued tokens in order, then repeats the last one.
class CountingTokenProvider : public TokenProvider {
public:
    explicit CountingTokenProvider(
        std::deque<QString> tokens = {QString::fromLatin1(FakeGoogle::kDefaultToken)})
        : m_tokens(std::move(tokens)) {}

    QCoro::Task<QString> accessToken(QString account) override {
        accounts.push_back(account);
        const QString token = m_tokens.front();
        if (m_tokens.size() > 1) m_tokens.pop_front();
        co_return token;
    }
    QCoro::Task<void> invalidateToken(QString account) override {
        invalidated.push_back(account);
        co_return;
    }

    std::vector<QString> accounts;
    std::vector<QString> invalidated;

private:
    std::deque<QString> m_tokens;
};

class RecordingTransport : public HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<HttpTransport> inner) : m_inner(std::move(inner)) {}

    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        sent.push_back(request);
        ++m_inFlight;
        std::exception_ptr failure;
        try {
            QCoro::Task<HttpResponse> exchange = m_inner->send(std::move(request), cancellation);
            HttpResponse response = co_await std::move(exchange);
            --m_inFlight;
            co_return response;
        } catch (...) {
            failure = std::current_exception();
        }
        --m_inFlight;
        std::rethrow_exception(failure);
    }

    int inFlight() const { return m_inFlight; }
    std::size_t started() const { return sent.size(); }
    // The URLs as they went out, percent-encoding kept.
    std::vector<std::string> urls() const {
        std::vector<std::string> result;
        for (const HttpRequest& request : sent) result.push_back(request.url.toEncoded().toStdString());
        return result;
    }

    std::vector<HttpRequest> sent;

private:
    std::shared_ptr<HttpTransport> m_inner;
    int m_inFlight = 0;
};

// How the driver treats a send that the fake holds without answering. With
// MayHang, every request the transport sent must be on the server's record:
// do not clear the server's requests before such a drive.
enum class HeldRequests { Answered, MayHang };

// Runs `call` to its end: lets the network settle (every send answered, or
// with MayHang also: every send held by the server), then moves the clock to
// its next deadline, and again, until the call ends.
template <typename T>
void driveToEnd(Pending<T>& call, ManualClock& clock, const RecordingTransport& transport,
                TestHttpServer& server, HeldRequests held = HeldRequests::Answered) {
    while (!call.done()) {
        const bool settled = spinUntil([&] {
            if (call.done() || transport.inFlight() == 0) return true;
            return held == HeldRequests::MayHang && server.requests().size() >= transport.started();
        });
        ASSERT_TRUE(settled) << "a request never settled";
        if (call.done()) return;
        if (!clock.advanceToNextDeadline()) {
            ASSERT_TRUE(spinUntil([&] { return call.done() || clock.timeUntilNextDeadline().has_value(); },
                                  std::chrono::seconds(5)))
                << "the call waits on nothing the test can move";
        }
    }
}

// Collects every log message of the process while it lives, with its level
// and category ("app.quillet.orvu.GoogleDirectory: ..." style lines).
class LogCapture {
public:
    struct Line {
        QtMsgType level;
        std::string category;
        std::string text;
    };

    LogCapture() {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines;

    // Whether any line of the capture mentions `text`.
    bool mentions(const std::string& text) const {
        for (const Line& line : lines)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType level, const QMessageLogContext& context, const QString& message) {
        if (LogCapture* capture = current())
            capture->lines.push_back(
                {level, context.category ? context.category : "", message.toStdString()});
    }

    QtMessageHandler m_previous = nullptr;
};

inline double elapsedSeconds(const Clock& clock, Clock::Duration since) {
    return std::chrono::duration<double>(clock.monotonicNow() - since).count();
}

// The error a finished call ended with, rethrown as E; fails the test when it
// ended otherwise.
template <typename E, typename T>
std::optional<E> failureOf(const Pending<T>& call) {
    if (!call.done() || !call.error()) {
        ADD_FAILURE() << "the call did not fail";
        return std::nullopt;
    }
    try {
        std::rethrow_exception(call.error());
    } catch (const E& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "unexpected failure: " << other.what();
    } catch (...) {
        ADD_FAILURE() << "unexpected failure";
    }
    return std::nullopt;
}

// The fixture of a client test over the fake: the fake Google, a manual
// clock, the recording transport over the real network stack and the
// counting token provider. A test adds its API's fake and its limiter.
class GoogleRestTest : public ::testing::Test {
protected:
    GoogleRestTest()
        : m_clock(std::make_shared<ManualClock>()),
          m_transport(std::make_shared<RecordingTransport>(makeNetworkTransport(&m_manager, m_clock))),
          m_tokens(std::make_shared<CountingTokenProvider>()) {}

    // Drives a call to its end, moving the clock only while the call waits on it.
    template <typename T>
    void drive(Pending<T>& call, HeldRequests held = HeldRequests::Answered) {
        driveToEnd(call, *m_clock, *m_transport, m_google.server(), held);
    }

    template <typename T>
    Pending<T> run(QCoro::Task<T> task, HeldRequests held = HeldRequests::Answered) {
        Pending<T> call(std::move(task));
        drive(call, held);
        return call;
    }

    // Runs a call to its end and returns its value (rethrows its failure).
    template <typename T>
    T finish(QCoro::Task<T> task) {
        Pending<T> call = run(std::move(task));
        if (call.error()) std::rethrow_exception(call.error());
        if constexpr (!std::is_void_v<T>) return *call.value();
    }

    // Starts a call of `client`, drops the client once the call waits on the
    // clock (a retry's back-off), and drives the call to its end. ASan
    // reports any use of the dropped client.
    template <typename T, typename Client, typename Start>
    Pending<T> runDroppingTheClient(std::unique_ptr<Client> client, Start start) {
        Pending<T> call(start(*client));
        EXPECT_TRUE(spinUntil([&] { return call.done() || m_clock->pendingSleepCount() > 0; }));
        EXPECT_FALSE(call.done()) << "the call ended before it waited";
        client.reset();
        drive(call);
        return call;
    }

    std::vector<RecordedRequest> requests() { return m_google.server().requests(); }

    // The origins a client must refuse to send the token to, each with the
    // loopback switch it is made with: http and https hosts outside Google,
    // Google's host over plain http, and the fake without the switch.
    std::vector<std::pair<QUrl, bool>> refusedOrigins() const {
        return {{QUrl("http://api.example.com"), true},
                {QUrl("https://api.example.com"), true},
                {QUrl("http://www.googleapis.com"), true},
                {m_google.origin(), false}};
    }

    // Checks that a call ended with AppError::api 0 before any token or request.
    template <typename T>
    void expectRefusedBeforeSending(QCoro::Task<T> task, const QUrl& origin) {
        const auto tokensBefore = m_tokens->accounts.size();
        const auto sentBefore = m_transport->started();
        Pending<T> call = run(std::move(task));
        const auto refusal = failureOf<AppError>(call);
        ASSERT_TRUE(refusal) << origin.toString().toStdString();
        EXPECT_EQ(refusal->kind(), AppError::Case::api) << origin.toString().toStdString();
        EXPECT_EQ(refusal->statusCode(), 0) << origin.toString().toStdString();
        EXPECT_EQ(m_tokens->accounts.size(), tokensBefore) << origin.toString().toStdString();
        EXPECT_EQ(m_transport->started(), sentBefore) << origin.toString().toStdString();
    }

    // Checks that a call whose three attempts all hung ended with the
    // timed-out network error at the foreground total deadline of 45 s (idle
    // attempts end after 20 s, the third is cut by the time left), and that
    // the fake saw every abandoned connection close.
    template <typename T>
    void expectTimedOutAfterThreeHungAttempts(const Pending<T>& call, Clock::Duration start) {
        const auto failure = failureOf<AppError>(call);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), AppError::Case::network);
        EXPECT_EQ(failure->networkFailure().code, -1001);
        const double elapsed = elapsedSeconds(*m_clock, start);
        EXPECT_NEAR(elapsed, 45.0, 0.01);
        EXPECT_EQ(requests().size(), 3u);
        EXPECT_TRUE(m_google.server().waitForClientClosed(3));
    }

    FakeGoogle m_google;
    QNetworkAccessManager m_manager;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<RecordingTransport> m_transport;
    std::shared_ptr<CountingTokenProvider> m_tokens;
};

}  // namespace orvu::test
