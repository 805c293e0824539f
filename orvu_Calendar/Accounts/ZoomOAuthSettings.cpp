#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"

#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {

ZoomOAuthSettings ZoomOAuthSettings::fromConfiguration(const OAuthClientSettings& clients,
                                                       const QProcessEnvironment& environment) {
    ZoomOAuthSettings settings;
    settings.authorizeURL = OAuthConfiguration::zoomAuthorizeURL(environment);
    settings.currentUserURL = OAuthConfiguration::zoomCurrentUserURL(environment);
    const QUrl apiOrigin = OAuthConfiguration::zoomAPIOrigin(environment);
    QUrl apiBase = apiOrigin;
    apiBase.setPath(apiOrigin.path() + QStringLiteral("/v2/"));
    settings.apiBaseURL = apiBase;
    if (apiOrigin.scheme() == QLatin1String("https"))
        settings.bearerScope = BearerTokenScope{OAuthConfiguration::zoomOrigin(environment).host()};
    else
        settings.bearerScope = BearerTokenScope{apiOrigin.host(), apiOrigin.port(), true};
    const std::optional<QUrl> redirect =
        OAuthConfiguration::zoomRedirectURI(clients.brokerOrigin, environment);
    const std::optional<QUrl> result = OAuthConfiguration::zoomResultURL(clients.brokerOrigin, environment);
    if (redirect) settings.redirectURI = redirect->toString(QUrl::FullyEncoded);
    if (result) settings.resultURL = *result;
    if (!clients.zoomClientID.isEmpty() && redirect && result) settings.clientID = clients.zoomClientID;
    return settings;
}

QUrl ZoomOAuthSettings::hostedURL(const QString& path) const {
    QUrl url = resultURL;
    url.setPath(path);
    url.setQuery(QString());  // a null text removes the query
    url.setFragment(QString());
    return url;
}

}  // namespace orvu
