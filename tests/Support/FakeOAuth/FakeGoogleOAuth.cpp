/*
 * Runs a small OAuth 2.0 provider for tests over a local HTTP server. authorize checks a consent
 * request and redirects back with a code; token trades that code, or later a refresh token, for
 * access tokens; userInfo answers for whoever the access token belongs to. Every access token
 * hangs on a refresh token's grant, which holds the user and scope, so revoking the grant ends its
 * access tokens too. An attached FakeGoogle is told of each access token issued or revoked.
 * Handlers and test calls share this state under m_mutex.
 */
#include "Support/FakeOAuth/FakeGoogleOAuth.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <nlohmann/json.hpp>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

namespace {

std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    // QUrlQuery leaves a "+" as it is, so a space in the form has to arrive as %20.
    const QUrlQuery query(QString::fromStdString(body));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.emplace(name.toStdString(), value.toStdString());  // the first of a name wins
    return fields;
}

// A missing field and an empty one both come back as an empty string, so callers can't tell them
// apart.
std::string field(const std::map<std::string, std::string>& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

Reply oauthError(int status, const std::string& error, const std::string& description) {
    return Reply::json(status, nlohmann::json{{"error", error}, {"error_description", description}}.dump());
}

// The unpadded URL-safe form is what PKCE challenges and JWT parts use; a 32-byte SHA-256 hash
// gives 43 characters.
std::string base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

bool isLoopbackRedirect(const std::string& text) {
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port() <= 0 || url.hasFragment())
        return false;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// Matches "Bearer " only at the very start and in this case. Anything else gives an empty string,
// which userInfo then looks up like any token and answers with 401.
std::string bearer(const RecordedRequest& request) {
    const std::string header = request.header("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

}  // namespace

// `google` may be null; then tokens are known to this server alone. Otherwise it is used at each
// issue and revocation, so it has to stay alive as long as those can happen.
FakeGoogleOAuth::FakeGoogleOAuth(FakeGoogle* google) : m_google(google) {
    m_server.route("GET", "/\\.well-known/openid-configuration").handle([this](const RecordedRequest&) {
        // Worked out per request from the server's current address. The `this->` is needed because
        // the local `origin` hides the method inside its own initializer.
        const std::string origin = this->origin().toString().toStdString();
        return Reply::json(200,
                           nlohmann::json{{"issuer", origin},
                                          {"authorization_endpoint", origin + "/o/oauth2/v2/auth"},
                                          {"token_endpoint", origin + "/token"},
                                          {"userinfo_endpoint", origin + "/v1/userinfo"},
                                          {"revocation_endpoint", origin + "/revoke"},
                                          {"response_types_supported", {"code"}},
                                          {"code_challenge_methods_supported", {"plain", "S256"}},
                                          {"grant_types_supported", {"authorization_code", "refresh_token"}}}
                               .dump());
    });
    m_server.route("GET", "/o/oauth2/v2/auth").handle([this](const RecordedRequest& r) {
        return authorize(r);
    });
    m_server.route("POST", "/token").handle([this](const RecordedRequest& r) { return token(r); });
    m_server.route("POST", "/revoke").handle([this](const RecordedRequest& r) { return revokeRoute(r); });
    m_server.route("GET", "/v1/userinfo").handle([this](const RecordedRequest& r) {
        return userInfo(r, false);
    });
    // The same answer under the older field names.
    m_server.route("GET", "/oauth2/v2/userinfo").handle([this](const RecordedRequest& r) {
        return userInfo(r, true);
    });
}

FakeGoogleOAuth::~FakeGoogleOAuth() {
    // The handlers use this object's members, so the server is stopped before those are destroyed.
    m_server.stop();
}

QUrl FakeGoogleOAuth::origin() const {
    QUrl url = m_server.url();
    // With the path cleared, appending "/token" gives a well-formed address. The same text is the
    // issuer in both the discovery document and the id tokens.
    url.setPath(QString());
    return url;
}

QUrl FakeGoogleOAuth::url(const std::string& path) const {
    return m_server.url(QString::fromStdString(path));
}

void FakeGoogleOAuth::setUser(User user) {
    std::lock_guard lock(m_mutex);
    // Affects later consents only: codes and grants already made keep the user they were made for.
    m_user = std::move(user);
}

void FakeGoogleOAuth::denyNextConsent() {
    std::lock_guard lock(m_mutex);
    // Lasts for one consent. A request that authorize refuses for bad parameters doesn't use it
    // up.
    m_denyNext = true;
}

void FakeGoogleOAuth::repeatLastCode() {
    std::lock_guard lock(m_mutex);
    // Also lasts for one granted consent; if no code has been given yet, that consent gets a fresh
    // one.
    m_repeatLastCode = true;
}

void FakeGoogleOAuth::rotateRefreshTokens(Rotation rotation) {
    std::lock_guard lock(m_mutex);
    m_rotation = rotation;
}

// Call with m_mutex held, since it changes m_counter and m_secrets. The counter keeps tokens
// distinct even if the random part repeats, and each one is noted for secrets().
std::string FakeGoogleOAuth::newToken(const char* prefix) {
    const quint64 random = QRandomGenerator::global()->generate64();
    std::string token = std::string(prefix) + std::to_string(++m_counter) + "-" + std::to_string(random);
    m_secrets.push_back(token);
    return token;
}

// Gives a test a signed-in user without the consent round trip; the grant is like one from a code
// exchange with this fixed scope.
std::string FakeGoogleOAuth::issueRefreshToken(const User& user) {
    std::lock_guard lock(m_mutex);
    const std::string refreshToken = newToken("1//fake-refresh-");
    m_refreshTokens[refreshToken] = RefreshGrant{user, "openid email profile", false, {}};
    return refreshToken;
}

std::string FakeGoogleOAuth::issueAccessToken(const std::string& refreshToken) {
    std::lock_guard lock(m_mutex);
    return issueAccessTokenLocked(refreshToken);
}

// Call with m_mutex held, as token() does, and with a refresh token that already has a grant.
std::string FakeGoogleOAuth::issueAccessTokenLocked(const std::string& refreshToken) {
    const std::string accessToken = newToken("ya29.fake-access-");
    // The link is kept both ways: userInfo goes from access token to grant to find the user, and
    // revoke goes from grant to access tokens to end them all.
    m_accessTokens[accessToken] = refreshToken;
    m_refreshTokens[refreshToken].accessTokens.push_back(accessToken);
    if (m_google) m_google->acceptToken(accessToken);
    return accessToken;
}

std::string FakeGoogleOAuth::idTokenFor(const User& user) const {
    const std::string header = base64Url(R"({"alg":"none","typ":"JWT"})");
    const std::string payload = base64Url(QByteArray::fromStdString(nlohmann::json{
        {"iss", origin().toString().toStdString()},
        {"aud", kClientId},
        {"sub", user.subject},
        {"email", user.email},
        {"email_verified", true}}.dump()));
    // An unsigned JWT: the algorithm is "none" and the third part, the signature, is empty, hence
    // the final dot.
    return header + "." + payload + ".";
}

// A refresh token takes all its access tokens with it, while an access token ends alone and its
// refresh token stays live. Unknown or already revoked tokens give false. It locks m_mutex itself,
// so don't call it with the lock held.
bool FakeGoogleOAuth::revoke(const std::string& token) {
    std::lock_guard lock(m_mutex);
    const auto refresh = m_refreshTokens.find(token);
    if (refresh != m_refreshTokens.end() && !refresh->second.revoked) {
        refresh->second.revoked = true;
        for (const auto& accessToken : refresh->second.accessTokens) {
            m_revokedAccessTokens.insert(accessToken);
            if (m_google) m_google->revokeToken(accessToken);
        }
        return true;
    }
    const auto access = m_accessTokens.find(token);
    if (access != m_accessTokens.end() && !m_revokedAccessTokens.count(token)) {
        m_revokedAccessTokens.insert(token);
        if (m_google) m_google->revokeToken(token);
        return true;
    }
    return false;
}

bool FakeGoogleOAuth::isRefreshTokenLive(const std::string& token) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_refreshTokens.find(token);
    return found != m_refreshTokens.end() && !found->second.revoked;
}

std::vector<std::string> FakeGoogleOAuth::secrets() const {
    std::lock_guard lock(m_mutex);
    // Holds codes, tokens and the verifiers clients sent. A copy is returned so that the caller
    // can search it without the lock.
    std::vector<std::string> all = m_secrets;
    all.push_back(kClientSecret);
    return all;
}

TestHttpServer::Route& FakeGoogleOAuth::tokenRoute() {
    return m_server.route("POST", "/token");
}
TestHttpServer::Route& FakeGoogleOAuth::userInfoRoute() {
    return m_server.route("GET", "/v1/userinfo");
}
TestHttpServer::Route& FakeGoogleOAuth::legacyUserInfoRoute() {
    return m_server.route("GET", "/oauth2/v2/userinfo");
}

Reply FakeGoogleOAuth::authorize(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const std::string redirectUri = request.queryItem("redirect_uri");
    // Until the client and redirect address pass, errors are shown as plain text and nothing is
    // sent to redirect_uri.
    if (request.queryItem("client_id") != kClientId) return Reply::text(401, "Error 401: invalid_client");
    if (!isLoopbackRedirect(redirectUri)) return Reply::text(400, "Error 400: redirect_uri_mismatch");
    if (request.queryItem("response_type") != "code")
        return Reply::text(400, "Error 400: unsupported_response_type");
    const std::string challenge = request.queryItem("code_challenge");
    // Only S256 passes. 43 to 128 characters is the length PKCE allows, and a real SHA-256
    // challenge has exactly 43.
    if (request.queryItem("code_challenge_method") != "S256" || challenge.size() < 43 ||
        challenge.size() > 128)
        return Reply::text(400, "Error 400: invalid_request");

    QUrl target(QString::fromStdString(redirectUri));
    // Starts from the redirect address's own query, so parameters the client put there survive.
    QUrlQuery query(target);
    // QUrlQuery expects text that is already encoded, so each value is escaped first: a state of
    // "a&b" travels as "a%26b" and doesn't split into two parameters.
    const auto add = [&query](const char* name, const std::string& value) {
        query.addQueryItem(QString::fromLatin1(name),
                           QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value))));
    };
    if (m_denyNext) {
        m_denyNext = false;
        add("error", "access_denied");
        // State is echoed only if it was sent, and on a denial too, so the client can match the
        // answer to its request.
        if (request.hasQueryItem("state")) add("state", request.queryItem("state"));
    } else {
        const std::string scope = request.queryItem("scope");
        std::string code;
        if (m_repeatLastCode && !m_lastCode.empty()) {
            code = m_lastCode;  // the spent code again; the token endpoint would refuse it
        } else {
            code = newToken("4/fake-code-");
            // Ties the code to this redirect address, challenge, scope and user; token() checks
            // the first two and copies the others into the grant.
            m_codes[code] = PendingCode{redirectUri, challenge, scope, m_user, false};
        }
        m_repeatLastCode = false;
        m_lastCode = code;
        add("code", code);
        if (request.hasQueryItem("state")) add("state", request.queryItem("state"));
        add("scope", scope);
        add("authuser", "0");
        add("prompt", "consent");
    }
    target.setQuery(query);
    return Reply::empty(302).withHeader("Location", target.toString(QUrl::FullyEncoded).toStdString());
}

Reply FakeGoogleOAuth::token(const RecordedRequest& request) {
    // One lock covers the whole exchange, so two requests with the same code can't both find it
    // unused.
    std::lock_guard lock(m_mutex);
    const auto fields = formFields(request.body);
    // The credentials are read from the form body alone; an Authorization header is not looked at.
    if (field(fields, "client_id") != kClientId || field(fields, "client_secret") != kClientSecret)
        return oauthError(401, "invalid_client", "Unauthorized");
    const std::string grantType = field(fields, "grant_type");
    if (grantType == "authorization_code") {
        const std::string code = field(fields, "code");
        const std::string verifier = field(fields, "code_verifier");
        // Noted before any check, so a verifier from a failed exchange is listed in secrets() as
        // well.
        m_secrets.push_back(verifier);
        const auto pending = m_codes.find(code);
        // Used codes stay in the map, marked; a second use gets the same answer as an unknown
        // code.
        if (pending == m_codes.end() || pending->second.used)
            return oauthError(400, "invalid_grant", "Bad Request");
        pending->second.used = true;  // a code is spent by its first use, good or bad
        if (field(fields, "redirect_uri") != pending->second.redirectUri)
            return oauthError(400, "redirect_uri_mismatch", "Bad Request");
        // The PKCE proof: hashing the verifier must reproduce the challenge that authorize stored
        // with the code.
        const std::string computed = base64Url(
            QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256));
        if (verifier.size() < 43 || computed != pending->second.challenge)
            return oauthError(400, "invalid_grant", "Missing code verifier.");
        const std::string refreshToken = newToken("1//fake-refresh-");
        // The grant has to be stored before the access token is issued, because issuing adds the
        // token to the grant's list. Stored afterwards, it would overwrite that list with an empty
        // one and revoke would miss the token.
        m_refreshTokens[refreshToken] = RefreshGrant{pending->second.user, pending->second.scope, false, {}};
        const std::string accessToken = issueAccessTokenLocked(refreshToken);
        return Reply::json(200, nlohmann::json{{"access_token", accessToken},
                                               {"expires_in", kExpiresIn},
                                               {"refresh_token", refreshToken},
                                               {"scope", pending->second.scope},
                                               {"token_type", "Bearer"},
                                               {"id_token", idTokenFor(pending->second.user)}}
                                    .dump());
    }
    if (grantType == "refresh_token") {
        const std::string refreshToken = field(fields, "refresh_token");
        const auto grant = m_refreshTokens.find(refreshToken);
        if (grant == m_refreshTokens.end() || grant->second.revoked)
            return oauthError(400, "invalid_grant", "Token has been expired or revoked.");
        nlohmann::json answer{{"expires_in", kExpiresIn},
                              {"scope", grant->second.scope},
                              {"token_type", "Bearer"},
                              {"id_token", idTokenFor(grant->second.user)}};
        std::string liveRefreshToken = refreshToken;
        // With Keep, the answer has no refresh_token and the client goes on using its old one.
        // Otherwise a new grant copies the user and scope.
        if (m_rotation != Rotation::Keep) {
            liveRefreshToken = newToken("1//fake-refresh-");
            m_refreshTokens[liveRefreshToken] =
                RefreshGrant{grant->second.user, grant->second.scope, false, {}};
            // Only the old refresh token is marked here. Access tokens issued from it keep
            // working, unlike after revoke().
            if (m_rotation == Rotation::RotateAndRevokeOld) grant->second.revoked = true;
            answer["refresh_token"] = liveRefreshToken;
        }
        // Issued from the newest refresh token, so revoking that one ends this access token.
        answer["access_token"] = issueAccessTokenLocked(liveRefreshToken);
        return Reply::json(200, answer.dump());
    }
    return oauthError(400, "unsupported_grant_type", "Invalid grant_type: " + grantType);
}

Reply FakeGoogleOAuth::revokeRoute(const RecordedRequest& request) {
    // No lock is taken here because revoke() takes it.
    const std::string token = field(formFields(request.body), "token");
    if (revoke(token)) return Reply::json(200, "{}");
    return oauthError(400, "invalid_token", "Token expired or revoked");
}

Reply FakeGoogleOAuth::userInfo(const RecordedRequest& request, bool legacy) {
    std::lock_guard lock(m_mutex);
    const std::string token = bearer(request);
    const auto access = m_accessTokens.find(token);
    if (access == m_accessTokens.end() || m_revokedAccessTokens.count(token))
        return Reply::json(401, R"({"error":"invalid_request","error_description":"Invalid Credentials"})");
    // The user is the one the grant was made for, not the current m_user. A revoked grant stays in
    // the map, so this works for an access token that outlived a rotation.
    const User& user = m_refreshTokens[access->second].user;
    nlohmann::json body;
    body[legacy ? "id" : "sub"] = user.subject;
    body["email"] = user.email;
    body[legacy ? "verified_email" : "email_verified"] = true;
    body["name"] = user.name;
    // An empty picture or domain is left out of the answer, not sent as an empty string.
    if (!user.picture.empty()) body["picture"] = user.picture;
    if (!user.hostedDomain.empty()) body["hd"] = user.hostedDomain;
    return Reply::json(200, body.dump());
}

}  // namespace orvu::test
