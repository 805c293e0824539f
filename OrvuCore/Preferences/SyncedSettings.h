#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/SyncedSettingEntry.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class SyncedSettingsCarrier;

// Keeps the synced preferences the same on all of the user's machines through
// one entry map that a carrier takes between them (on this desktop the
// user's encrypted synced folder, FolderSettingsCarrier; or one keyring item
// that the user's keyring carries), and a mirror of this machine's last
// merged map in user defaults.
//
// Created once by the application (tests create their own over in-memory
// defaults and keychain) and started once with start(). After that, every
// change of the given defaults queues an unforced pass, and syncNow() or
// turning the switch on queues a forced one. Passes run one at a time, in the
// order queued, on the thread that owns this object (its Qt event loop);
// keychain calls are awaited, never blocking. `status`, `lastSyncDate` and
// `isEnabled` change only on that thread and announce themselves by signal.
class SyncedSettings : public QObject {
    Q_OBJECT
public:
    enum class Status { idle, synced, unavailable, failed };
    Q_ENUM(Status)

    static constexpr const char* enabledKey = "syncedSettings.enabled";
    static constexpr const char* mirrorKey = "syncedSettings.mirror";
    static constexpr const char* keychainService = "com.kestroan.orvu.synced-settings";
    static constexpr const char* accountNamesKey = "accountDisplayNames";

    // Over the keyring item (keychainService, "settings") of `keychain`.
    SyncedSettings(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Keychain> keychain,
                   std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    // Over `carrier`.
    SyncedSettings(std::shared_ptr<UserDefaults> defaults,
                   std::shared_ptr<const SyncedSettingsCarrier> carrier, std::shared_ptr<Clock> clock,
                   QObject* parent = nullptr);
    ~SyncedSettings() override;

    Status status() const { return m_status; }
    std::optional<Date> lastSyncDate() const { return m_lastSyncDate; }
    bool isEnabled() const { return m_isEnabled; }

    // Only the first call has an effect: it builds the four domains (task-list
    // colours, account names under `namesKey`, plain preferences, calendar
    // order), starts observing the defaults and runs a forced pass. `onChange`
    // runs on this object's thread after a pass changed local preferences.
    // Returns at once.
    void start(const QString& namesKey, std::function<void()> onChange);
    // Queues a forced pass; nothing before start(). Returns at once.
    void syncNow();
    // Stores the switch; on: a forced pass; off: `idle` at once, keychain item
    // and mirror kept.
    void setEnabled(bool enabled);

    // Completes once no pass is queued or running.
    QCoro::Task<void> waitUntilIdle();

Q_SIGNALS:
    void statusChanged(orvu::SyncedSettings::Status status);
    void lastSyncDateChanged();
    void isEnabledChanged(bool enabled);
    void becameIdle();

private:
    struct State;
    struct Job;

    void enqueue(Job job);
    void publishStatus(Status status);
    static QCoro::Task<void> pump(std::shared_ptr<State> state);
    static QCoro::Task<void> runPass(std::shared_ptr<State> state, bool force, double now);

    std::shared_ptr<State> m_state;
    Status m_status = Status::idle;
    std::optional<Date> m_lastSyncDate;
    bool m_isEnabled = true;
};

}  // namespace orvu
