#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"
#include "Support/Coro.h"
#include "Support/FakeCloudBackend.h"
#include "Support/FocusCloudBackendConformance.h"

namespace orvu {
namespace {

struct FakeWorld final : test::BackendWorld {
    test::FakeCloudServer server{FocusCloud::kZoneName};
    test::FakeCloudBackend a{server};
    test::FakeCloudBackend b{server};
    FocusCloudBackend& deviceA() override { return a; }
    FocusCloudBackend& deviceB() override { return b; }
};

using test::FocusCloudBackendConformance;

INSTANTIATE_TEST_SUITE_P(Fake, FocusCloudBackendConformance,
                         ::testing::Values(test::WorldFactory([] { return std::make_unique<FakeWorld>(); })));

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
