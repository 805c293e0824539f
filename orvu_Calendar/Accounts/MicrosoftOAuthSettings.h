#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

// Where the Microsoft work or school sign-in and Microsoft Graph live, and
// the public client the sign-in runs as (no client secret exists). Values
// come from the configuration; an empty client id means Teams is not
// configured. A plain value.
struct MicrosoftOAuthSettings {
    QString clientID;
    QUrl authorizeURL;  // ".../organizations/oauth2/v2.0/authorize"
    QUrl tokenURL;      // ".../organizations/oauth2/v2.0/token"
    QUrl graphMeURL;    // Graph ".../v1.0/me"
    QUrl graphBaseURL;  // Graph v1.0 root, for the online meetings
    // An https address makes the sign-in hosted (the broker serves the page
    // and the result). Any other address (the default custom scheme) is
    // replaced by the loopback redirect of the browser sign-in.
    QString redirectURI;
    QUrl resultURL;  // the broker's hosted result address
    QString scope = QStringLiteral("offline_access User.Read OnlineMeetings.ReadWrite");

    bool isHosted() const;
};

}  // namespace orvu
