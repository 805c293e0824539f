#include "orvu_Calendar/Runtime/AppLinks.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {

namespace {

// The links of one website, built together.
struct WebsiteLinks {
    QUrl community, privacyPolicy, termsOfUse, support, website;

    static WebsiteLinks on(const QString& address) {
        const auto at = [&address](const char* path) {
            return AppLinks::onWebsite(address, QString::fromLatin1(path));
        };
        return {at("/community/"), at("/privacy/"), at("/terms/"), at("/support/"), at("/")};
    }
};

WebsiteLinks& links() {
    static WebsiteLinks shown = WebsiteLinks::on(QString::fromUtf8(app_build::websiteURL));
    return shown;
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
    return links().community;
}

const QUrl& AppLinks::privacyPolicy() {
    return links().privacyPolicy;
}

const QUrl& AppLinks::termsOfUse() {
    return links().termsOfUse;
}

const QUrl& AppLinks::support() {
    return links().support;
}

const QUrl& AppLinks::website() {
    return links().website;
}

void AppLinks::setWebsiteForTesting(const std::optional<QString>& website) {
    links() = WebsiteLinks::on(website.value_or(QString::fromUtf8(app_build::websiteURL)));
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
