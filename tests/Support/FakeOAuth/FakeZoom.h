#pragma once

#include <map>
#include <string>

#include "Support/FakeOAuth/FakeOAuthProvider.h"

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
// - revoke (POST kRevokePath, JSON "token": an access or refresh token) ends
//   the grant as Zoom's /oauth/revoke does, which the broker calls with the
//   client secret: both tokens of the pair stop working, the answer is
//   {"status":"success"}; an unknown token gets 400 invalid_request;
// - the API (current user, create/update/delete meetings) requires a bearer
//   token the fake issued or seeded; others get Zoom's 401 (code 124).
//
// Thread-safe; handlers run on the server's threads.
class FakeZoom : public FakeOAuthProvider {
public:
    static constexpr const char* kAuthorizePath = "/oauth/authorize";
    static constexpr const char* kCallbackPath = "/oauth/zoom/callback";
    static constexpr const char* kResultPath = "/api/oauth/zoom/result";
    static constexpr const char* kPollPath = "/api/oauth/zoom/token";
    static constexpr const char* kRefreshPath = "/api/oauth/zoom/refresh";
    static constexpr const char* kRevokePath = "/api/oauth/zoom/revoke";
    static constexpr const char* kCurrentUserPath = "/v2/users/me";
    static constexpr const char* kApiRoot = "/v2/";
    static constexpr const char* kCreatePath = "/v2/users/me/meetings";
    static constexpr const char* kMeetingPath = "/v2/meetings/([^/]+)";
    static constexpr const char* kClientID = "fake-zoom-client-id";

    FakeZoom();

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
    Reply revoke(const RecordedRequest& request);
    std::string issueTokensLocked();

    std::map<std::string, std::string> m_challengeByCode;
    std::map<std::string, PendingCode> m_pendingByState;
    long long m_nextMeetingID = 85746065000;
};

}  // namespace orvu::test
