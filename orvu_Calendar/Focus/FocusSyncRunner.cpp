#include "orvu_Calendar/Focus/FocusSyncRunner.h"

#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"

namespace orvu {

FocusSyncRunner::FocusSyncRunner(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    // Queued: a switch never runs inside the write that asked for it, and
    // always on this object's thread.
    if (m_environment.defaults)
        connect(
            m_environment.defaults.get(), &UserDefaults::changed, this,
            [this](const QString& key) {
                if (key == QLatin1String(FocusFolderSetup::kFolderDefaultsKey)) followFolder();
            },
            Qt::QueuedConnection);
}

FocusSyncRunner::~FocusSyncRunner() {
    stop();
}

QString FocusSyncRunner::storedFolder() const {
    return m_environment.defaults
               ? m_environment.defaults->string(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey))
                     .value_or(QString())
               : QString();
}

void FocusSyncRunner::start(ModelContext* context) {
    m_context = context;
    if (m_stopped) return;
    if (m_started) {
        if (m_sync) m_sync->start(context);
        return;
    }
    m_started = true;
    m_deviceID = FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform),
                                              *m_environment.defaults)
                     .id;
    CrossDevicePresence::Environment presence;
    presence.clock = m_environment.clock;
    presence.ownDeviceID = m_deviceID;
    m_presence = std::make_unique<CrossDevicePresence>(std::move(presence));
    makeSync();
    if (m_lease) m_sync->publishPresence(*m_lease);
    m_sync->start(m_context);
    Q_EMIT syncChanged(m_sync.get());
}

void FocusSyncRunner::makeSync() {
    m_folder = storedFolder();
    m_backend = m_environment.makeBackend ? m_environment.makeBackend(m_folder, m_deviceID) : nullptr;
    FocusCloudSync::Environment environment;
    environment.clock = m_environment.clock;
    environment.center = m_environment.center;
    environment.defaults = m_environment.defaults;
    environment.statePath = m_environment.statePath;
    environment.backend = m_backend.get();
    environment.presence = m_presence.get();
    environment.requestWidgetExport = m_environment.requestWidgetExport;
    m_sync = std::make_unique<FocusCloudSync>(std::move(environment));
}

void FocusSyncRunner::followFolder() {
    if (!m_started || m_stopped || m_switching || storedFolder() == m_folder) return;
    m_switching = true;
    qCInfo(log::category("FocusCloudSync")) << "the sync folder changed: the sync starts again";
    // As at quit: the old folder hears this device is gone, then the sync
    // writes its state on its way out.
    if (m_sync && m_lease)
        m_sync->publishPresenceNow(
            PresenceLease::inactive(m_lease->deviceID, m_lease->platform, m_environment.clock->now()),
            kEndingLeaseTimeout);
    m_sync.reset();
    if (m_backend) m_retired.push_back(std::move(m_backend));
    if (m_stopped) {
        // Quitting began while the old folder took the lease.
        m_switching = false;
        Q_EMIT syncChanged(nullptr);
        return;
    }
    // As at a launch: the same state file and context; the start queues
    // every session not yet sent.
    makeSync();
    if (m_lease) m_sync->publishPresence(*m_lease);
    m_sync->start(m_context);
    m_switching = false;
    Q_EMIT syncChanged(m_sync.get());
    // The setting may have changed again while the old folder took the lease.
    if (storedFolder() != m_folder) followFolder();
}

void FocusSyncRunner::stop() {
    if (m_stopped) return;
    m_stopped = true;
    // A switch under way ends the old sync itself and starts no new one.
    if (m_switching || !m_sync) return;
    m_sync.reset();
    Q_EMIT syncChanged(nullptr);
}

void FocusSyncRunner::publishPresence(const PresenceLease& lease) {
    m_lease = lease;
    if (m_sync) m_sync->publishPresence(lease);
}

void FocusSyncRunner::publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) {
    m_lease = lease;
    if (m_sync) m_sync->publishPresenceNow(lease, timeout);
}

}  // namespace orvu
