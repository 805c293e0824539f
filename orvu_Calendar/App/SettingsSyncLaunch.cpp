#include "orvu_Calendar/App/SettingsSyncLaunch.h"

#include "OrvuCore/Preferences/SyncedSettings.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderSettingsCarrier.h"

namespace orvu {

SettingsSyncLaunch::SettingsSyncLaunch(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    connect(m_environment.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key != QLatin1String(FocusFolderSetup::kFolderDefaultsKey)) return;
        // Another folder: a forced pass takes the merged map there at once.
        if (m_syncedSettings)
            m_syncedSettings->syncNow();
        else
            startWhenSetUp();
    });
}

SettingsSyncLaunch::~SettingsSyncLaunch() = default;

QString SettingsSyncLaunch::folder() const {
    return m_environment.defaults->string(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey))
        .value_or(QString());
}

void SettingsSyncLaunch::start() {
    m_startRequested = true;
    startWhenSetUp();
}

void SettingsSyncLaunch::syncNow() {
    if (m_syncedSettings) m_syncedSettings->syncNow();
}

void SettingsSyncLaunch::startWhenSetUp() {
    if (!m_startRequested || m_syncedSettings || folder().isEmpty()) return;
    FolderSettingsCarrier::Environment carrier;
    carrier.keychain = m_environment.keychain;
    carrier.folder = [defaults = m_environment.defaults] {
        return defaults->string(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey))
            .value_or(QString());
    };
    carrier.deviceID = m_environment.deviceID;
    m_syncedSettings = std::make_unique<SyncedSettings>(
        m_environment.defaults, std::make_shared<const FolderSettingsCarrier>(std::move(carrier)),
        m_environment.clock);
    m_syncedSettings->start(QString::fromLatin1(SyncedSettings::accountNamesKey), m_environment.onChange);
}

}  // namespace orvu
