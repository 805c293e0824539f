#include "orvu_Calendar/Editor/EditorTimeZones.h"

#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

const QString kStoredKey = QString::fromLatin1(AdditionalTimeZones::storageKey);
const QString kLegacyKey = QString::fromLatin1(AdditionalTimeZones::legacyKey);

void write(UserDefaults& defaults, const QString& key, const QString& value) {
    if (value.isEmpty())
        defaults.remove(key);
    else
        defaults.set(key, value);
}

}  // namespace

TimeZoneListStorage::TimeZoneListStorage(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), m_defaults(std::move(defaults)) {
    connect(m_defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == kStoredKey || key == kLegacyKey) Q_EMIT changed();
    });
}

QString TimeZoneListStorage::stored() const {
    return m_defaults->string(kStoredKey).value_or(QString());
}

QString TimeZoneListStorage::legacy() const {
    return m_defaults->string(kLegacyKey).value_or(QString());
}

void TimeZoneListStorage::setStored(const QString& stored) {
    write(*m_defaults, kStoredKey, stored);
}

void TimeZoneListStorage::setLegacy(const QString& legacy) {
    write(*m_defaults, kLegacyKey, legacy);
}

}  // namespace orvu
