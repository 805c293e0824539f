#include "Support/FakeOAuth/FakeZoom.h"

#include <nlohmann/json.hpp>

namespace orvu::test {

namespace {

Reply zoomError(int status, int code, const std::string& message) {
    return Reply::json(status, nlohmann::json{{"code", code}, {"message", message}}.dump());
}

}  // namespace

FakeZoom::FakeZoom()
    : FakeOAuthProvider(
          R"({"id":"zu_KdYw2","email":"ada@zoom.example","display_name":"Ada Lovelace",)"
          R"("first_name":"Ada","last_name":"Lovelace","pic_url":"https://zoom.example/p/ada.png"})",
          3600) {
    m_server.route("GET", kAuthorizePath).handle([this](const RecordedRequest& r) { return authorize(r); });
    m_server.route("GET", kCallbackPath).handle([this](const RecordedRequest& r) { return callbackPage(r); });
    m_server.route("POST", kPollPath).handle([this](const RecordedRequest& r) { return poll(r); });
    m_server.route("POST", kRefreshPath).handle([this](const RecordedRequest& r) { return refresh(r); });
    m_server.route("POST", kRevokePath).handle([this](const RecordedRequest& r) { return revoke(r); });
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

Reply FakeZoom::unauthorized() {
    return zoomError(401, 124, "Invalid access token.");
}

Reply FakeZoom::authorize(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const Authorization authorization = readAuthorization(request);
    if (authorization.clientID != kClientID) return zoomError(400, 4700, "Invalid client_id.");
    if (request.queryItem("response_type") != "code" || authorization.redirectURI.empty())
        return zoomError(400, 4700, "Invalid request.");
    if (!authorization.hasS256Challenge()) return zoomError(400, 4700, "Invalid code_challenge.");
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

Reply FakeZoom::revoke(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("token") || !body["token"].is_string())
        return Reply::json(400, R"({"reason":"Invalid request","error":"invalid_request"})");
    if (!revokePairLocked(body["token"].get<std::string>()))
        return Reply::json(400, R"({"reason":"Invalid Token!","error":"invalid_request"})");
    return Reply::json(200, R"({"status":"success"})");
}

std::string FakeZoom::issueTokensLocked() {
    const int serial = ++m_counter;
    const std::string access = "zoom-access-" + std::to_string(serial);
    const std::string refreshToken = "zoom-refresh-" + std::to_string(serial);
    recordTokensLocked(access, refreshToken);
    return nlohmann::json{{"access_token", access},
                          {"token_type", "bearer"},
                          {"refresh_token", refreshToken},
                          {"expires_in", m_expiresIn},
                          {"scope", "meeting:write user:read"}}
        .dump();
}

}  // namespace orvu::test
