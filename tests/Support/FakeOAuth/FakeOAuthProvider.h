#pragma once

#include <QtCore/QUrl>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// What the fake meeting-provider identity servers (Zoom, Microsoft) share:
// one server on 127.0.0.1, the current user's JSON, the authorisations seen,
// the tokens issued (valid until spent), the meetings created and every
// secret seen for leak checks. A provider's fake adds its routes and its
// own error answers. Thread-safe: members below the mutex are guarded by it
// (the *Locked functions expect it held); handlers run on the server's
// threads.
class FakeOAuthProvider {
public:
    // One authorise request as the fake saw it.
    struct Authorization {
        std::string clientID;
        std::string redirectURI;
        std::string state;
        std::string challenge;
        std::string challengeMethod;
        std::string scope;

        // An S256 challenge of the 43 characters base64url gives SHA-256.
        bool hasS256Challenge() const { return challengeMethod == "S256" && challenge.size() == 43; }
    };

    FakeOAuthProvider(const FakeOAuthProvider&) = delete;
    FakeOAuthProvider& operator=(const FakeOAuthProvider&) = delete;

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

    // base64url without padding of SHA-256 over the verifier: the S256
    // challenge PKCE expects for it.
    static std::string s256(const std::string& verifier);
    // `address` with the items added to its query, each percent-encoded.
    static std::string withQuery(const std::string& address,
                                 const std::vector<std::pair<std::string, std::string>>& items);

protected:
    FakeOAuthProvider(std::string userJson, int expiresIn);
    ~FakeOAuthProvider() = default;

    // The authorise request's parameters as sent.
    static Authorization readAuthorization(const RecordedRequest& request);
    // Records a newly issued pair as valid and as secrets seen.
    void recordTokensLocked(const std::string& accessToken, const std::string& refreshToken);
    // Whether the request carries a bearer token the fake issued or seeded.
    bool authorizedLocked(const RecordedRequest& request) const;
    // Ends the pair that `token` (access or refresh) belongs to; false when
    // no live token of that text is known.
    bool revokePairLocked(const std::string& token);

    TestHttpServer m_server;
    mutable std::mutex m_mutex;
    std::string m_user;
    int m_expiresIn;
    bool m_denyNext = false;
    int m_counter = 0;
    int m_refreshCount = 0;
    std::vector<Authorization> m_authorizations;
    std::set<std::string> m_accessTokens;
    std::set<std::string> m_refreshTokens;
    std::map<std::string, std::string> m_accessOfRefresh;  // the pairs as issued
    std::vector<std::string> m_secrets;
    std::map<std::string, std::string> m_meetings;
};

}  // namespace orvu::test
