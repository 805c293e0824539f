#pragma once

#include "OrvuFoundation/Async/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QUrl>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace orvu {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;  // sent in order
    QByteArray body;
    std::chrono::milliseconds timeout{60000};       // one attempt, connect to last byte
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
class HttpTransportError : public std::exception {
public:
    enum class Kind { TimedOut, ConnectionLost, NotConnected, CannotFindHost, Cancelled, Tls, Other };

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
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) = 0;
};

// The transport over QNetworkAccessManager. TLS verification is always on.
std::shared_ptr<HttpTransport> makeNetworkTransport(QNetworkAccessManager* manager = nullptr);

}  // namespace orvu
