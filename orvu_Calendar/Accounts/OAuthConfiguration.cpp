#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QHostAddress>
#include <mutex>
#include <set>
#include <utility>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("OAuthConfiguration");
}

// Logs once per variable and value, so a bad override read on every call
// does not flood the log.
void warnIgnoredOverride(const QString& name, const QString& value) {
    static std::mutex mutex;
    static std::set<std::pair<QString, QString>> warned;
    {
        const std::lock_guard lock(mutex);
        if (!warned.emplace(name, value).second) return;
    }
    qCWarning(logCategory()).noquote() << "Ignoring" << name
                                       << "- only https addresses, or http on 127.0.0.1, ::1 or localhost, "
                                          "without user info, query or fragment are used";
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl originOrOverride(const char* variable, const char* defaultOrigin,
                      const OAuthConfiguration::Environment& env) {
    QUrl origin = OAuthConfiguration::endpointOverride(QLatin1String(variable), env)
                      .value_or(QUrl(QLatin1String(defaultOrigin)));
    QString path = origin.path();
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    origin.setPath(path);
    return origin;
}

QUrl withPath(QUrl origin, const QString& path) {
    origin.setPath(origin.path() + path);
    return origin;
}

std::optional<QUrl> brokerAddress(const char* variable, const QUrl& brokerOrigin, const QString& path,
                                  const OAuthConfiguration::Environment& env) {
    if (auto url = OAuthConfiguration::endpointOverride(QLatin1String(variable), env)) return url;
    if (brokerOrigin.isEmpty() || !OAuthConfiguration::isAcceptableEndpoint(brokerOrigin))
        return std::nullopt;
    QUrl url = brokerOrigin;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    url.setPath(base + path);
    return url;
}

}  // namespace

QUrl OAuthConfiguration::googleAccountsOrigin(const Environment& environment) {
    return originOrOverride(kGoogleAccountsOriginVariable, "https://accounts.google.com", environment);
}
QUrl OAuthConfiguration::googleOAuth2Origin(const Environment& environment) {
    return originOrOverride(kGoogleOAuth2OriginVariable, "https://oauth2.googleapis.com", environment);
}
QUrl OAuthConfiguration::googleOpenIDConnectOrigin(const Environment& environment) {
    return originOrOverride(kGoogleOpenIDConnectOriginVariable, "https://openidconnect.googleapis.com",
                            environment);
}
QUrl OAuthConfiguration::googleUserInfoOrigin(const Environment& environment) {
    return originOrOverride(kGoogleUserInfoOriginVariable, "https://www.googleapis.com", environment);
}
QUrl OAuthConfiguration::microsoftLoginOrigin(const Environment& environment) {
    return originOrOverride(kMicrosoftLoginOriginVariable, "https://login.microsoftonline.com", environment);
}
QUrl OAuthConfiguration::microsoftGraphOrigin(const Environment& environment) {
    return originOrOverride(kMicrosoftGraphOriginVariable, "https://graph.microsoft.com", environment);
}
QUrl OAuthConfiguration::zoomOrigin(const Environment& environment) {
    return originOrOverride(kZoomOriginVariable, "https://zoom.us", environment);
}
QUrl OAuthConfiguration::zoomAPIOrigin(const Environment& environment) {
    return originOrOverride(kZoomAPIOriginVariable, "https://api.zoom.us", environment);
}

QString OAuthConfiguration::googleScope() {
    static const QString scope = QStringLiteral(
        "openid"
        " https://www.googleapis.com/auth/calendar"
        " https://www.googleapis.com/auth/calendar.settings.readonly"
        " https://www.googleapis.com/auth/contacts.other.readonly"
        " https://www.googleapis.com/auth/contacts.readonly"
        " https://www.googleapis.com/auth/directory.readonly"
        " https://www.googleapis.com/auth/admin.directory.resource.calendar.readonly"
        " https://www.googleapis.com/auth/tasks"
        " email profile");
    return scope;
}

QStringList OAuthConfiguration::googleScopes() {
    return googleScope().split(QLatin1Char(' '));
}

QUrl OAuthConfiguration::googleIssuerURL(const Environment& environment) {
    return googleAccountsOrigin(environment);
}
QUrl OAuthConfiguration::googleDiscoveryURL(const Environment& environment) {
    return withPath(googleIssuerURL(environment), QStringLiteral("/.well-known/openid-configuration"));
}
QUrl OAuthConfiguration::googleTokenURL(const Environment& environment) {
    return withPath(googleOAuth2Origin(environment), QStringLiteral("/token"));
}
QUrl OAuthConfiguration::googleRevokeURL(const Environment& environment) {
    return withPath(googleOAuth2Origin(environment), QStringLiteral("/revoke"));
}
QUrl OAuthConfiguration::googleUserInfoURL(const Environment& environment) {
    return withPath(googleOpenIDConnectOrigin(environment), QStringLiteral("/v1/userinfo"));
}
QUrl OAuthConfiguration::googleLegacyUserInfoURL(const Environment& environment) {
    return withPath(googleUserInfoOrigin(environment), QStringLiteral("/oauth2/v2/userinfo"));
}

QUrl OAuthConfiguration::zoomAuthorizeURL(const Environment& environment) {
    return withPath(zoomOrigin(environment), QStringLiteral("/oauth/authorize"));
}
QUrl OAuthConfiguration::zoomCurrentUserURL(const Environment& environment) {
    return withPath(zoomAPIOrigin(environment), QStringLiteral("/v2/users/me"));
}
std::optional<QUrl> OAuthConfiguration::zoomRedirectURI(const QUrl& brokerOrigin,
                                                        const Environment& environment) {
    return brokerAddress(kZoomRedirectVariable, brokerOrigin, QStringLiteral("/oauth/zoom/callback"),
                         environment);
}
std::optional<QUrl> OAuthConfiguration::zoomResultURL(const QUrl& brokerOrigin,
                                                      const Environment& environment) {
    return brokerAddress(kZoomResultVariable, brokerOrigin, QStringLiteral("/api/oauth/zoom/result"),
                         environment);
}
std::optional<QUrl> OAuthConfiguration::zoomHostedURL(const QString& path, const QUrl& brokerOrigin,
                                                      const Environment& environment) {
    auto url = zoomResultURL(brokerOrigin, environment);
    if (!url) return std::nullopt;
    url->setPath(path);
    url->setQuery(QString());
    return url;
}

QUrl OAuthConfiguration::microsoftAuthorizeURL(const Environment& environment) {
    return withPath(microsoftLoginOrigin(environment),
                    QStringLiteral("/organizations/oauth2/v2.0/authorize"));
}
QUrl OAuthConfiguration::microsoftTokenURL(const Environment& environment) {
    return withPath(microsoftLoginOrigin(environment), QStringLiteral("/organizations/oauth2/v2.0/token"));
}
QUrl OAuthConfiguration::microsoftGraphMeURL(const Environment& environment) {
    return withPath(microsoftGraphOrigin(environment), QStringLiteral("/v1.0/me"));
}
QString OAuthConfiguration::microsoftScope() {
    return QStringLiteral("offline_access User.Read OnlineMeetings.ReadWrite");
}
std::optional<QUrl> OAuthConfiguration::microsoftRedirectURI(const Environment& environment) {
    return endpointOverride(QLatin1String(kMicrosoftRedirectVariable), environment);
}
std::optional<QUrl> OAuthConfiguration::microsoftResultURL(const QUrl& brokerOrigin,
                                                           const Environment& environment) {
    return brokerAddress(kMicrosoftResultVariable, brokerOrigin,
                         QStringLiteral("/api/oauth/microsoft/result"), environment);
}

std::optional<QString> OAuthConfiguration::environmentOverride(const QString& name,
                                                               const Environment& environment) {
    if (!environment.contains(name)) return std::nullopt;
    const QString value = environment.value(name).trimmed();
    if (value.isEmpty()) return std::nullopt;
    return value;
}

bool OAuthConfiguration::isAcceptableEndpoint(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

std::optional<QUrl> OAuthConfiguration::endpointOverride(const QString& name,
                                                         const Environment& environment) {
    const auto value = environmentOverride(name, environment);
    if (!value) return std::nullopt;
    const QUrl url(*value, QUrl::StrictMode);
    if (!isAcceptableEndpoint(url)) {
        warnIgnoredOverride(name, *value);
        return std::nullopt;
    }
    return url;
}

bool OAuthConfiguration::isTelemetryDisabledForTesting() {
    const QStringList arguments =
        QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return isTelemetryDisabledForTesting(arguments, systemEnvironment());
}

bool OAuthConfiguration::isTelemetryDisabledForTesting(const QStringList& arguments,
                                                       const Environment& environment) {
    if (environment.value(QStringLiteral("ORVU_UNIT_TESTING")) == QLatin1String("1")) return true;
    for (const char* name : {"XCTestConfigurationFilePath", "XCTestBundlePath", "XCInjectBundleInto"})
        if (environment.contains(QLatin1String(name))) return true;
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-uiTesting") || argument == QLatin1String("--uitesting") ||
            argument == QLatin1String("--disable-telemetry-for-testing"))
            return true;
    return false;
}

}  // namespace orvu
