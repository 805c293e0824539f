#include "OrvuCore/Preferences/DefaultEventDuration.h"

namespace orvu {

std::optional<DefaultEventDuration> DefaultEventDurations::fromRawValue(qint64 minutes) {
    for (DefaultEventDuration candidate : allCases) {
        if (rawValue(candidate) == minutes)
            return candidate;
    }
    return std::nullopt;
}

DefaultEventDuration DefaultEventDurations::current(const UserDefaults& defaults) {
    return fromRawValue(defaults.integerValue(QString::fromLatin1(storageKey)))
        .value_or(DefaultEventDuration::sixtyMinutes);
}

}  // namespace orvu
