#include "orvu_Calendar/Notifications/AnnouncedNotifications.h"

#include <QtCore/QVariantMap>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

constexpr double kKeptAfterStartSeconds = 24 * 60 * 60;

}  // namespace

AnnouncedNotifications::AnnouncedNotifications(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {
    const QVariantMap stored =
        m_defaults->dictionary(QString::fromLatin1(kStorageKey)).value_or(QVariantMap());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        bool ok = false;
        const double start = it.value().toDouble(&ok);
        if (ok) m_starts.insert(it.key(), start);
    }
}

bool AnnouncedNotifications::wasAnnounced(const QString& identifier, Date eventStart) const {
    const auto it = m_starts.constFind(identifier);
    return it != m_starts.cend() && *it == eventStart.secondsSinceReferenceDate();
}

void AnnouncedNotifications::markAnnounced(const QString& identifier, Date eventStart, Date now) {
    m_starts.insert(identifier, eventStart.secondsSinceReferenceDate());
    const double oldest = now.secondsSinceReferenceDate() - kKeptAfterStartSeconds;
    QVariantMap stored;
    for (auto it = m_starts.begin(); it != m_starts.end();) {
        if (*it < oldest) {
            it = m_starts.erase(it);
            continue;
        }
        stored.insert(it.key(), *it);
        ++it;
    }
    m_defaults->set(QString::fromLatin1(kStorageKey), stored);
}

}  // namespace orvu
