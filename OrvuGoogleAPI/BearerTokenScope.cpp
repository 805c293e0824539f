/*
 * Decides from a URL's scheme, host and port whether it falls within a scope, and builds the
 * scopes to test against.
 */
#include "OrvuGoogleAPI/BearerTokenScope.h"

#include <QtNetwork/QHostAddress>

namespace orvu {

namespace {

bool isLoopbackHost(const QString& host) {
    if (host == QLatin1String("localhost")) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

BearerTokenScope BearerTokenScope::google() {
    return BearerTokenScope{QStringLiteral("googleapis.com"), -1, false};
}

BearerTokenScope BearerTokenScope::forOrigin(const QUrl& origin, bool allowsLoopbackHttp) {
    const QString host = origin.host(QUrl::FullyEncoded).toLower();
    if (!allowsLoopbackHttp || !isLoopbackHost(host)) return google();
    const int defaultPort = origin.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    return BearerTokenScope{host, origin.port(defaultPort), true};
}

bool BearerTokenScope::covers(const QUrl& url) const {
    if (!url.isValid() || domain.isEmpty()) return false;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty()) return false;
    const QString expected = domain.toLower();
    if (host != expected && !host.endsWith(QLatin1Char('.') + expected)) return false;

    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        // A URL that names no port counts as 443 here, so it matches a scope pinned to 443.
        if (port >= 0 && url.port(443) != port) return false;
        return true;
    }
    if (scheme == QLatin1String("http") && allowsLoopbackHttp && isLoopbackHost(host)) {
        return port < 0 || url.port(80) == port;
    }
    return false;
}

}  // namespace orvu
