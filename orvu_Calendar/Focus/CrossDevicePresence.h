#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <map>
#include <memory>
#include <optional>

#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// What the user's other computers last said about their presence, as the
// focus sync learns it: one lease per other device, never this device's own.
// This computer is never silenced by another one (`isSilenceable` false), so
// no silence window is derived from the leases: re-evaluating keeps
// lastSilencedUntil() absent. GUI thread only.
class CrossDevicePresence : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        QString ownDeviceID;
        // The platforms whose devices would silence this one.
        QSet<QString> silencingPlatforms{QStringLiteral("linux")};
        bool isSilenceable = false;
    };

    explicit CrossDevicePresence(Environment environment, QObject* parent = nullptr);

    const QString& ownDeviceID() const { return m_environment.ownDeviceID; }
    bool isSilenceable() const { return m_environment.isSilenceable; }
    const QSet<QString>& silencingPlatforms() const { return m_environment.silencingPlatforms; }
    const std::map<QString, PresenceLease>& leases() const { return m_leases; }
    // The end of the current silence window; always absent here.
    std::optional<Date> lastSilencedUntil() const { return m_lastSilencedUntil; }

    // The saved leases at start, without this device's own entry; re-evaluates.
    void restore(std::map<QString, PresenceLease> saved);
    // Another device's fetched lease, replacing its earlier one; this
    // device's own lease is ignored. Re-evaluates when taken.
    void put(const PresenceLease& lease);
    // A device's presence record was deleted; re-evaluates only when an
    // entry went. Returns whether one did.
    bool remove(const QString& deviceID);
    // The zone or the account went away; re-evaluates only when there were
    // leases. Returns whether there were.
    bool clear();

Q_SIGNALS:
    // After each re-evaluation (the tests count them).
    void reevaluated();

private:
    void reevaluate();

    Environment m_environment;
    std::map<QString, PresenceLease> m_leases;
    std::optional<Date> m_lastSilencedUntil;
};

}  // namespace orvu
