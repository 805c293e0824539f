/*
 * Keeps one long-lived HTTP event stream per started account and turns its push events into
 * handler calls and signals. Control runs in a loop: connectStream fetches a credential and sends
 * the GET, onData parses and delivers, and onFinished or the idle timer closes the stream and has
 * scheduleReconnect plan the next round. These steps share the account's Stream record in
 * m_streams, which callbacks look up again by account instead of holding on to it. closeStream
 * raises the record's generation, so work left from an earlier attempt on that record sees a
 * different number and stops.
 */
#include "orvu_Calendar/Push/PushTransport.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "orvu_Calendar/Push/Relay/PushEventStream.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {

namespace {

const QLoggingCategory& pushLog() {
    return log::category("PushChannelService");
}

}  // namespace

// Held by shared_ptr, so a method's local copy stays valid even if a slot or handler removes the
// account from m_streams meanwhile.
struct PushTransport::Stream {
    QString account;
    quint64 generation = 0;  // bumped by every connect and close; stale work checks it
    QPointer<QNetworkReply> reply;
    PushEventStream parser;
    // The wait before jitter for the next retry to be planned; while a retry is already waiting,
    // this is the doubled value for the one after it.
    std::chrono::seconds backoff = kInitialBackoff;
    Clock::TimerId idleTimer = 0;
    // Zero means no retry is planned, and scheduleReconnect relies on that.
    Clock::TimerId reconnectTimer = 0;
    // Set by the first body bytes of a 200 answer, not by sending the request.
    bool connected = false;
    int attempts = 0;
    qint64 bytes = 0;
};

// m_network is read from m_environment because the parameter has been moved from by then; this
// needs m_environment to be declared before m_network.
PushTransport::PushTransport(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)), m_network(m_environment.network) {
    // Without a manager of the environment's, the transport makes its own at
    // its first connection: the push services are made before the
    // application object, and a manager made then cannot follow its state.
    if (!m_environment.jitter)
        m_environment.jitter = [] { return QRandomGenerator::system()->generateDouble(); };
    if (m_environment.center) {
        // The observer holds a QPointer, so a wake notice that arrives after the transport is
        // destroyed does nothing.
        QPointer<PushTransport> self(this);
        m_wakeObserver = m_environment.center->addObserver(QLatin1String(WallClockTimer::kSystemDidWake),
                                                           [self](const Notification&) {
                                                               if (self) self->reconnectNow();
                                                           });
    }
    if (m_environment.reachability)
        connect(m_environment.reachability, &NetworkReachability::onlineChanged, this, [this](bool online) {
            // Going offline is ignored here; a broken stream shows up through its reply finishing
            // or through the idle timer.
            if (online) reconnectNow();
        });
}

// Runs while the members still exist, so open replies are aborted before m_ownedNetwork is
// destroyed.
PushTransport::~PushTransport() {
    stopAll();
}

void PushTransport::setPushHandler(PushHandler handler) {
    m_handler = std::move(handler);
}

bool PushTransport::isStarted(const QString& account) const {
    return m_streams.contains(account);
}

bool PushTransport::isConnected(const QString& account) const {
    const auto stream = m_streams.value(account);
    return stream && stream->connected;
}

// A sorted copy: QHash has no fixed order, and stopAll can loop over the copy while stop() removes
// entries from the map.
QStringList PushTransport::accounts() const {
    QStringList accounts = m_streams.keys();
    accounts.sort();
    return accounts;
}

int PushTransport::connectionAttempts(const QString& account) const {
    const auto stream = m_streams.value(account);
    return stream ? stream->attempts : 0;
}

qint64 PushTransport::bytesReceived(const QString& account) const {
    const auto stream = m_streams.value(account);
    return stream ? stream->bytes : 0;
}

std::chrono::seconds PushTransport::nextBackoff(const QString& account) const {
    const auto stream = m_streams.value(account);
    return stream ? stream->backoff : kInitialBackoff;
}

// A second start of the same account changes nothing: neither the open connection nor the back-off
// is touched. With an unconfigured relay the account is not remembered, so it has to be started
// again later.
void PushTransport::start(const QString& account) {
    if (account.isEmpty() || m_streams.contains(account)) return;
    if (!m_environment.relay || !m_environment.relay->isConfigured() || !m_environment.clock) return;
    auto stream = std::make_shared<Stream>();
    stream->account = account;
    // Must come before connectStream, which looks the account up and returns if it is not there.
    m_streams.insert(account, stream);
    connectStream(account);
}

void PushTransport::stop(const QString& account) {
    // Taken out of the map first, so a slot called from closeStream already sees the account as
    // not started.
    const auto stream = m_streams.take(account);
    if (!stream) return;
    closeStream(*stream);
    // closeStream cancels only the idle timer, so a planned retry has to be cancelled here.
    if (stream->reconnectTimer) m_environment.clock->cancelTimer(stream->reconnectTimer);
}

void PushTransport::stopAll() {
    for (const QString& account : accounts()) stop(account);
}

// Works in two passes: every stream is closed and its waiting retry dropped, then each account is
// connected again from a copied list.
void PushTransport::reconnectNow() {
    for (const auto& stream : std::as_const(m_streams)) {
        closeStream(*stream);
        if (stream->reconnectTimer) m_environment.clock->cancelTimer(stream->reconnectTimer);
        // A stale id here would make scheduleReconnect believe a retry is already planned and
        // return without arming one.
        stream->reconnectTimer = 0;
        stream->backoff = kInitialBackoff;
    }
    for (const QString& account : accounts()) connectStream(account);
}

// Ends the current attempt but keeps the record, its back-off and any planned retry. With nothing
// open it only raises the generation and resets the parser, so connectStream can call it every
// time.
void PushTransport::closeStream(Stream& stream) {
    ++stream.generation;
    if (stream.idleTimer) m_environment.clock->cancelTimer(stream.idleTimer);
    stream.idleTimer = 0;
    if (QNetworkReply* reply = stream.reply.data()) {
        stream.reply = nullptr;
        // abort() emits finished() at once; without disconnecting first, closing a stream on
        // purpose would be signalled like one that ended by itself.
        reply->disconnect(this);
        reply->abort();
        // onFinished gets here from inside the reply's own finished() signal, so the reply must
        // not be deleted until control is back in the event loop.
        reply->deleteLater();
    }
    // Half an event from this connection must not be joined to the first bytes of the next.
    stream.parser.reset();
    if (stream.connected) {
        stream.connected = false;
        Q_EMIT connectionChanged(stream.account, false);
    }
}

void PushTransport::armIdleTimer(Stream& stream) {
    if (stream.idleTimer) m_environment.clock->cancelTimer(stream.idleTimer);
    const QString account = stream.account;
    const quint64 generation = stream.generation;
    // Captures the account and generation, not the Stream reference, because the record may be
    // gone or on a later attempt when the timer fires.
    stream.idleTimer = m_environment.clock->startTimer(kIdleLimit, false, [this, account, generation] {
        const auto current = m_streams.value(account);
        if (!current || current->generation != generation) return;
        current->idleTimer = 0;
        qCInfo(pushLog()) << "Push stream of" << log::maskedHash(account) << "idle for 90 s; reconnecting";
        closeStream(*current);
        scheduleReconnect(account);
    });
}

void PushTransport::scheduleReconnect(const QString& account) {
    const auto stream = m_streams.value(account);
    // At most one retry waits per account; a second call would otherwise double the back-off twice
    // for one failure.
    if (!stream || stream->reconnectTimer) return;
    // Clamped because the jitter function comes from the environment, and a value outside the
    // range would lengthen the delay or turn it negative.
    const double jitter = std::clamp(m_environment.jitter(), 0.0, 1.0);
    const auto base = std::chrono::duration_cast<Clock::Duration>(stream->backoff);
    // For example, a back-off of 300 s with jitter 0.5 loses a tenth, 30 s, and waits 270 s.
    const auto delay = base - std::chrono::duration_cast<Clock::Duration>(base * (0.2 * jitter));
    // Doubled after the delay is computed, so the first retry uses 1 s, then 2, 4 and so on to
    // 256; the next doubling, 512, is cut to 300.
    stream->backoff = std::min(stream->backoff * 2, std::chrono::seconds(kMaxBackoff));
    stream->reconnectTimer = m_environment.clock->startTimer(delay, false, [this, account] {
        const auto current = m_streams.value(account);
        if (!current) return;
        current->reconnectTimer = 0;
        connectStream(account);
    });
}

namespace {

// Runs one connection attempt's credential lookup; the transport may be
// gone or the attempt stale when it resumes.
QCoro::Task<void> fetchCredentialThen(std::shared_ptr<PushRelayClient> relay, QString account,
                                      std::function<void(std::optional<QString>)> then) {
    // Stays empty when the lookup throws, so the callback runs on failure too and can plan the
    // retry.
    std::optional<QString> credential;
    try {
        credential = co_await relay->credential(account);
    } catch (const std::exception& error) {
        const auto* pushError = dynamic_cast<const PushServiceError*>(&error);
        qCInfo(pushLog()) << "Push stream of" << log::maskedHash(account) << "has no relay credential:"
                          << (pushError ? pushError->describe() : QStringLiteral("request failed"));
    } catch (...) {
    }
    then(std::move(credential));
}

}  // namespace

void PushTransport::connectStream(const QString& account) {
    const auto stream = m_streams.value(account);
    if (!stream) return;
    closeStream(*stream);
    ++stream->attempts;
    // Copied after closeStream has raised it; an earlier copy would make open reject its own
    // attempt.
    const quint64 generation = stream->generation;
    QPointer<PushTransport> self(this);
    auto open = [self, account, generation](std::optional<QString> credential) {
        if (!self) return;
        const auto current = self->m_streams.value(account);
        if (!current || current->generation != generation) return;
        if (!credential) {
            self->scheduleReconnect(account);
            return;
        }
        QUrl url;
        try {
            url = self->m_environment.relay->endpoint().requestURL(
                QLatin1String(PushRelayEndpoint::kStreamPath));
        } catch (const PushServiceError&) {
            return;
        }
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "text/event-stream");
        request.setRawHeader("Cache-Control", "no-cache");
        request.setRawHeader("Authorization", "Bearer " + credential->toUtf8());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        // Redirects are not followed, so the bearer credential goes only to the relay's endpoint;
        // a 3xx answer ends like any other that is not 200.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Zero turns off Qt's transfer timeout, leaving the idle timer to decide when a quiet
        // stream is dead.
        request.setTransferTimeout(0);
        if (!self->m_network) {
            self->m_ownedNetwork = std::make_unique<QNetworkAccessManager>();
            self->m_network = self->m_ownedNetwork.get();
        }
        QNetworkReply* reply = self->m_network->get(request);
        current->reply = reply;
        QObject::connect(reply, &QNetworkReply::readyRead, self, [self, account, generation] {
            const auto live = self->m_streams.value(account);
            if (live && live->generation == generation) self->onData(account);
        });
        QObject::connect(reply, &QNetworkReply::finished, self, [self, account, generation] {
            const auto live = self->m_streams.value(account);
            if (live && live->generation == generation) self->onFinished(account);
        });
        // Armed before any answer, so a server that accepts the request and never replies is also
        // given up after kIdleLimit.
        self->armIdleTimer(*current);
    };
    // The returned task is not awaited: QCoro starts the coroutine at once and it runs on after
    // the task object is dropped.
    fetchCredentialThen(m_environment.relay, account, std::move(open));
}

void PushTransport::onData(const QString& account) {
    const auto stream = m_streams.value(account);
    if (!stream || !stream->reply) return;
    QNetworkReply* reply = stream->reply.data();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read before the status check, so the body of an error answer is drained but not counted or
    // parsed.
    const QByteArray bytes = reply->readAll();
    if (status != 200) return;  // finished() handles the answer
    if (bytes.isEmpty()) return;
    stream->bytes += bytes.size();
    // Any bytes count, even a heartbeat, so a stream that worked and then broke is retried after
    // at most 1 s.
    stream->backoff = kInitialBackoff;
    if (!stream->connected) {
        stream->connected = true;
        Q_EMIT connectionChanged(account, true);
    }
    armIdleTimer(*stream);
    const quint64 generation = stream->generation;
    // Collected first and delivered after feed() returns, because a handler may stop or reconnect
    // the account and so reset the parser in the middle of its work.
    QList<QVariantMap> pushes;
    stream->parser.feed(
        std::string_view(bytes.constData(), size_t(bytes.size())), [&](const PushEventStream::Event& event) {
            if (event.type != "push") {
                qCDebug(pushLog()) << "Push stream event of another type dropped";
                return;
            }
            const std::optional<QString> calendarId =
                pushCalendarId(std::string_view(event.data.constData(), size_t(event.data.size())));
            if (!calendarId) {
                qCWarning(pushLog()) << "Malformed push dropped (" << event.data.size() << "bytes)";
                return;
            }
            pushes.append(QVariantMap{
                {QStringLiteral("orvu"), QVariantMap{{QStringLiteral("calendarId"), *calendarId}}}});
        });
    QPointer<PushTransport> self(this);
    for (const QVariantMap& userInfo : std::as_const(pushes)) {
        if (m_handler) m_handler(account, userInfo);
        // The handler or a slot may delete the transport, so this is checked after each call and
        // before a member is touched again.
        if (!self) return;
        Q_EMIT pushReceived(account, userInfo);
        if (!self) return;
        // If the handler or a slot ended this connection, for instance through stop(), the rest of
        // the batch is not delivered.
        const auto live = m_streams.value(account);
        if (!live || live->generation != generation) return;
    }
}

// Every ending leads to a retry, even a clean one, since the stream is meant to stay open. The
// status is 0 when no HTTP answer came at all.
void PushTransport::onFinished(const QString& account) {
    const auto stream = m_streams.value(account);
    if (!stream || !stream->reply) return;
    QNetworkReply* reply = stream->reply.data();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Tested before the error code because Qt reports a 401 as a network error as well, and the
    // other branch would then take it.
    if (status == 401) {
        qCInfo(pushLog()) << "Relay refused the stream credential of" << log::maskedHash(account);
        auto drop = m_environment.relay->dropCredential(account);
        Q_UNUSED(drop);
    } else if (error != QNetworkReply::NoError) {
        qCInfo(pushLog()) << "Push stream of" << log::maskedHash(account) << "ended:" << int(error);
    }
    closeStream(*stream);
    scheduleReconnect(account);
}

}  // namespace orvu
