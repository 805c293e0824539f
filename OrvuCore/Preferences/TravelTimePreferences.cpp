#include "OrvuCore/Preferences/TravelTimePreferences.h"

namespace orvu {

bool TravelTimePreferences::isEnabled(const UserDefaults& defaults) {
    const QString key = QString::fromLatin1(enabledDefaultsKey);
    if (!defaults.object(key).isValid())
        return true;
    return defaults.boolValue(key);
}

bool TravelTimePreferences::needsDisabledCleanup(bool isEnabled, const UserDefaults& defaults) {
    if (isEnabled)
        return false;
    return !defaults.boolValue(QString::fromLatin1(disabledCleanupDoneDefaultsKey));
}

void TravelTimePreferences::setDisabledCleanupDone(bool done, UserDefaults& defaults) {
    const QString key = QString::fromLatin1(disabledCleanupDoneDefaultsKey);
    if (defaults.boolValue(key) != done)
        defaults.set(key, done);
}

}  // namespace orvu
