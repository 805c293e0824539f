#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <span>

#include "OrvuCore/Focus/Cloud/PresenceLease.h"

namespace orvu {

// Whether the user is at another device right now, so that something due
// here (a focus notification) can keep quiet. Pure functions of their
// arguments.
struct PresenceSilence {
    // The latest silence end among the leases of other devices (deviceID
    // differs from `ownDeviceID`) whose platform is one of `silencingPlatforms`
    // (exact, case-sensitive), each by PresenceLease::silencedUntil(now);
    // none when no lease silences.
    static std::optional<Date> silencedUntil(std::span<const PresenceLease> leases,
                                             const QString& ownDeviceID,
                                             const QSet<QString>& silencingPlatforms, Date now);
    // True exactly when a window is given, `instant` lies strictly before its
    // end and the end lies strictly after now.
    static bool suppresses(Date instant, std::optional<Date> silencedUntil, Date now);
};

}  // namespace orvu
