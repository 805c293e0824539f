#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

class QNetworkAccessManager;

namespace orvu {

class Clock;
class NetworkReachability;
class PushRelayClient;

// Reads the push relay's event stream, "GET /google/stream" with the
// account's relay credential, one connection per started account, and hands
// each valid "push" event on as a remote notification's user info
// {"orvu": {"calendarId": <id>}} (AppDelegate::handleRemoteNotification's
// form). A push is outside input: its data must be a JSON object of at most
// 4 KiB with a "calendarId" string of at most 1,024 characters; anything
// else, and every event of another type, is dropped and logged without its
// content. Heartbeats (comments) only keep the connection alive.
//
// The relay sends a heartbeat every 30 s; kIdleLimit (90 s) without any byte
// reconnects. A connection that ends, fails (TLS checks stay on: a
// self-signed relay is refused), answers other than 200, or stalls is
// retried after a back-off of 1 s doubling to 5 min, less up to a fifth of
// jitter; a connection that delivered data resets it. A 401 drops the
// account's relay credential first, so the next attempt trades a new one.
// reconnectNow() (wake, network return) reconnects every account at once.
// An unconfigured relay starts nothing.
//
// Main thread; time through the Clock.
class PushTransport : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kIdleLimit{90};
    static constexpr std::chrono::seconds kInitialBackoff{1};
    static constexpr std::chrono::seconds kMaxBackoff{300};

    using PushHandler = std::function<void(const QString& account, const QVariantMap& userInfo)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<PushRelayClient> relay;
        // The manager requests go through; absent: the transport owns one.
        QNetworkAccessManager* network = nullptr;
        // A fraction in [0, 1) taken off the back-off as jitter (times a
        // fifth); absent: QRandomGenerator::system().
        std::function<double()> jitter;
        // Wake (WallClockTimer::kSystemDidWake posted here) and network
        // return (onlineChanged(true)) call reconnectNow(); absent: neither.
        NotificationCenter* center = nullptr;
        NetworkReachability* reachability = nullptr;
    };

    explicit PushTransport(Environment environment, QObject* parent = nullptr);
    ~PushTransport() override;

    // Called for every valid push, before pushReceived is emitted.
    void setPushHandler(PushHandler handler);

    // Opens (or keeps) the account's stream; nothing when unconfigured.
    void start(const QString& account);
    void stop(const QString& account);
    void stopAll();
    bool isStarted(const QString& account) const;
    bool isConnected(const QString& account) const;
    QStringList accounts() const;

    // The machine woke or the network came back: every started account
    // reconnects now, its back-off reset.
    void reconnectNow();

    // The back-off of the account's next attempt, the attempts made and the
    // stream bytes read since start() (tests, diagnostics).
    std::chrono::seconds nextBackoff(const QString& account) const;
    int connectionAttempts(const QString& account) const;
    qint64 bytesReceived(const QString& account) const;

Q_SIGNALS:
    void pushReceived(const QString& account, const QVariantMap& userInfo);
    void connectionChanged(const QString& account, bool connected);

private:
    struct Stream;
    void connectStream(const QString& account);
    void scheduleReconnect(const QString& account);
    void armIdleTimer(Stream& stream);
    void closeStream(Stream& stream);
    void onData(const QString& account);
    void onFinished(const QString& account);

    Environment m_environment;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<QNetworkAccessManager> m_ownedNetwork;
    PushHandler m_handler;
    QHash<QString, std::shared_ptr<Stream>> m_streams;
    NotificationCenter::Token m_wakeObserver;
};

}  // namespace orvu
