#include "OrvuGoogleAPI/GoogleServiceHosts.h"

#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtNetwork/QHostAddress>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

// A loopback address written as one (127.0.0.0/8 or ::1); a name such as
// "localhost" is not, since its answer is not ours to fix.
bool isLoopbackAddress(const QUrl& url) {
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// Each refused value is logged once per process: the hosts are read for
// every client made, many times a sync.
void logRefusal(const char* key, const QString& value, const QString& reason, const QUrl& fallback) {
    static QMutex mutex;
    static QSet<QString> logged;
    {
        const QMutexLocker locker(&mutex);
        const QString entry = QString::fromLatin1(key) + QLatin1Char('\n') + value;
        if (logged.contains(entry)) return;
        logged.insert(entry);
    }
    // User info and query may hold secrets: the log shows neither.
    const QString shown =
        QUrl(value).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    qCWarning(log::category("GoogleServiceHosts")).noquote()
        << QStringLiteral("Setting %1 = \"%2\" refused: %3; using %4")
               .arg(QString::fromLatin1(key), shown, reason, fallback.toString());
}

}  // namespace

std::optional<QString> GoogleServiceHosts::refusal(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return QStringLiteral("not an address with a host");
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return QStringLiteral("only https addresses are used");
    if (!(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery() || url.hasFragment() ||
        !url.userInfo().isEmpty())
        return QStringLiteral("an origin has no path, query, fragment or user name");
    if (url.scheme() == QLatin1String("http") && !isLoopbackAddress(url))
        return QStringLiteral(
            "plain http is used only for a loopback address; the account's access token "
            "goes over https alone");
    return std::nullopt;
}

bool GoogleServiceHosts::isOrigin(const QString& text) {
    return !refusal(text).has_value();
}

GoogleServiceHosts GoogleServiceHosts::fromDefaults(const UserDefaults& defaults) {
    GoogleServiceHosts hosts;
    const auto read = [&defaults](const char* key, QUrl& origin) {
        const auto text = defaults.string(QLatin1String(key));
        if (!text) return;
        if (const auto reason = refusal(*text)) {
            logRefusal(key, *text, *reason, origin);
            return;
        }
        origin = QUrl(*text).adjusted(QUrl::RemovePath);
    };
    read(kCalendarKey, hosts.calendar);
    read(kTasksKey, hosts.tasks);
    read(kPeopleKey, hosts.people);
    read(kDirectoryKey, hosts.directory);
    return hosts;
}

}  // namespace orvu
