#include "orvu_Calendar/Accounts/GoogleOIDCClient.h"

#include <QtCore/QHash>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Accounts/OAuthPkce.h"

namespace orvu {

struct GoogleOIDCClient::Shared {
    GoogleOAuthSettings settings;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<Clock> clock;
};

namespace {

constexpr auto kRequestTimeout = std::chrono::seconds(60);
constexpr auto kRevocationTimeout = std::chrono::seconds(10);
const char* const kFailedExchangeRequest = "Failed to create token exchange request";

// application/x-www-form-urlencoded with every character but letters, digits
// and "-._~" escaped, so no value can add or split a field.
QByteArray formBody(const QList<QPair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

HttpRequest formPost(const QUrl& url, QByteArray body, std::chrono::milliseconds timeout) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
    request.body = std::move(body);
    request.timeout = timeout;
    return request;
}

void requireAllowed(const QUrl& url, const char* what) {
    if (!GoogleOAuthSettings::isAllowedEndpoint(url))
        throw AppError::authentication(
            QStringLiteral("The %1 address must use https (or http to this computer)")
                .arg(QLatin1String(what)));
}

std::optional<QString> optionalText(const json::Value& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string())
        throw json::DecodeError(QString::fromLatin1(key), QStringLiteral("expected text"));
    return QString::fromStdString(found->get<std::string>());
}

std::optional<bool> optionalBool(const json::Value& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_boolean())
        throw json::DecodeError(QString::fromLatin1(key), QStringLiteral("expected a Boolean"));
    return found->get<bool>();
}

json::Value parseObject(const QByteArray& body) {
    json::Value value = json::parse(body);
    if (!value.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    return value;
}

OAuthTokenResponse decodeTokenResponse(const QByteArray& body) {
    const json::Value object = parseObject(body);
    OAuthTokenResponse response;
    response.accessToken = optionalText(object, "access_token").value_or(QString());
    response.refreshToken = optionalText(object, "refresh_token").value_or(QString());
    response.tokenType = optionalText(object, "token_type").value_or(QString());
    response.scope = optionalText(object, "scope").value_or(QString());
    response.idToken = optionalText(object, "id_token").value_or(QString());
    const auto expiresIn = object.find("expires_in");
    if (expiresIn != object.end() && !expiresIn->is_null()) {
        if (!expiresIn->is_number())
            throw json::DecodeError(QStringLiteral("expires_in"), QStringLiteral("expected a number"));
        response.expiresIn = expiresIn->get<qint64>();
    }
    return response;
}

QString normalizedIssuer(QString issuer) {
    while (issuer.endsWith(u'/')) issuer.chop(1);
    return issuer;
}

QCoro::Task<OIDCConfiguration> discoverConfiguration(std::shared_ptr<GoogleOIDCClient::Shared> shared,
                                                     CancellationToken cancellation) {
    const QUrl issuer = shared->settings.issuer;
    requireAllowed(issuer, "Google sign-in");
    QUrl url = issuer;
    url.setPath(normalizedIssuer(issuer.path()) + QStringLiteral("/.well-known/openid-configuration"));
    HttpRequest request;
    request.url = url;
    request.timeout = kRequestTimeout;
    auto sending = shared->transport->send(request, cancellation);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::authentication(
            QStringLiteral("Google sign-in configuration is unavailable (HTTP %1)").arg(response.status));
    OIDCConfiguration configuration;
    try {
        const json::Value object = parseObject(response.body);
        configuration.issuer = optionalText(object, "issuer").value_or(QString());
        configuration.authorizationEndpoint =
            QUrl(optionalText(object, "authorization_endpoint").value_or(QString()), QUrl::StrictMode);
    } catch (const json::DecodeError&) {
        throw AppError::authentication(QStringLiteral("Google sign-in configuration is not readable"));
    }
    if (normalizedIssuer(configuration.issuer) != normalizedIssuer(issuer.toString()))
        throw AppError::authentication(QStringLiteral("Google sign-in configuration names another issuer"));
    if (!configuration.authorizationEndpoint.isValid() ||
        !GoogleOAuthSettings::isAllowedEndpoint(configuration.authorizationEndpoint))
        throw AppError::authentication(
            QStringLiteral("Google sign-in configuration has no usable sign-in page"));
    co_return configuration;
}

QCoro::Task<OAuthTokenResponse> exchange(std::shared_ptr<GoogleOIDCClient::Shared> shared,
                                         AuthorizationRequest authorization, QString code,
                                         CancellationToken cancellation) {
    requireAllowed(shared->settings.tokenURL, "token endpoint");
    const HttpRequest request =
        formPost(shared->settings.tokenURL,
                 formBody({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                           {QStringLiteral("code"), code},
                           {QStringLiteral("redirect_uri"), authorization.redirectUri.toString()},
                           {QStringLiteral("client_id"), shared->settings.clientId},
                           {QStringLiteral("client_secret"), shared->settings.clientSecret},
                           {QStringLiteral("code_verifier"), authorization.codeVerifier}}),
                 kRequestTimeout);
    auto sending = shared->transport->send(request, cancellation);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::tokenEndpointFailure(QStringLiteral("Google token exchange failed"), response.status,
                                             response.body);
    try {
        co_return decodeTokenResponse(response.body);
    } catch (const json::DecodeError&) {
        throw AppError::authentication(QStringLiteral("Google token exchange answer is not readable"));
    }
}

QCoro::Task<GoogleOIDCClient::RefreshResult> refreshGrant(std::shared_ptr<GoogleOIDCClient::Shared> shared,
                                                          QString refreshToken) {
    requireAllowed(shared->settings.tokenURL, "token endpoint");
    const HttpRequest request =
        formPost(shared->settings.tokenURL,
                 formBody({{QStringLiteral("client_id"), shared->settings.clientId},
                           {QStringLiteral("client_secret"), shared->settings.clientSecret},
                           {QStringLiteral("refresh_token"), refreshToken},
                           {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}}),
                 kRequestTimeout);
    auto sending = shared->transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::tokenEndpointFailure(QStringLiteral("Google refresh token exchange failed"),
                                             response.status, response.body);
    const Date now = shared->clock->now();
    OAuthTokenResponse decoded = decodeTokenResponse(response.body);
    if (decoded.accessToken.isEmpty())
        throw AppError::authentication(QStringLiteral("Invalid refresh token response"));
    const double lifetime = decoded.expiresIn ? static_cast<double>(*decoded.expiresIn) : 3600.0;
    co_return GoogleOIDCClient::RefreshResult{decoded.accessToken, now.addingSeconds(lifetime), decoded};
}

QCoro::Task<GoogleOpenIDProfile> profileRequest(std::shared_ptr<GoogleOIDCClient::Shared> shared,
                                                QString accessToken, QUrl endpoint,
                                                CancellationToken cancellation) {
    if (!GoogleOAuthSettings::isAllowedEndpoint(endpoint))
        throw AppError::authentication(QStringLiteral("Failed to fetch Google OpenID profile"));
    HttpRequest request;
    request.url = endpoint;
    request.timeout = kRequestTimeout;
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}, {"Accept", "application/json"}};
    auto sending = shared->transport->send(request, cancellation);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::authentication(QStringLiteral("Failed to fetch Google OpenID profile"));
    GoogleOpenIDProfile profile = GoogleOpenIDProfile::decode(response.body);
    if (profile.subject.isEmpty() || profile.email.isEmpty())
        throw AppError::authentication(QStringLiteral("Google OpenID profile is missing sub or email"));
    co_return profile;
}

QCoro::Task<void> revokeToken(std::shared_ptr<GoogleOIDCClient::Shared> shared, QString token) {
    requireAllowed(shared->settings.revocationURL, "token revocation");
    HttpRequest request = formPost(shared->settings.revocationURL, "token=" + QUrl::toPercentEncoding(token),
                                   kRevocationTimeout);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    auto sending = shared->transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::network(AppError::NetworkFailure{-1011, QStringLiteral("bad server response")});
}

}  // namespace

GoogleOAuthSettings GoogleOAuthSettings::fromConfiguration(const OAuthClientSettings& clients,
                                                           const QProcessEnvironment& environment) {
    GoogleOAuthSettings settings;
    settings.clientId = clients.googleClientID;
    settings.clientSecret = clients.googleClientSecret;
    settings.issuer = OAuthConfiguration::googleIssuerURL(environment);
    settings.tokenURL = OAuthConfiguration::googleTokenURL(environment);
    settings.revocationURL = OAuthConfiguration::googleRevokeURL(environment);
    settings.userInfoURL = OAuthConfiguration::googleUserInfoURL(environment);
    settings.legacyUserInfoURL = OAuthConfiguration::googleLegacyUserInfoURL(environment);
    return settings;
}

bool GoogleOAuthSettings::isAllowedEndpoint(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl AuthorizationRequest::url(const QUrl& authorizationEndpoint) const {
    QByteArray query = authorizationEndpoint.query(QUrl::FullyEncoded).toLatin1();
    const auto add = [&query](const char* name, const QString& value) {
        if (!query.isEmpty()) query += '&';
        query += QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    };
    add("response_type", QStringLiteral("code"));
    add("client_id", clientId);
    add("redirect_uri", redirectUri.toString());
    add("scope", scope);
    add("state", state);
    add("code_challenge", codeChallenge);
    add("code_challenge_method", QStringLiteral("S256"));
    add("access_type", QStringLiteral("offline"));
    add("prompt", QStringLiteral("consent"));
    add("include_granted_scopes", includeGrantedScopes ? QStringLiteral("true") : QStringLiteral("false"));
    QUrl url = authorizationEndpoint;
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

GoogleOpenIDProfile GoogleOpenIDProfile::decode(const QByteArray& body) {
    const json::Value object = parseObject(body);
    GoogleOpenIDProfile profile;
    if (auto subject = optionalText(object, "sub"))
        profile.subject = *subject;
    else if (auto legacy = optionalText(object, "id"))
        profile.subject = *legacy;
    else
        throw json::DecodeError(QStringLiteral("sub"), QStringLiteral("missing"));
    const auto email = optionalText(object, "email");
    if (!email) throw json::DecodeError(QStringLiteral("email"), QStringLiteral("missing"));
    profile.email = *email;
    profile.emailVerified = optionalBool(object, "email_verified");
    if (!profile.emailVerified) profile.emailVerified = optionalBool(object, "verified_email");
    profile.picture = optionalText(object, "picture");
    profile.name = optionalText(object, "name");
    profile.givenName = optionalText(object, "given_name");
    profile.familyName = optionalText(object, "family_name");
    profile.hostedDomain = optionalText(object, "hd");
    return profile;
}

GoogleOIDCClient::GoogleOIDCClient(GoogleOAuthSettings settings, std::shared_ptr<HttpTransport> transport,
                                   std::shared_ptr<Clock> clock)
    : m_shared(
          std::make_shared<Shared>(Shared{std::move(settings), std::move(transport), std::move(clock)})) {}

const GoogleOAuthSettings& GoogleOIDCClient::settings() const {
    return m_shared->settings;
}

QCoro::Task<OIDCConfiguration> GoogleOIDCClient::discover(CancellationToken cancellation) const {
    return discoverConfiguration(m_shared, std::move(cancellation));
}

AuthorizationRequest GoogleOIDCClient::makeAuthorizationRequest(QString scope,
                                                                bool includeGrantedScopes) const {
    AuthorizationRequest request;
    request.clientId = m_shared->settings.clientId;
    request.scope = std::move(scope);
    request.state = pkce::makeState();
    request.codeVerifier = pkce::makeCodeVerifier();
    request.codeChallenge = pkce::codeChallenge(request.codeVerifier);
    request.includeGrantedScopes = includeGrantedScopes;
    return request;
}

QString GoogleOIDCClient::authorizationCode(const QUrl& callback, const AuthorizationRequest& request) {
    QHash<QString, QString> items;
    for (const auto& [name, value] : QUrlQuery(callback).queryItems(QUrl::FullyDecoded))
        if (!value.isEmpty()) items.insert(name, value);
    const auto state = items.constFind(QStringLiteral("state"));
    const bool stateMatches =
        state != items.constEnd() && request.state.size() > 0 && *state == request.state;
    if (!stateMatches || items.contains(QStringLiteral("error")) ||
        items.value(QStringLiteral("code")).isEmpty())
        throw AppError::authentication(QLatin1String(kFailedExchangeRequest));
    return items.value(QStringLiteral("code"));
}

QCoro::Task<OAuthTokenResponse> GoogleOIDCClient::exchangeCode(AuthorizationRequest request, QString code,
                                                               CancellationToken cancellation) const {
    return exchange(m_shared, std::move(request), std::move(code), std::move(cancellation));
}

QCoro::Task<GoogleOIDCClient::RefreshResult> GoogleOIDCClient::refresh(QString refreshToken) const {
    return refreshGrant(m_shared, std::move(refreshToken));
}

QCoro::Task<GoogleOpenIDProfile> GoogleOIDCClient::fetchProfile(QString accessToken, QUrl endpoint,
                                                                CancellationToken cancellation) const {
    return profileRequest(m_shared, std::move(accessToken), std::move(endpoint), std::move(cancellation));
}

QCoro::Task<void> GoogleOIDCClient::revoke(QString token) const {
    return revokeToken(m_shared, std::move(token));
}

}  // namespace orvu
