#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QUrl>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"

class QNetworkAccessManager;

namespace orvu {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;  // sent in order
    QByteArray body;
    // The idle limit of the attempt: it fails with TimedOut when no byte is
    // sent or received for this long (the wait for the connection and for
    // the first answer byte included). A slow answer that keeps arriving
    // never times out; callers bound the whole attempt themselves.
    std::chrono::milliseconds timeout{60000};
    bool followRedirects = false;
};

struct HttpResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Case-insensitive header lookup; the first match.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// A request that ended without an HTTP status. HTTP error statuses are not
// failures of the transport: they come back as responses.
//   TimedOut            the connection stayed idle for the request's timeout
//   ConnectionLost      the connection closed or reset before the response was complete
//   NotConnected        no usable network
//   CannotFindHost      the host name did not resolve
//   Cancelled           the transfer was aborted by something other than the caller's token
//   Tls                 the TLS handshake or the server's certificate failed
//   BodyTooLarge        the answer's body (as sent, or once decoded) would pass
//                       HttpTransport::kMaxBodyBytes; the transfer is aborted
//                       as soon as that is known, and no part of it is returned
//   Other               anything else: a refused connection ("cannot connect to
//                       host" in the detail), a request that is not valid HTTP(S)
// Details name the host, never the query or user info, which may hold secrets.
class HttpTransportError : public std::exception {
public:
    enum class Kind {
        TimedOut,
        ConnectionLost,
        NotConnected,
        CannotFindHost,
        Cancelled,
        Tls,
        BodyTooLarge,
        Other
    };

    HttpTransportError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

// Sends one HTTP request. Implementations run on the caller's thread's event
// loop. A cancelled token aborts the transfer and throws CancelledError.
// Redirects are returned as responses unless the request asks to follow them
// (then only to a URL at least as safe: never https -> http).
class HttpTransport {
public:
    // The largest body an answer may have, before and after its content
    // coding is undone. No answer Orvu asks for comes near it.
    static constexpr qsizetype kMaxBodyBytes = qsizetype(32) * 1024 * 1024;

    virtual ~HttpTransport() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) = 0;
};

const char* toString(HttpTransportError::Kind kind);

// The transport over QNetworkAccessManager. TLS verification is always on.
// Cookies and the HTTP cache are not used: a response depends only on the
// request. With no manager given, the transport owns one on the calling
// thread; with no clock, it uses the system clock for idle timeouts. The
// transport and the manager must outlive every send in flight, and sends run
// on the manager's (and the clock's) thread.
std::shared_ptr<HttpTransport> makeNetworkTransport(QNetworkAccessManager* manager = nullptr,
                                                    std::shared_ptr<Clock> clock = nullptr);

}  // namespace orvu
