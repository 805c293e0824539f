#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include "OrvuGoogleAPI/BearerTokenScope.h"

namespace orvu {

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

    // resultURL with its path replaced by `path` and its query dropped.
    QUrl hostedURL(const QString& path) const;
};

}  // namespace orvu
