/*
 * Looks up the device identifier in the defaults and creates one on first use.
 */
#include "OrvuCore/Focus/FocusDeviceIdentity.h"

#include <QtCore/QUuid>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

FocusDeviceIdentity FocusDeviceIdentity::current(const QString& platform, UserDefaults& defaults) {
    const QString key = QString::fromLatin1(kDefaultsKey);
    if (const std::optional<QString> stored = defaults.string(key); stored && !stored->isEmpty())
        return {*stored, platform};
    // QUuid writes lower-case digits, hence toUpper. Later calls return the stored text unchanged,
    // so its case is fixed here.
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    defaults.set(key, fresh);
    return {fresh, platform};
}

}  // namespace orvu
