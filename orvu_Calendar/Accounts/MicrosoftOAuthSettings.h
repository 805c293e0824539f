#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

class OAuthClientSettings;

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
    // An https address (or http on a loopback host, for local setups) makes
    // the sign-in hosted: the broker serves the page and the result. Empty,
    // or any other address such as a custom scheme, means the loopback
    // redirect of the browser sign-in.
    QString redirectURI;
    QUrl resultURL;  // the broker's hosted result address
    QString scope = QStringLiteral("offline_access User.Read OnlineMeetings.ReadWrite");

    bool isHosted() const;

    // The settings of this installation: the client id of `clients` (empty:
    // Teams is disabled), the endpoints of OAuthConfiguration, the hosted
    // redirect and result when MICROSOFT_REDIRECT_URI is set.
    static MicrosoftOAuthSettings fromConfiguration(
        const OAuthClientSettings& clients,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
};

}  // namespace orvu
