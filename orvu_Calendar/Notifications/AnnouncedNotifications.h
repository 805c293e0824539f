#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class UserDefaults;

// The one-shot notifications already announced (a schedule conflict, a new
// invitation), each under its identifier with the start of its event. A
// rebuild that plans the same identifier for the same start again leaves it
// out; a moved start announces again. Kept in the defaults under
// kStorageKey (identifier to seconds since 2001), so a restart does not
// repeat an announcement; entries of events that started over a day ago are
// dropped when the set is written. Main thread only.
class AnnouncedNotifications {
public:
    static constexpr const char* kStorageKey = "orvu.notifications.announced";

    explicit AnnouncedNotifications(std::shared_ptr<UserDefaults> defaults);

    bool wasAnnounced(const QString& identifier, Date eventStart) const;
    // Records the announcement; `now` decides which old entries go.
    void markAnnounced(const QString& identifier, Date eventStart, Date now);

private:
    std::shared_ptr<UserDefaults> m_defaults;
    QHash<QString, double> m_starts;
};

}  // namespace orvu
