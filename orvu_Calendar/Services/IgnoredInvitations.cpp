#include "orvu_Calendar/Services/IgnoredInvitations.h"

#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

QSet<QString> IgnoredInvitations::read(const UserDefaults& defaults) {
    const std::optional<QStringList> stored = defaults.stringArray(QString::fromLatin1(kStorageKey));
    if (!stored) return {};
    return QSet<QString>(stored->begin(), stored->end());
}

void IgnoredInvitations::write(UserDefaults& defaults, const QSet<QString>& keys) {
    QStringList list(keys.begin(), keys.end());
    std::sort(list.begin(), list.end());
    defaults.set(QString::fromLatin1(kStorageKey), list);
}

}  // namespace orvu
