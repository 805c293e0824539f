#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"
#include "OrvuCore/Focus/Cloud/FocusSyncState.h"
#include "OrvuCore/Focus/Cloud/FocusSyncStateWriter.h"
#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class CrossDevicePresence;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// Keeps this computer's focus sessions and presence lease in step with the
// user's other computers through one FocusSyncEngine over a backend, and
// merges what the other computers sent into the store.
//
// Local changes become pending changes of the engine: the sessions the
// session log saved (sessionsPersisted), the sessions whose history the
// user cleared (historyCleared) and the lease the presence publisher
// publishes. The engine asks for each record when it sends it, and the
// record is built then from the store or the current lease; a session that
// is gone, a tombstone or another device's is dropped instead. The engine's
// answers (fetched sessions, leases and deletions, accepted and refused
// saves, account changes, zone deletions) are merged here: sessions through
// FocusSessionStore's remote operations with the time of the last clearing,
// so a cleared session that comes back is deleted again; leases of the other
// devices into the state and CrossDevicePresence; refused saves by the class
// of their code (a conflict settled by FocusSessionMerge, a missing zone or
// record re-created, a transient one left to the engine's back-off, any other
// code logged once and dropped). After merging fetched changes, a reset or a
// zone deletion changes the store, the store is saved and one widget export
// is requested.
//
// What is remembered between launches (the engine's state, the system fields
// of every confirmed record, the time of the last clearing and the other
// devices' leases) is one state file, written on the writer's queue a
// second of quiet after the last change (on the clock), and at once before
// the quitting lease is sent. A failed write is logged and keeps the old
// file; the state in memory stays the truth and the next write writes it
// whole.
//
// Before start(), saved sessions and the lease are remembered and queued at
// start, and the latest clearing (its time and every name cleared) is kept
// and applied at start, so cleared sessions never come back from a launch
// that cleared before the store was handed over.
//
// The log (category "FocusCloudSync") carries counts and codes only, never a
// title, a device or account id or a record name. GUI thread: every call,
// the engine's events and the clock's timers.
class FocusCloudSync : public QObject, public FocusSyncEngine::Delegate {
    Q_OBJECT
public:
    // The state file follows the last change after this much quiet.
    static constexpr std::chrono::seconds kStateSaveDelay{1};
    // At start, confirmed sessions changed within this much elapsed time are
    // sent again. An elapsed window, not calendar days: it only bounds how
    // much is re-sent, and 48 hours of elapsed time serve that on any clock
    // change.
    static constexpr std::chrono::seconds kRecentChangeWindow{172800};
    static inline const QString kEncryptedDataReset = QStringLiteral("encryptedDataReset");

    struct Environment {
        std::shared_ptr<Clock> clock;
        // For the engine's wake notification; may be null.
        NotificationCenter* center = nullptr;
        // Where this device's identity is kept (platform "linux").
        std::shared_ptr<UserDefaults> defaults;
        QString statePath;
        // Absent (or gone): nothing is sent or fetched and the status reads
        // unavailable.
        QPointer<FocusCloudBackend> backend;
        // The registry of the other devices' leases; required, outlives this.
        CrossDevicePresence* presence = nullptr;
        // Absent: a writer of this instance's own.
        std::shared_ptr<FocusSyncStateWriter> writer;
        // Asks one focus widget export (absent: none).
        std::function<void()> requestWidgetExport;
    };

    explicit FocusCloudSync(Environment environment, QObject* parent = nullptr);
    // Writes a state change that is still waiting for its second of quiet.
    ~FocusCloudSync() override;

    // Takes the context through which the store is read and written (it must
    // outlive this object); the first call also loads the state, makes the
    // engine and starts it. Later calls only replace the context.
    void start(ModelContext* context);
    bool isStarted() const { return m_engine != nullptr; }

    // The sessions the session log has just saved: this device's live ones
    // are queued for upload (before start, at start).
    void sessionsPersisted(const std::vector<FocusSessionRecord>& records);
    // The user cleared these sessions at `at`: fetched copies modified at or
    // before it are refused from now on, and the records are deleted.
    void historyCleared(const QStringList& recordNames, Date at);

    // Where the presence publisher's leases go (the application hands them
    // over through its PresenceSink). Never blocks: the lease is queued and
    // sent now.
    void publishPresence(const PresenceLease& lease);
    // Writes the state file, then saves the lease over the backend's copy,
    // waiting at most `timeout` of the clock in all (a local event loop:
    // used only while quitting). The answer is not examined.
    void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout);

    // Whether the backend's account can be used: absent until its first
    // answer; true only for an available account.
    std::optional<bool> isAvailable() const { return m_isAvailable; }

    const FocusDeviceIdentity& ownDevice() const { return m_ownDevice; }
    const FocusSyncState& state() const { return m_state; }
    // The engine (null before start); tests send and fetch through it.
    FocusSyncEngine* engine() const { return m_engine.get(); }

    // FocusSyncEngine::Delegate.
    void handleEvent(const FocusSyncEvent::Event& event) override;
    std::optional<CloudRecord> recordToSave(const QString& recordName) override;

Q_SIGNALS:
    // Only on a real change of isAvailable().
    void availabilityChanged(std::optional<bool> available);

private:
    struct Clearing {
        Date at;
        QStringList recordNames;
    };

    void enqueueLocalChanges();
    void applyClearing(const Clearing& clearing);
    void scheduleStateSave();
    void writeStateNow(std::optional<std::chrono::milliseconds> timeout);
    void refreshAccountStatus();
    void setAvailable(std::optional<bool> available);

    void handleAccountChange(FocusSyncEvent::AccountChange::Type type);
    void resetForAccountChange();
    void handleZoneDeletions(const QList<FocusCloudBackend::ZoneDeletion>& deletions);
    void applyFetchedChanges(const QList<CloudRecord>& modified, const QStringList& deleted);
    void handleSentChanges(const FocusSyncEvent::SentRecordZoneChanges& sent);
    void handleFailedSave(const FocusCloudBackend::Failure& failure);
    // Saves the context when it has changes (a failure is logged and the
    // rows stay for the next save) and marks the event as wanting an export.
    void saveContext();
    void keepOwnSystemFields(const CloudRecord& record, const QString& deviceID);
    std::optional<CloudRecord> storedBase(const QString& recordName) const;

    Environment m_environment;
    FocusDeviceIdentity m_ownDevice;
    FocusSyncState m_state;
    std::unique_ptr<FocusSyncEngine> m_engine;
    ModelContext* m_context = nullptr;
    std::optional<Clock::TimerId> m_stateSave;
    std::vector<QString> m_queuedSaves;
    std::set<QString> m_queuedSet;
    std::optional<PresenceLease> m_presenceLease;
    std::optional<Clearing> m_clearingBeforeStart;
    std::optional<bool> m_isAvailable;
    bool m_exportWanted = false;
    int m_eventDepth = 0;
};

}  // namespace orvu
