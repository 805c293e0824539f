// The synced settings carried by the synced focus folder: two computers, each
// with its own defaults and keyring, over one real folder (as the user's sync
// program keeps it alike on both), running the real SyncedSettings passes.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "OrvuCore/Preferences/SyncedSettings.h"
#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "Support/Coro.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Focus/Folder/FolderSettingsCarrier.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu::test {
namespace {

// One computer: its defaults and its synced settings over the folder.
struct Computer {
    Computer(std::shared_ptr<Keychain> keyring, const QString& folder, const QString& device,
             std::shared_ptr<Clock> clock)
        : carrier(std::make_shared<FolderSettingsCarrier>(
              FolderSettingsCarrier::Environment{std::move(keyring), [folder] { return folder; }, device})),
          settings(defaults, carrier, std::move(clock)) {}

    void start() {
        settings.start(QStringLiteral("accountDisplayNames"), [this] { ++changes; });
        settle();
    }
    void settle() { run(settings.waitUntilIdle()); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<FolderSettingsCarrier> carrier;
    SyncedSettings settings;
    int changes = 0;
};

class FolderSettingsCarrierTest : public ::testing::Test {
protected:
    FolderWorld world;
    QString settingsFile(const QString& device) const {
        return world.root() + QStringLiteral("/devices/") + device +
               QStringLiteral("/settings/synced-settings.rec");
    }
};

// A setting changed on one computer reaches the other at its next pass; each
// writes only its own sealed copy, which no one reads without the key.
TEST_F(FolderSettingsCarrierTest, TwoComputersOfTheFolderShareTheirSettings) {
    ASSERT_TRUE(world.created && world.joined == FocusFolderSetup::JoinResult::joined);
    LogCapture log;
    Computer a(world.keyringA, world.pathA, FolderWorld::kDeviceA, world.clock);
    Computer b(world.keyringB, world.pathB, FolderWorld::kDeviceB, world.clock);
    a.defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    a.start();
    EXPECT_EQ(a.settings.status(), SyncedSettings::Status::synced);
    ASSERT_TRUE(QFile::exists(settingsFile(FolderWorld::kDeviceA)));
    QFile sealed(settingsFile(FolderWorld::kDeviceA));
    ASSERT_TRUE(sealed.open(QIODevice::ReadOnly));
    EXPECT_FALSE(sealed.readAll().contains("24h")) << "the copy is sealed";
    EXPECT_EQ(QFile(settingsFile(FolderWorld::kDeviceA)).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    b.start();
    EXPECT_EQ(b.settings.status(), SyncedSettings::Status::synced);
    EXPECT_EQ(b.defaults->string(QStringLiteral("timeFormat")), QStringLiteral("24h"));
    EXPECT_EQ(b.changes, 1);
    // B holds nothing A has not: it writes no copy of its own yet.
    EXPECT_FALSE(QFile::exists(settingsFile(FolderWorld::kDeviceB)));

    // A later change on B wins on A, and A's own copy is the only one A writes.
    world.clock->advance(std::chrono::seconds(60));
    b.defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    b.settle();
    EXPECT_TRUE(QFile::exists(settingsFile(FolderWorld::kDeviceB)));
    a.settings.syncNow();
    a.settle();
    EXPECT_EQ(a.defaults->string(QStringLiteral("timeFormat")), QStringLiteral("12h"));
    EXPECT_FALSE(log.text().contains(QStringLiteral("12h")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("24h")));
}

// A computer that has not joined the folder (no key) or has no folder reads
// nothing and writes nothing: the pass says the place is unavailable. A
// copy that was not sealed under the key is left out of the merge.
TEST_F(FolderSettingsCarrierTest, WithoutTheKeyOrAFolderNothingIsReadOrWritten) {
    ASSERT_TRUE(world.created);
    const auto stranger = makeInMemoryKeychain();
    struct Case {
        const char* name;
        std::shared_ptr<Keychain> keyring;
        QString folder;
    };
    const Case cases[] = {
        {"not joined", stranger, world.pathA},
        {"no folder", world.keyringA, QString()},
    };
    for (const Case& c : cases) {
        Computer computer(c.keyring, c.folder, QStringLiteral("DEVICE-C"), world.clock);
        computer.defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        computer.start();
        EXPECT_EQ(computer.settings.status(), SyncedSettings::Status::unavailable) << c.name;
        EXPECT_FALSE(QFile::exists(settingsFile(QStringLiteral("DEVICE-C")))) << c.name;
    }

    Computer a(world.keyringA, world.pathA, FolderWorld::kDeviceA, world.clock);
    a.defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    a.start();
    // Another computer's copy that does not open under the key (written by
    // someone without it) is skipped; A's own entries stay what A reads.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile(QStringLiteral("DEVICE-X"))).absolutePath()));
    QFile forged(settingsFile(QStringLiteral("DEVICE-X")));
    ASSERT_TRUE(forged.open(QIODevice::WriteOnly));
    forged.write(R"({"pref.timeFormat":{"updatedAt":9e9,"value":"12h"}})");
    forged.close();
    const std::optional<SyncedEntryMap> read = run(a.carrier->read());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->at(QStringLiteral("pref.timeFormat")).value, QStringLiteral("24h"));
}

}  // namespace
}  // namespace orvu::test
