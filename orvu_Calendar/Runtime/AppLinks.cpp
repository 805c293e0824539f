#include "orvu_Calendar/Runtime/AppLinks.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {

namespace {

QUrl onBuildWebsite(const char* path) {
    return AppLinks::onWebsite(QString::fromUtf8(app_build::websiteURL), QString::fromLatin1(path));
}

}  // namespace

QUrl AppLinks::onWebsite(const QString& website, const QString& path) {
    QUrl url(website.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) ||
        url.hasQuery() || url.hasFragment())
        return {};
    url.setPath(path);
    return url;
}

const QUrl& AppLinks::community() {
    static const QUrl url = onBuildWebsite("/community/");
    return url;
}

const QUrl& AppLinks::privacyPolicy() {
    static const QUrl url = onBuildWebsite("/privacy/");
    return url;
}

const QUrl& AppLinks::termsOfUse() {
    static const QUrl url = onBuildWebsite("/terms/");
    return url;
}

const QUrl& AppLinks::support() {
    static const QUrl url = onBuildWebsite("/support/");
    return url;
}

const QUrl& AppLinks::website() {
    static const QUrl url = onBuildWebsite("/");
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
