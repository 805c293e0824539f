#include "orvu_Calendar/Accounts/ZoomOAuth.h"

#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"
#include "orvu_Calendar/Accounts/OAuthPkce.h"

namespace orvu {

struct ZoomOAuth::State {
    ZoomOAuthSettings settings;
    Services services;
};

namespace {

using State = ZoomOAuth::State;

const QLatin1String kProvider("Zoom");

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
    if (const std::optional<QString> name = meetingsession::trimmedName(user.displayName)) return *name;
    QStringList names;
    for (const std::optional<QString>* part : {&user.firstName, &user.lastName})
        if (const std::optional<QString> name = meetingsession::trimmedName(*part)) names.append(*name);
    if (!names.isEmpty()) return names.join(QLatin1Char(' '));
    if (user.email) return *user.email;
    return user.id;
}

QCoro::Task<ZoomTokenResponse> refreshWith(std::shared_ptr<const State> state, QString refreshToken) {
    auto sending = meetingsession::sendExpectingSuccess(
        state->services.transport,
        jsonPost(state->settings.hostedURL(QStringLiteral("/api/oauth/zoom/refresh")),
                 {{"refresh_token", refreshToken}}),
        QStringLiteral("Zoom token refresh failed"), {refreshToken});
    const QByteArray body = co_await std::move(sending);
    co_return ZoomTokenResponse::decode(body);
}

QCoro::Task<void> revokeWith(std::shared_ptr<const State> state, QString account) {
    auto loading = state->services.sessions->loadZoomSession(account);
    const std::optional<ZoomSession> session = co_await std::move(loading);
    if (!session) co_return;
    auto sending = meetingsession::sendExpectingSuccess(
        state->services.transport,
        jsonPost(state->settings.hostedURL(QStringLiteral("/api/oauth/zoom/revoke")),
                 {{"token", session->refreshToken}}),
        QStringLiteral("Zoom token revocation failed"), {session->refreshToken, session->accessToken});
    co_await std::move(sending);
}

QCoro::Task<ZoomUserResponse> fetchUserWith(std::shared_ptr<const State> state, QString accessToken) {
    const QUrl url = state->settings.currentUserURL;
    if (!state->settings.bearerScope.covers(url))
        throw AppError::authentication(
            QStringLiteral("Zoom user fetch failed: the Zoom API address is not a Zoom host"));
    auto sending = meetingsession::sendExpectingSuccess(
        state->services.transport, meetingsession::bearerGet(url, accessToken),
        QStringLiteral("Zoom user fetch failed"), {accessToken});
    const QByteArray body = co_await std::move(sending);
    co_return ZoomUserResponse::decode(body);
}

// The session after a refresh through the broker, which always issues a new
// refresh token.
QCoro::Task<ZoomSession> renewSession(std::shared_ptr<const State> state, ZoomSession session) {
    auto refreshing = refreshWith(state, session.refreshToken);
    const ZoomTokenResponse answer = co_await std::move(refreshing);
    ZoomSession renewed = session;
    renewed.accessToken = answer.accessToken;
    renewed.refreshToken = answer.refreshToken;
    renewed.tokenType = answer.tokenType.value_or(session.tokenType);
    renewed.expiresAt = state->services.clock->now().addingSeconds(static_cast<double>(answer.expiresIn));
    renewed.scope = answer.scope;
    co_return renewed;
}

meetingsession::SessionUpkeep<ZoomSession> upkeep(std::shared_ptr<const State> state,
                                                  const QString& account) {
    meetingsession::SessionUpkeep<ZoomSession> upkeep;
    upkeep.key = {MeetingProviderSessionRefresh::Provider::zoom, account};
    upkeep.provider = kProvider;
    upkeep.notConnectedMessage = QLatin1String("Zoom account is not connected for ") + account;
    upkeep.clock = state->services.clock;
    upkeep.refreshes = state->services.refreshes;
    upkeep.load = [state, account] { return state->services.sessions->loadZoomSession(account); };
    upkeep.save = [state, account](ZoomSession session) {
        return state->services.sessions->saveZoomSession(std::move(session), account);
    };
    upkeep.renew = [state](ZoomSession session) { return renewSession(state, std::move(session)); };
    return upkeep;
}

QCoro::Task<ZoomConnection> connectWith(std::shared_ptr<const State> state, QString account,
                                        CancellationToken cancellation) {
    const ZoomOAuthSettings& settings = state->settings;
    if (settings.clientID.isEmpty())
        throw AppError::authentication(
            QStringLiteral("Zoom integration is disabled. Set Zoom OAuth secrets first."));
    if (!isAcceptableRedirect(settings.redirectURI))
        throw AppError::authentication(QStringLiteral("Zoom requires an HTTPS redirect URI"));
    const QString stateValue = pkce::makeState();
    const QString verifier = pkce::makeCodeVerifier();

    const QUrl authorizationURL =
        meetingsession::authorizationPage(settings.authorizeURL,
                                          {{QStringLiteral("response_type"), QStringLiteral("code")},
                                           {QStringLiteral("client_id"), settings.clientID},
                                           {QStringLiteral("redirect_uri"), settings.redirectURI},
                                           {QStringLiteral("state"), stateValue},
                                           {QStringLiteral("code_challenge"), pkce::codeChallenge(verifier)},
                                           {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}},
                                          kProvider);

    HostedAuthorizationPoll poll =
        meetingsession::hostedPoll(state->services, authorizationURL, kProvider, cancellation);
    poll.pollRequest = jsonPost(settings.hostedURL(QStringLiteral("/api/oauth/zoom/token")),
                                {{"state", stateValue}, {"code_verifier", verifier}});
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
    const json::Value object = meetingsession::answerObject(body);
    ZoomTokenResponse response;
    response.accessToken = json::requiredString(object, "access_token");
    response.tokenType = json::optionalString(object, "token_type");
    response.refreshToken = json::requiredString(object, "refresh_token");
    response.expiresIn = json::requiredInteger(object, "expires_in");
    response.scope = json::optionalString(object, "scope");
    return response;
}

ZoomUserResponse ZoomUserResponse::decode(const QByteArray& body) {
    const json::Value object = meetingsession::answerObject(body);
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
    meetingsession::SessionUpkeep<ZoomSession> sessionUpkeep = upkeep(m_state, account);
    return meetingsession::validAccessToken(std::move(sessionUpkeep));
}

QCoro::Task<std::optional<ZoomSession>> ZoomOAuth::loadSession(QString account) const {
    return m_state->services.sessions->loadZoomSession(account);
}

QCoro::Task<ZoomTokenResponse> ZoomOAuth::refreshToken(QString refreshToken) const {
    return refreshWith(m_state, refreshToken);
}

QCoro::Task<void> ZoomOAuth::revokeSession(QString account) const {
    return revokeWith(m_state, account);
}

QCoro::Task<ZoomUserResponse> ZoomOAuth::fetchUser(QString accessToken) const {
    return fetchUserWith(m_state, accessToken);
}

const ZoomOAuthSettings& ZoomOAuth::settings() const {
    return m_state->settings;
}

}  // namespace orvu
