/*
 * Carries values stored under earlier preference keys over to their current keys, driven by one
 * table that callers can also read. A pass that finds no earlier key changes nothing.
 */
#include "orvu_Calendar/Runtime/RenamedPreferenceKeys.h"

#include <array>

#include "OrvuCore/Preferences/DeveloperLogSettings.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

constexpr std::array<RenamedPreferenceKey, 3> kRenamed = {{
    {"developer.spotlightIndexingInDebug", DeveloperLogSettings::desktopSearchIndexingDefaultsKey},
    {"dockIconStyle", "appIconStyle"},
    {"dockIconShowsDate", "appIconShowsDate"},
}};

}  // namespace

std::span<const RenamedPreferenceKey> renamedPreferenceKeys() {
    return kRenamed;
}

void moveRenamedPreferences(UserDefaults& defaults) {
    const QVariantMap stored = defaults.snapshot();
    for (const RenamedPreferenceKey& key : kRenamed) {
        const QString earlier = QString::fromLatin1(key.earlier);
        const auto value = stored.constFind(earlier);
        if (value == stored.constEnd()) continue;
        // With both dockIconStyle and appIconStyle stored, nothing is copied and dockIconStyle is
        // just removed. A failed write leaves the earlier key in place, so a later call tries
        // again.
        const QString current = QString::fromLatin1(key.current);
        // The value is kept under its new key before the old one goes.
        if (!stored.contains(current) && !defaults.set(current, *value)) continue;
        defaults.remove(earlier);
    }
}

}  // namespace orvu
