#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

class UserDefaults;

// The links the menus, the About window, onboarding and settings open. The
// website's address is a build setting (ORVU_WEBSITE_URL); each link is built
// once, an https address on the website, or empty when the build has no
// https website: whoever shows a link hides it then. Main thread only.
struct AppLinks {
    static const QUrl& community();
    static const QUrl& privacyPolicy();
    static const QUrl& termsOfUse();
    static const QUrl& support();
    static const QUrl& website();

    // The links on `website` in place of the build's, for the windows made
    // from now on (none: the build's again), so that a test can show the
    // links a build with a website shows, or hide them. The references the
    // accessors gave stay valid and read the new links.
    static void setWebsiteForTesting(const std::optional<QString>& website);

    // `path` on `website`: empty unless `website` is an https address with a
    // host (and no path, query or fragment of its own beyond "/").
    static QUrl onWebsite(const QString& website, const QString& path);
};

// The all-day alert presets of the notification settings, in picker order,
// kept in "allDayAlertMinutesBefore".
inline constexpr int kAllDayAlertPresets[] = {0, 540, 1980, 3420};

// The label of an all-day alert preset; "None" for any other value.
QString allDayAlertLabel(int minutes);

// Event alerts on this computer: on unless "alertsEnabledOnThisDevice" holds false.
bool alertsEnabledOnThisDevice(const UserDefaults& defaults);

}  // namespace orvu
