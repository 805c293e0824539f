#pragma once

#include <QtCore/QUrl>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// A fake of Zoom (OAuth authorise page, REST API v2 current user and
// meetings) and of the application's OAuth broker (Zoom callback page, token
// poll, refresh), all on one server on 127.0.0.1, as the providers document
// them:
//
// - authorise (GET kAuthorizePath) checks the client id and S256, records
//   state and challenge, and redirects (302) to the redirect_uri with `code`
//   and `state`, or `error=access_denied` after denyNext();
// - the broker's page (GET kCallbackPath) keeps the code under its state;
// - the poll (POST kPollPath, JSON state and code_verifier) answers 404
//   while the state is unknown; once the page has the code it checks
//   S256(verifier) against the recorded challenge and answers the approved
//   result with the token fields beside "status", taking each state once;
//   a denied sign-in answers "status":"failed" with Zoom's error. Scripted
//   answers are queued on the route (server().route("POST", kPollPath)).
// - refresh (POST kRefreshPath) takes each refresh token once and issues a
//   new pair; a spent or unknown one gets 400 invalid_grant;
// - the API (current user, create/update/delete meetings) requires a bearer
//   token the fake issued or seeded; others get Zoom's 401 (code 124).
//
// Thread-safe; handlers run on the server's threads.
class FakeZoom {
public:
    static constexpr const char* kAuthorizePath = "/oauth/authorize";
    static constexpr const char* kCallbackPath = "/oauth/zoom/callback";
    static constexpr const char* kResultPath = "/api/oauth/zoom/result";
    static constexpr const char* kPollPath = "/api/oauth/zoom/token";
    static constexpr const char* kRefreshPath = "/api/oauth/zoom/refresh";
    static constexpr const char* kCurrentUserPath = "/v2/users/me";
    static constexpr const char* kApiRoot = "/v2/";
    static constexpr const char* kCreatePath = "/v2/users/me/meetings";
    static constexpr const char* kMeetingPath = "/v2/meetings/([^/]+)";
    static constexpr const char* kClientID = "fake-zoom-client-id";

    struct Authorization {
        std::string clientID;
        std::string redirectURI;
        std::string state;
        std::string challenge;
        std::string challengeMethod;
    };

    FakeZoom();
    FakeZoom(const FakeZoom&) = delete;
    FakeZoom& operator=(const FakeZoom&) = delete;

    TestHttpServer& server() { return m_server; }
    const TestHttpServer& server() const { return m_server; }
    QUrl url(const std::string& path) const;

    // The current user's JSON answer.
    void setUser(std::string userJson);
    void setExpiresIn(int seconds);
    // The next authorisation is refused by the user.
    void denyNext();
    // A session the test starts from: the pair is accepted as if issued.
    void seedTokens(const std::string& accessToken, const std::string& refreshToken);

    std::vector<Authorization> authorizations() const;
    int refreshCount() const;
    bool isAccessTokenValid(const std::string& token) const;
    bool isRefreshTokenValid(const std::string& token) const;
    // Every token, code and verifier the fake issued or saw, for leak checks.
    std::vector<std::string> secretsSeen() const;
    // A stored meeting's JSON, by id.
    std::optional<std::string> meeting(const std::string& id) const;

    // Zoom's 401 for a missing or unknown token.
    static Reply unauthorized();

private:
    struct PendingCode {
        std::string code;
        std::string challenge;
        bool denied = false;
    };
    Reply authorize(const RecordedRequest& request);
    Reply callbackPage(const RecordedRequest& request);
    Reply poll(const RecordedRequest& request);
    Reply refresh(const RecordedRequest& request);
    std::string issueTokensLocked();
    bool authorizedLocked(const RecordedRequest& request) const;

    TestHttpServer m_server;
    mutable std::mutex m_mutex;
    std::string m_user;
    int m_expiresIn = 3600;
    bool m_denyNext = false;
    int m_counter = 0;
    int m_refreshCount = 0;
    std::vector<Authorization> m_authorizations;
    std::map<std::string, std::string> m_challengeByCode;
    std::map<std::string, PendingCode> m_pendingByState;
    std::set<std::string> m_accessTokens;
    std::set<std::string> m_refreshTokens;
    std::vector<std::string> m_secrets;
    std::map<std::string, std::string> m_meetings;
    long long m_nextMeetingID = 85746065000;
};

}  // namespace orvu::test
