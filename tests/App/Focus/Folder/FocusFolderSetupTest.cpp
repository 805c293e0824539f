#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Focus/Folder/FolderCipher.h"

namespace orvu {
namespace {

using Availability = FocusFolderSetup::Availability;

// Every byte under `folder`, to look for what must never be written there.
QByteArray everythingUnder(const QString& folder) {
    QByteArray all;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    return all;
}

class FocusFolderSetupTest : public ::testing::Test {
protected:
    QTemporaryDir synced;  // the folder a sync program keeps alike on both computers
    std::shared_ptr<InMemoryKeychain> keyringA = makeInMemoryKeychain();
    std::shared_ptr<InMemoryKeychain> keyringB = makeInMemoryKeychain();
    FocusFolderSetup deviceA{keyringA};
    FocusFolderSetup deviceB{keyringB};
};

TEST_F(FocusFolderSetupTest, ASecondComputerJoinsWithTheCodeAndAWrongCodeStoresNothing) {
    const auto created = test::run(deviceA.create(synced.path()));
    ASSERT_TRUE(created.has_value());
    const auto keyA = test::run(deviceA.storedKey(created->accountID));
    ASSERT_TRUE(keyA.has_value());
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), keyA).availability, Availability::available);
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), keyA).epoch->reason, QStringLiteral("created"));

    // A code of another key, and one that is not a code: nothing is stored.
    const QString otherCode = FocusSetupCode::encode(*FolderCipher::randomBytes(FolderCipher::kKeyBytes));
    EXPECT_EQ(test::run(deviceB.join(synced.path(), otherCode)), FocusFolderSetup::JoinResult::wrongCode);
    EXPECT_EQ(test::run(deviceB.join(synced.path(), QStringLiteral("not a code"))),
              FocusFolderSetup::JoinResult::wrongCode);
    EXPECT_EQ(test::run(deviceB.storedKey(created->accountID)), std::nullopt);
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), std::nullopt).reason, QStringLiteral("noKey"));

    EXPECT_EQ(test::run(deviceB.join(synced.path(), created->setupCode.toLower())),
              FocusFolderSetup::JoinResult::joined);
    EXPECT_EQ(test::run(deviceB.storedKey(created->accountID)), keyA);

    // Neither the key nor the code lands in the folder.
    const QByteArray written = everythingUnder(synced.path());
    EXPECT_FALSE(written.contains(*keyA));
    EXPECT_FALSE(written.contains(keyA->toHex()));
    EXPECT_FALSE(written.contains(keyA->toBase64()));
    EXPECT_FALSE(written.contains(created->setupCode.toLatin1()));
    QString compact = created->setupCode;
    EXPECT_FALSE(written.contains(compact.remove(QLatin1Char('-')).toLatin1()));

    test::run(deviceB.leave(synced.path()));
    EXPECT_EQ(test::run(deviceB.storedKey(created->accountID)), std::nullopt);
    EXPECT_TRUE(test::run(deviceA.storedKey(created->accountID)).has_value());
}

TEST_F(FocusFolderSetupTest, ANewKeyAfterALostOneStartsANewEpochAndTheOldKeyNoLongerFits) {
    const auto first = test::run(deviceA.create(synced.path()));
    ASSERT_TRUE(first.has_value());
    const auto oldKey = test::run(deviceA.storedKey(first->accountID));
    const QString oldEpoch = FocusFolderSetup::status(synced.path(), oldKey).epoch->epoch;

    // Device B never had the code: it sets the folder up again.
    const auto second = test::run(deviceB.create(synced.path()));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->accountID, first->accountID);
    const auto newKey = test::run(deviceB.storedKey(second->accountID));
    const auto status = FocusFolderSetup::status(synced.path(), newKey);
    EXPECT_EQ(status.availability, Availability::available);
    EXPECT_NE(status.epoch->epoch, oldEpoch);
    EXPECT_EQ(status.epoch->reason, QStringLiteral("encryptedDataReset"));
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), oldKey).availability, Availability::unavailable);
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), oldKey).reason, QStringLiteral("keyMismatch"));
}

TEST_F(FocusFolderSetupTest, AFolderThatIsNotThereIsOnlyTemporarilyUnavailable) {
    const auto created = test::run(deviceA.create(synced.path()));
    ASSERT_TRUE(created.has_value());
    const auto key = test::run(deviceA.storedKey(created->accountID));

    const QString away = synced.path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(synced.path(), away));
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), key).availability,
              Availability::temporarilyUnavailable);
    ASSERT_TRUE(QDir().rename(away, synced.path()));
    // Only the epoch file missing (a sync program still bringing it).
    ASSERT_TRUE(QFile::remove(FocusFolderSetup::rootOf(synced.path()) + QStringLiteral("/epoch.json")));
    EXPECT_EQ(FocusFolderSetup::status(synced.path(), key).availability,
              Availability::temporarilyUnavailable);

    EXPECT_EQ(test::run(deviceB.join(synced.path() + QStringLiteral("/nowhere"), created->setupCode)),
              FocusFolderSetup::JoinResult::notSetUp);
    EXPECT_EQ(test::run(deviceB.create(synced.path() + QStringLiteral("/nowhere"))), std::nullopt);
    EXPECT_TRUE(
        test::run(keyringB->accounts(QString::fromLatin1(FocusFolderSetup::kKeychainService))).isEmpty());
}

}  // namespace
}  // namespace orvu
