/*
 * Drives NetworkMonitor from a manually controlled reachability source and watches its change
 * signal. The monitor starts out as connected, takes the source's first report through the event
 * loop and from then on follows changes directly.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Net/NetworkReachability.h"

namespace orvu {
namespace {

TEST(NetworkMonitorTest, ReadsConnectedUntilTheFirstReportEvenWhenOffline) {
    NetworkReachability source(NetworkReachability::Source::Manual);
    // Set before the monitor exists, so the offline state can reach it only through that first
    // report, not as a later change.
    source.setOnline(false);
    NetworkMonitor monitor(&source);
    QSignalSpy changes(&monitor, &NetworkMonitor::isConnectedChanged);

    EXPECT_TRUE(monitor.isConnected());
    QCoreApplication::processEvents();
    EXPECT_FALSE(monitor.isConnected());
    // Must stop the test on failure, because the next line reads the first recorded signal.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
}

TEST(NetworkMonitorTest, SignalsOnlyRealChanges) {
    NetworkReachability source(NetworkReachability::Source::Manual);
    NetworkMonitor monitor(&source);
    QSignalSpy changes(&monitor, &NetworkMonitor::isConnectedChanged);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 0);  // online from the start: the first report changes nothing

    // No events are processed here, so these changes must arrive immediately. Four calls give two
    // signals, since repeating a state is not a change.
    source.setOnline(false);
    source.setOnline(false);
    source.setOnline(true);
    source.setOnline(true);
    EXPECT_TRUE(monitor.isConnected());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(changes.at(1).at(0).toBool());
}

TEST(NetworkMonitorTest, OnlyFullInternetReachabilityCountsAsConnected) {
    using R = QNetworkInformation::Reachability;
    // Unknown counts as online, so a platform that can't tell doesn't make the program appear
    // offline. Reaching just the site or local network does not count.
    const std::pair<R, bool> cases[] = {
        {R::Online, true}, {R::Unknown, true}, {R::Site, false}, {R::Local, false}, {R::Disconnected, false}};
    for (const auto& [reachability, online] : cases)
        EXPECT_EQ(NetworkReachability::isOnline(reachability), online) << static_cast<int>(reachability);
}

TEST(NetworkMonitorTest, SharedMonitorIsOneInstance) {
    NetworkMonitor* first = NetworkMonitor::shared();
    EXPECT_EQ(first, NetworkMonitor::shared());
    // Readable by name as a Qt property, which bindings depend on; renaming it would compile but
    // break them.
    EXPECT_TRUE(first->property("isConnected").isValid());
}

}  // namespace
}  // namespace orvu
