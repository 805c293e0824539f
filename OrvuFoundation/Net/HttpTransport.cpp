#include "OrvuFoundation/Net/HttpTransport.h"

#include <QCoro/QCoroNetworkReply>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <functional>
#include <mutex>

#include "OrvuFoundation/Net/ContentDecoding.h"
#include "OrvuFoundation/Net/NetworkErrorKind.h"

namespace orvu {

HttpTransportError::HttpTransportError(Kind kind, QString detail)
    : m_kind(kind), m_detail(std::move(detail)) {
    m_what = QByteArray(toString(kind)) + ": " + m_detail.toUtf8();
}

const char* toString(HttpTransportError::Kind kind) {
    using Kind = HttpTransportError::Kind;
    switch (kind) {
        case Kind::TimedOut:
            return "timed out";
        case Kind::ConnectionLost:
            return "connection lost";
        case Kind::NotConnected:
            return "not connected";
        case Kind::CannotFindHost:
            return "cannot find host";
        case Kind::Cancelled:
            return "cancelled";
        case Kind::Tls:
            return "TLS failure";
        case Kind::BodyTooLarge:
            return "answer too large";
        case Kind::Other:
            return "request failed";
    }
    return "request failed";
}

std::optional<QByteArray> HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

namespace {

// The host part of a URL, for error details: never the query or user info.
QString safeLocation(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Shared between the coroutine and the cancellation handler, which may run
// on another thread. `mutex` orders a cross-thread abort against the reply's
// deletion: the abort is posted only while the reply is still in flight.
struct Transfer {
    std::mutex mutex;
    QNetworkReply* reply = nullptr;
    bool finished = false;
    bool cancelled = false;
    bool timedOut = false;
    bool tooLarge = false;
    Clock::TimerId idleTimer = 0;  // touched on the reply's thread only
};

void abortForCancel(const std::shared_ptr<Transfer>& transfer) {
    std::unique_lock lock(transfer->mutex);
    if (transfer->finished || transfer->cancelled) return;
    transfer->cancelled = true;
    QNetworkReply* reply = transfer->reply;
    if (reply->thread() == QThread::currentThread()) {
        lock.unlock();
        reply->abort();
        return;
    }
    std::weak_ptr<Transfer> weak = transfer;
    QMetaObject::invokeMethod(
        reply,
        [weak] {
            auto strong = weak.lock();
            if (strong && !strong->finished) strong->reply->abort();
        },
        Qt::QueuedConnection);
}

class NetworkTransport final : public HttpTransport {
public:
    // Without a manager of the caller's, the transport makes its own at its
    // first request: a transport may be made before the application object
    // exists, and a manager made then cannot follow the application's state.
    NetworkTransport(QNetworkAccessManager* manager, std::shared_ptr<Clock> clock)
        : m_manager(manager), m_clock(clock ? std::move(clock) : makeSystemClock()) {}

    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        cancellation.throwIfCancelled();
        const QString scheme = request.url.scheme().toLower();
        if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != "http" && scheme != "https"))
            throw HttpTransportError(HttpTransportError::Kind::Other,
                                     "not an http(s) URL: " + safeLocation(request.url));
        if (request.method.isEmpty())
            throw HttpTransportError(HttpTransportError::Kind::Other, QStringLiteral("empty HTTP method"));

        QNetworkRequest networkRequest(request.url);
        for (const auto& [name, value] : request.headers) networkRequest.setRawHeader(name, value);
        // Compressed answers are decoded here (see ContentDecoding.h); a caller
        // that names its own codings gets the body as it came.
        const bool decodesContent = !networkRequest.hasRawHeader("Accept-Encoding");
        if (decodesContent) networkRequest.setRawHeader("Accept-Encoding", "gzip, deflate");
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                            : QNetworkRequest::ManualRedirectPolicy);
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                    QNetworkRequest::AlwaysNetwork);
        networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        networkRequest.setTransferTimeout(0);  // the idle timer below decides

        auto transfer = std::make_shared<Transfer>();
        if (!m_manager) {
            m_owned = std::make_unique<QNetworkAccessManager>();
            m_manager = m_owned.get();
        }
        transfer->reply = m_manager->sendCustomRequest(networkRequest, request.method, request.body);
        QNetworkReply* const reply = transfer->reply;

        if (request.timeout.count() > 0) {
            // Every byte that moves starts the idle time afresh.
            const std::function<void()> rearm = [transfer, clock = m_clock, idle = request.timeout] {
                if (transfer->idleTimer != 0) clock->cancelTimer(transfer->idleTimer);
                transfer->idleTimer = clock->startTimer(idle, false, [transfer] {
                    {
                        std::lock_guard lock(transfer->mutex);
                        if (transfer->finished || transfer->cancelled) return;
                        transfer->timedOut = true;
                    }
                    transfer->reply->abort();
                });
            };
            rearm();
            // readyRead marks every arrival; downloadProgress is rationed by Qt.
            QObject::connect(reply, &QNetworkReply::readyRead, reply, rearm);
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, rearm);
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, rearm);
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, rearm);
        }
        // A body that announces or reaches more than the limit is not read on.
        const auto limitBody = [transfer] {
            QNetworkReply* const reply = transfer->reply;
            bool known = false;
            const qlonglong declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if ((!known || declared <= kMaxBodyBytes) && reply->bytesAvailable() <= kMaxBodyBytes) return;
            {
                std::lock_guard lock(transfer->mutex);
                if (transfer->finished || transfer->cancelled || transfer->timedOut) return;
                transfer->tooLarge = true;
            }
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, limitBody);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, limitBody);
        const quint64 handler = cancellation.onCancel([transfer] { abortForCancel(transfer); });

        co_await reply;
        // The awaiter stays connected to `finished`, and an aborted reply can
        // still emit it again from a queued call; this frame may be gone by then.
        QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);

        QObject::disconnect(reply, &QNetworkReply::readyRead, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::downloadProgress, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::uploadProgress, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::metaDataChanged, reply, nullptr);
        if (transfer->idleTimer != 0) m_clock->cancelTimer(transfer->idleTimer);
        {
            std::lock_guard lock(transfer->mutex);
            transfer->finished = true;
        }
        cancellation.removeHandler(handler);
        reply->deleteLater();
        co_return outcome(*transfer, request, decodesContent);
    }

private:
    static HttpTransportError bodyTooLarge(const QString& where) {
        return HttpTransportError(
            HttpTransportError::Kind::BodyTooLarge,
            QStringLiteral("the answer from %1 is larger than %2 bytes").arg(where).arg(kMaxBodyBytes));
    }

    static HttpResponse outcome(const Transfer& transfer, const HttpRequest& request, bool decodesContent) {
        QNetworkReply* reply = transfer.reply;
        if (transfer.cancelled) throw CancelledError();
        const QString where = safeLocation(request.url);
        if (transfer.tooLarge) throw bodyTooLarge(where);
        if (transfer.timedOut)
            throw HttpTransportError(
                HttpTransportError::Kind::TimedOut,
                QStringLiteral("no data from %1 for %2 ms").arg(where).arg(request.timeout.count()));
        const QNetworkReply::NetworkError error = reply->error();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (error == QNetworkReply::ConnectionRefusedError)
            throw HttpTransportError(HttpTransportError::Kind::Other,
                                     "cannot connect to host " + where + ": " + reply->errorString());
        if (isNetworkLayerError(error) || !status.isValid() || status.toInt() <= 0)
            throw HttpTransportError(networkErrorKind(error), where + ": " + reply->errorString());

        HttpResponse response;
        response.status = status.toInt();
        response.headers = reply->rawHeaderPairs();
        response.body = reply->readAll();
        if (response.body.size() > kMaxBodyBytes) throw bodyTooLarge(where);
        if (decodesContent) {
            if (std::optional<QByteArray> decoded =
                    decodeContent(response.body, reply->rawHeader("Content-Encoding"), kMaxBodyBytes)) {
                response.body = std::move(*decoded);
                // Both described the coded body.
                response.headers.removeIf([](const QPair<QByteArray, QByteArray>& header) {
                    return header.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0 ||
                           header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
                });
            }
        }
        return response;
    }

    QNetworkAccessManager* m_manager;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<QNetworkAccessManager> m_owned;
};

}  // namespace

std::shared_ptr<HttpTransport> makeNetworkTransport(QNetworkAccessManager* manager,
                                                    std::shared_ptr<Clock> clock) {
    return std::make_shared<NetworkTransport>(manager, std::move(clock));
}

}  // namespace orvu
