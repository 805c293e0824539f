#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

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

private:
    QTcpServer m_server;
    QTcpSocket* m_peer = nullptr;
    QByteArray m_received;
};

}  // namespace orvu::test
