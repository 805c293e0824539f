#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu {

class CrossDevicePresence;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// The focus sync of the running application over the folder the user set up
// (FocusFolderSetup::kFolderDefaultsKey), kept in step with that setting
// while the application runs.
//
// start() makes the sync over the backend for the stored folder (none set
// up: the backend for an empty folder) with the store's context, and the
// registry of the other devices' leases beside it. When the folder setting
// changes afterwards (a set-up, a join, a leave), the sync is made again
// over the new folder's backend, as a quit and a launch would: this
// device's lease in the old folder ends (an inactive one, sent at once,
// when a lease was published), the old sync writes its state and goes, and
// a new one starts over the same state file and context, so every session
// not yet sent (saved meanwhile too) is queued by its start. The new sync
// gets the last lease published. An old backend is kept, idle, until this
// object goes: a request of the old sync may still be waiting on the
// keyring.
//
// The presence publisher's leases come here (publishPresence and
// publishPresenceNow) and go to the sync of the moment. GUI thread only.
class FocusSyncRunner : public QObject {
    Q_OBJECT
public:
    // How long a switch waits for the old folder to take the ending lease.
    static constexpr std::chrono::milliseconds kEndingLeaseTimeout{1500};

    // The backend over `folder` (empty: no folder set up) for this device.
    using BackendFactory =
        std::function<std::unique_ptr<FocusCloudBackend>(const QString& folder, const QString& deviceID)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        // For the engine's wake notification; may be null.
        NotificationCenter* center = nullptr;
        // The folder setting and this device's identity.
        std::shared_ptr<UserDefaults> defaults;
        QString statePath;
        // Absent, or a null backend: a sync that sends nothing.
        BackendFactory makeBackend;
        std::function<void()> requestWidgetExport;
    };

    explicit FocusSyncRunner(Environment environment, QObject* parent = nullptr);
    // Ends the sync (stop()).
    ~FocusSyncRunner() override;

    // The first call makes the sync and starts it with `context` (which must
    // outlive the sync); later calls hand the running sync the context.
    void start(ModelContext* context);
    // Ends the sync, writing its state; the folder setting is no longer
    // followed. Used at quit, after the publisher's last lease.
    void stop();

    // The running sync; null before start() and after stop().
    FocusCloudSync* sync() const { return m_sync.get(); }
    // The other devices' leases; null before start().
    CrossDevicePresence* presence() const { return m_presence.get(); }
    // The folder the running sync works over (empty: none).
    QString folder() const { return m_folder; }

    void publishPresence(const PresenceLease& lease);
    void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout);

Q_SIGNALS:
    // A new sync replaced the one before (null once stopped).
    void syncChanged(FocusCloudSync* sync);

private:
    QString storedFolder() const;
    void makeSync();
    void followFolder();

    Environment m_environment;
    QString m_deviceID;
    std::unique_ptr<CrossDevicePresence> m_presence;
    std::unique_ptr<FocusCloudBackend> m_backend;
    std::vector<std::unique_ptr<FocusCloudBackend>> m_retired;
    std::unique_ptr<FocusCloudSync> m_sync;
    ModelContext* m_context = nullptr;
    QString m_folder;
    std::optional<PresenceLease> m_lease;
    bool m_started = false;
    bool m_stopped = false;
    bool m_switching = false;
};

}  // namespace orvu
