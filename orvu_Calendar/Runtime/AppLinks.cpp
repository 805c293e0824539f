#include "orvu_Calendar/Runtime/AppLinks.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {

namespace {

QUrl onWebsite(const char* path) {
    QUrl url(QString::fromUtf8(app_build::websiteURL));
    url.setPath(QString::fromLatin1(path));
    return url;
}

}  // namespace

const QUrl& AppLinks::community() {
    static const QUrl url = onWebsite("/community/");
    return url;
}

const QUrl& AppLinks::privacyPolicy() {
    static const QUrl url = onWebsite("/privacy/");
    return url;
}

const QUrl& AppLinks::termsOfUse() {
    static const QUrl url = onWebsite("/terms/");
    return url;
}

const QUrl& AppLinks::support() {
    static const QUrl url = onWebsite("/support/");
    return url;
}

const QUrl& AppLinks::website() {
    static const QUrl url = onWebsite("/");
    return url;
}

QString allDayAlertLabel(int minutes) {
    switch (minutes) {
        case 540:
            return localized("App", QStringLiteral("On day of event (9:00 AM)"));
        case 1980:
            return localized("App", QStringLiteral("1 day before (9:00 AM)"));
        case 3420:
            return localized("App", QStringLiteral("2 days before (9:00 AM)"));
        default:
            return localized("App", QStringLiteral("None"));
    }
}

bool alertsEnabledOnThisDevice(const UserDefaults& defaults) {
    return defaults.boolean(QStringLiteral("alertsEnabledOnThisDevice")).value_or(true);
}

}  // namespace orvu
