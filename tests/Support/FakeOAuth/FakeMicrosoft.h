#pragma once

#include <map>
#include <string>

#include "Support/FakeOAuth/FakeOAuthProvider.h"

namespace orvu::test {

// A fake of the Microsoft identity platform ("organizations" authority) and
// of Microsoft Graph v1.0 on one server on 127.0.0.1, as Microsoft documents
// them for a public client:
//
// - authorise (GET kAuthorizePath) checks the client id and S256, records
//   the request and redirects (302) to its redirect_uri with `code`, `state`
//   and `session_state`, or `error=access_denied` after denyNext();
// - token (POST kTokenPath, form body) refuses any client_secret with 401
//   AADSTS700025 (a public client has none); the code grant needs an unused
//   code, the identical redirect_uri and S256(code_verifier); every answer
//   carries a JWT access token with the tenant's `tid` and a new refresh
//   token (the refresh grant too). Errors: 400 invalid_grant;
// - the hosted result (GET kResultPath?state=...) plays queued replies only
//   (a test scripts the broker);
// - Graph: GET /v1.0/me and the onlineMeetings resource need an issued
//   access token; errors are Graph's {"error":{"code","message",
//   "innerError":{"request-id",...}}}.
//
// Thread-safe; handlers run on the server's threads.
class FakeMicrosoft : public FakeOAuthProvider {
public:
    static constexpr const char* kAuthorizePath = "/organizations/oauth2/v2.0/authorize";
    static constexpr const char* kTokenPath = "/organizations/oauth2/v2.0/token";
    static constexpr const char* kResultPath = "/api/oauth/microsoft/result";
    static constexpr const char* kGraphRoot = "/v1.0/";
    static constexpr const char* kMePath = "/v1.0/me";
    static constexpr const char* kMeetingsPath = "/v1.0/me/onlineMeetings";
    static constexpr const char* kMeetingPath = "/v1.0/me/onlineMeetings/([^/]+)";
    static constexpr const char* kClientID = "00000000-0000-4000-8000-00000000fa4e";
    static constexpr const char* kTenantID = "7f3b2c1d-0e9a-4b8c-9d6e-5f4a3b2c1d0e";

    FakeMicrosoft();

    // A JWT-shaped token whose payload carries `tid` (unsigned).
    static std::string accessTokenFor(const std::string& tenant, int serial);
    // Graph's error body.
    static Reply graphError(int status, const std::string& code, const std::string& message,
                            const std::string& requestID = "0f6d3c2a-1b4e-4f5a-8c9d-7e6f5a4b3c2d");

private:
    struct IssuedCode {
        std::string redirectURI;
        std::string challenge;
    };
    Reply authorize(const RecordedRequest& request);
    Reply token(const RecordedRequest& request);
    std::string issueTokensLocked();

    std::map<std::string, IssuedCode> m_codes;
};

}  // namespace orvu::test
