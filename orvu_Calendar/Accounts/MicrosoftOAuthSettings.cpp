#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"

#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {

bool MicrosoftOAuthSettings::isHosted() const {
    if (redirectURI.toLower().startsWith(QLatin1String("https://"))) return true;
    const QUrl url(redirectURI, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http")) return false;
    const QString host = url.host();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

MicrosoftOAuthSettings MicrosoftOAuthSettings::fromConfiguration(const OAuthClientSettings& clients,
                                                                 const QProcessEnvironment& environment) {
    MicrosoftOAuthSettings settings;
    settings.clientID = clients.microsoftClientID;
    settings.authorizeURL = OAuthConfiguration::microsoftAuthorizeURL(environment);
    settings.tokenURL = OAuthConfiguration::microsoftTokenURL(environment);
    settings.graphMeURL = OAuthConfiguration::microsoftGraphMeURL(environment);
    QUrl graphBase = OAuthConfiguration::microsoftGraphOrigin(environment);
    graphBase.setPath(graphBase.path() + QStringLiteral("/v1.0/"));
    settings.graphBaseURL = graphBase;
    settings.scope = OAuthConfiguration::microsoftScope();
    if (const std::optional<QUrl> redirect = OAuthConfiguration::microsoftRedirectURI(environment)) {
        settings.redirectURI = redirect->toString(QUrl::FullyEncoded);
        if (const std::optional<QUrl> result =
                OAuthConfiguration::microsoftResultURL(clients.brokerOrigin, environment))
            settings.resultURL = *result;
    }
    return settings;
}

}  // namespace orvu
