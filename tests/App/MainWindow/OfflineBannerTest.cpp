/*
 * Drives a banner through a monitor from a hand-operated reachability source, checking that its
 * visibility follows the source in both directions.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "orvu_Calendar/MainWindow/OfflineBanner.h"

namespace orvu {
namespace {

TEST(OfflineBanner, ShownExactlyWhileTheMonitorReportsNoConnection) {
    NetworkReachability source(NetworkReachability::Source::Manual);
    NetworkMonitor monitor(&source);
    QCoreApplication::processEvents();
    OfflineBanner banner(&monitor);
    // A manual source that has been told nothing yet counts as connected.
    EXPECT_TRUE(banner.isHidden());
    EXPECT_EQ(banner.text(), QStringLiteral("Offline — changes will sync when you're back online."));

    // No event loop turn follows, so the banner must react within the call.
    source.setOnline(false);
    EXPECT_FALSE(banner.isHidden());
    source.setOnline(true);
    EXPECT_TRUE(banner.isHidden());
}

}  // namespace
}  // namespace orvu
