/*
 * Runs one long scenario against the Secret Service on the session bus, covering the same add,
 * read, update, remove and listing rules as the in-memory keychain. The steps build on each other:
 * later listings expect exactly the items that earlier steps stored, and the closing loop removes
 * them all. Without a service the test is skipped, unless the environment variable demands one.
 */
#include "OrvuFoundation/Security/Keychain.h"
#include "Support/Coro.h"
#include "Support/SecretService.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

namespace orvu {
namespace {

// Both parameters are taken by value so that they live in the coroutine frame across its
// suspensions. The accounts are read only after both adds have been awaited, so the listing must
// show both.
QCoro::Task<QStringList> addConcurrently(std::shared_ptr<Keychain> keychain, QString service) {
    // Started together: each add updates the service's index, none may be lost.
    auto first = keychain->add(service, "c-first", "1");
    auto second = keychain->add(service, "c-second", "2");
    co_await std::move(first);
    co_await std::move(second);
    co_return co_await keychain->accounts(service);
}

// Runs against the user's real keyring; scripts/test provides an unlocked
// gnome-keyring in a private D-Bus session.
TEST(SystemKeychain, StoresReadsListsAndRemovesItemsInTheRealKeyring) {
    if (!test::secretServiceReachable()) {
        // scripts/test always provides one: there a missing service is a failure.
        if (qEnvironmentVariableIsSet("ORVU_REQUIRE_SECRET_SERVICE"))
            FAIL() << "ORVU_REQUIRE_SECRET_SERVICE is set but no Secret Service is on the session bus";
        GTEST_SKIP() << "no Secret Service on the session bus";
    }

    auto keychain = makeSystemKeychain();
    // A fresh UUID in the service name keeps the items apart from the user's own entries and from
    // those of other runs.
    const QString service = "app.quillet.orvu.test." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An account name with a non-ASCII letter and a line break must survive both storage and the
    // index.
    const QString odd = QString::fromUtf8("zoë\nline two");
    // The explicit length is needed because the data starts with a zero byte: 3 escaped bytes plus
    // the 7 characters of " secret" make 10.
    const QByteArray binary("\x00\x01\xff secret", 10);

    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), std::nullopt);
    EXPECT_TRUE(test::run(keychain->accounts(service)).isEmpty());

    test::run(keychain->add(service, "ann@example.com", "refresh-1"));
    test::run(keychain->add(service, odd, binary));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), QByteArray("refresh-1"));
    EXPECT_EQ(test::run(keychain->read(service, odd)), binary);
    EXPECT_EQ(test::run(keychain->accounts(service)), (QStringList{"ann@example.com", odd}));

    try {
        test::run(keychain->add(service, "ann@example.com", "other"));
        ADD_FAILURE() << "expected DuplicateItem";
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.kind(), KeychainError::Kind::DuplicateItem);
    }
    try {
        test::run(keychain->update(service, "nobody", "x"));
        ADD_FAILURE() << "expected NotFound";
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.kind(), KeychainError::Kind::NotFound);
    }

    test::run(keychain->update(service, "ann@example.com", "refresh-2"));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), QByteArray("refresh-2"));

    // "c-first" and "c-second" sort between the two earlier accounts; a lost index update would
    // drop one of them.
    EXPECT_EQ(test::run(addConcurrently(keychain, service)),
              (QStringList{"ann@example.com", "c-first", "c-second", odd}));

    for (const QString& account :
         {QStringLiteral("ann@example.com"), odd, QStringLiteral("c-first"), QStringLiteral("c-second")})
        EXPECT_TRUE(test::run(keychain->remove(service, account))) << account.toStdString();
    EXPECT_FALSE(test::run(keychain->remove(service, "ann@example.com")));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), std::nullopt);
    EXPECT_TRUE(test::run(keychain->accounts(service)).isEmpty());
}

}  // namespace
}  // namespace orvu
