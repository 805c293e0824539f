#include "Support/FakeOAuth/FakeMicrosoft.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrlQuery>
#include <nlohmann/json.hpp>

namespace orvu::test {

namespace {

std::string base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

// Form fields, decoded; a repeated name keeps the first value.
std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    const QUrlQuery query(QString::fromStdString(body));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.emplace(name.toStdString(), value.toStdString());
    return fields;
}

Reply identityError(int status, const std::string& error, const std::string& description, int code) {
    return Reply::json(status, nlohmann::json{{"error", error},
                                              {"error_description", description},
                                              {"error_codes", {code}},
                                              {"timestamp", "2026-01-05 09:00:00Z"},
                                              {"trace_id", "3c1b5f2e-0000-4000-8000-000000000001"},
                                              {"correlation_id", "3c1b5f2e-0000-4000-8000-000000000002"}}
                                   .dump());
}

}  // namespace

FakeMicrosoft::FakeMicrosoft()
    : FakeOAuthProvider(R"({"id":"87d349ed-44d7-43e1-9a83-5f2406dee5bd","displayName":"Grace Hopper",)"
                        R"("mail":"grace@contoso.example","userPrincipalName":"grace@contoso.example"})",
                        3599) {
    m_server.route("GET", kAuthorizePath).handle([this](const RecordedRequest& r) { return authorize(r); });
    m_server.route("POST", kTokenPath).handle([this](const RecordedRequest& r) { return token(r); });
    m_server.route("GET", kResultPath).respond(Reply::empty(404));
    m_server.route("GET", kMePath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request))
            return graphError(401, "InvalidAuthenticationToken", "Access token validation failure.");
        return Reply::json(200, m_user);
    });
    m_server.route("POST", kMeetingsPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request))
            return graphError(401, "InvalidAuthenticationToken", "Access token validation failure.");
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return graphError(400, "BadRequest", "Invalid request body.");
        nlohmann::json meeting = body;
        const std::string id =
            "MSo1N2Y5ZGFjYy03MWJmLTQ3NDMtYjQxMy01M2EdFGkdRWHJlQ_" + std::to_string(++m_counter);
        meeting["id"] = id;
        meeting["joinWebUrl"] = "https://teams.example/l/meetup-join/" + std::to_string(m_counter);
        m_meetings[id] = meeting.dump();
        return Reply::json(201, meeting.dump());
    });
    m_server.route("PATCH", kMeetingPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request))
            return graphError(401, "InvalidAuthenticationToken", "Access token validation failure.");
        const auto found = m_meetings.find(request.pathCaptures.at(0));
        if (found == m_meetings.end()) return graphError(404, "NotFound", "The meeting was not found.");
        nlohmann::json meeting = nlohmann::json::parse(found->second);
        meeting.update(nlohmann::json::parse(request.body, nullptr, false));
        found->second = meeting.dump();
        return Reply::json(200, found->second);
    });
    m_server.route("DELETE", kMeetingPath).handle([this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        if (!authorizedLocked(request))
            return graphError(401, "InvalidAuthenticationToken", "Access token validation failure.");
        if (m_meetings.erase(request.pathCaptures.at(0)) == 0)
            return graphError(404, "NotFound", "The meeting was not found.");
        return Reply::empty(204);
    });
}

std::string FakeMicrosoft::accessTokenFor(const std::string& tenant, int serial) {
    const std::string header = base64Url(R"({"typ":"JWT","alg":"RS256"})");
    const std::string payload = base64Url(QByteArray::fromStdString(nlohmann::json{
        {"aud", "00000003-0000-0000-c000-000000000000"},
        {"tid", tenant},
        {"uti", serial}}.dump()));
    return header + "." + payload + ".c2lnbmF0dXJl" + std::to_string(serial);
}

Reply FakeMicrosoft::graphError(int status, const std::string& code, const std::string& message,
                                const std::string& requestID) {
    return Reply::json(status, nlohmann::json{{"error",
                                               {{"code", code},
                                                {"message", message},
                                                {"innerError",
                                                 {{"date", "2026-01-05T09:00:00"},
                                                  {"request-id", requestID},
                                                  {"client-request-id", requestID}}}}}}
                                   .dump());
}

Reply FakeMicrosoft::authorize(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const Authorization authorization = readAuthorization(request);
    if (authorization.clientID != kClientID)
        return identityError(400, "unauthorized_client",
                             "AADSTS700016: Application not found in the directory.", 700016);
    if (request.queryItem("response_type") != "code" || authorization.redirectURI.empty())
        return identityError(400, "invalid_request",
                             "AADSTS900144: The request body must contain a parameter.", 900144);
    if (!authorization.hasS256Challenge())
        return identityError(400, "invalid_request", "AADSTS501491: Invalid code challenge.", 501491);
    m_authorizations.push_back(authorization);
    if (std::exchange(m_denyNext, false))
        return Reply::empty(302).withHeader(
            "Location", withQuery(authorization.redirectURI,
                                  {{"error", "access_denied"},
                                   {"error_description", "AADSTS65004: User declined to consent."},
                                   {"state", authorization.state}}));
    const std::string code = "ms-code-" + std::to_string(++m_counter);
    m_secrets.push_back(code);
    m_codes[code] = IssuedCode{authorization.redirectURI, authorization.challenge};
    return Reply::empty(302).withHeader(
        "Location",
        withQuery(authorization.redirectURI,
                  {{"code", code}, {"state", authorization.state}, {"session_state", "5f0c8a1e-sess"}}));
}

Reply FakeMicrosoft::token(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    const std::map<std::string, std::string> fields = formFields(request.body);
    const auto field = [&fields](const std::string& name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    if (fields.count("client_secret") || fields.count("client_assertion"))
        return identityError(
            401, "invalid_client",
            "AADSTS700025: Client is public so neither 'client_assertion' nor 'client_secret' "
            "should be presented.",
            700025);
    if (field("client_id") != kClientID)
        return identityError(400, "unauthorized_client",
                             "AADSTS700016: Application not found in the directory.", 700016);
    const std::string grant = field("grant_type");
    if (grant == "authorization_code") {
        const auto issued = m_codes.find(field("code"));
        if (issued == m_codes.end())
            return identityError(400, "invalid_grant",
                                 "AADSTS70008: The provided authorization code has expired.", 70008);
        const IssuedCode code = issued->second;
        m_codes.erase(issued);
        m_secrets.push_back(field("code_verifier"));
        if (field("redirect_uri") != code.redirectURI)
            return identityError(400, "invalid_grant", "AADSTS50148: The redirect_uri does not match.",
                                 50148);
        if (s256(field("code_verifier")) != code.challenge)
            return identityError(400, "invalid_grant", "AADSTS501481: The Code_Verifier does not match.",
                                 501481);
        return Reply::json(200, issueTokensLocked());
    }
    if (grant == "refresh_token") {
        ++m_refreshCount;
        if (m_refreshTokens.count(field("refresh_token")) == 0)
            return identityError(400, "invalid_grant", "AADSTS70000: The refresh token is invalid.", 70000);
        return Reply::json(200, issueTokensLocked());
    }
    return identityError(400, "unsupported_grant_type", "AADSTS70003: The grant type is not supported.",
                         70003);
}

std::string FakeMicrosoft::issueTokensLocked() {
    const int serial = ++m_counter;
    const std::string access = accessTokenFor(kTenantID, serial);
    const std::string refreshToken = "ms-refresh-" + std::to_string(serial);
    recordTokensLocked(access, refreshToken);
    return nlohmann::json{
        {"token_type", "Bearer"},    {"scope", "OnlineMeetings.ReadWrite User.Read profile openid email"},
        {"expires_in", m_expiresIn}, {"ext_expires_in", m_expiresIn},
        {"access_token", access},    {"refresh_token", refreshToken}}
        .dump();
}

}  // namespace orvu::test
