// Two computers syncing focus sessions in one process over a synced folder:
// each has its own store file, FocusCloudSync, keyring and local copy of
// the folder, and a seeded copier carries the files between the copies
// late, out of order, through temporary files and with conflict copies.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <set>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FocusSyncDevices.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "tests/App/Focus/Folder/FolderSyncWorld.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

bool pending(const FocusSyncDevice& device, const FocusPendingChange& change) {
    const std::vector<FocusPendingChange>& changes = device.sync().engine()->pendingChanges();
    return std::find(changes.begin(), changes.end(), change) != changes.end();
}

std::set<QString> namesOf(const std::map<QString, FocusSessionRecord>& records) {
    std::set<QString> names;
    for (const auto& [name, record] : records) names.insert(name);
    return names;
}

std::set<QString> names(std::initializer_list<const char*> texts) {
    std::set<QString> out;
    for (const char* text : texts) out.insert(QString::fromLatin1(text));
    return out;
}

class FolderSyncTwoDevices : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_world = std::make_unique<FolderSyncWorld>(GetParam(), m_clock);
        ASSERT_TRUE(m_world->isSetUp());
        m_a = std::make_unique<FocusSyncDevice>(m_dir.filePath("a"), m_world->backend(0), m_clock);
        m_b = std::make_unique<FocusSyncDevice>(m_dir.filePath("b"), m_world->backend(1), m_clock);
    }
    void TearDown() override {
        m_a.reset();
        m_b.reset();
        m_world.reset();
    }
    void startBoth() {
        m_a->start();
        m_b->start();
        quiet();
    }
    void quiet() { syncQuietly(*m_world, {m_a.get(), m_b.get()}, *m_clock, 8); }
    // The session names a fresh reader of device `index`'s copy finds there.
    std::set<QString> inFolder(int index) {
        FolderWorld& folders = m_world->folders();
        const auto reader = index == 0
                                ? folders.makeBackend(folders.keyringA, folders.pathA, FolderWorld::kDeviceA)
                                : folders.makeBackend(folders.keyringB, folders.pathB, FolderWorld::kDeviceB);
        const FocusCloudBackend::Fetched fetched = run(reader->fetchChanges({}));
        EXPECT_FALSE(fetched.failure.has_value());
        std::set<QString> found;
        for (const CloudRecord& record : fetched.modified)
            if (record.recordType() == FocusCloud::kSessionType) found.insert(record.recordName());
        return found;
    }
    // Where device A's copy of a session lies in device `index`'s copy of the folder.
    QString fileOfA(int index, const QString& name) const {
        return m_world->rootOf(index) + QStringLiteral("/devices/") + FolderWorld::kDeviceA +
               QStringLiteral("/records/") + FocusCloud::kSessionType + u'/' + name + QStringLiteral(".rec");
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    std::unique_ptr<FolderSyncWorld> m_world;
    std::unique_ptr<FocusSyncDevice> m_a;
    std::unique_ptr<FocusSyncDevice> m_b;
};

// A's session reaches B as A recorded it, but for what never travels; B
// merges it once and asks one widget export.
TEST_P(FolderSyncTwoDevices, ASessionReachesTheOtherDeviceWithoutItsPrivateIdentifiers) {
    startBoth();
    const int exportsBefore = m_b->exports();
    const FocusSessionRecord recorded = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();

    const auto live = m_b->live();
    ASSERT_EQ(live.count(QStringLiteral("S1")), 1U);
    const FocusSessionRecord& arrived = live.at(QStringLiteral("S1"));
    EXPECT_EQ(arrived.focusSeconds, 1500);
    EXPECT_EQ(arrived.startDate, recorded.startDate);
    EXPECT_EQ(arrived.modifiedAt, recorded.modifiedAt);
    EXPECT_EQ(arrived.deviceID, m_a->id());
    EXPECT_FALSE(arrived.taskGoogleID.has_value());
    EXPECT_FALSE(arrived.taskListGoogleID.has_value());
    EXPECT_FALSE(arrived.blockEventID.has_value());
    EXPECT_EQ(arrived.calendarID, FocusCalendarKey::opaque(QStringLiteral("primary")));
    EXPECT_EQ(m_b->exports() - exportsBefore, 1);
    EXPECT_EQ(m_a->live().at(QStringLiteral("S1")).taskGoogleID, QStringLiteral("task-1"));
    EXPECT_EQ(inFolder(1), names({"S1"}));
}

// A clearing made before the sync started is applied at start: the folder
// and the other device drop the sessions of both devices.
TEST_P(FolderSyncTwoDevices, AClearingBeforeStartIsAppliedAtStart) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    m_b->record(QStringLiteral("S2"), m_clock->now(), 900);
    quiet();
    ASSERT_EQ(namesOf(m_a->live()), names({"S1", "S2"}));

    m_a->quit();
    m_clock->advance(10s);
    m_a->launch();
    EXPECT_EQ(m_a->clear().size(), 2);
    m_a->start();
    quiet();

    EXPECT_TRUE(m_a->live().empty());
    EXPECT_TRUE(m_b->live().empty());
    EXPECT_TRUE(m_b->rows().at(QStringLiteral("S2")).isTombstone);
    EXPECT_TRUE(inFolder(0).empty());
    EXPECT_TRUE(inFolder(1).empty());
}

// A clears, B tombstones. A copy B writes back afterwards (its old copy,
// from before it heard of the clearing) is answered by A with a deletion:
// the clearing wins on both devices.
TEST_P(FolderSyncTwoDevices, AClearedSessionThatComesBackIsDeletedAgain) {
    startBoth();
    const FocusSessionRecord original = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    m_clock->advance(60s);
    m_a->clear();
    quiet();
    ASSERT_TRUE(m_b->rows().at(QStringLiteral("S1")).isTombstone);
    ASSERT_TRUE(inFolder(1).empty());

    FocusSessionRecord stale = original;
    stale.taskGoogleID.reset();
    const auto sent =
        run(m_world->backend(1).send({FocusSessionCloudMapping::cloudRecord(stale, std::nullopt)}, {}));
    ASSERT_EQ(sent.saved.size(), 1);
    m_world->settle();
    run(m_a->sync().engine()->fetchChanges());
    EXPECT_TRUE(pending(*m_a, FocusPendingChange::deleteRecord(QStringLiteral("S1"))));
    EXPECT_TRUE(m_a->live().empty());
    quiet();
    EXPECT_TRUE(inFolder(0).empty());
    EXPECT_TRUE(inFolder(1).empty());
    EXPECT_TRUE(m_a->live().empty());
    EXPECT_TRUE(m_b->live().empty());
}

// A's lease shows on B, and goes when A's presence record is deleted.
TEST_P(FolderSyncTwoDevices, ALeaseOfOneDeviceShowsOnTheOther) {
    startBoth();
    const PresenceLease lease = PresenceLease::active(m_a->id(), QStringLiteral("linux"), m_clock->now());
    m_a->sync().publishPresence(lease);
    quiet();
    EXPECT_EQ(m_b->presence().leases().at(m_a->id()), lease);
    EXPECT_EQ(m_b->sync().state().presence.at(m_a->id()), lease);
    EXPECT_TRUE(m_a->presence().leases().empty());

    run(m_world->backend(0).send({}, {FocusCloud::presenceRecordName(m_a->id())}));
    quiet();
    EXPECT_TRUE(m_b->presence().leases().empty());
}

// What was not sent when the program ended is sent by the next launch,
// also a deletion, which nothing else would queue again.
TEST_P(FolderSyncTwoDevices, PendingChangesSurviveARestart) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    ASSERT_TRUE(m_b->live().contains(QStringLiteral("S1")));
    m_a->clear();
    m_a->record(QStringLiteral("S2"), m_clock->now(), 600);
    m_a->quit();  // before the send delay is over
    const std::optional<FocusSyncEngineState> saved = FocusSyncState::load(m_a->statePath()).engineState;
    ASSERT_TRUE(saved.has_value());
    const auto has = [&](const FocusPendingChange& change) {
        return std::find(saved->pendingChanges.begin(), saved->pendingChanges.end(), change) !=
               saved->pendingChanges.end();
    };
    EXPECT_TRUE(has(FocusPendingChange::deleteRecord(QStringLiteral("S1"))));
    EXPECT_TRUE(has(FocusPendingChange::saveRecord(QStringLiteral("S2"))));

    m_a->start();  // sends them at once
    quiet();
    EXPECT_EQ(inFolder(1), names({"S2"}));
    EXPECT_TRUE(m_b->rows().at(QStringLiteral("S1")).isTombstone);
    EXPECT_EQ(namesOf(m_b->live()), names({"S2"}));
}

// B's copy of the folder renamed away (a sync program moving it, a drive
// unmounted) makes the folder temporarily unavailable there: nothing is
// tombstoned, what B records waits, and when the folder is back both
// devices converge.
TEST_P(FolderSyncTwoDevices, AFolderRenamedAwayIsTemporarilyUnavailableAndTombstonesNothing) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    m_b->record(QStringLiteral("S2"), m_clock->now(), 900);
    quiet();
    ASSERT_EQ(namesOf(m_b->live()), names({"S1", "S2"}));

    const QString path = m_world->folders().pathB;
    const QString away = path + QStringLiteral("-away");
    m_world->setCarrying(false);
    ASSERT_TRUE(QDir().rename(path, away));
    m_a->record(QStringLiteral("S3"), m_clock->now(), 300);
    m_b->record(QStringLiteral("S4"), m_clock->now(), 400);
    quiet();
    EXPECT_EQ(m_b->sync().isAvailable(), std::optional<bool>(false));
    EXPECT_EQ(namesOf(m_b->rows()), names({"S1", "S2", "S4"}));
    EXPECT_EQ(namesOf(m_b->live()), names({"S1", "S2", "S4"}));
    EXPECT_TRUE(pending(*m_b, FocusPendingChange::saveRecord(QStringLiteral("S4"))));
    EXPECT_EQ(namesOf(m_a->live()), names({"S1", "S2", "S3"}));

    ASSERT_TRUE(QDir().rename(away, path));
    m_world->setCarrying(true);
    quiet();
    EXPECT_EQ(m_b->sync().isAvailable(), std::optional<bool>(true));
    const auto all = names({"S1", "S2", "S3", "S4"});
    EXPECT_EQ(namesOf(m_a->live()), all);
    EXPECT_EQ(namesOf(m_b->live()), all);
    EXPECT_EQ(inFolder(0), all);
    EXPECT_EQ(inFolder(1), all);
}

// A lost its key and set the folder up again: a new key and a new epoch.
// A hears of it as a reset of the encrypted data and keeps every session;
// B's old key no longer fits, so B keeps everything and sends nothing
// until it joins with the new code (the old one is refused). Then B hears
// of the reset too, sends its own sessions again, and both converge.
TEST_P(FolderSyncTwoDevices, ANewKeyAfterALostOneIsAResetThatKeepsEverySession) {
    LogCapture log;
    startBoth();
    m_a->record(QStringLiteral("A1"), m_clock->now(), 1500);
    m_b->record(QStringLiteral("B1"), m_clock->now(), 1200);
    quiet();
    ASSERT_EQ(inFolder(0), names({"A1", "B1"}));
    const QString oldCode = m_world->folders().created->setupCode;

    const auto created = run(FocusFolderSetup(m_world->folders().keyringA).create(m_world->folders().pathA));
    ASSERT_TRUE(created.has_value());
    m_b->record(QStringLiteral("B2"), m_clock->now(), 800);
    quiet();
    EXPECT_EQ(m_a->sync().isAvailable(), std::optional<bool>(true));
    EXPECT_EQ(m_b->sync().isAvailable(), std::optional<bool>(false));
    EXPECT_EQ(namesOf(m_a->live()), names({"A1", "B1"}));
    EXPECT_EQ(namesOf(m_b->live()), names({"A1", "B1", "B2"}));
    // Of the new epoch, the folder holds A's own session only.
    EXPECT_EQ(inFolder(0), names({"A1"}));

    EXPECT_EQ(m_world->joinB(oldCode), FocusFolderSetup::JoinResult::wrongCode);
    EXPECT_EQ(m_world->joinB(created->setupCode), FocusFolderSetup::JoinResult::joined);
    quiet();
    EXPECT_EQ(m_b->sync().isAvailable(), std::optional<bool>(true));
    const auto all = names({"A1", "B1", "B2"});
    EXPECT_EQ(namesOf(m_a->live()), all);
    EXPECT_EQ(namesOf(m_b->live()), all);
    EXPECT_EQ(inFolder(0), all);
    EXPECT_EQ(inFolder(1), all);

    // Neither key nor code reached a log or a state file.
    m_a->quit();
    m_b->quit();
    QByteArray kept = log.text().toUtf8();
    for (FocusSyncDevice* device : {m_a.get(), m_b.get()}) {
        QFile state(device->statePath());
        ASSERT_TRUE(state.open(QIODevice::ReadOnly));
        kept += state.readAll();
    }
    const std::optional<QByteArray> key = run(m_world->folders().keyringA->read(
        QString::fromLatin1(FocusFolderSetup::kKeychainService), created->accountID));
    ASSERT_TRUE(key.has_value());
    for (const QByteArray& secret :
         {oldCode.toUtf8(), created->setupCode.toUtf8(), *key, key->toHex(), key->toBase64()})
        EXPECT_FALSE(kept.contains(secret));
}

// A flipped byte in one of A's files on B's copy: B skips that file (only
// a count is logged), takes the rest, and reads it once it opens again.
TEST_P(FolderSyncTwoDevices, AFlippedByteInOneFileIsSkippedAndNothingElseBreaks) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    m_a->record(QStringLiteral("S2"), m_clock->now(), 900);
    run(m_a->sync().engine()->sendChanges());
    m_world->settle();

    QFile file(fileOfA(1, QStringLiteral("S1")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray original = file.readAll();
    QByteArray flipped = original;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    file.seek(0);
    file.write(flipped);
    file.close();
    {
        LogCapture log;
        run(m_b->sync().engine()->fetchChanges());
        EXPECT_TRUE(log.text().contains(QStringLiteral("files skipped")));
        EXPECT_FALSE(log.text().contains(QStringLiteral("S1")));
    }
    EXPECT_EQ(namesOf(m_b->live()), names({"S2"}));

    // Set right again before the copier saw it; the rest goes on meanwhile.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(original);
    file.close();
    m_b->record(QStringLiteral("S3"), m_clock->now(), 300);
    quiet();
    const auto all = names({"S1", "S2", "S3"});
    EXPECT_EQ(namesOf(m_a->live()), all);
    EXPECT_EQ(namesOf(m_b->live()), all);
}

// Conflict copies, temporary files and a file copied under another name
// lie beside the records: none of them is a session.
TEST_P(FolderSyncTwoDevices, ConflictCopiesAndTemporaryFilesAreIgnored) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();

    QFile source(fileOfA(1, QStringLiteral("S1")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString folder = QFileInfo(source.fileName()).path();
    for (const QString& name : {QStringLiteral("S1 (conflicted copy).rec"), QStringLiteral("S1.rec.sync-tmp"),
                                QStringLiteral("S9.rec"), QStringLiteral(".S8.rec")}) {
        QFile copy(folder + u'/' + name);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
    }
    m_b->record(QStringLiteral("S2"), m_clock->now(), 600);
    quiet();
    const auto both = names({"S1", "S2"});
    EXPECT_EQ(namesOf(m_a->live()), both);
    EXPECT_EQ(namesOf(m_b->live()), both);
    EXPECT_EQ(namesOf(m_b->rows()), both);
    EXPECT_EQ(inFolder(0), both);
    EXPECT_EQ(inFolder(1), both);
}

// A few copier seeds: each orders, delays and leaves files differently.
INSTANTIATE_TEST_SUITE_P(Copier, FolderSyncTwoDevices, ::testing::Values(1U, 2U, 3U));

}  // namespace
}  // namespace orvu::test
