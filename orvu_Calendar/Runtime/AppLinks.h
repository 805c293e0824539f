#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

class UserDefaults;

// The links the menus, the About window, onboarding and settings open. The
// website's address is a build setting (ORVU_WEBSITE_URL); every link is a
// valid URL built once.
struct AppLinks {
    static const QUrl& community();
    static const QUrl& privacyPolicy();
    static const QUrl& termsOfUse();
    static const QUrl& support();
    static const QUrl& website();
};

// The all-day alert presets of the notification settings, in picker order,
// kept in "allDayAlertMinutesBefore".
inline constexpr int kAllDayAlertPresets[] = {0, 540, 1980, 3420};

// The label of an all-day alert preset; "None" for any other value.
QString allDayAlertLabel(int minutes);

// Event alerts on this computer: on unless "alertsEnabledOnThisDevice" holds false.
bool alertsEnabledOnThisDevice(const UserDefaults& defaults);

}  // namespace orvu
