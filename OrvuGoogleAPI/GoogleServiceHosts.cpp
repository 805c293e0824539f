#include "OrvuGoogleAPI/GoogleServiceHosts.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

bool GoogleServiceHosts::isOrigin(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) return false;
    return (url.path().isEmpty() || url.path() == QLatin1String("/")) && !url.hasQuery() &&
           !url.hasFragment() && url.userInfo().isEmpty();
}

GoogleServiceHosts GoogleServiceHosts::fromDefaults(const UserDefaults& defaults) {
    GoogleServiceHosts hosts;
    const auto read = [&defaults](const char* key, QUrl& origin) {
        const auto text = defaults.string(QLatin1String(key));
        if (text && isOrigin(*text)) origin = QUrl(*text).adjusted(QUrl::RemovePath);
    };
    read(kCalendarKey, hosts.calendar);
    read(kTasksKey, hosts.tasks);
    read(kPeopleKey, hosts.people);
    read(kDirectoryKey, hosts.directory);
    return hosts;
}

}  // namespace orvu
