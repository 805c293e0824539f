// The presence publisher of one computer, wired to its focus sync as the
// launch wires it, seen by another computer through the in-memory server.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "Support/FocusSyncDevices.h"
#include "orvu_Calendar/App/FocusPresenceSink.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// A desktop that is unlocked and used until the test says otherwise.
class UsedDesktop : public SessionPresenceSource {
public:
    State state() const override { return flags; }
    void requestIdleTime(IdleTimeReply reply) override { reply(std::chrono::milliseconds(0)); }
    void lock() {
        flags.screenLocked = true;
        Q_EMIT stateChanged();
    }
    State flags;
};

TEST(FocusPresenceWiring, ThePublishedLeaseOfOneComputerShowsOnTheOther) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto clock = std::make_shared<ManualClock>(Date(800'000'000));
    FakeFocusSyncWorld world;
    FocusSyncDevice a(folder.filePath("a"), world.backend(0), clock);
    FocusSyncDevice b(folder.filePath("b"), world.backend(1), clock);
    a.start();
    b.start();
    syncQuietly(world, {&a, &b}, *clock);

    UsedDesktop desktop;
    FocusPresenceSink sink(a.sync());
    PresencePublisher publisher(a.id(), desktop, sink, clock);
    publisher.start();
    syncQuietly(world, {&a, &b}, *clock, 2);
    ASSERT_EQ(b.presence().leases().count(a.id()), 1U);
    EXPECT_TRUE(b.presence().leases().at(a.id()).isActive);
    EXPECT_EQ(b.presence().leases().at(a.id()).platform, QStringLiteral("linux"));
    EXPECT_TRUE(a.presence().leases().empty());

    desktop.lock();
    syncQuietly(world, {&a, &b}, *clock, 2);
    EXPECT_FALSE(b.presence().leases().at(a.id()).isActive);

    // The lease written while quitting goes straight to the server.
    clock->advance(60s);
    publisher.publishFinalLease();
    const auto stored = world.server().records().find(FocusCloud::presenceRecordName(a.id()));
    ASSERT_NE(stored, world.server().records().end());
    const std::optional<PresenceLease> final = PresenceLease::fromCloudRecord(stored->second);
    ASSERT_TRUE(final.has_value());
    EXPECT_FALSE(final->isActive);
    EXPECT_EQ(final->updatedAt, clock->now());
}

}  // namespace
}  // namespace orvu::test
