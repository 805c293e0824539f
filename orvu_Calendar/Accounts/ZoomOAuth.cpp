#include "orvu_Calendar/Accounts/ZoomOAuth.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionPkce.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionRefresh.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"

namespace orvu {

struct ZoomOAuth::State {
    ZoomOAuthSettings settings;
    Services services;
};

namespace {

using State = ZoomOAuth::State;
using Refresh = MeetingProviderSessionRefresh;

const QLatin1String kProvider("Zoom");

const QLoggingCategory& logCategory() {
    return log::category("MeetingIntegrationAuth");
}

HttpRequest jsonPost(const QUrl& url, std::initializer_list<std::pair<const char*, QString>> fields) {
    json::Value body = json::Value::object();
    for (const auto& [name, value] : fields) body[name] = json::fromString(value);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = json::encode(body);
    return request;
}

bool isLoopbackHost(const QString& host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// The broker's page must be https; a loopback page over http serves local
// test and development setups.
bool isAcceptableRedirect(const QString& redirect) {
    if (redirect.toLower().startsWith(QLatin1String("https://"))) return true;
    const QUrl url(redirect, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QString label(const ZoomUserResponse& user) {
    if (user.displayName) {
        const QString trimmed = user.displayName->trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    QStringList names;
    for (const std::optional<QString>* part : {&user.firstName, &user.lastName}) {
        if (!*part) continue;
        const QString trimmed = (*part)->trimmed();
        if (!trimmed.isEmpty()) names.append(trimmed);
    }
    if (!names.isEmpty()) return names.join(QLatin1Char(' '));
    if (user.email) return *user.email;
    return user.id;
}

QString bodyOrUnknown(const QByteArray& body, const QStringList& secrets = {}) {
    return meetingsession::serverText(body, secrets).value_or(QStringLiteral("unknown"));
}

QCoro::Task<ZoomTokenResponse> refreshWith(std::shared_ptr<const State> state, QString refreshToken) {
    const HttpRequest request = jsonPost(state->settings.hostedURL(QStringLiteral("/api/oauth/zoom/refresh")),
                                         {{"refresh_token", refreshToken}});
    auto sending = state->services.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::authentication(QLatin1String("Zoom token refresh failed: ") +
                                       bodyOrUnknown(response.body, {refreshToken}));
    co_return ZoomTokenResponse::decode(response.body);
}

QCoro::Task<ZoomUserResponse> fetchUserWith(std::shared_ptr<const State> state, QString accessToken) {
    const QUrl url = state->settings.currentUserURL;
    if (!state->settings.bearerScope.covers(url))
        throw AppError::authentication(
            QStringLiteral("Zoom user fetch failed: the Zoom API address is not a Zoom host"));
    HttpRequest request;
    request.url = url;
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    auto sending = state->services.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::authentication(QLatin1String("Zoom user fetch failed: ") +
                                       bodyOrUnknown(response.body, {accessToken}));
    co_return ZoomUserResponse::decode(response.body);
}

// Refreshes the session, stores the result and returns the new token. The
// stored item stays as it was when the refresh fails.
QCoro::Task<QString> refreshSession(std::shared_ptr<const State> state, ZoomSession session,
                                    QString account) {
    auto refreshing = refreshWith(state, session.refreshToken);
    const ZoomTokenResponse answer = co_await std::move(refreshing);
    ZoomSession renewed = session;
    renewed.accessToken = answer.accessToken;
    renewed.refreshToken = answer.refreshToken;
    renewed.tokenType = answer.tokenType.value_or(session.tokenType);
    renewed.expiresAt = state->services.clock->now().addingSeconds(static_cast<double>(answer.expiresIn));
    renewed.scope = answer.scope;
    try {
        auto saving = state->services.sessions->saveZoomSession(renewed, account);
        co_await std::move(saving);
    } catch (const std::exception&) {
        // The new token is good for this call; the next one refreshes again
        // with the stored (now spent) refresh token and reports that.
        qCWarning(logCategory()) << "Zoom session could not be saved after a token refresh for account"
                                 << log::maskedHash(account);
    }
    co_return renewed.accessToken;
}

QCoro::Task<QString> validTokenWith(std::shared_ptr<const State> state, QString account) {
    const Refresh::Key key{Refresh::Provider::zoom, account};
    if (auto running = state->services.refreshes->join(key)) {
        Refresh::Waiter waiter = *running;
        const QString token = co_await waiter;
        co_return token;
    }
    auto loading = state->services.sessions->loadZoomSession(account);
    const std::optional<ZoomSession> session = co_await std::move(loading);
    if (!session)
        throw AppError::authentication(QLatin1String("Zoom account is not connected for ") + account);
    const Date refreshBy = state->services.clock->now().addingSeconds(ZoomOAuth::kRefreshLeeway.count());
    if (session->expiresAt > refreshBy) co_return session->accessToken;
    if (auto running = state->services.refreshes->join(key)) {
        Refresh::Waiter waiter = *running;
        const QString token = co_await waiter;
        co_return token;
    }
    Refresh::Flight flight = state->services.refreshes->begin(key);
    try {
        auto refreshing = refreshSession(state, *session, account);
        const QString token = co_await std::move(refreshing);
        flight.succeed(token);
        co_return token;
    } catch (...) {
        flight.fail(std::current_exception());
        throw;
    }
}

QCoro::Task<ZoomConnection> connectWith(std::shared_ptr<const State> state, QString account,
                                        CancellationToken cancellation) {
    const ZoomOAuthSettings& settings = state->settings;
    if (settings.clientID.isEmpty())
        throw AppError::authentication(
            QStringLiteral("Zoom integration is disabled. Set Zoom OAuth secrets first."));
    if (!isAcceptableRedirect(settings.redirectURI))
        throw AppError::authentication(QStringLiteral("Zoom requires an HTTPS redirect URI"));
    const QString stateValue = meetingsession::makeState();
    const QString verifier = meetingsession::makeCodeVerifier();

    QUrl authorizationURL = settings.authorizeURL;
    authorizationURL.setQuery(
        meetingsession::formEncoded(
            {{QStringLiteral("response_type"), QStringLiteral("code")},
             {QStringLiteral("client_id"), settings.clientID},
             {QStringLiteral("redirect_uri"), settings.redirectURI},
             {QStringLiteral("state"), stateValue},
             {QStringLiteral("code_challenge"), meetingsession::codeChallenge(verifier)},
             {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}}),
        QUrl::StrictMode);
    if (!authorizationURL.isValid() || authorizationURL.scheme().isEmpty())
        throw AppError::authentication(QStringLiteral("Failed to construct Zoom authorization URL"));

    HostedAuthorizationPoll poll;
    poll.transport = state->services.transport;
    poll.clock = state->services.clock;
    poll.openInBrowser = state->services.openInBrowser;
    poll.authorizationURL = authorizationURL;
    poll.pollRequest = jsonPost(settings.hostedURL(QStringLiteral("/api/oauth/zoom/token")),
                                {{"state", stateValue}, {"code_verifier", verifier}});
    poll.provider = kProvider;
    poll.cancellation = cancellation;
    auto polling = meetingsession::pollHostedAuthorization(poll);
    const QByteArray approved = co_await std::move(polling);
    const Date answeredAt = state->services.clock->now();
    const ZoomTokenResponse tokens = ZoomTokenResponse::decode(approved);

    auto fetching = fetchUserWith(state, tokens.accessToken);
    const ZoomUserResponse user = co_await std::move(fetching);

    ZoomSession session;
    session.accessToken = tokens.accessToken;
    session.refreshToken = tokens.refreshToken;
    session.tokenType = tokens.tokenType.value_or(QStringLiteral("Bearer"));
    session.expiresAt = answeredAt.addingSeconds(static_cast<double>(tokens.expiresIn));
    session.scope = tokens.scope;
    session.zoomUserID = user.id;
    session.zoomEmail = user.email;
    auto saving = state->services.sessions->saveZoomSession(session, account);
    co_await std::move(saving);
    co_return ZoomConnection{label(user), user.picURL};
}

}  // namespace

ZoomTokenResponse ZoomTokenResponse::decode(const QByteArray& body) {
    const json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    ZoomTokenResponse response;
    response.accessToken = json::requiredString(object, "access_token");
    response.tokenType = json::optionalString(object, "token_type");
    response.refreshToken = json::requiredString(object, "refresh_token");
    response.expiresIn = json::requiredInteger(object, "expires_in");
    response.scope = json::optionalString(object, "scope");
    return response;
}

ZoomUserResponse ZoomUserResponse::decode(const QByteArray& body) {
    const json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    ZoomUserResponse user;
    user.id = json::requiredString(object, "id");
    user.email = json::optionalString(object, "email");
    user.displayName = json::optionalString(object, "display_name");
    user.firstName = json::optionalString(object, "first_name");
    user.lastName = json::optionalString(object, "last_name");
    user.picURL = json::optionalString(object, "pic_url");
    return user;
}

ZoomOAuth::ZoomOAuth(ZoomOAuthSettings settings, Services services)
    : m_state(std::make_shared<const State>(State{std::move(settings), std::move(services)})) {}

QCoro::Task<ZoomConnection> ZoomOAuth::connect(QString account, CancellationToken cancellation) const {
    return connectWith(m_state, account, cancellation);
}

QCoro::Task<QString> ZoomOAuth::validAccessToken(QString account) const {
    return validTokenWith(m_state, account);
}

QCoro::Task<std::optional<ZoomSession>> ZoomOAuth::loadSession(QString account) const {
    return m_state->services.sessions->loadZoomSession(account);
}

QCoro::Task<ZoomTokenResponse> ZoomOAuth::refreshToken(QString refreshToken) const {
    return refreshWith(m_state, refreshToken);
}

QCoro::Task<ZoomUserResponse> ZoomOAuth::fetchUser(QString accessToken) const {
    return fetchUserWith(m_state, accessToken);
}

const ZoomOAuthSettings& ZoomOAuth::settings() const {
    return m_state->settings;
}

}  // namespace orvu
