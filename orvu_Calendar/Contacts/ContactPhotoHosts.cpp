#include "orvu_Calendar/Contacts/ContactPhotoHosts.h"

#include <QtCore/QString>

namespace orvu {

namespace {

const QString kGooglePhotoDomain = QStringLiteral("googleusercontent.com");

bool isLoopbackHost(const QString& host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
}

}  // namespace

bool ContactPhotoHosts::allows(const QUrl& url) const {
    if (!url.isValid() || !url.userInfo().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty()) return false;
    if (scheme == QLatin1String("https") &&
        (host == kGooglePhotoDomain || host.endsWith(QLatin1Char('.') + kGooglePhotoDomain)))
        return true;
    for (const QUrl& origin : loopbackOrigins) {
        const QString originHost = origin.host(QUrl::FullyEncoded).toLower();
        if (!isLoopbackHost(originHost)) continue;
        if (origin.scheme().toLower() == scheme && originHost == host && origin.port() == url.port())
            return true;
    }
    return false;
}

}  // namespace orvu
