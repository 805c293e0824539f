#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Focus/Folder/FolderAccountFiles.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu {
namespace {

using AccountStatus = FocusCloudBackend::AccountStatus;
using namespace std::chrono_literals;

CloudRecord session(const QString& name, qint64 focusSeconds, const QString& title = QString()) {
    CloudRecord record(FocusCloud::kSessionType, name, FocusCloud::kZoneName);
    record.setValue(QStringLiteral("focusSeconds"), focusSeconds);
    if (!title.isEmpty()) record.setValue(QStringLiteral("title"), title);
    return record;
}

QStringList names(const QList<CloudRecord>& records) {
    QStringList found;
    for (const CloudRecord& record : records) found << record.recordName();
    found.sort();
    return found;
}

// Every file below `folder` (relative paths) and all their bytes.
QStringList filesUnder(const QString& folder) {
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) found << QDir(folder).relativeFilePath(files.next());
    found.sort();
    return found;
}
QByteArray bytesUnder(const QString& folder) {
    QByteArray all;
    for (const QString& file : filesUnder(folder)) {
        QFile opened(folder + u'/' + file);
        if (opened.open(QIODevice::ReadOnly)) all += opened.readAll();
    }
    return all;
}

// The desktop's keyring while it asks the user to unlock it: reads wait
// until the test lets them through, then answer from `inner`.
class UnlockingKeychain : public Keychain {
public:
    explicit UnlockingKeychain(std::shared_ptr<Keychain> inner) : m_inner(std::move(inner)) {}

    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override {
        return heldRead(m_unlocked, m_inner, std::move(service), std::move(account));
    }
    QCoro::Task<void> add(QString service, QString account, QByteArray secret) override {
        return m_inner->add(std::move(service), std::move(account), std::move(secret));
    }
    QCoro::Task<void> update(QString service, QString account, QByteArray secret) override {
        return m_inner->update(std::move(service), std::move(account), std::move(secret));
    }
    QCoro::Task<bool> remove(QString service, QString account) override {
        return m_inner->remove(std::move(service), std::move(account));
    }
    QCoro::Task<QStringList> accounts(QString service) override {
        return m_inner->accounts(std::move(service));
    }

    std::size_t waitingReads() const { return m_unlocked->waiters.size(); }
    // Answers the waiting reads, inside the call.
    void unlock() { m_unlocked->finish(); }

private:
    static QCoro::Task<std::optional<QByteArray>> heldRead(std::shared_ptr<OneShotCompletion> unlocked,
                                                           std::shared_ptr<Keychain> inner, QString service,
                                                           QString account) {
        // Named: g++ 12 destroys some temporaries of a co_await twice.
        OneShotCompletion::Awaiter unlock{unlocked};
        co_await unlock;
        auto reading = inner->read(std::move(service), std::move(account));
        co_return co_await std::move(reading);
    }

    std::shared_ptr<Keychain> m_inner;
    std::shared_ptr<OneShotCompletion> m_unlocked = std::make_shared<OneShotCompletion>();
};

QCoro::Task<void> askAccount(FocusCloudBackend& backend,
                             std::shared_ptr<std::optional<FocusCloudBackend::Account>> answer) {
    auto asking = backend.account();
    *answer = co_await std::move(asking);
}

class FolderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.created.has_value());
        ASSERT_EQ(world.joined, FocusFolderSetup::JoinResult::joined);
        ASSERT_EQ(test::run(world.a->saveZone()), std::nullopt);
        ASSERT_EQ(test::run(world.b->saveZone()), std::nullopt);
    }
    QString sessionFile(const QString& device, const QString& name) const {
        return world.recordsOf(device) + QStringLiteral("/FocusSession/") + name + QStringLiteral(".rec");
    }

    test::FolderWorld world;
};

TEST_F(FolderBackendTest, AFolderRenamedAwayIsTemporarilyUnavailableAndDeletesNothing) {
    ASSERT_EQ(
        test::run(world.a->send({session(QStringLiteral("S1"), 600), session(QStringLiteral("S2"), 300)}, {}))
            .saved.size(),
        2);
    const auto first = test::run(world.b->fetchChanges({}));
    ASSERT_EQ(names(first.modified), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));

    const QString moved = world.root() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(world.root(), moved));
    EXPECT_EQ(test::run(world.a->account()).status, AccountStatus::temporarilyUnavailable);
    const auto away = test::run(world.b->fetchChanges(first.token));
    EXPECT_EQ(away.failure, FocusCloudCode::accountTemporarilyUnavailable);
    EXPECT_EQ(FocusCloudCode::classify(*away.failure), FocusCloudCode::Class::transient);
    EXPECT_TRUE(away.zoneDeletions.isEmpty());
    EXPECT_TRUE(away.deleted.isEmpty());
    EXPECT_EQ(test::run(world.a->send({session(QStringLiteral("S3"), 60)}, {})).failure,
              FocusCloudCode::accountTemporarilyUnavailable);
    // A save never makes the folder again while it is away.
    EXPECT_EQ(test::run(world.a->saveZone()), FocusCloudCode::accountTemporarilyUnavailable);
    EXPECT_FALSE(QFileInfo::exists(world.root()));

    // Back, but a sync program has not brought one file yet: gone without a
    // marker is no deletion, neither since the token nor for a new reader.
    ASSERT_TRUE(QDir().rename(moved, world.root()));
    ASSERT_TRUE(QFile::remove(sessionFile(test::FolderWorld::kDeviceA, QStringLiteral("S1"))));
    const auto back = test::run(world.b->fetchChanges(first.token));
    EXPECT_FALSE(back.failure.has_value());
    EXPECT_TRUE(back.modified.isEmpty());
    EXPECT_TRUE(back.deleted.isEmpty());
    EXPECT_TRUE(back.zoneDeletions.isEmpty());
    const auto restarted = world.makeBackend(world.keyringB, world.pathB, test::FolderWorld::kDeviceB);
    const auto full = test::run(restarted->fetchChanges(first.token));
    EXPECT_EQ(names(full.modified), QStringList{QStringLiteral("S2")});
    EXPECT_TRUE(full.deleted.isEmpty());
    EXPECT_TRUE(full.zoneDeletions.isEmpty());
}

TEST_F(FolderBackendTest, AFlippedByteOrACopyUnderAnotherNameIsSkippedAndOnlyCounted) {
    ASSERT_EQ(test::run(world.a->send({session(QStringLiteral("SESSION-ONE"), 600),
                                       session(QStringLiteral("SESSION-TWO"), 300)},
                                      {}))
                  .saved.size(),
              2);
    const QString one = sessionFile(test::FolderWorld::kDeviceA, QStringLiteral("SESSION-ONE"));
    const QString two = sessionFile(test::FolderWorld::kDeviceA, QStringLiteral("SESSION-TWO"));
    QFile flipped(one);
    ASSERT_TRUE(flipped.open(QIODevice::ReadWrite));
    QByteArray bytes = flipped.readAll();
    bytes[bytes.size() - 5] = char(bytes[bytes.size() - 5] ^ 0x01);
    flipped.seek(0);
    flipped.write(bytes);
    flipped.close();
    // Another name, and another device's folder: the header disagrees.
    ASSERT_TRUE(QFile::copy(two, sessionFile(test::FolderWorld::kDeviceA, QStringLiteral("SESSION-THREE"))));
    ASSERT_TRUE(
        QDir().mkpath(world.recordsOf(test::FolderWorld::kDeviceB) + QStringLiteral("/FocusSession")));
    ASSERT_TRUE(QFile::copy(two, sessionFile(test::FolderWorld::kDeviceB, QStringLiteral("SESSION-TWO"))));
    // A sync program's copies are not even read.
    for (const QString& copy : {QStringLiteral("SESSION-TWO (1).rec"), QStringLiteral("SESSION-TWO.rec.tmp"),
                                QStringLiteral(".~SESSION-TWO.rec")})
        ASSERT_TRUE(QFile::copy(
            two, world.recordsOf(test::FolderWorld::kDeviceA) + QStringLiteral("/FocusSession/") + copy));

    test::LogCapture log;
    const auto fetched = test::run(world.b->fetchChanges({}));
    ASSERT_FALSE(fetched.failure.has_value());
    EXPECT_EQ(names(fetched.modified), QStringList{QStringLiteral("SESSION-TWO")});
    EXPECT_EQ(fetched.modified[0].integer(QStringLiteral("focusSeconds")), 300);
    EXPECT_TRUE(log.text().contains(QStringLiteral("their place: 3\n"))) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QStringLiteral("SESSION"))) << log.text().toStdString();

    // Logged once: the same files are not read again.
    const QString logged = log.text();
    const auto again = test::run(world.b->fetchChanges(fetched.token));
    EXPECT_TRUE(again.modified.isEmpty());
    EXPECT_EQ(log.text(), logged);
}

TEST_F(FolderBackendTest, ANewKeyAfterALostOneStartsANewEpochTheOtherDeviceSeesAsAReset) {
    ASSERT_EQ(test::run(world.a->send({session(QStringLiteral("S1"), 600)}, {})).saved.size(), 1);
    const auto before = test::run(world.b->fetchChanges({}));
    ASSERT_EQ(names(before.modified), QStringList{QStringLiteral("S1")});
    const QString accountID = test::run(world.b->account()).accountID;

    // A's keyring lost the key: A sets the folder up again.
    auto newKeyring = makeInMemoryKeychain();
    const auto again = test::run(FocusFolderSetup(newKeyring).create(world.pathA));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->accountID, accountID);
    world.a = world.makeBackend(newKeyring, world.pathA, test::FolderWorld::kDeviceA);

    // B's key is refused until B joins with the new code.
    EXPECT_EQ(test::run(world.b->account()).status, AccountStatus::couldNotDetermine);
    EXPECT_EQ(test::run(world.b->fetchChanges(before.token)).failure, FocusCloudCode::notAuthenticated);
    ASSERT_EQ(test::run(FocusFolderSetup(world.keyringB).join(world.pathB, again->setupCode)),
              FocusFolderSetup::JoinResult::joined);
    EXPECT_EQ(test::run(world.b->account()).accountID, accountID);

    const auto reset = test::run(world.b->fetchChanges(before.token));
    ASSERT_EQ(reset.zoneDeletions.size(), 1);
    EXPECT_EQ(reset.zoneDeletions[0].zoneName, FocusCloud::kZoneName);
    EXPECT_EQ(reset.zoneDeletions[0].reason, QStringLiteral("encryptedDataReset"));
    EXPECT_TRUE(reset.modified.isEmpty());  // the old epoch's copy is not the folder's
    EXPECT_TRUE(reset.deleted.isEmpty());

    // The new epoch starts empty: a save without a tag makes the record again.
    const auto resent = test::run(world.a->send({session(QStringLiteral("S1"), 700)}, {}));
    ASSERT_EQ(resent.saved.size(), 1);
    const auto after = test::run(world.b->fetchChanges(reset.token));
    EXPECT_TRUE(after.zoneDeletions.isEmpty());
    ASSERT_EQ(names(after.modified), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(after.modified[0].integer(QStringLiteral("focusSeconds")), 700);

    // A folder removed and made anew is a reset too, never a deletion of
    // what the devices hold.
    ASSERT_TRUE(QDir(world.root()).removeRecursively());
    auto third = makeInMemoryKeychain();
    const auto fresh = test::run(FocusFolderSetup(third).create(world.pathA));
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(FolderAccountFiles(world.root()).epoch()->reason, QStringLiteral("created"));
    ASSERT_EQ(test::run(FocusFolderSetup(world.keyringB).join(world.pathB, fresh->setupCode)),
              FocusFolderSetup::JoinResult::joined);
    const auto anew = test::run(world.b->fetchChanges(after.token));
    ASSERT_EQ(anew.zoneDeletions.size(), 1);
    EXPECT_EQ(anew.zoneDeletions[0].reason, QStringLiteral("encryptedDataReset"));
    EXPECT_TRUE(anew.deleted.isEmpty());
}

TEST_F(FolderBackendTest, NamesThatCannotBeFileNamesAreRefusedUnsent) {
    const QStringList before = filesUnder(world.root());
    const QString tooLong(129, u'x');
    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral(".hidden"),
                                QStringLiteral("../S1"), QString(), tooLong, QStringLiteral("S 1")}) {
        SCOPED_TRACE(name.toStdString());
        const auto sent = test::run(world.a->send({session(name, 60)}, {name}));
        EXPECT_FALSE(sent.failure.has_value());
        EXPECT_TRUE(sent.saved.isEmpty());
        EXPECT_TRUE(sent.deleted.isEmpty());
        ASSERT_EQ(sent.failedSaves.size(), 1);
        EXPECT_EQ(sent.failedSaves[0].recordName, name);
        EXPECT_EQ(FocusCloudCode::classify(sent.failedSaves[0].code), FocusCloudCode::Class::other);
        ASSERT_EQ(sent.failedDeletes.size(), 1);
        EXPECT_EQ(FocusCloudCode::classify(sent.failedDeletes[0].code), FocusCloudCode::Class::other);
        EXPECT_EQ(test::run(world.a->overwrite(session(name, 60))).failedSaves.size(), 1);
    }
    CloudRecord badType(QStringLiteral("../FocusSession"), QStringLiteral("S1"), FocusCloud::kZoneName);
    const auto typed = test::run(world.a->send({badType, session(QStringLiteral("S2"), 60)}, {}));
    ASSERT_EQ(typed.failedSaves.size(), 1);  // fails alone
    EXPECT_EQ(names(typed.saved), QStringList{QStringLiteral("S2")});

    QStringList expected = before;
    expected << QStringLiteral("devices/DEVICE-A/records/FocusSession/S2.rec");
    expected.sort();
    EXPECT_EQ(filesUnder(world.root()), expected);
}

TEST_F(FolderBackendTest, NoKeyCodeTitleOrIdReachesTheLogOrAnUnsealedByte) {
    const QString title = QStringLiteral("Quarterly review with Dana");
    const QString name = QStringLiteral("7C1E5A0B-SESSION");
    test::LogCapture log;
    ASSERT_EQ(test::run(world.a->send({session(name, 600, title)}, {})).saved.size(), 1);
    const auto fetched = test::run(world.b->fetchChanges({}));
    ASSERT_EQ(fetched.modified.size(), 1);
    EXPECT_EQ(fetched.modified[0].text(QStringLiteral("title")), title);

    // Failures that log: an unauthentic file, an unwritable device folder, a deletion.
    QFile::copy(sessionFile(test::FolderWorld::kDeviceA, name),
                sessionFile(test::FolderWorld::kDeviceA, QStringLiteral("COPY")));
    test::run(world.b->fetchChanges(fetched.token));
    // A file where the records' folder belongs: the write fails.
    const QString records = world.recordsOf(test::FolderWorld::kDeviceA) + QStringLiteral("/FocusSession");
    ASSERT_TRUE(QDir().rename(records, records + QStringLiteral("-aside")));
    QFile blocker(records);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto refused = test::run(world.a->send({session(QStringLiteral("OTHER"), 5, title)}, {}));
    ASSERT_TRUE(QFile::remove(records));
    ASSERT_TRUE(QDir().rename(records + QStringLiteral("-aside"), records));
    EXPECT_EQ(refused.failedSaves.size(), 1);
    test::run(world.a->send({}, {name}));
    EXPECT_FALSE(log.text().isEmpty());

    const QByteArray key = *FocusSetupCode::decode(world.created->setupCode);
    const QString code = world.created->setupCode;
    for (const QString& secret :
         {title, code, QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toBase64()), name,
          world.created->accountID, test::FolderWorld::kDeviceA, test::FolderWorld::kDeviceB}) {
        EXPECT_FALSE(log.text().contains(secret, Qt::CaseInsensitive))
            << secret.toStdString() << log.text().toStdString();
    }
    const QByteArray files = bytesUnder(world.synced.path());
    for (const QByteArray& secret : {title.toUtf8(), code.toUtf8(), key, key.toHex(), key.toBase64()})
        EXPECT_FALSE(files.contains(secret)) << secret.toStdString();
}

TEST_F(FolderBackendTest, ThePollTellsOfChangesAndTheAccountFileOfASwitch) {
    int changesA = 0;
    int accountsA = 0;
    int accountsB = 0;
    QObject::connect(world.a.get(), &FocusCloudBackend::changed, [&] { ++changesA; });
    QObject::connect(world.a.get(), &FocusCloudBackend::accountChanged, [&] { ++accountsA; });
    QObject::connect(world.b.get(), &FocusCloudBackend::accountChanged, [&] { ++accountsB; });

    world.clock->advance(FolderBackend::kPollInterval - 1s);
    EXPECT_EQ(changesA, 0);
    world.clock->advance(1s);
    EXPECT_EQ(changesA, 1);
    EXPECT_EQ(accountsA, 0);  // nothing changed in the account file

    // A new key changes the account file's check: told once, by the watcher
    // or the poll, whichever sees it first.
    ASSERT_TRUE(test::run(FocusFolderSetup(makeInMemoryKeychain()).create(world.pathA)).has_value());
    world.clock->advance(FolderBackend::kPollInterval);
    EXPECT_EQ(accountsA, 1);
    EXPECT_EQ(accountsB, 1);
    world.clock->advance(FolderBackend::kPollInterval);
    EXPECT_EQ(accountsA, 1);

    ASSERT_TRUE(QDir().rename(world.root(), world.root() + QStringLiteral("-moved")));
    world.clock->advance(FolderBackend::kPollInterval);
    EXPECT_EQ(accountsA, 2);
    EXPECT_EQ(test::run(world.a->account()).status, AccountStatus::temporarilyUnavailable);
}

// A computer that has not joined yet, or whose key the folder refuses, is
// asked again by every poll: joining changes only the keyring, which tells
// nobody. Once the key fits, the poll is quiet again.
TEST_F(FolderBackendTest, ThePollAsksTheAccountAgainWhileNoKeyHereFits) {
    for (const bool oldKey : {false, true}) {
        SCOPED_TRACE(oldKey ? "a key the folder refuses" : "no key");
        test::FolderWorld fresh;
        ASSERT_TRUE(fresh.created.has_value());
        const std::shared_ptr<InMemoryKeychain> keyring = makeInMemoryKeychain();
        if (oldKey) {
            ASSERT_EQ(test::run(FocusFolderSetup(keyring).join(fresh.pathA, fresh.created->setupCode)),
                      FocusFolderSetup::JoinResult::joined);
        }
        const std::unique_ptr<FolderBackend> later =
            fresh.makeBackend(keyring, fresh.pathA, QStringLiteral("DEVICE-C"));
        std::optional<FocusFolderSetup::Created> again;
        if (oldKey) {
            again = test::run(FocusFolderSetup(fresh.keyringA).create(fresh.pathA));
            ASSERT_TRUE(again.has_value());
        }
        int accounts = 0;
        QObject::connect(later.get(), &FocusCloudBackend::accountChanged, [&] { ++accounts; });
        EXPECT_EQ(test::run(later->account()).status,
                  oldKey ? AccountStatus::couldNotDetermine : AccountStatus::noAccount);
        fresh.clock->advance(FolderBackend::kPollInterval);
        EXPECT_EQ(accounts, 1);

        ASSERT_EQ(test::run(FocusFolderSetup(keyring).join(
                      fresh.pathA, oldKey ? again->setupCode : fresh.created->setupCode)),
                  FocusFolderSetup::JoinResult::joined);
        fresh.clock->advance(FolderBackend::kPollInterval);
        EXPECT_EQ(accounts, 2);
        EXPECT_EQ(test::run(later->account()).status, AccountStatus::available);
        fresh.clock->advance(FolderBackend::kPollInterval);
        fresh.clock->advance(FolderBackend::kPollInterval);
        EXPECT_EQ(accounts, 2);
    }
}

// The sync may drop its backend while the keyring is still asked for the
// folder's key (the folder setting changed, a quit): the keyring's answer
// then ends the request and reaches nothing of the backend.
TEST_F(FolderBackendTest, AKeyringAnswerAfterTheBackendWentEndsTheRequestWithoutIt) {
    const auto keyring = std::make_shared<UnlockingKeychain>(world.keyringA);
    std::unique_ptr<FolderBackend> backend =
        world.makeBackend(keyring, world.pathA, QStringLiteral("DEVICE-C"));
    const auto answer = std::make_shared<std::optional<FocusCloudBackend::Account>>();
    QCoro::Task<void> asking = askAccount(*backend, answer);
    ASSERT_EQ(keyring->waitingReads(), 1u);
    backend.reset();
    keyring->unlock();
    ASSERT_TRUE(answer->has_value()) << "the request never ended";
    EXPECT_EQ((*answer)->status, AccountStatus::temporarilyUnavailable);
}

}  // namespace
}  // namespace orvu
