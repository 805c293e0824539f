// The contract every focus backend keeps, as a parameterized suite: a test
// program includes this once and instantiates FocusCloudBackendConformance
// with a WorldFactory that makes two devices of one account over its
// backend, so the sync treats every backend alike.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "Support/Coro.h"

namespace orvu::test {

// Two devices of one account on one backend, neither having made its zone.
struct BackendWorld {
    virtual ~BackendWorld() = default;
    virtual FocusCloudBackend& deviceA() = 0;
    virtual FocusCloudBackend& deviceB() = 0;
};

using WorldFactory = std::function<std::unique_ptr<BackendWorld>()>;

class FocusCloudBackendConformance : public ::testing::TestWithParam<WorldFactory> {
protected:
    void SetUp() override { world = GetParam()(); }

    static CloudRecord session(const QString& name, qint64 focusSeconds) {
        CloudRecord record(FocusCloud::kSessionType, name, FocusCloud::kZoneName);
        record.setValue(QStringLiteral("focusSeconds"), focusSeconds);
        return record;
    }
    static QStringList names(const QList<CloudRecord>& records) {
        QStringList found;
        for (const CloudRecord& record : records) found << record.recordName();
        return found;
    }

    std::unique_ptr<BackendWorld> world;
};

TEST_P(FocusCloudBackendConformance, TheAccountIsNamedAndNothingSavesBeforeTheZone) {
    const auto account = test::run(world->deviceA().account());
    EXPECT_EQ(account.status, FocusCloudBackend::AccountStatus::available);
    EXPECT_FALSE(account.accountID.isEmpty());
    EXPECT_EQ(test::run(world->deviceB().account()).accountID, account.accountID);

    const auto early = test::run(world->deviceA().send({session(QStringLiteral("S1"), 600)}, {}));
    ASSERT_EQ(early.failedSaves.size(), 1);
    EXPECT_EQ(early.failedSaves[0].code, FocusCloudCode::zoneNotFound);
    EXPECT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
    EXPECT_EQ(test::run(world->deviceB().saveZone()), std::nullopt);  // making it twice is no failure
}

TEST_P(FocusCloudBackendConformance, ASavedRecordReachesTheOtherDeviceOnceAndADeletionAfterIt) {
    ASSERT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
    const auto first = test::run(world->deviceB().fetchChanges({}));
    ASSERT_FALSE(first.failure.has_value());
    EXPECT_TRUE(first.modified.isEmpty());

    const auto sent = test::run(world->deviceA().send({session(QStringLiteral("S1"), 600)}, {}));
    ASSERT_EQ(names(sent.saved), QStringList{QStringLiteral("S1")});
    EXPECT_FALSE(sent.saved[0].backendData().isEmpty());

    const auto fetched = test::run(world->deviceB().fetchChanges(first.token));
    ASSERT_EQ(names(fetched.modified), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(fetched.modified[0].integer(QStringLiteral("focusSeconds")), 600);
    EXPECT_EQ(fetched.modified[0].backendData(), sent.saved[0].backendData());
    EXPECT_TRUE(test::run(world->deviceB().fetchChanges(fetched.token)).modified.isEmpty());

    const auto deleted = test::run(world->deviceA().send({}, {QStringLiteral("S1")}));
    EXPECT_EQ(deleted.deleted, QStringList{QStringLiteral("S1")});
    const auto after = test::run(world->deviceB().fetchChanges(fetched.token));
    EXPECT_TRUE(after.modified.isEmpty());
    EXPECT_EQ(after.deleted, QStringList{QStringLiteral("S1")});
}

// A deletion is told even of a record the zone never held (another device
// may keep a copy from before a reset); a first fetch sees what the zone
// holds and what was deleted in it, but not the zone's own deletions.
TEST_P(FocusCloudBackendConformance, EveryDeletionIsToldAndAFirstFetchSeesNoZoneDeletion) {
    ASSERT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
    ASSERT_EQ(test::run(world->deviceB().saveZone()), std::nullopt);
    const auto first = test::run(world->deviceB().fetchChanges({}));
    ASSERT_FALSE(first.failure.has_value());

    ASSERT_EQ(test::run(world->deviceA().send(
                            {session(QStringLiteral("S1"), 600), session(QStringLiteral("S2"), 300)}, {}))
                  .saved.size(),
              2);
    const auto deleted = test::run(world->deviceA().send({}, {QStringLiteral("S1"), QStringLiteral("S9")}));
    EXPECT_EQ(deleted.deleted, (QStringList{QStringLiteral("S1"), QStringLiteral("S9")}));
    EXPECT_TRUE(deleted.failedDeletes.isEmpty());

    const auto since = test::run(world->deviceB().fetchChanges(first.token));
    EXPECT_EQ(names(since.modified), QStringList{QStringLiteral("S2")});
    EXPECT_EQ(since.deleted, (QStringList{QStringLiteral("S1"), QStringLiteral("S9")}));

    const auto fresh = test::run(world->deviceB().fetchChanges({}));
    EXPECT_EQ(names(fresh.modified), QStringList{QStringLiteral("S2")});
    EXPECT_EQ(fresh.deleted, (QStringList{QStringLiteral("S1"), QStringLiteral("S9")}));
    EXPECT_TRUE(fresh.zoneDeletions.isEmpty());
}

TEST_P(FocusCloudBackendConformance, ASaveMustKnowTheRecordsTagAndAGoneRecordIsUnknown) {
    ASSERT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
    ASSERT_EQ(test::run(world->deviceB().saveZone()), std::nullopt);
    const CloudRecord saved =
        test::run(world->deviceA().send({session(QStringLiteral("S1"), 600)}, {})).saved.at(0);

    // Another device creating the same name: it must not exist.
    const auto clash = test::run(world->deviceB().send({session(QStringLiteral("S1"), 500)}, {}));
    ASSERT_EQ(clash.failedSaves.size(), 1);
    EXPECT_EQ(clash.failedSaves[0].code, FocusCloudCode::serverRecordChanged);
    ASSERT_TRUE(clash.failedSaves[0].serverRecord.has_value());
    EXPECT_EQ(clash.failedSaves[0].serverRecord->integer(QStringLiteral("focusSeconds")), 600);

    // On the server's tag it goes through; the first device's tag is stale now.
    CloudRecord onTop = *clash.failedSaves[0].serverRecord;
    onTop.setValue(QStringLiteral("focusSeconds"), qint64{900});
    ASSERT_EQ(test::run(world->deviceB().send({onTop}, {})).saved.size(), 1);
    CloudRecord stale = saved;
    stale.setValue(QStringLiteral("focusSeconds"), qint64{700});
    const auto refused = test::run(world->deviceA().send({stale}, {}));
    ASSERT_EQ(refused.failedSaves.size(), 1);
    EXPECT_EQ(refused.failedSaves[0].code, FocusCloudCode::serverRecordChanged);
    EXPECT_EQ(refused.failedSaves[0].serverRecord->integer(QStringLiteral("focusSeconds")), 900);

    // A tagged save of a record that is gone.
    ASSERT_EQ(test::run(world->deviceB().send({}, {QStringLiteral("S1")})).deleted.size(), 1);
    const auto gone = test::run(world->deviceA().send({stale}, {}));
    ASSERT_EQ(gone.failedSaves.size(), 1);
    EXPECT_EQ(gone.failedSaves[0].code, FocusCloudCode::unknownItem);
}

TEST_P(FocusCloudBackendConformance, AnOverwriteReplacesAStaleCopyWhateverItsTag) {
    ASSERT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
    ASSERT_EQ(test::run(world->deviceB().saveZone()), std::nullopt);
    const CloudRecord saved =
        test::run(world->deviceA().send({session(QStringLiteral("S1"), 600)}, {})).saved.at(0);
    const QByteArray token = test::run(world->deviceA().fetchChanges({})).token;

    // The other device never saw the record: no tag, yet it goes through.
    const auto over = test::run(world->deviceB().overwrite(session(QStringLiteral("S1"), 800)));
    ASSERT_EQ(names(over.saved), QStringList{QStringLiteral("S1")});
    EXPECT_FALSE(over.failure.has_value());
    EXPECT_TRUE(over.failedSaves.isEmpty());
    EXPECT_NE(over.saved[0].backendData(), saved.backendData());

    const auto fetched = test::run(world->deviceA().fetchChanges(token));
    ASSERT_EQ(names(fetched.modified), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(fetched.modified[0].integer(QStringLiteral("focusSeconds")), 800);
    EXPECT_EQ(fetched.modified[0].backendData(), over.saved[0].backendData());

    // The first copy's tag is stale now, and the overwritten copy is the server's.
    const auto refused = test::run(world->deviceA().send({saved}, {}));
    ASSERT_EQ(refused.failedSaves.size(), 1);
    EXPECT_EQ(refused.failedSaves[0].code, FocusCloudCode::serverRecordChanged);
    EXPECT_EQ(refused.failedSaves[0].serverRecord->integer(QStringLiteral("focusSeconds")), 800);

    // An overwrite still needs the zone.
    auto fresh = GetParam()();
    const auto early = test::run(fresh->deviceA().overwrite(session(QStringLiteral("S2"), 60)));
    ASSERT_EQ(early.failedSaves.size(), 1);
    EXPECT_EQ(early.failedSaves[0].code, FocusCloudCode::zoneNotFound);
}

}  // namespace orvu::test
