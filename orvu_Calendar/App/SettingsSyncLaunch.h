#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>

namespace orvu {

class Clock;
class Keychain;
class SyncedSettings;
class UserDefaults;

// The settings the user's computers share, as the application runs them: one
// SyncedSettings over the synced folder the focus sync uses
// (FolderSettingsCarrier, the folder named by FocusFolderSetup's defaults
// key), made and started by start() once that folder is set up, and also
// when the user sets it up later while the application runs; syncNow() asks
// a started one for a pass (the application becoming active). A change of
// the folder afterwards runs a forced pass over the new folder. Until started, syncedSettings() is null and
// Settings shows no settings-sync rows.
//
// Made by the launch of an ordinary run only (never demo mode or a test
// run, which keep away from the keyring and the user's folders). Main
// thread only.
class SettingsSyncLaunch : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        // Where the folder's key is kept.
        std::shared_ptr<Keychain> keychain;
        // This computer's folder name in the synced folder.
        QString deviceID;
        // Runs after a pass changed local preferences.
        std::function<void()> onChange;
    };

    explicit SettingsSyncLaunch(Environment environment, QObject* parent = nullptr);
    ~SettingsSyncLaunch() override;

    // The start-up's settled step: starts now when the folder is set up,
    // else as soon as it is.
    void start();
    void syncNow();
    SyncedSettings* syncedSettings() const { return m_syncedSettings.get(); }

private:
    QString folder() const;
    void startWhenSetUp();

    Environment m_environment;
    bool m_startRequested = false;
    std::unique_ptr<SyncedSettings> m_syncedSettings;
};

}  // namespace orvu
