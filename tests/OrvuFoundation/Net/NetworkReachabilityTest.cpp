/*
 * Checks the online rule on its own, then the two ways a reachability object gets its state: set
 * by hand, or taken from Qt's network information backend. Both of these end up compared with the
 * same boolean rule that the first test pins down.
 */
#include "OrvuFoundation/Net/NetworkReachability.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvu {
namespace {

TEST(NetworkReachability, OnlyFullInternetReachabilityOrUnknownCountsAsOnline) {
    using R = QNetworkInformation::Reachability;
    // Local and Site count as offline although some network is reachable, while Unknown counts as
    // online.
    const std::pair<R, bool> cases[] = {
        {R::Online, true}, {R::Unknown, true}, {R::Disconnected, false}, {R::Local, false}, {R::Site, false},
    };
    for (const auto& [reachability, online] : cases)
        EXPECT_EQ(NetworkReachability::isOnline(reachability), online) << static_cast<int>(reachability);
}

TEST(NetworkReachability, ManualSourceStartsOnlineAndSignalsOnlyRealChanges) {
    NetworkReachability reachability(NetworkReachability::Source::Manual);
    std::vector<bool> signalled;
    QObject::connect(&reachability, &NetworkReachability::onlineChanged,
                     [&](bool online) { signalled.push_back(online); });
    EXPECT_TRUE(reachability.isOnline());
    reachability.setOnline(true);
    reachability.setOnline(false);
    reachability.setOnline(false);
    reachability.setOnline(true);
    // Traced calls: true repeats the starting state, the first false signals, the second false is
    // silent, and true signals again.
    EXPECT_EQ(signalled, (std::vector<bool>{false, true}));
}

TEST(NetworkReachability, SystemSourceFollowsTheBackendAndIsOnlineWithoutOne) {
    NetworkReachability reachability;
    if (const auto* information = QNetworkInformation::instance())
        EXPECT_EQ(reachability.isOnline(), NetworkReachability::isOnline(information->reachability()));
    else
        EXPECT_TRUE(reachability.isOnline());
    // The state of a system source can't be overridden, with or without a backend.
    EXPECT_THROW(reachability.setOnline(false), std::logic_error);
}

}  // namespace
}  // namespace orvu
