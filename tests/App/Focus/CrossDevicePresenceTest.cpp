#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"

namespace orvu {
namespace {

class CrossDevicePresenceTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(Date(800'000'000));
    CrossDevicePresence presence{{clock, QStringLiteral("OWN"), {QStringLiteral("linux")}, false}};
    QSignalSpy reevaluations{&presence, &CrossDevicePresence::reevaluated};

    PresenceLease activeLease(const char* device) const {
        return PresenceLease::active(QString::fromLatin1(device), QStringLiteral("linux"), clock->now());
    }
};

TEST_F(CrossDevicePresenceTest, NeverHoldsItsOwnLeaseAndNeverSilencesThisComputer) {
    EXPECT_TRUE(presence.leases().empty());
    EXPECT_FALSE(presence.isSilenceable());
    EXPECT_EQ(presence.ownDeviceID(), QStringLiteral("OWN"));

    presence.restore({{QStringLiteral("OWN"), activeLease("OWN")}, {QStringLiteral("B"), activeLease("B")}});
    ASSERT_EQ(presence.leases().size(), 1u);
    EXPECT_EQ(presence.leases().begin()->first, QStringLiteral("B"));
    EXPECT_EQ(reevaluations.count(), 1);

    presence.put(activeLease("OWN"));  // this device's own lease is never taken
    EXPECT_EQ(presence.leases().size(), 1u);
    EXPECT_EQ(reevaluations.count(), 1);
    presence.put(activeLease("C"));
    EXPECT_EQ(presence.leases().size(), 2u);
    EXPECT_EQ(reevaluations.count(), 2);
    // Active leases of a silencing platform, yet no window here.
    EXPECT_EQ(presence.lastSilencedUntil(), std::nullopt);
}

TEST_F(CrossDevicePresenceTest, RemovingWhatIsNotThereOrClearingNothingDoesNotReevaluate) {
    EXPECT_FALSE(presence.remove(QStringLiteral("B")));
    EXPECT_FALSE(presence.clear());
    EXPECT_EQ(reevaluations.count(), 0);

    presence.put(activeLease("B"));
    EXPECT_TRUE(presence.remove(QStringLiteral("B")));
    EXPECT_EQ(reevaluations.count(), 2);
    presence.put(activeLease("B"));
    EXPECT_TRUE(presence.clear());
    EXPECT_TRUE(presence.leases().empty());
    EXPECT_EQ(reevaluations.count(), 4);
}

TEST(CrossDevicePresence, ASilenceableRegistryWouldTakeItsWindowFromTheLeases) {
    auto clock = std::make_shared<ManualClock>(Date(800'000'000));
    CrossDevicePresence silenceable{{clock, QStringLiteral("OWN"), {QStringLiteral("linux")}, true}};
    silenceable.put(PresenceLease::active(QStringLiteral("B"), QStringLiteral("linux"), clock->now()));
    ASSERT_TRUE(silenceable.lastSilencedUntil().has_value());
    EXPECT_GT(*silenceable.lastSilencedUntil(), clock->now());
    silenceable.clear();
    EXPECT_EQ(silenceable.lastSilencedUntil(), std::nullopt);
}

}  // namespace
}  // namespace orvu
