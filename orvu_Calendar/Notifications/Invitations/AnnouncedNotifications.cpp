#include "orvu_Calendar/Notifications/Invitations/AnnouncedNotifications.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

AnnouncedNotifications::AnnouncedNotifications(std::shared_ptr<UserDefaults> defaults, QString storageKey)
    : m_defaults(std::move(defaults)), m_key(std::move(storageKey)) {}

bool AnnouncedNotifications::wasAnnounced(const QString& identifier, Date eventStart) const {
    Q_UNUSED(identifier);
    Q_UNUSED(eventStart);
    return false;
}

bool AnnouncedNotifications::markAnnounced(const QString& identifier, Date eventStart) {
    Q_UNUSED(identifier);
    Q_UNUSED(eventStart);
    return true;
}

void AnnouncedNotifications::forget(const QString& identifier) {
    Q_UNUSED(identifier);
}

void AnnouncedNotifications::forgetStartedBefore(Date cutoff) {
    Q_UNUSED(cutoff);
}

}  // namespace orvu
