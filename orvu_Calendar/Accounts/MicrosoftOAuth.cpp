#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"

#include <QtCore/QUrlQuery>

#include "OrvuFoundation/Text/Base64.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"
#include "orvu_Calendar/Accounts/OAuthPkce.h"

namespace orvu {

struct MicrosoftOAuth::State {
    MicrosoftOAuthSettings settings;
    Services services;
};

namespace {

using State = MicrosoftOAuth::State;
using Fields = QList<QPair<QString, QString>>;

const QLatin1String kProvider("Microsoft");
// The redirect named when refreshing a session from a loopback sign-in.
const QLatin1String kLoopbackRefreshRedirect("http://127.0.0.1/oauth2redirect");

HttpRequest formPost(const QUrl& url, const Fields& fields) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = meetingsession::formEncoded(fields).toUtf8();
    return request;
}

QUrl authorizationURL(const MicrosoftOAuthSettings& settings, const QString& redirectURI,
                      const QString& state, const QString& challenge) {
    return meetingsession::authorizationPage(
        settings.authorizeURL,
        {{QStringLiteral("client_id"), settings.clientID},
         {QStringLiteral("response_type"), QStringLiteral("code")},
         {QStringLiteral("redirect_uri"), redirectURI},
         {QStringLiteral("response_mode"), QStringLiteral("query")},
         {QStringLiteral("scope"), settings.scope},
         {QStringLiteral("state"), state},
         {QStringLiteral("prompt"), QStringLiteral("select_account")},
         {QStringLiteral("code_challenge"), challenge},
         {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}},
        kProvider);
}

QString refreshRedirect(const MicrosoftOAuthSettings& settings) {
    return settings.isHosted() ? settings.redirectURI : QString(kLoopbackRefreshRedirect);
}

QCoro::Task<MicrosoftTokenResponse> exchangeCode(std::shared_ptr<const State> state, QString code,
                                                 QString verifier, QString redirectURI) {
    const HttpRequest request = formPost(
        state->settings.tokenURL, {{QStringLiteral("client_id"), state->settings.clientID},
                                   {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                   {QStringLiteral("code"), code},
                                   {QStringLiteral("redirect_uri"), redirectURI},
                                   {QStringLiteral("code_verifier"), verifier}});
    auto sending = state->services.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw AppError::tokenEndpointFailure(QStringLiteral("Microsoft token exchange failed"),
                                             response.status, response.body);
    co_return MicrosoftTokenResponse::decode(response.body);
}

QCoro::Task<MicrosoftTokenResponse> refreshWith(std::shared_ptr<const State> state, QString refreshToken) {
    auto sending = meetingsession::sendExpectingSuccess(
        state->services.transport,
        formPost(state->settings.tokenURL,
                 {{QStringLiteral("client_id"), state->settings.clientID},
                  {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                  {QStringLiteral("refresh_token"), refreshToken},
                  {QStringLiteral("redirect_uri"), refreshRedirect(state->settings)}}),
        QStringLiteral("Microsoft token refresh failed"), {refreshToken});
    const QByteArray body = co_await std::move(sending);
    co_return MicrosoftTokenResponse::decode(body);
}

QCoro::Task<MicrosoftUserResponse> fetchUserWith(std::shared_ptr<const State> state, QString accessToken) {
    auto sending = meetingsession::sendExpectingSuccess(
        state->services.transport, meetingsession::bearerGet(state->settings.graphMeURL, accessToken),
        QStringLiteral("Microsoft user fetch failed"), {accessToken});
    const QByteArray body = co_await std::move(sending);
    co_return MicrosoftUserResponse::decode(body);
}

QCoro::Task<QString> hostedCode(std::shared_ptr<const State> state, QUrl authorization, QString stateValue,
                                CancellationToken cancellation) {
    QUrl resultURL = state->settings.resultURL;
    resultURL.setQuery(meetingsession::formEncoded({{QStringLiteral("state"), stateValue}}),
                       QUrl::StrictMode);
    if (!resultURL.isValid() || resultURL.scheme().isEmpty())
        throw AppError::authentication(
            QStringLiteral("Failed to construct hosted Microsoft OAuth result URL"));
    HostedAuthorizationPoll poll =
        meetingsession::hostedPoll(state->services, authorization, kProvider, cancellation);
    poll.pollRequest.url = resultURL;
    auto polling = meetingsession::pollHostedAuthorization(poll);
    const QByteArray approved = co_await std::move(polling);
    const HostedOAuthResult result = HostedOAuthResult::decode(approved);
    if (!result.code || result.code->isEmpty())
        throw AppError::authentication(QStringLiteral("Hosted Microsoft OAuth missing authorization code"));
    co_return *result.code;
}

struct Authorization {
    QString code;
    QString redirectURI;  // the one the code was issued for
};

QCoro::Task<Authorization> loopbackCode(std::shared_ptr<const State> state, QString stateValue,
                                        QString challenge) {
    if (!state->services.webAuthentication)
        throw AppError::authentication(QStringLiteral("Failed to start authentication session"));
    auto redirect = std::make_shared<QString>();
    const MicrosoftOAuthSettings settings = state->settings;
    auto authenticating = state->services.webAuthentication(
        [settings, redirect, stateValue, challenge](const QUrl& redirectURI) {
            *redirect = redirectURI.toString(QUrl::FullyEncoded);
            return authorizationURL(settings, *redirect, stateValue, challenge);
        });
    const QUrl callback = co_await std::move(authenticating);
    co_return Authorization{MicrosoftOAuth::authorizationCode(callback, stateValue, kProvider), *redirect};
}

QString label(const MicrosoftUserResponse& user) {
    if (const std::optional<QString> name = meetingsession::trimmedName(user.displayName)) return *name;
    if (user.mail) return *user.mail;
    if (user.userPrincipalName) return *user.userPrincipalName;
    return user.id;
}

QCoro::Task<QString> connectWith(std::shared_ptr<const State> state, QString account,
                                 CancellationToken cancellation) {
    const MicrosoftOAuthSettings& settings = state->settings;
    if (settings.clientID.isEmpty())
        throw AppError::authentication(
            QStringLiteral("Microsoft Teams integration is disabled. Set Microsoft OAuth secrets first."));
    const QString stateValue = pkce::makeState();
    const QString verifier = pkce::makeCodeVerifier();
    const QString challenge = pkce::codeChallenge(verifier);

    Authorization authorization;
    if (settings.isHosted()) {
        const QUrl page = authorizationURL(settings, settings.redirectURI, stateValue, challenge);
        auto polling = hostedCode(state, page, stateValue, cancellation);
        authorization.code = co_await std::move(polling);
        authorization.redirectURI = settings.redirectURI;
    } else {
        auto authenticating = loopbackCode(state, stateValue, challenge);
        authorization = co_await std::move(authenticating);
    }

    auto exchanging = exchangeCode(state, authorization.code, verifier, authorization.redirectURI);
    const MicrosoftTokenResponse tokens = co_await std::move(exchanging);
    const Date answeredAt = state->services.clock->now();
    if (!tokens.refreshToken || tokens.refreshToken->isEmpty())
        throw AppError::authentication(
            QStringLiteral("Microsoft token response did not include refresh token"));
    auto fetching = fetchUserWith(state, tokens.accessToken);
    const MicrosoftUserResponse user = co_await std::move(fetching);

    MicrosoftSession session;
    session.accessToken = tokens.accessToken;
    session.refreshToken = *tokens.refreshToken;
    session.tokenType = tokens.tokenType;
    session.expiresAt = answeredAt.addingSeconds(static_cast<double>(tokens.expiresIn));
    session.scope = tokens.scope;
    session.userID = user.id;
    session.email = user.mail ? user.mail : user.userPrincipalName;
    session.tenantID = MicrosoftOAuth::tenantID(tokens.accessToken);
    auto saving = state->services.sessions->saveMicrosoftSession(session, account);
    co_await std::move(saving);
    co_return label(user);
}

// The session after a refresh; Microsoft usually replaces the refresh token,
// and the tenant follows the new access token when it names one.
QCoro::Task<MicrosoftSession> renewSession(std::shared_ptr<const State> state, MicrosoftSession session) {
    auto refreshing = refreshWith(state, session.refreshToken);
    const MicrosoftTokenResponse answer = co_await std::move(refreshing);
    MicrosoftSession renewed = session;
    renewed.accessToken = answer.accessToken;
    renewed.refreshToken = answer.refreshToken.value_or(session.refreshToken);
    renewed.tokenType = answer.tokenType;
    renewed.expiresAt = state->services.clock->now().addingSeconds(static_cast<double>(answer.expiresIn));
    renewed.scope = answer.scope;
    if (const std::optional<QString> tenant = MicrosoftOAuth::tenantID(answer.accessToken))
        renewed.tenantID = tenant;
    co_return renewed;
}

meetingsession::SessionUpkeep<MicrosoftSession> upkeep(std::shared_ptr<const State> state,
                                                       const QString& account) {
    meetingsession::SessionUpkeep<MicrosoftSession> upkeep;
    upkeep.key = {MeetingProviderSessionRefresh::Provider::microsoft, account};
    upkeep.provider = kProvider;
    upkeep.notConnectedMessage =
        QLatin1String("Work/school Microsoft account is not connected for ") + account;
    upkeep.clock = state->services.clock;
    upkeep.refreshes = state->services.refreshes;
    upkeep.load = [state, account] { return state->services.sessions->loadMicrosoftSession(account); };
    upkeep.save = [state, account](MicrosoftSession session) {
        return state->services.sessions->saveMicrosoftSession(std::move(session), account);
    };
    upkeep.renew = [state](MicrosoftSession session) { return renewSession(state, std::move(session)); };
    return upkeep;
}

}  // namespace

MicrosoftTokenResponse MicrosoftTokenResponse::decode(const QByteArray& body) {
    const json::Value object = meetingsession::answerObject(body);
    MicrosoftTokenResponse response;
    response.accessToken = json::requiredString(object, "access_token");
    response.tokenType = json::requiredString(object, "token_type");
    response.refreshToken = json::optionalString(object, "refresh_token");
    response.expiresIn = json::requiredInteger(object, "expires_in");
    response.scope = json::optionalString(object, "scope");
    return response;
}

MicrosoftUserResponse MicrosoftUserResponse::decode(const QByteArray& body) {
    const json::Value object = meetingsession::answerObject(body);
    MicrosoftUserResponse user;
    user.id = json::requiredString(object, "id");
    user.displayName = json::optionalString(object, "displayName");
    user.mail = json::optionalString(object, "mail");
    user.userPrincipalName = json::optionalString(object, "userPrincipalName");
    return user;
}

MicrosoftOAuth::MicrosoftOAuth(MicrosoftOAuthSettings settings, Services services)
    : m_state(std::make_shared<const State>(State{std::move(settings), std::move(services)})) {}

QCoro::Task<QString> MicrosoftOAuth::connect(QString account, CancellationToken cancellation) const {
    return connectWith(m_state, account, cancellation);
}

QCoro::Task<QString> MicrosoftOAuth::validAccessToken(QString account) const {
    meetingsession::SessionUpkeep<MicrosoftSession> sessionUpkeep = upkeep(m_state, account);
    return meetingsession::validAccessToken(std::move(sessionUpkeep));
}

QCoro::Task<std::optional<MicrosoftSession>> MicrosoftOAuth::loadSession(QString account) const {
    return m_state->services.sessions->loadMicrosoftSession(account);
}

QString MicrosoftOAuth::authorizationCode(const QUrl& callback, const QString& expectedState,
                                          const QString& provider) {
    if (!callback.isValid())
        throw AppError::authentication(QLatin1String("Invalid ") + provider + QLatin1String(" callback URL"));
    const QUrlQuery query(callback);
    const auto firstValue = [&query](const QString& name) -> std::optional<QString> {
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
            if (key == name) return value;
        return std::nullopt;
    };
    if (const std::optional<QString> error = firstValue(QStringLiteral("error")); error && !error->isEmpty())
        throw AppError::authentication(provider + QLatin1String(" OAuth failed: ") +
                                       meetingsession::boundedServerText(*error));
    const std::optional<QString> code = firstValue(QStringLiteral("code"));
    const std::optional<QString> state = firstValue(QStringLiteral("state"));
    if (!code || !state || code->isEmpty() || state->isEmpty())
        throw AppError::authentication(QLatin1String("Missing ") + provider +
                                       QLatin1String(" OAuth code/state"));
    if (*state != expectedState)
        throw AppError::authentication(provider + QLatin1String(" OAuth state mismatch"));
    return *code;
}

std::optional<QString> MicrosoftOAuth::tenantID(const QString& accessToken) {
    const QStringList pieces = accessToken.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2) return std::nullopt;
    QString payload = pieces.at(1);
    payload.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    while (payload.size() % 4 != 0) payload.append(QLatin1Char('='));
    const std::optional<QByteArray> bytes = text::base64Decode(payload);
    if (!bytes) return std::nullopt;
    const std::optional<json::Value> claims = json::tryParse(*bytes);
    if (!claims || !claims->is_object()) return std::nullopt;
    try {
        return json::optionalString(*claims, "tid");
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace orvu
