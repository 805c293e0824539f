#include "orvu_Calendar/Accounts/LoopbackRedirectListener.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("LoopbackRedirectListener");
}

QByteArray page(const char* heading, const char* text) {
    return QByteArray(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Orvu</title></head><body><h1>") +
           heading + "</h1><p>" + text + "</p></body></html>\n";
}

bool isToken(const QByteArray& text) {
    if (text.isEmpty()) return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

struct LoopbackRedirectListener::Connection {
    QByteArray head;
    Clock::TimerId deadline = 0;
    bool answered = false;
};

LoopbackRedirectListener::LoopbackRedirectListener(Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock) {}

LoopbackRedirectListener::~LoopbackRedirectListener() {
    close();
}

bool LoopbackRedirectListener::listen() {
    if (m_server) return m_server->isListening();
    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(8);
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackRedirectListener::onNewConnection);
    if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        qCWarning(logCategory()) << "Cannot listen on 127.0.0.1:" << m_server->errorString();
        close();
        return false;
    }
    m_port = m_server->serverPort();
    return true;
}

bool LoopbackRedirectListener::isListening() const {
    return m_server && m_server->isListening();
}

quint16 LoopbackRedirectListener::port() const {
    return m_port;
}

QUrl LoopbackRedirectListener::redirectUri() const {
    return QUrl(QStringLiteral("http://127.0.0.1:") + QString::number(m_port) +
                QLatin1String(OAuthConfiguration::kLoopbackRedirectPath));
}

void LoopbackRedirectListener::setCallbackFilter(std::function<bool(const QUrl&)> accepts) {
    m_accepts = std::move(accepts);
}

void LoopbackRedirectListener::close() {
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    m_port = 0;
    auto connections = std::move(m_connections);
    m_connections.clear();
    for (auto& [socket, connection] : connections) {
        if (connection->deadline) m_clock.cancelTimer(connection->deadline);
        socket->disconnect(this);
        if (connection->answered) {
            // The answer is already with the operating system; let it go out.
            socket->disconnectFromHost();
        } else {
            socket->abort();
        }
        socket->deleteLater();
    }
}

void LoopbackRedirectListener::onNewConnection() {
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // A browser sends its one redirect on one or two connections; more
        // at once are a local program holding the port, not the sign-in.
        if (m_delivered || m_connections.size() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kMaxRequestBytes + 1);
        m_connections.emplace(socket, std::make_unique<Connection>());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        armDeadline(socket);
        if (socket->bytesAvailable() > 0) onReadyRead(socket);
    }
}

void LoopbackRedirectListener::armDeadline(QTcpSocket* socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end()) return;
    found->second->deadline = m_clock.startTimer(kConnectionDeadline, false, [this, socket] {
        const auto it = m_connections.find(socket);
        if (it == m_connections.end()) return;
        it->second->deadline = 0;
        drop(socket);
    });
}

void LoopbackRedirectListener::drop(QTcpSocket* socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end()) return;
    if (found->second->deadline) m_clock.cancelTimer(found->second->deadline);
    const bool answered = found->second->answered;
    m_connections.erase(found);
    socket->disconnect(this);
    if (answered)
        socket->disconnectFromHost();
    else
        socket->abort();
    socket->deleteLater();
}

void LoopbackRedirectListener::respond(QTcpSocket* socket, int status, const QByteArray& reason,
                                       const QByteArray& body, const QByteArray& extraHeaders) {
    const auto found = m_connections.find(socket);
    if (found != m_connections.end()) found->second->answered = true;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                          "\r\n"
                          "Content-Type: text/html; charset=utf-8\r\n"
                          "Content-Length: " +
                          QByteArray::number(body.size()) +
                          "\r\n"
                          "Cache-Control: no-store\r\n"
                          "Referrer-Policy: no-referrer\r\n"
                          "X-Content-Type-Options: nosniff\r\n"
                          "Content-Security-Policy: default-src 'none'\r\n"
                          "Connection: close\r\n" +
                          extraHeaders + "\r\n" + body;
    socket->write(response);
    socket->flush();
    drop(socket);
}

void LoopbackRedirectListener::onReadyRead(QTcpSocket* socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end()) return;
    Connection& connection = *found->second;
    if (connection.answered) return;
    connection.head.append(socket->read(kMaxRequestBytes + 1 - connection.head.size()));
    const qsizetype end = connection.head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (connection.head.size() > kMaxRequestBytes) drop(socket);
        return;
    }
    if (end + 4 > kMaxRequestBytes) {
        drop(socket);
        return;
    }

    const QByteArray requestLine = connection.head.left(connection.head.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].startsWith('/') ||
        !parts[2].startsWith("HTTP/1.")) {
        respond(socket, 400, "Bad Request",
                page("Bad request", "This address only takes the sign-in redirect."));
        return;
    }
    const QByteArray& method = parts[0];
    const QByteArray& target = parts[1];
    const qsizetype queryStart = target.indexOf('?');
    const QByteArray path = queryStart < 0 ? target : target.left(queryStart);
    if (path != OAuthConfiguration::kLoopbackRedirectPath) {
        respond(socket, 404, "Not Found", page("Not found", "This address only takes the sign-in redirect."));
        return;
    }
    if (method != "GET") {
        respond(socket, 405, "Method Not Allowed",
                page("Not allowed", "The sign-in redirect is a GET request."), "Allow: GET\r\n");
        return;
    }
    const QUrl callback(
        QStringLiteral("http://127.0.0.1:") + QString::number(m_port) + QString::fromLatin1(target),
        QUrl::StrictMode);
    if (!callback.isValid() || !m_accepts || !m_accepts(callback)) {
        respond(socket, 400, "Bad Request",
                page("Sign-in not recognised",
                     "This answer does not belong to the sign-in Orvu is waiting for."));
        return;
    }

    m_delivered = true;
    respond(socket, 200, "OK", page("Sign-in received", "You can close this tab and return to Orvu."));
    close();
    Q_EMIT callbackReceived(callback);
}

}  // namespace orvu
