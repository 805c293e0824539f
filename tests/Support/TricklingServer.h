#pragma once

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <chrono>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"

namespace orvu::test {

// An HTTP server on the test's own event loop that answers one request with
// a body it hands out piece by piece when the test says so: a slow link the
// test controls without waiting. Serves http://127.0.0.1:<port>.
class TricklingServer {
public:
    TricklingServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection,
                         [this] { m_peer = m_server.nextPendingConnection(); });
    }
    TricklingServer(const TricklingServer&) = delete;
    TricklingServer& operator=(const TricklingServer&) = delete;

    QUrl origin() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    // Whether the whole request head has arrived.
    bool requestArrived() {
        if (m_peer) m_received += m_peer->readAll();
        return m_received.contains("\r\n\r\n");
    }
    void sendHead(qsizetype contentLength) {
        send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
             QByteArray::number(contentLength) + "\r\n\r\n");
    }
    void send(const QByteArray& bytes) {
        m_peer->write(bytes);
        m_peer->flush();
    }

    // Answers the call's request with `pieces` of one body, one piece every
    // 10 s of `clock`'s time, the first 10 s after the head: each wait is
    // shorter than a 20 s idle limit, and together they take 10 s per piece.
    // Fails the test when the call ends before the last piece.
    // `call` is anything with done(), such as a test's pending coroutine.
    template <typename Call>
    void trickle(Call& call, ManualClock& clock, const QList<QByteArray>& pieces) {
        using namespace std::chrono_literals;
        ASSERT_TRUE(spinUntil([&] { return requestArrived(); })) << "no request reached the slow link";
        qsizetype length = 0;
        for (const QByteArray& piece : pieces) length += piece.size();
        sendHead(length);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            clock.advance(10s);
            ASSERT_FALSE(call.done()) << "ended " << 10 * (i + 1) << " s in";
            const auto before = clock.timeUntilNextDeadline();
            send(pieces[i]);
            if (i + 1 == pieces.size()) break;
            // The piece arrived once the idle timer started afresh.
            ASSERT_TRUE(spinUntil([&] { return clock.timeUntilNextDeadline() > before; })) << i;
        }
        ASSERT_TRUE(spinUntil([&] { return call.done(); }));
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_peer = nullptr;
    QByteArray m_received;
};

}  // namespace orvu::test
