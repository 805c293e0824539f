#include "orvu_Calendar/Notifications/Invitations/AnnouncedNotifications.h"

#include <QtCore/QVariantMap>
#include <cmath>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

// Starts compare to the millisecond: a value read back from the defaults'
// file may differ from the stored one in the last bits.
bool sameStart(double stored, Date start) {
    return std::llround(stored * 1000) == std::llround(start.unixSeconds() * 1000);
}

}  // namespace

AnnouncedNotifications::AnnouncedNotifications(std::shared_ptr<UserDefaults> defaults, QString storageKey)
    : m_defaults(std::move(defaults)), m_key(std::move(storageKey)) {}

bool AnnouncedNotifications::wasAnnounced(const QString& identifier, Date eventStart) const {
    if (!m_defaults) return false;
    const QVariantMap entries = m_defaults->dictionary(m_key).value_or(QVariantMap());
    const QVariant stored = entries.value(identifier);
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    return ok && sameStart(seconds, eventStart);
}

bool AnnouncedNotifications::markAnnounced(const QString& identifier, Date eventStart) {
    if (!m_defaults || wasAnnounced(identifier, eventStart)) return false;
    QVariantMap entries = m_defaults->dictionary(m_key).value_or(QVariantMap());
    entries.insert(identifier, eventStart.unixSeconds());
    m_defaults->set(m_key, entries);
    return true;
}

void AnnouncedNotifications::forget(const QString& identifier) {
    if (!m_defaults) return;
    QVariantMap entries = m_defaults->dictionary(m_key).value_or(QVariantMap());
    if (entries.remove(identifier) == 0) return;
    m_defaults->set(m_key, entries);
}

void AnnouncedNotifications::forgetStartedBefore(Date cutoff) {
    if (!m_defaults) return;
    QVariantMap entries = m_defaults->dictionary(m_key).value_or(QVariantMap());
    bool changed = false;
    for (auto it = entries.begin(); it != entries.end();) {
        bool ok = false;
        const double seconds = it->toDouble(&ok);
        if (!ok || seconds < cutoff.unixSeconds()) {
            it = entries.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed) m_defaults->set(m_key, entries);
}

}  // namespace orvu
