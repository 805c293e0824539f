/*
 * Reduces the leases of other devices to one silence end and tests a due instant against it.
 */
#include "OrvuCore/Focus/Cloud/PresenceSilence.h"

namespace orvu {

std::optional<Date> PresenceSilence::silencedUntil(std::span<const PresenceLease> leases,
                                                   const QString& ownDeviceID,
                                                   const QSet<QString>& silencingPlatforms, Date now) {
    std::optional<Date> latest;
    for (const PresenceLease& lease : leases) {
        if (lease.deviceID == ownDeviceID || !silencingPlatforms.contains(lease.platform)) continue;
        const std::optional<Date> end = lease.silencedUntil(now);
        // Testing `latest` for a value first keeps the comparison from reading an empty optional.
        // With ends at 1200, 1480 and 1300 the result is 1480.
        if (end && (!latest || *end > *latest)) latest = end;
    }
    return latest;
}

bool PresenceSilence::suppresses(Date instant, std::optional<Date> silencedUntil, Date now) {
    return silencedUntil && instant<*silencedUntil&& * silencedUntil> now;
}

}  // namespace orvu
