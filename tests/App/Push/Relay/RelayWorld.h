#pragma once

#include <QtCore/QString>
#include <memory>

#include "Accounts/GoogleAuthHarness.h"
#include "Support/FakePushRelay/FakePushRelay.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"

namespace orvu::test {

// The relay client's world: the Google sign-in harness (fake OAuth on
// 127.0.0.1, manual clock, in-memory keychain and defaults), a signed-in
// account, a fake push relay and a client whose ID tokens come from the
// real authentication service.
struct RelayWorld {
    explicit RelayWorld(FakePushRelay::Tls tls = FakePushRelay::Tls::None) : relay(tls) {
        harness.seedAccount(ada(), 3000);
        service = harness.makeService();
        // The relay must never see what the OAuth fake issued as access or refresh tokens.
        std::vector<std::string> forbidden;
        for (const auto& secret : harness.oauth.secrets())
            if (secret.rfind("eyJ", 0) != 0) forbidden.push_back(secret);
        relay.forbidSecrets(std::move(forbidden));
    }

    PushRelayClient::Environment environment(const QString& webhook) const {
        PushRelayClient::Environment environment;
        environment.endpoint = PushRelayEndpoint::fromWebhookURL(webhook);
        environment.transport = harness.transport;
        environment.keychain = harness.keychain;
        const auto authentication = service;
        environment.idToken = [authentication](QString account) { return authentication->idToken(account); };
        return environment;
    }
    std::shared_ptr<PushRelayClient> makeClient() const {
        return PushRelayClient::create(environment(relay.webhookURL().toString()));
    }

    static QString adaEmail() { return QString::fromStdString(ada().email); }
    static QString adaSubject() { return QString::fromStdString(ada().subject); }

    GoogleAuthHarness harness;
    FakePushRelay relay;
    std::shared_ptr<AuthenticationService> service;
};

}  // namespace orvu::test
