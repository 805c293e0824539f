// Two computers syncing focus sessions in one process, each with its own
// store file and FocusCloudSync, through one in-memory server; time on one
// manual clock.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <algorithm>
#include <limits>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FocusSyncDevices.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

bool pending(const FocusSyncDevice& device, const FocusPendingChange& change) {
    const std::vector<FocusPendingChange>& changes = device.sync().engine()->pendingChanges();
    return std::find(changes.begin(), changes.end(), change) != changes.end();
}

class FocusCloudSyncTwoDevices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_world = std::make_unique<FakeFocusSyncWorld>();
        m_a = std::make_unique<FocusSyncDevice>(m_folder.filePath("a"), m_world->backend(0), m_clock);
        m_b = std::make_unique<FocusSyncDevice>(m_folder.filePath("b"), m_world->backend(1), m_clock);
    }
    void TearDown() override {
        if (m_world->server().isHeld()) m_world->server().release();
        QCoreApplication::processEvents();
        m_a.reset();
        m_b.reset();
    }
    void startBoth() {
        m_a->start();
        m_b->start();
        quiet();
    }
    void quiet() { syncQuietly(*m_world, {m_a.get(), m_b.get()}, *m_clock); }
    FakeCloudServer& server() { return m_world->server(); }
    // Another writer of the zone (a third computer, or an old copy of one).
    FocusCloudBackend& other() { return m_world->backend(2); }
    // The server's copy of a session, as a record value.
    std::optional<FocusSessionRecord> onServer(const QString& name) {
        const auto found = server().records().find(name);
        if (found == server().records().end()) return std::nullopt;
        return FocusSessionCloudMapping::fromCloudRecord(found->second);
    }
    // Writes `session` over the server's copy (on its current tag).
    void overwriteOnServer(const FocusSessionRecord& session) {
        std::optional<CloudRecord> base;
        if (const auto found = server().records().find(session.recordName); found != server().records().end())
            base = found->second;
        const FocusCloudBackend::Sent sent =
            run(other().send({FocusSessionCloudMapping::cloudRecord(session, base)}, {}));
        ASSERT_EQ(sent.saved.size(), 1);
    }

    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    std::unique_ptr<FakeFocusSyncWorld> m_world;
    std::unique_ptr<FocusSyncDevice> m_a;
    std::unique_ptr<FocusSyncDevice> m_b;
};

// A's session reaches B as A recorded it, but for what never travels: the
// task, list and block ids stay on A and the calendar goes as its opaque
// key. B merges it once and asks one widget export for it.
TEST_F(FocusCloudSyncTwoDevices, ASessionReachesTheOtherDeviceWithoutItsPrivateIdentifiers) {
    startBoth();
    const int exportsBefore = m_b->exports();
    const FocusSessionRecord recorded = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();

    const auto live = m_b->live();
    ASSERT_EQ(live.count(QStringLiteral("S1")), 1U);
    const FocusSessionRecord& arrived = live.at(QStringLiteral("S1"));
    EXPECT_EQ(arrived.focusSeconds, 1500);
    EXPECT_EQ(arrived.startDate, recorded.startDate);
    EXPECT_EQ(arrived.deviceID, m_a->id());
    EXPECT_FALSE(arrived.taskGoogleID.has_value());
    EXPECT_FALSE(arrived.taskListGoogleID.has_value());
    EXPECT_FALSE(arrived.blockEventID.has_value());
    EXPECT_EQ(arrived.calendarID, FocusCalendarKey::opaque(QStringLiteral("primary")));
    EXPECT_EQ(m_b->exports() - exportsBefore, 1);
    // A keeps its own copy whole and the server's tag for it; B keeps no tag of A's session.
    EXPECT_EQ(m_a->live().at(QStringLiteral("S1")).taskGoogleID, QStringLiteral("task-1"));
    EXPECT_TRUE(m_a->sync().state().systemFields.contains(QStringLiteral("S1")));
    EXPECT_FALSE(m_b->sync().state().systemFields.contains(QStringLiteral("S1")));
}

// A copy from another computer that counts more than one session can hold
// never reaches the store, with a line in the log; a sane one beside it does.
TEST_F(FocusCloudSyncTwoDevices, ACopyCountingMoreThanOneSessionCanHoldIsLeftOut) {
    startBoth();
    const auto fromElsewhere = [this](const QString& name, qint64 focusSeconds) {
        FocusSessionRecord session;
        session.recordName = name;
        session.startDate = m_clock->now();
        session.endDate = m_clock->now().addingSeconds(1800);
        session.focusSeconds = focusSeconds;
        session.deviceID = QStringLiteral("third-computer");
        session.devicePlatform = QStringLiteral("linux");
        session.modifiedAt = session.endDate;
        return session;
    };
    LogCapture log;
    overwriteOnServer(fromElsewhere(QStringLiteral("sane"), 1500));
    overwriteOnServer(fromElsewhere(QStringLiteral("huge"), std::numeric_limits<qint64>::max()));
    quiet();
    for (const FocusSyncDevice* device : {m_a.get(), m_b.get()}) {
        const auto live = device->live();
        EXPECT_EQ(live.count(QStringLiteral("sane")), 1U);
        EXPECT_EQ(live.count(QStringLiteral("huge")), 0U);
    }
    EXPECT_TRUE(log.text().contains("left out")) << log.text().toStdString();
}

// A clearing made before the sync started is not lost: it is applied at
// start, so the server and the other device drop the sessions.
TEST_F(FocusCloudSyncTwoDevices, AClearingBeforeStartIsAppliedAtStart) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    m_b->record(QStringLiteral("S2"), m_clock->now(), 900);
    quiet();
    ASSERT_EQ(m_a->live().size(), 2U);

    m_a->quit();
    m_clock->advance(10s);
    m_a->launch();
    const Date clearedAt = m_clock->now();
    const QStringList cleared = m_a->clear();  // the session log clears before the store reaches the sync
    EXPECT_EQ(cleared.size(), 2);
    m_a->start();
    quiet();

    EXPECT_TRUE(m_a->live().empty());
    EXPECT_TRUE(m_b->live().empty());
    EXPECT_FALSE(onServer(QStringLiteral("S1")).has_value());
    EXPECT_FALSE(onServer(QStringLiteral("S2")).has_value());
    EXPECT_EQ(m_a->sync().state().clearedAt, std::optional<Date>(clearedAt));
}

// A clears: B tombstones the session. A copy of it that comes back later
// (B's old copy, sent again) is refused by A, which deletes it again.
TEST_F(FocusCloudSyncTwoDevices, AClearedSessionThatComesBackIsDeletedAgain) {
    startBoth();
    const FocusSessionRecord original = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    m_clock->advance(60s);
    m_a->clear();
    quiet();
    EXPECT_TRUE(m_b->rows().at(QStringLiteral("S1")).isTombstone);
    EXPECT_FALSE(onServer(QStringLiteral("S1")).has_value());

    // The stale copy returns to the zone.
    FocusSessionRecord stale = original;
    stale.taskGoogleID.reset();
    overwriteOnServer(stale);
    run(m_a->sync().engine()->fetchChanges());
    EXPECT_TRUE(pending(*m_a, FocusPendingChange::deleteRecord(QStringLiteral("S1"))));
    quiet();
    EXPECT_FALSE(onServer(QStringLiteral("S1")).has_value());
    EXPECT_TRUE(m_a->live().empty());
    EXPECT_TRUE(m_b->live().empty());
}

// A conflict is settled by the merge rule: a newer server copy is taken
// here and not sent again; an older one is overwritten from here on the
// server's tag.
TEST_F(FocusCloudSyncTwoDevices, AConflictIsSettledByTheMergeRule) {
    startBoth();
    const FocusSessionRecord sent = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();

    {
        SCOPED_TRACE("the server's copy is newer");
        FocusSessionRecord newer = sent;
        newer.focusSeconds = 1700;
        newer.modifiedAt = m_clock->now().addingSeconds(100);
        overwriteOnServer(newer);
        FocusSessionRecord local = sent;
        local.focusSeconds = 1600;
        local.modifiedAt = m_clock->now().addingSeconds(50);
        FocusSessionStore::upsert(local, m_a->context());
        m_a->context().save();
        m_a->sync().sessionsPersisted({local});
        const int exportsBefore = m_a->exports();
        run(m_a->sync().engine()->sendChanges());
        EXPECT_EQ(m_a->live().at(QStringLiteral("S1")).focusSeconds, 1700);
        EXPECT_FALSE(pending(*m_a, FocusPendingChange::saveRecord(QStringLiteral("S1"))));
        EXPECT_EQ(m_a->exports() - exportsBefore, 1);
        EXPECT_EQ(onServer(QStringLiteral("S1"))->focusSeconds, 1700);
    }
    quiet();
    {
        SCOPED_TRACE("the server's copy is older");
        FocusSessionRecord older = sent;
        older.focusSeconds = 1800;
        older.modifiedAt = m_clock->now().addingSeconds(-500);
        overwriteOnServer(older);
        FocusSessionRecord local = m_a->live().at(QStringLiteral("S1"));
        local.focusSeconds = 1650;
        local.modifiedAt = m_clock->now();
        FocusSessionStore::upsert(local, m_a->context());
        m_a->context().save();
        m_a->sync().sessionsPersisted({local});
        run(m_a->sync().engine()->sendChanges());
        EXPECT_EQ(m_a->live().at(QStringLiteral("S1")).focusSeconds, 1650);
        EXPECT_TRUE(pending(*m_a, FocusPendingChange::saveRecord(QStringLiteral("S1"))));
        run(m_a->sync().engine()->sendChanges());
        EXPECT_FALSE(pending(*m_a, FocusPendingChange::saveRecord(QStringLiteral("S1"))));
        EXPECT_EQ(onServer(QStringLiteral("S1"))->focusSeconds, 1650);
    }
    quiet();
    EXPECT_EQ(m_b->live().at(QStringLiteral("S1")).focusSeconds, 1650);
}

// A save in flight while the user clears conflicts: it is queued again, the
// record provider drops it (the row is a tombstone) and the server's copy is
// deleted, not left behind.
TEST_F(FocusCloudSyncTwoDevices, AConflictOnASessionClearedMeanwhileDropsTheSave) {
    startBoth();
    const FocusSessionRecord sent = m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    FocusSessionRecord changed = sent;
    changed.focusSeconds = 1550;
    changed.modifiedAt = m_clock->now();
    FocusSessionStore::upsert(changed, m_a->context());
    m_a->context().save();
    m_a->sync().sessionsPersisted({changed});
    server().failNextSave(QStringLiteral("S1"), FocusCloudCode::serverRecordChanged);

    server().hold();
    QCoro::Task<void> sending = m_a->sync().engine()->sendChanges();
    m_clock->advance(1s);
    m_a->clear();
    server().release();
    run(std::move(sending));
    quiet();

    EXPECT_FALSE(onServer(QStringLiteral("S1")).has_value());
    EXPECT_TRUE(m_a->rows().at(QStringLiteral("S1")).isTombstone);
    EXPECT_TRUE(m_b->rows().at(QStringLiteral("S1")).isTombstone);
    EXPECT_TRUE(m_a->sync().engine()->pendingChanges().empty());
}

// A presence conflict is always won by this device's lease.
TEST_F(FocusCloudSyncTwoDevices, APresenceConflictQueuesTheLocalLeaseAgain) {
    startBoth();
    const QString name = FocusCloud::presenceRecordName(m_a->id());
    m_a->sync().publishPresence(PresenceLease::active(m_a->id(), QStringLiteral("linux"), m_clock->now()));
    quiet();
    ASSERT_TRUE(server().records().contains(name));

    m_clock->advance(200s);
    const PresenceLease renewed = PresenceLease::active(m_a->id(), QStringLiteral("linux"), m_clock->now());
    server().failNextSave(name, FocusCloudCode::serverRecordChanged);
    m_a->sync().publishPresence(renewed);  // sent at once, and refused
    EXPECT_TRUE(pending(*m_a, FocusPendingChange::saveRecord(name)));
    quiet();
    EXPECT_EQ(PresenceLease::fromCloudRecord(server().records().at(name)), renewed);
    EXPECT_EQ(m_b->presence().leases().at(m_a->id()), renewed);
}

// Refused saves by the class of their code.
TEST_F(FocusCloudSyncTwoDevices, ARefusedSaveIsHandledByItsCode) {
    struct Case {
        int code;
        bool zoneSaved;
        bool savePending;
        bool fieldsKept;
        bool logged;
    };
    const Case cases[] = {
        {FocusCloudCode::zoneNotFound, true, true, false, false},
        {FocusCloudCode::unknownItem, false, true, false, false},
        {FocusCloudCode::quotaExceeded, false, true, true, false},
        {10, false, false, true, true},
    };
    startBoth();
    int sequence = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString name = QStringLiteral("S%1").arg(++sequence);
        const FocusSessionRecord sent = m_a->record(name, m_clock->now(), 1500);
        quiet();
        ASSERT_TRUE(m_a->sync().state().systemFields.contains(name));

        FocusSessionRecord changed = sent;
        changed.focusSeconds = 1600;
        changed.modifiedAt = m_clock->now();
        FocusSessionStore::upsert(changed, m_a->context());
        m_a->context().save();
        m_a->sync().sessionsPersisted({changed});
        server().failNextSave(name, c.code);
        LogCapture log;
        const int requestsBefore = server().requests();
        run(m_a->sync().engine()->sendChanges());

        // The zone is made again at once, before the record goes again.
        EXPECT_EQ(server().requests() - requestsBefore, c.zoneSaved ? 2 : 1);
        EXPECT_EQ(pending(*m_a, FocusPendingChange::saveRecord(name)), c.savePending);
        EXPECT_EQ(m_a->sync().state().systemFields.contains(name), c.fieldsKept);
        EXPECT_EQ(log.text().count(QStringLiteral("save failed: %1").arg(c.code)), c.logged ? 1 : 0);
        EXPECT_FALSE(log.text().contains(name));
        quiet();
        // Re-sent (or, when dropped, left as the server had it).
        EXPECT_EQ(onServer(name)->focusSeconds, c.logged ? 1500 : 1600);
    }
}

// Signing out forgets the account: the other devices' sessions go, this
// device's stay. Another account gets this device's sessions sent anew.
TEST_F(FocusCloudSyncTwoDevices, AnAccountChangeKeepsOnlyThisDevicesSessions) {
    startBoth();
    m_a->record(QStringLiteral("A1"), m_clock->now(), 1500);
    m_b->record(QStringLiteral("B1"), m_clock->now(), 1200);
    m_b->sync().publishPresence(PresenceLease::active(m_b->id(), QStringLiteral("linux"), m_clock->now()));
    quiet();
    ASSERT_EQ(m_a->live().size(), 2U);
    ASSERT_EQ(m_a->presence().leases().size(), 1U);

    m_b->quit();  // B comes back after the switch
    server().signOut();
    run(m_a->sync().engine()->fetchChanges());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_a->sync().isAvailable(), std::optional<bool>(false));
    EXPECT_EQ(m_a->live().size(), 1U);
    EXPECT_TRUE(m_a->live().contains(QStringLiteral("A1")));
    EXPECT_EQ(m_a->rows().count(QStringLiteral("B1")), 0U);
    EXPECT_TRUE(m_a->sync().state().systemFields.empty());
    EXPECT_TRUE(m_a->presence().leases().empty());

    server().switchAccount(QStringLiteral("ACCOUNT-2"));
    run(m_a->sync().engine()->fetchChanges());
    syncQuietly(*m_world, {m_a.get()}, *m_clock);
    EXPECT_EQ(m_a->sync().isAvailable(), std::optional<bool>(true));
    EXPECT_TRUE(server().zoneExists());
    EXPECT_TRUE(onServer(QStringLiteral("A1")).has_value());
    EXPECT_FALSE(onServer(QStringLiteral("B1")).has_value());
    EXPECT_EQ(m_a->live().size(), 1U);

    m_b->start();
    quiet();
    EXPECT_TRUE(onServer(QStringLiteral("B1")).has_value());
    EXPECT_EQ(m_a->live().size(), 2U);
    EXPECT_EQ(m_b->live().size(), 2U);
}

// A zone reset for encrypted data keeps every session; a zone the user
// deleted takes every live session of every device with it.
TEST_F(FocusCloudSyncTwoDevices, AZoneDeletionKeepsOrRemovesSessionsByItsReason) {
    for (const QString& reason : {FocusCloudSync::kEncryptedDataReset, QStringLiteral("userDeletedZone")}) {
        SCOPED_TRACE(reason.toStdString());
        TearDown();
        SetUp();
        startBoth();
        m_a->record(QStringLiteral("A1"), m_clock->now(), 1500);
        m_b->record(QStringLiteral("B1"), m_clock->now(), 1200);
        m_a->sync().publishPresence(
            PresenceLease::active(m_a->id(), QStringLiteral("linux"), m_clock->now()));
        quiet();
        const int exportsBefore = m_b->exports();

        server().deleteZone(reason);
        quiet();
        const bool reset = reason == FocusCloudSync::kEncryptedDataReset;
        EXPECT_EQ(m_a->live().size(), reset ? 2U : 0U);
        EXPECT_EQ(m_b->live().size(), reset ? 2U : 0U);
        EXPECT_EQ(onServer(QStringLiteral("A1")).has_value(), reset);
        EXPECT_EQ(onServer(QStringLiteral("B1")).has_value(), reset);
        EXPECT_TRUE(server().records().contains(FocusCloud::presenceRecordName(m_a->id())));
        EXPECT_EQ(m_b->presence().leases().count(m_a->id()), 1U);
        if (!reset) {
            EXPECT_GE(m_b->exports() - exportsBefore, 1);
        }
    }
}

// A session changed just before a reset, after B last fetched, is not taken
// for deleted by B: the reset covers the records it took, and keeps them.
TEST_F(FocusCloudSyncTwoDevices, AResetKeepsASessionChangedJustBeforeIt) {
    startBoth();
    m_a->record(QStringLiteral("A1"), m_clock->now(), 1500);
    quiet();
    ASSERT_TRUE(m_b->live().contains(QStringLiteral("A1")));

    // Changed on the server, then the zone reset, before B fetches again.
    server().hold();
    FocusSessionRecord changed = *onServer(QStringLiteral("A1"));
    changed.focusSeconds = 1600;
    changed.modifiedAt = m_clock->now().addingSeconds(60);
    server().apply(
        {FocusSessionCloudMapping::cloudRecord(changed, server().records().at(QStringLiteral("A1")))}, {});
    server().deleteZone(FocusCloudSync::kEncryptedDataReset);
    server().release();
    quiet();
    EXPECT_TRUE(m_a->live().contains(QStringLiteral("A1")));
    EXPECT_TRUE(m_b->live().contains(QStringLiteral("A1")));
    EXPECT_TRUE(onServer(QStringLiteral("A1")).has_value());
}

// After an encrypted-data reset B still keeps A's session, which the new
// zone never held. A clears it before hearing of the reset: its deletion is
// refused for want of the zone, sent again once the zone is back, and still
// reaches B.
TEST_F(FocusCloudSyncTwoDevices, AClearingAfterAResetStillReachesTheDeviceHoldingACopy) {
    startBoth();
    m_a->record(QStringLiteral("A1"), m_clock->now(), 1500);
    quiet();
    ASSERT_TRUE(m_b->live().contains(QStringLiteral("A1")));

    // A's deletion is on its way when the zone is reset, and reaches the
    // server after it.
    server().hold();
    EXPECT_EQ(m_a->clear(), QStringList{QStringLiteral("A1")});
    QCoro::Task<void> sending = m_a->sync().engine()->sendChanges();
    server().deleteZone(FocusCloudSync::kEncryptedDataReset);
    server().release();
    run(std::move(sending));
    quiet();
    EXPECT_TRUE(m_a->live().empty());
    EXPECT_TRUE(m_b->live().empty());
    EXPECT_FALSE(onServer(QStringLiteral("A1")).has_value());
}

// A's lease, published through the sync, shows on B; a deletion of A's
// presence record removes it there.
TEST_F(FocusCloudSyncTwoDevices, ALeaseOfOneDeviceShowsOnTheOther) {
    startBoth();
    const PresenceLease lease = PresenceLease::active(m_a->id(), QStringLiteral("linux"), m_clock->now());
    m_a->sync().publishPresence(lease);
    quiet();
    EXPECT_EQ(m_b->presence().leases().at(m_a->id()), lease);
    EXPECT_EQ(m_b->sync().state().presence.at(m_a->id()), lease);
    EXPECT_TRUE(m_a->presence().leases().empty());

    run(other().send({}, {FocusCloud::presenceRecordName(m_a->id())}));
    quiet();
    EXPECT_TRUE(m_b->presence().leases().empty());
    EXPECT_FALSE(m_b->sync().state().presence.contains(m_a->id()));
}

// The lease written while quitting: the state file first, then a save that
// waits at most its timeout, on the clock, for a server that does not
// answer. The test moves the clock from inside that wait: to a millisecond
// before the timeout, where the call still waits, then onto it, where it
// returns with the save still held.
TEST_F(FocusCloudSyncTwoDevices, AHeldQuittingLeaseReturnsAtItsTimeoutWithTheStateWritten) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    QFile::remove(m_a->statePath());
    m_a->record(QStringLiteral("S2"), m_clock->now(), 600);  // a state change still waiting for its second

    server().hold();
    const QString leaseName = FocusCloud::presenceRecordName(m_a->id());
    const PresenceLease away = PresenceLease::inactive(m_a->id(), QStringLiteral("linux"), m_clock->now());
    constexpr auto timeout = 1min;
    const Clock::Duration start = m_clock->monotonicNow();
    const int outside = QThread::currentThread()->loopLevel();
    const auto insideTheCall = [&] { return QThread::currentThread()->loopLevel() > outside; };
    int stepsInside = 0;
    bool stateWrittenFirst = false;
    // Ends a wait that the clock did not end, as a test's safety net.
    constexpr auto net = 20s;
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    bool netEnded = false;
    QObject steps;
    QObject::connect(&safetyNet, &QTimer::timeout, &steps, [&] {
        netEnded = true;
        server().release();
    });
    QMetaObject::invokeMethod(
        &steps,
        [&] {
            if (!insideTheCall()) return;
            ++stepsInside;
            stateWrittenFirst = QFile::exists(m_a->statePath()) &&
                                FocusSyncState::load(m_a->statePath()) == m_a->sync().state();
            m_clock->advance(timeout - 1ms);
            QMetaObject::invokeMethod(
                &steps,
                [&] {
                    if (!insideTheCall()) return;  // it returned before its timeout
                    ++stepsInside;
                    m_clock->advance(1ms);
                    safetyNet.start(scaled(net));
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    m_a->sync().publishPresenceNow(away, timeout);
    safetyNet.stop();

    EXPECT_EQ(stepsInside, 2) << "the call did not wait for its timeout";
    EXPECT_FALSE(netEnded) << "the call did not return when the clock reached its timeout; " << gaveUp(net);
    EXPECT_EQ(m_clock->monotonicNow() - start, timeout);
    EXPECT_TRUE(stateWrittenFirst);
    ASSERT_TRUE(QFile::exists(m_a->statePath()));
    EXPECT_EQ(FocusSyncState::load(m_a->statePath()), m_a->sync().state());

    // The save goes on after the call: it lands once the server answers.
    EXPECT_FALSE(server().records().contains(leaseName));
    server().release();
    ASSERT_TRUE(spinUntil([&] { return server().records().contains(leaseName); }));
    EXPECT_EQ(PresenceLease::fromCloudRecord(server().records().at(leaseName)), away);
}

// What was not sent when the program ended is sent by the next launch,
// also a deletion, which nothing else would queue again.
TEST_F(FocusCloudSyncTwoDevices, PendingChangesSurviveARestart) {
    startBoth();
    m_a->record(QStringLiteral("S1"), m_clock->now(), 1500);
    quiet();
    server().failNextRequests(1000, FocusCloudCode::networkFailure);
    m_a->clear();
    m_a->record(QStringLiteral("S2"), m_clock->now(), 600);
    m_clock->advance(5s);
    ASSERT_TRUE(pending(*m_a, FocusPendingChange::deleteRecord(QStringLiteral("S1"))));
    m_a->quit();

    m_a->start();
    EXPECT_TRUE(pending(*m_a, FocusPendingChange::deleteRecord(QStringLiteral("S1"))));
    EXPECT_TRUE(pending(*m_a, FocusPendingChange::saveRecord(QStringLiteral("S2"))));
    server().failNextRequests(0, 0);
    quiet();
    EXPECT_FALSE(onServer(QStringLiteral("S1")).has_value());
    EXPECT_TRUE(onServer(QStringLiteral("S2")).has_value());
    EXPECT_TRUE(m_b->rows().at(QStringLiteral("S1")).isTombstone);
    EXPECT_TRUE(m_b->live().contains(QStringLiteral("S2")));
}

}  // namespace
}  // namespace orvu::test
