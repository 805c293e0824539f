#pragma once

#include <QtCore/QUrl>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Support/TestHttpServer.h"

namespace orvu::test {

class FakeGoogle;

// A fake of Google's OAuth 2.0 and OpenID Connect endpoints for installed
// applications, on 127.0.0.1, as Google documents them:
//   GET  /.well-known/openid-configuration   discovery (issuer = origin())
//   GET  /o/oauth2/v2/auth                   302 to the loopback redirect_uri (any port) with
//                                            code, the echoed state, scope and authuser, or
//                                            error=access_denied after denyNextConsent(); 400
//                                            page (no redirect) for a wrong client, a redirect
//                                            that is not loopback http, or a missing S256 challenge
//   POST /token                              authorization_code: client id and secret, a known
//                                            single-use code, the identical redirect_uri and
//                                            S256(code_verifier) = challenge; answers access_token,
//                                            expires_in, refresh_token, scope, token_type, id_token.
//                                            refresh_token: no new refresh token, or, after
//                                            rotateRefreshTokens(), a new refresh_token beside the
//                                            access token (the old one revoked when asked); a
//                                            revoked or unknown one is 400 invalid_grant
//   POST /revoke                             form token=; 200 for a live token (a refresh token
//                                            takes its access tokens with it), else 400
//   GET  /v1/userinfo, /oauth2/v2/userinfo   the OpenID Connect and the older OAuth 2 form
// Access tokens it issues are accepted by `google` (when given) until they
// are revoked there too. Every secret it ever issued or checked is listed by
// secrets(), for tests that search files and logs for them.
// Thread-safe; handlers run on the server's threads.
class FakeGoogleOAuth {
public:
    static constexpr const char* kClientId = "413622904518-fakedesktopclient0.apps.googleusercontent.com";
    static constexpr const char* kClientSecret = "GOCSPX-fakeClientSecret5TqJ9wXrAb";
    static constexpr int kExpiresIn = 3599;

    struct User {
        std::string subject;
        std::string email;
        std::string name;
        std::string picture;       // empty: absent
        std::string hostedDomain;  // empty: absent
    };

    explicit FakeGoogleOAuth(FakeGoogle* google = nullptr);
    // Stops serving first: a request still on its way never reaches the
    // fake's state once that is going.
    ~FakeGoogleOAuth();
    FakeGoogleOAuth(const FakeGoogleOAuth&) = delete;
    FakeGoogleOAuth& operator=(const FakeGoogleOAuth&) = delete;

    TestHttpServer& server() { return m_server; }
    QUrl origin() const;
    QUrl url(const std::string& path) const;

    // The identity the next consent signs in (and whose tokens the next
    // grants carry).
    void setUser(User user);
    // The next authorisation answers error=access_denied.
    void denyNextConsent();
    // The next authorisation hands out the code of the one before again, as
    // a replayed redirect would carry it.
    void repeatLastCode();

    // How refresh grants treat the refresh token they are given. Google
    // answers a refresh grant without a new refresh token as a rule, but may
    // issue one ("refresh token rotation"); the client must then keep it.
    enum class Rotation {
        Keep,                // no refresh_token in the answer (the default)
        Rotate,              // a new refresh_token; the old one stays live
        RotateAndRevokeOld,  // a new refresh_token; the old one is refused from then on
    };
    void rotateRefreshTokens(Rotation rotation);

    // A refresh token for `user` issued outside any browser flow.
    std::string issueRefreshToken(const User& user);
    // A live access token of a refresh token, as a refresh grant would issue.
    std::string issueAccessToken(const std::string& refreshToken);
    // Revokes a refresh or access token as /revoke would.
    bool revoke(const std::string& token);
    bool isRefreshTokenLive(const std::string& token) const;

    // Every token, code, verifier and secret the fake issued or saw.
    std::vector<std::string> secrets() const;

    // The answer to the next token or userinfo request instead of the normal one.
    TestHttpServer::Route& tokenRoute();
    TestHttpServer::Route& userInfoRoute();
    TestHttpServer::Route& legacyUserInfoRoute();

private:
    struct PendingCode {
        std::string redirectUri;
        std::string challenge;
        std::string scope;
        User user;
        bool used = false;
    };
    struct RefreshGrant {
        User user;
        std::string scope;
        bool revoked = false;
        std::vector<std::string> accessTokens;
    };

    Reply authorize(const RecordedRequest& request);
    Reply token(const RecordedRequest& request);
    Reply revokeRoute(const RecordedRequest& request);
    Reply userInfo(const RecordedRequest& request, bool legacy);
    std::string newToken(const char* prefix);
    std::string issueAccessTokenLocked(const std::string& refreshToken);
    std::string idTokenFor(const User& user) const;

    TestHttpServer m_server;
    FakeGoogle* m_google;
    mutable std::mutex m_mutex;
    User m_user{"108000000000000000001", "ada@example.com", "Ada Lovelace", "", ""};
    bool m_denyNext = false;
    bool m_repeatLastCode = false;
    Rotation m_rotation = Rotation::Keep;
    std::string m_lastCode;
    int m_counter = 0;
    std::map<std::string, PendingCode> m_codes;
    std::map<std::string, RefreshGrant> m_refreshTokens;
    std::map<std::string, std::string> m_accessTokens;  // access token -> refresh token
    std::set<std::string> m_revokedAccessTokens;
    std::vector<std::string> m_secrets;
};

}  // namespace orvu::test
