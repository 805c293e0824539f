#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "OrvuGoogleAPI/BearerTokenScope.h"

namespace orvu {

class OAuthClientSettings;

// Where the Zoom sign-in, its broker and the Zoom API live, and the client
// the sign-in runs as. Values come from the configuration (none are built
// in); an empty client id means Zoom is not configured. A plain value.
struct ZoomOAuthSettings {
    QString clientID;
    QUrl authorizeURL;    // Zoom's authorise endpoint (path "/oauth/authorize")
    QString redirectURI;  // the broker's callback page: https, or loopback http
    QUrl resultURL;       // the broker's result address; its origin serves the hosted paths
    QUrl currentUserURL;  // Zoom API current user (path "/v2/users/me")
    QUrl apiBaseURL;      // Zoom REST API v2 root, for the meetings
    // Where the Zoom bearer token may go: https hosts under the Zoom domain
    // (the loopback origin of a test configuration). It never follows a redirect.
    BearerTokenScope bearerScope{QStringLiteral("zoom.us")};

    // The settings of this installation: the client id and broker origin of
    // `clients`, the endpoints of OAuthConfiguration. Without a client id or
    // a broker the client id stays empty (Zoom is disabled). The bearer goes
    // to https hosts under the Zoom origin's host, or, for a loopback API
    // origin, to exactly that origin.
    static ZoomOAuthSettings fromConfiguration(
        const OAuthClientSettings& clients,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // resultURL with its path replaced by `path` and its query dropped.
    QUrl hostedURL(const QString& path) const;
};

}  // namespace orvu
