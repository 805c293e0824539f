#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class UserDefaults;

// The one-shot notifications already shown, so a rebuild does not announce
// them again: each identifier with the start of the event it announced. The
// same identifier with another start (the event moved) announces again.
// Kept in `defaults` under one dictionary key (identifier to seconds since
// 1970), so it survives restarts; entries of events that started before a
// cut-off are forgotten on request. Main thread only.
//
//   AnnouncedNotifications announced(defaults);
//   if (!announced.wasAnnounced(id, start)) { centre.add(...); announced.markAnnounced(id, start); }
class AnnouncedNotifications {
public:
    static constexpr const char* kStorageKey = "orvu.announcedNotifications";

    explicit AnnouncedNotifications(std::shared_ptr<UserDefaults> defaults,
                                    QString storageKey = QString::fromLatin1(kStorageKey));

    bool wasAnnounced(const QString& identifier, Date eventStart) const;
    // Records the announcement; false when it was recorded already.
    bool markAnnounced(const QString& identifier, Date eventStart);
    // Forgets one identifier (its next announcement goes through).
    void forget(const QString& identifier);
    // Forgets every entry of an event that started before `cutoff`.
    void forgetStartedBefore(Date cutoff);

private:
    std::shared_ptr<UserDefaults> m_defaults;
    QString m_key;
};

}  // namespace orvu
