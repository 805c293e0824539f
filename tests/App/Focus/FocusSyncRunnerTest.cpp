// The running focus sync following the folder setting as the application
// wires it: a real store file, a real synced folder in a temporary
// directory, in-memory keyrings and defaults, a manual clock; what reached
// the folder is read back by another computer that joined it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <map>
#include <set>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"
#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderBackend.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

const QString kFolderKey = QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey);

class FocusSyncRunnerTest : public ::testing::Test {
protected:
    FocusSyncRunnerTest() {
        EXPECT_TRUE(dir.isValid());
        synced = dir.filePath(QStringLiteral("synced"));
        EXPECT_TRUE(QDir().mkpath(synced));
        container = OrvuModelContainerFactory::makePersistentContainer(
            dir.filePath(QStringLiteral("store.sqlite")), clock->now());
        context = std::make_unique<ModelContext>(container);
        deviceID =
            FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform), *defaults).id;
        FocusSyncRunner::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.statePath = dir.filePath(QStringLiteral("FocusSync/state.json"));
        environment.makeBackend = [this](const QString& folder,
                                         const QString& device) -> std::unique_ptr<FocusCloudBackend> {
            ++backendsMade;
            if (folder.isEmpty()) return std::make_unique<NoAccountBackend>();
            return std::make_unique<FolderBackend>(
                FolderBackend::Environment{clock, keychain, folder, device});
        };
        runner = std::make_unique<FocusSyncRunner>(std::move(environment));
    }
    ~FocusSyncRunnerTest() override {
        runner.reset();
        context.reset();
    }

    // Set up here, and joined by the other computer.
    void setUpFolder() {
        const auto created = run(FocusFolderSetup(keychain).create(synced));
        ASSERT_TRUE(created.has_value());
        setupCode = created->setupCode;
        ASSERT_EQ(run(FocusFolderSetup(otherKeychain).join(synced, setupCode)),
                  FocusFolderSetup::JoinResult::joined);
        defaults->set(kFolderKey, synced);
    }
    void leaveFolder() {
        run(FocusFolderSetup(keychain).leave(synced));
        defaults->remove(kFolderKey);
    }

    // A session of this computer saved, and handed to the running sync, as
    // the session log does.
    void save(const QString& name) {
        FocusSessionRecord record;
        record.recordName = name;
        record.startDate = clock->now().addingSeconds(-1500);
        record.endDate = clock->now();
        record.focusSeconds = 1500;
        record.deviceID = deviceID;
        record.devicePlatform = QString::fromLatin1(FocusDeviceIdentity::kPlatform);
        record.modifiedAt = clock->now();
        FocusSessionStore::upsert(record, *context);
        context->save();
        if (FocusCloudSync* sync = runner->sync()) sync->sessionsPersisted({record});
    }

    // Sends and fetches past every back-off until the sync is quiet.
    void syncRounds(int rounds = 4) {
        for (int round = 0; round < rounds; ++round) {
            clock->advance(FocusSyncEngine::kMaxBackOff + 1s);
            QCoreApplication::processEvents();
            if (FocusCloudSync* sync = runner->sync(); sync && sync->engine()) {
                run(sync->engine()->sendChanges());
                run(sync->engine()->fetchChanges());
            }
            QCoreApplication::processEvents();
        }
    }

    // What the other computer reads from the folder: the sessions by name
    // and this computer's lease.
    struct Seen {
        std::set<QString> sessions;
        std::optional<PresenceLease> lease;
    };
    Seen seenByTheOtherComputer() {
        FolderBackend other({clock, otherKeychain, synced, QStringLiteral("OTHER-COMPUTER")});
        const FocusCloudBackend::Fetched fetched = run(other.fetchChanges({}));
        EXPECT_FALSE(fetched.failure.has_value());
        Seen seen;
        for (const CloudRecord& record : fetched.modified) {
            if (record.recordType() == FocusCloud::kSessionType) seen.sessions.insert(record.recordName());
            if (record.recordType() == FocusCloud::kPresenceType)
                seen.lease = PresenceLease::fromCloudRecord(record);
        }
        return seen;
    }

    // Every file below the folder, with its size and time.
    std::map<QString, std::pair<qint64, qint64>> folderFiles() const {
        std::map<QString, std::pair<qint64, qint64>> files;
        QDirIterator it(synced, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            files[info.filePath()] = {info.size(), info.lastModified().toMSecsSinceEpoch()};
        }
        return files;
    }

    QTemporaryDir dir;
    QString synced;
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(*Date::fromIso8601(QStringLiteral("2026-03-29T09:00:00Z")));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<InMemoryKeychain> keychain = makeInMemoryKeychain();
    std::shared_ptr<InMemoryKeychain> otherKeychain = makeInMemoryKeychain();
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    QString deviceID;
    QString setupCode;
    int backendsMade = 0;
    std::unique_ptr<FocusSyncRunner> runner;
};

TEST_F(FocusSyncRunnerTest, AFolderSetUpWhileRunningTakesTheSyncWithEverySessionSavedBeforeDuringAndAfter) {
    runner->start(context.get());
    ASSERT_NE(runner->sync(), nullptr);
    EXPECT_TRUE(runner->folder().isEmpty());
    save(QStringLiteral("before"));
    syncRounds();
    const FocusCloudSync* first = runner->sync();
    QSignalSpy changed(runner.get(), &FocusSyncRunner::syncChanged);

    setUpFolder();
    // Saved after the setting changed, before the runner moved: the old sync has it.
    save(QStringLiteral("during"));
    EXPECT_EQ(runner->sync(), first) << "the switch waits for the event loop, never inside the write";
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(runner->folder(), synced);
    EXPECT_EQ(changed.at(0).at(0).value<FocusCloudSync*>(), runner->sync());
    EXPECT_EQ(backendsMade, 2);

    syncRounds();
    save(QStringLiteral("after"));
    syncRounds();
    EXPECT_EQ(runner->sync()->isAvailable(), std::optional<bool>(true));
    const std::set<QString> expected{QStringLiteral("before"), QStringLiteral("during"),
                                     QStringLiteral("after")};
    EXPECT_EQ(seenByTheOtherComputer().sessions, expected);
}

TEST_F(FocusSyncRunnerTest, LeavingEndsTheLeaseThereAndWritesNothingMoreUntilJoinedAgain) {
    setUpFolder();
    runner->start(context.get());
    ASSERT_EQ(runner->folder(), synced);
    runner->publishPresence(PresenceLease::active(deviceID, QStringLiteral("linux"), clock->now()));
    save(QStringLiteral("synced"));
    syncRounds();
    Seen seen = seenByTheOtherComputer();
    EXPECT_EQ(seen.sessions, std::set<QString>{QStringLiteral("synced")});
    ASSERT_TRUE(seen.lease.has_value());
    EXPECT_TRUE(seen.lease->isActive);

    clock->advance(60s);
    leaveFolder();
    QCoreApplication::processEvents();
    EXPECT_TRUE(runner->folder().isEmpty());
    ASSERT_NE(runner->sync(), nullptr);
    // As at quit: the folder holds this computer's lease as ended.
    seen = seenByTheOtherComputer();
    ASSERT_TRUE(seen.lease.has_value());
    EXPECT_FALSE(seen.lease->isActive);
    EXPECT_EQ(seen.lease->updatedAt, clock->now());

    const auto files = folderFiles();
    save(QStringLiteral("left"));
    runner->publishPresence(PresenceLease::active(deviceID, QStringLiteral("linux"), clock->now()));
    syncRounds();
    clock->advance(FolderBackend::kPollInterval * 2);
    QCoreApplication::processEvents();
    syncRounds();
    EXPECT_EQ(folderFiles(), files) << "nothing reaches a folder left";
    EXPECT_EQ(runner->sync()->isAvailable(), std::optional<bool>(false));

    // Joined again with the code: what was saved meanwhile arrives.
    ASSERT_EQ(run(FocusFolderSetup(keychain).join(synced, setupCode)), FocusFolderSetup::JoinResult::joined);
    defaults->set(kFolderKey, synced);
    QCoreApplication::processEvents();
    syncRounds();
    seen = seenByTheOtherComputer();
    EXPECT_EQ(seen.sessions, (std::set<QString>{QStringLiteral("synced"), QStringLiteral("left")}));
    ASSERT_TRUE(seen.lease.has_value());
    EXPECT_TRUE(seen.lease->isActive) << "the last lease published goes to the new sync";

    // Stopped (as at quit), a change of the folder starts nothing.
    QSignalSpy changed(runner.get(), &FocusSyncRunner::syncChanged);
    runner->stop();
    EXPECT_EQ(runner->sync(), nullptr);
    ASSERT_EQ(changed.count(), 1);
    defaults->remove(kFolderKey);
    QCoreApplication::processEvents();
    EXPECT_EQ(runner->sync(), nullptr);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace orvu::test
