#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

class QTcpServer;
class QTcpSocket;

namespace orvu {

// A one-shot HTTP listener on 127.0.0.1 that receives the browser's OAuth
// redirect (RFC 8252 loopback redirect). It binds an ephemeral port and
// answers:
//   - GET /oauth2redirect that the callback filter accepts: a fixed page that
//     echoes nothing of the request; callbackReceived() fires once with the
//     full callback URL and the listener closes its port and every connection;
//   - GET /oauth2redirect that the filter refuses, or any such GET while no
//     filter is set: 400 with a fixed page, and the listener keeps waiting;
//   - any other path: 404; any other method on the path: 405 (Allow: GET);
//     a malformed request line: 400. The listener keeps waiting.
// At most 8 connections are served at once; a further one is closed at
// accept. Each connection has 10 s on the clock from its accept to deliver
// its request head (bytes that trickle in do not extend it); a head over
// 16 KiB or a connection past its deadline is dropped without an answer.
// Request bodies are never read.
//
// Lives on the thread that created it (its event loop serves the sockets);
// the clock must belong to the same thread and outlive the listener.
class LoopbackRedirectListener : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxRequestBytes = 16 * 1024;
    static constexpr std::chrono::seconds kConnectionDeadline{10};
    static constexpr std::size_t kMaxConnections = 8;

    explicit LoopbackRedirectListener(Clock& clock, QObject* parent = nullptr);
    ~LoopbackRedirectListener() override;

    // Binds 127.0.0.1 on an ephemeral port. False when the port cannot be bound.
    bool listen();
    bool isListening() const;
    quint16 port() const;  // 0 before listen() and after close()
    // http://127.0.0.1:<port>/oauth2redirect
    QUrl redirectUri() const;

    // Decides whether a GET on the redirect path is the awaited callback;
    // until one is set, none is.
    void setCallbackFilter(std::function<bool(const QUrl& callbackUrl)> accepts);

    // The connections being served now.
    std::size_t openConnections() const { return m_connections.size(); }

    // Stops listening and drops every open connection. Idempotent.
    void close();

Q_SIGNALS:
    void callbackReceived(const QUrl& callbackUrl);

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void armDeadline(QTcpSocket* socket);
    void drop(QTcpSocket* socket);
    void respond(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& page,
                 const QByteArray& extraHeaders = {});

    Clock& m_clock;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    std::function<bool(const QUrl&)> m_accepts;
    std::map<QTcpSocket*, std::unique_ptr<Connection>> m_connections;
    bool m_delivered = false;
};

}  // namespace orvu
