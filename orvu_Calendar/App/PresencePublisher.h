#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <memory>
#include <optional>

#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class SessionPresenceSource;

// Where presence leases go: the focus sync stores the lease as this device's
// presence and uploads it.
class PresenceSink {
public:
    virtual ~PresenceSink() = default;
    // Stores the lease and queues its upload; returns at once.
    virtual void publishPresence(const PresenceLease& lease) = 0;
    // Stores and uploads the lease directly, waiting at most `timeout`
    // (used while the application quits).
    virtual void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) = 0;
};

// Tells the user's other devices whether the user is at this machine. Away
// while the screen is locked, the screens are blanked, the system sleeps or
// the session is in the background; otherwise present while the last input
// is less than 300 s old (or, where the desktop does not tell the idle time,
// always while unlocked). A change publishes at once; a present lease is
// renewed no earlier than 180 s after the last one and lasts 480 s; an away
// state is published once. Re-evaluated on every change of the source and
// every 30 s on the clock. Main thread only.
class PresencePublisher : public QObject {
    Q_OBJECT

public:
    static constexpr auto kTickInterval = std::chrono::seconds(30);
    static constexpr auto kIdleLimit = PresenceLease::kIdleLimit;
    static constexpr auto kRenewAfter = PresenceLease::kRenewInterval;
    static constexpr auto kFinalLeaseTimeout = std::chrono::milliseconds(1500);
    static inline const QString kPlatform = QStringLiteral("linux");

    PresencePublisher(QString deviceID, SessionPresenceSource& source, PresenceSink& sink,
                      std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~PresencePublisher() override;

    // Watches the source, starts the tick and publishes the current state;
    // later calls do nothing. Also publishes the final lease when the
    // application quits.
    void start();
    bool isStarted() const { return m_started; }
    void publishIfNeeded();
    // An away lease ending now, sent directly; the tick stops.
    void publishFinalLease();

private:
    void decide(bool active);
    void publish(bool active, Date now);
    PresenceLease lease(bool active, Date now) const;

    QString m_deviceID;
    SessionPresenceSource& m_source;
    PresenceSink& m_sink;
    std::shared_ptr<Clock> m_clock;
    bool m_started = false;
    std::optional<Clock::TimerId> m_timer;
    struct Published {
        bool active;
        Date at;
    };
    std::optional<Published> m_published;
};

}  // namespace orvu
