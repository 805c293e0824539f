#pragma once

#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QVariant>

#include <map>

namespace orvu {

// Copies an account's Google calendar settings into the application's own
// preferences and records which account they came from.
class GoogleCalendarSettingsSeed {
public:
    // Preference key -> value (qint64, QString or bool) implied by the
    // settings; absent fields contribute nothing. The time zone is not part.
    static std::map<QString, QVariant> defaults(const GoogleCalendarSettings& settings);
    // Writes the implied preferences (without overwriting, a key that holds
    // any value is left alone), then always the Google time zone (empty when
    // absent) and the source account.
    static void apply(const GoogleCalendarSettings& settings, const QString& account, UserDefaults& defaults,
                      bool overwritesExisting);
    // The nearest offered event length; ties go to the longer one.
    static qint64 nearestDuration(qint64 minutes);
};

}  // namespace orvu
