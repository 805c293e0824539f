#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <string>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeOAuth/FakeGoogleOAuth.h"
#include "Support/FakeOAuth/ScriptedBrowser.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthSessionStore.h"
#include "orvu_Calendar/Accounts/WebAuthenticator.h"

namespace orvu::test {

// The Google sign-in world of a test: a manual clock, the fake Google APIs
// and OAuth endpoints on 127.0.0.1, an in-memory keychain and defaults, a
// scripted browser behind the real loopback web authenticator.
struct GoogleAuthHarness {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeGoogle google;
    FakeGoogleOAuth oauth{&google};
    std::shared_ptr<InMemoryKeychain> keychain = makeInMemoryKeychain();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(nullptr, clock);
    ScriptedBrowser browser;
    WebAuthenticator authenticator{browser, *clock};

    GoogleAuthHarness() { google.useClock(clock); }

    GoogleOAuthSettings endpoints() const {
        GoogleOAuthSettings settings;
        settings.clientId = FakeGoogleOAuth::kClientId;
        settings.clientSecret = FakeGoogleOAuth::kClientSecret;
        settings.issuer = oauth.origin();
        settings.tokenURL = oauth.url("/token");
        settings.revocationURL = oauth.url("/revoke");
        settings.userInfoURL = oauth.url("/v1/userinfo");
        settings.legacyUserInfoURL = oauth.url("/oauth2/v2/userinfo");
        return settings;
    }

    AuthenticationService::Environment environment() {
        AuthenticationService::Environment environment;
        environment.clock = clock;
        environment.transport = transport;
        environment.defaults = defaults;
        environment.keychain = keychain;
        environment.clients.googleClientID = FakeGoogleOAuth::kClientId;
        environment.clients.googleClientSecret = FakeGoogleOAuth::kClientSecret;
        environment.google = endpoints();
        WebAuthenticator* web = &authenticator;
        environment.webAuthentication = [web](std::function<QUrl(const QUrl&)> makeAuthorizationUrl) {
            return web->performWebAuthentication(std::move(makeAuthorizationUrl));
        };
        // As the application wires it: a cancelled sign-in ends the browser's wait too.
        environment.cancelWebAuthentication = [web] { web->cancel(); };
        return environment;
    }

    std::shared_ptr<AuthenticationService> makeService() {
        return AuthenticationService::create(environment());
    }

    // An account signed in earlier: its refresh token in the keychain, its
    // session in the session store (with a live access token valid for
    // `validFor` seconds, none when 0) and its key in "accounts". Returns the
    // refresh token.
    std::string seedAccount(const FakeGoogleOAuth::User& user, double validFor = 0) {
        const std::string refreshToken = oauth.issueRefreshToken(user);
        const QString accessToken =
            validFor > 0 ? QString::fromStdString(oauth.issueAccessToken(refreshToken)) : QString();
        const QString key = QString::fromStdString(user.email);
        run(KeychainManager(keychain).saveToken(QString::fromStdString(refreshToken), key));
        OAuthSession session;
        session.refreshToken = QString::fromStdString(refreshToken);
        session.accessToken = accessToken;
        session.accessTokenExpiresAt = clock->now().addingSeconds(validFor);
        run(OAuthSessionStore(keychain).write(OAuthSessionStore::currentItemName(key), session));
        QStringList accounts = defaults->stringArray("accounts").value_or(QStringList());
        accounts.append(key);
        defaults->set("accounts", accounts);
        return refreshToken;
    }

    std::size_t refreshGrants() {
        std::size_t count = 0;
        for (const auto& request : oauth.server().requests("POST", "/token"))
            if (request.body.find("grant_type=refresh_token") != std::string::npos) ++count;
        return count;
    }
};

inline FakeGoogleOAuth::User ada() {
    return {"108000000000000000001", "ada@example.com", "Ada Lovelace", "", ""};
}
inline FakeGoogleOAuth::User grace() {
    return {"108000000000000000002", "grace@example.com", "Grace Hopper", "https://photos.example/grace.png",
            "navy.example"};
}

}  // namespace orvu::test
