/*
 * Sends device and channel requests through the real relay client to a fake relay that records
 * them and can be told to answer with a given status. Before its first request for an account the
 * client trades that account's ID token for a relay credential, keeps it in the keychain and sends
 * it as a bearer token. The tests count exchanges, requests and token refreshes to pin down when a
 * credential is reused, when it is traded again and when nothing may be sent. The last test uses a
 * relay with a self-signed certificate and expects the connection itself to fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "App/Push/Relay/RelayWorld.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu::test {
namespace {

constexpr const char* kDevice = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// Runs the task and returns the PushServiceError it throws, so that a test can compare it as a
// value. An exception of another type passes through and fails the test.
PushServiceError caught(QCoro::Task<void> task) {
    try {
        run(std::move(task));
    } catch (const PushServiceError& error) {
        return error;
    }
    // ADD_FAILURE records the failure and carries on, because the fatal macros return without a
    // value and cannot be used in a function that returns one. The error returned after it only
    // satisfies the return type.
    ADD_FAILURE() << "no PushServiceError";
    return PushServiceError::authUnavailable();
}

class PushRelayClientTest : public ::testing::Test {
protected:
    RelayWorld world;
    // Must stay below world, as members are initialised in the order they are declared and this
    // one is made from it.
    std::shared_ptr<PushRelayClient> client = world.makeClient();

    QCoro::Task<void> registerAda() {
        return client->registerDevice(RelayWorld::adaEmail(), RelayWorld::adaSubject(), QString::fromLatin1(kDevice));
    }
};

TEST_F(PushRelayClientTest, WithoutAnAddressNothingIsSent) {
    // No address at all, a wrong path, and plain http to a host that is not the local machine: all
    // three leave the client without an address, and its calls fail with the same error.
    for (const QString& webhook : {QString(), QStringLiteral("https://relay.example/other"),
                                   QStringLiteral("http://relay.example/google/push")}) {
        const auto unconfigured = PushRelayClient::create(world.environment(webhook));
        EXPECT_FALSE(unconfigured->isConfigured()) << webhook.toStdString();
        EXPECT_EQ(caught(unconfigured->registerDevice(RelayWorld::adaEmail(), RelayWorld::adaSubject(),
                                                      QString::fromLatin1(kDevice)))
                      .kind(),
                  PushServiceError::Case::invalidWebhookURL);
        EXPECT_EQ(caught(unconfigured->unregisterChannel(RelayWorld::adaEmail(), QStringLiteral("c1"))).kind(),
                  PushServiceError::Case::invalidWebhookURL);
    }
    EXPECT_TRUE(world.relay.requests().empty());
    EXPECT_EQ(world.harness.refreshGrants(), 0u);  // not even an ID token was fetched
}

TEST_F(PushRelayClientTest, TheDeviceIsRegisteredWithOnlyTheIdTokensCredential) {
    run(registerAda());

    const auto exchanges = world.relay.requests("/auth/exchange");
    ASSERT_EQ(exchanges.size(), 1u);
    // The exchange is what yields the credential, so it has no bearer token to send. The
    // registration after it carries the first credential the relay issued.
    EXPECT_FALSE(exchanges[0].hasHeader("Authorization"));
    const auto registrations = world.relay.requests("/google/register-device");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].header("Authorization"), "Bearer " + world.relay.credentials().at(0));
    EXPECT_EQ(registrations[0].header("Content-Type"), "application/json");
    // Parsed before the comparison, so the order of keys does not matter, yet an extra or missing
    // field still fails.
    const auto body = nlohmann::json::parse(registrations[0].body);
    EXPECT_EQ(body, (nlohmann::json{{"userId", ada().subject},
                                    {"apnsToken", kDevice},
                                    {"apnsEnv", "production"},
                                    {"bundleId", "app.quillet.orvu"}}));
    EXPECT_EQ(world.relay.devices().size(), 1u);

    // The credential is kept in the keychain under the account's item: a
    // new client (a restart) trades no new one.
    const auto stored = run(world.harness.keychain->read(
        QStringLiteral("app.quillet.orvu.push-relay.") + RelayWorld::adaEmail(), RelayWorld::adaEmail()));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->toStdString(), world.relay.credentials().at(0));
    client = world.makeClient();
    run(client->unregisterDevice(RelayWorld::adaEmail(), RelayWorld::adaSubject(), QString::fromLatin1(kDevice)));
    // Still the one exchange from the first client: the second found the credential in the
    // keychain and the relay accepted it.
    EXPECT_EQ(world.relay.exchangeCount(), 1);
    EXPECT_TRUE(world.relay.devices().empty());
}

TEST_F(PushRelayClientTest, ARefusedCredentialIsTradedAgainAndTheRequestSentOnceMore) {
    run(registerAda());
    ASSERT_EQ(world.relay.exchangeCount(), 1);

    // 401 then 204: one new exchange, success.
    world.relay.enqueueStatus("/google/register-device", 401);
    run(registerAda());
    EXPECT_EQ(world.relay.exchangeCount(), 2);
    // One request from the first registration, then the refused one and its repeat, which makes
    // three. The repeat must carry the second credential, since sending the first again would only
    // be refused again.
    EXPECT_EQ(world.relay.requests("/google/register-device").size(), 3u);
    const auto credentials = world.relay.credentials();
    ASSERT_EQ(credentials.size(), 2u);
    EXPECT_EQ(world.relay.requests("/google/register-device").back().header("Authorization"),
              "Bearer " + credentials.at(1));

    // Two 401s: workerHTTP(401) after exactly two requests.
    world.relay.enqueueStatus("/google/register-device", 401);
    world.relay.enqueueStatus("/google/register-device", 401);
    const PushServiceError error = caught(registerAda());
    EXPECT_EQ(error, PushServiceError::workerHTTP(401));
    EXPECT_EQ(error.describe(), "workerHTTP(401)");
    // Three requests before, plus the refused one and its single repeat. The first 401 still led
    // to a third exchange, but the second is reported to the caller, which keeps a relay that
    // always refuses from causing an endless loop.
    EXPECT_EQ(world.relay.requests("/google/register-device").size(), 5u);
    EXPECT_EQ(world.relay.exchangeCount(), 3);
}

TEST_F(PushRelayClientTest, OtherStatusesAreNotRetried) {
    run(registerAda());
    // Another account's subject: the relay refuses it, and it is not sent again.
    const PushServiceError mismatch = caught(client->registerDevice(
        RelayWorld::adaEmail(), QString::fromStdString(grace().subject), QString::fromLatin1(kDevice)));
    EXPECT_EQ(mismatch, PushServiceError::workerHTTP(403));
    // One good registration and one refused with 403. Only a 401 speaks against the credential, so
    // a 403 leads to neither a new exchange nor a repeat.
    EXPECT_EQ(world.relay.requests("/google/register-device").size(), 2u);

    for (const int status : {404, 429, 500, 599}) {
        world.relay.enqueueStatus("/google/unregister-channel", status);
        EXPECT_EQ(caught(client->unregisterChannel(RelayWorld::adaEmail(), QStringLiteral("c1"))),
                  PushServiceError::workerHTTP(status));
    }
    // One request for each of the four statuses. Trying again after a 429 or a 5xx is left to the
    // caller.
    EXPECT_EQ(world.relay.requests("/google/unregister-channel").size(), 4u);
    EXPECT_EQ(world.relay.exchangeCount(), 1);
}

TEST_F(PushRelayClientTest, ChannelsAreRegisteredForTheirOwnerAndUnregisteredOnlyByIt) {
    // The expiry is in milliseconds and far beyond 32 bits, so a narrowing on the way to the relay
    // would show in the stored channel.
    PushChannelRecord record{QStringLiteral("chan-1"), RelayWorld::adaEmail(), QStringLiteral("primary"),
                             QStringLiteral("res-1"), 5'000'000'000'123, true};
    run(client->registerChannel(record, RelayWorld::adaSubject(), QStringLiteral("token-1")));
    const auto channels = world.relay.channels();
    ASSERT_EQ(channels.count("chan-1"), 1u);
    EXPECT_EQ(channels.at("chan-1").expiresAt, 5'000'000'000'123);
    EXPECT_EQ(channels.at("chan-1").channelToken, "token-1");
    // Compared as text, unlike the device's body: keys in alphabetical order, no spaces, and the
    // expiry as a plain whole number, not in quotes or with an exponent.
    EXPECT_EQ(world.relay.requests("/google/register-channel").back().body,
              R"({"calendarId":"primary","channelId":"chan-1","channelToken":"token-1","expiresAt":5000000000123,)"
              R"("resourceId":"res-1","userId":"108000000000000000001"})");

    // Grace, signed in beside Ada, cannot take Ada's channel down.
    world.harness.seedAccount(grace(), 3000);
    world.service = world.harness.makeService();
    client = world.makeClient();
    const QString graceEmail = QString::fromStdString(grace().email);
    EXPECT_EQ(caught(client->unregisterChannel(graceEmail, QStringLiteral("chan-1"))),
              PushServiceError::workerHTTP(403));
    // The refusal must also leave the channel in place. Ada's own request then removes it, which
    // shows that the 403 was about the caller and not the channel.
    EXPECT_EQ(world.relay.channels().count("chan-1"), 1u);
    run(client->unregisterChannel(RelayWorld::adaEmail(), QStringLiteral("chan-1")));
    EXPECT_TRUE(world.relay.channels().empty());
    // Already gone: 404, which the push service reads as "gone".
    const PushServiceError gone = caught(client->unregisterChannel(RelayWorld::adaEmail(), QStringLiteral("chan-1")));
    // The classifier takes an exception_ptr, so the caught value is wrapped again before it is
    // passed on.
    EXPECT_TRUE(isChannelGone(std::make_exception_ptr(gone)));
}

TEST_F(PushRelayClientTest, WithoutAnIdTokenTheAccountPausesUntilItSignsInAgain) {
    const QString stranger = QStringLiteral("nobody@example.com");
    // This account was never signed in, so there is no ID token to trade. The failure pauses the
    // account, and the second call ends with the same error. Neither attempt reaches the relay,
    // not even for an exchange.
    EXPECT_EQ(caught(client->registerDevice(stranger, QStringLiteral("1"), QString::fromLatin1(kDevice))).kind(),
              PushServiceError::Case::credentialUnavailable);
    EXPECT_TRUE(client->isPaused(stranger));
    EXPECT_EQ(caught(client->registerDevice(stranger, QStringLiteral("1"), QString::fromLatin1(kDevice))).kind(),
              PushServiceError::Case::credentialUnavailable);
    EXPECT_TRUE(world.relay.requests().empty());

    // Ada is not held up by it.
    run(registerAda());
    // The pause is kept per account, so one that cannot get a token does not stop the others.
    EXPECT_FALSE(client->isPaused(RelayWorld::adaEmail()));

    // Lifts the pause only. It does not fetch a token, so the next request has to try for one
    // again.
    client->resumeAccount(stranger);
    EXPECT_FALSE(client->isPaused(stranger));
}

TEST_F(PushRelayClientTest, AnExpiredIdTokenIsRefreshedBeforeTheExchange) {
    (void)run(world.service->idToken(RelayWorld::adaEmail()));
    // Taken after the first call, which may itself have needed a refresh, so that the checks below
    // count only what follows.
    const std::size_t grants = world.harness.refreshGrants();
    const QString held = run(world.service->idToken(RelayWorld::adaEmail()));
    EXPECT_FALSE(held.isEmpty());
    EXPECT_EQ(world.harness.refreshGrants(), grants);  // fresh: no refresh

    // Moves the clock by the token's full lifetime, so the held one has run out without any real
    // waiting. The registration must then refresh exactly once before its exchange.
    world.harness.clock->advance(std::chrono::seconds(FakeGoogleOAuth::kExpiresIn));
    run(registerAda());
    EXPECT_EQ(world.harness.refreshGrants(), grants + 1);
    EXPECT_EQ(world.relay.exchangeCount(), 1);
}

TEST(PushRelayTls, ASelfSignedRelayIsRefused) {
    // Builds its own world instead of using the fixture, whose relay is made with the default
    // settings.
    RelayWorld world(FakePushRelay::Tls::SelfSigned);
    ASSERT_EQ(world.relay.webhookURL().scheme(), "https");
    const auto client = world.makeClient();
    // Rules out a refused address as the cause, so the error below has to come from the
    // connection.
    ASSERT_TRUE(client->isConfigured());
    try {
        run(client->registerDevice(RelayWorld::adaEmail(), RelayWorld::adaSubject(), QString::fromLatin1(kDevice)));
        FAIL() << "the request went through";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.kind(), HttpTransportError::Kind::Tls);
    }
    EXPECT_TRUE(world.relay.requests().empty());
}

}  // namespace
}  // namespace orvu::test
