/*
 * Runs a real push device registration against a fake relay to show when a device is registered,
 * unregistered or left alone. The fixture joins the registration to a relay client, the harness's
 * defaults and keychain, and a signed-in flag, then gives it a device token made at start. A test
 * drives it through coroutines run to completion, then compares three records: the requests the
 * relay got, the devices it holds, and the pending unregistrations kept in the defaults. Since
 * those defaults outlive a single registration object, replacing the object stands for a restart
 * of the app.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "App/Push/Relay/RelayWorld.h"
#include "orvu_Calendar/Push/Relay/PushDeviceIdentity.h"
#include "orvu_Calendar/Push/Relay/PushDeviceRegistration.h"

namespace orvu::test {
namespace {

constexpr const char* kPendingKey = PushDeviceRegistration::kPendingDeviceUnregistrationsKey;

// The push service's side of a registration: enabled, the signed-in
// accounts a test may change from the relay's thread, subjects from the
// real authentication service.
class PushDeviceRegistrationTest : public ::testing::Test {
protected:
    // The identity has to be loaded before it can be handed over. A registration does not fetch
    // its own token, so a test that replaces the object must call setDeviceTokenHex again unless
    // it wants one without a token.
    PushDeviceRegistrationTest() {
        signedIn = true;
        registration = makeRegistration(world.makeClient());
        token = run(PushDeviceIdentity::loadOrCreate(world.harness.keychain));
        registration->setDeviceTokenHex(token);
    }

    std::shared_ptr<PushDeviceRegistration> makeRegistration(std::shared_ptr<PushRelayClient> client) {
        PushDeviceRegistration::Environment environment;
        environment.relay = std::move(client);
        environment.defaults = world.harness.defaults;
        environment.isEnabled = [] { return true; };
        // The answer is worked out anew on each call, so a change of the flag in the middle of an
        // upload is seen by the next check. Signed out is given as an empty list, not as nullopt.
        environment.signedInAccounts = [this]() -> std::optional<QStringList> {
            return signedIn ? QStringList{RelayWorld::adaEmail()} : QStringList{};
        };
        // Copied into the lambda, so the registration keeps this service even if a test later
        // assigns another to world.service.
        const auto service = world.service;
        environment.googleSubject = [service](QString account) { return service->googleSubject(account); };
        return PushDeviceRegistration::create(std::move(environment));
    }

    // Reads the stored dictionary directly instead of asking the registration, so it shows what a
    // restart would find. A missing entry reads as an empty map.
    QVariantMap pending() const {
        return world.harness.defaults->dictionary(QLatin1String(kPendingKey)).value_or(QVariantMap());
    }

    // Declared first and so destroyed last: the registration's callbacks reach into this object,
    // and the fixture lets go of its registration before the flag and the world go away.
    RelayWorld world;
    std::atomic<bool> signedIn{true};
    std::shared_ptr<PushDeviceRegistration> registration;
    QString token;
};

TEST_F(PushDeviceRegistrationTest, TheDeviceIdentityIsThirtyTwoStoredRandomBytes) {
    // Two hex digits for each byte: 32 bytes give 64 characters. The keychain item holds the raw
    // bytes, which is why the stored value is turned to hex before it is compared.
    EXPECT_EQ(token.size(), 64);
    EXPECT_EQ(QByteArray::fromHex(token.toLatin1()).size(), 32);
    const auto stored = run(world.harness.keychain->read(QLatin1String(PushDeviceIdentity::kService),
                                                         QLatin1String(PushDeviceIdentity::kAccount)));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->toHex(), token.toLatin1());
    EXPECT_EQ(run(PushDeviceIdentity::loadOrCreate(world.harness.keychain)), token);
    // The same keychain gives the same identity again, while an empty one leads to a new identity,
    // so the token is neither fixed nor derived from the machine.
    EXPECT_NE(run(PushDeviceIdentity::loadOrCreate(makeInMemoryKeychain())), token);
}

TEST_F(PushDeviceRegistrationTest, ARegistrationReachesTheRelayUnderTheAccountsSubject) {
    run(registration->uploadDeviceToken(RelayWorld::adaEmail(), token));
    const auto devices = world.relay.devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.begin()->userId, ada().subject);
    EXPECT_EQ(devices.begin()->apnsToken, token.toStdString());
    // The subject is stored at registration. A later unregistration needs it, as the case without
    // a stored subject below shows by sending nothing.
    EXPECT_EQ(registration->storedPushUserID(RelayWorld::adaEmail()), RelayWorld::adaSubject());
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(PushDeviceRegistrationTest, WithoutARelayAddressNothingIsSent) {
    auto environment = world.environment(QString());
    registration = makeRegistration(PushRelayClient::create(environment));
    // The replacement starts without a token. Setting it leaves the missing address as the reason
    // for the refusal below.
    registration->setDeviceTokenHex(token);
    EXPECT_FALSE(registration->canRegisterDevice(RelayWorld::adaEmail()));
    run(registration->uploadDeviceToken(RelayWorld::adaEmail(), token));
    EXPECT_TRUE(world.relay.requests().empty());
}

TEST_F(PushDeviceRegistrationTest, SignedOutDuringRegistrationIsUnregisteredAtOnce) {
    // The hook flips the flag while the register request is being handled, after any check made
    // before sending. The upload must therefore look at the accounts again once the relay has
    // answered, or the device would stay registered for an account that has left.
    world.relay.setRequestHook([this](const RecordedRequest& request) {
        if (request.path == "/google/register-device") signedIn = false;
    });
    run(registration->uploadDeviceToken(RelayWorld::adaEmail(), token));

    const auto unregistrations = world.relay.requests("/google/unregister-device");
    ASSERT_EQ(unregistrations.size(), 1u);
    EXPECT_NE(unregistrations[0].body.find(token.toStdString()), std::string::npos);
    EXPECT_TRUE(world.relay.devices().empty());
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(PushDeviceRegistrationTest, AFailedUnregistrationSurvivesARestart) {
    run(registration->uploadDeviceToken(RelayWorld::adaEmail(), token));
    world.relay.enqueueStatus("/google/unregister-device", 500);
    // With nullopt as the token the registration uses its own, which is the one that then shows up
    // in the pending entry.
    run(registration->unregisterDevice(RelayWorld::adaEmail(), std::nullopt));
    EXPECT_EQ(pending(), (QVariantMap{{RelayWorld::adaEmail(), token}}));
    // The relay answered 500 and still holds the device, so dropping the entry here would leave it
    // registered with nothing to remove it later.
    EXPECT_EQ(world.relay.devices().size(), 1u);
    // While it is pending the account is not registered again.
    EXPECT_FALSE(registration->canRegisterDevice(RelayWorld::adaEmail()));

    // The next start: a new process reads the entry and sends it again.
    registration = makeRegistration(world.makeClient());
    // The new registration was never given a token, so the one it sends has to come from the
    // pending entry.
    run(registration->flushPendingUnregistrations());
    EXPECT_TRUE(world.relay.devices().empty());
    EXPECT_TRUE(pending().isEmpty());
    // One request that got the 500 and one from the flush.
    EXPECT_EQ(world.relay.requests("/google/unregister-device").size(), 2u);
    EXPECT_TRUE(registration->accountUnregistrationDepths().isEmpty());
}

TEST_F(PushDeviceRegistrationTest, NothingToUnregisterClearsTheEntryUnsent) {
    struct Case {
        const char* what;
        std::optional<QString> deviceToken;  // the registration's own
        std::optional<QString> given;
        bool storedSubject;
    };
    // A request needs both a stored subject and a token, and each case takes one of them away. In
    // the second case the empty token given wins over the registration's own, so it counts as no
    // token and does not fall back.
    const Case cases[] = {
        {"no subject ever stored", token, std::nullopt, false},
        {"an empty token given", token, QString(), true},
        {"no token known at all", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        world.harness.defaults->remove(QLatin1String(PushDeviceRegistration::kPushUserIDsKey));
        if (c.storedSubject)
            world.harness.defaults->set(QLatin1String(PushDeviceRegistration::kPushUserIDsKey),
                                        QVariantMap{{RelayWorld::adaEmail(), RelayWorld::adaSubject()}});
        // An entry is planted before each case, so an empty result proves that the call removed it
        // and not that there was none.
        world.harness.defaults->set(QLatin1String(kPendingKey), QVariantMap{{RelayWorld::adaEmail(), token}});
        registration->setDeviceTokenHex(c.deviceToken);
        run(registration->unregisterDevice(RelayWorld::adaEmail(), c.given));
        EXPECT_TRUE(pending().isEmpty()) << c.what;
    }
    // Checked once after the loop, as the relay's request list would hold a request from any of
    // the cases.
    EXPECT_TRUE(world.relay.requests().empty());
}

TEST_F(PushDeviceRegistrationTest, TheOlderPendingListIsConvertedWithTheKnownToken) {
    world.harness.defaults->set(QLatin1String(kPendingKey), QStringList{RelayWorld::adaEmail(), "b@example.com"});
    // The older form lists accounts without tokens, so each is paired with the token the
    // registration holds now. Reading the list also writes the new form back, which the check of
    // the stored dictionary confirms.
    EXPECT_EQ(registration->pendingDeviceUnregistrations(),
              (QMap<QString, QString>{{RelayWorld::adaEmail(), token}, {"b@example.com", token}}));
    EXPECT_EQ(pending().size(), 2);

    world.harness.defaults->set(QLatin1String(kPendingKey), QStringList{RelayWorld::adaEmail()});
    // With no token to pair them with, the listed accounts cannot be converted. The whole key is
    // removed, not kept for a later token.
    registration->setDeviceTokenHex(std::nullopt);
    EXPECT_TRUE(registration->pendingDeviceUnregistrations().isEmpty());
    EXPECT_FALSE(world.harness.defaults->contains(QLatin1String(kPendingKey)));
}

TEST_F(PushDeviceRegistrationTest, AnAccountBeingRemovedIsNotRegistered) {
    // Removals are counted, not flagged: two begins and one end leave a depth of 1, so the account
    // stays blocked until the second end. At 0 its entry leaves the map altogether, which is why
    // the depths are then empty.
    registration->beginAccountUnregistration(RelayWorld::adaEmail());
    registration->beginAccountUnregistration(RelayWorld::adaEmail());
    registration->endAccountUnregistration(RelayWorld::adaEmail());
    EXPECT_FALSE(registration->canWorkOnAccount(RelayWorld::adaEmail()));
    run(registration->uploadDeviceToken(RelayWorld::adaEmail(), token));
    EXPECT_TRUE(world.relay.requests().empty());
    registration->endAccountUnregistration(RelayWorld::adaEmail());
    EXPECT_TRUE(registration->accountUnregistrationDepths().isEmpty());
    EXPECT_TRUE(registration->canRegisterDevice(RelayWorld::adaEmail()));
}

}  // namespace
}  // namespace orvu::test
