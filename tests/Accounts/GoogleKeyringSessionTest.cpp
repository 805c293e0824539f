#include <gtest/gtest.h>

#include <QtCore/QUuid>

#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "Support/Coro.h"
#include "Support/SecretService.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"
#include "orvu_Calendar/Accounts/OAuthSessionStore.h"

namespace orvu {
namespace {

// Runs against the user's real keyring; scripts/test provides an unlocked
// gnome-keyring in a private D-Bus session.
TEST(GoogleKeyringSession, StoresAndReloadsASessionInTheRealKeyring) {
    if (!test::secretServiceReachable()) {
        if (qEnvironmentVariableIsSet("ORVU_REQUIRE_SECRET_SERVICE"))
            FAIL() << "ORVU_REQUIRE_SECRET_SERVICE is set but no Secret Service is on the session bus";
        GTEST_SKIP() << "no Secret Service on the session bus";
    }
    const QString account = "keyring-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "@example.com";
    const QString itemName = OAuthSessionStore::currentItemName(account);
    OAuthSession session;
    session.refreshToken = "1//keyring-refresh";
    session.accessToken = "ya29.keyring-access";
    session.accessTokenExpiresAt = Date(800000000);
    session.scope = "openid email";

    test::run(OAuthSessionStore(makeSystemKeychain()).write(itemName, session));
    test::run(KeychainManager(makeSystemKeychain()).saveToken(session.refreshToken, account));

    // A new keychain object, as after a restart, reads both back.
    const auto reopened = makeSystemKeychain();
    EXPECT_EQ(test::run(OAuthSessionStore(reopened).read(itemName)), session);
    EXPECT_EQ(test::run(KeychainManager(reopened).loadToken(account)), session.refreshToken);
    EXPECT_TRUE(test::run(KeychainManager(reopened).discoverGoogleAccounts()).contains(account));
    EXPECT_FALSE(test::run(KeychainManager(reopened).discoverGoogleAccounts()).contains(itemName));

    test::run(OAuthSessionStore(reopened).remove(itemName));
    test::run(KeychainManager(reopened).deleteToken(account));
    EXPECT_THROW(test::run(OAuthSessionStore(reopened).read(itemName)), KeychainSessionError);
}

}  // namespace
}  // namespace orvu
