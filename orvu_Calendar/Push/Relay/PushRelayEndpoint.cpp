/*
 * Decides whether a configured webhook URL may be used and derives the request URLs from it. The
 * factories end in fromWebhookURL(), which keeps the URL only if isAllowedOrigin() and the checks
 * on its form pass; requestURL() then swaps the path.
 */
#include "orvu_Calendar/Push/Relay/PushRelayEndpoint.h"

#include <QtNetwork/QHostAddress>

#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {

bool PushRelayEndpoint::isAllowedOrigin(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    // The name is not looked up: a host that is no literal IP address gives a null address and is
    // refused for http.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

PushRelayEndpoint PushRelayEndpoint::fromWebhookURL(const QString& webhookURL) {
    PushRelayEndpoint endpoint;
    const QString trimmed = webhookURL.trimmed();
    if (trimmed.isEmpty()) return endpoint;
    const QUrl url(trimmed, QUrl::StrictMode);
    // The path must match exactly, so "/google/push/" is refused; a port is allowed and kept.
    const bool accepted = isAllowedOrigin(url) && url.userInfo().isEmpty() && !url.hasQuery() &&
                          !url.hasFragment() && url.path() == QLatin1String(kPushPath);
    if (accepted)
        endpoint.m_webhook = url;
    else
        endpoint.m_refused = true;
    return endpoint;
}

PushRelayEndpoint PushRelayEndpoint::fromEnvironment(const QProcessEnvironment& environment) {
    return fromWebhookURL(environment.value(QLatin1String(kEnvironmentVariable)));
}

PushRelayEndpoint PushRelayEndpoint::fromConfiguration(const QProcessEnvironment& environment,
                                                       const QString& buildValue) {
    // A variable set to nothing, or to a refused value, therefore switches the relay off instead
    // of falling back to buildValue.
    if (environment.contains(QLatin1String(kEnvironmentVariable))) return fromEnvironment(environment);
    return fromWebhookURL(buildValue);
}

QUrl PushRelayEndpoint::requestURL(const QString& path) const {
    if (!isConfigured()) throw PushServiceError::invalidWebhookURL();
    QUrl url = m_webhook;
    url.setPath(path, QUrl::StrictMode);
    if (!url.isValid()) throw PushServiceError::invalidWebhookURL();
    return url;
}

}  // namespace orvu
