// One computer's FocusCloudSync over the in-memory server: what it queues
// and when, the records it builds, its state file and its account status.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <algorithm>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FocusSyncDevices.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

class FocusCloudSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_device = std::make_unique<FocusSyncDevice>(m_folder.filePath("a"), m_world.backend(0), m_clock);
    }
    void TearDown() override {
        // The held answers go on (resumed through the event loop) and finish.
        if (m_world.server().isHeld()) m_world.server().release();
        ASSERT_TRUE(test::settleEvents());
    }
    FocusSyncDevice& device() { return *m_device; }
    std::vector<FocusPendingChange> pendingChanges() { return device().sync().engine()->pendingChanges(); }
    static FocusPendingChange save(const QString& name) { return FocusPendingChange::saveRecord(name); }
    // A session row of this device written straight to the store, modified `age` ago.
    FocusSessionRecord row(const QString& name, std::chrono::seconds age, const QString& deviceID = {}) {
        FocusSessionRecord record;
        record.recordName = name;
        record.startDate = m_clock->now().addingSeconds(-static_cast<double>(age.count()) - 1500);
        record.endDate = record.startDate.addingSeconds(1500);
        record.focusSeconds = 1500;
        record.deviceID = deviceID.isEmpty() ? device().id() : deviceID;
        record.devicePlatform = QStringLiteral("linux");
        record.modifiedAt = m_clock->now().addingSeconds(-static_cast<double>(age.count()));
        FocusSessionStore::upsert(record, device().context());
        device().context().save();
        return record;
    }
    void writeState(const FocusSyncState& state) { state.save(device().statePath()); }

    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    FakeFocusSyncWorld m_world;
    std::unique_ptr<FocusSyncDevice> m_device;
};

// Only this device's live sessions are sent; before start they wait, and a
// name both waiting and recently changed is pending once.
TEST_F(FocusCloudSyncTest, PersistedSessionsQueueThisDevicesLiveOnesOnce) {
    device().launch();
    row(QStringLiteral("T"), 10s);
    FocusSessionStore::row(QStringLiteral("T"), device().context())->setIsTombstone(true);
    device().context().save();
    const FocusSessionRecord tombstone =
        FocusSessionStore::row(QStringLiteral("T"), device().context())->record();
    FocusSessionRecord foreign = row(QStringLiteral("F"), 10s, QStringLiteral("OTHER-DEVICE"));
    const FocusSessionRecord own = row(QStringLiteral("S1"), 10s);
    device().sync().sessionsPersisted({tombstone, foreign, own, own});
    m_world.server().hold();  // nothing is sent while the test looks
    device().start();
    const std::vector<FocusPendingChange> changes = pendingChanges();
    EXPECT_EQ(std::count(changes.begin(), changes.end(), save(QStringLiteral("S1"))), 1);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), save(QStringLiteral("T"))), 0);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), save(QStringLiteral("F"))), 0);

    device().sync().sessionsPersisted({tombstone, foreign});
    EXPECT_EQ(pendingChanges(), changes);
}

// A first start (no saved engine state) creates the zone first; at start,
// confirmed sessions are sent again only when changed in the last 48 hours
// of elapsed time; the lease published before start goes last.
TEST_F(FocusCloudSyncTest, TheFirstStartQueuesTheZoneTheRecentSessionsAndTheLeaseLast) {
    struct Case {
        const char* name;
        std::chrono::seconds age;
        bool confirmed;
        bool pending;
    };
    const Case cases[] = {
        {"old-confirmed", 49h, true, false},
        {"old-unconfirmed", 49h, false, true},
        {"edge-confirmed", 48h, true, true},
        {"recent-confirmed", 1h, true, true},
    };
    FocusSyncState state;
    for (const Case& c : cases) {
        row(QString::fromLatin1(c.name), c.age);
        if (c.confirmed)
            state.systemFields[QString::fromLatin1(c.name)] =
                FocusSessionCloudMapping::cloudRecord(row(QString::fromLatin1(c.name), c.age))
                    .encodedSystemFields();
    }
    writeState(state);
    device().launch();
    const PresenceLease lease = PresenceLease::active(device().id(), QStringLiteral("linux"), m_clock->now());
    device().sync().publishPresence(lease);
    m_world.server().hold();
    device().start();

    const std::vector<FocusPendingChange> changes = pendingChanges();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), FocusPendingChange::saveZone());
    EXPECT_EQ(changes.back(), save(FocusCloud::presenceRecordName(device().id())));
    for (const Case& c : cases)
        EXPECT_EQ(std::count(changes.begin(), changes.end(), save(QString::fromLatin1(c.name))),
                  c.pending ? 1 : 0)
            << c.name;

    // A later launch, with the engine's state saved, does not make the zone again.
    m_world.server().release();
    syncQuietly(m_world, {m_device.get()}, *m_clock);
    device().quit();
    m_world.server().hold();
    device().start();
    const std::vector<FocusPendingChange> again = pendingChanges();
    EXPECT_EQ(std::count(again.begin(), again.end(), FocusPendingChange::saveZone()), 0);
}

// The record of a pending save is built when it is sent: a row that became
// a tombstone meanwhile, or a lease that now names another record, is
// dropped, not sent.
TEST_F(FocusCloudSyncTest, ARecordThatCannotBeBuiltIsDropped) {
    device().start();
    syncQuietly(m_world, {m_device.get()}, *m_clock);
    const FocusSessionRecord own = row(QStringLiteral("S1"), 10s);
    device().sync().sessionsPersisted({own});
    ASSERT_TRUE(device().sync().recordToSave(QStringLiteral("S1")).has_value());
    FocusSessionStore::clearHistory(device().context(), m_clock->now());
    device().context().save();

    EXPECT_FALSE(device().sync().recordToSave(QStringLiteral("S1")).has_value());
    const std::vector<FocusPendingChange> changes = pendingChanges();
    EXPECT_EQ(std::count(changes.begin(), changes.end(), save(QStringLiteral("S1"))), 0);

    device().sync().publishPresence(
        PresenceLease::active(device().id(), QStringLiteral("linux"), m_clock->now()));
    EXPECT_FALSE(
        device().sync().recordToSave(FocusCloud::presenceRecordName(QStringLiteral("OTHER"))).has_value());
    const std::optional<CloudRecord> lease =
        device().sync().recordToSave(FocusCloud::presenceRecordName(device().id()));
    ASSERT_TRUE(lease.has_value());
    EXPECT_EQ(lease->recordType(), FocusCloud::kPresenceType);
    run(device().sync().engine()->sendChanges());
    EXPECT_FALSE(m_world.server().records().contains(QStringLiteral("S1")));
}

// Clearing remembers when, forgets the tags of the cleared records and
// deletes them; the state file follows a second after the last change, on
// the clock.
TEST_F(FocusCloudSyncTest, AClearingIsRememberedAndTheStateFileFollowsASecondLater) {
    device().start();
    device().record(QStringLiteral("S1"), m_clock->now(), 1500);
    syncQuietly(m_world, {m_device.get()}, *m_clock);
    ASSERT_TRUE(device().sync().state().systemFields.contains(QStringLiteral("S1")));
    device().restart();
    m_clock->advance(2s);
    device().quit();  // every write finished
    device().start();
    const auto file = [this] {
        QFile state(device().statePath());
        return state.open(QIODevice::ReadOnly) ? state.readAll() : QByteArray();
    };
    const QByteArray before = file();

    const Date clearedAt = m_clock->now();
    device().clear();
    EXPECT_EQ(device().sync().state().clearedAt, std::optional<Date>(clearedAt));
    EXPECT_FALSE(device().sync().state().systemFields.contains(QStringLiteral("S1")));
    const std::vector<FocusPendingChange> changes = pendingChanges();
    EXPECT_EQ(
        std::count(changes.begin(), changes.end(), FocusPendingChange::deleteRecord(QStringLiteral("S1"))),
        1);

    m_clock->advance(900ms);
    EXPECT_EQ(file(), before);
    m_clock->advance(200ms);
    EXPECT_TRUE(spinUntil([&] { return FocusSyncState::load(device().statePath()).clearedAt == clearedAt; }));
}

// A state file that cannot be written is logged without its path's detail
// shown as a value, and the old file stays.
TEST_F(FocusCloudSyncTest, AFailedStateWriteIsLoggedAndKeepsTheOldFile) {
    device().start();
    device().record(QStringLiteral("S1"), m_clock->now(), 1500);
    syncQuietly(m_world, {m_device.get()}, *m_clock);
    device().quit();
    const QString folder = QFileInfo(device().statePath()).absolutePath();
    ASSERT_TRUE(QFile::exists(device().statePath()));
    QFile old(device().statePath());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = old.readAll();
    old.close();
    // The folder's place taken by a link: the writer refuses it.
    const QString moved = folder + QStringLiteral(".real");
    ASSERT_TRUE(QDir().rename(folder, moved));
    ASSERT_TRUE(QFile::link(moved, folder));

    LogCapture log;
    device().start();
    device().record(QStringLiteral("S2"), m_clock->now(), 600);
    m_clock->advance(2s);
    device().quit();
    EXPECT_TRUE(log.text().contains(QStringLiteral("state file not written:")));
    QFile kept(moved + QStringLiteral("/state.json"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), oldBytes);
}

// The status is absent until the backend first answers; a backend without
// an account makes it false, and the signal fires only on a real change.
TEST_F(FocusCloudSyncTest, TheStatusChangesOnlyOnARealChange) {
    NoAccountBackend noAccount;
    CrossDevicePresence::Environment presenceEnvironment;
    presenceEnvironment.clock = m_clock;
    CrossDevicePresence presence(std::move(presenceEnvironment));
    FocusCloudSync::Environment environment;
    environment.clock = m_clock;
    environment.defaults = UserDefaults::inMemory();
    environment.statePath = m_folder.filePath("none/state.json");
    environment.backend = &noAccount;
    environment.presence = &presence;
    FocusCloudSync sync(std::move(environment));
    QSignalSpy changed(&sync, &FocusCloudSync::availabilityChanged);
    EXPECT_FALSE(sync.isAvailable().has_value());
    sync.start(&device().context());
    QCoreApplication::processEvents();
    EXPECT_EQ(sync.isAvailable(), std::optional<bool>(false));
    EXPECT_EQ(changed.count(), 1);
    Q_EMIT noAccount.accountChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    device().start();
    EXPECT_EQ(device().sync().isAvailable(), std::optional<bool>(true));
}

// Fetched records: another device's session is merged without keeping its
// tag; this device's own keeps the tag it already has; this device's own
// lease only gives its tag; a fetch without changes saves nothing and asks
// no export, and the log names no record or device.
TEST_F(FocusCloudSyncTest, FetchedRecordsAreMergedByOwner) {
    device().start();
    syncQuietly(m_world, {m_device.get()}, *m_clock);
    const int exportsBefore = device().exports();
    FocusSessionRecord foreign;
    foreign.recordName = QStringLiteral("F1");
    foreign.startDate = m_clock->now().addingSeconds(-600);
    foreign.endDate = m_clock->now();
    foreign.focusSeconds = 600;
    foreign.deviceID = QStringLiteral("OTHER-DEVICE");
    foreign.devicePlatform = QStringLiteral("linux");
    foreign.modifiedAt = m_clock->now();
    CloudRecord fetched = FocusSessionCloudMapping::cloudRecord(foreign);
    fetched.setBackendData("t-foreign");
    const PresenceLease own = PresenceLease::active(device().id(), QStringLiteral("linux"), m_clock->now());
    CloudRecord ownLease = own.cloudRecord();
    ownLease.setBackendData("t-lease");

    LogCapture log;
    device().sync().handleEvent(FocusSyncEvent::FetchedRecordZoneChanges{{fetched, ownLease}, {}});
    EXPECT_TRUE(device().live().contains(QStringLiteral("F1")));
    EXPECT_FALSE(device().sync().state().systemFields.contains(QStringLiteral("F1")));
    EXPECT_EQ(device().sync().state().systemFields.at(FocusCloud::presenceRecordName(device().id())),
              ownLease.encodedSystemFields());
    EXPECT_TRUE(device().presence().leases().empty());
    EXPECT_EQ(device().exports() - exportsBefore, 1);

    device().sync().handleEvent(FocusSyncEvent::FetchedRecordZoneChanges{});
    EXPECT_EQ(device().exports() - exportsBefore, 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("fetched 2 changes, 0 deletions")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("fetched 0 changes, 0 deletions")));
    EXPECT_FALSE(log.text().contains(device().id()));
    EXPECT_FALSE(log.text().contains(QStringLiteral("F1")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("OTHER-DEVICE")));
}

}  // namespace
}  // namespace orvu::test
