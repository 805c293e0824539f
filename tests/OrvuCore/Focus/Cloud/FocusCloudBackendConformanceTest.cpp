#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "Support/Coro.h"
#include "Support/FakeCloudBackend.h"

namespace orvu {
namespace {

// Two devices of one account on one backend. Every backend kind passes the
// same suite, so the sync treats them alike.
struct BackendWorld {
    virtual ~BackendWorld() = default;
    virtual FocusCloudBackend& deviceA() = 0;
    virtual FocusCloudBackend& deviceB() = 0;
};

struct FakeWorld final : BackendWorld {
    test::FakeCloudServer server{FocusCloud::kZoneName};
    test::FakeCloudBackend a{server};
    test::FakeCloudBackend b{server};
    FocusCloudBackend& deviceA() override { return a; }
    FocusCloudBackend& deviceB() override { return b; }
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

TEST_P(FocusCloudBackendConformance, ASaveMustKnowTheRecordsTagAndAGoneRecordIsUnknown) {
    ASSERT_EQ(test::run(world->deviceA().saveZone()), std::nullopt);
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

INSTANTIATE_TEST_SUITE_P(Fake, FocusCloudBackendConformance,
                         ::testing::Values(WorldFactory([] { return std::make_unique<FakeWorld>(); })));

TEST(FakeCloudServer, HoldsAnswersTellsOfZoneDeletionsAndSwitchesAccounts) {
    test::FakeCloudServer server(FocusCloud::kZoneName);
    test::FakeCloudBackend device(server);
    ASSERT_EQ(test::run(device.saveZone()), std::nullopt);
    const QByteArray token = test::run(device.fetchChanges({})).token;

    server.hold();
    auto held = device.account();
    EXPECT_FALSE(held.isReady());
    server.release();
    EXPECT_EQ(test::run(std::move(held)).status, FocusCloudBackend::AccountStatus::available);

    server.deleteZone(QStringLiteral("encryptedDataReset"));
    const auto fetched = test::run(device.fetchChanges(token));
    ASSERT_EQ(fetched.zoneDeletions.size(), 1);
    EXPECT_EQ(fetched.zoneDeletions[0].reason, QStringLiteral("encryptedDataReset"));
    EXPECT_FALSE(server.zoneExists());

    int accountChanges = 0;
    QObject::connect(&device, &FocusCloudBackend::accountChanged, [&] { ++accountChanges; });
    server.switchAccount(QStringLiteral("ACCOUNT-2"));
    EXPECT_EQ(accountChanges, 1);
    EXPECT_EQ(test::run(device.account()).accountID, QStringLiteral("ACCOUNT-2"));
    server.signOut();
    EXPECT_EQ(test::run(device.account()).status, FocusCloudBackend::AccountStatus::noAccount);
    EXPECT_EQ(test::run(device.fetchChanges({})).failure, FocusCloudCode::notAuthenticated);

    server.switchAccount(QStringLiteral("ACCOUNT-2"));
    server.failNextRequests(1, FocusCloudCode::networkFailure);
    EXPECT_EQ(test::run(device.saveZone()), FocusCloudCode::networkFailure);
    EXPECT_EQ(test::run(device.saveZone()), std::nullopt);
}

TEST(FocusCloudCode, TheFailureTableSortsEveryCode) {
    using Class = FocusCloudCode::Class;
    for (const int transient : {3, 4, 6, 7, 9, 20, 23, 25, 36})
        EXPECT_EQ(FocusCloudCode::classify(transient), Class::transient) << transient;
    EXPECT_EQ(FocusCloudCode::classify(14), Class::conflict);
    EXPECT_EQ(FocusCloudCode::classify(26), Class::missingZone);
    EXPECT_EQ(FocusCloudCode::classify(11), Class::missingRecord);
    for (const int other : {0, 1, 10, 12, 22, 99})
        EXPECT_EQ(FocusCloudCode::classify(other), Class::other) << other;
}

TEST(NoAccountBackend, EveryRequestFailsAsNotSignedInSoNothingIsSent) {
    NoAccountBackend backend;
    EXPECT_EQ(test::run(backend.account()).status, FocusCloudBackend::AccountStatus::noAccount);
    EXPECT_EQ(test::run(backend.fetchChanges({})).failure, FocusCloudCode::notAuthenticated);
    EXPECT_EQ(test::run(backend.saveZone()), FocusCloudCode::notAuthenticated);
    const auto sent = test::run(backend.send({}, {QStringLiteral("S1")}));
    EXPECT_EQ(sent.failure, FocusCloudCode::notAuthenticated);
    EXPECT_TRUE(sent.deleted.isEmpty());
    EXPECT_EQ(FocusCloudCode::classify(*sent.failure), FocusCloudCode::Class::transient);
}

}  // namespace
}  // namespace orvu
