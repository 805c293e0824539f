#include "Support/FakeOAuth/FakeZoom.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QUrl>
#include <nlohmann/json.hpp>

namespace orvu::test {

namespace {

std::string s256(const std::string& verifier) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256);
    return digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

std::string encoded(const std::string& value) {
    return QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

std::string withQuery(const std::string& address,
                      const std::vector<std::pair<std::string, std::string>>& items) {
    std::string result = address + (address.find('?') == std::string::npos ? "?" : "&");
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) result += "&";
        result += encoded(items[index].first) + "=" + encoded(items[index].second);
    }
    return result;
}

std::string bearer(const RecordedRequest& request) {
    const std::string header = request.header("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

Reply zoomError(int status, int code, const std::string& message) {
    return Reply::json(status, nlohmann::json{{"code", code}, {"message", message}}.dump());
}

}  // namespace

FakeZoom::FakeZoom() {
    m_user = R"({"id":"zu_KdYw2","email":"ada@zoom.example","display_name":"Ada Lovelace",)"
             R"("first_name":"Ada","last_name":"Lovelace","pic_url":"https://zoom.example/p/ada.png"})";
    m_server.route("GET", kAuthorizePath).handle([this](const RecordedRequest& r) { return authorize(r); });
    m_server.route("GET", kCallbackPath).handle([this](const RecordedRequest& r) { return callbackPage(r); });
    m_server.route("POST", kPollPath).handle([this](const RecordedRequest& r) { return poll(r); });
    m_server.route("POST", kRefreshPath).handle([this](const RecordedRequest& r) { return refresh(r); });
    m_server.route("GET", kCurrentUserPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request)) return unauthorized();
        return Reply::json(200, m_user);
    });
    m_server.route("POST", kCreatePath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request)) return unauthorized();
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return zoomError(400, 300, "Invalid request body.");
        const long long id = ++m_nextMeetingID;
        nlohmann::json meeting = body;
        meeting["id"] = id;
        meeting["join_url"] = "https://zoom.example/j/" + std::to_string(id) + "?pwd=Zk9";
        meeting["start_url"] = "https://zoom.example/s/" + std::to_string(id) + "?zak=host";
        meeting["password"] = "Zk9";
        m_meetings[std::to_string(id)] = meeting.dump();
        return Reply::json(201, meeting.dump());
    });
    m_server.route("PATCH", kMeetingPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request)) return unauthorized();
        const std::string& id = request.pathCaptures.at(0);
        const auto found = m_meetings.find(id);
        if (found == m_meetings.end()) return zoomError(404, 3001, "Meeting does not exist: " + id + ".");
        nlohmann::json meeting = nlohmann::json::parse(found->second);
        meeting.update(nlohmann::json::parse(request.body, nullptr, false));
        found->second = meeting.dump();
        return Reply::empty(204);
    });
    m_server.route("DELETE", kMeetingPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request)) return unauthorized();
        const std::string& id = request.pathCaptures.at(0);
        if (m_meetings.erase(id) == 0) return zoomError(404, 3001, "Meeting does not exist: " + id + ".");
        return Reply::empty(204);
    });
}

QUrl FakeZoom::url(const std::string& path) const {
    return m_server.url(QString::fromStdString(path));
}

void FakeZoom::setUser(std::string userJson) {
    std::lock_guard lock(m_mutex);
    m_user = std::move(userJson);
}

void FakeZoom::setExpiresIn(int seconds) {
    std::lock_guard lock(m_mutex);
    m_expiresIn = seconds;
}

void FakeZoom::denyNext() {
    std::lock_guard lock(m_mutex);
    m_denyNext = true;
}

void FakeZoom::seedTokens(const std::string& accessToken, const std::string& refreshToken) {
    std::lock_guard lock(m_mutex);
    m_accessTokens.insert(accessToken);
    m_refreshTokens.insert(refreshToken);
    m_secrets.push_back(accessToken);
    m_secrets.push_back(refreshToken);
}

std::vector<FakeZoom::Authorization> FakeZoom::authorizations() const {
    std::lock_guard lock(m_mutex);
    return m_authorizations;
}

int FakeZoom::refreshCount() const {
    std::lock_guard lock(m_mutex);
    return m_refreshCount;
}

bool FakeZoom::isAccessTokenValid(const std::string& token) const {
    std::lock_guard lock(m_mutex);
    return m_accessTokens.count(token) > 0;
}

bool FakeZoom::isRefreshTokenValid(const std::string& token) const {
    std::lock_guard lock(m_mutex);
    return m_refreshTokens.count(token) > 0;
}

std::vector<std::string> FakeZoom::secretsSeen() const {
    std::lock_guard lock(m_mutex);
    return m_secrets;
}

std::optional<std::string> FakeZoom::meeting(const std::string& id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_meetings.find(id);
    if (found == m_meetings.end()) return std::nullopt;
    return found->second;
}

Reply FakeZoom::unauthorized() {
    return zoomError(401, 124, "Invalid access token.");
}

Reply FakeZoom::authorize(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    Authorization authorization{request.queryItem("client_id"), request.queryItem("redirect_uri"),
                                request.queryItem("state"), request.queryItem("code_challenge"),
                                request.queryItem("code_challenge_method")};
    if (authorization.clientID != kClientID) return zoomError(400, 4700, "Invalid client_id.");
    if (request.queryItem("response_type") != "code" || authorization.redirectURI.empty())
        return zoomError(400, 4700, "Invalid request.");
    if (authorization.challengeMethod != "S256" || authorization.challenge.size() != 43)
        return zoomError(400, 4700, "Invalid code_challenge.");
    m_authorizations.push_back(authorization);
    if (std::exchange(m_denyNext, false))
        return Reply::empty(302).withHeader(
            "Location", withQuery(authorization.redirectURI,
                                  {{"error", "access_denied"}, {"state", authorization.state}}));
    const std::string code = "zoom-code-" + std::to_string(++m_counter);
    m_secrets.push_back(code);
    m_challengeByCode[code] = authorization.challenge;
    return Reply::empty(302).withHeader(
        "Location", withQuery(authorization.redirectURI, {{"code", code}, {"state", authorization.state}}));
}

Reply FakeZoom::callbackPage(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const std::string state = request.queryItem("state");
    Reply page = Reply::text(200, "<html><body>You can close this window.</body></html>");
    page.contentType = "text/html; charset=utf-8";
    if (state.empty()) return page;
    if (request.hasQueryItem("error")) {
        m_pendingByState[state] = PendingCode{{}, {}, true};
        return page;
    }
    const std::string code = request.queryItem("code");
    const auto challenge = m_challengeByCode.find(code);
    if (challenge == m_challengeByCode.end()) return page;
    m_pendingByState[state] = PendingCode{code, challenge->second, false};
    m_challengeByCode.erase(challenge);
    return page;
}

Reply FakeZoom::poll(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("state") || !body["state"].is_string() ||
        !body.contains("code_verifier") || !body["code_verifier"].is_string())
        return Reply::json(400, R"({"error":"invalid_request"})");
    const auto pending = m_pendingByState.find(body["state"].get<std::string>());
    if (pending == m_pendingByState.end()) return Reply::empty(404);
    const PendingCode code = pending->second;
    m_pendingByState.erase(pending);
    if (code.denied)
        return Reply::json(200, R"({"status":"failed","error":"access_denied","errorCode":4700,)"
                                R"("errorMessage":"The user denied the authorization."})");
    const std::string verifier = body["code_verifier"].get<std::string>();
    m_secrets.push_back(verifier);
    if (s256(verifier) != code.challenge) return Reply::json(400, R"({"error":"invalid_grant"})");
    nlohmann::json answer = nlohmann::json::parse(issueTokensLocked());
    answer["status"] = "approved";
    return Reply::json(200, answer.dump());
}

Reply FakeZoom::refresh(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    ++m_refreshCount;
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("refresh_token") || !body["refresh_token"].is_string())
        return Reply::json(400, R"({"error":"invalid_request"})");
    if (m_refreshTokens.erase(body["refresh_token"].get<std::string>()) == 0)
        return Reply::json(400, R"({"reason":"Invalid Token!","error":"invalid_grant"})");
    return Reply::json(200, issueTokensLocked());
}

std::string FakeZoom::issueTokensLocked() {
    const int serial = ++m_counter;
    const std::string access = "zoom-access-" + std::to_string(serial);
    const std::string refreshToken = "zoom-refresh-" + std::to_string(serial);
    m_accessTokens.insert(access);
    m_refreshTokens.insert(refreshToken);
    m_secrets.push_back(access);
    m_secrets.push_back(refreshToken);
    return nlohmann::json{{"access_token", access},
                          {"token_type", "bearer"},
                          {"refresh_token", refreshToken},
                          {"expires_in", m_expiresIn},
                          {"scope", "meeting:write user:read"}}
        .dump();
}

bool FakeZoom::authorizedLocked(const RecordedRequest& request) const {
    return m_accessTokens.count(bearer(request)) > 0;
}

}  // namespace orvu::test
